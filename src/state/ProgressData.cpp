/*
 * Lists the saved elements of the player's level and experience, including rewards still owed, and
 * provides the codec that stores them.
 */
#include "state/ProgressData.h"

#include "platform/data/Members.h"

namespace Game {

void ProgressData::Describe(Platform::Members<ProgressData>& m) {
    m.Field("Level", &ProgressData::Level)
        .Field("Xp", &ProgressData::Xp)
        .Field("BeforeMissionStartXp", &ProgressData::BeforeMissionStartXp)
        .Field("NotObtainedRewardsForLevels", &ProgressData::NotObtainedRewardsForLevels);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ProgressData);
