#pragma once
// Scenes and the life of their objects.
//
// Lifecycle of a component (each hook at most once per line, in this order):
//   Awake        when it is added to an object active in the hierarchy, or when its object first
//                becomes active in the hierarchy (also for a disabled component)
//   OnEnable     right after Awake, and whenever it becomes enabled on an active object again
//   Start        once, in the first Update step of the frame loop after it was enabled; a
//                component added during a frame step starts the next frame
//   Update       every frame's Update step while active and enabled, after all pending Starts
//   routines     (Component::StartRoutine) after every Update of the step
//   LateUpdate   every frame's LateUpdate step while active and enabled
//   OnDisable    when it is disabled, its object deactivated, or before OnDestroy
//   OnDestroy    at the end of the frame it was destroyed in (or on DestroyImmediate, scene
//                unload, loop reset), only if Awake had run
//   OnApplicationPause(bool), OnApplicationQuit
//                forwarded from the frame loop to every active and enabled component
// Within one step components run scene by scene (load order, the persistent scene last), objects
// depth first (parents before children, siblings in order), components in the order added.
// Each step walks a snapshot: destroying, re-parenting, activating or adding during a walk never
// disturbs it. Only freeing at once (DestroyImmediate) is refused during a walk.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace Platform {

class GameObject;

/// A set of root objects, owned by SceneManager. A scene stays valid (IsLoaded false) until the
/// end of the frame it is unloaded in, then it is freed with its objects; hold ObjectRef<Scene>.
class Scene final : public Object {
public:
    ~Scene() override;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    /// The scene that survives scene loads (DontDestroyOnLoad).
    bool IsPersistent() const { return _persistent; }
    bool IsDestroyPending() const override { return !_loaded; }

    std::size_t RootCount() const { return _roots.size(); }
    /// Root objects in order, including those whose destroy is pending.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneSystem;
    friend class SceneManager;
    friend class GameObject;
    Scene(std::string name, bool persistent);
    bool MarkForDestroy() override;

    std::string _name;
    bool _loaded = true;
    bool _persistent = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Platform
