#pragma once
// The offers service's host module and its builder shorthands.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "mail/offers/OffersServiceConfig.h"

namespace Wendax::Offers {

/// Two asynchronous steps "OffersService" on the CommonServices layer: configure (the module's
/// configuration, a default one when it has none, edited by the action) and run, of
/// OffersService::Instance(). Nothing in the game adds it.
class OffersServiceModule : public Vornis::IAppHostModule {
public:
    using ConfigAction = std::function<void(OffersServiceConfig&)>;

    OffersServiceModule(std::shared_ptr<OffersServiceConfig> config, ConfigAction configAction)
        : _config(std::move(config)), _configAction(std::move(configAction)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    std::shared_ptr<OffersServiceConfig> _config;
    ConfigAction _configAction;
};

namespace OffersServiceModuleExtensions {
/// Each adds an OffersServiceModule (the missing argument none) with no module options.
Vornis::IAppHostBuilder& AddOffersService(Vornis::IAppHostBuilder& appHostBuilder,
                                          std::shared_ptr<OffersServiceConfig> config,
                                          OffersServiceModule::ConfigAction action);
Vornis::IAppHostBuilder& AddOffersService(Vornis::IAppHostBuilder& appHostBuilder,
                                          OffersServiceModule::ConfigAction action);
Vornis::IAppHostBuilder& AddOffersService(Vornis::IAppHostBuilder& appHostBuilder,
                                          std::shared_ptr<OffersServiceConfig> config);
}  // namespace OffersServiceModuleExtensions

}  // namespace Wendax::Offers
