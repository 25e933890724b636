/*
 * On each state entry draws an integer from the inclusive range, remembers it and writes it to the
 * animator parameter whose hash Awake stored.
 */
#include "map/office/RandomAnimationStateSelector.h"

#include "platform/core/Console.h"

namespace Game {

namespace {

constexpr int MaxDraws = 4;

// The selector's default range, 1 to -1, is empty, so one left unconfigured logs here and sets
// nothing.
bool EmptyRange(int min, int max) {
    if (min <= max) return false;
    Platform::Console::LogError("RandomAnimationStateSelector: the range " + std::to_string(min) + ".." +
                                std::to_string(max) + " is empty; no value is set.");
    return true;
}

int Draw(const RandomIndexSource& source, int min, int max, int lastValue, bool avoid) {
    // The draw's upper bound is exclusive, hence max + 1: for 1 to 3 it is 4. Without avoidance
    // one draw is allowed, so a repeat stands.
    return source.DrawAvoiding(min, max + 1, avoid ? MaxDraws : 1, [lastValue](int value) { return value != lastValue; });
}

}  // namespace

void RandomAnimationStateSelector::Awake(Platform::Animator& /*animator*/) {
    _valueParamHash = Platform::Animator::StringToHash(ValueParameterName);
}

void RandomAnimationStateSelector::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) {
    if (EmptyRange(MinValue, MaxValue)) return;
    _lastValue = Draw(*this, MinValue, MaxValue, _lastValue, AvoidSimilarAnimationInARow);
    animator.SetInteger(_valueParamHash, _lastValue);
}

int RandomAnimationStateSelector::GetRandomIndex(int min, int max, int lastValue, bool avoidSimilarAnimationInARow) {
    if (EmptyRange(min, max)) return lastValue;
    return Draw(RandomIndexSource{}, min, max, lastValue, avoidSimilarAnimationInARow);
}

}  // namespace Game
