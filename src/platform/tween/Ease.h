#pragma once
// Easing curves: pure functions mapping normalised time [0, 1] to eased progress.
#include <cstdint>

namespace Platform::Tweening {

/// The standard easing curves. Back overshoots by 1.70158; elastic uses amplitude 1 and a period
/// of 0.3 (0.45 for in-out), as the common formulas do.
enum class Ease : std::int32_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

/// Eased progress at normalised time t. t is clamped to [0, 1] and the ends map exactly to 0 and
/// 1, so a tween lands on its end value; in between, back and elastic leave [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace Platform::Tweening
