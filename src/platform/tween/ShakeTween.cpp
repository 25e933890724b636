/*
 * Shakes a rotation by swinging between precomputed offsets around its start. The constructor
 * draws the whole list from the seed, so loops repeat the same shake. Startup records the
 * rotation, and Move interpolates between neighbouring offsets and applies the result to that
 * start, so offsets do not build up. The list ends in zero, which brings the rotation back.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Platform::Tweening {

namespace {

/// In [lo, hi]; minstd's sequence is fixed by the standard, so a seed gives the same shake anywhere.
float Draw(std::minstd_rand& random, float lo, float hi) {
    const auto unit = static_cast<double>(random() - std::minstd_rand::min()) /
                      static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    return lo + static_cast<float>(unit) * (hi - lo);
}

Vector3 RandomDirection(std::minstd_rand& random) {
    for (;;) {
        // Braces evaluate the draws left to right, which keeps x, y and z in a fixed order.
        const Vector3 v{Draw(random, -1, 1), Draw(random, -1, 1), Draw(random, -1, 1)};
        const float length = v.Magnitude();
        // Points outside the unit ball are redrawn so that the cube's corners are not favoured;
        // very short vectors are redrawn to avoid dividing by almost nothing.
        if (length > 1e-3f && length <= 1.0f) return v / length;
    }
}

}  // namespace

ShakeTween::ShakeTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 strength,
                       int vibrato, float randomness, bool fadeOut, double duration, std::uint32_t seed)
    : TweenCore(duration, Ease::Linear), _getter(std::move(getter)), _setter(std::move(setter)),
      _offsets(Offsets(strength, vibrato, randomness, fadeOut, duration, seed)) {}

std::vector<Vector3> ShakeTween::Offsets(Vector3 strength, int vibrato, float randomness, bool fadeOut, double duration,
                                         std::uint32_t seed) {
    // Vibrato 10 over 0.5 seconds gives 5 offsets. The minimum of 2 leaves one swing and the
    // closing zero, and keeps count - 1 above zero for the fade.
    const int count = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 0) * std::max(duration, 0.0))));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    std::minstd_rand random(seed == 0 ? 1u : seed);
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(count));
    Vector3 direction = RandomDirection(random);
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) {
            // Swing back past the middle, turned off the straight way by up to the randomness.
            const auto turn = Quaternion::AngleAxis(Draw(random, -spread, spread), RandomDirection(random));
            direction = (turn * (direction * -1.0f)).Normalized();
        }
        // With a count of 5 the fades are 1, 0.75, 0.5 and 0.25, followed by the zero added after
        // the loop.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        offsets.push_back(Vector3{direction.x * strength.x, direction.y * strength.y, direction.z * strength.z} * fade);
    }
    offsets.push_back(Vector3::zero);
    return offsets;
}

void ShakeTween::Startup() { _start = _getter(); }

void ShakeTween::Move(std::int64_t, std::int64_t, double loopPosition, bool) {
    const double fraction = _duration > 0 ? std::clamp(EasedFraction(0, loopPosition), 0.0, 1.0) : 1.0;
    if (fraction >= 1.0) return _setter(_start);
    // Five offsets at fraction 0.3 scale to 1.5: index 1, halfway from offset 0 to offset 1. The
    // first leg starts from zero, so the shake begins at the start rotation.
    const double scaled = fraction * static_cast<double>(_offsets.size());
    const auto index = std::min(static_cast<std::size_t>(scaled), _offsets.size() - 1);
    const auto within = static_cast<float>(scaled - static_cast<double>(index));
    const Vector3 from = index == 0 ? Vector3::zero : _offsets[index - 1];
    const Vector3 offset = from + (_offsets[index] - from) * within;
    _setter(_start * Quaternion::Euler(offset));
}

}  // namespace Platform::Tweening
