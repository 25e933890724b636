#pragma once
// The game's side of the asset service: its configuration, its two retry policies, the content
// endpoint, and small downloads with the texts the player sees when one fails.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "assets/AddressableServiceConfig.h"
#include "assets/IAddressableService.h"
#include "assets/ITransitionSplash.h"

namespace Game {

using Wendax::Assets::AssetKey;
using Wendax::Assets::AssetReferencePtr;
using Wendax::Assets::PolicyPtr;
using Wendax::Assets::ProgressPtr;
using Wendax::Assets::Token;

/// Values live for the process; Endpoint changes at configuration. Main thread.
class AddressableHelper {
public:
    /// 3 attempts, 5 s, waits for the internet: the service's default and the downloads' fallback.
    static const PolicyPtr& DefaultPolicy();
    /// No limit on attempts: the policy of level scene loads.
    static const PolicyPtr& DefaultInfinityPolicy();
    /// The origin of the remote content; the remote configuration's "CdnEndpoint" replaces it.
    static std::string Endpoint;
    /// An optional path below the origin; nothing sets it.
    static std::optional<std::string> UrlPathPrefix;
    /// The game's own content origin.
    static constexpr const char* BuiltInEndpoint = "https://cdn.house-mover.example/android";

    /// The service's configuration step: enabled, catalogue updates, the default policy, the
    /// operations factory whose downloads report analytics (ZTOperationsFactory), the console and
    /// SDK loggers, the endpoint (which the asset system's remote content follows).
    static void Configure(Wendax::Assets::AddressableServiceConfig& config);
    /// The text of a failure and its localization key: the error's message (or "Undefined
    /// error.") while online, else ("Internet connection required.", "no_internet_connection").
    static std::pair<std::string, std::string> GetLocalizedExceptionMessage(const std::exception_ptr& exception);

    static Platform::Task<Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance>> LoadLevelAsync(
        const std::string& levelId, Token token = {});
    /// False when the service is not ready, offline or the download fails; true when downloaded.
    static Platform::Task<bool> TryDownloadAsync(const std::string& key, std::string tag, bool showLoadingSplash,
                                                 ProgressPtr progress, PolicyPtr policy, Token token = {});
    /// Downloads unless downloaded; a failed download raises its error.
    static Platform::Task<void> DownloadInBackgroundAsync(const AssetKey& key, std::string tag, ProgressPtr progress,
                                                          PolicyPtr policy, Token token = {});
    /// The same with the key as tag when none is given.
    static Platform::Task<void> DownloadInBackgroundAsync(const std::string& key, std::string tag, ProgressPtr progress,
                                                          PolicyPtr policy, Token token = {});
    static Platform::Task<void> DownloadInBackgroundAsync(const AssetReferencePtr& reference, std::string tag,
                                                          ProgressPtr progress, PolicyPtr policy, Token token = {});

    /// The asset system's remote content: Endpoint, then UrlPathPrefix when set.
    static std::string RemoteContentUrl();
    /// The HUD's transition splash (none until the game layer gives one).
    static void SetTransitionSplash(std::shared_ptr<ITransitionSplash> splash);
    static void ResetForTests();
};

}  // namespace Game
