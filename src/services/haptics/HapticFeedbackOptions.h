#pragma once
// Option records of amplitude-and-frequency feedback and of repeated feedback.
#include <cstdint>
#include <string>

#include "services/haptics/HapticFeedbackType.h"

namespace Wendax {

struct HapticEmphasisOptions {
    float Amplitude = 0.0f;
    float Frequency = 0.0f;
};

struct HapticEmphasisContinuousOptions {
    float Amplitude = 0.0f;
    float Frequency = 0.0f;
    float Duration = 0.0f;
};

/// One feedback repeated `Count` times (-1: without end), `Interval` seconds apart, under `Tag`.
struct HapticMultipleFeedbackOptions {
    HapticFeedbackType FeedbackType = HapticFeedbackType::None;
    std::int32_t Count = 0;
    float Interval = 0.0f;
    std::string Tag;
};

}  // namespace Wendax
