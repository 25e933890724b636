/*
 * Connects the game to the asset service: configures it, then wraps its scene loads and downloads
 * with the game's own policies, tags and splash. Configure keeps the endpoint in a process-wide
 * static and gives the asset system a function that builds the remote address from it. The
 * download methods first ask whether the content is already there and fetch it only if not. The
 * splash is shared state as well: level loads report progress to it, and TryDownloadAsync may show
 * and hide it.
 */
#include "assets/AddressableHelper.h"

#include "app/ServiceSingleton.h"
#include "assets/AddressableService.h"
#include "assets/RepeatPolicy.h"
#include "assets/ZTOperationsFactory.h"
#include "framework/EngineConsoleLogger.h"
#include "framework/NetworkUtils.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/ProcessState.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikLogger.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Game {

using Wendax::Assets::IAddressableService;

std::string AddressableHelper::Endpoint = AddressableHelper::BuiltInEndpoint;
std::optional<std::string> AddressableHelper::UrlPathPrefix;

namespace {

// Returns a reference to a static built on first use, so setting and resetting the splash write to
// the same pointer that the loads read.
std::shared_ptr<ITransitionSplash>& Splash() {
    static std::shared_ptr<ITransitionSplash> splash;
    return splash;
}

IAddressableService& Service() { return Vornis::ServiceSingleton<IAddressableService>::Instance(); }

ProgressPtr SplashProgress() { return Splash() ? Splash()->Progress() : nullptr; }

// Key is taken by value: the coroutine frame holds its own copy, and the caller's argument may go
// away while the task is suspended. Errors of either service call reach whoever awaits.
template <class Key>
Platform::Task<void> DownloadUnlessDownloaded(Key key, std::string tag, ProgressPtr progress, PolicyPtr policy,
                                              Token token) {
    auto& service = Service();
    auto checking = service.IsDownloadedAsync(key, token);
    if (co_await std::move(checking)) co_return;
    auto downloading = service.DownloadAsync(key, std::move(tag), std::move(progress),
                                             policy ? std::move(policy) : AddressableHelper::DefaultPolicy(), token);
    co_await std::move(downloading);
}

}  // namespace

const PolicyPtr& AddressableHelper::DefaultPolicy() {
    static const PolicyPtr policy = Wendax::Assets::RepeatPolicy::CreateDefaultPolicy();
    return policy;
}

const PolicyPtr& AddressableHelper::DefaultInfinityPolicy() {
    static const PolicyPtr policy = Wendax::Assets::RepeatPolicy::CreateDefaultInfinityPolicy();
    return policy;
}

void AddressableHelper::Configure(Wendax::Assets::AddressableServiceConfig& config) {
    config.Enabled = true;
    config.PerformCatalogUpdates = true;
    config.DefaultPolicy = DefaultPolicy();
    // Every download also reports its start and end to the publisher.
    config.OperationsFactory = std::make_shared<ZentrikSdk::ZTOperationsFactory>();
    config.Loggers.push_back(std::make_shared<Wendax::Loggers::EngineConsoleLogger>(Wendax::Loggers::LogLevel::Error));
    config.Loggers.push_back(std::make_shared<ZentrikSdk::ZentrikLogger>("addressable_service", Wendax::Loggers::LogLevel::Error));
    const auto& cdn = ZentrikSdk::Zentrik::gameConfig().CdnEndpoint;
    // A missing or empty value leaves the current Endpoint in place.
    if (cdn && !cdn->empty()) Endpoint = *cdn;
    // The settings are fetched, changed in one field and put back, which keeps the others as they
    // were. RemoteUrl gets a function, not a string, so a later change of Endpoint shows the next
    // time it is called.
    auto settings = Platform::Assets::AssetSystem::Settings();
    settings.RemoteUrl = &AddressableHelper::RemoteContentUrl;
    Platform::Assets::AssetSystem::Configure(std::move(settings));
}

std::string AddressableHelper::RemoteContentUrl() {
    if (!UrlPathPrefix || UrlPathPrefix->empty()) return Endpoint;
    // Slashes are stripped from a copy and one is put back: a base ending in "//" with the prefix
    // "v2" ends in "/v2". A slash at the start of the prefix is not removed.
    auto base = Endpoint;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + *UrlPathPrefix;
}

std::pair<std::string, std::string> AddressableHelper::GetLocalizedExceptionMessage(const std::exception_ptr& exception) {
    // Connectivity is asked first, so while offline the exception's own text is not used. Without
    // a service instance the answer comes from NetworkUtils.
    auto* service = Wendax::Assets::AddressableService::Instance();
    const bool online = service ? service->IsInternetReachable() : Wendax::NetworkUtils::IsInternetReachable();
    if (!online) return {"Internet connection required.", "no_internet_connection"};
    return {exception ? Platform::ErrorMessage(exception) : "Undefined error.", ""};
}

Platform::Task<Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance>> AddressableHelper::LoadLevelAsync(
    const std::string& levelId, Token token) {
    // The level id serves as both key and tag. The splash's progress is looked up at the call, so
    // a splash set later gets no reports from this load.
    return Service().LoadSceneAsync(levelId, levelId, Platform::LoadSceneMode::Additive,
                                    Platform::Assets::LocalPhysicsMode::None, true, 100, true, SplashProgress(),
                                    DefaultInfinityPolicy(), token);
}

Platform::Task<bool> AddressableHelper::TryDownloadAsync(const std::string& key, std::string tag, bool showLoadingSplash,
                                                         ProgressPtr progress, PolicyPtr policy, Token token) {
    auto* service = Wendax::Assets::AddressableService::Instance();
    if (!service || !service->IsReady()) co_return false;
    // The coroutine frame keeps only a reference for key, so a copy is made before the first wait.
    const std::string target = key;
    auto checking = service->IsDownloadedAsync(target, token);
    if (co_await std::move(checking)) co_return true;
    // Asked after the downloaded check, so content already on the device gives true even when
    // offline.
    if (!service->IsInternetReachable()) co_return false;
    auto splash = showLoadingSplash ? Splash() : nullptr;
    // Remembers whether this call put the splash up; one that was already visible is left showing.
    // The local pointer keeps the splash alive for the hide even if another one is set meanwhile.
    const bool showed = splash && !splash->IsVisible();
    if (showed) {
        auto showing = splash->ShowTransitionSplashAsync(token);
        co_await std::move(showing);
    }
    auto downloading = service->TryDownloadAsync(target, tag.empty() ? target : tag, std::move(progress),
                                                 policy ? std::move(policy) : DefaultPolicy(), token);
    const bool downloaded = co_await std::move(downloading);
    if (showed) {
        auto hiding = splash->HideTransitionSplashAsync(token);
        co_await std::move(hiding);
    }
    co_return downloaded;
}

Platform::Task<void> AddressableHelper::DownloadInBackgroundAsync(const AssetKey& key, std::string tag,
                                                                  ProgressPtr progress, PolicyPtr policy, Token token) {
    // Unlike in the string overload, an empty tag goes to the service unchanged.
    return DownloadUnlessDownloaded(key, std::move(tag), std::move(progress), std::move(policy), token);
}

Platform::Task<void> AddressableHelper::DownloadInBackgroundAsync(const std::string& key, std::string tag,
                                                                  ProgressPtr progress, PolicyPtr policy, Token token) {
    auto effectiveTag = tag.empty() ? key : std::move(tag);
    return DownloadUnlessDownloaded(key, std::move(effectiveTag), std::move(progress), std::move(policy), token);
}

Platform::Task<void> AddressableHelper::DownloadInBackgroundAsync(const AssetReferencePtr& reference, std::string tag,
                                                                  ProgressPtr progress, PolicyPtr policy, Token token) {
    return DownloadUnlessDownloaded(reference, std::move(tag), std::move(progress), std::move(policy), token);
}

void AddressableHelper::SetTransitionSplash(std::shared_ptr<ITransitionSplash> splash) { Splash() = std::move(splash); }

void AddressableHelper::ResetForTests() {
    Endpoint = BuiltInEndpoint;
    UrlPathPrefix.reset();
    Splash().reset();
}

namespace {
// The endpoint and prefix are plain statics: registered at start-up rather than on first use.
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Assets, [] { AddressableHelper::ResetForTests(); });
}  // namespace

}  // namespace Game
