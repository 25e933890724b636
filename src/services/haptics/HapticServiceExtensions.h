#pragma once
// One-call shortcuts for the usual kinds of haptic feedback.
#include <cstdint>
#include <string>

#include "services/haptics/IHapticService.h"

namespace Wendax::HapticServiceExtensions {

/// A light impact.
void DoFeedback(IHapticService& service);
/// With `skipIfNotSupported` the soft impact plays only where emphasis is supported; otherwise
/// it degrades to a light impact.
void DoSoftImpact(IHapticService& service, bool skipIfNotSupported);
void DoLightImpact(IHapticService& service);
void DoMediumImpact(IHapticService& service);
void DoHeavyImpact(IHapticService& service);
void DoRigidImpact(IHapticService& service);
void DoSuccess(IHapticService& service);
void DoFailure(IHapticService& service);
void DoSelection(IHapticService& service);
void DoCustomFeedback(IHapticService& service, float amplitude, float frequency, HapticFeedbackType fallback);
void StartContinuousFeedback(IHapticService& service, float amplitude, float frequency, float duration);
void UpdateContinuousFeedback(IHapticService& service, float amplitude, float frequency);
void DoMultipleFeedback(IHapticService& service, HapticFeedbackType type, std::int32_t count, float interval,
                        const std::string& tag);
/// Interval 0, which the service rejects: plays nothing.
void DoMultipleFeedback(IHapticService& service, HapticFeedbackType type, std::int32_t count, const std::string& tag);
void DoInfiniteFeedback(IHapticService& service, HapticFeedbackType type, float interval, const std::string& tag);
/// Interval 0, which the service rejects: plays nothing.
void DoInfiniteFeedback(IHapticService& service, HapticFeedbackType type, const std::string& tag);
void StopInfiniteFeedback(IHapticService& service, const std::string& tag);

}  // namespace Wendax::HapticServiceExtensions
