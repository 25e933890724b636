/*
 * Plugs the game-service sign-in into the host's start-up. The configure step puts the service
 * into the container, and the run step takes it out again, prepares the settings and hands over to
 * the service's own start-up sequence. The two steps are linked only through the container.
 */
#include "services/signin/GameSocialServiceModule.h"

#include "app/HostModuleSteps.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "services/signin/GameSocialService_GooglePlayGames.h"

namespace Wendax {

GameSocialServiceModule::GameSocialServiceModule(std::shared_ptr<GameSocialServiceConfig> config,
                                                 ConfigAction configAction)
    : _config(std::move(config)), _configAction(std::move(configAction)) {}

void GameSocialServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
             "RunAsync");
}

void GameSocialServiceModule::Configure(Vornis::IAppHost& host) {
    Vornis::HostModuleSteps::RegisterInstance<IGameSocialService>(
        host, std::make_shared<GameSocialService_GooglePlayGames>());
}

Platform::Task<void> GameSocialServiceModule::RunAsync(Vornis::IAppHost& host,
                                                       Platform::CancellationToken cancellation) {
    using Vornis::Ioc::ServiceProviderExtensions::GetService;
    // The container may hold another implementation of the interface; the cast then gives null and
    // the step completes without a sign-in.
    auto service =
        std::dynamic_pointer_cast<GameSocialService_Mobile>(GetService<IGameSocialService>(host.ServiceContainer()));
    if (!service) return Platform::CompletedTask();
    // Made before the action runs, because the action edits it in place. Without a configuration
    // or an action, the service starts enabled, with no interactive sign-in at start-up.
    if (!_config) _config = std::make_shared<GameSocialServiceConfig>();
    if (_configAction) _configAction(*_config);
    // The service takes the configuration by value, so later edits to this object do not reach it.
    return service->RunAsync(*_config, cancellation);
}

namespace GameSocialServiceModuleExtensions {

Vornis::IAppHostBuilder& AddGameSocialService(Vornis::IAppHostBuilder& builder,
                                              GameSocialServiceModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<GameSocialServiceModule>(nullptr, std::move(configAction)),
                             Vornis::AddModuleOptions::None);
}

}  // namespace GameSocialServiceModuleExtensions
}  // namespace Wendax
