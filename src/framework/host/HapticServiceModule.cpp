/*
 * Builds the module with null configuration and action, marks it as fallback and returns
 * AddModule's builder for chaining.
 */
#include "framework/host/HapticServiceModule.h"

namespace Wendax::HapticServiceModuleExtensions {

Vornis::IAppHostBuilder& AddHapticServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<HapticServiceModule>(nullptr, nullptr, true));
}

}  // namespace Wendax::HapticServiceModuleExtensions
