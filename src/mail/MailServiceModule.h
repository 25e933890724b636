#pragma once
// The mail service's host module and its builder shorthands.
#include <functional>
#include <memory>
#include <string>

#include "app/IAppHost.h"
#include "mail/MailServiceConfig.h"

namespace Wendax::Mail {

/// Two asynchronous steps "MailService" on the CommonServices layer: configure (the module's
/// configuration, a default one when it has none, edited by the action) and run, of
/// MailService::Instance(). Nothing in the game adds it.
class MailServiceModule : public Vornis::IAppHostModule {
public:
    using ConfigAction = std::function<void(MailServiceConfig&)>;

    MailServiceModule(std::shared_ptr<MailServiceConfig> config, ConfigAction configAction)
        : _config(std::move(config)), _configAction(std::move(configAction)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    std::shared_ptr<MailServiceConfig> _config;
    ConfigAction _configAction;
};

namespace MailServiceModuleExtensions {
/// Each adds a MailServiceModule (the missing argument none) with no module options.
Vornis::IAppHostBuilder& AddMailService(Vornis::IAppHostBuilder& appHostBuilder,
                                        std::shared_ptr<MailServiceConfig> config,
                                        MailServiceModule::ConfigAction action);
Vornis::IAppHostBuilder& AddMailService(Vornis::IAppHostBuilder& appHostBuilder,
                                        MailServiceModule::ConfigAction action);
Vornis::IAppHostBuilder& AddMailService(Vornis::IAppHostBuilder& appHostBuilder,
                                        std::shared_ptr<MailServiceConfig> config);
}  // namespace MailServiceModuleExtensions

}  // namespace Wendax::Mail
