/*
 * Defines the contract through which game code asks about, downloads and loads content.
 * Implementations supply the virtual cores; the non-virtual forms around them turn their arguments
 * into what a core takes and forward. Group and label calls become an AssetGroupQuery, and typed
 * asset loads become a loader closure given to LoadAssetCoreAsync, which decides when the content
 * is ready and runs it. The closure and its caller share a result holder, because the core itself
 * returns no value. Errors on the load path travel through the returned task.
 */
#pragma once
// The asset service as the game sees it: whether content is on the device or can be had, how
// much is left to download, downloads with retries, and loads, scene loads, unloads and releases.
//
// Sections: state; by key (any object, string, key collection, asset reference); by group and
// label (group and label forms over one core each, AssetGroupQuery); loads.
//
// Main thread. A token left as none means "no token"; the service then uses the global token of
// EngineCancellationTokenSource. Tags, progress sinks and policies may be empty. A tag is the
// caller's label of a download ("" for none). The caller owns every handle it receives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/AddressableUtils.h"
#include "assets/AssetGroupQuery.h"
#include "assets/AssetKey.h"
#include "assets/IOperationPolicy.h"
#include "assets/IOperationProgress.h"
#include "platform/assets/AssetReference.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Assets {

using PolicyPtr = std::shared_ptr<IOperationPolicy>;
using Names = std::vector<std::string>;
// The argument is the asset type, not the handle's result type: AssetHandle<Asset> is a handle to
// a shared pointer to Asset.
template <class T>
using AssetHandle = Platform::Assets::AsyncOperationHandle<std::shared_ptr<T>>;

/// Where a load's key came from: the downloaded check and the download use the same form.
enum class KeyForm { Object, String, Reference };

// A derived class that overrides one overload hides the other overloads of that name when called
// through the derived type, the inline group forms and load templates included, unless a
// using-declaration brings them back. Calls through this interface see the full set.
class IAddressableService {
public:
    virtual ~IAddressableService() = default;

    // ---- State
    /// Enabled by configuration, initialised and ready.
    virtual bool IsEnabled() const = 0;
    virtual bool IsReady() const = 0;
    // Not const, and open to override because the answer is more than the platform's state: the
    // development service also says no while its internet switch is off.
    virtual bool IsInternetReachable() = 0;
    /// Completes once the platform reports internet; checks every 200 ms.
    virtual Platform::Task<void> WaitForInternetReachableAsync(Token token = {}) = 0;
    /// Whether any locator lists the key. "Service is not ready." before the run step.
    virtual bool IsAssetExists(const AssetKey& key) = 0;
    // Strings keep their own overload here and below instead of being folded into AssetKey, so an
    // implementation can tell the two forms apart, as KeyForm does for loads.
    virtual bool IsAssetExists(const std::string& key) = 0;

    // ---- By key
    virtual bool IsDownloaded(const AssetKey& key) = 0;
    virtual bool IsDownloaded(const std::string& key) = 0;
    // Collections count by identity in DownloadedAssetsCache, so two collections with equal
    // strings are two keys there; reusing one collection object lets a remembered answer be found
    // again.
    virtual bool IsDownloaded(const KeyCollection& keys) = 0;
    virtual bool IsDownloaded(const AssetReferencePtr& reference) = 0;
    // The asynchronous forms take the key by reference. An implementation written as a coroutine
    // stores just that reference, so it has to copy the key if it still needs it after the
    // caller's object may be gone.
    virtual Platform::Task<bool> IsDownloadedAsync(const AssetKey& key, Token token = {}) = 0;
    virtual Platform::Task<bool> IsDownloadedAsync(const std::string& key, Token token = {}) = 0;
    virtual Platform::Task<bool> IsDownloadedAsync(const KeyCollection& keys, Token token = {}) = 0;
    virtual Platform::Task<bool> IsDownloadedAsync(const AssetReferencePtr& reference, Token token = {}) = 0;
    // A wider question than IsDownloaded: content that is not on the device still counts when it
    // can be fetched.
    virtual bool IsReachable(const AssetKey& key) = 0;
    virtual bool IsReachable(const std::string& key) = 0;
    virtual bool IsReachable(const KeyCollection& keys) = 0;
    virtual bool IsReachable(const AssetReferencePtr& reference) = 0;
    virtual Platform::Task<bool> IsReachableAsync(const AssetKey& key, Token token = {}) = 0;
    virtual Platform::Task<bool> IsReachableAsync(const std::string& key, Token token = {}) = 0;
    virtual Platform::Task<bool> IsReachableAsync(const KeyCollection& keys, Token token = {}) = 0;
    virtual Platform::Task<bool> IsReachableAsync(const AssetReferencePtr& reference, Token token = {}) = 0;
    /// Bytes still to download; -1 for a disabled service.
    virtual std::int64_t GetDownloadSize(const AssetKey& key) = 0;
    // Test for a negative result before adding sizes up: 0 and -1 are different answers, and a
    // check such as size <= 0 would treat a disabled service as fully downloaded.
    virtual std::int64_t GetDownloadSize(const std::string& key) = 0;
    virtual std::int64_t GetDownloadSize(const KeyCollection& keys) = 0;
    virtual std::int64_t GetDownloadSize(const AssetReferencePtr& reference) = 0;
    virtual Platform::Task<std::int64_t> GetDownloadSizeAsync(const AssetKey& key, Token token = {}) = 0;
    virtual Platform::Task<std::int64_t> GetDownloadSizeAsync(const std::string& key, Token token = {}) = 0;
    virtual Platform::Task<std::int64_t> GetDownloadSizeAsync(const KeyCollection& keys, Token token = {}) = 0;
    virtual Platform::Task<std::int64_t> GetDownloadSizeAsync(const AssetReferencePtr& reference, Token token = {}) = 0;
    /// Raises the download's error; without a policy the service's default one applies.
    virtual Platform::Task<void> DownloadAsync(const AssetKey& key, std::string tag = {}, ProgressPtr progress = nullptr,
                                               PolicyPtr policy = nullptr, Token token = {}) = 0;
    // Default arguments are chosen by the static type of the object, so calls through this
    // interface use the ones written here even if an override states others.
    virtual Platform::Task<void> DownloadAsync(const std::string& key, std::string tag = {},
                                               ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                               Token token = {}) = 0;
    virtual Platform::Task<void> DownloadAsync(const KeyCollection& keys, std::string tag = {},
                                               ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                               Token token = {}) = 0;
    // The tag, sink and policy are taken by value, so a caller may move them in and a coroutine
    // implementation keeps its own copies while it waits.
    virtual Platform::Task<void> DownloadAsync(const AssetReferencePtr& reference, std::string tag = {},
                                               ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                               Token token = {}) = 0;
    /// False for a failed download; the service's guards still fault the task.
    virtual Platform::Task<bool> TryDownloadAsync(const AssetKey& key, std::string tag = {},
                                                  ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                                  Token token = {}) = 0;
    // The bool does not say why a download failed. A sink passed along can tell, as
    // DownloadOperation completes it with the error; DownloadAsync raises it instead.
    virtual Platform::Task<bool> TryDownloadAsync(const std::string& key, std::string tag = {},
                                                  ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                                  Token token = {}) = 0;
    virtual Platform::Task<bool> TryDownloadAsync(const KeyCollection& keys, std::string tag = {},
                                                  ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                                  Token token = {}) = 0;
    virtual Platform::Task<bool> TryDownloadAsync(const AssetReferencePtr& reference, std::string tag = {},
                                                  ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                                  Token token = {}) = 0;

    // ---- By group and label: each family's forms over one core
    virtual bool IsGroupDownloaded(const AssetGroupQuery& query) = 0;
    // The inline forms below pass a temporary query that is destroyed as soon as they return their
    // task. An implementation must therefore copy what it needs from the query before it hands
    // back an unfinished task.
    virtual Platform::Task<bool> IsGroupDownloadedAsync(const AssetGroupQuery& query, Token token = {}) = 0;
    virtual bool IsGroupReachable(const AssetGroupQuery& query) = 0;
    virtual Platform::Task<bool> IsGroupReachableAsync(const AssetGroupQuery& query, Token token = {}) = 0;
    // A signed 64-bit count holds totals a 32-bit one cannot, for example 3,000,000,000 bytes
    // against a limit of 2,147,483,647.
    virtual std::int64_t GetGroupDownloadSize(const AssetGroupQuery& query) = 0;
    virtual Platform::Task<std::int64_t> GetGroupDownloadSizeAsync(const AssetGroupQuery& query, Token token = {}) = 0;
    // Like the other group cores, this is what an implementation writes once for eight inline
    // forms: six by group and two by label.
    virtual Platform::Task<void> DownloadGroupAsync(const AssetGroupQuery& query, std::string tag = {},
                                                    ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                                    Token token = {}) = 0;

    // Building the query first makes the inner call match the virtual overload exactly, so this
    // forwards to the core and does not call itself. The same holds for the inline forms that
    // follow.
    bool IsGroupDownloaded(const std::string& group) { return IsGroupDownloaded(AssetGroupQuery::Of(group)); }
    bool IsGroupDownloaded(const std::string& group, const std::string& label) {
        return IsGroupDownloaded(AssetGroupQuery::Of(group, label));
    }
    bool IsGroupDownloaded(const std::string& group, const Names& labels) {
        return IsGroupDownloaded(AssetGroupQuery::Of(group, labels));
    }
    // Give a Names object rather than a bare list of two string literals: such a list can also be
    // read as a pair of pointers that build one std::string, which leaves the overloads competing.
    bool IsGroupDownloaded(const Names& groups) { return IsGroupDownloaded(AssetGroupQuery::Of(groups)); }
    bool IsGroupDownloaded(const Names& groups, const std::string& label) {
        return IsGroupDownloaded(AssetGroupQuery::Of(groups, label));
    }
    bool IsGroupDownloaded(const Names& groups, const Names& labels) {
        return IsGroupDownloaded(AssetGroupQuery::Of(groups, labels));
    }
    // A label question is answered by the group core, with a query built from the label alone; an
    // implementation has no separate label method to keep in step.
    bool IsLabelDownloaded(const std::string& label) { return IsGroupDownloaded(AssetGroupQuery::OfLabel(label)); }
    bool IsLabelDownloaded(const Names& labels) { return IsGroupDownloaded(AssetGroupQuery::OfLabels(labels)); }

    // Not a coroutine: it returns the core's task directly, so no extra frame is made and an error
    // or cancellation reaches the awaiting caller as the core produced it.
    Platform::Task<bool> IsGroupDownloadedAsync(const std::string& group, Token token = {}) {
        return IsGroupDownloadedAsync(AssetGroupQuery::Of(group), token);
    }
    Platform::Task<bool> IsGroupDownloadedAsync(const std::string& group, const std::string& label, Token token = {}) {
        return IsGroupDownloadedAsync(AssetGroupQuery::Of(group, label), token);
    }
    // The token comes last in these forms and is passed on as given; choosing the global token for
    // an empty one is left to the service.
    Platform::Task<bool> IsGroupDownloadedAsync(const std::string& group, const Names& labels, Token token = {}) {
        return IsGroupDownloadedAsync(AssetGroupQuery::Of(group, labels), token);
    }
    Platform::Task<bool> IsGroupDownloadedAsync(const Names& groups, Token token = {}) {
        return IsGroupDownloadedAsync(AssetGroupQuery::Of(groups), token);
    }
    Platform::Task<bool> IsGroupDownloadedAsync(const Names& groups, const std::string& label, Token token = {}) {
        return IsGroupDownloadedAsync(AssetGroupQuery::Of(groups, label), token);
    }
    Platform::Task<bool> IsGroupDownloadedAsync(const Names& groups, const Names& labels, Token token = {}) {
        return IsGroupDownloadedAsync(AssetGroupQuery::Of(groups, labels), token);
    }
    Platform::Task<bool> IsLabelDownloadedAsync(const std::string& label, Token token = {}) {
        return IsGroupDownloadedAsync(AssetGroupQuery::OfLabel(label), token);
    }
    Platform::Task<bool> IsLabelDownloadedAsync(const Names& labels, Token token = {}) {
        return IsGroupDownloadedAsync(AssetGroupQuery::OfLabels(labels), token);
    }

    bool IsGroupReachable(const std::string& group) { return IsGroupReachable(AssetGroupQuery::Of(group)); }
    bool IsGroupReachable(const std::string& group, const std::string& label) {
        return IsGroupReachable(AssetGroupQuery::Of(group, label));
    }
    bool IsGroupReachable(const std::string& group, const Names& labels) {
        return IsGroupReachable(AssetGroupQuery::Of(group, labels));
    }
    bool IsGroupReachable(const Names& groups) { return IsGroupReachable(AssetGroupQuery::Of(groups)); }
    bool IsGroupReachable(const Names& groups, const std::string& label) {
        return IsGroupReachable(AssetGroupQuery::Of(groups, label));
    }
    bool IsGroupReachable(const Names& groups, const Names& labels) {
        return IsGroupReachable(AssetGroupQuery::Of(groups, labels));
    }
    bool IsLabelReachable(const std::string& label) { return IsGroupReachable(AssetGroupQuery::OfLabel(label)); }
    bool IsLabelReachable(const Names& labels) { return IsGroupReachable(AssetGroupQuery::OfLabels(labels)); }

    Platform::Task<bool> IsGroupReachableAsync(const std::string& group, Token token = {}) {
        return IsGroupReachableAsync(AssetGroupQuery::Of(group), token);
    }
    Platform::Task<bool> IsGroupReachableAsync(const std::string& group, const std::string& label, Token token = {}) {
        return IsGroupReachableAsync(AssetGroupQuery::Of(group, label), token);
    }
    Platform::Task<bool> IsGroupReachableAsync(const std::string& group, const Names& labels, Token token = {}) {
        return IsGroupReachableAsync(AssetGroupQuery::Of(group, labels), token);
    }
    Platform::Task<bool> IsGroupReachableAsync(const Names& groups, Token token = {}) {
        return IsGroupReachableAsync(AssetGroupQuery::Of(groups), token);
    }
    Platform::Task<bool> IsGroupReachableAsync(const Names& groups, const std::string& label, Token token = {}) {
        return IsGroupReachableAsync(AssetGroupQuery::Of(groups, label), token);
    }
    Platform::Task<bool> IsGroupReachableAsync(const Names& groups, const Names& labels, Token token = {}) {
        return IsGroupReachableAsync(AssetGroupQuery::Of(groups, labels), token);
    }
    Platform::Task<bool> IsLabelReachableAsync(const std::string& label, Token token = {}) {
        return IsGroupReachableAsync(AssetGroupQuery::OfLabel(label), token);
    }
    Platform::Task<bool> IsLabelReachableAsync(const Names& labels, Token token = {}) {
        return IsGroupReachableAsync(AssetGroupQuery::OfLabels(labels), token);
    }

    // Nothing is summed or cached at this level: whatever number the core gives for the query,
    // including a negative one, is returned unchanged.
    std::int64_t GetGroupDownloadSize(const std::string& group) { return GetGroupDownloadSize(AssetGroupQuery::Of(group)); }
    std::int64_t GetGroupDownloadSize(const std::string& group, const std::string& label) {
        return GetGroupDownloadSize(AssetGroupQuery::Of(group, label));
    }
    std::int64_t GetGroupDownloadSize(const std::string& group, const Names& labels) {
        return GetGroupDownloadSize(AssetGroupQuery::Of(group, labels));
    }
    std::int64_t GetGroupDownloadSize(const Names& groups) { return GetGroupDownloadSize(AssetGroupQuery::Of(groups)); }
    std::int64_t GetGroupDownloadSize(const Names& groups, const std::string& label) {
        return GetGroupDownloadSize(AssetGroupQuery::Of(groups, label));
    }
    std::int64_t GetGroupDownloadSize(const Names& groups, const Names& labels) {
        return GetGroupDownloadSize(AssetGroupQuery::Of(groups, labels));
    }
    std::int64_t GetLabelDownloadSize(const std::string& label) {
        return GetGroupDownloadSize(AssetGroupQuery::OfLabel(label));
    }
    // The labels go to the core as one query. Adding up separate calls for each label is not the
    // same, since content carrying two labels, say 30 bytes, could enter such a sum twice.
    std::int64_t GetLabelDownloadSize(const Names& labels) { return GetGroupDownloadSize(AssetGroupQuery::OfLabels(labels)); }

    Platform::Task<std::int64_t> GetGroupDownloadSizeAsync(const std::string& group, Token token = {}) {
        return GetGroupDownloadSizeAsync(AssetGroupQuery::Of(group), token);
    }
    Platform::Task<std::int64_t> GetGroupDownloadSizeAsync(const std::string& group, const std::string& label,
                                                           Token token = {}) {
        return GetGroupDownloadSizeAsync(AssetGroupQuery::Of(group, label), token);
    }
    Platform::Task<std::int64_t> GetGroupDownloadSizeAsync(const std::string& group, const Names& labels, Token token = {}) {
        return GetGroupDownloadSizeAsync(AssetGroupQuery::Of(group, labels), token);
    }
    Platform::Task<std::int64_t> GetGroupDownloadSizeAsync(const Names& groups, Token token = {}) {
        return GetGroupDownloadSizeAsync(AssetGroupQuery::Of(groups), token);
    }
    Platform::Task<std::int64_t> GetGroupDownloadSizeAsync(const Names& groups, const std::string& label, Token token = {}) {
        return GetGroupDownloadSizeAsync(AssetGroupQuery::Of(groups, label), token);
    }
    Platform::Task<std::int64_t> GetGroupDownloadSizeAsync(const Names& groups, const Names& labels, Token token = {}) {
        return GetGroupDownloadSizeAsync(AssetGroupQuery::Of(groups, labels), token);
    }
    Platform::Task<std::int64_t> GetLabelDownloadSizeAsync(const std::string& label, Token token = {}) {
        return GetGroupDownloadSizeAsync(AssetGroupQuery::OfLabel(label), token);
    }
    Platform::Task<std::int64_t> GetLabelDownloadSizeAsync(const Names& labels, Token token = {}) {
        return GetGroupDownloadSizeAsync(AssetGroupQuery::OfLabels(labels), token);
    }

    // The tag, sink and policy are by-value parameters moved onward, so their ownership ends up
    // with the core; they are not usable in this function after the forward. The token is passed
    // as a plain copy.
    Platform::Task<void> DownloadGroupAsync(const std::string& group, std::string tag = {}, ProgressPtr progress = nullptr,
                                            PolicyPtr policy = nullptr, Token token = {}) {
        return DownloadGroupAsync(AssetGroupQuery::Of(group), std::move(tag), std::move(progress), std::move(policy), token);
    }
    Platform::Task<void> DownloadGroupAsync(const std::string& group, const std::string& label, std::string tag = {},
                                            ProgressPtr progress = nullptr, PolicyPtr policy = nullptr, Token token = {}) {
        return DownloadGroupAsync(AssetGroupQuery::Of(group, label), std::move(tag), std::move(progress),
                                  std::move(policy), token);
    }
    // With labels in second place the tag moves to third: group, labels, tag, sink, policy, token.
    // A caller adding labels to an existing call shifts the later arguments by one.
    Platform::Task<void> DownloadGroupAsync(const std::string& group, const Names& labels, std::string tag = {},
                                            ProgressPtr progress = nullptr, PolicyPtr policy = nullptr, Token token = {}) {
        return DownloadGroupAsync(AssetGroupQuery::Of(group, labels), std::move(tag), std::move(progress),
                                  std::move(policy), token);
    }
    Platform::Task<void> DownloadGroupAsync(const Names& groups, std::string tag = {}, ProgressPtr progress = nullptr,
                                            PolicyPtr policy = nullptr, Token token = {}) {
        return DownloadGroupAsync(AssetGroupQuery::Of(groups), std::move(tag), std::move(progress), std::move(policy), token);
    }
    // Several groups make one core call, with one tag, sink and policy for the combined query;
    // separate calls per group would each report to the sink on their own.
    Platform::Task<void> DownloadGroupAsync(const Names& groups, const std::string& label, std::string tag = {},
                                            ProgressPtr progress = nullptr, PolicyPtr policy = nullptr, Token token = {}) {
        return DownloadGroupAsync(AssetGroupQuery::Of(groups, label), std::move(tag), std::move(progress),
                                  std::move(policy), token);
    }
    Platform::Task<void> DownloadGroupAsync(const Names& groups, const Names& labels, std::string tag = {},
                                            ProgressPtr progress = nullptr, PolicyPtr policy = nullptr, Token token = {}) {
        return DownloadGroupAsync(AssetGroupQuery::Of(groups, labels), std::move(tag), std::move(progress),
                                  std::move(policy), token);
    }
    Platform::Task<void> DownloadLabelAsync(const std::string& label, std::string tag = {}, ProgressPtr progress = nullptr,
                                            PolicyPtr policy = nullptr, Token token = {}) {
        return DownloadGroupAsync(AssetGroupQuery::OfLabel(label), std::move(tag), std::move(progress),
                                  std::move(policy), token);
    }
    Platform::Task<void> DownloadLabelAsync(const Names& labels, std::string tag = {}, ProgressPtr progress = nullptr,
                                            PolicyPtr policy = nullptr, Token token = {}) {
        return DownloadGroupAsync(AssetGroupQuery::OfLabels(labels), std::move(tag), std::move(progress),
                                  std::move(policy), token);
    }

    // ---- Loads
    /// How a load reaches the asset system once its content is here (type-erased by the typed
    /// forms below); completes with the error of an asset-system operation that ended failed.
    using AssetLoader = std::function<Platform::Task<std::exception_ptr>(ProgressPtr progress, Token token)>;
    /// The routine of every asset load: guards, downloaded check, download when allowed, the
    /// sink's loading stage around `loader`. Failures come through the task.
    virtual Platform::Task<void> LoadAssetCoreAsync(const AssetKey& key, KeyForm form, std::string tag,
                                                    bool allowDownloading, ProgressPtr progress, PolicyPtr policy,
                                                    Token token, AssetLoader loader) = 0;

    /// A handle in failed status when the asset system's load failed.
    template <class T>
    Platform::Task<AssetHandle<T>> LoadAssetAsync(const AssetKey& key, std::string tag = {}, bool allowDownloading = true,
                                                  ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                                  Token token = {}) {
        // The result type cannot be deduced from a key, so callers name it, as in
        // LoadAssetAsync<T>(key); without it the untyped overload further down is chosen.
        return LoadTypedAsync<T>(key, KeyForm::Object, std::move(tag), allowDownloading, std::move(progress),
                                 std::move(policy), token);
    }
    template <class T>
    Platform::Task<AssetHandle<T>> LoadAssetAsync(const std::string& key, std::string tag = {}, bool allowDownloading = true,
                                                  ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                                  Token token = {}) {
        // The loader works from the AssetKey alone, while KeyForm::String goes to the core beside
        // it, so that the downloaded check and the download can still follow the string form.
        return LoadTypedAsync<T>(AssetKey(key), KeyForm::String, std::move(tag), allowDownloading, std::move(progress),
                                 std::move(policy), token);
    }
    /// The reference's asset as a T (none when it is not one).
    template <class T>
    Platform::Task<std::shared_ptr<T>> LoadAssetAsync(const AssetReferencePtr& reference, std::string tag = {},
                                                      bool allowDownloading = true, ProgressPtr progress = nullptr,
                                                      PolicyPtr policy = nullptr, Token token = {});
    // T is deduced from the typed reference, so the caller does not have to name it.
    template <class T>
    Platform::Task<std::shared_ptr<T>> LoadAssetAsync(const std::shared_ptr<Platform::Assets::AssetReferenceT<T>>& reference,
                                                      std::string tag = {}, bool allowDownloading = true,
                                                      ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                                      Token token = {}) {
        // The conversion to the untyped pointer is needed: passing the typed one on would select
        // this same overload again and never end.
        return LoadAssetAsync<T>(AssetReferencePtr(reference), std::move(tag), allowDownloading, std::move(progress),
                                 std::move(policy), token);
    }
    /// Untyped: the asset as the base asset type, behind an untyped handle.
    Platform::Task<AsyncOperationHandle<>> LoadAssetAsync(const AssetKey& key, std::string tag = {},
                                                          bool allowDownloading = true, ProgressPtr progress = nullptr,
                                                          PolicyPtr policy = nullptr, Token token = {});
    Platform::Task<AsyncOperationHandle<>> LoadAssetAsync(const std::string& key, std::string tag = {},
                                                          bool allowDownloading = true, ProgressPtr progress = nullptr,
                                                          PolicyPtr policy = nullptr, Token token = {});
    // Returns the asset and not a handle: the reference keeps the operation handle itself, which
    // the typed form reads to learn of a failure.
    Platform::Task<std::shared_ptr<Platform::Assets::Asset>> LoadAssetAsync(const AssetReferencePtr& reference,
                                                                            std::string tag = {},
                                                                            bool allowDownloading = true,
                                                                            ProgressPtr progress = nullptr,
                                                                            PolicyPtr policy = nullptr, Token token = {});

    /// Additive by default; once started, the scene load runs to its end whatever the token.
    virtual Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const AssetKey& key, std::string tag = {},
        Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Additive,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, bool allowDownloading = true, ProgressPtr progress = nullptr,
        PolicyPtr policy = nullptr, Token token = {}) = 0;
    // Optional arguments are positional: a caller who wants to pass a token has to write the nine
    // arguments before it, from the key to the policy.
    virtual Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const std::string& key, std::string tag = {},
        Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Additive,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, bool allowDownloading = true, ProgressPtr progress = nullptr,
        PolicyPtr policy = nullptr, Token token = {}) = 0;
    // The defaults repeat those of the two forms above and have to be changed together, otherwise
    // the same call would behave differently depending on the kind of key.
    virtual Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const AssetReferencePtr& reference, std::string tag = {},
        Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Additive,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, bool allowDownloading = true, ProgressPtr progress = nullptr,
        PolicyPtr policy = nullptr, Token token = {}) = 0;

    /// An unload takes no token: once started it runs to its end.
    virtual Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(const SceneInstance& scene,
                                                                                 bool autoReleaseHandle = true,
                                                                                 ProgressPtr progress = nullptr) = 0;
    // An untyped handle does not prove at compile time that it belongs to a scene load; the caller
    // has to pass one that does.
    virtual Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(const AsyncOperationHandle<>& handle,
                                                                                 bool autoReleaseHandle = true,
                                                                                 ProgressPtr progress = nullptr) = 0;
    virtual Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(
        const AsyncOperationHandle<SceneInstance>& handle, bool autoReleaseHandle = true,
        ProgressPtr progress = nullptr) = 0;

    /// Works whatever the service's state; see AddressableUtils::ReleaseOperationHandle.
    virtual void ReleaseOperationHandle(const AsyncOperationHandle<>& handle, bool throwIfHasException = true) = 0;
    // A template cannot be virtual, so the type is dropped here and the single virtual does the
    // work. For an argument that is already untyped, the virtual is an equal match and wins as a
    // non-template, which ends the chain.
    template <class T>
    void ReleaseOperationHandle(const AsyncOperationHandle<T>& handle, bool throwIfHasException = true) {
        ReleaseOperationHandle(AsyncOperationHandle<>(handle), throwIfHasException);
    }

private:
    // Takes the key by value: the body is a coroutine that suspends, and the callers may pass a
    // temporary such as AssetKey(key).
    template <class T>
    Platform::Task<AssetHandle<T>> LoadTypedAsync(AssetKey key, KeyForm form, std::string tag, bool allowDownloading,
                                                  ProgressPtr progress, PolicyPtr policy, Token token);
};

// Defined in the header because it is instantiated for the types its callers use. It bridges the
// typed result over the untyped core: the loader writes the handle into a shared holder, and this
// coroutine reads it when the core is done.
template <class T>
Platform::Task<AssetHandle<T>> IAddressableService::LoadTypedAsync(AssetKey key, KeyForm form, std::string tag,
                                                                   bool allowDownloading, ProgressPtr progress,
                                                                   PolicyPtr policy, Token token) {
    // Held by shared pointer because both the closure and this coroutine use it, and copies of the
    // closure made by std::function must still write to the same handle.
    auto result = std::make_shared<AssetHandle<T>>();
    // The closure captures its own copy of the key. Because the lambda is itself a coroutine, its
    // captures live in the closure object and not in the coroutine's frame, so the core must keep
    // the loader alive until the task it returned has ended.
    auto loading = LoadAssetCoreAsync(key, form, std::move(tag), allowDownloading, std::move(progress), std::move(policy),
                                      token, [key, result](ProgressPtr sink, Token loadToken) -> Platform::Task<std::exception_ptr> {
                                          // The sink and the token used are the ones the core
                                          // passes in, which lets the core put its own choice of
                                          // token in place of the caller's.
                                          auto load = AddressableUtils::LoadAssetAsync<T>(key, std::move(sink), loadToken);
                                          *result = co_await std::move(load);
                                          // The operation's error is returned as a value, not
                                          // thrown: the handle is already stored, so the caller
                                          // can still get it in failed status while the core
                                          // learns of the failure from a non-null pointer.
                                          co_return result->OperationException();
                                      });
    // Guard and download errors are rethrown here, and the return below is then skipped.
    co_await std::move(loading);
    co_return *result;
}

// Follows the pattern of LoadTypedAsync with an asset pointer in the holder, and marks the key as
// KeyForm::Reference.
template <class T>
Platform::Task<std::shared_ptr<T>> IAddressableService::LoadAssetAsync(const AssetReferencePtr& reference, std::string tag,
                                                                       bool allowDownloading, ProgressPtr progress,
                                                                       PolicyPtr policy, Token token) {
    // Starts out as a null pointer and stays null when the loader yields no asset of type T.
    auto result = std::make_shared<std::shared_ptr<T>>();
    // The key is a temporary here and is gone once this statement ends, so the core has to copy it
    // before returning an unfinished task.
    auto loading = LoadAssetCoreAsync(AssetKey(reference), KeyForm::Reference, std::move(tag), allowDownloading,
                                      std::move(progress), std::move(policy), token,
                                      [reference, result](ProgressPtr sink, Token loadToken) -> Platform::Task<std::exception_ptr> {
                                          auto load = AddressableUtils::LoadAssetReferenceAsync<T>(reference, std::move(sink),
                                                                                                   loadToken);
                                          *result = co_await std::move(load);
                                          // The loading helper hands back just the asset, so the
                                          // error is taken from the handle kept in the reference,
                                          // which must be non-null by this point.
                                          co_return reference->OperationHandle().OperationException();
                                      });
    co_await std::move(loading);
    co_return *result;
}

}  // namespace Wendax::Assets
