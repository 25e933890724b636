#pragma once
// The haptic service.
#include "framework/host/HapticServiceConfig.h"
#include "framework/host/IHapticService.h"

namespace Wendax {

/// Holds the haptics switch, off until start-up applies the saved one. No backend exists yet, so
/// the service is unsupported and gives no feedback.
class CommonHapticService : public IHapticService {
public:
    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool value) override { _isEnabled = value; }
    bool IsSupported() const override { return false; }
    /// Called once by the module's run step; this is where the backend will be wired.
    void Run(const HapticServiceConfig& /*config*/) {}

private:
    bool _isEnabled = false;
};

}  // namespace Wendax
