#pragma once
// An empty base for components of which several instances exist. It keeps no registry: callers
// get no set and must treat that as no instances.
#include <optional>
#include <set>

namespace Platform {
class Transform;
}

namespace Game {

template <class T>
class MultiInstanceBehaviourPlaceholder {
public:
    Platform::Transform* transform = nullptr;
    /// Always none.
    static std::optional<std::set<T*>> GetInstances() { return std::nullopt; }
};

}  // namespace Game
