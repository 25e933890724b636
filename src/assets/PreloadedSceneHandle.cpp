/*
 * Handles a scene that is already in memory, so the questions and steps before unloading are
 * answered at once with finished tasks, and loading is refused. Only unloading does real work: it
 * asks the engine to drop the scene, then watches the scene reference from frame to frame until it
 * empties. The progress sink, and the policy where one is passed, are ignored throughout.
 */
#include "assets/PreloadedSceneHandle.h"

#include "app/EngineCancellationTokenSource.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/SceneManager.h"

namespace Game {

Platform::Task<bool> PreloadedSceneHandle::IsDownloadedAsync(Platform::CancellationToken) {
    return Platform::FromResult(true);
}

Platform::Task<std::int64_t> PreloadedSceneHandle::GetDownloadSizeAsync(Platform::CancellationToken) {
    return Platform::FromResult<std::int64_t>(0);
}

Platform::Task<void> PreloadedSceneHandle::DownloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>,
                                                         std::shared_ptr<Wendax::Assets::IOperationPolicy>,
                                                         Platform::CancellationToken) {
    return Platform::CompletedTask();
}

Platform::Task<void> PreloadedSceneHandle::LoadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>,
                                                     std::shared_ptr<Wendax::Assets::IOperationPolicy>,
                                                     Platform::CancellationToken) {
    // The refusal travels inside the returned task, so a caller meets it when awaiting, not at the
    // call itself.
    return Platform::Task<void>::FromException(std::make_exception_ptr(Platform::NotImplementedException()));
}

Platform::Task<void> PreloadedSceneHandle::UnloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>,
                                                       Platform::CancellationToken token) {
    auto* scene = _scene.Get();
    // A second unload, or one after the scene has gone, ends here without an error.
    if (!scene || !scene->IsLoaded()) co_return;
    // The default token can never be cancelled, so it is swapped for the global one; otherwise
    // nothing could end the wait below.
    const auto waitToken = token.CanBeCanceled() ? token : Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    Platform::SceneManager::UnloadScene(*scene);
    // The engine frees an unloaded scene at the end of its frame.
    while (_scene.Get()) {
        auto frame = Platform::NextFrame();
        co_await std::move(frame);
        // Cancelling ends only the wait: UnloadScene was called before the loop. The reference is
        // read through this object, so the handle must outlive the task.
        waitToken.ThrowIfCancellationRequested();
    }
}

}  // namespace Game
