#pragma once
// A scene loaded by the asset system, and the parameters of a scene load.
#include <memory>
#include <string>

#include "platform/runtime/Task.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Platform::Assets {

/// Physics scenes are not simulated headless; the mode is carried for the callers that set it.
enum class LocalPhysicsMode { None = 0, Physics2D = 1, Physics3D = 2 };

struct LoadSceneParameters {
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    LocalPhysicsMode localPhysicsMode = LocalPhysicsMode::None;
};

namespace Detail {
struct SceneState;
}

/// What a scene load gives. A load with activateOnLoad false completes before the scene exists;
/// ActivateAsync builds it. Copies share one state; two instances are equal when they stand for
/// the same load.
class SceneInstance {
public:
    SceneInstance() = default;
    explicit SceneInstance(std::shared_ptr<Detail::SceneState> state) : _state(std::move(state)) {}

    /// The scene key it was loaded by (empty for a default instance).
    const std::string& Key() const;
    /// The scene once built; null before activation and once it is freed.
    ObjectRef<Platform::Scene> Scene() const;
    bool IsActivated() const;
    /// Builds a scene loaded without activation at the asset system's next update; completes at
    /// once when it is built already. InvalidOperationException for a default instance.
    Task<void> ActivateAsync() const;

    const std::shared_ptr<Detail::SceneState>& State() const { return _state; }
    friend bool operator==(const SceneInstance& a, const SceneInstance& b) { return a._state == b._state; }

private:
    std::shared_ptr<Detail::SceneState> _state;
};

}  // namespace Platform::Assets
