/*
 * Groups actions by layer and keeps the distinct layers, which are sorted only when they are next
 * read.
 */
#include "app/AppHostCollections.h"

#include <algorithm>

namespace Vornis::ApplicationHost {

void AppHostActionsCollection::Add(std::shared_ptr<IAppHostAction> action) {
    // Read before the move below leaves action null.
    auto layer = action->Layer();
    _actions[layer].push_back(std::move(action));
}

const AppHostActionsCollection::List* AppHostActionsCollection::GetActions(AppHostLayer layer) const {
    auto it = _actions.find(layer);
    // Points into the map: later additions keep it valid, Clear does not.
    return it == _actions.end() ? nullptr : &it->second;
}

void AppHostLayersCollection::Add(AppHostLayer layer) {
    if (std::find(_layers.begin(), _layers.end(), layer) != _layers.end()) return;
    _layers.push_back(layer);
    _sorted = false;
}

const std::vector<AppHostLayer>& AppHostLayersCollection::Layers() {
    if (!_sorted) {
        // Insertion sort by descending value; the values are distinct.
        for (std::size_t i = 1; i < _layers.size(); ++i) {
            // With 1, 3, 2: 3 moves ahead of 1, then 2 stops behind 3, giving 3, 2, 1.
            auto value = _layers[i];
            auto j = i;
            for (; j > 0 && _layers[j - 1] < value; --j) _layers[j] = _layers[j - 1];
            _layers[j] = value;
        }
        _sorted = true;
    }
    return _layers;
}

void AppHostLayersCollection::Clear() {
    _layers.clear();
    _sorted = true;
}

}  // namespace Vornis::ApplicationHost
