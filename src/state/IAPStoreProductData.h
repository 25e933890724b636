#pragma once
// The purchase count and lock timer of one store catalogue product.
#include <cstdint>

#include "platform/data/DateTime.h"
#include "platform/data/Members.h"
#include "state/OpenRecord.h"

namespace Game {

/// Elements "purchasesCount", "isLocked" and "lockDateTime"; all zero when new.
class IAPStoreProductData : public OpenRecord<IAPStoreProductData> {
public:
    std::int32_t purchasesCount = 0;
    bool isLocked = false;
    Platform::DateTime lockDateTime;

    static void Describe(Platform::Members<IAPStoreProductData>& m) {
        m.Field("purchasesCount", &IAPStoreProductData::purchasesCount)
            .Field("isLocked", &IAPStoreProductData::isLocked)
            .Field("lockDateTime", &IAPStoreProductData::lockDateTime);
    }
};

}  // namespace Game
