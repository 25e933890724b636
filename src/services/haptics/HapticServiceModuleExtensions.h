#pragma once
// Builder shorthands that add the haptic service's host module.
#include <memory>

#include "app/IAppHost.h"
#include "services/haptics/HapticServiceModule.h"

namespace Wendax::HapticServiceModuleExtensions {

/// Each adds a regular HapticServiceModule with the option None and returns the builder.
Vornis::IAppHostBuilder& AddHapticService(Vornis::IAppHostBuilder& builder, std::shared_ptr<HapticServiceConfig> config,
                                          HapticServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddHapticService(Vornis::IAppHostBuilder& builder,
                                          HapticServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddHapticService(Vornis::IAppHostBuilder& builder,
                                          std::shared_ptr<HapticServiceConfig> config);
Vornis::IAppHostBuilder& AddHapticService(Vornis::IAppHostBuilder& builder);
/// A fallback module without configuration (option None): fills IHapticService when nobody did.
Vornis::IAppHostBuilder& AddHapticServiceFallback(Vornis::IAppHostBuilder& builder);

}  // namespace Wendax::HapticServiceModuleExtensions
