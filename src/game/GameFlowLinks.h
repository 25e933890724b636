#pragma once
// How the level road reaches the subsystems above the game layer (missions, tutorials, the action
// queue, the map, result and store screens, narrative, contests): each implements its small
// interface here and the composition root installs them. A link that is not installed is a logged
// no-op (or "none" for a question).
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/IStoreScreens.h"
#include "game/LevelSettings.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "state/Currency.h"
#include "state/LevelRewardsSettings.h"
#include "state/MissionsData.h"
#include "state/RewardSettings.h"

namespace Platform {
class Camera;
class Sprite;
class Transform;
}  // namespace Platform

namespace Game {

class MissionsSettings;
class RoomDesign;
struct NarrativeActionStepSettings;

/// The missions manager with its map missions handler, as the game controller, the map and the
/// level HUD see it. Missions returned point into the save's record: valid until the next change
/// of the missions. Main thread.
class IMissionsFlow {
public:
    virtual ~IMissionsFlow() = default;
    /// Builds the map missions handler over the save's record and registers it.
    virtual void AddGlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings) = 0;
    virtual std::int32_t CompletedMissionsCount() const = 0;
    /// The current mission of the default map object, or null.
    virtual const Mission* GetDefaultMapObjectActiveMission() const = 0;
    /// The current mission of a map object, or null.
    virtual const Mission* GetMapObjectActiveMission(const std::string& mapObjectId) const = 0;
    /// The current missions of all map objects.
    virtual std::vector<const Mission*> GetMapActiveMissions() const = 0;
    /// The first active level mission, else the first active sorting-level mission, else null.
    virtual const Mission* GetMapFirstActiveMission() const = 0;
    /// The mission's map-object config, or null.
    virtual const MapObjectMissionConfig* GetMapObjectMissionConfig(const Mission& mission) const = 0;
    /// -1 (no limit) for the default object, else the missions any other object needs.
    virtual std::int32_t GetMapObjectMissionsCount(const std::string& mapObjectId) const = 0;
    virtual std::int32_t GetMapObjectCompletedMissionsCount(const std::string& mapObjectId) const = 0;
    /// Every predefined mission is completed.
    virtual bool IsPredefinedMissionsCompleted() const = 0;
    /// Active missions the player has not viewed yet.
    virtual std::int32_t GetNewMissionsCount() const = 0;
    /// Activates the missions unlocked since the last sync (MissionAdded for each).
    virtual void SyncUnlockedMissions() = 0;
    /// The player viewed the mission: it stops being new.
    virtual void ViewMission(const Mission& mission) = 0;
    /// The mission's icon (sprite name): its owner's portrait for a level mission with an owner,
    /// else its type's icon; empty for a mission that is no map-object mission.
    virtual std::string GetMissionIcon(const Mission& mission) const = 0;
    /// The localization key of the mission's short description, chosen as its icon is.
    virtual std::string GetMissionShortDescription(const Mission& mission) const = 0;
    /// Forwards the goal progress to every handler.
    virtual void CompleteMissionGoal(MissionType type, const std::string& source, std::int32_t value) = 0;
    /// The map object has every mission it needs (false without a map missions handler).
    virtual bool IsMapObjectCompleted(const std::string& mapObjectId) const = 0;
    /// Raised for each mission that becomes active, across the handler's rebuilds.
    virtual Platform::Event<const Mission&>& MissionAdded() = 0;
    /// Drops every handler.
    virtual void Deinit() = 0;
};

class ITutorialFlow {
public:
    virtual ~ITutorialFlow() = default;
    virtual void HideAll() = 0;
    virtual void HideAllImmediate() = 0;
    /// The camera tutorial hints convert world positions with (the room's or the map's).
    virtual void SetGameCamera(Platform::Camera* camera) = 0;
    virtual Platform::Camera* GameCamera() const = 0;

    // The overlay's hands and shade, as the level, the map and the screens ask for them. Until the
    // overlay answers them they show nothing and report nothing visible.
    /// Whether the overlay as a whole is shown.
    virtual bool Visible() const { return false; }
    /// Whether any hand, the shade or another hint is showing.
    virtual bool SomeTutorialIsVisible() const { return false; }
    /// The tapping hand over a world point (through the game camera), after `delay` seconds.
    virtual void ShowClickHandAtWorld(const Platform::Vector3& /*position*/, const Platform::Vector3& /*offset*/, float /*delay*/) {}
    /// The tapping hand over a UI object (through the HUD camera), following it.
    virtual void ShowClickHandAtUiObject(Platform::Transform* /*target*/, const Platform::Vector3& /*offset*/, float /*delay*/) {}
    /// The rubbing hand over an object of the scene (through the game camera).
    virtual void ShowRubHand(Platform::Transform* /*target*/, const Platform::Vector3& /*offset*/, float /*delay*/) {}
    /// The shade with its hole over a UI object; `clicked` runs when the hole is tapped.
    virtual void ShowShadeOver(Platform::Transform* /*target*/, std::function<void()> /*clicked*/) {}
    virtual void HideShade() {}
    /// Shows or hides the overlay as a whole (the settings screen hides it while open).
    virtual void SetVisible(bool /*visible*/) {}
    /// The shade with a hole of `size` around a transform, following it, after `delay` seconds.
    virtual void ShowShadeAround(Platform::Transform* /*target*/, Platform::Vector2 /*size*/, float /*delay*/) {}
};

/// Where the player is, as the in-game action queue sees it; an action's supported locations are
/// a set of these bits. No scene sets Office.
enum class IngameLocationType : std::int32_t { None = 0, Map = 1, Office = 2, House = 4, EventHouse = 8, All = 15 };

constexpr IngameLocationType operator|(IngameLocationType a, IngameLocationType b) {
    return static_cast<IngameLocationType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr IngameLocationType operator&(IngameLocationType a, IngameLocationType b) {
    return static_cast<IngameLocationType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

/// The priorities the action kinds use; priorities are plain integers, higher first.
enum class IngameActionPriority : std::int32_t {
    Min = std::numeric_limits<std::int32_t>::min(),
    Lowest = -32,
    Low = -16,
    Default = 0,
    High = 16,
    Highest = 32,
    Max = std::numeric_limits<std::int32_t>::max(),
};

/// An action for the in-game action queue by the name of its kind; the callbacks may be empty.
/// The queue makes the kind registered under the name, or, for a kind not built, an action that
/// is logged and completes when its turn comes (Completed is still called).
struct IngameActionRequest {
    std::string Name;
    std::int32_t Argument = 0;
    std::function<void()> Started;
    std::function<void()> Completed;
    IngameLocationType Locations = IngameLocationType::Map;
    std::int32_t Priority = static_cast<std::int32_t>(IngameActionPriority::Default);
    /// The map object, house, offer, room or control the action is about; may be empty.
    std::string TargetId;
    /// The scene object a tutorial action points at (a button, a house room); may be none.
    Platform::ObjectRef<Platform::Object> Target;
    /// The tutorial step the action reports when it shows; may be empty.
    std::string TutorialStep;
};

/// The game-wide queue of in-game actions. Main thread.
class IActionsScheduler {
public:
    virtual ~IActionsScheduler() = default;
    virtual void AddAction(IngameActionRequest action) = 0;
    /// Where the player is: Map from the map screen, House or EventHouse from a level, None when
    /// either goes (which stops the queue and ends the active action when it allows that).
    virtual void SetLocation(IngameLocationType location) = 0;
    virtual IngameLocationType CurrentLocation() const = 0;
    /// The action being executed is a narrative action.
    virtual bool IsNarrativeActionActive() const = 0;
    /// An action is being executed.
    virtual bool IsActionActive() const { return false; }
    /// Calls `listener` whenever the active action changes, also to none; until the subscription
    /// goes or the queue is deinitialised.
    virtual Platform::Subscription SubscribeActiveActionChanged(std::function<void()> listener) = 0;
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
    /// Closes an open map screen at once, without its closing animation (the settings screen's
    /// way home); nothing when none is open.
    virtual void ForceClose() {}
    /// Whether a map screen is open in the scene (the settings screen's way home closes it then).
    virtual bool IsOpen() const { return false; }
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

/// What the result screen is opened with. Absent stages (not an empty set) select the level
/// completion's stages; an absent currency reward gives no currency stage.
struct ResultScreenInput {
    std::optional<std::set<ResultScreenStageType>> AvailableStages;
    std::optional<LevelCurrencyReward> CurrencyReward;
    std::optional<RewardSettings> Reward;
    std::shared_ptr<Platform::Sprite> LevelViewBefore;
    std::shared_ptr<Platform::Sprite> LevelViewAfter;
    float Progress = 0;
    std::int32_t QualityStars = 0;
    /// Experience gained; -1 for none.
    float RewardXp = -1;
    bool AllowToShowRateApp = true;
    /// Carried along; nothing on the screen reads it.
    bool ShowInterstitial = true;
    bool CloseWithTransition = true;
    std::map<Currency, std::int32_t> EarnedCurrency;
    LiveOpsEventPtr LiveOpsEvent;
    std::shared_ptr<const RoomDesign> LiveOpsRoomDesign;
    /// The player's 1-based place on the contest leaderboard; 0 for none.
    std::int32_t LiveOpsEventPlace = 0;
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
    /// Whether the next narrative action waits (a house tutorial holds it while its level starts).
    virtual bool IsNextActionLocked() const { return false; }
    virtual void SetNextActionLocked(bool /*locked*/) {}
    /// The dialogs screen with the step's lines, without blurred background or skip button;
    /// `onClosed` runs when it closes.
    virtual void ShowDialog(const NarrativeActionStepSettings& /*step*/, std::function<void()> /*onClosed*/) {}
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
    /// Opens the voting popup when voting is available; `closed` runs as it closes. False, and
    /// nothing opened, otherwise.
    virtual bool OpenVotePopup(std::function<void()> closed) = 0;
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
