#pragma once
// Contract of haptic feedback, reached through HapticService.
#include <string>

#include "services/haptics/HapticFeedbackOptions.h"

namespace Wendax {

/// The player's haptics switch, the device's abilities and every kind of feedback. Requests made
/// while the switch is off, or that the device cannot give, are ignored. Main thread.
class IHapticService {
public:
    virtual ~IHapticService() = default;
    virtual bool IsEnabled() const = 0;
    /// Turning it off also stops continuous feedback and every repetition.
    virtual void SetIsEnabled(bool value) = 0;
    /// A plain feedback backend exists.
    virtual bool IsSupported() const = 0;
    virtual void DoFeedback(HapticFeedbackType feedbackType) = 0;
    virtual void DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) = 0;
    /// An empty tag stops every repetition.
    virtual void StopMultipleFeedback(const std::string& tag) = 0;
    /// An amplitude-and-frequency backend exists and reports support.
    virtual bool IsEmphasisSupported() const = 0;
    /// Without emphasis support, `fallback` is played as plain feedback instead.
    virtual void DoCustomFeedback(const HapticEmphasisOptions& options, HapticFeedbackType fallback) = 0;
    virtual void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) = 0;
    virtual void UpdateContinuousFeedback(const HapticEmphasisOptions& options) = 0;
    virtual void StopContinuousFeedback() = 0;
};

}  // namespace Wendax
