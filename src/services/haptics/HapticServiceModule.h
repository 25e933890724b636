#pragma once
// Host module of the haptic service.
#include <memory>

#include "app/ConfiguredServiceModule.h"
#include "services/haptics/CommonHapticService.h"
#include "services/haptics/HapticServiceConfig.h"

namespace Wendax {

/// Steps "HapticService" (CommonServices layer; Backward queue for a fallback, else Main).
/// Configure builds the configuration, runs the configuration action and registers a new
/// CommonHapticService as the exclusive singleton IHapticService; a fallback steps aside when
/// another module registered IHapticService. Run wires the service to the backends.
class HapticServiceModule
    : public Vornis::ConfiguredServiceModule<IHapticService, CommonHapticService, HapticServiceConfig> {
public:
    static constexpr const char* ServiceName = "HapticService";

    HapticServiceModule(std::shared_ptr<HapticServiceConfig> config, ConfigAction configAction, bool isFallback)
        : ConfiguredServiceModule(ServiceName, std::move(config), std::move(configAction), isFallback) {}

protected:
    std::shared_ptr<CommonHapticService> CreateService() override { return std::make_shared<CommonHapticService>(); }
    void RunService(Vornis::IAppHost& host, CommonHapticService& service, HapticServiceConfig& config) override {
        service.Run(host, config);
    }
};

}  // namespace Wendax
