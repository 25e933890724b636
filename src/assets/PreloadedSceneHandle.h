#pragma once
// A scene the engine has loaded already: it can only be unloaded. Nothing creates one yet.
#include "assets/ISceneHandle.h"

namespace Game {

class PreloadedSceneHandle : public ISceneHandle {
public:
    explicit PreloadedSceneHandle(Platform::Scene& scene) : _scene(scene), _sceneName(scene.Name()) {}

    const std::string& SceneName() const override { return _sceneName; }
    /// It is here: true, 0 bytes, nothing to download.
    Platform::Task<bool> IsDownloadedAsync(Platform::CancellationToken token = {}) override;
    Platform::Task<std::int64_t> GetDownloadSizeAsync(Platform::CancellationToken token = {}) override;
    Platform::Task<void> DownloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                       std::shared_ptr<Wendax::Assets::IOperationPolicy> policy,
                                       Platform::CancellationToken token = {}) override;
    /// NotImplementedException.
    Platform::Task<void> LoadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                   std::shared_ptr<Wendax::Assets::IOperationPolicy> policy,
                                   Platform::CancellationToken token = {}) override;
    /// Unloads a loaded scene and waits frame by frame until it is gone, on the given token or
    /// the play-mode one (OperationCanceledException between frames).
    Platform::Task<void> UnloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                     Platform::CancellationToken token = {}) override;

protected:
    Platform::Scene* LoadedScene() const override { return _scene.Get(); }

private:
    Platform::ObjectRef<Platform::Scene> _scene;
    std::string _sceneName;
};

}  // namespace Game
