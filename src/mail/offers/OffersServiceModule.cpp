/*
 * Registers the offers service with the app host as a configure step followed by a run step, both
 * acting on the service's shared instance. The builder shorthands wrap a configuration and an
 * editing action in a module, either of which may be null.
 */
#include "mail/offers/OffersServiceModule.h"

#include "app/HostModuleSteps.h"
#include "mail/offers/OffersService.h"

namespace Wendax::Offers {

// The configure callback captures this, so the module must stay alive until that step has run.
void OffersServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(builder,
                                         {.ServiceName = OffersService::ServiceName, .TypeName = TypeFullName()})
        .Configure(
            [this](Vornis::IAppHost&, Platform::CancellationToken token) {
                // A configuration given to the module is used in place, not copied, so the
                // action's edits reach its other holders too; the default one is made anew each
                // time this step runs.
                auto config = _config ? _config : std::make_shared<OffersServiceConfig>();
                if (_configAction) _configAction(*config);
                return OffersService::Instance().ConfigureAsync(*config, std::move(token));
            },
            "ConfigureAsync")
        .Run(
            [](Vornis::IAppHost&, Platform::CancellationToken token) {
                return OffersService::Instance().RunAsync(nullptr, std::move(token));
            },
            "RunAsync");
}

namespace OffersServiceModuleExtensions {

Vornis::IAppHostBuilder& AddOffersService(Vornis::IAppHostBuilder& appHostBuilder,
                                          std::shared_ptr<OffersServiceConfig> config,
                                          OffersServiceModule::ConfigAction action) {
    appHostBuilder.AddModule(std::make_shared<OffersServiceModule>(std::move(config), std::move(action)));
    return appHostBuilder;
}

Vornis::IAppHostBuilder& AddOffersService(Vornis::IAppHostBuilder& appHostBuilder,
                                          OffersServiceModule::ConfigAction action) {
    return AddOffersService(appHostBuilder, nullptr, std::move(action));
}

Vornis::IAppHostBuilder& AddOffersService(Vornis::IAppHostBuilder& appHostBuilder,
                                          std::shared_ptr<OffersServiceConfig> config) {
    return AddOffersService(appHostBuilder, std::move(config), nullptr);
}

}  // namespace OffersServiceModuleExtensions
}  // namespace Wendax::Offers
