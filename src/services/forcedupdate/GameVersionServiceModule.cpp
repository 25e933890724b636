#include "services/forcedupdate/GameVersionServiceModule.h"

#include "app/AppHostExtensions.h"
#include "services/forcedupdate/GameVersionService.h"

namespace Wendax {

void GameVersionServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    using namespace Vornis::AppHostActionExtensions;
    const auto layer = Vornis::AppHostLayer::CommonServices;
    const auto name = TypeFullName();
    AddConfigureAction(builder, layer, ServiceName, [this](Vornis::IAppHost& host) { Configure(host); },
                       name + ".Configure");
    AddRunAction(builder, layer, ServiceName, [this](Vornis::IAppHost& host) { Run(host); }, name + ".Run");
}

void GameVersionServiceModule::Configure(Vornis::IAppHost& host) {
    GameVersionServiceConfig config;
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
