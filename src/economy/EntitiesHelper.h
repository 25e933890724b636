#pragma once
// The one factory of reward entities.
#include <memory>
#include <string>

#include "economy/Entities.h"
#include "state/RewardSettings.h"

namespace Game {

/// Main thread; reads the settings hub's rewards block for sequences.
class EntitiesHelper {
public:
    /// The entity of (type, id, value); none for None, Cup and any type outside 1-17, and for a
    /// sequence without an available reward. A detailed definition puts its description key in
    /// the entity's details.
    static std::unique_ptr<IEntity> GetEntity(const RewardSettings& rewardSettings);
    static std::unique_ptr<InfoEntity> GetInfoRewardEntity(const std::string& id, EntityView* entityView);
    /// The first reward of the sequence that is not an avatar already unlocked; none when the
    /// sequence is unknown or no reward is left.
    static std::unique_ptr<IEntity> GetSequenceRewardsEntity(const std::string& sequenceId);
    /// Avatars: not unlocked yet; every other type: true.
    static bool IsEntityAvailable(EntityType rewardType, const std::string& id);
};

}  // namespace Game
