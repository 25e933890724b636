#pragma once
// The vibrations backend: plain haptic feedback played as device vibrations.
#include "app/ServiceSingleton.h"
#include "services/haptics/IHapticServiceModule.h"
#include "services/haptics/VibrationType.h"

namespace Wendax {

/// Maps feedback kinds to vibration patterns and plays them while enabled (on at construction).
/// Registered by the vibrations module as the plain backend of the haptic service and as itself.
class WenVibrationsService : public IHapticServiceModule {
public:
    /// The registered vibrations service; fails when no module registered one.
    static WenVibrationsService& Instance() { return Vornis::ServiceSingleton<WenVibrationsService>::Instance(); }

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool value) override { _isEnabled = value; }
    /// Called by the module's run step; nothing to start by default.
    virtual void Run() {}
    /// Plays the pattern while enabled; None plays nothing.
    void PlayVibration(VibrationType vibrationType);
    /// The pattern of the kind (LightImpact, Warning and unknown kinds share ImpactLight).
    void DoFeedback(HapticFeedbackType feedbackType) override;
    static VibrationType ToVibrationType(HapticFeedbackType feedbackType);

protected:
    virtual void PlayVibrationImpl(VibrationType vibrationType) = 0;

private:
    bool _isEnabled = true;
};

}  // namespace Wendax
