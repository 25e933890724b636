#pragma once
// Clip sets of a human model: random picks from its lists that avoid the last pick, and the home
// animations indexed by type. Nothing in the game asks them for a clip yet.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/office/AnimationPicks.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"

namespace Game {

/// A picked clip (null: none) and its index in its list (-1: none).
struct ClipPick {
    const Platform::AnimationClip* clip = nullptr;
    int index = -1;
};

class ModelAnimationsBase : public Platform::Component, public RandomIndexSource {
public:
    template <class T>
    struct AnimationBase {
        T type{};
        Platform::AnimationClip clip;
    };

    /// An empty list gives none. Draws up to five times for a clip other than the last one
    /// chosen from this list (with exceptLast) at an index other than exceptIndex; the fifth
    /// draw stands. The pick becomes the list's last one.
    ClipPick GetRandomAnimation(const std::vector<Platform::AnimationClip>& list, bool exceptLast, int exceptIndex);

protected:
    ModelAnimationsBase() = default;
    /// A copy starts with no last picks (they are keyed by the original's lists).
    ModelAnimationsBase(const ModelAnimationsBase& other) : Platform::Component(other), RandomIndexSource(other) {}

private:
    std::map<const std::vector<Platform::AnimationClip>*, std::string> _lastAnimations;
};

class ModelAnimations : public ModelAnimationsBase {
public:
    enum class Home_CustomAnimations {
        Dance_1 = 0, Dance_2 = 1, Dance_3 = 2, Dance_4 = 3, Dance_5 = 4, Exercice_1_Full = 5, Table_Eat_Idle = 6,
        Sitting_Sofa = 7, Mirror = 8, Toilet = 9, Sleep_Sofa_Bed_2 = 10, Sleep_Sofa_Bed_3 = 11, Sitting_Sofa_TV = 12,
        Watering_Flowers = 13, Laying_Idle = 14, Swimming_Jump = 15, Shower_01 = 16, Bath_Idle_2 = 17,
        Laying_Idle_Full = 18, Num = 19
    };
    using HomeAnimation = AnimationBase<Home_CustomAnimations>;
    static std::string TypeName(Home_CustomAnimations type);

    enum class ClipList { Walk, Idle, Reaction, Order, DatingSpa, DatingStand, DatingSit };
    void SetClips(ClipList list, std::vector<Platform::AnimationClip> clips) { List(list) = std::move(clips); }
    void SetCarryClips(Platform::AnimationClip walk, Platform::AnimationClip place, Platform::AnimationClip idle);
    void SetHugging(Platform::AnimationClip clip) { _hugging = std::move(clip); }
    /// Read when the component is created (Awake).
    void SetHomeCustomAnimations(std::vector<HomeAnimation> animations) { _homeCustomAnimations = std::move(animations); }

    ClipPick GetNextWalkAnimation(bool exceptLast, int exceptIndex) { return Pick(ClipList::Walk, exceptLast, exceptIndex); }
    ClipPick GetNextIdleAnimation(bool exceptLast, int exceptIndex) { return Pick(ClipList::Idle, exceptLast, exceptIndex); }
    ClipPick GetNextReactionAnimation(bool exceptLast, int exceptIndex) { return Pick(ClipList::Reaction, exceptLast, exceptIndex); }
    ClipPick GetNextOrderAnimation(bool exceptLast, int exceptIndex) { return Pick(ClipList::Order, exceptLast, exceptIndex); }
    ClipPick GetNextDatingSpaAnimations(bool exceptLast, int exceptIndex) { return Pick(ClipList::DatingSpa, exceptLast, exceptIndex); }
    ClipPick GetNextDatingStandAnimations(bool exceptLast, int exceptIndex) { return Pick(ClipList::DatingStand, exceptLast, exceptIndex); }
    ClipPick GetNextDatingSitAnimations(bool exceptLast, int exceptIndex) { return Pick(ClipList::DatingSit, exceptLast, exceptIndex); }
    /// Throws KeyNotFoundException for a type without a clip.
    const Platform::AnimationClip& GetHomeAnimation(Home_CustomAnimations type) const;

    const Platform::AnimationClip& CarryWalk() const { return _carryWalk; }
    const Platform::AnimationClip& CarryPlace() const { return _carryPlace; }
    const Platform::AnimationClip& CarryIdle() const { return _carryIdle; }
    const Platform::AnimationClip& Hugging() const { return _hugging; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ModelAnimations>(*this); }
    /// Indexes the home animations (a later record of a type replaces an earlier one) and logs
    /// each type left without a clip.
    void Awake() override;

private:
    std::vector<Platform::AnimationClip>& List(ClipList list);
    ClipPick Pick(ClipList list, bool exceptLast, int exceptIndex) { return GetRandomAnimation(List(list), exceptLast, exceptIndex); }

    std::vector<Platform::AnimationClip> _walkAnimations, _idleAnimations, _reactionAnimations, _orderAnimations,
        _datingSpaAnimations, _datingStandAnimations, _datingSitAnimations;
    Platform::AnimationClip _carryWalk, _carryPlace, _carryIdle, _hugging;
    std::vector<HomeAnimation> _homeCustomAnimations;
    std::map<Home_CustomAnimations, Platform::AnimationClip> _homeAnimationsIndex;
};

}  // namespace Game
