/*
 * Offers one asset service whose downloads, scene loads and unloads accept a key in several forms
 * and funnel each form into one private core. A load is built from the other parts: it asks
 * whether the content is downloaded, downloads it when that is allowed, and then runs a loader.
 * Derived variants do not replace these paths; they step in through a few protected virtual calls
 * that decide how a check or a download is carried out. Status, flags, default policy, operations
 * factory and cache are shared by the calls, so start-up has to finish before the cores let a
 * caller through.
 */
#pragma once
// The asset service over the asset system: state, start-up, guards, the queries whether content
// is downloaded or reachable, sizes, downloads, and loads (CommonAddressableServiceLoads.cpp).
//
// Start-up: Configure (the module's configure step) takes the enabled flag, the registry and the
// loggers; RunAsync (its run step) initialises the asset system, updates catalogues when asked,
// runs the variant's hook and makes the service ready. A failed initialisation, check or update
// is logged and start-up goes on. Main thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AddressableRegistry.h"
#include "assets/AddressableServiceConfig.h"
#include "assets/DownloadedAssetsCache.h"
#include "assets/IAddressableService.h"
#include "framework/ILogger.h"

namespace Wendax::Assets {

// Abstract base of the service variants. Methods marked final fix the public contract, so a
// variant changes behaviour through the protected virtual calls and through IsInternetReachable,
// which stays open to overriding.
class CommonAddressableService : public IAddressableService {
public:
    using IsDownloadedCheck = std::function<bool()>;
    using IsDownloadedAsyncCheck = std::function<Platform::Task<bool>(Token token)>;
    using DownloadRunner =
        std::function<Platform::Task<void>(std::shared_ptr<IOperation>, std::shared_ptr<IOperationPolicy>, Token)>;

    /// 0 not configured, 1 configured, 2 ready.
    std::int32_t ServiceStatus() const { return _serviceStatus; }
    // Stays true once the service is ready: status 1 gives configured but not ready, status 2
    // gives both.
    bool IsConfigured() const { return _serviceStatus > 0; }
    // Says that start-up has run to its end, not that the asset system came up, because start-up
    // goes on after a failed initialisation. Ask IsEnabled for the stricter answer.
    bool IsReady() const final { return _serviceStatus == 2; }
    // Needs all three conditions. With the flag on and status 2 but a failed initialisation,
    // IsReady is true and this is false.
    bool IsEnabled() const final { return _enabled && _initialized && _serviceStatus == 2; }
    // The bare configured flag, which can be true while IsEnabled is still false, for instance at
    // status 1.
    bool IsEnabledInternal() const { return _enabled; }
    // The optional can be empty, so test it or call AssertRegistryExists before reading through
    // it.
    const std::optional<AddressableRegistry>& Registry() const { return _registry; }

    void Configure(const AddressableServiceConfig& config);
    Platform::Task<void> RunAsync(const AddressableServiceConfig& config, Token token);

    bool IsInternetReachable() override;
    Platform::Task<void> WaitForInternetReachableAsync(Token token = {}) final;
    bool IsAssetExists(const AssetKey& key) final;
    bool IsAssetExists(const std::string& key) final;

    bool IsDownloaded(const AssetKey& key) final;
    bool IsDownloaded(const std::string& key) final;
    bool IsDownloaded(const KeyCollection& keys) final;
    bool IsDownloaded(const AssetReferencePtr& reference) final;
    Platform::Task<bool> IsDownloadedAsync(const AssetKey& key, Token token = {}) final;
    Platform::Task<bool> IsDownloadedAsync(const std::string& key, Token token = {}) final;
    Platform::Task<bool> IsDownloadedAsync(const KeyCollection& keys, Token token = {}) final;
    Platform::Task<bool> IsDownloadedAsync(const AssetReferencePtr& reference, Token token = {}) final;
    bool IsReachable(const AssetKey& key) final;
    bool IsReachable(const std::string& key) final;
    bool IsReachable(const KeyCollection& keys) final;
    bool IsReachable(const AssetReferencePtr& reference) final;
    Platform::Task<bool> IsReachableAsync(const AssetKey& key, Token token = {}) final;
    Platform::Task<bool> IsReachableAsync(const std::string& key, Token token = {}) final;
    Platform::Task<bool> IsReachableAsync(const KeyCollection& keys, Token token = {}) final;
    Platform::Task<bool> IsReachableAsync(const AssetReferencePtr& reference, Token token = {}) final;
    std::int64_t GetDownloadSize(const AssetKey& key) final;
    std::int64_t GetDownloadSize(const std::string& key) final;
    std::int64_t GetDownloadSize(const KeyCollection& keys) final;
    std::int64_t GetDownloadSize(const AssetReferencePtr& reference) final;
    Platform::Task<std::int64_t> GetDownloadSizeAsync(const AssetKey& key, Token token = {}) final;
    Platform::Task<std::int64_t> GetDownloadSizeAsync(const std::string& key, Token token = {}) final;
    Platform::Task<std::int64_t> GetDownloadSizeAsync(const KeyCollection& keys, Token token = {}) final;
    Platform::Task<std::int64_t> GetDownloadSizeAsync(const AssetReferencePtr& reference, Token token = {}) final;
    // This family reports failure by throwing from the awaited task. A null policy selects the
    // service's default one, and the optional sink travels inside the operation made for the
    // download.
    Platform::Task<void> DownloadAsync(const AssetKey& key, std::string tag = {}, ProgressPtr progress = nullptr,
                                       PolicyPtr policy = nullptr, Token token = {}) final;
    Platform::Task<void> DownloadAsync(const std::string& key, std::string tag = {}, ProgressPtr progress = nullptr,
                                       PolicyPtr policy = nullptr, Token token = {}) final;
    Platform::Task<void> DownloadAsync(const KeyCollection& keys, std::string tag = {}, ProgressPtr progress = nullptr,
                                       PolicyPtr policy = nullptr, Token token = {}) final;
    Platform::Task<void> DownloadAsync(const AssetReferencePtr& reference, std::string tag = {},
                                       ProgressPtr progress = nullptr, PolicyPtr policy = nullptr, Token token = {}) final;
    // This family turns a failed download into false and a log entry. The guards still throw:
    // calling it before the service is ready, or while it is disabled, gives an exception and not
    // false.
    Platform::Task<bool> TryDownloadAsync(const AssetKey& key, std::string tag = {}, ProgressPtr progress = nullptr,
                                          PolicyPtr policy = nullptr, Token token = {}) final;
    Platform::Task<bool> TryDownloadAsync(const std::string& key, std::string tag = {}, ProgressPtr progress = nullptr,
                                          PolicyPtr policy = nullptr, Token token = {}) final;
    Platform::Task<bool> TryDownloadAsync(const KeyCollection& keys, std::string tag = {}, ProgressPtr progress = nullptr,
                                          PolicyPtr policy = nullptr, Token token = {}) final;
    Platform::Task<bool> TryDownloadAsync(const AssetReferencePtr& reference, std::string tag = {},
                                          ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                          Token token = {}) final;

    using IAddressableService::DownloadGroupAsync;
    using IAddressableService::GetGroupDownloadSize;
    using IAddressableService::GetGroupDownloadSizeAsync;
    using IAddressableService::IsGroupDownloaded;
    using IAddressableService::IsGroupDownloadedAsync;
    using IAddressableService::IsGroupReachable;
    using IAddressableService::IsGroupReachableAsync;
    // The using lines above matter: declaring these names here would otherwise hide the base
    // class's other overloads of them from callers that hold this type.
    bool IsGroupDownloaded(const AssetGroupQuery& query) final;
    Platform::Task<bool> IsGroupDownloadedAsync(const AssetGroupQuery& query, Token token = {}) final;
    bool IsGroupReachable(const AssetGroupQuery& query) final;
    Platform::Task<bool> IsGroupReachableAsync(const AssetGroupQuery& query, Token token = {}) final;
    std::int64_t GetGroupDownloadSize(const AssetGroupQuery& query) final;
    Platform::Task<std::int64_t> GetGroupDownloadSizeAsync(const AssetGroupQuery& query, Token token = {}) final;
    Platform::Task<void> DownloadGroupAsync(const AssetGroupQuery& query, std::string tag = {},
                                            ProgressPtr progress = nullptr, PolicyPtr policy = nullptr,
                                            Token token = {}) final;

    // The form must match what the key holds, because it selects the string, reference or plain
    // key overload for the check and the download. The loader hands back the operation's error as
    // a value; null counts as success.
    Platform::Task<void> LoadAssetCoreAsync(const AssetKey& key, KeyForm form, std::string tag, bool allowDownloading,
                                            ProgressPtr progress, PolicyPtr policy, Token token,
                                            AssetLoader loader) final;
    // The returned handle may belong to a failed operation, since an error reported by the handle
    // itself is not thrown. Callers need to look at the handle as well as catch exceptions.
    Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const AssetKey& key, std::string tag = {},
        Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Additive,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, bool allowDownloading = true, ProgressPtr progress = nullptr,
        PolicyPtr policy = nullptr, Token token = {}) final;
    Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const std::string& key, std::string tag = {},
        Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Additive,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, bool allowDownloading = true, ProgressPtr progress = nullptr,
        PolicyPtr policy = nullptr, Token token = {}) final;
    Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneAsync(
        const AssetReferencePtr& reference, std::string tag = {},
        Platform::LoadSceneMode loadSceneMode = Platform::LoadSceneMode::Additive,
        Platform::Assets::LocalPhysicsMode localPhysicsMode = Platform::Assets::LocalPhysicsMode::None,
        bool activateOnLoad = true, int priority = 100, bool allowDownloading = true, ProgressPtr progress = nullptr,
        PolicyPtr policy = nullptr, Token token = {}) final;
    // Takes no token, so an unload cannot be cancelled through this interface once it has been
    // asked for.
    Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(const SceneInstance& scene,
                                                                         bool autoReleaseHandle = true,
                                                                         ProgressPtr progress = nullptr) final;
    Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(const AsyncOperationHandle<>& handle,
                                                                         bool autoReleaseHandle = true,
                                                                         ProgressPtr progress = nullptr) final;
    Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle,
                                                                         bool autoReleaseHandle = true,
                                                                         ProgressPtr progress = nullptr) final;
    using IAddressableService::ReleaseOperationHandle;
    void ReleaseOperationHandle(const AsyncOperationHandle<>& handle, bool throwIfHasException = true) final;

    // Guards: InvalidOperationException with the guard's message.
    void AssertServiceConfigured() const;
    // Guards are separate so that each refusal carries its own message. The download and load
    // cores call ready, enabled and initialised in that order.
    void AssertServiceReady() const;
    void AssertAddressableInitialized() const;
    // Looks at the configured flag and not at IsEnabled, which would mix in the initialisation
    // that has its own guard.
    void AssertServiceEnabled() const;
    void AssertRegistryExists() const;

protected:
    // Protected, because only a variant that supplies the pure virtual calls below can be a
    // complete service.
    CommonAddressableService() = default;

    // The variant's decisions, in slot order.
    virtual Platform::Task<void> RunInternalAsync(const AddressableServiceConfig& config, Token token);
    // The ordinary check arrives as a callable, so the variant chooses whether and when to run it
    // and may answer without it.
    virtual bool IsDownloadedInternal(const AssetKey& key, const IsDownloadedCheck& isDownloaded) = 0;
    // Asynchronous twin of the call above; the callable takes a token, so the variant can pass its
    // own on to the check.
    virtual Platform::Task<bool> IsDownloadedInternalAsync(const AssetKey& key, const IsDownloadedAsyncCheck& isDownloadedAsync,
                                                           Token token) = 0;
    // The caller judges the result by the operation's status after this task ends, not by the task
    // alone. An override that returns without bringing the operation to Succeeded, for example by
    // never calling the runner, has therefore reported a failed download.
    virtual Platform::Task<void> DownloadInternalAsync(std::shared_ptr<IOperation> operation,
                                                       std::shared_ptr<IOperationPolicy> policy,
                                                       DownloadRunner runDownloadOperation, Token token) = 0;

    /// The caller's token, or the global one.
    static Token Resolve(Token token);
    /// Writes through the configured loggers (nothing without any).
    void Log(Loggers::LogLevel level, const std::string& message) const;

private:
    Platform::Task<bool> InitializeAddressablesAsync(Token token);
    Platform::Task<std::optional<std::vector<std::string>>> CheckForCatalogUpdatesAsync(Token token);
    Platform::Task<void> UpdateCatalogsAsync(std::vector<std::string> catalogs, Token token);
    /// Awaits the asset system's operation (the token is not observed: start-up steps run to their end).
    static Platform::Task<Platform::Assets::AsyncOperationStatus> WaitForOperationComplete(AsyncOperationHandle<> handle,
                                                                                          Token token);

    // Private overload behind the public forms: the key identifies the content and the callable
    // does the asking. Its second parameter keeps it apart from the public overloads.
    bool IsDownloaded(const AssetKey& cacheKey, const IsDownloadedCheck& check);
    // Key and check are taken by value, so the task does not depend on the caller's arguments
    // staying alive while it is suspended.
    Platform::Task<bool> IsDownloadedAsync(AssetKey cacheKey, IsDownloadedAsyncCheck check, Token token);
    /// The core of every download: guards, policy, the variant's run, the cache, the outcome.
    Platform::Task<bool> DownloadAsync(AssetKey cacheKey, bool throwExceptions, std::shared_ptr<IOperation> operation,
                                       PolicyPtr policy, Token token);
    KeyCollection GroupKeys(const AssetGroupQuery& query) const;
    // Common end of the three LoadSceneAsync overloads, which differ just in the KeyForm they
    // pass. It wraps the scene call in a loader and leaves checking, downloading and progress to
    // LoadCoreAsync.
    Platform::Task<AsyncOperationHandle<SceneInstance>> LoadSceneCoreAsync(AssetKey key, KeyForm form, std::string tag,
                                                                           Platform::LoadSceneMode loadSceneMode,
                                                                           Platform::Assets::LocalPhysicsMode localPhysicsMode,
                                                                           bool activateOnLoad, int priority,
                                                                           bool allowDownloading, ProgressPtr progress,
                                                                           PolicyPtr policy, Token token);
    using Unloader = std::function<Platform::Task<AsyncOperationHandle<SceneInstance>>(ProgressPtr progress)>;
    // Puts guards and progress reporting around the given unloader, so that the three
    // UnloadSceneAsync overloads supply nothing but the actual call.
    Platform::Task<AsyncOperationHandle<SceneInstance>> UnloadCoreAsync(ProgressPtr progress, Unloader unload);
    /// The nine steps of every load; `notDownloaded` is the message for content that may not be
    /// downloaded.
    Platform::Task<void> LoadCoreAsync(AssetKey key, KeyForm form, const char* notDownloaded, std::string tag,
                                       bool allowDownloading, ProgressPtr progress, PolicyPtr policy, Token token,
                                       AssetLoader loader);
    /// The service's own downloaded check and download for a key form (so variants change loads too).
    Platform::Task<bool> IsDownloadedAsync(const AssetKey& key, KeyForm form, Token token);
    // Picks the public overload that matches the form, so that the operations factory receives the
    // string or reference itself and not the AssetKey around it.
    Platform::Task<void> DownloadAsync(const AssetKey& key, KeyForm form, std::string tag, ProgressPtr progress,
                                       PolicyPtr policy, Token token);
    // The guard sequence shared by loads and unloads. Downloads run the same three guards in their
    // own core.
    void AssertLoadable() const;

    // Set apart from the initialisation result below, so that a service switched off and one that
    // failed to initialise give different messages.
    bool _enabled = false;
    bool _initialized = false;
    // Holds 0, 1 or 2 as listed at ServiceStatus. Raising it to 2 opens the guarded paths, so
    // whatever those paths read without a check must be in place first.
    std::int32_t _serviceStatus = 0;
    std::shared_ptr<Loggers::ILogger> _logger;
    // Stands in whenever a download is requested with a null policy.
    std::shared_ptr<IOperationPolicy> _defaultPolicy;
    // May be null early on. Creating an operation tolerates that by giving a null operation, which
    // is harmless just because the ready guard throws before the operation is touched.
    std::shared_ptr<IOperationsFactory> _operationsFactory;
    // The download core reads through this optional without testing it, so it must hold a value
    // before the status becomes 2. That core adds a key only after its operation has ended as
    // Succeeded; failed downloads leave no entry.
    std::optional<DownloadedAssetsCache> _downloadedAssetsCache;
    std::optional<AddressableRegistry> _registry;
    std::exception_ptr _initializeAddressablesException;
};

}  // namespace Wendax::Assets
