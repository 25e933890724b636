/*
 * Puts the start of the support service into a host's run queue. Each shorthand wraps its
 * arguments in a module for the builder, and attaching that module registers one run action. The
 * configuration is completed and handed to the service only when that action runs, not while the
 * host is being built.
 */
#include "devconsole/support/SupportModule.h"

#include "app/AppHostExtensions.h"
#include "devconsole/support/SupportService.h"

namespace Wendax::Support {

void SupportModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // The lambda copies both members, so it does not depend on the module still existing when the
    // host runs it.
    Vornis::AppHostActionExtensions::AddRunAction(
        builder, Vornis::AppHostLayer::CommonServices, ServiceName,
        [config = _config, action = _configAction](Vornis::IAppHost&) {
            // The action edits this local copy, so the captured configuration stays as it was
            // given.
            auto effective = config.value_or(SupportServiceConfig{});
            if (action) action(effective);
            SupportService::Instance().Run(effective);
        },
        TypeFullName() + ".Run");
}

namespace SupportModuleExtensions {

Vornis::IAppHostBuilder& AddSupportService(Vornis::IAppHostBuilder& builder, SupportServiceConfig config,
                                           std::function<void(SupportServiceConfig&)> action) {
    return builder.AddModule(std::make_shared<SupportModule>(std::move(config), std::move(action)), Vornis::AddModuleOptions::None);
}

Vornis::IAppHostBuilder& AddSupportService(Vornis::IAppHostBuilder& builder, std::function<void(SupportServiceConfig&)> action) {
    return builder.AddModule(std::make_shared<SupportModule>(std::nullopt, std::move(action)), Vornis::AddModuleOptions::None);
}

Vornis::IAppHostBuilder& AddSupportService(Vornis::IAppHostBuilder& builder, SupportServiceConfig config) {
    return builder.AddModule(std::make_shared<SupportModule>(std::move(config), nullptr), Vornis::AddModuleOptions::None);
}

}  // namespace SupportModuleExtensions
}  // namespace Wendax::Support
