#pragma once
// The design contests' one entry point: three queues of slots built from the contest settings,
// their periodic update, the player's entry, submission and claim, the leaderboards and the
// voting candidates, and the contest tutorial's events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/publisher/RoomDesignRecords.h"
#include "contests/liveops/LiveOpsLeaderboardItem.h"
#include "contests/liveops/LiveOpsModel.h"
#include "economy/IProfile.h"
#include "game/LevelSettings.h"
#include "platform/core/Event.h"
#include "platform/runtime/Task.h"
#include "state/UserDesignScreenshotData.h"

namespace Galvora {
class IGalvoraServicesClient;
}

namespace Game {

class LiveOpsSettings;
class RoomDesign;

/// One shared instance, made on first use; the game layer initialises it at each build. Server
/// calls are made only while CanMakeRequestToServer holds; otherwise the contests go on with
/// local data. Main thread.
class LiveOpsManager final : public ILiveOps {
public:
    using Item = LiveOpsLeaderboardItem;
    using Contest = Contests::LiveOpsEvent;
    static constexpr std::int32_t LeaderboardSize = 10;

    static const std::shared_ptr<LiveOpsManager>& Instance();
    /// When false, new contests send no "event_room_available".
    static bool ReportCreateEventAnalytics;

    Platform::Event<> LiveOpsTutorialStarted, LiveOpsTutorialCompleted, LiveOpsCheckResultsCompleted;
    /// Null until Initialize ran with contests enabled.
    std::shared_ptr<LiveOpsQueue> FreeQueue, PriceQueue, VipQueue;

    /// The device can reach the internet.
    static bool IsInternetReachable();
    bool IsEnabled() const { return Settings().EnableLiveops; }
    bool IsEnabledAndTimeToShow() const override;
    /// The contest tutorial is still to be shown.
    bool IsTutorialStage() const;
    /// Internet, contests enabled and the publisher services client connected.
    bool CanMakeRequestToServer() const;

    /// With contests enabled: new queues from the settings (their slots from the save), then
    /// UpdateAllEvents(false). The manager keeps a copy of the settings.
    void Initialize(const LiveOpsSettings& settings);
    void Deinit() {}
    bool IsInitialized() const { return _settings != nullptr; }
    /// The settings given to Initialize, else the defaults.
    const LiveOpsSettings& Settings() const;

    /// When enabled and time to show: every slot of the Free, Price and Vip queues in order.
    void UpdateAllEvents(bool removeObsoleteEvents);
    void UserEntersEvent(Contest& e);
    void UserRewardReceived(Contest& e);
    /// The contest of the record the level carries (found by its slot), or null.
    std::shared_ptr<Contest> FindContest(const Game::LiveOpsEvent& record) const;
    std::shared_ptr<LiveOpsSlot> FindSlot(const std::string& slotId) const;
    /// The first Free slot whose results are ready, or null.
    std::shared_ptr<LiveOpsSlot> GetFreeResultIsReadySlot() const;

    /// Uploads the design when the server can be reached (else a new GUID is its id), stores the
    /// room, design id and picture in the contest, starts its voting and deletes its level save.
    /// Ends with the design id; empty (nothing changed) without a design or its data.
    Platform::Task<std::string> SubmitRoomForVotingAsync(LiveOpsEventPtr liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                                                         UserDesignScreenshotData screenshot);

    /// The contest's ten rows, computed once and then read from the slot's save.
    Platform::Task<std::vector<Item>> GetEventLeaderboard(std::shared_ptr<Contest> e);
    /// `count` candidates: predefined designs first, then the server's, completed from the rooms
    /// library.
    Platform::Task<std::vector<Item>> GetRoomsForVoting(std::int32_t count);
    /// Takes again, from the server's designs, the pictures of the submitted contests among
    /// `designIds` (each contest once) and stores them in their records; true when any changed.
    Platform::Task<bool> CreateScreenshotsFromServerData(std::vector<std::string> designIds);
    /// Sends the votes without waiting for the answer.
    void UploadUserVotes(std::vector<Galvora::RoomDesignVote> votes);

    void StartLiveOpsTutorial() { LiveOpsTutorialStarted.Raise(); }
    /// The save's flag of the tutorial is cleared, then its event raised: the map's action that
    /// waits for it is gone once the map is left for the contest's room.
    void CompleteLiveOpsTutorial();
    void CompleteLiveOpsCheckResultsTutorial();
    /// The save holds a submitted contest (a contest level is the tutorial's until then).
    bool HasCompletedContestEvent() const;
    /// `done` whenever the check-results (0) or contest (1) tutorial completes, while the
    /// returned object lives; null for another number.
    std::shared_ptr<void> SubscribeTutorialCompleted(std::int32_t tutorial, std::function<void()> done);
    /// The contest's analytics view; the room name only for a record of no running contest.
    Wendax::Analytics::AnalyticsLiveopsEvent AnalyticsEventOf(const Game::LiveOpsEvent& record) const;

    /// The client the server calls go through: the registered publisher services client.
    static Galvora::IGalvoraServicesClient* ServicesClient();

private:
    /// A saved leaderboard of at most ten rows with exactly one of the player's; else logged.
    static bool LeaderboardFits(const std::vector<Item>& rows);

    std::shared_ptr<const LiveOpsSettings> _settings;
};

}  // namespace Game
