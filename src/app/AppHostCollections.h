#pragma once
// The builder's and host's bookkeeping of layers and actions.
#include <map>
#include <memory>
#include <vector>

#include "app/IAppHost.h"

namespace Vornis::ApplicationHost {

/// Actions per layer, in the order added.
class AppHostActionsCollection {
public:
    using List = std::vector<std::shared_ptr<IAppHostAction>>;
    void Add(std::shared_ptr<IAppHostAction> action);
    /// The layer's list, or null when the layer has no action here.
    const List* GetActions(AppHostLayer layer) const;
    void Clear() { _actions.clear(); }

private:
    std::map<AppHostLayer, List> _actions;
};

/// The layers seen, enumerated from the highest value to the lowest.
class AppHostLayersCollection {
public:
    void Add(AppHostLayer layer);
    /// Sorts (when needed) and returns the layers, highest first.
    const std::vector<AppHostLayer>& Layers();
    void Clear();

private:
    std::vector<AppHostLayer> _layers;
    bool _sorted = true;
};

}  // namespace Vornis::ApplicationHost
