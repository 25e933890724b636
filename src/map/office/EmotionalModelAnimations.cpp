/*
 * Picks a random emotion from a list and turns it into a body clip and an eyes clip. The GetNext
 * methods choose one of six lists and pass it to GetRandomAnimation, which draws an index and
 * looks the emotion up in a map built from the records on first need.
 */
#include "map/office/EmotionalModelAnimations.h"

#include "platform/core/Errors.h"

namespace Game {

void EmotionalModelAnimations::SetAnimations(std::vector<EmotionAnimation> animations) {
    _animations = std::move(animations);
    // Marks the map as outdated, so the next lookup rebuilds it from the new records.
    _indexed = false;
    _animationsByType.clear();
}

std::vector<EmotionType>& EmotionalModelAnimations::List(EmotionList list) {
    switch (list) {
        case EmotionList::Idle: return _idleEmotions;
        case EmotionList::Excited: return _excitedEmotions;
        case EmotionList::Greetings: return _greetingsEmotions;
        case EmotionList::Positive: return _positiveEmotions;
        case EmotionList::Negative: return _negativeEmotions;
        case EmotionList::Delight: return _delightEmotions;
    }
    throw Platform::ArgumentOutOfRangeException("list");
}

const std::map<EmotionType, std::pair<Platform::AnimationClip, Platform::AnimationClip>>&
EmotionalModelAnimations::AnimationsByType() {
    if (_indexed) return _animationsByType;
    // The map is filled in a local first, so a duplicate that throws leaves the member map empty
    // and _indexed false.
    std::map<EmotionType, std::pair<Platform::AnimationClip, Platform::AnimationClip>> byType;
    for (const EmotionAnimation& record : _animations)
        if (!byType.emplace(record.type, std::make_pair(record.bodyClip, record.eyesClip)).second)
            throw Platform::DuplicateKeyException(std::to_string(static_cast<int>(record.type)));
    _animationsByType = std::move(byType);
    _indexed = true;
    return _animationsByType;
}

EmotionPick EmotionalModelAnimations::GetRandomAnimation(const std::vector<EmotionType>& emotions, bool exceptLast,
                                                         int exceptIndex) {
    if (emotions.empty()) return {};
    const int count = static_cast<int>(emotions.size());
    if (exceptIndex != -1 && (exceptIndex < 0 || exceptIndex >= count))
        throw Platform::ArgumentOutOfRangeException("exceptIndex");
    int index = 0;
    // A list of one emotion skips the avoidance, since no other pick exists.
    if (exceptLast && count > 1) {
        const EmotionType avoid = exceptIndex == -1 ? EmotionType::Idle_0 : emotions[static_cast<std::size_t>(exceptIndex)];
        index = DrawAvoiding(0, count, 5, [&](int i) {
            // For {Idle_1, Idle_1, Sad} with exceptIndex 0, index 1 is rejected for its emotion
            // and only index 2 passes.
            return emotions[static_cast<std::size_t>(i)] != avoid && i != exceptIndex;
        });
    } else {
        index = DrawIndex(0, count);
    }
    const auto& byType = AnimationsByType();
    const auto found = byType.find(emotions[static_cast<std::size_t>(index)]);
    if (found == byType.end()) throw Platform::KeyNotFoundException();
    // The clip pointers lead into _animationsByType and dangle once SetAnimations clears it.
    return {&found->second.first, &found->second.second, index};
}

std::unique_ptr<Platform::Component> EmotionalModelAnimations::Clone() const {
    // The map is not copied; the copy builds its own on first use.
    auto copy = std::make_unique<EmotionalModelAnimations>();
    copy->_animations = _animations;
    copy->_idleEmotions = _idleEmotions;
    copy->_excitedEmotions = _excitedEmotions;
    copy->_greetingsEmotions = _greetingsEmotions;
    copy->_positiveEmotions = _positiveEmotions;
    copy->_negativeEmotions = _negativeEmotions;
    copy->_delightEmotions = _delightEmotions;
    return copy;
}

}  // namespace Game
