/*
 * Runs scene loads and unloads as background coroutines for the screen managers, which supply the
 * asset calls as functions. Load and Unload start a coroutine and drop its task, so errors surface
 * only through the exception logger wrapped around it. A load ends in exactly one of two ways,
 * with a handle for the callback or with an error.
 */
#include "framework/host/ScreenSceneOperations.h"

#include "app/TaskExtensions.h"
#include "platform/core/Errors.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Wendax::ScreenSceneOperations {
namespace {

// Parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's arguments would dangle after the first suspension.
Platform::Task<void> LoadAsync(std::string name, std::function<Platform::Task<SceneHandle>()> start,
                               std::function<void(const SceneHandle&)> release,
                               std::function<std::shared_ptr<IUIScreenHandle>(SceneHandle)> makeHandle,
                               IUIScreenManager::LoadCallback callback, IUIScreenManager::LoadFailedCallback failed) {
    std::exception_ptr error;
    SceneHandle handle;
    try {
        auto loading = start();
        handle = co_await std::move(loading);
        // An operation can finish without throwing and still have failed, so its status is checked
        // too.
        if (handle.Status() != Platform::Assets::AsyncOperationStatus::Succeeded) {
            error = handle.OperationException();
            if (!error) error = std::make_exception_ptr(Platform::Exception("Failed to load scene '" + name + "'."));
            // The error is read before the release, while the operation is still held. When start
            // itself throws, nothing is released, as no operation was obtained.
            release(handle);
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Raised outside the try block, so both kinds of failure meet here and the failed callback is
    // told once.
    if (error) {
        if (failed) failed(error);
        std::rethrow_exception(error);
    }
    // Also outside the try block: an exception from the callback is not reported as a failed load.
    if (callback) callback(makeHandle(handle));
}

Platform::Task<void> UnloadAsync(std::function<Platform::Task<void>()> unload, std::function<void()> callback) {
    auto unloading = unload();
    co_await std::move(unloading);
    if (callback) callback();
}

}  // namespace

Platform::Scene* SceneOperationHandle::Scene() const {
    // Validity is checked first because the result is read only from a valid operation.
    return SceneHandle.IsValid() ? SceneHandle.Result().Scene().Get() : nullptr;
}

void Load(std::string name, std::function<Platform::Task<SceneHandle>()> start,
          std::function<void(const SceneHandle&)> release,
          std::function<std::shared_ptr<IUIScreenHandle>(SceneHandle)> makeHandle,
          IUIScreenManager::LoadCallback callback, IUIScreenManager::LoadFailedCallback failed) {
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
        LoadAsync(std::move(name), std::move(start), std::move(release), std::move(makeHandle), std::move(callback),
                  std::move(failed)));
}

void Unload(const SceneHandle& handle, std::function<Platform::Task<void>()> unload, std::function<void()> callback) {
    // With nothing to unload, the callback runs before this function returns, not later as for a
    // real unload.
    if (!handle.IsValid()) {
        if (callback) callback();
        return;
    }
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
        UnloadAsync(std::move(unload), std::move(callback)));
}

void RefuseForeignHandle() {
    throw Platform::ArgumentException("The handle was not made by this screen manager.", "handle");
}

}  // namespace Wendax::ScreenSceneOperations
