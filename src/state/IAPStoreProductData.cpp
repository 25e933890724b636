/*
 * Binds a product's purchase record to its element names, which carry no underscore, unlike those
 * of the catalogue's products.
 */
#include "state/IAPStoreProductData.h"

#include "platform/data/Members.h"

namespace Game {

void IAPStoreProductData::Describe(Platform::Members<IAPStoreProductData>& m) {
    m.Field("purchasesCount", &IAPStoreProductData::purchasesCount)
        .Field("isLocked", &IAPStoreProductData::isLocked)
        .Field("lockDateTime", &IAPStoreProductData::lockDateTime);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPStoreProductData);
