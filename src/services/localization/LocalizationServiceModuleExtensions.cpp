/*
 * Adds the localization module to a host builder under several argument combinations. The public
 * overloads all go through one helper, which creates the module and returns what the builder's
 * AddModule returns, so calls can be chained. They differ only in the configuration, the action
 * and the fallback flag they pass on.
 */
#include "services/localization/LocalizationServiceModuleExtensions.h"

#include "services/localization/LocalizationServiceConfig.h"

namespace Wendax::Localization::LocalizationServiceModuleExtensions {
namespace {

Vornis::IAppHostBuilder& AddModule(Vornis::IAppHostBuilder& builder, std::shared_ptr<ILocalizationServiceConfig> config,
                                   LocalizationServiceModule::ConfigAction configAction, bool isFallback) {
    return builder.AddModule(
        std::make_shared<LocalizationServiceModule>(std::move(config), std::move(configAction), isFallback));
}

}  // namespace

Vornis::IAppHostBuilder& AddLocalizationService(Vornis::IAppHostBuilder& builder,
                                                std::shared_ptr<ILocalizationServiceConfig> config,
                                                LocalizationServiceModule::ConfigAction configAction) {
    return AddModule(builder, std::move(config), std::move(configAction), false);
}

Vornis::IAppHostBuilder& AddLocalizationService(Vornis::IAppHostBuilder& builder,
                                                std::shared_ptr<ILocalizationServiceConfig> config) {
    // The empty action leaves the given configuration as the caller prepared it.
    return AddModule(builder, std::move(config), {}, false);
}

Vornis::IAppHostBuilder& AddLocalizationService(Vornis::IAppHostBuilder& builder,
                                                LocalizationServiceModule::ConfigAction configAction) {
    // The configuration is created per call, so the action's changes do not reach a configuration
    // used elsewhere.
    return AddModule(builder, std::make_shared<LocalizationServiceConfig>(), std::move(configAction), false);
}

Vornis::IAppHostBuilder& AddLocalizationServiceFallback(Vornis::IAppHostBuilder& builder) {
    // The null configuration leaves the module to supply the defaults.
    return AddModule(builder, nullptr, {}, true);
}

}  // namespace Wendax::Localization::LocalizationServiceModuleExtensions
