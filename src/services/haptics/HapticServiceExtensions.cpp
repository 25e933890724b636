/*
 * Shortcuts that pack plain arguments into requests to the haptic service. They hold no state and
 * check no values, so the switch, the rate lock and the rejection of bad options are left to the
 * service passed in. A repetition is later found again by the tag it was started with.
 */
#include "services/haptics/HapticServiceExtensions.h"

namespace Wendax::HapticServiceExtensions {

void DoFeedback(IHapticService& service) { service.DoFeedback(HapticFeedbackType::LightImpact); }

void DoSoftImpact(IHapticService& service, bool skipIfNotSupported) {
    // The flag only picks the kind; whether emphasis is supported is decided later, in the
    // service.
    service.DoFeedback(skipIfNotSupported ? HapticFeedbackType::SoftNoneImpact : HapticFeedbackType::SoftLightImpact);
}

void DoLightImpact(IHapticService& service) { service.DoFeedback(HapticFeedbackType::LightImpact); }
void DoMediumImpact(IHapticService& service) { service.DoFeedback(HapticFeedbackType::MediumImpact); }
void DoHeavyImpact(IHapticService& service) { service.DoFeedback(HapticFeedbackType::HeavyImpact); }
void DoRigidImpact(IHapticService& service) { service.DoFeedback(HapticFeedbackType::RigidImpact); }
void DoSuccess(IHapticService& service) { service.DoFeedback(HapticFeedbackType::Success); }
void DoFailure(IHapticService& service) { service.DoFeedback(HapticFeedbackType::Failure); }
void DoSelection(IHapticService& service) { service.DoFeedback(HapticFeedbackType::Selection); }

void DoCustomFeedback(IHapticService& service, float amplitude, float frequency, HapticFeedbackType fallback) {
    // The braces fill the option fields by position, and both are floats, so swapping amplitude
    // and frequency would still compile.
    service.DoCustomFeedback({amplitude, frequency}, fallback);
}

void StartContinuousFeedback(IHapticService& service, float amplitude, float frequency, float duration) {
    service.StartContinuousFeedback({amplitude, frequency, duration});
}

void UpdateContinuousFeedback(IHapticService& service, float amplitude, float frequency) {
    service.UpdateContinuousFeedback({amplitude, frequency});
}

void DoMultipleFeedback(IHapticService& service, HapticFeedbackType type, std::int32_t count, float interval,
                        const std::string& tag) {
    service.DoMultipleFeedback({type, count, interval, tag});
}

void DoMultipleFeedback(IHapticService& service, HapticFeedbackType type, std::int32_t count, const std::string& tag) {
    DoMultipleFeedback(service, type, count, 0.0f, tag);
}

void DoInfiniteFeedback(IHapticService& service, HapticFeedbackType type, float interval, const std::string& tag) {
    // A count of -1 means no end, so the caller needs the tag to stop this repetition on its own.
    DoMultipleFeedback(service, type, -1, interval, tag);
}

void DoInfiniteFeedback(IHapticService& service, HapticFeedbackType type, const std::string& tag) {
    DoMultipleFeedback(service, type, -1, 0.0f, tag);
}

// Counted repetitions under the tag stop as well, and with CommonHapticService an empty tag stops
// all of them, whatever their tags.
void StopInfiniteFeedback(IHapticService& service, const std::string& tag) { service.StopMultipleFeedback(tag); }

}  // namespace Wendax::HapticServiceExtensions
