/*
 * Loads and unloads screens as additive scenes. Load listens for the loaded-scene notification,
 * which delivers the handle to the caller, while WatchLoad follows the load's task and deals only
 * with failure. The two share a PendingLoad, whose subscription is ended by whichever of them
 * finishes the load. Unload accepts only handles made by this class.
 */
#include "ui/screens/BuiltInScreenManager.h"

#include "app/TaskExtensions.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneManager.h"

namespace Wendax {
namespace {

/// One load's subscription to the loaded-scene notification.
struct PendingLoad {
    std::string name;
    IUIScreenManager::LoadCallback callback;
    Platform::Subscription loaded;
};

Platform::Task<void> WatchLoad(Platform::Task<Platform::ObjectRef<Platform::Scene>> loading,
                               std::shared_ptr<PendingLoad> pending, IUIScreenManager::LoadFailedCallback failed) {
    // Awaited without throwing, so that on failure the subscription is ended and the caller told
    // before the error is rethrown for the logger.
    co_await Vornis::Threading::NoThrow(loading);
    if (!loading.IsFaulted()) co_return;
    pending->loaded.Reset();
    if (failed) failed(loading.Error());
    std::rethrow_exception(loading.Error());
}

// The callback is taken by value because the coroutine can outlive the call to Unload.
Platform::Task<void> UnloadAsync(Platform::Scene& scene, std::function<void()> callback) {
    co_await Platform::SceneManager::UnloadSceneAsync(scene);
    if (callback) callback();
}

}  // namespace

void BuiltInScreenManager::Load(const std::string& name, LoadCallback callback, LoadFailedCallback failed) {
    auto pending = std::make_shared<PendingLoad>(PendingLoad{name, std::move(callback)});
    // The listener keeps the pending load alive until it resets its own subscription.
    pending->loaded =
        Platform::SceneManager::SceneLoaded().Subscribe([pending](Platform::Scene& scene, Platform::LoadSceneMode) {
            // Other scenes may finish loading meanwhile, so the name is compared, and a load
            // already finished ignores further notifications.
            if (!pending->loaded.IsActive() || scene.Name() != pending->name) return;
            pending->loaded.Reset();
            // An error of the callback is this load's own: it must not fail the scene's load.
            if (pending->callback)
                Platform::Console::Guarded([&] { pending->callback(std::make_shared<Handle>(scene)); });
        });
    // Started after subscribing, so that a scene that loads quickly is not missed.
    auto loading = Platform::SceneManager::LoadSceneAsync(name, Platform::LoadSceneMode::Additive);
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
        WatchLoad(std::move(loading), pending, std::move(failed)));
}

void BuiltInScreenManager::Unload(std::shared_ptr<IUIScreenHandle> handle, std::function<void()> callback) {
    // A null handle gives null here as well and ends in the same exception.
    auto* own = dynamic_cast<Handle*>(handle.get());
    if (!own) throw Platform::ArgumentException("The handle was not made by this screen manager.", "handle");
    Platform::Scene* scene = own->Scene();
    if (!scene || !scene->IsLoaded()) {
        if (callback) callback();
        return;
    }
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(UnloadAsync(*scene, std::move(callback)));
}

}  // namespace Wendax
