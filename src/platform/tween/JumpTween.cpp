/*
 * Adds parabolic hops to a straight move. Startup records the start that Move needs; the line
 * follows eased time while the hops follow plain time, so an ease does not bunch them.
 */
#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tweening {

JumpTween::JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float height,
                     int jumps, double duration)
    : TweenCore(duration, Ease::OutQuad), _getter(std::move(getter)), _setter(std::move(setter)), _end(end),
      _height(height), _jumps(std::max(jumps, 1)) {}

float JumpTween::Rise(float height, int jumps, double fraction) {
    // Height 2 with 2 jumps at fraction 0.25 scales to 0.5, mid-arc, and rises 4 * 2 * 0.5 * 0.5 =
    // 2; at 0.5 the first arc has ended and the rise is 0.
    const double scaled = std::clamp(fraction, 0.0, 1.0) * std::max(jumps, 1);
    const double within = scaled - std::floor(scaled);
    return static_cast<float>(4.0 * height * within * (1.0 - within));
}

void JumpTween::Startup() { _start = _getter(); }

void JumpTween::Move(std::int64_t, std::int64_t, double loopPosition, bool) {
    const double plain = _duration > 0 ? std::clamp(loopPosition / _duration, 0.0, 1.0) : 1.0;
    // Covers a zero duration too, and lands on the end without rounding.
    if (plain >= 1.0) return _setter(_end);
    const auto eased = static_cast<float>(EasedFraction(0, loopPosition));
    auto value = _start + (_end - _start) * eased;
    value.y += Rise(_height, _jumps, plain);
    _setter(value);
}

}  // namespace Platform::Tweening
