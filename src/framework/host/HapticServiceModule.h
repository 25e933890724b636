#pragma once
// Host module of the haptic service, and its builder shorthand.
#include "framework/host/CommonHapticService.h"
#include "framework/host/ConfiguredServiceModule.h"

namespace Wendax {

/// Steps "HapticService": configure registers a new CommonHapticService as IHapticService, run
/// starts it.
class HapticServiceModule : public ConfiguredServiceModule<IHapticService, CommonHapticService, HapticServiceConfig> {
public:
    static constexpr const char* ServiceName = "HapticService";
    HapticServiceModule(std::shared_ptr<HapticServiceConfig> config, ConfigAction configAction, bool isFallback)
        : ConfiguredServiceModule(ServiceName, std::move(config), std::move(configAction), isFallback) {}

protected:
    std::shared_ptr<CommonHapticService> CreateService() override { return std::make_shared<CommonHapticService>(); }
    void RunService(Vornis::IAppHost&, CommonHapticService& service, HapticServiceConfig& config) override {
        service.Run(config);
    }
};

namespace HapticServiceModuleExtensions {
/// Adds a fallback module without configuration (option None).
Vornis::IAppHostBuilder& AddHapticServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace HapticServiceModuleExtensions

}  // namespace Wendax
