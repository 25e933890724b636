#pragma once
// Host module of the game-service sign-in.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "services/signin/GameSocialServiceConfig.h"

namespace Wendax {

/// Steps "GameSocialService" (CommonServices layer, Main queue). Configure registers a new
/// GameSocialService_GooglePlayGames as the exclusive singleton IGameSocialService. The run step
/// builds the configuration (the configuration action runs here, not at configure) and awaits
/// the start-up of the registered service when it is a GameSocialService_Mobile.
class GameSocialServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "GameSocialService";
    using ConfigAction = std::function<void(GameSocialServiceConfig&)>;

    GameSocialServiceModule(std::shared_ptr<GameSocialServiceConfig> config, ConfigAction configAction);
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    void Configure(Vornis::IAppHost& host);
    Platform::Task<void> RunAsync(Vornis::IAppHost& host, Platform::CancellationToken cancellation);

    std::shared_ptr<GameSocialServiceConfig> _config;
    ConfigAction _configAction;
};

namespace GameSocialServiceModuleExtensions {
/// Adds a module without configuration and with the action (no module options).
Vornis::IAppHostBuilder& AddGameSocialService(Vornis::IAppHostBuilder& builder,
                                              GameSocialServiceModule::ConfigAction configAction);
}  // namespace GameSocialServiceModuleExtensions

}  // namespace Wendax
