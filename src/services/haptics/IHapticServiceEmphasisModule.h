#pragma once
// Contract of an amplitude-and-frequency haptic backend (none exists on this platform).
#include "services/haptics/HapticFeedbackOptions.h"

namespace Wendax {

class IHapticServiceEmphasisModule {
public:
    virtual ~IHapticServiceEmphasisModule() = default;
    virtual bool IsEmphasisSupported() const = 0;
    virtual void DoCustomFeedback(const HapticEmphasisOptions& options) = 0;
    virtual void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) = 0;
    virtual void UpdateContinuousFeedback(const HapticEmphasisOptions& options) = 0;
    virtual void StopContinuousFeedback() = 0;
};

}  // namespace Wendax
