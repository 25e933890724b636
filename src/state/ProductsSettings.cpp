/*
 * Binds the product price and unlock records to their stored element names. The records nest: the
 * settings hold a price list and an unlock list, an unlock holds groups, and a group holds single
 * conditions.
 */
#include "state/ProductsSettings.h"

namespace Game {

void ProductDescriptor::Describe(Platform::Members<ProductDescriptor>& m) { m.Field("id", &ProductDescriptor::id); }

void ProductPriceDescriptor::Describe(Platform::Members<ProductPriceDescriptor>& m) {
    // Base brings in the inherited id, which this description would otherwise leave out.
    m.Base<ProductDescriptor>().Field("price", &ProductPriceDescriptor::price);
}

void ProductUnlockCondition::Describe(Platform::Members<ProductUnlockCondition>& m) {
    m.Field("id", &ProductUnlockCondition::id)
        .Field("comparisonOperator", &ProductUnlockCondition::comparisonOperator)
        .Field("value", &ProductUnlockCondition::value);
}

void ProductUnlockGroupCondition::Describe(Platform::Members<ProductUnlockGroupCondition>& m) {
    // The element conditions holds single conditions here, while the one of the same name in
    // ProductUnlockDescriptor holds whole groups.
    m.Field("conditionType", &ProductUnlockGroupCondition::conditionType)
        .Field("groupConditionType", &ProductUnlockGroupCondition::groupConditionType)
        .Field("conditions", &ProductUnlockGroupCondition::conditions);
}

void ProductUnlockDescriptor::Describe(Platform::Members<ProductUnlockDescriptor>& m) {
    m.Base<ProductDescriptor>()
        .Field("productType", &ProductUnlockDescriptor::productType)
        .Field("conditions", &ProductUnlockDescriptor::conditions);
}

void ProductsSettings::Describe(Platform::Members<ProductsSettings>& m) {
    m.Field("_priceDescriptors", &ProductsSettings::_priceDescriptors)
        .Field("_unlockDescriptors", &ProductsSettings::_unlockDescriptors);
}

}  // namespace Game

// The header announces these same six codecs as extern, so a record added there needs its line
// here too.
PLATFORM_RECORD_CODEC(Game::ProductDescriptor);
PLATFORM_RECORD_CODEC(Game::ProductPriceDescriptor);
PLATFORM_RECORD_CODEC(Game::ProductUnlockCondition);
PLATFORM_RECORD_CODEC(Game::ProductUnlockGroupCondition);
PLATFORM_RECORD_CODEC(Game::ProductUnlockDescriptor);
PLATFORM_RECORD_CODEC(Game::ProductsSettings);
