/*
 * Turns each reward definition into an entity and gives it under one placement, then raises a
 * shared event once for the whole list when the caller asked to sync.
 */
#include "economy/RewardsHelper.h"

#include "economy/EntitiesHelper.h"
#include "platform/core/ProcessState.h"

namespace Game {

Platform::Event<>& RewardsHelper::RewardsWereGiven() {
    static Platform::Event<> event;
    // Made once, on the first call; its callback drops the listeners while the event object itself
    // stays valid.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { event.RemoveAllListeners(); });
    return event;
}

void RewardsHelper::GiveRewards(const std::vector<RewardSettings>& rewardsSettings, bool sync, const std::string& placement) {
    if (rewardsSettings.empty()) return;
    for (const auto& definition : rewardsSettings) GiveReward(definition, placement);
    // Raised after the loop, so listeners find the whole list handled, even if every definition
    // was skipped.
    if (sync) RewardsWereGiven().Raise();
}

void RewardsHelper::GiveReward(const RewardSettings& rewardSettings, const std::string& placement) {
    auto entity = EntitiesHelper::GetEntity(rewardSettings);
    if (!entity) return;
    const EntityAnalyticsData analytics{placement, std::nullopt};
    entity->Give(&analytics, nullptr);
}

}  // namespace Game
