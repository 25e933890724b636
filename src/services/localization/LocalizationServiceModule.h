#pragma once
// The localization service's host module.
#include <memory>
#include <string>

#include "app/ConfiguredServiceModule.h"
#include "services/localization/ILocalizationServiceConfig.h"
#include "services/localization/LocalizationService.h"
#include "services/localization/LocalizationServiceConfig.h"

namespace Wendax::Localization {

/// Registers LocalizationService::Instance as the exclusive singleton ILocalizationService in its
/// configure step and runs it in its run step, both named "LocalizationService" on layer
/// CommonServices. A fallback module works on the backward queue and does nothing when another
/// module already registered an ILocalizationService.
class LocalizationServiceModule
    : public Vornis::ConfiguredServiceModule<ILocalizationService, LocalizationService, ILocalizationServiceConfig,
                                             LocalizationServiceConfig> {
public:
    static constexpr const char* ServiceName = "LocalizationService";

    /// A null configuration is replaced by a LocalizationServiceConfig with its defaults.
    LocalizationServiceModule(std::shared_ptr<ILocalizationServiceConfig> config, ConfigAction configAction,
                              bool isFallback)
        : ConfiguredServiceModule(ServiceName, std::move(config), std::move(configAction), isFallback) {}

    std::string TypeFullName() const override { return "Wendax.Localization.LocalizationServiceModule"; }

protected:
    std::shared_ptr<LocalizationService> CreateService() override { return LocalizationService::SharedInstance(); }
    /// The service keeps the configuration it runs with.
    void RunService(Vornis::IAppHost& host, LocalizationService& service, ILocalizationServiceConfig&) override {
        service.Run(&host, Config());
    }
};

}  // namespace Wendax::Localization
