#pragma once
// A scene loaded and unloaded through the asset service, by key or by scene reference.
#include <memory>
#include <string>

#include "assets/AssetKey.h"
#include "assets/AssetReference.h"
#include "assets/ISceneHandle.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/SceneInstance.h"

namespace Game {

/// One load: created, loaded (LoadAsync completed), unloaded (UnloadAsync started). Every call
/// goes to the asset service with the reference when there is one, else the key.
class AddressableSceneHandle : public ISceneHandle {
public:
    /// ArgumentNullException "reference"; the scene's name is the reference's sub-object name,
    /// the tag stays as given.
    AddressableSceneHandle(std::shared_ptr<Wendax::Assets::AssetReferenceScene> reference, std::string tag);
    /// ArgumentNullException "key" for an empty key; no tag means the key.
    AddressableSceneHandle(std::string key, std::string tag);

    const std::string& Tag() const { return _tag; }
    const std::string& SceneName() const override { return _sceneName; }
    bool IsLoaded() const { return _loaded; }

    Platform::Task<bool> IsDownloadedAsync(Platform::CancellationToken token = {}) override;
    Platform::Task<std::int64_t> GetDownloadSizeAsync(Platform::CancellationToken token = {}) override;
    Platform::Task<void> DownloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                       std::shared_ptr<Wendax::Assets::IOperationPolicy> policy,
                                       Platform::CancellationToken token = {}) override;
    /// Additive, activated, priority 100, downloading allowed. InvalidOperationException "Scene
    /// already loaded." while loaded. A load that comes back failed releases its handle, leaves
    /// the handle unloaded and raises the load's error ("Failed to load scene '<name>'." when it
    /// has none).
    Platform::Task<void> LoadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                   std::shared_ptr<Wendax::Assets::IOperationPolicy> policy,
                                   Platform::CancellationToken token = {}) override;
    /// Unloads (releasing the load's handle) when loaded; completes at once otherwise. The token
    /// is not used.
    Platform::Task<void> UnloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                     Platform::CancellationToken token = {}) override;

    std::string ToString() const;

protected:
    Platform::Scene* LoadedScene() const override;

private:
    Wendax::Assets::AssetKey Target() const;

    std::string _key;
    std::shared_ptr<Wendax::Assets::AssetReferenceScene> _reference;
    Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> _handle;
    bool _loaded = false;
    std::string _tag;
    std::string _sceneName;
};

}  // namespace Game
