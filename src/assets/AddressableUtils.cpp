/*
 * Turns operations of the asset system into blocking answers or awaitable tasks for sizes,
 * downloads, scenes and handle release. An overload checks its key, starts the operation and
 * passes the handle on; awaited sizes, downloads and scene operations then wait in PollAsync, once
 * a frame. A wait by itself ends normally even when the operation failed. The error comes out in
 * ReleaseOperationHandle, so whoever keeps the handle must look at its status or release it with
 * throwing on. No state is kept between calls.
 */
#include "assets/AddressableUtils.h"

#include <cmath>

#include "app/EngineCancellationTokenSource.h"
#include "assets/AsyncOperationStateExtensions.h"
#include "framework/NetworkUtils.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when the await
// throws.
namespace Wendax::Assets {
namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

// The sink hears from a wait at most this often (seconds of unscaled time).
constexpr double ProgressInterval = 0.2;

// The overloads refuse a missing key before any operation starts, so a refusal leaves no handle to
// release. A collection is asked about as a whole and yields one size.
AsyncOperationHandle<std::int64_t> BeginSize(const AssetKey& key) {
    if (key.IsNone()) throw Platform::ArgumentNullException("key");
    if (auto* keys = key.Collection()) return AssetSystem::GetDownloadSizeAsync(**keys);
    return AssetSystem::GetDownloadSizeAsync(key.SingleKey());
}

AsyncOperationHandle<std::int64_t> BeginSize(const std::string& key) {
    // An empty string counts as a missing key, like a null pointer in the overloads below.
    if (key.empty()) throw Platform::ArgumentNullException("key");
    return AssetSystem::GetDownloadSizeAsync(key);
}

AsyncOperationHandle<std::int64_t> BeginSize(const KeyCollection& keys) {
    if (!keys) throw Platform::ArgumentNullException("keys");
    return AssetSystem::GetDownloadSizeAsync(*keys);
}

AsyncOperationHandle<std::int64_t> BeginSize(const AssetReferencePtr& reference) {
    if (!reference) throw Platform::ArgumentNullException("reference");
    return AssetSystem::GetDownloadSizeAsync(reference->RuntimeKey());
}

// Holds up the caller until the size is known. The count is copied out before the release, after
// which the handle must not be read; the release also raises the error of a failed query.
std::int64_t BlockingSize(AsyncOperationHandle<std::int64_t> handle) {
    handle.WaitForCompletion();
    auto count = handle.Result();
    AddressableUtils::ReleaseOperationHandle(handle, true);
    return count;
}

// The network matters only when something is left to fetch: size 0 is reachable offline, size 2048
// needs a connection.
bool Reachable(std::int64_t size) { return size < 1 || NetworkUtils::IsInternetReachable(); }

Token GlobalToken() { return Vornis::Threading::EngineCancellationTokenSource::GlobalToken(); }

/// The wait of every handle: one poll a frame, the sink sampled every 0.2 s.
template <class Sample>
Platform::Task<void> PollAsync(AsyncOperationHandle<> handle, bool hasSink, Token token, Sample sample) {
    // Unscaled seconds since the last sample. It starts at zero, so an operation that ends within
    // the first 0.2 s is never sampled.
    double elapsed = 0;
    while (!handle.IsDone()) {
        if (hasSink && elapsed >= ProgressInterval) {
            // Keeps the remainder so that the rhythm does not drift: 0.25 leaves about 0.05. A
            // long frame gives one sample, not a burst: 0.65 also leaves about 0.05.
            elapsed = std::fmod(elapsed, ProgressInterval);
            sample();
        }
        co_await Platform::NextFrame();
        // Looked at after the frame and before IsDone is asked again, so a cancellation wins over
        // a completion in the same frame. A handle that is done on entry returns without a look at
        // the token.
        if (token.IsCancellationRequested()) {
            // Cancelling ends the wait, not the operation, whose handle is released once it has
            // completed. This happens whatever autoReleaseHandle the caller chose, so after a
            // cancelled wait the handle is no longer the caller's to release.
            AddressableUtils::ReleaseOperationHandleAfterComplete(handle);
            throw Platform::OperationCanceledException();
        }
        elapsed += Platform::FrameLoop::Instance().UnscaledDeltaTime();
    }
}

/// Scene loads and unloads wait on the global token: once started they run to their end.
Platform::Task<AsyncOperationHandle<SceneInstance>> WaitForSceneOperationAsync(AsyncOperationHandle<SceneInstance> handle,
                                                                               ProgressPtr progress) {
    // False keeps the handle unreleased by this wait, since it is returned. A failed scene
    // operation is therefore not raised here; the caller finds it in the handle's status.
    auto wait = AddressableUtils::WaitForOperationCompleteAsync(handle, std::move(progress), false, GlobalToken());
    co_await std::move(wait);
    co_return handle;
}

}  // namespace

std::int64_t AddressableUtils::GetDownloadSize(const AssetKey& key) { return BlockingSize(BeginSize(key)); }
std::int64_t AddressableUtils::GetDownloadSize(const std::string& key) { return BlockingSize(BeginSize(key)); }
std::int64_t AddressableUtils::GetDownloadSize(const KeyCollection& keys) { return BlockingSize(BeginSize(keys)); }
std::int64_t AddressableUtils::GetDownloadSize(const AssetReferencePtr& reference) {
    return BlockingSize(BeginSize(reference));
}

// The overloads taking a key are plain functions, not coroutines: the reference parameter is used
// up before they return, and a missing key is refused at the call rather than at the await.
Platform::Task<std::int64_t> AddressableUtils::GetDownloadSizeAsync(const AssetKey& key, Token token) {
    return GetDownloadSizeAsync(BeginSize(key), token);
}
Platform::Task<std::int64_t> AddressableUtils::GetDownloadSizeAsync(const std::string& key, Token token) {
    return GetDownloadSizeAsync(BeginSize(key), token);
}
Platform::Task<std::int64_t> AddressableUtils::GetDownloadSizeAsync(const KeyCollection& keys, Token token) {
    return GetDownloadSizeAsync(BeginSize(keys), token);
}
Platform::Task<std::int64_t> AddressableUtils::GetDownloadSizeAsync(const AssetReferencePtr& reference, Token token) {
    // Checked here as well as in BeginSize, because the next line already dereferences the
    // reference.
    if (!reference) throw Platform::ArgumentNullException("reference");
    // An asset the reference has already loaded needs no download, so no operation is started. The
    // blocking overload has no such shortcut and asks the asset system.
    if (reference->Asset()) return Platform::FromResult<std::int64_t>(0);
    return GetDownloadSizeAsync(BeginSize(reference), token);
}

Platform::Task<std::int64_t> AddressableUtils::GetDownloadSizeAsync(AsyncOperationHandle<std::int64_t> handle,
                                                                    Token token) {
    // No automatic release: the result still has to be read from the handle. If the token cancels,
    // the wait throws and has already arranged the release, so the lines below must not run.
    auto wait = WaitForOperationCompleteAsync(handle, nullptr, false, token);
    co_await std::move(wait);
    auto count = handle.Result();
    // Raises the error of a failed query, so its count is not returned as a valid size.
    ReleaseOperationHandle(handle, true);
    co_return count;
}

// Sizes are whole bytes: 0 means everything is present, 1 already means a download. A failed query
// raises instead of answering false.
bool AddressableUtils::IsDownloaded(const AssetKey& key) { return GetDownloadSize(key) < 1; }
bool AddressableUtils::IsDownloaded(const std::string& key) { return GetDownloadSize(key) < 1; }
bool AddressableUtils::IsDownloaded(const KeyCollection& keys) { return GetDownloadSize(keys) < 1; }
bool AddressableUtils::IsDownloaded(const AssetReferencePtr& reference) { return GetDownloadSize(reference) < 1; }

// Takes its key by value because it is a coroutine: the copy lives in its frame across the await,
// where a reference to a caller's temporary would dangle.
Platform::Task<bool> AddressableUtils::IsDownloadedAsync(AssetKey key, Token token) {
    auto size = GetDownloadSizeAsync(key, token);
    co_return (co_await std::move(size)) < 1;
}
Platform::Task<bool> AddressableUtils::IsDownloadedAsync(std::string key, Token token) {
    auto size = GetDownloadSizeAsync(key, token);
    co_return (co_await std::move(size)) < 1;
}
Platform::Task<bool> AddressableUtils::IsDownloadedAsync(KeyCollection keys, Token token) {
    auto size = GetDownloadSizeAsync(keys, token);
    co_return (co_await std::move(size)) < 1;
}
Platform::Task<bool> AddressableUtils::IsDownloadedAsync(AssetReferencePtr reference, Token token) {
    auto size = GetDownloadSizeAsync(reference, token);
    co_return (co_await std::move(size)) < 1;
}

// The size query comes first and must itself succeed; its failure is raised, not turned into
// false.
bool AddressableUtils::IsReachable(const AssetKey& key) { return Reachable(GetDownloadSize(key)); }
bool AddressableUtils::IsReachable(const std::string& key) { return Reachable(GetDownloadSize(key)); }
bool AddressableUtils::IsReachable(const KeyCollection& keys) { return Reachable(GetDownloadSize(keys)); }
bool AddressableUtils::IsReachable(const AssetReferencePtr& reference) { return Reachable(GetDownloadSize(reference)); }

Platform::Task<bool> AddressableUtils::IsReachableAsync(AssetKey key, Token token) {
    auto downloaded = IsDownloadedAsync(std::move(key), token);
    // The connection is consulted only after the size is known, and only when something is
    // missing.
    co_return (co_await std::move(downloaded)) || NetworkUtils::IsInternetReachable();
}
Platform::Task<bool> AddressableUtils::IsReachableAsync(std::string key, Token token) {
    auto downloaded = IsDownloadedAsync(std::move(key), token);
    co_return (co_await std::move(downloaded)) || NetworkUtils::IsInternetReachable();
}
Platform::Task<bool> AddressableUtils::IsReachableAsync(KeyCollection keys, Token token) {
    auto downloaded = IsDownloadedAsync(std::move(keys), token);
    co_return (co_await std::move(downloaded)) || NetworkUtils::IsInternetReachable();
}
Platform::Task<bool> AddressableUtils::IsReachableAsync(AssetReferencePtr reference, Token token) {
    auto downloaded = IsDownloadedAsync(std::move(reference), token);
    co_return (co_await std::move(downloaded)) || NetworkUtils::IsInternetReachable();
}

Platform::Task<void> AddressableUtils::DownloadAsync(const AssetKey& key, ProgressPtr progress, Token token) {
    if (key.IsNone()) throw Platform::ArgumentNullException("key");
    // Union fetches what any of the keys needs. The overload taking a KeyCollection leaves that
    // choice to the caller.
    auto handle = key.Collection() ? AssetSystem::DownloadDependenciesAsync(**key.Collection(), Platform::Assets::MergeMode::Union)
                                   : AssetSystem::DownloadDependenciesAsync(key.SingleKey());
    // With automatic release on, a failed download raises its error from the returned task; with
    // it off, the task would end normally.
    return WaitForDownloadCompleteAsync(handle, std::move(progress), true, token);
}
Platform::Task<void> AddressableUtils::DownloadAsync(const std::string& key, ProgressPtr progress, Token token) {
    if (key.empty()) throw Platform::ArgumentNullException("key");
    return WaitForDownloadCompleteAsync(AssetSystem::DownloadDependenciesAsync(key), std::move(progress), true, token);
}
Platform::Task<void> AddressableUtils::DownloadAsync(const KeyCollection& keys, Platform::Assets::MergeMode mergeMode,
                                                     ProgressPtr progress, Token token) {
    if (!keys) throw Platform::ArgumentNullException("keys");
    return WaitForDownloadCompleteAsync(AssetSystem::DownloadDependenciesAsync(*keys, mergeMode), std::move(progress),
                                        true, token);
}
Platform::Task<void> AddressableUtils::DownloadAsync(const AssetReferencePtr& reference, ProgressPtr progress,
                                                     Token token) {
    if (!reference) throw Platform::ArgumentNullException("reference");
    // Starts a download operation even when the reference's asset is already loaded, unlike the
    // size query above.
    return WaitForDownloadCompleteAsync(AssetSystem::DownloadDependenciesAsync(reference->RuntimeKey()),
                                        std::move(progress), true, token);
}

Platform::Task<void> AddressableUtils::WaitForDownloadCompleteAsync(AsyncOperationHandle<> handle, ProgressPtr progress,
                                                                    bool autoReleaseHandle, Token token) {
    // Lives outside the sampler because the final report below reuses the last total sampled.
    std::int64_t sampledTotal = 0;
    // The sampler captures this frame by reference, which holds because the polling is awaited to
    // its end here. It dereferences progress freely, as PollAsync calls it only when there is a
    // sink.
    auto polling = PollAsync(handle, progress != nullptr, token, [&] {
        auto status = handle.GetDownloadStatus();
        sampledTotal = status.TotalBytes;
        AsyncOperationStateExtensions::SetTotalSize(*progress, status.TotalBytes);
        AsyncOperationStateExtensions::SetDownloadedSize(*progress, status.DownloadedBytes);
        AsyncOperationStateExtensions::SetProgress(*progress, status.Percent());
    });
    co_await std::move(polling);
    // Samples come at intervals, so the last one may fall short of the end; success is closed with
    // a full report. A failed or no longer valid handle gets none, and the sink stays at its last
    // sample.
    if (progress && handle.IsValid() && handle.Status() == AsyncOperationStatus::Succeeded) {
        AsyncOperationStateExtensions::SetDownloadedSize(*progress, sampledTotal);
        AsyncOperationStateExtensions::SetProgress(*progress, 1);
    }
    // Comes last, since the status above can only be read from a handle that is still held.
    if (autoReleaseHandle) ReleaseOperationHandle(handle, true);
}

Platform::Task<AsyncOperationHandle<>> AddressableUtils::LoadAssetAsync(AssetKey key, ProgressPtr progress,
                                                                        Token token) {
    auto loading = LoadAssetAsync<Platform::Assets::Asset>(std::move(key), std::move(progress), token);
    auto handle = co_await std::move(loading);
    // Loads through the typed overload, then drops the type; the result refers to the same
    // operation.
    co_return AsyncOperationHandle<>(handle);
}

Platform::Task<AsyncOperationHandle<SceneInstance>> AddressableUtils::LoadSceneAsync(
    const AssetKey& key, Platform::LoadSceneMode loadSceneMode, Platform::Assets::LocalPhysicsMode localPhysicsMode,
    bool activateOnLoad, int priority, ProgressPtr progress) {
    // The load starts at the call, before anything is awaited, and key is not needed afterwards.
    // The string and reference overloads convert to an AssetKey and end up here.
    return WaitForSceneOperationAsync(
        AssetSystem::LoadSceneAsync(key.SingleKey(), {loadSceneMode, localPhysicsMode}, activateOnLoad, priority),
        std::move(progress));
}
Platform::Task<AsyncOperationHandle<SceneInstance>> AddressableUtils::LoadSceneAsync(
    const std::string& key, Platform::LoadSceneMode loadSceneMode, Platform::Assets::LocalPhysicsMode localPhysicsMode,
    bool activateOnLoad, int priority, ProgressPtr progress) {
    return LoadSceneAsync(AssetKey(key), loadSceneMode, localPhysicsMode, activateOnLoad, priority, std::move(progress));
}
Platform::Task<AsyncOperationHandle<SceneInstance>> AddressableUtils::LoadSceneAsync(
    const AssetReferencePtr& reference, Platform::LoadSceneMode loadSceneMode,
    Platform::Assets::LocalPhysicsMode localPhysicsMode, bool activateOnLoad, int priority, ProgressPtr progress) {
    return LoadSceneAsync(AssetKey(reference), loadSceneMode, localPhysicsMode, activateOnLoad, priority, std::move(progress));
}

// The unloads start at the call: an invalid scene or handle is refused there.
Platform::Task<AsyncOperationHandle<SceneInstance>> AddressableUtils::UnloadSceneAsync(SceneInstance scene,
                                                                                       bool autoReleaseHandle,
                                                                                       ProgressPtr progress) {
    // The release choice goes to the asset system alone; the wait never releases. With automatic
    // release on, do not count on the returned handle still being valid.
    return WaitForSceneOperationAsync(AssetSystem::UnloadSceneAsync(scene, autoReleaseHandle), std::move(progress));
}
Platform::Task<AsyncOperationHandle<SceneInstance>> AddressableUtils::UnloadSceneAsync(
    AsyncOperationHandle<SceneInstance> handle, bool autoReleaseHandle, ProgressPtr progress) {
    return WaitForSceneOperationAsync(AssetSystem::UnloadSceneAsync(handle, autoReleaseHandle), std::move(progress));
}
Platform::Task<AsyncOperationHandle<SceneInstance>> AddressableUtils::UnloadSceneAsync(AsyncOperationHandle<> handle,
                                                                                       bool autoReleaseHandle,
                                                                                       ProgressPtr progress) {
    return WaitForSceneOperationAsync(AssetSystem::UnloadSceneAsync(handle, autoReleaseHandle), std::move(progress));
}

void AddressableUtils::ReleaseOperationHandle(const AsyncOperationHandle<>& handle, bool throwIfHasException) {
    // An invalid handle is ignored, so callers need not check first.
    if (!handle.IsValid()) return;
    // Error and status are read before the release and raised after it, so the handle is given
    // back even when this throws. A failure that carries no exception is released silently.
    auto error = handle.Status() == AsyncOperationStatus::Failed ? handle.OperationException() : nullptr;
    AssetSystem::Release(handle);
    if (error && throwIfHasException) std::rethrow_exception(error);
}

void AddressableUtils::ReleaseOperationHandleAfterComplete(AsyncOperationHandle<> handle) {
    if (!handle.IsValid()) return;
    // Unobserved: a failed operation's error goes nowhere.
    auto release = ReleaseOperationHandleAfterCompleteAsync(std::move(handle));
    (void)release;
}

// Takes the handle by value, so the coroutine holds it until the operation completes. Awaiting
// this task shows the error of a failed operation, which the fire-and-forget form above drops.
Platform::Task<void> AddressableUtils::ReleaseOperationHandleAfterCompleteAsync(AsyncOperationHandle<> handle) {
    auto completion = handle.Task();
    co_await std::move(completion);
    ReleaseOperationHandle(handle, true);
}

Platform::Task<void> AddressableUtils::WaitForOperationCompleteAsync(AsyncOperationHandle<> handle, ProgressPtr progress,
                                                                     bool autoReleaseHandle, Token token) {
    // Reports the operation's overall share, not bytes as the download wait does; otherwise the
    // two waits follow the same steps.
    auto polling = PollAsync(handle, progress != nullptr, token, [&] {
        AsyncOperationStateExtensions::SetProgress(*progress, handle.PercentComplete());
    });
    co_await std::move(polling);
    if (progress && handle.IsValid() && handle.Status() == AsyncOperationStatus::Succeeded)
        AsyncOperationStateExtensions::SetProgress(*progress, 1);
    // The only step here that raises a failed operation's error; without automatic release the
    // caller has to check the handle.
    if (autoReleaseHandle) ReleaseOperationHandle(handle, true);
}

Platform::Task<void> AddressableUtils::RunOperationAsync(std::shared_ptr<IOperation> operation,
                                                         std::shared_ptr<IOperationPolicy> policy, Token token) {
    // A policy takes over how the operation is run. Without one it runs directly, so operation
    // must not be null.
    if (policy) return policy->RunOperationAsync(std::move(operation), token);
    return operation->RunAsync(token);
}

std::string AddressableUtils::Dev_GetAllAssetKeys() {
    std::string text;
    // Each locator gives a heading with its id, a rule and one key per line. A key known to two
    // locators is listed under both, and without locators the text is empty.
    for (const auto& locator : AssetSystem::ResourceLocators()) {
        text += std::string(Platform::Assets::ResourceLocator::ClassName) + ", Id = '" + locator->LocatorId() + "'\n";
        text += "=====================\n";
        for (const auto& key : locator->Keys()) text += key + "\n";
    }
    return text;
}

}  // namespace Wendax::Assets
