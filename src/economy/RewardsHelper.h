#pragma once
// Grants lists of reward definitions under one analytics placement.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "state/RewardSettings.h"

namespace Game {

/// Static, main thread; only while the game layer exists.
class RewardsHelper {
public:
    /// Raised after a GiveRewards asked to sync.
    static Platform::Event<>& RewardsWereGiven();
    /// Each definition in order; nothing (and no event) for an empty list. A definition that
    /// yields no entity is skipped.
    static void GiveRewards(const std::vector<RewardSettings>& rewardsSettings, bool sync, const std::string& placement);
    /// The definition's entity given with the placement and no reward source.
    static void GiveReward(const RewardSettings& rewardSettings, const std::string& placement);
};

}  // namespace Game
