#pragma once
// The player save's element "VotingSaveData": design voting — when the last cycle ended, the next
// cycle reward, the page of the current cycle, cycles since the daily reset and the running cycle
// number. What it does not declare is kept as it was read (see OpenRecord).
#include <cstdint>

#include "state/OpenRecord.h"

namespace Game {

/// "CoolDownTimeStarted" date-time ticks (0 = no cooldown), "RewardIndex", "PageIndex",
/// "CyclesCount", "GlobalCyclesCount" (starts at 1).
class VotingSaveData : public OpenRecord<VotingSaveData> {
public:
    std::int64_t CoolDownTimeStarted = 0;
    std::int32_t RewardIndex = 0;
    std::int32_t PageIndex = 0;
    std::int32_t CyclesCount = 0;
    std::int32_t GlobalCyclesCount = 1;

    static void Describe(Platform::Members<VotingSaveData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::VotingSaveData);
