#include "services/haptics/WenVibrationsService.h"

namespace Wendax {

void WenVibrationsService::PlayVibration(VibrationType vibrationType) {
    if (vibrationType != VibrationType::None && _isEnabled) PlayVibrationImpl(vibrationType);
}

void WenVibrationsService::DoFeedback(HapticFeedbackType feedbackType) {
    const auto vibration = ToVibrationType(feedbackType);
    if (_isEnabled) PlayVibrationImpl(vibration);
}

VibrationType WenVibrationsService::ToVibrationType(HapticFeedbackType feedbackType) {
    switch (feedbackType) {
        case HapticFeedbackType::SoftLightImpact: return VibrationType::ImpactSoft;
        case HapticFeedbackType::MediumImpact: return VibrationType::ImpactMedium;
        case HapticFeedbackType::HeavyImpact:
        case HapticFeedbackType::RigidImpact: return VibrationType::ImpactHeavy;
        case HapticFeedbackType::Success: return VibrationType::NotificationSuccess;
        case HapticFeedbackType::Failure: return VibrationType::NotificationError;
        case HapticFeedbackType::Selection: return VibrationType::Selection;
        default: return VibrationType::ImpactLight;
    }
}

}  // namespace Wendax
