#include "state/VotingSaveData.h"

#include "platform/data/Members.h"

namespace Game {

void VotingSaveData::Describe(Platform::Members<VotingSaveData>& m) {
    using S = VotingSaveData;
    m.Field("CoolDownTimeStarted", &S::CoolDownTimeStarted)
        .Field("RewardIndex", &S::RewardIndex)
        .Field("PageIndex", &S::PageIndex)
        .Field("CyclesCount", &S::CyclesCount)
        .Field("GlobalCyclesCount", &S::GlobalCyclesCount);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::VotingSaveData);
