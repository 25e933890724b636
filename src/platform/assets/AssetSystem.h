#pragma once
// The asset system: the content catalogue, the bundles that ship with the application and those
// downloaded into the cache, and the operations on them. Our headless stand-in for the engine's
// addressable assets.
//
// Where content lives:
//   built-in  <BuiltInFolder>/catalog.json (+ catalog.hash) and local/<Bundle>.bundle
//   remote    <RemoteUrl>/catalog.hash, /catalog.json and /bundles/<Bundle>.bundle
//   cache     <CacheFolder>/catalog.json (+ .hash), the newest catalogue fetched, and
//             bundles/<Bundle>.<sha256>.bundle, each bundle checked against its size and SHA-256
// A key names the asset with that key or guid, or every asset with that label (every asset also
// carries its bundle's name as a label). See AssetCatalog.
//
// Timing: operations complete on the main thread. Synchronous work (initialisation, sizes, asset
// loads, instantiation) is done in the asset system's update of the next frame, or at once by
// WaitForCompletion. Scene loads are built in that update, one a frame, higher priority first;
// a scene unload unloads the scene in that update and completes in the next one, after the
// scene's objects were freed. Downloads and catalogue requests complete when their transfers do.
// A failure is a failed operation (its handle's error), never an exception of the start call,
// unless the call itself is wrong (an invalid handle).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/ResourceLocator.h"
#include "platform/assets/SceneInstance.h"
#include "platform/core/TimeSpan.h"
#include "platform/scene/GameObject.h"

namespace Platform::Assets {

struct AssetSystemSettings {
    /// The built catalogue and local bundles; empty: GAME_ASSETS_DIR, else "assets" beside the
    /// executable's folder or in it, else the build tree's.
    std::string BuiltInFolder;
    /// Empty: "<persistent data path>/assets".
    std::string CacheFolder;
    /// The origin of remote content, asked at each request; none or empty: there is none.
    std::function<std::string()> RemoteUrl;
    /// A bundle transfer that receives nothing for this long fails.
    TimeSpan StallTimeout = TimeSpan::FromSeconds(30);
    /// Catalogue requests give up after this long.
    TimeSpan CatalogTimeout = TimeSpan::FromSeconds(30);
};

/// How the assets of several keys combine: those of the first key alone, of any key, of all.
enum class MergeMode { None = 0, UseFirst = 0, Union = 1, Intersection = 2 };

/// The download cache for writing: its bundles, and the storage of the volume it is on.
struct CacheInfo {
    std::string Path;
    int BundleCount = 0;
    std::int64_t SpaceOccupied = 0;
    /// The folder is one, or can be made (no file in its way); false also when the volume
    /// cannot be asked.
    bool Valid = false;
    /// Bytes of the volume, and those free for this process; 0 when it cannot be asked.
    std::int64_t MaximumAvailableStorageSpace = 0;
    std::int64_t SpaceFree = 0;
};

/// Main thread only.
class AssetSystem {
public:
    static void Configure(AssetSystemSettings settings);
    static const AssetSystemSettings& Settings();
    /// Where the build put the built-in content (GAME_ASSETS_DIR, else "assets" beside the
    /// executable's folder or in it, else the build tree's), whatever the settings say.
    static std::string DefaultBuiltInFolder();
    /// Tests: forgets the catalogue, settings and every operation in progress.
    static void ResetForTests();

    /// Reads the built-in catalogue and the cached one (the newer version wins; an unreadable
    /// cached one is logged and dropped). Fails with AssetFormatException for an unreadable
    /// built-in catalogue, IOException for a missing one. Other calls need it to have succeeded.
    static AsyncOperationHandle<std::shared_ptr<const ResourceLocator>> InitializeAsync();
    static bool IsInitialized();
    /// The ids of catalogues whose remote hash differs from the one in use (empty when none).
    static AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates();
    /// Fetches the catalogues, checks them against their hash, keeps them in the cache and uses
    /// them from now on.
    static AsyncOperationHandle<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> catalogIds);
    static std::vector<std::shared_ptr<const ResourceLocator>> ResourceLocators();
    /// The SHA-256 of the catalogue in use (empty before initialisation).
    static std::string CatalogHash();

    /// Bytes still to download for the keys (0 when all their bundles are here).
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(const std::string& key);
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(const std::vector<std::string>& keys);
    /// Downloads the remote bundles the keys need that are not in the cache, one after another.
    static AsyncOperationHandle<> DownloadDependenciesAsync(const std::string& key);
    static AsyncOperationHandle<> DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode);

    /// Loads the asset of a key as a T (Asset for any kind). Its bundle must be here: a remote
    /// bundle not in the cache fails the load.
    template <class T>
    static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(const std::string& key);
    /// Creates the prefab of a key under `parent` (or as a root of the active scene).
    static AsyncOperationHandle<ObjectRef<GameObject>> InstantiateAsync(const std::string& key,
                                                                        Transform* parent = nullptr);

    /// Loads the scene asset of a key; a remote scene needs its bundle here.
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key, LoadSceneParameters parameters = {},
                                                              bool activateOnLoad = true, int priority = 100);
    /// Unloads a loaded scene and gives back its load's handle; with `autoReleaseHandle` the
    /// unload's own handle is released when it completes. InvalidOperationException for an
    /// invalid handle.
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const SceneInstance& scene, bool autoReleaseHandle = true);
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle,
                                                                bool autoReleaseHandle = true);
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const AsyncOperationHandle<>& handle,
                                                                bool autoReleaseHandle = true);

    /// Gives back a handle's reference. InvalidOperationException for an invalid handle.
    static void Release(const AsyncOperationHandle<>& handle);

    /// What scenes and instantiation read from bundles stays in memory once nothing uses it any
    /// more (an unloaded screen's scene), until this frees every such asset nobody holds; done at
    /// the next frame, the task's result is how many were freed. An asset loaded through a handle
    /// goes with its last release instead.
    static Task<int> UnloadUnusedAssets();
    /// Assets in memory (in use or waiting for UnloadUnusedAssets).
    static int LoadedAssetCount();

    static CacheInfo GetCacheInfo();
    /// Deletes every cached bundle; false when one could not be deleted.
    static bool ClearCache();

};

namespace Detail {

/// Synchronous work, done in the asset system's next update or at once by WaitForCompletion.
template <class T>
class SyncOperation : public Operation<T> {
public:
    SyncOperation(std::string name, std::function<T()> work) : Operation<T>(std::move(name)), _work(std::move(work)) {}
    bool TryCompleteNow() override {
        if (this->IsDone()) return true;
        auto work = std::move(_work);
        try {
            this->Succeed(work());
        } catch (...) {
            this->Fail(std::current_exception());
        }
        return true;
    }

private:
    std::function<T()> _work;
};

/// Queues an operation whose TryCompleteNow the next update calls.
void Schedule(std::shared_ptr<OperationBase> operation);
/// The asset of a key, read from its bundle (or the live instance). Throws the load's failure.
/// What scenes and instances read stays in memory until unused assets are unloaded; what a
/// handle loads goes with the handle's last user.
std::shared_ptr<Asset> LoadAssetNow(const std::string& key, bool stayResident = false);

}  // namespace Detail

template <class T>
AsyncOperationHandle<std::shared_ptr<T>> AssetSystem::LoadAssetAsync(const std::string& key) {
    static_assert(std::is_base_of_v<Asset, T>, "assets derive from Asset");
    auto operation = std::make_shared<Detail::SyncOperation<std::shared_ptr<T>>>("Load '" + key + "'", [key] {
        auto asset = Detail::LoadAssetNow(key);
        if constexpr (std::is_same_v<T, Asset>) {
            return asset;
        } else {
            auto typed = std::dynamic_pointer_cast<T>(asset);
            if (!typed)
                throw InvalidKeyException("No asset of type '" + Type::Of<T>().FullName() + "' has the key '" + key + "'.");
            return typed;
        }
    });
    Detail::Schedule(operation);
    return AsyncOperationHandle<std::shared_ptr<T>>(operation);
}

}  // namespace Platform::Assets
