#pragma once
// The settings hub's block "_productsSettings": the prices of the map's products and the rules
// that unlock them when map objects are completed. Other elements pass through (see OpenRecord).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ComparisonOperator.h"
#include "state/IdLookup.h"
#include "state/OpenRecord.h"
#include "state/ResourceValue.h"

namespace Game {

enum class IngameProductType : std::int32_t { None = 0, MapObject = 1 };

enum class ProductUnlockConditionType : std::int32_t { None = 0, CompleteMapObject = 1 };

enum class ProductUnlockConditionGroupType : std::int32_t { None = 0, All = 1, Any = 2 };

/// A product of the map, element "id".
struct ProductDescriptor {
    std::string id;

    static void Describe(Platform::Members<ProductDescriptor>& m);
};

/// The price of a product, "price": paid in list order.
struct ProductPriceDescriptor : ProductDescriptor {
    std::vector<ResourceValue> price;

    static void Describe(Platform::Members<ProductPriceDescriptor>& m);
};

/// One condition on the map object "id"; the operator and value are carried, no rule reads them.
struct ProductUnlockCondition {
    std::string id;
    Wendax::ComparisonOperator comparisonOperator = Wendax::ComparisonOperator::Equal;
    float value = 0.0f;

    static void Describe(Platform::Members<ProductUnlockCondition>& m);
};

/// Conditions of one kind joined by the group type.
struct ProductUnlockGroupCondition {
    ProductUnlockConditionType conditionType = ProductUnlockConditionType::None;
    ProductUnlockConditionGroupType groupConditionType = ProductUnlockConditionGroupType::None;
    std::vector<ProductUnlockCondition> conditions;

    static void Describe(Platform::Members<ProductUnlockGroupCondition>& m);
};

/// A product unlocks when every one of its groups holds.
struct ProductUnlockDescriptor : ProductDescriptor {
    IngameProductType productType = IngameProductType::None;
    std::vector<ProductUnlockGroupCondition> conditions;

    static void Describe(Platform::Members<ProductUnlockDescriptor>& m);
};

class ProductsSettings : public OpenRecord<ProductsSettings> {
public:
    const std::vector<ProductPriceDescriptor>& PriceDescriptors() const { return _priceDescriptors; }
    const std::vector<ProductUnlockDescriptor>& UnlockDescriptors() const { return _unlockDescriptors; }
    /// The price of the product, or null (PriceDescriptorsById, built on first use).
    const ProductPriceDescriptor* FindPriceDescriptor(const std::string& id) const {
        return _priceDescriptorsById.Find(_priceDescriptors, id, "_productsSettings._priceDescriptors");
    }

    static void Describe(Platform::Members<ProductsSettings>& m);

    std::vector<ProductPriceDescriptor> _priceDescriptors;
    std::vector<ProductUnlockDescriptor> _unlockDescriptors;

private:
    IdLookup<ProductPriceDescriptor> _priceDescriptorsById;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ProductDescriptor);
PLATFORM_EXTERN_RECORD_CODEC(Game::ProductPriceDescriptor);
PLATFORM_EXTERN_RECORD_CODEC(Game::ProductUnlockCondition);
PLATFORM_EXTERN_RECORD_CODEC(Game::ProductUnlockGroupCondition);
PLATFORM_EXTERN_RECORD_CODEC(Game::ProductUnlockDescriptor);
PLATFORM_EXTERN_RECORD_CODEC(Game::ProductsSettings);
