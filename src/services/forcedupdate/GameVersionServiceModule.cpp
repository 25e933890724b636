/*
 * Ties the forced-update check to the host's start-up: the attached steps call back into this
 * module, which passes the work on to the one shared service.
 */
#include "services/forcedupdate/GameVersionServiceModule.h"

#include "app/HostModuleSteps.h"
#include "services/forcedupdate/GameVersionService.h"

namespace Wendax {

void GameVersionServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // Both callbacks capture `this`, so the module has to stay alive until the steps have run.
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost& host) { Run(host); });
}

void GameVersionServiceModule::Configure(Vornis::IAppHost& host) {
    GameVersionServiceConfig config;
    // The action receives a config already filled with defaults, so it sets only what differs.
    if (_action) _action(config);
    GameVersionService::Instance().Configure(host, config);
}

void GameVersionServiceModule::Run(Vornis::IAppHost& host) { GameVersionService::Instance().Run(host); }

namespace GameVersionServiceExtensions {

Vornis::IAppHostBuilder& AddGameVersionService(Vornis::IAppHostBuilder& builder,
                                               GameVersionServiceModule::ConfigAction action) {
    return builder.AddModule(std::make_shared<GameVersionServiceModule>(std::move(action)));
}

}  // namespace GameVersionServiceExtensions
}  // namespace Wendax
