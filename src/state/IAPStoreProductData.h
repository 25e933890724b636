#pragma once
// The purchase count and lock timer of one store catalogue product.
#include <cstdint>

#include "platform/data/DateTime.h"
#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"

namespace Game {

/// Elements "purchasesCount", "isLocked" and "lockDateTime"; all zero when new.
class IAPStoreProductData : public OpenRecord<IAPStoreProductData> {
public:
    std::int32_t purchasesCount = 0;
    bool isLocked = false;
    Platform::DateTime lockDateTime;

    static void Describe(Platform::Members<IAPStoreProductData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPStoreProductData);
