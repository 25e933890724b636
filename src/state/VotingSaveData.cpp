#include "state/VotingSaveData.h"

#include "platform/data/Members.h"

namespace Game {

void VotingSaveData::Describe(Platform::Members<VotingSaveData>& m) {
    using S = VotingSaveData;
    // Members are written once they hold something, so a save that never voted keeps its stored form.
    m.Field("CoolDownTimeStarted", &S::CoolDownTimeStarted).WriteIf([](const S& d) { return d.CoolDownTimeStarted != 0; })
        .Field("RewardIndex", &S::RewardIndex).WriteIf([](const S& d) { return d.RewardIndex != 0; })
        .Field("PageIndex", &S::PageIndex).WriteIf([](const S& d) { return d.PageIndex != 0; })
        .Field("CyclesCount", &S::CyclesCount).WriteIf([](const S& d) { return d.CyclesCount != 0; })
        .Field("GlobalCyclesCount", &S::GlobalCyclesCount);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::VotingSaveData);
