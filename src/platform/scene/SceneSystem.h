#pragma once
// The scene system's side of the frame loop: drives component hooks, routines and deferred
// destruction, and keeps the scenes. Game code uses GameObject, Component and SceneManager.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Task.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

/// One process-wide instance, registered with the frame loop on first use (lifecycle: Scene.h).
class SceneSystem final : public IFrameSystem {
public:
    static SceneSystem& Instance();

    void Update() override;
    void LateUpdate() override;
    void EndOfFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    /// Destroys every scene (hooks run), forgets builders, pending loads and destroys.
    void OnLoopReset() override;

    /// True while a frame step or a component hook runs.
    bool IsWalking() const { return _walkDepth > 0; }

    // Component state: brings Awake/OnEnable/OnDisable in line with the current activity.
    void Sync(Component& component);
    void SyncSubtree(GameObject& root);

    void RequestDestroy(Object& target);
    void DestroyImmediate(Object& target);
    std::uint64_t NextRoutineId() { return ++_routineIds; }

    // Scenes (SceneManager's implementation).
    Scene& CreateScene(std::string name);
    Scene& PersistentScene();
    Scene* ActiveScene() const { return _active; }
    Scene& ActiveOrDefaultScene();
    bool SetActiveScene(Scene& scene);
    std::vector<Scene*> LoadedScenes() const;
    void RegisterBuilder(std::string name, SceneBuilder builder);
    bool HasBuilder(const std::string& name) const { return _builders.contains(name); }
    Scene& LoadScene(const std::string& name, LoadSceneMode mode);
    Task<ObjectRef<Scene>> LoadSceneAsync(std::string name, LoadSceneMode mode);
    void UnloadScene(Scene& scene);
    Event<Scene&, LoadSceneMode>& SceneLoaded() { return _sceneLoaded; }
    void MoveRoot(GameObject& object, Scene& scene);
    /// Loaded scenes then the persistent one: the order of every walk.
    std::vector<Scene*> WalkOrder() const;
    /// Components not pending destroy, in walk order, until `visit` returns true.
    void VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

private:
    SceneSystem();

    /// Counts a walk while alive, so DestroyImmediate can refuse.
    struct WalkScope {
        explicit WalkScope(SceneSystem& system) : _system(system) { ++_system._walkDepth; }
        ~WalkScope() { --_system._walkDepth; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        SceneSystem& _system;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<Detail::TaskState<ObjectRef<Scene>>> state;
    };

    /// The components running when a step starts, in walk order: hooks may destroy or add
    /// components, which the step then skips or leaves for the next frame. Its list is kept
    /// for the next step's room. With `lateOnly`, only those whose type has its own LateUpdate.
    class Snapshot {
    public:
        Snapshot(const SceneSystem& system, bool lateOnly);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        const std::vector<ObjectRef<Component>>& operator*() const { return *_components; }

    private:
        const SceneSystem& _system;
        std::unique_ptr<std::vector<ObjectRef<Component>>> _components;
    };
    /// Appends the running components of the active, not destroyed part of `object`'s subtree.
    static void CollectRunning(const GameObject& object, bool lateOnly, std::vector<ObjectRef<Component>>& into);
    /// Components not pending destroy, in walk order (loaded scenes, then the persistent one),
    /// until `visit` returns true.
    template <class F>
    void ForEachComponent(bool includeInactive, F&& visit) const;
    /// Components still running (enabled, active, not being destroyed).
    static bool Running(const Component& component);
    /// Calls `hook` (guarded) on each snapshot entry that `wants` it and is still running when
    /// its turn comes; `wants` is asked first, being the cheaper test.
    template <class W, class F>
    static void ForEachRunning(const std::vector<ObjectRef<Component>>& components, W&& wants, F&& hook);
    void RunRoutines(const std::vector<ObjectRef<Component>>& components);
    void RunPendingLoads();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ProcessPendingDestroys();
    void FreeUnloadedScenes();
    void DestroyScene(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::map<std::string, SceneBuilder> _builders;
    std::vector<ObjectRef<Object>> _pendingDestroys;
    std::vector<PendingLoad> _pendingLoads;
    Event<Scene&, LoadSceneMode> _sceneLoaded;
    int _walkDepth = 0;
    std::uint64_t _routineIds = 0;
    mutable std::vector<std::unique_ptr<std::vector<ObjectRef<Component>>>> _spareSnapshots;
    std::vector<std::uint64_t> _routineIdsBuffer;
};

}  // namespace Platform
