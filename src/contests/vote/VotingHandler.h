#pragma once
// Voting on other players' designs: the save record and settings, the cooldown after a finished
// cycle (a few cycles a day, then a wait for the daily reset at a fixed UTC time) and its timer,
// whether voting may open, and the pages and candidates the voting popup keeps while the game runs.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "contests/liveops/LiveOpsLeaderboardItem.h"
#include "contests/vote/VoteVariant.h"
#include "platform/core/Event.h"
#include "platform/data/DateTime.h"
#include "ui/kit/TweenTimerController.h"

namespace Game {

class VoteSettings;
class VotingSaveData;

/// One shared instance, made on first use. Main thread.
class VotingHandler {
public:
    static VotingHandler& Instance();

    /// The save's record (one of its own without a save).
    VotingSaveData& SaveData();
    /// The hub's block (empty settings without it).
    const Game::VoteSettings& Settings() const;

    /// The cooldown's end: with cycles left today the end of the cycle plus the cooldown, else
    /// the next daily reset after it. Year 1 without a cooldown.
    Platform::DateTime GetCoolDownEndTime();
    bool NeedShowCoolDown();

    /// A new countdown replacing the previous one; its end raises StatusChanged.
    Wendax::UI::TimerController& CreateTimer();
    Wendax::UI::TimerController* Timer() const { return _timer.get(); }
    /// Counts down to the cooldown's end; raises StatusChanged.
    void StartTimer();
    /// Stops the countdown with its end event; raises StatusChanged.
    void StopTimer();
    void TimerEnded() { StatusChanged.Raise(); }

    /// Open during the vote tutorial, online once the clock is synchronised (silently no
    /// before); offline the no-connection popup with "no_connection_voting_key", and no.
    bool CheckVotingAvailability();

    Platform::Event<> StatusChanged;
    /// Page index → the page's pictures, kept while the game runs.
    std::map<std::int32_t, std::shared_ptr<VoteVariantPageData>> Pages;
    /// The candidates of the page loaded last, refilled in place for each page (the cards keep
    /// the list).
    std::shared_ptr<std::vector<LiveOpsLeaderboardItem>> LiveopsVariants = std::make_shared<std::vector<LiveOpsLeaderboardItem>>();

private:
    std::unique_ptr<Wendax::UI::TweenTimerController> _timer;
    Platform::Subscription _timerEnd;
};

}  // namespace Game
