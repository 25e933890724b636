/*
 * Builds a position shake that gathers force: every swing point, with the time it is reached, is
 * worked out when the tween is made, and a virtual tween of elapsed time then moves the value from
 * point to point. The public entry wraps the transform in a getter and a setter, and the shared
 * builder knows only those two. Randomness is drawn at build time, so one tween follows one fixed
 * path. The getter runs once, on the first update, and every later value is an offset from what it
 * returned.
 */
#include "ui/kit/TweenShake.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

namespace {

using Platform::Vector3;

// A vector clamped to a length keeps its direction.
Vector3 ClampLength(Vector3 v, float length) { return Vector3::ClampMagnitude(v, length); }

}  // namespace

// The angle runs from +x towards +y and the result lies in the XY plane: 90 degrees with magnitude
// 2 gives about (0, 2, 0).
Vector3 TweenShake::Vector3FromAngle(float degrees, float magnitude) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    return {std::cos(radians) * magnitude, std::sin(radians) * magnitude, 0};
}

Platform::Tweening::Tween TweenShake::DOBuildUpShakePosition(Platform::Transform& target, float duration,
                                                             float strength, int vibrato, float randomness,
                                                             bool snapping) {
    if (duration <= 0) {
        Platform::Console::LogWarning("DOShakePosition: duration can't be 0, returning NULL without creating a tween");
        return {};
    }
    // The callbacks hold a reference they can test, not the object itself, because the tween may
    // still run after the object is gone; the setter then does nothing.
    Platform::ObjectRef<Platform::GameObject> object(&target.GetGameObject());
    auto tween = BuildUpShake([object] { return object.Get() ? object.Get()->GetTransform().LocalPosition() : Vector3::zero; },
                              [object, snapping](Vector3 v) {
                                  // Rounding applies to the final position, base included, so a
                                  // snapped shake also ends on whole coordinates.
                                  if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
                                  if (auto* o = object.Get()) o->GetTransform().SetLocalPosition(v);
                              },
                              duration, {strength, strength, strength}, vibrato, randomness, true, false);
    tween.SetTarget(&target);
    return tween;
}

Platform::Tweening::Tween TweenShake::BuildUpShake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                                   float duration, Vector3 strength, int vibrato, float randomness,
                                                   bool ignoreZAxis, bool vectorBased) {
    const float magnitude = vectorBased ? strength.Magnitude() : strength.x;
    // Multiplied in double and cut, not rounded: 10 × 0.7f is just under 7 and gives 6 steps.
    int count = static_cast<int>(static_cast<double>(vibrato) * static_cast<double>(duration));
    // The last step only returns to the base, so a single step would not move at all.
    if (count < 2) count = 2;
    const float step = magnitude / static_cast<float>(count);
    // Step i lasts in proportion to i + 1, all summing to the duration: later swings are slower.
    std::vector<float> ends(count);
    float elapsed = 0;
    for (int i = 0; i < count; ++i) {
        // With duration 1 and 4 steps the lengths are 0.1, 0.2, 0.3 and 0.4, and the ends 0.1,
        // 0.3, 0.6 and 1.
        elapsed += duration * 2.0f * static_cast<float>(i + 1) / static_cast<float>(count * (count + 1));
        ends[i] = elapsed;
    }
    // The sum may miss the duration by a rounding error; the exact value lets the last step finish
    // at its point.
    ends.back() = duration;
    // The loop below leaves the last point at zero, which brings the value back to the base. With
    // 4 steps the swings reach 1/4, 2/4 and 3/4 of the magnitude.
    std::vector<Vector3> points(count, Vector3::zero);
    float angle = Tovik::Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // Each swing heads for the opposite side, off by up to randomness degrees either way.
        if (i > 0) angle = angle - 180.0f + Tovik::Random::Range(-randomness, randomness);
        const float m = static_cast<float>(i + 1) * step;
        if (!vectorBased) {
            Vector3 point = Vector3FromAngle(angle, m);
            if (!ignoreZAxis)
                point = Platform::Quaternion::AngleAxis(Tovik::Random::Range(-randomness, randomness), Vector3::up) * point;
            points[i] = point;
            continue;
        }
        Vector3 p = Platform::Quaternion::AngleAxis(Tovik::Random::Range(-randomness, randomness), Vector3::up) *
                    Vector3FromAngle(angle, m);
        p.x = ClampLength(p, strength.x).x;
        p.y = ClampLength(p, strength.y).y;
        p.z = ClampLength(p, strength.z).z;
        // The axis limits bend the direction, then the length is set back to m; a vector near zero
        // has no usable direction and becomes zero.
        points[i] = p.Magnitude() > 1e-5f ? p.Normalized() * m : Vector3::zero;
        if (strength.Magnitude() > m + step) strength = ClampLength(strength, m + step);
    }
    // Relative to the value when the tween starts: the first value the callback sees.
    auto base = std::make_shared<std::optional<Vector3>>();
    return Platform::Tweening::Tweens::Virtual<float>(
               0.0f, duration, duration,
               [getter, setter, base, points, ends](float time) {
                   if (!*base) *base = getter();
                   // Finds the step that holds this time. With the ends above, time 0.2 falls in
                   // step 1, from 0.1 to 0.3, so the value is halfway between the first two
                   // points.
                   std::size_t i = 0;
                   while (i + 1 < ends.size() && time > ends[i]) ++i;
                   const float from = i == 0 ? 0.0f : ends[i - 1];
                   const float span = ends[i] - from;
                   const float t = span > 0 ? std::min(1.0f, (time - from) / span) : 1.0f;
                   const Vector3 previous = i == 0 ? Vector3::zero : points[i - 1];
                   setter(**base + previous + (points[i] - previous) * t);
               })
        .SetEase(Platform::Tweening::Ease::Linear)
        .SetUpdate(true);
}

}  // namespace Wendax::UI
