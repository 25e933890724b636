#pragma once
// Host module of the localization service, and its builder shorthand.
#include "framework/host/ConfiguredServiceModule.h"
#include "framework/host/LocalizationService.h"

namespace Wendax {

/// Steps "LocalizationService": configure registers the process-wide LocalizationService as
/// ILocalizationService, run starts it.
class LocalizationServiceModule
    : public ConfiguredServiceModule<ILocalizationService, LocalizationService, LocalizationServiceConfig> {
public:
    static constexpr const char* ServiceName = "LocalizationService";
    LocalizationServiceModule(std::shared_ptr<LocalizationServiceConfig> config, ConfigAction configAction,
                              bool isFallback)
        : ConfiguredServiceModule(ServiceName, std::move(config), std::move(configAction), isFallback) {}

protected:
    std::shared_ptr<LocalizationService> CreateService() override { return LocalizationService::Instance(); }
    void RunService(Vornis::IAppHost& host, LocalizationService& service, LocalizationServiceConfig& config) override {
        service.Run(host, config);
    }
};

namespace LocalizationServiceModuleExtensions {
/// Adds a fallback module without configuration or action (option None).
Vornis::IAppHostBuilder& AddLocalizationServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace LocalizationServiceModuleExtensions

}  // namespace Wendax
