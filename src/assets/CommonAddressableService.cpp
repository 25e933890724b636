// The asset service's state, start-up, guards and queries.
#include "assets/CommonAddressableService.h"

#include <algorithm>

#include "app/EngineCancellationTokenSource.h"
#include "assets/DefaultOperationsFactory.h"
#include "framework/LoggerUtils.h"
#include "framework/NetworkUtils.h"
#include "platform/core/Errors.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Wendax::Assets {

using Loggers::LogLevel;
using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

namespace {

// Size given to the cache of keys found downloaded. A key that is not in the cache is simply
// checked again.
constexpr std::int32_t DownloadedCacheSize = 32;

}  // namespace

// First start-up step: it sets the enabled flag, the registry and the logger, and moves the status
// to 1. RunAsync relies on these and moves the status to 2. An unreadable registry does not stop
// start-up, but the group queries then throw in AssertRegistryExists.
void CommonAddressableService::Configure(const AddressableServiceConfig& config) {
    _enabled = config.Enabled;
    std::exception_ptr registryError;
    try {
        _registry = AddressableRegistry::LoadFromResources();
    } catch (...) {
        // Content the game shipped: an unreadable registry counts as a missing one.
        _registry.reset();
        // Kept for later because the logger is only fetched below, and the message should go to
        // the logger of this configuration.
        registryError = std::current_exception();
    }
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, false);
    _serviceStatus = 1;
    if (registryError)
        Log(LogLevel::Error, "Failed to read the registry '" + std::string(AddressableRegistry::RegistryFilename) + "'.\n" +
                                 Platform::FullText(registryError));
    Log(LogLevel::Information, "Service configured.");
}

// Second start-up step, to be run after Configure. Status 2 means that start-up has ended, not
// that everything worked: it is also reached when the service is disabled or the initialisation
// fails. _enabled and _initialized tell those cases apart. An exception from a step leaves the
// status where it was.
Platform::Task<void> CommonAddressableService::RunAsync(const AddressableServiceConfig& config, Token token) {
    // Copied before the first wait: the caller's configuration need not outlive the step.
    const AddressableServiceConfig settings = config;
    _defaultPolicy = settings.DefaultPolicy;
    _operationsFactory = settings.OperationsFactory ? settings.OperationsFactory : std::make_shared<DefaultOperationsFactory>();
    // Has to exist before the status becomes 2, because IsDownloaded uses it right after the ready
    // and enabled checks.
    _downloadedAssetsCache.emplace(DownloadedCacheSize);
    if (_enabled) {
        auto initializing = InitializeAddressablesAsync(token);
        bool initialized = co_await std::move(initializing);
        if (initialized && settings.PerformCatalogUpdates) {
            auto checking = CheckForCatalogUpdatesAsync(token);
            auto catalogs = co_await std::move(checking);
            // No value means that the check failed, an empty list that there is nothing to update;
            // both skip the update and let start-up continue.
            if (catalogs && !catalogs->empty()) {
                auto updating = UpdateCatalogsAsync(std::move(*catalogs), token);
                co_await std::move(updating);
            }
        }
    }
    // Runs for a disabled service too, and before the status becomes 2, so queries guarded by
    // AssertServiceReady still throw during this step. The settings passed by reference live in
    // this coroutine's frame until it finishes.
    auto hook = RunInternalAsync(settings, token);
    co_await std::move(hook);
    _serviceStatus = 2;
    Log(LogLevel::Information, "Service ready.");
}

// Nothing to do here. RunAsync awaits the step last, so work placed in it delays readiness, and an
// exception from it keeps the service from becoming ready.
Platform::Task<void> CommonAddressableService::RunInternalAsync(const AddressableServiceConfig&, Token) {
    return Platform::CompletedTask();
}

// Reports failure as false instead of throwing, which makes RunAsync skip the catalog steps but
// still finish.
Platform::Task<bool> CommonAddressableService::InitializeAddressablesAsync(Token token) {
    Log(LogLevel::Information, "Initializing addressables.");
    auto handle = AssetSystem::InitializeAsync();
    auto waiting = WaitForOperationComplete(handle, token);
    const bool succeeded = co_await std::move(waiting) == AsyncOperationStatus::Succeeded;
    if (succeeded) {
        _initialized = true;
        Log(LogLevel::Information, "Addressables successfully initialized.");
    } else {
        // Read while the handle is still held, and kept because AssertAddressableInitialized
        // attaches it as the cause of its own exception much later.
        _initializeAddressablesException = handle.OperationException();
        Log(LogLevel::Error, "Failed to initialize addressables. Disable service.\n" +
                                 Platform::FullText(_initializeAddressablesException));
    }
    // With false the release does not throw the operation's exception, which has already been
    // logged and stored.
    AddressableUtils::ReleaseOperationHandle(handle, false);
    co_return succeeded;
}

// The optional separates a failed check (no value) from a successful one that found nothing (an
// empty list).
Platform::Task<std::optional<std::vector<std::string>>> CommonAddressableService::CheckForCatalogUpdatesAsync(Token token) {
    Log(LogLevel::Information, "Checking for catalog updates.");
    auto handle = AssetSystem::CheckForCatalogUpdates();
    auto waiting = WaitForOperationComplete(handle, token);
    std::optional<std::vector<std::string>> catalogs;
    if (co_await std::move(waiting) == AsyncOperationStatus::Succeeded) {
        Log(LogLevel::Information, "Checking for catalog updates successfully completed.");
        // Taken into the local before the handle is released, since the result belongs to the
        // operation.
        catalogs = handle.Result();
    } else {
        Log(LogLevel::Error, "Failed to check for catalog updates.\n" + Platform::FullText(handle.OperationException()));
    }
    AddressableUtils::ReleaseOperationHandle(handle, false);
    co_return catalogs;
}

// A failed update is logged and not thrown, so the service still becomes ready. The list is taken
// by value and handed on to the asset system.
Platform::Task<void> CommonAddressableService::UpdateCatalogsAsync(std::vector<std::string> catalogs, Token token) {
    Log(LogLevel::Information, "Updaing catalogs.");
    auto handle = AssetSystem::UpdateCatalogs(std::move(catalogs));
    auto waiting = WaitForOperationComplete(handle, token);
    if (co_await std::move(waiting) == AsyncOperationStatus::Succeeded)
        Log(LogLevel::Information, "Updaing catalogs successfully completed.");
    else
        Log(LogLevel::Error, "Failed to update catalogs.\n" + Platform::FullText(handle.OperationException()));
    AddressableUtils::ReleaseOperationHandle(handle, false);
}

// The outcome is read from the handle's status, which lets the callers branch on a value and fetch
// the exception from their own handle. The token is unnamed and takes no part: cancelling it does
// not shorten the wait.
Platform::Task<AsyncOperationStatus> CommonAddressableService::WaitForOperationComplete(AsyncOperationHandle<> handle,
                                                                                       Token) {
    auto completion = handle.Task();
    co_await std::move(completion);
    co_return handle.Status();
}

// Without a logger the message is dropped, which also covers calls made before Configure.
void CommonAddressableService::Log(LogLevel level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

// A token that can never be cancelled, such as a default one, is replaced by the engine's global
// token, so that a call without its own token still follows engine-wide cancellation.
Token CommonAddressableService::Resolve(Token token) {
    return token.CanBeCanceled() ? token : Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
}

// Passes from status 1 on, thus during RunAsync as well; AssertServiceReady below holds out for
// status 2.
void CommonAddressableService::AssertServiceConfigured() const {
    if (_serviceStatus < 1) throw Platform::InvalidOperationException("Service is not configured.");
}

void CommonAddressableService::AssertServiceReady() const {
    if (_serviceStatus != 2) throw Platform::InvalidOperationException("Service is not ready.");
}

// The inner exception is the one InitializeAddressablesAsync stored; it is empty when no
// initialisation was attempted, as with a disabled service.
void CommonAddressableService::AssertAddressableInitialized() const {
    if (!_initialized) throw Platform::InvalidOperationException("Addressable is not initialized.", _initializeAddressablesException);
}

void CommonAddressableService::AssertServiceEnabled() const {
    if (!_enabled) throw Platform::InvalidOperationException("Service is not enabled.");
}

// Fails after Configure could not load a registry, whatever the state of the rest of the service.
void CommonAddressableService::AssertRegistryExists() const {
    if (!_registry) throw Platform::InvalidOperationException("AddressableRegistry not exists.");
}

bool CommonAddressableService::IsInternetReachable() { return NetworkUtils::IsInternetReachable(); }

Platform::Task<void> CommonAddressableService::WaitForInternetReachableAsync(Token token) {
    return NetworkUtils::WaitForInternetReachableAsync(token);
}

bool CommonAddressableService::IsAssetExists(const AssetKey& key) {
    AssertServiceReady();
    // Plain equality: only a string key can equal a locator's key.
    const auto* text = key.String();
    // Any other kind of key gives false, with no search.
    return text && IsAssetExists(*text);
}

// A linear search through the keys of each locator, so its cost grows with the catalogs. True
// means that a locator knows the key, not that the content is on the device.
bool CommonAddressableService::IsAssetExists(const std::string& key) {
    AssertServiceReady();
    for (const auto& locator : AssetSystem::ResourceLocators()) {
        const auto& keys = locator->Keys();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
    }
    return false;
}

// Shared by the overloads below. Only a true answer is cached, because a miss can turn true after
// a download; each miss runs the check again. A hit skips the check altogether, so cacheKey and
// check must describe the same content. Throws before the service is ready and gives false when it
// is disabled.
bool CommonAddressableService::IsDownloaded(const AssetKey& cacheKey, const IsDownloadedCheck& check) {
    AssertServiceReady();
    if (!_enabled) return false;
    if (_downloadedAssetsCache->Contains(cacheKey)) return true;
    const bool downloaded = IsDownloadedInternal(cacheKey, check);
    if (downloaded) _downloadedAssetsCache->Add(cacheKey);
    return downloaded;
}

// The key and the check are taken by value because they are used after the coroutine may have been
// suspended. Two calls for one key can both miss the cache and both ask; each then adds the same
// key.
Platform::Task<bool> CommonAddressableService::IsDownloadedAsync(AssetKey cacheKey, IsDownloadedAsyncCheck check,
                                                                 Token token) {
    AssertServiceReady();
    if (!_enabled) co_return false;
    if (_downloadedAssetsCache->Contains(cacheKey)) co_return true;
    auto asking = IsDownloadedInternalAsync(cacheKey, check, token);
    const bool downloaded = co_await std::move(asking);
    if (downloaded) _downloadedAssetsCache->Add(cacheKey);
    co_return downloaded;
}

// This overload and the three below differ in the key type alone: the AssetKey form serves the
// cache, while the lambda keeps the original type so that the matching AddressableUtils overload
// is chosen.
bool CommonAddressableService::IsDownloaded(const AssetKey& key) {
    return IsDownloaded(key, [key] { return AddressableUtils::IsDownloaded(key); });
}
bool CommonAddressableService::IsDownloaded(const std::string& key) {
    return IsDownloaded(AssetKey(key), [key] { return AddressableUtils::IsDownloaded(key); });
}
bool CommonAddressableService::IsDownloaded(const KeyCollection& keys) {
    return IsDownloaded(AssetKey(keys), [keys] { return AddressableUtils::IsDownloaded(keys); });
}
bool CommonAddressableService::IsDownloaded(const AssetReferencePtr& reference) {
    return IsDownloaded(AssetKey(reference), [reference] { return AddressableUtils::IsDownloaded(reference); });
}

// The lambdas here and below copy the key instead of holding a reference, since the check may run
// after the caller's argument is gone.
Platform::Task<bool> CommonAddressableService::IsDownloadedAsync(const AssetKey& key, Token token) {
    return IsDownloadedAsync(key, [key](Token t) { return AddressableUtils::IsDownloadedAsync(key, t); }, token);
}
Platform::Task<bool> CommonAddressableService::IsDownloadedAsync(const std::string& key, Token token) {
    return IsDownloadedAsync(AssetKey(key), [key](Token t) { return AddressableUtils::IsDownloadedAsync(key, t); }, token);
}
Platform::Task<bool> CommonAddressableService::IsDownloadedAsync(const KeyCollection& keys, Token token) {
    return IsDownloadedAsync(AssetKey(keys), [keys](Token t) { return AddressableUtils::IsDownloadedAsync(keys, t); },
                             token);
}
Platform::Task<bool> CommonAddressableService::IsDownloadedAsync(const AssetReferencePtr& reference, Token token) {
    return IsDownloadedAsync(
        AssetKey(reference), [reference](Token t) { return AddressableUtils::IsDownloadedAsync(reference, t); }, token);
}

namespace {

// The order matters: content on the device is reachable offline, and the network is asked only on
// a miss. A service that is not enabled gives false before the ready check inside IsDownloaded can
// throw. With internet, a key that is not downloaded gives true without a look at whether a
// locator knows it.
template <class Service, class Key>
bool Reachable(Service& service, const Key& key) {
    if (!service.IsEnabledInternal()) return false;
    return service.IsDownloaded(key) || service.IsInternetReachable();
}

// The key is a copy because the callers pass references that may end before the coroutine resumes.
// The service is held by reference and must outlive the task.
template <class Service, class Key>
Platform::Task<bool> ReachableAsync(Service& service, Key key, Token token) {
    if (!service.IsEnabledInternal()) co_return false;
    auto downloaded = service.IsDownloadedAsync(key, token);
    co_return (co_await std::move(downloaded)) || service.IsInternetReachable();
}

}  // namespace

bool CommonAddressableService::IsReachable(const AssetKey& key) { return Reachable(*this, key); }
bool CommonAddressableService::IsReachable(const std::string& key) { return Reachable(*this, key); }
bool CommonAddressableService::IsReachable(const KeyCollection& keys) { return Reachable(*this, keys); }
bool CommonAddressableService::IsReachable(const AssetReferencePtr& reference) { return Reachable(*this, reference); }
Platform::Task<bool> CommonAddressableService::IsReachableAsync(const AssetKey& key, Token token) {
    return ReachableAsync(*this, key, token);
}
Platform::Task<bool> CommonAddressableService::IsReachableAsync(const std::string& key, Token token) {
    return ReachableAsync(*this, key, token);
}
Platform::Task<bool> CommonAddressableService::IsReachableAsync(const KeyCollection& keys, Token token) {
    return ReachableAsync(*this, keys, token);
}
Platform::Task<bool> CommonAddressableService::IsReachableAsync(const AssetReferencePtr& reference, Token token) {
    return ReachableAsync(*this, reference, token);
}

// In this and the next three overloads -1 stands for a disabled service, so a caller that adds up
// sizes has to test for it first.
std::int64_t CommonAddressableService::GetDownloadSize(const AssetKey& key) {
    AssertServiceReady();
    return _enabled ? AddressableUtils::GetDownloadSize(key) : -1;
}
std::int64_t CommonAddressableService::GetDownloadSize(const std::string& key) {
    AssertServiceReady();
    return _enabled ? AddressableUtils::GetDownloadSize(key) : -1;
}
std::int64_t CommonAddressableService::GetDownloadSize(const KeyCollection& keys) {
    AssertServiceReady();
    return _enabled ? AddressableUtils::GetDownloadSize(keys) : -1;
}
std::int64_t CommonAddressableService::GetDownloadSize(const AssetReferencePtr& reference) {
    AssertServiceReady();
    return _enabled ? AddressableUtils::GetDownloadSize(reference) : -1;
}

// These overloads are plain functions, so a service that is not ready throws at the call and not
// at the await. The token goes through Resolve, unlike in IsDownloadedAsync, which hands it on
// unchanged.
Platform::Task<std::int64_t> CommonAddressableService::GetDownloadSizeAsync(const AssetKey& key, Token token) {
    AssertServiceReady();
    return _enabled ? AddressableUtils::GetDownloadSizeAsync(key, Resolve(token)) : Platform::FromResult<std::int64_t>(-1);
}
Platform::Task<std::int64_t> CommonAddressableService::GetDownloadSizeAsync(const std::string& key, Token token) {
    AssertServiceReady();
    return _enabled ? AddressableUtils::GetDownloadSizeAsync(key, Resolve(token)) : Platform::FromResult<std::int64_t>(-1);
}
Platform::Task<std::int64_t> CommonAddressableService::GetDownloadSizeAsync(const KeyCollection& keys, Token token) {
    AssertServiceReady();
    return _enabled ? AddressableUtils::GetDownloadSizeAsync(keys, Resolve(token)) : Platform::FromResult<std::int64_t>(-1);
}
Platform::Task<std::int64_t> CommonAddressableService::GetDownloadSizeAsync(const AssetReferencePtr& reference, Token token) {
    AssertServiceReady();
    return _enabled ? AddressableUtils::GetDownloadSizeAsync(reference, Resolve(token))
                    : Platform::FromResult<std::int64_t>(-1);
}

// Turns a query into the keys the registry lists for it. It throws without a registry, even for a
// disabled service, so where a caller places its _enabled test decides between an answer and an
// exception.
KeyCollection CommonAddressableService::GroupKeys(const AssetGroupQuery& query) const {
    AssertRegistryExists();
    return query.Keys(*_registry);
}

bool CommonAddressableService::IsGroupDownloaded(const AssetGroupQuery& query) {
    auto keys = GroupKeys(query);
    // A label form that matches nothing is reported as not downloaded instead of asking about an
    // empty key list; the other forms pass their list on even when it is empty.
    if (query.IsLabelForm() && keys->empty()) return false;
    return IsDownloaded(keys);
}

// The keys are collected before a task exists, so a missing registry throws at the call.
Platform::Task<bool> CommonAddressableService::IsGroupDownloadedAsync(const AssetGroupQuery& query, Token token) {
    return IsDownloadedAsync(GroupKeys(query), token);
}

bool CommonAddressableService::IsGroupReachable(const AssetGroupQuery& query) {
    // Tested before GroupKeys so that a disabled service answers false even when it has no
    // registry; the asynchronous form below keeps the same order.
    if (!_enabled) return false;
    return IsReachable(GroupKeys(query));
}

Platform::Task<bool> CommonAddressableService::IsGroupReachableAsync(const AssetGroupQuery& query, Token token) {
    if (!_enabled) return Platform::FromResult(false);
    return IsReachableAsync(GroupKeys(query), token);
}

// Collects the keys first, so a missing registry throws here even where a disabled service would
// otherwise give -1.
std::int64_t CommonAddressableService::GetGroupDownloadSize(const AssetGroupQuery& query) {
    return GetDownloadSize(GroupKeys(query));
}

Platform::Task<std::int64_t> CommonAddressableService::GetGroupDownloadSizeAsync(const AssetGroupQuery& query, Token token) {
    return GetDownloadSizeAsync(GroupKeys(query), token);
}

// A missing registry throws before any download starts. From there on the group is an ordinary
// download of a key list, under the caller's tag.
Platform::Task<void> CommonAddressableService::DownloadGroupAsync(const AssetGroupQuery& query, std::string tag,
                                                                  ProgressPtr progress, PolicyPtr policy, Token token) {
    return DownloadAsync(GroupKeys(query), std::move(tag), std::move(progress), std::move(policy), token);
}

void CommonAddressableService::ReleaseOperationHandle(const AsyncOperationHandle<>& handle, bool throwIfHasException) {
    AddressableUtils::ReleaseOperationHandle(handle, throwIfHasException);
}

}  // namespace Wendax::Assets
