#pragma once
// Animator state behaviours. RandomAnimationStateSelector writes a random integer into an animator
// parameter each time its state is entered, so that the state machine branches to a random
// variant; CustomerIdleStateSelector has no logic of its own.
#include <string>

#include "map/office/AnimationPicks.h"
#include "platform/animation/Animator.h"

namespace Game {

class RandomAnimationStateSelector : public Platform::StateMachineBehaviour, public RandomIndexSource {
public:
    std::string ValueParameterName;
    int MinValue = 1;
    int MaxValue = -1;  // inclusive
    bool AvoidSimilarAnimationInARow = true;

    int ValueParamHash() const { return _valueParamHash; }
    int LastValue() const { return _lastValue; }

    void Awake(Platform::Animator& animator) override;
    /// An empty range (MinValue above MaxValue) is logged and sets nothing.
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override;

    /// The selector's draw on the game's generator: uniform in [min, max], redrawn while it equals
    /// `lastValue` (at most four draws in all) when avoiding repeats. An empty range is logged
    /// and gives `lastValue`.
    static int GetRandomIndex(int min, int max, int lastValue, bool avoidSimilarAnimationInARow);

private:
    int _valueParamHash = 0;
    int _lastValue = -1;
};

class CustomerIdleStateSelector : public Platform::StateMachineBehaviour {};

}  // namespace Game
