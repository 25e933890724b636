/*
 * Supplies clips for a human model in two ways. Random picks go from a GetNext method through List
 * to GetRandomAnimation, which remembers the last name per list; home animations are looked up by
 * type in an index that Awake builds from the records.
 */
#include "map/office/ModelAnimations.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Game {

ClipPick ModelAnimationsBase::GetRandomAnimation(const std::vector<Platform::AnimationClip>& list, bool exceptLast,
                                                 int exceptIndex) {
    if (list.empty()) return {};
    const auto last = _lastAnimations.find(&list);
    const std::string* avoid = exceptLast && last != _lastAnimations.end() ? &last->second : nullptr;
    const int index = DrawAvoiding(0, static_cast<int>(list.size()), 5, [&](int i) {
        // exceptIndex applies even when exceptLast is false. Passing -1 excludes nothing, as no
        // drawn index is negative.
        return (!avoid || list[static_cast<std::size_t>(i)].name != *avoid) && i != exceptIndex;
    });
    const Platform::AnimationClip& clip = list[static_cast<std::size_t>(index)];
    _lastAnimations[&list] = clip.name;
    return {&clip, index};
}

std::string ModelAnimations::TypeName(Home_CustomAnimations type) {
    // Indexed by the enum's value, so the order must match Home_CustomAnimations, with Num as the
    // last entry.
    static const char* const names[] = {
        "Dance_1", "Dance_2", "Dance_3", "Dance_4", "Dance_5", "Exercice_1_Full", "Table_Eat_Idle", "Sitting_Sofa",
        "Mirror", "Toilet", "Sleep_Sofa_Bed_2", "Sleep_Sofa_Bed_3", "Sitting_Sofa_TV", "Watering_Flowers",
        "Laying_Idle", "Swimming_Jump", "Shower_01", "Bath_Idle_2", "Laying_Idle_Full", "Num"};
    const int value = static_cast<int>(type);
    // Values outside the table come back as digits: 19 gives "Num", 20 gives "20".
    return value >= 0 && value <= static_cast<int>(Home_CustomAnimations::Num) ? names[value] : std::to_string(value);
}

void ModelAnimations::SetCarryClips(Platform::AnimationClip walk, Platform::AnimationClip place, Platform::AnimationClip idle) {
    _carryWalk = std::move(walk);
    _carryPlace = std::move(place);
    _carryIdle = std::move(idle);
}

std::vector<Platform::AnimationClip>& ModelAnimations::List(ClipList list) {
    switch (list) {
        case ClipList::Walk: return _walkAnimations;
        case ClipList::Idle: return _idleAnimations;
        case ClipList::Reaction: return _reactionAnimations;
        case ClipList::Order: return _orderAnimations;
        case ClipList::DatingSpa: return _datingSpaAnimations;
        case ClipList::DatingStand: return _datingStandAnimations;
        case ClipList::DatingSit: return _datingSitAnimations;
    }
    // Reached only by a value cast from outside the enum.
    throw Platform::ArgumentOutOfRangeException("list");
}

const Platform::AnimationClip& ModelAnimations::GetHomeAnimation(Home_CustomAnimations type) const {
    // Before Awake has filled the index, a lookup of any type on a newly built component throws.
    const auto found = _homeAnimationsIndex.find(type);
    if (found == _homeAnimationsIndex.end())
        throw Platform::KeyNotFoundException("The given key '" + TypeName(type) + "' was not present in the dictionary.");
    return found->second;
}

void ModelAnimations::Awake() {
    // Clone copies the index along with the records, so it is emptied before being rebuilt.
    _homeAnimationsIndex.clear();
    for (const HomeAnimation& record : _homeCustomAnimations) _homeAnimationsIndex[record.type] = record.clip;
    // Num is the count and not an animation, so the loop stops before it. A gap is only logged
    // here; GetHomeAnimation throws when that type is asked for.
    for (int value = 0; value < static_cast<int>(Home_CustomAnimations::Num); ++value) {
        const auto type = static_cast<Home_CustomAnimations>(value);
        if (!_homeAnimationsIndex.count(type))
            Platform::Console::LogError("Home Animation '" + TypeName(type) + "' not found in " + Name());
    }
}

}  // namespace Game
