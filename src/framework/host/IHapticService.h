#pragma once
// Contract of haptic feedback.

namespace Wendax {

/// The player's haptics switch and whether the device can give feedback at all. Requesting
/// feedback joins the contract with the haptics backend.
class IHapticService {
public:
    virtual ~IHapticService() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
    virtual bool IsSupported() const = 0;
};

}  // namespace Wendax
