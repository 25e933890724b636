#pragma once
// A scene the game downloads, loads additively and unloads (the level scene).
#include <cstdint>
#include <string>

#include "assets/IOperationPolicy.h"
#include "assets/IOperationProgress.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

namespace Game {

/// Main thread; one load at a time.
class ISceneHandle {
public:
    virtual ~ISceneHandle() = default;
    virtual const std::string& SceneName() const = 0;
    /// The first component of type T on one of the loaded scene's root objects, in order; null
    /// when none has one or no scene is loaded.
    template <class T>
    T* GetComponentInRoot() const;
    virtual Platform::Task<bool> IsDownloadedAsync(Platform::CancellationToken token = {}) = 0;
    /// Bytes still to download.
    virtual Platform::Task<std::int64_t> GetDownloadSizeAsync(Platform::CancellationToken token = {}) = 0;
    virtual Platform::Task<void> DownloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                               std::shared_ptr<Wendax::Assets::IOperationPolicy> policy,
                                               Platform::CancellationToken token = {}) = 0;
    virtual Platform::Task<void> LoadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                           std::shared_ptr<Wendax::Assets::IOperationPolicy> policy,
                                           Platform::CancellationToken token = {}) = 0;
    virtual Platform::Task<void> UnloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress> progress,
                                             Platform::CancellationToken token = {}) = 0;

protected:
    /// The scene the handle holds now (null when none).
    virtual Platform::Scene* LoadedScene() const = 0;
};

template <class T>
T* ISceneHandle::GetComponentInRoot() const {
    auto* scene = LoadedScene();
    if (!scene) return nullptr;
    for (auto* root : scene->GetRootGameObjects())
        if (auto* component = root->GetComponent<T>()) return component;
    return nullptr;
}

}  // namespace Game
