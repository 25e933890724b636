/*
 * Adds the haptic module to a host builder. The shorter overloads pass null for what they lack and
 * end in the full one, while the fallback creates its module directly.
 */
#include "services/haptics/HapticServiceModuleExtensions.h"

namespace Wendax::HapticServiceModuleExtensions {

Vornis::IAppHostBuilder& AddHapticService(Vornis::IAppHostBuilder& builder, std::shared_ptr<HapticServiceConfig> config,
                                          HapticServiceModule::ConfigAction configAction) {
    // The module shares the config and does not copy it, so changes the caller makes before the
    // run step still count.
    return builder.AddModule(std::make_shared<HapticServiceModule>(std::move(config), std::move(configAction), false),
                             Vornis::AddModuleOptions::None);
}

Vornis::IAppHostBuilder& AddHapticService(Vornis::IAppHostBuilder& builder,
                                          HapticServiceModule::ConfigAction configAction) {
    return AddHapticService(builder, nullptr, std::move(configAction));
}

Vornis::IAppHostBuilder& AddHapticService(Vornis::IAppHostBuilder& builder,
                                          std::shared_ptr<HapticServiceConfig> config) {
    return AddHapticService(builder, std::move(config), nullptr);
}

Vornis::IAppHostBuilder& AddHapticService(Vornis::IAppHostBuilder& builder) {
    // With both null, the module makes a default config, which sets no rate limit.
    return AddHapticService(builder, nullptr, nullptr);
}

Vornis::IAppHostBuilder& AddHapticServiceFallback(Vornis::IAppHostBuilder& builder) {
    // The true flag makes the module give way to an IHapticService that is already registered.
    return builder.AddModule(std::make_shared<HapticServiceModule>(nullptr, nullptr, true),
                             Vornis::AddModuleOptions::None);
}

}  // namespace Wendax::HapticServiceModuleExtensions
