#pragma once
// Builder shorthands that add the localization service's module.
#include <memory>

#include "app/IAppHost.h"
#include "services/localization/LocalizationServiceModule.h"

namespace Wendax::Localization::LocalizationServiceModuleExtensions {

/// The configuration may be null (defaults) and so may the action.
Vornis::IAppHostBuilder& AddLocalizationService(Vornis::IAppHostBuilder& builder,
                                                std::shared_ptr<ILocalizationServiceConfig> config,
                                                LocalizationServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddLocalizationService(Vornis::IAppHostBuilder& builder,
                                                std::shared_ptr<ILocalizationServiceConfig> config);
/// With a fresh LocalizationServiceConfig.
Vornis::IAppHostBuilder& AddLocalizationService(Vornis::IAppHostBuilder& builder,
                                                LocalizationServiceModule::ConfigAction configAction);
/// Makes sure a service exists when no other module registers one.
Vornis::IAppHostBuilder& AddLocalizationServiceFallback(Vornis::IAppHostBuilder& builder);

}  // namespace Wendax::Localization::LocalizationServiceModuleExtensions
