#pragma once
// The first scene's start-up component: builds the application host with every module of the
// game in a fixed order, starts it and removes itself.
#include <memory>
#include <string>

#include "app/IAppHost.h"
#include "game/AppSplash.h"
#include "game/GameManager.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::Storage {
class StorageServiceConfig;
}
namespace Wendax::Assets {
struct AddressableServiceConfig;
}

namespace Wendax {
struct AppReviewServiceConfig;
struct GameVersionServiceConfig;
}
namespace Vornis::DevConsole {
struct DevConsoleConfig;
}
namespace Wendax::Localization {
class ILocalizationServiceConfig;
}
namespace Galvora {
class GalvoraServicesClientConfig;
}

namespace Game {

/// The composition runs when the component wakes. The callbacks handed to the modules capture
/// the objects its fields reference (which live on in the scene and the assets), never the
/// component itself, which is gone after its first frame. Main thread.
class Bootstrap : public Platform::Component {
public:
    /// The other mobile platform's store id of the game.
    static constexpr const char* AppleAppId = "1600731841";
    static constexpr float SplashMinDuration = 1.2f;
    static constexpr int TargetFrameRate = 60;
    /// What the player is told when the saves start failing.
    static constexpr const char* SavesFailingMessage =
        "Your progress cannot be saved on this device right now. It is kept while the game runs: closing the game would lose it.";

    Bootstrap(AppSplash* splash, GameManager* gameManager,
              std::shared_ptr<Wendax::Localization::ILocalizationServiceConfig> localizationServiceConfig);

    /// The host run the last composition started, for callers that report its outcome (the
    /// executable's exit status); null before any.
    static const Platform::Task<void>* HostRun();
    /// The publisher services' server for every build configuration (the deployment's address,
    /// e.g. the local server); empty leaves the services' own configuration.
    static void SetServerUrl(std::string url);

    static void ConfigureStorageService(Vornis::Storage::StorageServiceConfig& config);
    static void ConfigureAppReviewService(Wendax::AppReviewServiceConfig& config);
    static void ConfigureGameVersionService(Wendax::GameVersionServiceConfig& config);
    /// The game's configuration of the publisher services client; a server given on the command
    /// line ("scheme://host:port") is the client's server and port.
    static void ConfigureBackendClient(Galvora::GalvoraServicesClientConfig& config);
    /// The game's configuration of the asset service; a server given on the command line serves
    /// the remote content too (under "/cdn/android"), whatever the remote configuration says.
    static void ConfigureAddressableService(Wendax::Assets::AddressableServiceConfig& config);
    /// Ctrl+D, the overlay button at (-100, 300) anchored bottom right, the three-finger tap.
    static void ConfigureDevConsole(Vornis::DevConsole::DevConsoleConfig& config);
    /// Development builds whose settings enable the console.
    static bool IsDevConsoleEnabled();
    /// Creates the player's language handler, gives it to the game controller and lets it
    /// adjust the configuration.
    static void ConfigureLocalizationService(Platform::ObjectRef<GameManager> gameManager,
                                             Wendax::Localization::ILocalizationServiceConfig& config);
    /// Merges the SDK's game configuration into the settings hub: the whole-hub text, the seven
    /// section texts, the interstitial thresholds. Nothing without a hub.
    static void ApplyRemoteConfig(Vornis::IAppHost& host);
    /// The last run step: hands over to the game controller's launch.
    static Platform::Task<void> OnAppInitializeAsync(Platform::ObjectRef<GameManager> gameManager,
                                                     Vornis::IAppHost& host, Platform::CancellationToken token);

protected:
    void Awake() override;

private:
    void Compose();

    Platform::ObjectRef<AppSplash> _splash;
    Platform::ObjectRef<GameManager> _gameManager;
    std::shared_ptr<Wendax::Localization::ILocalizationServiceConfig> _localizationServiceConfig;
};

}  // namespace Game
