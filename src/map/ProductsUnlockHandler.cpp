/*
 * Turns the settings' unlock descriptors into lookup tables and tries to unlock products when map
 * objects are completed. Initialize builds the tables, tries what the completed objects already
 * open and then subscribes to the controller. Each later completion goes from the object's id
 * through _productUnlockIdsByConditionId to TryUnlockProduct, which checks the product's groups of
 * conditions. The tables hold pointers into the settings, and _map points to the controller, so
 * both must stay alive until Deinit.
 */
#include "map/ProductsUnlockHandler.h"

#include <algorithm>

#include "map/MapObjectsController.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Game {

ProductsUnlockHandler& ProductsUnlockHandler::Instance() {
    static ProductsUnlockHandler instance;
    // The instance outlives a map, so the map layer's reset hook is given Deinit to drop its
    // pointers and subscription.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { instance.Deinit(); });
    return instance;
}

void ProductsUnlockHandler::Initialize(const ProductsSettings& settings, MapObjectsController& map) {
    Deinit();
    for (const auto& descriptor : settings.UnlockDescriptors()) {
        if (!_productUnlockDescriptorsById.emplace(descriptor.id, &descriptor).second) {
            Platform::Console::LogError("_productsSettings._unlockDescriptors lists the id '" + descriptor.id +
                                        "' more than once; the first entry is kept.");
            // The repeated entry is skipped whole: its conditions do not reach the other two
            // tables either.
            continue;
        }
        for (const auto& group : descriptor.conditions) {
            _unlockableProductsByType[group.conditionType].insert(descriptor.id);
            for (const auto& condition : group.conditions)
                if (!condition.id.empty()) _productUnlockIdsByConditionId[condition.id].push_back(descriptor.id);
        }
    }
    _map = &map;
    // A copy: unlocking never completes an object, but the walk must not depend on it.
    const auto completed = map.GetCompletedObjects().Items();
    for (const auto& objectId : completed)
        if (const auto* products = ProductsOfCondition(objectId))
            for (const auto& productId : *products) TryUnlockProduct(productId);
    // Subscribed after the first walk, so state changes raised during those unlocks do not come
    // back through this handler.
    _objectStateChanged = map.ObjectStateChanged().Subscribe(
        [this](MapObjectsController& controller, const std::string& objectId, bool flag) {
            MapObjectsController_OnObjectStateChanged(controller, objectId, flag);
        });
}

void ProductsUnlockHandler::Deinit() {
    _objectStateChanged.Reset();
    _map = nullptr;
    _productUnlockDescriptorsById.clear();
    _productUnlockIdsByConditionId.clear();
    _unlockableProductsByType.clear();
}

void ProductsUnlockHandler::TryUnlockProduct(const std::string& productId) {
    auto found = _productUnlockDescriptorsById.find(productId);
    if (!_map || found == _productUnlockDescriptorsById.end()) return;
    const auto& descriptor = *found->second;
    // One failing group ends the try; a descriptor without groups has nothing to fail and passes.
    for (const auto& group : descriptor.conditions)
        if (!IsMatchCondition(group)) return;
    if (descriptor.productType != IngameProductType::MapObject) return;
    _map->TryUnlockObject(productId);
}

bool ProductsUnlockHandler::IsMatchCondition(const ProductUnlockGroupCondition& groupCondition) const {
    const auto holds = [&](const ProductUnlockCondition& condition) {
        return IsMatchCondition(groupCondition.conditionType, condition);
    };
    const auto& conditions = groupCondition.conditions;
    // For an empty list all_of is true and any_of is false, so an All group without conditions
    // holds while an Any group without conditions blocks its product.
    switch (groupCondition.groupConditionType) {
        case ProductUnlockConditionGroupType::All: return std::all_of(conditions.begin(), conditions.end(), holds);
        case ProductUnlockConditionGroupType::Any: return std::any_of(conditions.begin(), conditions.end(), holds);
        default: return false;
    }
}

bool ProductsUnlockHandler::IsMatchCondition(ProductUnlockConditionType conditionType, const ProductUnlockCondition& condition) const {
    return conditionType == ProductUnlockConditionType::CompleteMapObject && _map && _map->IsObjectCompleted(condition.id);
}

void ProductsUnlockHandler::MapObjectsController_OnObjectStateChanged(MapObjectsController& controller, const std::string& objectId,
                                                                      bool) {
    // The event also comes for changes that complete nothing, hence the check; the flag sent with
    // it plays no part.
    if (!controller.IsObjectCompleted(objectId)) return;
    const auto* products = ProductsOfCondition(objectId);
    if (!products) return;
    // Unlocking may not touch this index, but a copy keeps the walk safe whatever a handler does.
    const auto ids = *products;
    for (const auto& productId : ids) TryUnlockProduct(productId);
}

const std::vector<std::string>* ProductsUnlockHandler::ProductsOfCondition(const std::string& objectId) const {
    auto found = _productUnlockIdsByConditionId.find(objectId);
    return found == _productUnlockIdsByConditionId.end() ? nullptr : &found->second;
}

const std::unordered_set<std::string>* ProductsUnlockHandler::UnlockableProducts(ProductUnlockConditionType type) const {
    auto found = _unlockableProductsByType.find(type);
    return found == _unlockableProductsByType.end() ? nullptr : &found->second;
}

}  // namespace Game
