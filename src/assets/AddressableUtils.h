#pragma once
// Thin wrappers over the asset system, stateless: remaining sizes and the downloaded and
// reachable tests made of them, dependency downloads, loads, scene loads and unloads that wait
// for their operation while feeding a progress sink, releases now or after completion, and the
// run of an operation under a policy.
//
// Waits poll their handle once per frame and write the sink at most every 0.2 s of unscaled time
// (a long frame gives one update and keeps its surplus). Cancellation is looked at only after a
// frame has passed: it arranges the handle's release for when the asset system finishes the
// operation and raises OperationCanceledException. Scene loads and unloads wait on the global
// token, which nothing cancels. Tokens are used as given (callers resolve a missing one).
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "assets/AssetKey.h"
#include "assets/IOperation.h"
#include "assets/IOperationPolicy.h"
#include "assets/IOperationProgress.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/AssetSystem.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Assets {

using Platform::Assets::AsyncOperationHandle;
using Platform::Assets::SceneInstance;
using Token = Platform::CancellationToken;
using ProgressPtr = std::shared_ptr<IOperationProgress>;

class AddressableUtils {
public:
    // Remaining size. Argument errors (ArgumentNullException "key" for no key or an empty string
    // key, "keys", "reference") come at the call; the blocking forms also raise a failed query's
    // error after releasing it.
    static std::int64_t GetDownloadSize(const AssetKey& key);
    static std::int64_t GetDownloadSize(const std::string& key);
    static std::int64_t GetDownloadSize(const KeyCollection& keys);
    static std::int64_t GetDownloadSize(const AssetReferencePtr& reference);
    static Platform::Task<std::int64_t> GetDownloadSizeAsync(const AssetKey& key, Token token);
    static Platform::Task<std::int64_t> GetDownloadSizeAsync(const std::string& key, Token token);
    static Platform::Task<std::int64_t> GetDownloadSizeAsync(const KeyCollection& keys, Token token);
    /// 0 at once for a reference that holds its asset.
    static Platform::Task<std::int64_t> GetDownloadSizeAsync(const AssetReferencePtr& reference, Token token);
    static Platform::Task<std::int64_t> GetDownloadSizeAsync(AsyncOperationHandle<std::int64_t> handle, Token token);

    /// Downloaded: less than one byte left. The asynchronous forms deliver argument errors through
    /// their task.
    static bool IsDownloaded(const AssetKey& key);
    static bool IsDownloaded(const std::string& key);
    static bool IsDownloaded(const KeyCollection& keys);
    static bool IsDownloaded(const AssetReferencePtr& reference);
    static Platform::Task<bool> IsDownloadedAsync(AssetKey key, Token token);
    static Platform::Task<bool> IsDownloadedAsync(std::string key, Token token);
    static Platform::Task<bool> IsDownloadedAsync(KeyCollection keys, Token token);
    static Platform::Task<bool> IsDownloadedAsync(AssetReferencePtr reference, Token token);

    /// Downloaded, or else the device has internet (the size is asked first either way).
    static bool IsReachable(const AssetKey& key);
    static bool IsReachable(const std::string& key);
    static bool IsReachable(const KeyCollection& keys);
    static bool IsReachable(const AssetReferencePtr& reference);
    static Platform::Task<bool> IsReachableAsync(AssetKey key, Token token);
    static Platform::Task<bool> IsReachableAsync(std::string key, Token token);
    static Platform::Task<bool> IsReachableAsync(KeyCollection keys, Token token);
    static Platform::Task<bool> IsReachableAsync(AssetReferencePtr reference, Token token);

    /// The dependency download, waited for and released (a failure raises its error).
    static Platform::Task<void> DownloadAsync(const AssetKey& key, ProgressPtr progress, Token token);
    static Platform::Task<void> DownloadAsync(const std::string& key, ProgressPtr progress, Token token);
    static Platform::Task<void> DownloadAsync(const KeyCollection& keys, Platform::Assets::MergeMode mergeMode,
                                              ProgressPtr progress, Token token);
    static Platform::Task<void> DownloadAsync(const AssetReferencePtr& reference, ProgressPtr progress, Token token);
    /// Writes total, downloaded and fraction to the sink; on success downloaded = the last sampled
    /// total and progress 1. With `autoReleaseHandle` the release raises a failed download's error.
    static Platform::Task<void> WaitForDownloadCompleteAsync(AsyncOperationHandle<> handle, ProgressPtr progress,
                                                             bool autoReleaseHandle, Token token);

    /// A failed load comes back as a handle in failed status.
    template <class T>
    static Platform::Task<AsyncOperationHandle<std::shared_ptr<T>>> LoadAssetAsync(AssetKey key, ProgressPtr progress,
                                                                                   Token token);
    template <class T>
    static Platform::Task<AsyncOperationHandle<std::shared_ptr<T>>> LoadAssetAsync(std::string key, ProgressPtr progress,
                                                                                   Token token) {
        return LoadAssetAsync<T>(AssetKey(std::move(key)), std::move(progress), token);
    }
    static Platform::Task<AsyncOperationHandle<>> LoadAssetAsync(AssetKey key, ProgressPtr progress, Token token);
    static Platform::Task<AsyncOperationHandle<>> LoadAssetAsync(AssetKey key, Token token) {
        return LoadAssetAsync(std::move(key), nullptr, token);
    }
    /// The reference's asset (at once when it holds one), else its running load, else a new one;
    /// none when the asset is not a T. ArgumentNullException "reference" through the task.
    template <class T>
    static Platform::Task<std::shared_ptr<T>> LoadAssetReferenceAsync(AssetReferencePtr reference, ProgressPtr progress,
                                                                      Token token);

    static Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const AssetKey& key, Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Single,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, ProgressPtr progress = nullptr);
    static Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const std::string& key, Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Single,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, ProgressPtr progress = nullptr);
    static Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const AssetReferencePtr& reference, Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Single,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, ProgressPtr progress = nullptr);

    static Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(SceneInstance scene,
                                                                                bool autoReleaseHandle = true,
                                                                                ProgressPtr progress = nullptr);
    static Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(AsyncOperationHandle<SceneInstance> handle,
                                                                                bool autoReleaseHandle = true,
                                                                                ProgressPtr progress = nullptr);
    static Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(AsyncOperationHandle<> handle,
                                                                                bool autoReleaseHandle = true,
                                                                                ProgressPtr progress = nullptr);

    /// Nothing for an invalid handle; else releases it and then, when asked, raises the error of
    /// a failed operation (the error object itself).
    static void ReleaseOperationHandle(const AsyncOperationHandle<>& handle, bool throwIfHasException = true);
    /// Releases the handle once its operation is done, without waiting; the error goes nowhere.
    static void ReleaseOperationHandleAfterComplete(AsyncOperationHandle<> handle);
    static Platform::Task<void> ReleaseOperationHandleAfterCompleteAsync(AsyncOperationHandle<> handle);
    /// Writes the handle's percent to the sink; progress 1 on success.
    static Platform::Task<void> WaitForOperationCompleteAsync(AsyncOperationHandle<> handle, ProgressPtr progress,
                                                              bool autoReleaseHandle, Token token);
    static Platform::Task<void> WaitForOperationCompleteAsync(AsyncOperationHandle<> handle, bool autoReleaseHandle,
                                                              Token token) {
        return WaitForOperationCompleteAsync(std::move(handle), nullptr, autoReleaseHandle, token);
    }

    /// Under the policy, or one attempt without one.
    static Platform::Task<void> RunOperationAsync(std::shared_ptr<IOperation> operation,
                                                  std::shared_ptr<IOperationPolicy> policy, Token token);

    /// Every locator and its keys, for the developer console.
    static std::string Dev_GetAllAssetKeys();
};

template <class T>
Platform::Task<AsyncOperationHandle<std::shared_ptr<T>>> AddressableUtils::LoadAssetAsync(AssetKey key,
                                                                                          ProgressPtr progress,
                                                                                          Token token) {
    auto handle = Platform::Assets::AssetSystem::LoadAssetAsync<T>(key.SingleKey());
    auto wait = WaitForOperationCompleteAsync(handle, std::move(progress), false, token);
    co_await std::move(wait);
    co_return handle;
}

template <class T>
Platform::Task<std::shared_ptr<T>> AddressableUtils::LoadAssetReferenceAsync(AssetReferencePtr reference,
                                                                             ProgressPtr progress, Token token) {
    if (!reference) throw Platform::ArgumentNullException("reference");
    if (auto held = reference->Asset()) co_return std::dynamic_pointer_cast<T>(held);
    AsyncOperationHandle<> handle = reference->OperationHandle();
    if (!handle.IsValid()) handle = reference->template LoadAssetAsync<T>();
    auto wait = WaitForOperationCompleteAsync(handle, std::move(progress), false, token);
    co_await std::move(wait);
    co_return std::dynamic_pointer_cast<T>(reference->Asset());
}

}  // namespace Wendax::Assets
