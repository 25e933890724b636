#pragma once
// Unlocks the map's products as soon as their conditions on completed map objects hold, so that
// finishing one map object unlocks the next ones.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"
#include "state/ProductsSettings.h"

namespace Game {

class MapObjectsController;

/// One shared instance, made on first use and kept for the process. Each build of the game layer
/// initialises it with that build's map controller, and the tear-down de-initialises it. The
/// settings block and the controller outlive the initialisation. Main thread.
class ProductsUnlockHandler {
public:
    static ProductsUnlockHandler& Instance();

    /// Indexes the unlock descriptors (a repeated id is logged, the first kept), unlocks the
    /// products the completed objects already open, then follows the controller's changes.
    /// A handler still initialised is de-initialised first.
    void Initialize(const ProductsSettings& settings, MapObjectsController& map);
    /// Stops following the controller and empties the indexes.
    void Deinit();
    bool IsInitialized() const { return _map != nullptr; }

    /// Unlocks the product when every group of its conditions holds and it is a map object.
    void TryUnlockProduct(const std::string& productId);
    /// All: every condition holds; Any: one does; None: never.
    bool IsMatchCondition(const ProductUnlockGroupCondition& groupCondition) const;
    /// CompleteMapObject: the condition's map object is completed; any other type never holds.
    bool IsMatchCondition(ProductUnlockConditionType conditionType, const ProductUnlockCondition& condition) const;
    /// The map's ObjectStateChanged: a completed object tries the products its id opens.
    void MapObjectsController_OnObjectStateChanged(MapObjectsController& controller, const std::string& objectId,
                                                   bool useStateChangedAction);

    /// The product ids whose conditions name the map object, once per naming condition, in
    /// settings order.
    const std::vector<std::string>* ProductsOfCondition(const std::string& objectId) const;
    /// The product ids with a group of that condition type.
    const std::unordered_set<std::string>* UnlockableProducts(ProductUnlockConditionType type) const;

private:
    MapObjectsController* _map = nullptr;
    Platform::Subscription _objectStateChanged;
    std::unordered_map<std::string, const ProductUnlockDescriptor*> _productUnlockDescriptorsById;
    std::unordered_map<std::string, std::vector<std::string>> _productUnlockIdsByConditionId;
    std::unordered_map<ProductUnlockConditionType, std::unordered_set<std::string>> _unlockableProductsByType;
};

}  // namespace Game
