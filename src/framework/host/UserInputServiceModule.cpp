/*
 * Adds the user input service to the host builder as a fallback module, with neither a config nor
 * a configure action.
 */
#include "framework/host/UserInputServiceModule.h"

namespace Wendax::UserInputServiceModuleExtensions {

Vornis::IAppHostBuilder& AddUserInputServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<UserInputServiceModule>(nullptr, nullptr, true),
                             Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace Wendax::UserInputServiceModuleExtensions
