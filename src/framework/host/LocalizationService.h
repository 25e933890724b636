#pragma once
// The localization service: one process-wide object.
#include <memory>

#include "app/IAppHost.h"
#include "framework/host/ILocalizationService.h"
#include "framework/host/LocalizationServiceConfig.h"

namespace Wendax {

/// Exists before the host starts and becomes ready when the host runs its module. There are no
/// localization providers yet, so after running it is ready but disabled. Main thread only.
class LocalizationService : public ILocalizationService {
public:
    /// The one service, created on first use.
    static const std::shared_ptr<LocalizationService>& Instance();

    bool IsEnabled() const override { return _isEnabled; }
    bool IsReady() const override { return _isReady; }
    /// Called once by the module's run step.
    void Run(Vornis::IAppHost& appHost, const LocalizationServiceConfig& config);

private:
    bool _isEnabled = false;
    bool _isReady = false;
};

}  // namespace Wendax
