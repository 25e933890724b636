#pragma once
// The store's step of the save migration.
#include <string>

#include "platform/data/OrderedMap.h"
#include "state/IAPStoreProductData.h"

namespace Game {

class StoreMigrationHelper {
public:
    using ProductsData = Platform::OrderedMap<std::string, IAPStoreProductData>;
    /// Version 5 and below: every product record becomes locked; counts and dates stay.
    static void MigrateFromDataV5(ProductsData& productsData);
};

}  // namespace Game
