#pragma once
// The clip set of a model with facial emotions: a body clip and an eyes clip per emotion, and
// lists of emotions to pick from. Nothing in the game asks it for a clip yet.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "map/office/AnimationPicks.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"

namespace Game {

enum class EmotionType {
    Idle_0 = 0, Excited = 1, Greetings = 2, Agreement = 3, Happiness = 4, Laughter = 5, Love = 6, Bewilderment = 7,
    Disagreement = 8, Shocked = 9, Sighing = 10, Sad = 11, Heartbreak = 12, Sorrow = 13, Aggravation = 14,
    Distress = 15, Delight = 16, Idle_1 = 17, Idle_2 = 18, Idle_3 = 19, Blink = 20
};

/// The clips of a picked emotion (null: none) and its index in its list (-1: none).
struct EmotionPick {
    const Platform::AnimationClip* bodyClip = nullptr;
    const Platform::AnimationClip* eyesClip = nullptr;
    int index = -1;
};

class EmotionalModelAnimations : public Platform::Component, public RandomIndexSource {
public:
    struct EmotionAnimation {
        EmotionType type = EmotionType::Idle_0;
        Platform::AnimationClip bodyClip;
        Platform::AnimationClip eyesClip;
    };
    enum class EmotionList { Idle, Excited, Greetings, Positive, Negative, Delight };

    void SetAnimations(std::vector<EmotionAnimation> animations);
    void SetEmotions(EmotionList list, std::vector<EmotionType> emotions) { List(list) = std::move(emotions); }

    /// Emotion to clips, built on first use; two records of one emotion throw DuplicateKeyException.
    const std::map<EmotionType, std::pair<Platform::AnimationClip, Platform::AnimationClip>>& AnimationsByType();

    EmotionPick GetNextIdleAnimation(bool exceptLast, int exceptIndex) { return Pick(EmotionList::Idle, exceptLast, exceptIndex); }
    EmotionPick GetNextExcitedAnimation(bool exceptLast, int exceptIndex) { return Pick(EmotionList::Excited, exceptLast, exceptIndex); }
    EmotionPick GetNextGreetingsAnimation(bool exceptLast, int exceptIndex) { return Pick(EmotionList::Greetings, exceptLast, exceptIndex); }
    EmotionPick GetNextPositiveAnimation(bool exceptLast, int exceptIndex) { return Pick(EmotionList::Positive, exceptLast, exceptIndex); }
    EmotionPick GetNextNegativeAnimation(bool exceptLast, int exceptIndex) { return Pick(EmotionList::Negative, exceptLast, exceptIndex); }
    EmotionPick GetNextDelightAnimation(bool exceptLast, int exceptIndex) { return Pick(EmotionList::Delight, exceptLast, exceptIndex); }

    /// An empty list gives none. With exceptLast and more than one emotion, draws up to five
    /// times for an emotion other than the one at exceptIndex (Idle_0 for -1) at another index;
    /// otherwise one draw. Records nothing. An exceptIndex outside the list other than -1 throws
    /// ArgumentOutOfRangeException; an emotion without clips throws KeyNotFoundException.
    EmotionPick GetRandomAnimation(const std::vector<EmotionType>& emotions, bool exceptLast, int exceptIndex);

protected:
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    std::vector<EmotionType>& List(EmotionList list);
    EmotionPick Pick(EmotionList list, bool exceptLast, int exceptIndex) { return GetRandomAnimation(List(list), exceptLast, exceptIndex); }

    std::vector<EmotionAnimation> _animations;
    std::vector<EmotionType> _idleEmotions, _excitedEmotions, _greetingsEmotions, _positiveEmotions, _negativeEmotions,
        _delightEmotions;
    bool _indexed = false;
    std::map<EmotionType, std::pair<Platform::AnimationClip, Platform::AnimationClip>> _animationsByType;
};

}  // namespace Game
