#pragma once
// Host module of the haptic service.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "services/haptics/CommonHapticService.h"
#include "services/haptics/HapticServiceConfig.h"

namespace Wendax {

/// Steps "HapticService" (CommonServices layer; Backward queue for a fallback, else Main).
/// Configure builds the configuration, runs the configuration action and registers a new
/// CommonHapticService as the exclusive singleton IHapticService; a fallback steps aside when
/// another module registered IHapticService. Run wires the service to the backends.
class HapticServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "HapticService";
    using ConfigAction = std::function<void(HapticServiceConfig&)>;

    HapticServiceModule(std::shared_ptr<HapticServiceConfig> config, ConfigAction configAction, bool isFallback);
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

    bool IsFallback() const { return _isFallback; }
    /// The service this module registered; null before its configure step or when it stepped aside.
    const std::shared_ptr<CommonHapticService>& Service() const { return _service; }

private:
    void Configure(Vornis::IAppHost& host);
    void Run(Vornis::IAppHost& host);

    std::shared_ptr<CommonHapticService> _service;
    std::shared_ptr<HapticServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

}  // namespace Wendax
