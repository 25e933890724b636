/*
 * Creates the module with its fallback flag set and passes on what AddModule returns, so builder
 * calls can be chained.
 */
#include "framework/host/LocalizationServiceModule.h"

namespace Wendax::LocalizationServiceModuleExtensions {

Vornis::IAppHostBuilder& AddLocalizationServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<LocalizationServiceModule>(nullptr, nullptr, true));
}

}  // namespace Wendax::LocalizationServiceModuleExtensions
