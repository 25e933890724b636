/*
 * Drives the scenes through a frame: queued loads, then Start, Update and routines, a separate
 * LateUpdate step, and an end step that carries out deferred destroys and frees unloaded scenes.
 * Each step over components takes a snapshot of references and tests every entry again at its
 * turn, because hooks may disable or destroy what comes later. Sync compares the state already
 * delivered to a component with its activity and calls Awake, OnEnable or OnDisable to close the
 * gap; destruction reuses it for the last OnDisable before OnDestroy. A walk count raised around
 * steps and hooks makes immediate destruction and a loop reset refuse in the meantime.
 */
#include "platform/scene/SceneSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Platform {
namespace {

// Parents come before their children, whether active or not. The visitor must not change the
// hierarchy, since the child lists are being iterated; callers here just set flags or collect
// references and run hooks afterwards.
template <class F>
void ForEachInSubtree(GameObject& root, F&& visit) {
    visit(root);
    for (GameObject* child : root.Children()) ForEachInSubtree(*child, visit);
}

// Shared by LoadScene, which throws it, and LoadSceneAsync, which stores it in the task.
ArgumentException NoBuilder(const std::string& name) {
    return ArgumentException("Scene '" + name + "' couldn't be loaded because no builder is registered for it.",
                             "sceneName");
}

}  // namespace

SceneSystem& SceneSystem::Instance() {
    // Never freed, like the engine it stands in for: objects can outlive static destruction.
    static SceneSystem* system = new SceneSystem;
    return *system;
}

// The frame loop gets a raw pointer, which stays valid because the instance is not freed.
SceneSystem::SceneSystem() { FrameLoop::Instance().AddSystem(this); }

// ---- frame steps

template <class F>
void SceneSystem::ForEachComponent(bool includeInactive, F&& visit) const {
    // Returns true once the visitor asks to stop, which also ends the walk over the remaining
    // scenes.
    auto walk = [&](const Scene& scene) {
        for (const auto& root : scene._roots) {
            bool stop = root->VisitSubtree(includeInactive, [&](const GameObject& object) {
                // This iterates the live list, unlike the frame steps, so a visitor must not add
                // or remove components on the object it is shown.
                for (const auto& component : object._components)
                    if (!component->IsDestroyPending() && visit(*component)) return true;
                return false;
            });
            if (stop) return true;
        }
        return false;
    };
    for (const auto& scene : _scenes)
        if (scene->_loaded && walk(*scene)) return;
    if (_persistent) walk(*_persistent);
}

template <class W, class F>
void SceneSystem::ForEachRunning(const std::vector<ObjectRef<Component>>& components, W&& wants, F&& hook) {
    // Each entry is checked again: earlier hooks of the walk may have disabled or destroyed it.
    for (const auto& ref : components)
        if (Component* component = ref.Get(); component && wants(*component) && Running(*component))
            Console::Guarded([&] { hook(*component); });
}

namespace {

// For steps that do not depend on Start: pause and quit reach a running component even before its
// first Update.
constexpr auto Always = [](const Component&) { return true; };

}  // namespace

void SceneSystem::Update() {
    // Loads come before the snapshot, so running components made by a builder get Start and their
    // first Update in this same frame. They also come before the WalkScope, so this step has not
    // yet raised the walk count while a builder runs.
    RunPendingLoads();
    WalkScope walk(*this);
    // One snapshot serves all three passes: the Start pass finishes before the first Update, and
    // components created by these hooks wait for the next frame.
    Snapshot components(*this, false);
    ForEachRunning(
        *components, [](const Component& component) { return !component._started; },
        [](Component& component) {
            // The flag is set before the call, so a Start that throws is not repeated on the next
            // frame, nor by a nested walk.
            if (!std::exchange(component._started, true)) component.Start();
        });
    // A type without its own Update has nothing to run.
    ForEachRunning(
        *components, [](const Component& component) { return component._updates && component._started; },
        [](Component& component) {
            if (component._started) component.Update();
        });
    RunRoutines(*components);
}

SceneSystem::Snapshot::Snapshot(const SceneSystem& system, bool lateOnly) : _system(system) {
    // A list of an earlier frame, kept for its room; a walk inside a walk takes another one.
    if (system._spareSnapshots.empty()) {
        _components = std::make_unique<std::vector<ObjectRef<Component>>>();
    } else {
        _components = std::move(system._spareSnapshots.back());
        system._spareSnapshots.pop_back();
    }
    auto walk = [&](const Scene& scene) {
        for (const auto& root : scene._roots) CollectRunning(*root, lateOnly, *_components);
    };
    // No hook runs while collecting, so the live lists can be iterated directly.
    for (const auto& scene : system._scenes)
        if (scene->_loaded) walk(*scene);
    if (system._persistent) walk(*system._persistent);
}

void SceneSystem::CollectRunning(const GameObject& object, bool lateOnly, std::vector<ObjectRef<Component>>& into) {
    // Running() for each component, with the object's part of it (active in the hierarchy, no
    // destroy asked on it or an ancestor, in a loaded scene) known from the way down.
    if (!object._activeSelf || object._destroyRequested || object._destroying) return;
    // The delivered flag stands for the component's own enabled state, which the checks on the
    // object above do not cover.
    for (const auto& component : object._components)
        if (component->_enableDelivered && !component->_destroyRequested && !component->_destroying &&
            (!lateOnly || component->_lateUpdates))
            into.emplace_back(component.get());
    // An object's components come before those of its children. The early return above cuts off a
    // whole branch, so descendants of an inactive object are not looked at.
    for (const auto& child : object._children) CollectRunning(*child, lateOnly, into);
}

// Clearing keeps the capacity. The pool grows to the largest number of snapshots alive at once: an
// Update nested in another needs two lists, and both are reused afterwards.
SceneSystem::Snapshot::~Snapshot() {
    _components->clear();
    _system._spareSnapshots.push_back(std::move(_components));
}

// Gives each routine of a started, running component one turn per call; the body's return value
// says whether it wants another.
void SceneSystem::RunRoutines(const std::vector<ObjectRef<Component>>& components) {
    // The buffer of the last frame, for its room; a walk inside a walk starts its own.
    std::vector<std::uint64_t> ids = std::move(_routineIdsBuffer);
    for (const auto& ref : components) {
        Component* component = ref.Get();
        if (!component || component->_routines.empty() || !component->_started || !Running(*component)) continue;
        // Routines started or stopped by a routine take effect from the next one on.
        ids.clear();
        for (const auto& routine : component->_routines) ids.push_back(routine.id);
        for (std::uint64_t id : ids) {
            // Asked before each routine, as the previous one may have disabled or destroyed the
            // component.
            if (!Running(*component)) break;
            auto& routines = component->_routines;
            // Looked up by id because a body can change the list and shift its entries. With ids
            // 4, 5 and 6, if 4 stops 5, the search for 5 finds nothing and the loop goes on to 6.
            auto it = std::find_if(routines.begin(), routines.end(), [&](const auto& r) { return r.id == id; });
            if (it == routines.end()) continue;
            // A copy of the handle, since a body that stops itself or disables its component
            // erases the entry `it` points to.
            auto body = it->body;
            // Starts as false, so a body that fails before returning counts as finished and is
            // removed.
            bool keep = false;
            Console::Guarded([&] { keep = (*body)(); });
            // Goes by id again; `it` may no longer be valid after the body ran.
            if (!keep) component->StopRoutine({id});
        }
    }
    ids.clear();
    _routineIdsBuffer = std::move(ids);
}

// The temporary snapshot lives until the whole call ends, so its list outlasts the hooks. A
// component enabled after this frame's Start pass is skipped here until it has started.
void SceneSystem::LateUpdate() {
    WalkScope walk(*this);
    // Types without their own LateUpdate are left out of this walk.
    ForEachRunning(
        *Snapshot(*this, true), [](const Component& component) { return component._started; },
        [](Component& component) {
            if (component._started) component.LateUpdate();
        });
}

void SceneSystem::EndOfFrame() {
    WalkScope walk(*this);
    // Freeing unloaded scenes runs OnDisable and OnDestroy hooks, which may request more destroys;
    // the loop repeats so that these do not wait for the next frame.
    do {
        ProcessPendingDestroys();
        FreeUnloadedScenes();
    } while (!_pendingDestroys.empty());
}

void SceneSystem::OnApplicationPause(bool paused) {
    WalkScope walk(*this);
    ForEachRunning(*Snapshot(*this, false), Always, [&](Component& component) { component.OnApplicationPause(paused); });
}

void SceneSystem::OnApplicationQuit() {
    WalkScope walk(*this);
    ForEachRunning(*Snapshot(*this, false), Always, [](Component& component) { component.OnApplicationQuit(); });
}

void SceneSystem::OnLoopReset() {
    // A reset frees scenes and components that an outer walk would still be using.
    if (IsWalking())
        throw InvalidOperationException("The scenes cannot be reset while they are being walked; reset between frames.");
    // Moved out first, so that code reacting to an abandoned load cannot change the list being
    // iterated.
    auto loads = std::exchange(_pendingLoads, {});
    for (auto& load : loads) load.state->Abandon();
    // These targets need no queue, as the rounds below destroy the contents of every scene.
    _pendingDestroys.clear();
    // Hooks of destroyed components may create objects again; give them a few rounds, then the
    // rest is freed without hooks.
    for (int round = 0; round < 4; ++round) {
        // References are collected anew in each round, since hooks can create scenes as well as
        // objects. An object created by an OnDestroy in round 1 is destroyed with its hooks in
        // round 2; what is left after round 4 goes with the lists below.
        std::vector<ObjectRef<Scene>> scenes;
        for (const auto& scene : _scenes) scenes.emplace_back(scene.get());
        if (_persistent) scenes.emplace_back(_persistent.get());
        for (const auto& ref : scenes)
            if (Scene* scene = ref.Get()) DestroyScene(*scene);
    }
    _pendingDestroys.clear();
    _pendingLoads.clear();
    _active = nullptr;
    _scenes.clear();
    _persistent.reset();
    _builders.clear();
    _sceneLoaded.RemoveAllListeners();
}

// Tests what Sync last delivered, not the current activity, so a change of activity takes effect
// here once Sync has run.
bool SceneSystem::Running(const Component& component) {
    return component._enableDelivered && !component.IsDestroyPending();
}

void SceneSystem::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    ForEachComponent(includeInactive, visit);
}

// ---- component state

void SceneSystem::Sync(Component& component) {
    GameObject& object = *component._gameObject;
    // A lambda, so that the answer is worked out again after Awake, which may deactivate the
    // object.
    auto live = [&] { return !component._destroying && !object._destroying && object.ActiveInHierarchy(); };
    // The component's own enabled flag is not asked: a disabled component on an active object
    // still gets Awake, but no OnEnable.
    if (!component._awoken && live()) {
        // Set before the hook, so that a nested Sync caused by Awake does not call it a second
        // time.
        component._awoken = true;
        WalkScope walk(*this);
        Console::Guarded([&] { component.Awake(); });
    }
    // Awake may have changed the component's state; decide on what holds now.
    bool enable = component._awoken && component._enabled && live();
    // Both branches act on a difference, so OnEnable and OnDisable alternate and a repeated Sync
    // does nothing. A component that disables itself in Awake has `enable` false and nothing
    // delivered, and gets neither hook.
    if (enable && !component._enableDelivered) {
        component._enableDelivered = true;
        WalkScope walk(*this);
        Console::Guarded([&] { component.OnEnable(); });
    } else if (!enable && component._enableDelivered) {
        component._enableDelivered = false;
        // Disabling ends the routines for good; enabling the component again does not resume them.
        component._routines.clear();
        WalkScope walk(*this);
        Console::Guarded([&] { component.OnDisable(); });
    }
}

void SceneSystem::SyncSubtree(GameObject& root) {
    // The whole list is collected before the first hook, because hooks may reparent, add or
    // destroy objects in the subtree.
    std::vector<ObjectRef<Component>> components;
    ForEachInSubtree(root, [&](GameObject& object) {
        for (const auto& component : object._components) components.emplace_back(component.get());
    });
    for (const auto& ref : components)
        if (Component* component = ref.Get()) Sync(*component);
}

// ---- destruction

void SceneSystem::RequestDestroy(Object& target) {
    if (target.MarkForDestroy()) _pendingDestroys.emplace_back(&target);
}

void SceneSystem::DestroyImmediate(Object& target) {
    // Walks hold iterators and plain pointers into the scene, which freeing an object would leave
    // dangling.
    if (IsWalking())
        throw InvalidOperationException(
            "Objects cannot be freed at once while the scene is being walked (a frame step or a component "
            "callback); use Object::Destroy, which frees them at the end of the frame.");
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        DestroyObjectNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        DestroyComponentNow(*component);
    } else if (auto* scene = dynamic_cast<Scene*>(&target)) {
        // Unloading comes first: it throws for the persistent scene before anything is destroyed,
        // and it hands the active role to another scene.
        UnloadScene(*scene);
        DestroyScene(*scene);
        // A hook may have put a new root into the scene. It then stays listed as unloaded, and the
        // end of the frame frees it.
        std::erase_if(_scenes, [&](const auto& owned) { return owned.get() == scene && owned->_roots.empty(); });
    }
}

void SceneSystem::ProcessPendingDestroys() {
    while (!_pendingDestroys.empty()) {
        // Hooks add to the fresh list, not the one being iterated; the outer loop picks those
        // requests up next.
        auto batch = std::exchange(_pendingDestroys, {});
        for (const auto& ref : batch) {
            // Null if the target was already freed, for example along with its parent. Both casts
            // then give null and the entry is skipped.
            Object* target = ref.Get();
            if (auto* object = dynamic_cast<GameObject*>(target))
                DestroyObjectNow(*object);
            else if (auto* component = dynamic_cast<Component*>(target))
                DestroyComponentNow(*component);
        }
    }
}

void SceneSystem::DestroyObjectNow(GameObject& object) {
    // Also ends the recursion when a hook leads back to an object already on its way out.
    if (object._destroying) return;
    WalkScope walk(*this);
    // Freeze the subtree first: while its hooks run nothing can join it or leave it.
    std::vector<ObjectRef<Component>> components;
    ForEachInSubtree(object, [&](GameObject& member) {
        member._destroying = true;
        for (const auto& component : member._components) components.emplace_back(component.get());
    });
    // With `_destroying` set, Sync cannot wake or enable anything; it just delivers OnDisable
    // where OnEnable had been delivered. The whole subtree gets this before the first OnDestroy.
    for (const auto& ref : components)
        if (Component* component = ref.Get()) Sync(*component);
    // A component that was not awoken gets no OnDestroy, which keeps the two hooks paired.
    for (const auto& ref : components)
        if (Component* component = ref.Get(); component && component->_awoken)
            Console::Guarded([&] { component->OnDestroy(); });
    // Takes ownership from the parent or scene and frees the object; `object` must not be used
    // after this.
    object.TakeFromOwner().reset();
}

void SceneSystem::DestroyComponentNow(Component& component) {
    // If the object itself is being destroyed, its own teardown already covers this component.
    if (component._destroying || component._gameObject->_destroying) return;
    WalkScope walk(*this);
    component._destroying = true;
    Sync(component);
    if (component._awoken) Console::Guarded([&] { component.OnDestroy(); });
    // Frees the component, so this has to come last. It is searched for by address, as the hooks
    // may have changed the list.
    std::erase_if(component._gameObject->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void SceneSystem::DestroyScene(Scene& scene) {
    // Destroying a root takes it out of `_roots`, so the loop runs over a copy. The Scene itself
    // stays; the callers remove it.
    std::vector<ObjectRef<GameObject>> roots;
    for (const auto& root : scene._roots) roots.emplace_back(root.get());
    for (const auto& ref : roots)
        if (GameObject* root = ref.Get()) DestroyObjectNow(*root);
}

void SceneSystem::FreeUnloadedScenes() {
    std::vector<ObjectRef<Scene>> unloaded;
    for (const auto& scene : _scenes)
        if (!scene->_loaded) unloaded.emplace_back(scene.get());
    for (const auto& ref : unloaded)
        if (Scene* scene = ref.Get()) DestroyScene(*scene);
    // A scene whose hooks put new roots into it is freed once those are gone too.
    std::erase_if(_scenes, [](const auto& scene) { return !scene->_loaded && scene->_roots.empty(); });
}

// ---- scenes

Scene& SceneSystem::CreateScene(std::string name) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), false)));
    Scene& scene = *_scenes.back();
    // Applies to the first scene and again after the last loaded one was unloaded. The reference
    // stays valid when the list grows, because the list holds pointers.
    if (!_active) _active = &scene;
    return scene;
}

Scene& SceneSystem::PersistentScene() {
    // Created on first use and kept outside `_scenes`, so LoadedScenes and a Single load pass over
    // it.
    if (!_persistent) _persistent.reset(new Scene("DontDestroyOnLoad", true));
    return *_persistent;
}

Scene& SceneSystem::ActiveOrDefaultScene() { return _active ? *_active : CreateScene("Untitled"); }

bool SceneSystem::SetActiveScene(Scene& scene) {
    if (!scene._loaded || scene._persistent) return false;
    _active = &scene;
    return true;
}

std::vector<Scene*> SceneSystem::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes)
        if (scene->_loaded) scenes.push_back(scene.get());
    return scenes;
}

std::vector<Scene*> SceneSystem::WalkOrder() const {
    std::vector<Scene*> scenes = LoadedScenes();
    if (_persistent) scenes.push_back(_persistent.get());
    return scenes;
}

void SceneSystem::RegisterBuilder(std::string name, SceneBuilder builder) {
    if (!builder) throw ArgumentNullException("builder");
    // Checked explicitly, because emplace on a map would silently keep the old builder.
    if (_builders.contains(name)) throw DuplicateKeyException(name);
    _builders.emplace(std::move(name), std::move(builder));
}

Scene& SceneSystem::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = _builders.find(name);
    // Thrown before anything is unloaded, so an unknown name leaves the current scenes as they
    // were.
    if (it == _builders.end()) throw NoBuilder(name);
    // A copy: the builder may register builders or load scenes itself.
    SceneBuilder builder = it->second;
    // Unloading just marks the old scenes: walks skip them from now on, and their hooks and
    // freeing wait for the end of the frame.
    if (mode == LoadSceneMode::Single)
        for (Scene* scene : LoadedScenes()) UnloadScene(*scene);
    Scene& scene = CreateScene(name);
    if (mode == LoadSceneMode::Single) _active = &scene;
    ObjectRef<Scene> ref(scene);
    try {
        builder(scene);
    } catch (...) {
        // The half-built scene is unloaded and its objects are freed at the end of the frame.
        // After a Single load the previous scenes stay unloaded.
        if (Scene* built = ref.Get()) UnloadScene(*built);
        throw;
    }
    _sceneLoaded.Raise(scene, mode);
    return scene;
}

Task<ObjectRef<Scene>> SceneSystem::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto state = std::make_shared<Detail::TaskState<ObjectRef<Scene>>>();
    // A missing builder is reported through the task instead of thrown; a known name waits for the
    // next RunPendingLoads.
    if (!HasBuilder(name))
        state->TrySetError(std::make_exception_ptr(NoBuilder(name)));
    else
        _pendingLoads.push_back({std::move(name), mode, state});
    return Task<ObjectRef<Scene>>(std::move(state));
}

void SceneSystem::RunPendingLoads() {
    // Loads requested by a builder go into the fresh queue and run in the next Update.
    auto loads = std::exchange(_pendingLoads, {});
    for (auto& load : loads) {
        // Each load has its own try, so one failure settles its own task and the rest still run.
        try {
            Scene& scene = LoadScene(load.name, load.mode);
            load.state->TrySetResult(ObjectRef<Scene>(scene));
        } catch (...) {
            load.state->TrySetError(std::current_exception());
        }
    }
}

void SceneSystem::UnloadScene(Scene& scene) {
    if (scene._persistent)
        throw InvalidOperationException("The persistent scene cannot be unloaded; destroy its objects instead.");
    if (!scene._loaded) return;
    // Cleared before the search for a successor, so LoadedScenes leaves this scene out. With A and
    // B loaded and A active, unloading A makes B active; unloading B then leaves null.
    scene._loaded = false;
    if (_active == &scene) {
        auto loaded = LoadedScenes();
        _active = loaded.empty() ? nullptr : loaded.front();
    }
}

void SceneSystem::MoveRoot(GameObject& object, Scene& scene) {
    if (object._parent)
        throw InvalidOperationException("Only root objects can move to another scene; '" + object._name +
                                        "' has a parent.");
    if (!scene._loaded) throw InvalidOperationException("Scene '" + scene._name + "' is not loaded.");
    if (object._destroying)
        throw InvalidOperationException("Cannot move '" + object._name + "' while it is being destroyed.");
    // Returning here keeps the object's place among the scene's roots.
    if (object._scene == &scene) return;
    // Ownership passes through `owned`, so the object stays alive between leaving the old list and
    // joining the new one.
    std::unique_ptr<GameObject> owned = object.TakeFromOwner();
    object._scene = &scene;
    scene._roots.push_back(std::move(owned));
}

}  // namespace Platform
