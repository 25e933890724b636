/*
 * Answers the game flow's questions by forwarding them to the voting handler, the contest manager
 * and the voting popup. The adapter keeps no state, so an answer reflects those objects at the
 * moment of the call. The contest manager is reached through a pointer used directly, so it must
 * exist before the flow asks about contests.
 */
#include "contests/ContestsTutorials.h"

#include "contests/liveops/LiveOpsManager.h"
#include "contests/vote/VotePopup.h"
#include "contests/vote/VotingHandler.h"
#include "state/VoteSettings.h"

namespace Game {

bool ContestsTutorials::IsVoteEnabled() const { return VotingHandler::Instance().Settings().IsVoteEnabled(); }
std::int32_t ContestsTutorials::VoteTutorialAfterLevel() const { return VotingHandler::Instance().Settings().TutorialAfterLevel(); }
bool ContestsTutorials::IsTutorialStage() const { return LiveOpsManager::Instance()->IsTutorialStage(); }
bool ContestsTutorials::IsEnabledAndTimeToShow() const { return LiveOpsManager::Instance()->IsEnabledAndTimeToShow(); }
void ContestsTutorials::StartLiveOpsTutorial() { LiveOpsManager::Instance()->StartLiveOpsTutorial(); }

// Hands out the slot's index instead of the slot, which keeps contest types out of the flow's
// interface. An empty optional means that no free slot has waiting results; index 0 is a valid
// answer.
std::optional<std::int32_t> ContestsTutorials::GetFreeResultIsReadySlot() const {
    auto slot = LiveOpsManager::Instance()->GetFreeResultIsReadySlot();
    if (!slot) return std::nullopt;
    return slot->SlotIndex();
}

bool ContestsTutorials::OpenVotePopup(std::function<void()> closed) { return VotePopup::Open(std::move(closed)); }

}  // namespace Game
