#pragma once
// The asset system's process-wide state and its operations, shared by its source files. Not for
// callers: they use AssetSystem.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetSystem.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform::Assets::Detail {

/// An operation completed by a coroutine's task: its result, or its error.
template <class T>
class AsyncWorkOperation : public Operation<T> {
public:
    using Operation<T>::Operation;
    void Start(Task<T> work) {
        // The callback keeps its own view of the task; the state breaks the cycle once it ran.
        auto shared = std::make_shared<Task<T>>(work.Share());
        work.OnCompleted([self = std::static_pointer_cast<AsyncWorkOperation>(this->shared_from_this()), shared] {
            if (shared->IsCompletedSuccessfully())
                self->Succeed(shared->Result());
            else
                self->Fail(shared->Error());
        });
    }
};

/// One scene load, shared by its operation, its SceneInstance and its unload.
struct SceneState {
    std::string Key;
    std::shared_ptr<SceneAsset> Asset;
    LoadSceneParameters Parameters;
    int Priority = 100;
    std::uint64_t Order = 0;
    ObjectRef<Platform::Scene> Scene;
    bool Activated = false;
    bool Unloading = false;
    /// The load's operation and the version its handle was given out at.
    std::weak_ptr<OperationBase> LoadOperation;
    std::uint32_t LoadVersion = 0;
    TaskCompletionSource<void> Activation;
};

class SceneLoadOperation;
class SceneUnloadOperation;

/// A bundle transfer in flight; every download that needs the bundle waits on the same one.
struct BundleFetch {
    Task<void> Done;
    std::shared_ptr<Http::HttpProgress> Progress;
};

class AssetSystemState final : public IFrameSystem {
public:
    /// After the scenes' Update (priority 0) in every frame, whichever of the two was used first:
    /// a load or unload asked in a frame takes effect in the next one, once its scenes updated.
    static constexpr int UpdatePriority = 10;

    static AssetSystemState& Instance();
    ~AssetSystemState() override;

    void Update() override;
    void OnLoopReset() override { Reset(false); }
    /// Drops the catalogue and all work in progress; the settings too when asked.
    void Reset(bool settingsToo);

    const AssetCatalog& RequireCatalog() const;
    std::string BuiltInFolder() const;
    std::string CacheFolder() const;
    std::string BundlesFolder() const;
    /// The URL of a file of the remote content; InvalidOperationException when there is none.
    std::string RemoteFile(const std::string& path) const;
    /// Where a bundle is read from: the built-in folder, or its cached copy of that SHA-256.
    std::string BundlePath(const CatalogBundle& bundle) const;
    /// Local bundles always are; remote ones once cached whole.
    bool IsAvailable(const CatalogBundle& bundle) const;
    /// The assets the keys name. InvalidKeyException for a key the catalogue does not know.
    std::vector<const CatalogAsset*> Resolve(const std::vector<std::string>& keys, MergeMode mode) const;
    /// Bytes of the remote bundles the assets need that are not cached.
    std::int64_t MissingBytes(const std::vector<const CatalogAsset*>& assets) const;
    /// The transfer of a bundle, started unless one is in flight.
    BundleFetch Fetch(const CatalogBundle& bundle);

    AssetSystemSettings Settings;
    std::shared_ptr<const AssetCatalog> Catalog;
    std::string CatalogHash;
    /// Bumped by every reset: work of an earlier epoch stops at its next step.
    std::uint64_t Epoch = 0;
    std::vector<std::shared_ptr<OperationBase>> Pending;
    std::vector<std::shared_ptr<SceneLoadOperation>> SceneLoads;
    std::vector<std::shared_ptr<SceneState>> Builds;
    std::vector<std::shared_ptr<SceneUnloadOperation>> Unloads;
    std::map<std::string, BundleFetch> Fetches;
    std::unordered_map<std::string, std::weak_ptr<Asset>> Loaded;
    /// What scenes and instantiation read, kept until UnloadUnusedAssets frees what nobody holds.
    std::vector<std::shared_ptr<Asset>> Resident;
    std::uint64_t NextOrder = 0;

private:
    AssetSystemState();
    void RunSceneWork();
};

/// Throws OperationCanceledException when the asset system was reset since `epoch`.
void RequireEpoch(std::uint64_t epoch);

}  // namespace Platform::Assets::Detail
