#pragma once
// What the two screen managers over the asset system share: handles holding a scene operation,
// and the load and unload around it.
#include <functional>
#include <memory>
#include <string>

#include "framework/host/IUIScreenManager.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/SceneInstance.h"
#include "platform/runtime/Task.h"

namespace Wendax::ScreenSceneOperations {

using SceneHandle = Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance>;

/// A screen handle holding the scene operation of its load; each manager derives its own
/// Handle from it, so it can tell its handles from another manager's.
class SceneOperationHandle : public IUIScreenHandle {
public:
    explicit SceneOperationHandle(ScreenSceneOperations::SceneHandle sceneHandle)
        : SceneHandle(std::move(sceneHandle)) {}
    /// The operation's scene; null for an invalid operation or once the scene is gone.
    Platform::Scene* Scene() const override;
    ScreenSceneOperations::SceneHandle SceneHandle;
};

/// Starts a load in the background: `start` gives the scene operation (it may raise). An
/// operation that did not succeed goes back through `release` and its error, or "Failed to
/// load scene '<name>'.", is told to `failed` and raised; an error of `start` ends the load the
/// same way. Otherwise `callback` gets `makeHandle(operation)`. What is raised reaches the
/// engine's report of uncaught errors.
void Load(std::string name, std::function<Platform::Task<SceneHandle>()> start,
          std::function<void(const SceneHandle&)> release,
          std::function<std::shared_ptr<IUIScreenHandle>(SceneHandle)> makeHandle,
          IUIScreenManager::LoadCallback callback, IUIScreenManager::LoadFailedCallback failed);

/// Calls back at once for an invalid operation; otherwise awaits `unload` in the background and
/// then calls back (an error of the unload is raised instead).
void Unload(const SceneHandle& handle, std::function<Platform::Task<void>()> unload, std::function<void()> callback);

/// Throws ArgumentException "handle": the handle is another manager's.
[[noreturn]] void RefuseForeignHandle();

}  // namespace Wendax::ScreenSceneOperations

namespace Wendax {

/// Base of a screen manager (TManager derives from it) whose handles hold a scene operation.
/// TManager gives three static operations: StartLoad(name) -> Task<SceneHandle>, the scene
/// operation of a load; Release(operation), giving a failed one back; UnloadScene(operation) ->
/// Task<void>. Load and Unload behave as ScreenSceneOperations describes; Unload takes only this
/// manager's Handle (ArgumentException otherwise).
template <class TManager>
class SceneOperationScreenManager : public IUIScreenManager {
public:
    using SceneHandle = ScreenSceneOperations::SceneHandle;

    class Handle : public ScreenSceneOperations::SceneOperationHandle {
    public:
        using SceneOperationHandle::SceneOperationHandle;
    };

    void Load(const std::string& name, LoadCallback callback, LoadFailedCallback failed) final {
        ScreenSceneOperations::Load(
            name, [name] { return TManager::StartLoad(name); },
            [](const SceneHandle& handle) { TManager::Release(handle); },
            [](SceneHandle handle) { return std::make_shared<Handle>(std::move(handle)); }, std::move(callback),
            std::move(failed));
    }
    using IUIScreenManager::Load;
    void Unload(std::shared_ptr<IUIScreenHandle> handle, std::function<void()> callback) final {
        auto* own = dynamic_cast<Handle*>(handle.get());
        if (!own) ScreenSceneOperations::RefuseForeignHandle();
        ScreenSceneOperations::Unload(
            own->SceneHandle, [scene = own->SceneHandle] { return TManager::UnloadScene(scene); }, std::move(callback));
    }
};

}  // namespace Wendax
