// The asset service's loads, scene loads, unloads and releases.
#include "assets/AssetNotAvailableException.h"
#include "assets/AsyncOperationStateExtensions.h"
#include "assets/CommonAddressableService.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Wendax::Assets {

namespace State = AsyncOperationStateExtensions;

// The order decides which message a caller sees. A call made before start-up has ended is told
// that the service is not ready, even if it is also disabled or uninitialised.
void CommonAddressableService::AssertLoadable() const {
    AssertServiceReady();
    // The configured flag alone: IsEnabled also needs the initialisation, guarded next.
    AssertServiceEnabled();
    AssertAddressableInitialized();
}

// Goes back through the service's public overloads, so a load gets the same answer as a direct
// question about the same key.
Platform::Task<bool> CommonAddressableService::IsDownloadedAsync(const AssetKey& key, KeyForm form, Token token) {
    switch (form) {
        // The pointer is read without a test, so form and key must agree: String needs a key
        // holding a string, Reference one holding a reference.
        case KeyForm::String: return IsDownloadedAsync(*key.String(), token);
        case KeyForm::Reference: return IsDownloadedAsync(*key.Reference(), token);
        case KeyForm::Object: break;
    }
    return IsDownloadedAsync(key, token);
}

// Hands on the overload's task without being a coroutine itself. That overload refers to the
// string or reference inside the key, so the key must outlive the returned task; LoadCoreAsync
// ensures this by keeping its own copy.
Platform::Task<void> CommonAddressableService::DownloadAsync(const AssetKey& key, KeyForm form, std::string tag,
                                                             ProgressPtr progress, PolicyPtr policy, Token token) {
    switch (form) {
        case KeyForm::String: return DownloadAsync(*key.String(), std::move(tag), std::move(progress), std::move(policy), token);
        case KeyForm::Reference:
            return DownloadAsync(*key.Reference(), std::move(tag), std::move(progress), std::move(policy), token);
        case KeyForm::Object: break;
    }
    return DownloadAsync(key, std::move(tag), std::move(progress), std::move(policy), token);
}

// Runs the stages in a fixed order: guards, downloaded check, optional download, loader. Key and
// loader are by-value parameters and so live in this coroutine's frame, where the inner tasks can
// refer to them across suspensions.
Platform::Task<void> CommonAddressableService::LoadCoreAsync(AssetKey key, KeyForm form, const char* notDownloaded,
                                                             std::string tag, bool allowDownloading, ProgressPtr progress,
                                                             PolicyPtr policy, Token token, AssetLoader loader) {
    AssertLoadable();
    // Resolved once, so that the check, the download and the loader all watch the same token.
    const Token loadToken = Resolve(token);
    auto checking = IsDownloadedAsync(key, form, loadToken);
    if (!co_await std::move(checking)) {
        // Thrown before StartLoading, so this refusal leaves the progress sink untouched.
        if (!allowDownloading) throw AssetNotAvailableException(notDownloaded, key);
        // The sink is copied because the loading stage needs it again; the tag and the policy are
        // moved, as this is their last use. A failed download throws here and the loader never
        // runs.
        auto downloading = DownloadAsync(key, form, std::move(tag), progress, std::move(policy), loadToken);
        co_await std::move(downloading);
    }
    // Catches a cancellation that arrived during the check or the download. It is the last test
    // made here; after it, stopping is up to the loader.
    loadToken.ThrowIfCancellationRequested();
    // Follows the download because one sink serves both stages and would otherwise show loading
    // while content is still being fetched.
    if (progress) State::StartLoading(*progress);
    std::exception_ptr failure;
    try {
        // A loader can fail in two ways. Returning an error marks the sink Failed but lets this
        // task end normally, so the caller can inspect the handle; throwing ends in the rethrow
        // below.
        auto loading = loader(progress, loadToken);
        auto operationError = co_await std::move(loading);
        // The caller still gets the failed handle; the sink shows the operation's failure.
        if (progress)
            State::CompleteLoading(*progress, operationError ? OperationStatus::Failed : OperationStatus::Succeeded,
                                   operationError);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Reached only for a thrown error, since a returned one leaves this pointer null. The sink
        // is completed first, so that it does not stay in the loading state when the exception
        // leaves.
        if (progress) State::CompleteLoading(*progress, OperationStatus::Failed, failure);
        std::rethrow_exception(failure);
    }
}

// The key is copied into LoadCoreAsync's parameter during this call, so the caller's object need
// not outlive it.
Platform::Task<void> CommonAddressableService::LoadAssetCoreAsync(const AssetKey& key, KeyForm form, std::string tag,
                                                                  bool allowDownloading, ProgressPtr progress,
                                                                  PolicyPtr policy, Token token, AssetLoader loader) {
    return LoadCoreAsync(key, form, "Asset not downloaded.", std::move(tag), allowDownloading, std::move(progress),
                         std::move(policy), token, std::move(loader));
}

// LoadCoreAsync yields no value, so the handle comes out by a side route: the loader writes it
// into a shared slot, and this method reads the slot after the load has ended.
Platform::Task<AsyncOperationHandle<SceneInstance>> CommonAddressableService::LoadSceneCoreAsync(
    AssetKey key, KeyForm form, std::string tag, Platform::LoadSceneMode loadSceneMode,
    Platform::Assets::LocalPhysicsMode localPhysicsMode, bool activateOnLoad, int priority, bool allowDownloading,
    ProgressPtr progress, PolicyPtr policy, Token token) {
    // Shared between this frame and the loader's capture, so that every copy of the loader writes
    // to the same handle.
    auto result = std::make_shared<AsyncOperationHandle<SceneInstance>>();
    // The loader takes no token: a started scene load always runs to its end.
    AssetLoader loader = [key, loadSceneMode, localPhysicsMode, activateOnLoad, priority,
                          result](ProgressPtr sink, Token) -> Platform::Task<std::exception_ptr> {
        // The lambda is a coroutine, and its captures stay in the lambda object and not in the
        // coroutine's frame. They remain valid because LoadCoreAsync holds the loader until the
        // load is over.
        auto loading = AddressableUtils::LoadSceneAsync(key, loadSceneMode, localPhysicsMode, activateOnLoad, priority,
                                                        std::move(sink));
        *result = co_await std::move(loading);
        // Turns the handle's error into the loader's result, from which LoadCoreAsync chooses
        // Failed or Succeeded for the sink.
        co_return result->OperationException();
    };
    // The key may be moved now because the loader above already captured its own copy; building
    // the loader after this call would capture an emptied key.
    auto loading = LoadCoreAsync(std::move(key), form, "Scene not downloaded.", std::move(tag), allowDownloading,
                                 std::move(progress), std::move(policy), token, std::move(loader));
    co_await std::move(loading);
    // Reached for a failed operation too, in which case the handle carries the error. A thrown
    // failure leaves at the await above.
    co_return *result;
}

Platform::Task<AsyncOperationHandle<SceneInstance>> CommonAddressableService::LoadSceneAsync(
    const AssetKey& key, std::string tag, Platform::LoadSceneMode loadSceneMode,
    Platform::Assets::LocalPhysicsMode localPhysicsMode, bool activateOnLoad, int priority, bool allowDownloading,
    ProgressPtr progress, PolicyPtr policy, Token token) {
    return LoadSceneCoreAsync(key, KeyForm::Object, std::move(tag), loadSceneMode, localPhysicsMode, activateOnLoad,
                              priority, allowDownloading, std::move(progress), std::move(policy), token);
}

// Passing KeyForm::String makes the check and the download use the string overloads, while the
// scene call itself receives the AssetKey.
Platform::Task<AsyncOperationHandle<SceneInstance>> CommonAddressableService::LoadSceneAsync(
    const std::string& key, std::string tag, Platform::LoadSceneMode loadSceneMode,
    Platform::Assets::LocalPhysicsMode localPhysicsMode, bool activateOnLoad, int priority, bool allowDownloading,
    ProgressPtr progress, PolicyPtr policy, Token token) {
    return LoadSceneCoreAsync(AssetKey(key), KeyForm::String, std::move(tag), loadSceneMode, localPhysicsMode,
                              activateOnLoad, priority, allowDownloading, std::move(progress), std::move(policy), token);
}

// KeyForm::Reference keeps the check and the download on the reference overloads, so the factory
// sees the reference itself.
Platform::Task<AsyncOperationHandle<SceneInstance>> CommonAddressableService::LoadSceneAsync(
    const AssetReferencePtr& reference, std::string tag, Platform::LoadSceneMode loadSceneMode,
    Platform::Assets::LocalPhysicsMode localPhysicsMode, bool activateOnLoad, int priority, bool allowDownloading,
    ProgressPtr progress, PolicyPtr policy, Token token) {
    return LoadSceneCoreAsync(AssetKey(reference), KeyForm::Reference, std::move(tag), loadSceneMode, localPhysicsMode,
                              activateOnLoad, priority, allowDownloading, std::move(progress), std::move(policy), token);
}

// Simpler than a load: no downloaded check, no token and no policy, just guards, progress and the
// unloader. The guards throw before the sink is touched.
Platform::Task<AsyncOperationHandle<SceneInstance>> CommonAddressableService::UnloadCoreAsync(ProgressPtr progress,
                                                                                              Unloader unload) {
    AssertLoadable();
    if (progress) State::StartUnloading(*progress);
    std::exception_ptr failure;
    try {
        // The sink is passed as a copy because the outcome still has to be written to it
        // afterwards.
        auto unloading = unload(progress);
        auto handle = co_await std::move(unloading);
        if (progress) State::CompleteUnloading(*progress, OperationStatus::Succeeded, nullptr);
        co_return handle;
    } catch (...) {
        failure = std::current_exception();
    }
    // Only the catch block leads here, as the successful path has already returned. The sink gets
    // its final status before the error is passed on.
    if (progress) State::CompleteUnloading(*progress, OperationStatus::Failed, failure);
    std::rethrow_exception(failure);
}

// The scene is captured by value because the unloader is called from inside a coroutine, possibly
// after the caller's own object has gone.
Platform::Task<AsyncOperationHandle<SceneInstance>> CommonAddressableService::UnloadSceneAsync(const SceneInstance& scene,
                                                                                               bool autoReleaseHandle,
                                                                                               ProgressPtr progress) {
    return UnloadCoreAsync(progress, [scene, autoReleaseHandle](ProgressPtr sink) {
        return AddressableUtils::UnloadSceneAsync(scene, autoReleaseHandle, std::move(sink));
    });
}

// Takes the untyped handle and captures it as such, so that the matching AddressableUtils overload
// is selected.
Platform::Task<AsyncOperationHandle<SceneInstance>> CommonAddressableService::UnloadSceneAsync(
    const AsyncOperationHandle<>& handle, bool autoReleaseHandle, ProgressPtr progress) {
    return UnloadCoreAsync(progress, [handle, autoReleaseHandle](ProgressPtr sink) {
        return AddressableUtils::UnloadSceneAsync(handle, autoReleaseHandle, std::move(sink));
    });
}

// Same path for the typed handle; keeping its type in the capture leaves the choice of overload to
// the compiler, with no conversion here.
Platform::Task<AsyncOperationHandle<SceneInstance>> CommonAddressableService::UnloadSceneAsync(
    const AsyncOperationHandle<SceneInstance>& handle, bool autoReleaseHandle, ProgressPtr progress) {
    return UnloadCoreAsync(progress, [handle, autoReleaseHandle](ProgressPtr sink) {
        return AddressableUtils::UnloadSceneAsync(handle, autoReleaseHandle, std::move(sink));
    });
}

}  // namespace Wendax::Assets
