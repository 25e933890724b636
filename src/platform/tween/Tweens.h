#pragma once
// Creating tweens, and finding them by id or target (main thread only).
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenValue.h"

namespace Platform::Tweening {

/// Entry points of the tween engine. New tweens play from the next frame on scaled time with
/// Ease::OutQuad unless set otherwise; they are removed when they complete.
///
/// To / Virtual throw ArgumentOutOfRangeException("duration") for a negative or NaN duration
/// and ArgumentNullException for a missing getter or setter.
class Tweens {
public:
    /// Tweens the property behind getter/setter from its value when the tween starts to `end`.
    /// T is the type of `end` (float, Vector2, Vector3, Color, Quaternion or any Tweenable).
    template <Tweenable T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        CheckDuration(duration);
        if (!getter) throw ArgumentNullException("getter");
        if (!setter) throw ArgumentNullException("setter");
        return TweenEngine::Instance().Add(
            std::make_unique<PropertyTween<T>>(std::move(getter), std::move(setter), std::move(end), duration));
    }

    /// Tweens a value of no object from `from` to `to`, handing each step to `onValue`.
    template <Tweenable T>
    static Tween Virtual(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
        CheckDuration(duration);
        if (!onValue) throw ArgumentNullException("onValue");
        return TweenEngine::Instance().Add(
            std::make_unique<PropertyTween<T>>(std::move(from), std::move(to), std::move(onValue), duration));
    }

    /// Moves the value behind getter/setter from where it is when the tween starts along a
    /// Catmull-Rom curve through `waypoints`. Same errors as To.
    static Tween ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        std::vector<Vector3> waypoints, float duration);

    /// Moves the value behind getter/setter from where it is when the tween starts to `end` in
    /// `jumps` arcs of `height` on the vertical axis (JumpTween); OnUpdate runs at every step.
    /// Same errors as To, and ArgumentOutOfRangeException("jumps") for fewer than 1.
    static Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float height,
                      int jumps, float duration);

    /// Shakes the rotation behind getter/setter about its value when the tween starts and puts it
    /// back there at the end (ShakeTween; linear unless set otherwise). Same errors as To, and
    /// ArgumentOutOfRangeException("vibrato") for a negative vibrato.
    static Tween ShakeRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                               float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true, std::uint32_t seed = 1);

    /// An empty sequence; fill it in the same frame.
    static Sequence CreateSequence();
    /// Calls `callback` once `seconds` have passed (at the first update for 0 or less). The
    /// returned tween can carry an id so that killing by that id cancels the call.
    /// Throws ArgumentNullException("callback") for an empty callback.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

    /// Kills the root tweens whose id (or target) is `targetOrId`; with `complete` they first
    /// jump to their end. Returns how many were killed.
    static int Kill(const TweenId& targetOrId, bool complete = false);
    /// Completes the matching tweens (endless ones are left running); returns how many.
    static int Complete(const TweenId& targetOrId);
    /// True while a matching tween is alive (paused or in its delay included).
    static bool IsTweening(const TweenId& targetOrId);
    static int KillAll(bool complete = false);

private:
    static void CheckDuration(float duration);
};

}  // namespace Platform::Tweening
