/*
 * Describes the sequence rewards for the codec and finds one by its id with a linear scan.
 */
#include "state/RewardsSettings.h"

namespace Game {

void SequenceRewardsSettings::Describe(Platform::Members<SequenceRewardsSettings>& m) {
    m.Field("_id", &SequenceRewardsSettings::_id).Field("_rewards", &SequenceRewardsSettings::_rewards);
}

const SequenceRewardsSettings* RewardsSettings::FindSequence(const std::string& id) const {
    // The result points into this list, so it is good only while the list stays unchanged; of two
    // equal ids the earlier is found.
    for (const auto& sequence : _sequenceRewards)
        if (sequence._id == id) return &sequence;
    return nullptr;
}

void RewardsSettings::Describe(Platform::Members<RewardsSettings>& m) {
    m.Field("_sequenceRewards", &RewardsSettings::_sequenceRewards);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::SequenceRewardsSettings);
PLATFORM_RECORD_CODEC(Game::RewardsSettings);
