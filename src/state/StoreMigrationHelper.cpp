/*
 * Locks the products in place, so repeating the step changes nothing more.
 */
#include "state/StoreMigrationHelper.h"

namespace Game {

void StoreMigrationHelper::MigrateFromDataV5(ProductsData& productsData) {
    for (auto& [id, product] : productsData) product.isLocked = true;
}

}  // namespace Game
