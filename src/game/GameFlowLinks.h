#pragma once
// How the level road reaches the subsystems above the game layer (missions, tutorials, the action
// queue, the map, result and store screens, narrative, contests): each implements its small
// interface here and the composition root installs them. A link that is not installed is a logged
// no-op (or "none" for a question).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "economy/IStoreScreens.h"
#include "game/LevelSettings.h"
#include "state/Currency.h"
#include "state/LevelRewardsSettings.h"
#include "state/MissionsData.h"
#include "state/RewardSettings.h"

namespace Platform {
class Sprite;
}

namespace Game {

class MissionsSettings;
class RoomDesign;

/// The missions manager with its map missions handler.
class IMissionsFlow {
public:
    virtual ~IMissionsFlow() = default;
    /// Builds the map missions handler over the save's record and registers it.
    virtual void AddGlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings) = 0;
    virtual std::int32_t CompletedMissionsCount() const = 0;
    /// The current mission of the default map object, or null.
    virtual const Mission* GetDefaultMapObjectActiveMission() const = 0;
    /// The mission's map-object config, or null.
    virtual const MapObjectMissionConfig* GetMapObjectMissionConfig(const Mission& mission) const = 0;
    /// Forwards the goal progress to every handler.
    virtual void CompleteMissionGoal(MissionType type, const std::string& source, std::int32_t value) = 0;
    /// The map object has every mission it needs (false without a map missions handler).
    virtual bool IsMapObjectCompleted(const std::string& mapObjectId) const = 0;
    /// Drops every handler.
    virtual void Deinit() = 0;
};

class ITutorialFlow {
public:
    virtual ~ITutorialFlow() = default;
    virtual void HideAll() = 0;
    virtual void HideAllImmediate() = 0;
};

/// An action for the in-game action queue; the callbacks may be empty.
struct IngameActionRequest {
    std::string Name;
    std::int32_t Argument = 0;
    std::function<void()> Started;
    std::function<void()> Completed;
};

class IActionsScheduler {
public:
    virtual ~IActionsScheduler() = default;
    virtual void AddAction(IngameActionRequest action) = 0;
    /// Stops the queue and forgets every action.
    virtual void Deinit() = 0;
};

/// A map object the map screen opens focused on.
struct MapFocus {
    std::string HouseId;
};

class IMapScreenFlow {
public:
    virtual ~IMapScreenFlow() = default;
    /// Opens the map screen (focused when asked); `shown` once it is shown, `closed` when the
    /// screen closes itself.
    virtual void ShowCurrentMap(std::optional<MapFocus> focus, std::function<void()> closed, std::function<void()> shown) = 0;
};

enum class ResultScreenStageType : std::int32_t {
    None = 0,
    CurrencyRewards = 1,
    Progress = 2,
    StuffRewards = 3,
    GiftRewards = 4,
    SubmitJob = 5,
    CupReward = 6,
    Reward = 7,
};

/// What the result screen is opened with; no stages means every stage.
struct ResultScreenInput {
    std::set<ResultScreenStageType> AvailableStages;
    LevelCurrencyReward CurrencyReward;
    std::optional<RewardSettings> Reward;
    std::shared_ptr<Platform::Sprite> LevelViewBefore;
    std::shared_ptr<Platform::Sprite> LevelViewAfter;
    float Progress = 0;
    std::int32_t QualityStars = 0;
    std::int32_t RewardXp = 0;
    bool AllowToShowRateApp = false;
    bool CloseWithTransition = false;
    std::map<Currency, std::int32_t> EarnedCurrency;
    LiveOpsEventPtr LiveOpsEvent;
    std::shared_ptr<const RoomDesign> LiveOpsRoomDesign;
};

/// The result screen and the popups queued with it.
class IResultScreenFlow {
public:
    virtual ~IResultScreenFlow() = default;
    virtual void Open(ResultScreenInput input, std::function<void()> closed) = 0;
    /// The ads-information popup is enabled, due at `level` and not shown at it yet.
    virtual bool IsAdsInformationPopupDue(std::int32_t level) const = 0;
};

struct StoreScreenInput {
    std::string actionSource;
    ActionInitiator actionInitiator = ActionInitiator::Undefined;
    std::optional<std::int32_t> SortingOrder;
    std::optional<float> PlaneDistance;
};

class IStoreScreenFlow {
public:
    virtual ~IStoreScreenFlow() = default;
    virtual bool IsOpen() const = 0;
    virtual void TryOpenScreen(StoreScreenInput input) = 0;
};

class INarrativeFlow {
public:
    virtual ~INarrativeFlow() = default;
    /// Builds the narrative controller over the save's record.
    virtual void AddNarrativeController() = 0;
    /// Resumes the saved narrative action, else starts the next one that is due.
    virtual void AddNarrativeActionsIfNeeded() = 0;
};

/// Contests and voting as the map's queued tutorials test them.
class IContestsFlow {
public:
    virtual ~IContestsFlow() = default;
    virtual bool IsVoteEnabled() const = 0;
    virtual std::int32_t VoteTutorialAfterLevel() const = 0;
    virtual bool IsTutorialStage() const = 0;
    virtual bool IsEnabledAndTimeToShow() const = 0;
    virtual void StartLiveOpsTutorial() = 0;
    /// A free-queue slot whose results are ready, or none.
    virtual std::optional<std::int32_t> GetFreeResultIsReadySlot() const = 0;
};

/// Main thread.
class GameFlowLinks {
public:
    struct Subsystems {
        std::shared_ptr<IMissionsFlow> Missions;
        std::shared_ptr<ITutorialFlow> Tutorials;
        std::shared_ptr<IActionsScheduler> Actions;
        std::shared_ptr<IMapScreenFlow> Map;
        std::shared_ptr<IResultScreenFlow> Result;
        std::shared_ptr<IStoreScreenFlow> Store;
        std::shared_ptr<INarrativeFlow> Narrative;
        std::shared_ptr<IContestsFlow> Contests;
    };

    /// Replaces every link.
    static void Install(Subsystems subsystems);
    static const Subsystems& Current();
    static void Reset();

    // Shorthands; each null when absent.
    static IMissionsFlow* Missions() { return Current().Missions.get(); }
    static ITutorialFlow* Tutorials() { return Current().Tutorials.get(); }
    static IActionsScheduler* Actions() { return Current().Actions.get(); }
    static IMapScreenFlow* Map() { return Current().Map.get(); }
    static IResultScreenFlow* Result() { return Current().Result.get(); }
    static IStoreScreenFlow* Store() { return Current().Store.get(); }
    static INarrativeFlow* Narrative() { return Current().Narrative.get(); }
    static IContestsFlow* Contests() { return Current().Contests.get(); }

    /// Logs once per call that `what` is skipped because `link` is not installed.
    static void LogMissing(const char* link, const char* what);
};

}  // namespace Game
