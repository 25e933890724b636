/*
 * Adds the user input module to a host builder. The shorter overloads pass null for whatever the
 * caller leaves out and end in the three-argument one, which creates the module; the fallback
 * variant creates its own, with neither configuration nor action.
 */
#include "ui/screens/UserInputServiceModule.h"

namespace Wendax::UserInputServiceModuleExtensions {

Vornis::IAppHostBuilder& AddUserInputService(Vornis::IAppHostBuilder& builder,
                                             std::shared_ptr<UserInputServiceConfig> config,
                                             UserInputServiceModule::ConfigAction action) {
    return builder.AddModule(std::make_shared<UserInputServiceModule>(std::move(config), std::move(action), false),
                             Vornis::AddModuleOptions::None);
}

Vornis::IAppHostBuilder& AddUserInputService(Vornis::IAppHostBuilder& builder,
                                             UserInputServiceModule::ConfigAction action) {
    return AddUserInputService(builder, nullptr, std::move(action));
}

Vornis::IAppHostBuilder& AddUserInputService(Vornis::IAppHostBuilder& builder,
                                             std::shared_ptr<UserInputServiceConfig> config) {
    return AddUserInputService(builder, std::move(config), nullptr);
}

Vornis::IAppHostBuilder& AddUserInputService(Vornis::IAppHostBuilder& builder) {
    return AddUserInputService(builder, nullptr, nullptr);
}

Vornis::IAppHostBuilder& AddUserInputServiceFallback(Vornis::IAppHostBuilder& builder) {
    // Several fallbacks may be added to one builder: each steps aside at configure once the
    // service is registered, so the extra ones do no harm.
    return builder.AddModule(std::make_shared<UserInputServiceModule>(nullptr, nullptr, true),
                             Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace Wendax::UserInputServiceModuleExtensions
