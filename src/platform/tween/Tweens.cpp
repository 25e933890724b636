/*
 * Checks the arguments of a new tween, wraps them in the matching core object and hands that to
 * the one TweenEngine, which owns it from then on. Killing, completing and looking up by id or
 * target pass straight through to the same engine. Arguments are checked before anything is built,
 * so a refused call leaves no tween behind.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Errors.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/ShakeTween.h"

namespace Platform::Tweening {

void Tweens::CheckDuration(float duration) {
    // The negated test also refuses NaN, which compares false with everything; duration < 0 would
    // let it through. Zero is accepted.
    if (!(duration >= 0)) throw ArgumentOutOfRangeException("duration");
}

Tween Tweens::ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> waypoints, float duration) {
    CheckDuration(duration);
    if (!getter) throw ArgumentNullException("getter");
    if (!setter) throw ArgumentNullException("setter");
    return TweenEngine::Instance().Add(
        std::make_unique<PathTween>(std::move(getter), std::move(setter), std::move(waypoints), duration));
}

Tween Tweens::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float height,
                   int jumps, float duration) {
    CheckDuration(duration);
    if (!getter) throw ArgumentNullException("getter");
    if (!setter) throw ArgumentNullException("setter");
    // At least one arc is required, unlike the shake below, which accepts a vibrato of zero.
    if (jumps < 1) throw ArgumentOutOfRangeException("jumps");
    return TweenEngine::Instance().Add(
        std::make_unique<JumpTween>(std::move(getter), std::move(setter), end, height, jumps, duration));
}

Tween Tweens::ShakeRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                            float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                            std::uint32_t seed) {
    CheckDuration(duration);
    if (!getter) throw ArgumentNullException("getter");
    if (!setter) throw ArgumentNullException("setter");
    if (vibrato < 0) throw ArgumentOutOfRangeException("vibrato");
    return TweenEngine::Instance().Add(std::make_unique<ShakeTween>(std::move(getter), std::move(setter), strength,
                                                                    vibrato, randomness, fadeOut, duration, seed));
}

Sequence Tweens::CreateSequence() { return TweenEngine::Instance().AddSequence(std::make_unique<SequenceCore>()); }

// Builds the delay from a sequence of one interval followed by one callback, so the engine times,
// pauses and kills it like other root tweens.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    // Checked before CreateSequence, which already registers the sequence with the engine; a later
    // throw would leave an empty one there.
    if (!callback) throw ArgumentNullException("callback");
    Sequence call = CreateSequence();
    // Negative and NaN delays both fail the comparison and become 0, so no invalid interval
    // reaches the sequence.
    call.AppendInterval(seconds > 0 ? seconds : 0.0f).AppendCallback(std::move(callback)).SetUpdate(unscaled);
    return call;
}

int Tweens::Kill(const TweenId& targetOrId, bool complete) { return TweenEngine::Instance().Kill(targetOrId, complete); }

int Tweens::Complete(const TweenId& targetOrId) { return TweenEngine::Instance().Complete(targetOrId); }

bool Tweens::IsTweening(const TweenId& targetOrId) { return TweenEngine::Instance().IsTweening(targetOrId); }

int Tweens::KillAll(bool complete) { return TweenEngine::Instance().KillAll(complete); }

}  // namespace Platform::Tweening
