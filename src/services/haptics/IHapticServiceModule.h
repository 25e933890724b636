#pragma once
// Contract of a plain haptic feedback backend.
#include "services/haptics/HapticFeedbackType.h"

namespace Wendax {

/// Gives one feedback of a kind; the service has applied its switch and rules before.
class IHapticServiceModule {
public:
    virtual ~IHapticServiceModule() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
    virtual void DoFeedback(HapticFeedbackType feedbackType) = 0;
};

}  // namespace Wendax
