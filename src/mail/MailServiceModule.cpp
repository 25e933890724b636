/*
 * Puts the process-wide mail service on the host's start-up path as a configure step followed by a
 * run step, with builder shorthands that end in the three-argument AddMailService. The
 * configuration is settled when the configure step executes, not when the module is added, and
 * that step captures this, so the module has to be alive until then.
 */
#include "mail/MailServiceModule.h"

#include "app/HostModuleSteps.h"
#include "mail/MailService.h"

namespace Wendax::Mail {

void MailServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = MailService::ServiceName, .TypeName = TypeFullName()})
        .Configure(
            [this](Vornis::IAppHost&, Platform::CancellationToken token) {
                auto config = _config ? _config : std::make_shared<MailServiceConfig>();
                // Edits a supplied configuration in place, so other holders of that shared object
                // see the changes; a fresh default is made just for a module that has none.
                if (_configAction) _configAction(*config);
                return MailService::Instance().ConfigureAsync(*config, std::move(token));
            },
            "ConfigureAsync")
        .Run(
            [](Vornis::IAppHost&, Platform::CancellationToken token) {
                return MailService::Instance().RunAsync(nullptr, std::move(token));
            },
            "RunAsync");
}

namespace MailServiceModuleExtensions {

Vornis::IAppHostBuilder& AddMailService(Vornis::IAppHostBuilder& appHostBuilder,
                                        std::shared_ptr<MailServiceConfig> config,
                                        MailServiceModule::ConfigAction action) {
    appHostBuilder.AddModule(std::make_shared<MailServiceModule>(std::move(config), std::move(action)));
    return appHostBuilder;
}

Vornis::IAppHostBuilder& AddMailService(Vornis::IAppHostBuilder& appHostBuilder,
                                        MailServiceModule::ConfigAction action) {
    return AddMailService(appHostBuilder, nullptr, std::move(action));
}

Vornis::IAppHostBuilder& AddMailService(Vornis::IAppHostBuilder& appHostBuilder,
                                        std::shared_ptr<MailServiceConfig> config) {
    // The null becomes an empty ConfigAction, which the configure step tests for, as calling an
    // empty std::function throws.
    return AddMailService(appHostBuilder, std::move(config), nullptr);
}

}  // namespace MailServiceModuleExtensions
}  // namespace Wendax::Mail
