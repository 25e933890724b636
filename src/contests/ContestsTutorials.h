#pragma once
// The contests' and voting's answers to the game flow: voting's switch and tutorial level, the
// contest tutorial's stage and start, a free slot whose results wait, and the voting popup.
#include "game/GameFlowLinks.h"

namespace Game {

class ContestsTutorials final : public IContestsFlow {
public:
    bool IsVoteEnabled() const override;
    std::int32_t VoteTutorialAfterLevel() const override;
    bool IsTutorialStage() const override;
    bool IsEnabledAndTimeToShow() const override;
    void StartLiveOpsTutorial() override;
    /// The index of the first free-queue slot whose results are ready.
    std::optional<std::int32_t> GetFreeResultIsReadySlot() const override;
    bool OpenVotePopup(std::function<void()> closed) override;
};

}  // namespace Game
