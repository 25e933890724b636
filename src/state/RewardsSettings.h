#pragma once
// The settings hub's block "_rewardsSettings": the sequence rewards, each granting the first of
// its rewards that is still available.
#include <string>
#include <vector>

#include "platform/data/Members.h"
#include "state/OpenRecord.h"
#include "state/RewardSettings.h"

namespace Game {

/// Elements "_id" and "_rewards" (in order of preference).
class SequenceRewardsSettings {
public:
    const std::string& Id() const { return _id; }
    const std::vector<DetailedRewardSettings>& Rewards() const { return _rewards; }

    static void Describe(Platform::Members<SequenceRewardsSettings>& m);

    std::string _id;
    std::vector<DetailedRewardSettings> _rewards;
};

/// Element "_sequenceRewards"; other elements pass through.
class RewardsSettings : public OpenRecord<RewardsSettings> {
public:
    const std::vector<SequenceRewardsSettings>& SequenceRewards() const { return _sequenceRewards; }
    /// The first sequence whose id equals `id` (ordinal), or null.
    const SequenceRewardsSettings* FindSequence(const std::string& id) const;

    static void Describe(Platform::Members<RewardsSettings>& m);

    std::vector<SequenceRewardsSettings> _sequenceRewards;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::SequenceRewardsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RewardsSettings);
