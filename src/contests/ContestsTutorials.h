#pragma once
// The contests' and voting's answers to the tutorials the map queues. Voting and the contests'
// tutorial are not built yet: voting is off, no tutorial stage is running and no results wait.
#include "game/GameFlowLinks.h"

namespace Game {

class ContestsTutorials final : public IContestsFlow {
public:
    bool IsVoteEnabled() const override { return false; }
    std::int32_t VoteTutorialAfterLevel() const override { return 0; }
    bool IsTutorialStage() const override { return false; }
    /// The contests manager's answer.
    bool IsEnabledAndTimeToShow() const override;
    void StartLiveOpsTutorial() override {}
    std::optional<std::int32_t> GetFreeResultIsReadySlot() const override { return std::nullopt; }
};

}  // namespace Game
