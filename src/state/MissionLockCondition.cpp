/*
 * Tests a completed-missions count against a threshold by turning their relation into one flag and
 * masking it with the accepted flags.
 */
#include "state/MissionLockCondition.h"

#include "platform/data/Members.h"

namespace Game {

bool MissionLockCondition::IsMatch(std::int32_t completedMissionsCount) const {
    if (_compareType == CompareType::None) return true;
    const auto relation = completedMissionsCount < _completedMissions    ? CompareType::Less
                          : completedMissionsCount == _completedMissions ? CompareType::Equal
                                                                         : CompareType::Greater;
    // With Equal | Greater (6) and threshold 5, count 5 gives 2 & 6 = 2 and matches; count 4 gives
    // 1 & 6 = 0.
    return (_compareType & relation) != CompareType::None;
}

void MissionLockCondition::Describe(Platform::Members<MissionLockCondition>& m) {
    m.Field("_compareType", &MissionLockCondition::_compareType).Field("_completedMissions", &MissionLockCondition::_completedMissions);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::MissionLockCondition);
