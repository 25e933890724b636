// Asset loads, instantiation, scene loads and unloads, and the asset system's frame update.
#include <algorithm>

#include "platform/assets/AssetSystem.h"
#include "platform/assets/AssetSystemState.h"
#include "platform/assets/BundleArchive.h"
#include "platform/scene/InstantiationMark.h"
#include "platform/scene/SceneManager.h"

namespace Platform::Assets {
namespace Detail {

/// Reads the scene's asset in the next update; builds it then too (or on activation).
class SceneLoadOperation final : public Operation<SceneInstance> {
public:
    // The base class is built before the members, so the name reads state->Key before the pointer
    // is moved into _state.
    SceneLoadOperation(std::shared_ptr<SceneState> state, bool activateOnLoad)
        : Operation("Load scene '" + state->Key + "'"), _state(std::move(state)), _activateOnLoad(activateOnLoad) {}

    /// A scene never completes inside a call: it is built in the frame's update.
    bool TryCompleteNow() override { return IsDone(); }
    // Shows the stage, not bytes: 0 until the asset is read, 0.9 while the scene waits for its
    // build, 1 once done, whether it succeeded or failed.
    float PercentComplete() const override { return IsDone() ? 1.0f : _state->Asset ? 0.9f : 0.0f; }

    // Update calls this once, having already taken the operation off SceneLoads. An error of the
    // read ends as a failed operation instead of escaping into the frame loop.
    void Step() {
        try {
            auto asset = std::dynamic_pointer_cast<SceneAsset>(LoadAssetNow(_state->Key, true));
            if (!asset) throw InvalidKeyException("No scene has the key '" + _state->Key + "'.");
            _state->Asset = std::move(asset);
        } catch (...) {
            Fail(std::current_exception());
            return;
        }
        // With activateOnLoad the operation stays open until RunSceneWork reports through Built or
        // BuildFailed. Without it the holder gets the instance now, with nothing built, and queues
        // the build with ActivateAsync.
        if (_activateOnLoad)
            AssetSystemState::Instance().Builds.push_back(_state);
        else
            Succeed(SceneInstance(_state));
    }
    // A load made without activateOnLoad is already done when its build ends, so the check keeps
    // it from being completed twice; the Activation task reports that build.
    void Built() {
        if (!IsDone()) Succeed(SceneInstance(_state));
    }
    void BuildFailed(std::exception_ptr error) {
        if (!IsDone()) Fail(std::move(error));
    }

private:
    std::shared_ptr<SceneState> _state;
    bool _activateOnLoad;
};

/// Unloads the scene in the next update and completes in the one after, once it was freed.
class SceneUnloadOperation final : public Operation<SceneInstance> {
public:
    SceneUnloadOperation(std::shared_ptr<SceneState> state)
        : Operation("Unload scene '" + state->Key + "'"), _state(std::move(state)) {}

    bool TryCompleteNow() override { return IsDone(); }

    /// True once done.
    bool Step() {
        // The first call unloads the scene and returns false if one was loaded; Update then queues
        // the operation again, and the second call skips this block and completes. Without a
        // loaded scene everything ends in the first call.
        if (!_unloaded) {
            _unloaded = true;
            // Update runs unloads before RunSceneWork, so a build that is still queued is removed
            // before it can create the scene.
            std::erase(AssetSystemState::Instance().Builds, _state);
            if (auto* scene = _state->Scene.Get(); scene && scene->IsLoaded()) {
                SceneManager::UnloadScene(*scene);
                return false;
            }
        }
        // The load's handle is given back with the scene, unless its holder already did.
        if (auto load = _state->LoadOperation.lock(); load && load->Version() == _state->LoadVersion) load->ReleaseReference();
        Succeed(SceneInstance(_state));
        return true;
    }

private:
    std::shared_ptr<SceneState> _state;
    bool _unloaded = false;
};

namespace {

// A builder registered for the key makes the scene and is handed the mode; otherwise the roots
// come from the asset and the mode is applied here.
void Build(SceneState& state) {
    const auto mode = state.Parameters.loadSceneMode;
    if (SceneManager::HasSceneBuilder(state.Key)) {
        state.Scene = SceneManager::LoadScene(state.Key, mode);
    } else {
        if (mode == LoadSceneMode::Single)
            for (auto* loaded : SceneManager::GetLoadedScenes()) SceneManager::UnloadScene(*loaded);
        auto& scene = SceneManager::CreateScene(state.Key);
        // Set before the roots are made, so code that asks for the active scene meanwhile gets
        // this one.
        if (mode == LoadSceneMode::Single) SceneManager::SetActiveScene(scene);
        try {
            state.Asset->CreateRoots(scene);
        } catch (...) {
            // A document that cannot be made leaves no half-made scene behind.
            SceneManager::UnloadScene(scene);
            throw;
        }
        state.Scene = scene;
    }
    state.Activated = true;
}

std::shared_ptr<SceneLoadOperation> LoadOf(const SceneState& state) {
    return std::dynamic_pointer_cast<SceneLoadOperation>(state.LoadOperation.lock());
}

}  // namespace

// Returns the live object if there is one; otherwise checks the bundles, reads the bytes and
// creates the asset. With stayResident the asset also goes into Resident, which keeps it alive
// until UnloadUnusedAssets finds no other owner or Reset clears the list.
std::shared_ptr<Asset> LoadAssetNow(const std::string& key, bool stayResident) {
    auto& state = AssetSystemState::Instance();
    const auto& catalog = state.RequireCatalog();
    auto assets = catalog.Resolve(key);
    if (assets.empty()) throw InvalidKeyException("No asset has the key '" + key + "'.");
    // When several entries match, the first is taken. The caches use entry.Key, not key, so
    // different keys that lead to one entry share one object.
    const auto& entry = *assets.front();
    if (auto live = state.Loaded[entry.Key].lock()) {
        // An asset may be in Resident only once: a second pointer would raise its use count to 2,
        // and UnloadUnusedAssets, which looks for 1, would keep it.
        if (stayResident && std::find(state.Resident.begin(), state.Resident.end(), live) == state.Resident.end())
            state.Resident.push_back(live);
        return live;
    }
    const auto* bundle = catalog.FindBundle(entry.Bundle);
    auto needed = catalog.BundlesOf({&entry});
    // Its own bundle is named first when several are missing.
    std::stable_partition(needed.begin(), needed.end(), [&](const CatalogBundle* b) { return b == bundle; });
    for (const auto* missing : needed)
        if (!state.IsAvailable(*missing))
            throw InvalidOperationException("The asset '" + key + "' cannot be loaded: its bundle '" + missing->Name +
                                            "' is not downloaded.");
    auto bytes = BundleArchive::Open(state.BundlePath(*bundle)).Read(entry.Key);
    auto asset = AssetTypes::Create(entry.Type, entry.Key, std::move(bytes));
    // Recorded only after Create returned, so a failed read or creation leaves no live asset in
    // the slot and the next call tries again.
    state.Loaded[entry.Key] = asset;
    if (stayResident) state.Resident.push_back(asset);
    return asset;
}

// Each list is swapped for an empty one before it is walked, so what a running operation adds to
// its own list waits for the next update and cannot disturb the loop. Builds come last: a scene
// read in this update can be built in it, and one being unloaded is already off the list.
void AssetSystemState::Update() {
    for (auto& operation : std::exchange(Pending, {})) operation->TryCompleteNow();
    for (auto& load : std::exchange(SceneLoads, {})) load->Step();
    auto unloads = std::exchange(Unloads, {});
    for (auto& unload : unloads)
        if (!unload->Step()) Unloads.push_back(unload);
    RunSceneWork();
}

void AssetSystemState::RunSceneWork() {
    if (Builds.empty()) return;
    // One scene a frame: the highest priority, then the earliest asked.
    auto next = std::min_element(Builds.begin(), Builds.end(), [](const auto& a, const auto& b) {
        // With the (Priority, Order) pairs (1, 2), (5, 7) and (5, 3) the last one is chosen: 5
        // beats 1, then 3 comes before 7.
        return a->Priority != b->Priority ? a->Priority > b->Priority : a->Order < b->Order;
    });
    // The pointer is copied and the entry erased before building, because code run by the build
    // may queue another scene and so invalidate next.
    auto state = *next;
    Builds.erase(next);
    try {
        Build(*state);
    } catch (...) {
        auto error = std::current_exception();
        // The failure goes both to the load, if it is still open, and to whoever awaits the task
        // from ActivateAsync.
        if (auto load = LoadOf(*state)) load->BuildFailed(error);
        state->Activation.TrySetException(error);
        return;
    }
    if (auto load = LoadOf(*state)) load->Built();
    state->Activation.TrySetResult();
}

}  // namespace Detail

const std::string& SceneInstance::Key() const {
    static const std::string none;
    return _state ? _state->Key : none;
}

ObjectRef<Platform::Scene> SceneInstance::Scene() const { return _state ? _state->Scene : nullptr; }

bool SceneInstance::IsActivated() const { return _state && _state->Activated; }

// Only queues the scene: RunSceneWork builds one a frame, so the task may take several frames.
// Nothing is queued for a scene that is built, being unloaded or already waiting.
Task<void> SceneInstance::ActivateAsync() const {
    if (!_state) throw InvalidOperationException("The scene instance was not loaded by the asset system.");
    auto& builds = Detail::AssetSystemState::Instance().Builds;
    if (!_state->Activated && !_state->Unloading && std::find(builds.begin(), builds.end(), _state) == builds.end())
        builds.push_back(_state);
    return _state->Activation.GetTask();
}

namespace {

/// An instantiation done on the next update. One given back before then still makes its
/// instance (the prefab's load is the work), and destroys it at once: nobody else ever could.
class InstantiateOperation final : public Detail::Operation<ObjectRef<GameObject>> {
public:
    // The mark is taken at the request, because another one may be current when the update creates
    // the instance.
    InstantiateOperation(std::string key, ObjectRef<GameObject> parent, bool hasParent)
        : Operation("Instantiate '" + key + "'"),
          _key(std::move(key)),
          _parent(parent),
          _hasParent(hasParent),
          _mark(InstantiationMark::Current()) {}

    bool TryCompleteNow() override {
        if (IsDone()) return true;
        try {
            auto& instance = Create();
            if (_released) {
                Object::Destroy(&instance);
                Succeed({});
            } else {
                Succeed(ObjectRef<GameObject>(&instance));
            }
        } catch (...) {
            Fail(std::current_exception());
        }
        return true;
    }

protected:
    void OnDestroy() override {
        // Pending still owns a scheduled operation after its handle is given back, so
        // TryCompleteNow runs later and reads this flag.
        _released = true;
        Operation::OnDestroy();
    }

private:
    GameObject& Create() const {
        auto prefab = std::dynamic_pointer_cast<PrefabAsset>(Detail::LoadAssetNow(_key, true));
        if (!prefab) throw InvalidKeyException("No prefab has the key '" + _key + "'.");
        auto* parentObject = _parent.Get();
        // _parent reads null both when no parent was asked for and when it is gone. _hasParent
        // tells the two apart, so an orphan does not land in the active scene.
        if (_hasParent && (!parentObject || parentObject->IsDestroyPending()))
            throw InvalidOperationException("The parent of '" + _key + "' was destroyed.");
        auto* scene = parentObject ? nullptr : SceneManager::GetActiveScene();
        // The instance wakes under the mark of its request, whatever else is being made now.
        const InstantiationMark::Scope mark(_mark);
        auto& instance = prefab->Create(scene, parentObject);
        InstantiationMark::Set(instance, _mark);
        return instance;
    }

    std::string _key;
    ObjectRef<GameObject> _parent;
    bool _hasParent;
    std::string _mark;
    bool _released = false;
};

}  // namespace

AsyncOperationHandle<ObjectRef<GameObject>> AssetSystem::InstantiateAsync(const std::string& key, Transform* parent) {
    auto operation = std::make_shared<InstantiateOperation>(key, ObjectRef<GameObject>(parent ? &parent->GetGameObject() : nullptr),
                                                            parent != nullptr);
    Detail::Schedule(operation);
    return AsyncOperationHandle<ObjectRef<GameObject>>(operation);
}

// The key is not looked up in the call: an unknown one makes the operation fail in its Step.
AsyncOperationHandle<SceneInstance> AssetSystem::LoadSceneAsync(const std::string& key, LoadSceneParameters parameters,
                                                                bool activateOnLoad, int priority) {
    auto& system = Detail::AssetSystemState::Instance();
    auto state = std::make_shared<Detail::SceneState>();
    state->Key = key;
    state->Parameters = parameters;
    state->Priority = priority;
    state->Order = system.NextOrder++;
    auto operation = std::make_shared<Detail::SceneLoadOperation>(state, activateOnLoad);
    // Held weakly, as the operation owns the state and a strong pointer back would keep both
    // alive. The version lets the unload tell whether the load's handle is still held.
    state->LoadOperation = operation;
    state->LoadVersion = operation->Version();
    system.SceneLoads.push_back(operation);
    return AsyncOperationHandle<SceneInstance>(operation);
}

AsyncOperationHandle<SceneInstance> AssetSystem::UnloadSceneAsync(const SceneInstance& scene, bool autoReleaseHandle) {
    const auto& state = scene.State();
    if (!state) throw InvalidOperationException("The scene instance was not loaded by the asset system.");
    if (state->Unloading) throw InvalidOperationException("The scene '" + state->Key + "' is already unloaded.");
    // Set in the call, not in the update, so a second unload throws at once and ActivateAsync
    // stops queueing the scene.
    state->Unloading = true;
    auto operation = std::make_shared<Detail::SceneUnloadOperation>(state);
    if (autoReleaseHandle) operation->ReleaseWhenDone();
    Detail::AssetSystemState::Instance().Unloads.push_back(operation);
    return AsyncOperationHandle<SceneInstance>(operation);
}

AsyncOperationHandle<SceneInstance> AssetSystem::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle,
                                                                  bool autoReleaseHandle) {
    if (!handle.IsValid()) throw InvalidOperationException("The handle of '" + handle.DebugName() + "' is not valid.");
    // A load that still waits for its build is not done, so it is refused here too.
    if (!handle.IsDone() || handle.Status() != AsyncOperationStatus::Succeeded)
        throw InvalidOperationException("The scene of '" + handle.DebugName() + "' was not loaded.");
    return UnloadSceneAsync(handle.Result(), autoReleaseHandle);
}

AsyncOperationHandle<SceneInstance> AssetSystem::UnloadSceneAsync(const AsyncOperationHandle<>& handle,
                                                                  bool autoReleaseHandle) {
    return UnloadSceneAsync(handle.Convert<SceneInstance>(), autoReleaseHandle);
}

}  // namespace Platform::Assets
