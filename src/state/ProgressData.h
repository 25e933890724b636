#pragma once
// The player's experience and level in the save.
#include <cstdint>
#include <vector>

#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"
#include "state/RewardSettings.h"

namespace Game {

/// Element "ProgressData" of the save; levels are counted from 0.
class ProgressData : public OpenRecord<ProgressData> {
public:
    std::int32_t Level = 0;
    /// Within the level; the excess carries over a level-up.
    std::int32_t Xp = 0;
    /// Xp when the last mission level was started.
    std::int32_t BeforeMissionStartXp = 0;
    /// Rewards of reached levels not given yet, by level index.
    Platform::OrderedMap<std::int32_t, std::vector<RewardSettings>> NotObtainedRewardsForLevels;

    static void Describe(Platform::Members<ProgressData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ProgressData);
