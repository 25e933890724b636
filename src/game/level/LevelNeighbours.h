#pragma once
// What the level scene uses of the game controller, of its HUD and of the subsystems above the
// level runtime: the game controller through a small interface, the in-level HUD through the
// interface it implements, the others through handlers; the composition root installs the
// game controller's and the handlers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/LevelSettings.h"
#include "platform/data/JsonValue.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/Currency.h"
#include "state/LevelRewardsSettings.h"

namespace Platform {
class Camera;
class Sprite;
class Texture2D;
}  // namespace Platform

namespace Game {

class AbstractStage;
class Level;
class RoomDesign;

/// The in-level HUD as the level drives it (LevelUI is driven through it too). Main thread.
class ILevelUI {
public:
    virtual ~ILevelUI() = default;
    /// The stars bar's progress, 0 to 1; none while the HUD has no stars bar.
    virtual std::optional<float> StarsProgress() const = 0;
    virtual void InitStarsProgress(float progress) = 0;
    virtual void SetStarsProgress(float progress, bool noAnimation) = 0;
    virtual void SetStarsBarVisible(bool visible) = 0;
    virtual void HideCompleteButton() = 0;
    virtual void HideNextButton() = 0;
};

/// What a completed normal level hands to the game controller.
struct LevelCompletion {
    std::shared_ptr<Platform::Sprite> PhotoBefore;
    std::shared_ptr<Platform::Sprite> PhotoAfter;
    std::int32_t SpentBudget = 0;
    float Progress = 0.0f;
    std::int32_t QualityStars = 0;
    std::int32_t Xp = 0;
    LevelCurrencyReward CurrencyReward;
    bool ShowResult = true;
    bool ShowPutUpOnAuction = false;
    bool IsLinearLevel = true;
    std::map<Currency, std::int32_t> EarnedCurrency;
};

/// The game controller as the level sees it. Main thread.
class ILevelGameFlow {
public:
    virtual ~ILevelGameFlow() = default;
    /// The level being played; null when there is none.
    virtual const LevelSettings* CurrentLevel() const = 0;
    virtual void CompleteLevel(const LevelCompletion& completion) = 0;
    virtual void CompleteLiveOpsLevel(const LiveOpsEventPtr& liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                                      std::shared_ptr<Platform::Sprite> photoBefore,
                                      std::shared_ptr<Platform::Sprite> photoAfter) = 0;
};

/// Where the in-game action queue runs its actions.
enum class LevelActionsLocation : std::int32_t { None = 0, House = 1, EventHouse = 2 };

/// A map house a level scene belongs to.
struct LevelMapHouse {
    std::string HouseId;
    bool IsDefaultBuilding = false;
};

/// The inventory summaries the level-started event carries.
struct LevelInventorySummaries {
    Platform::JsonValue Catalog = Platform::JsonValue::object();
    Platform::JsonValue DecorCatalog = Platform::JsonValue::object();
    Platform::JsonValue Packs = Platform::JsonValue::object();
};

/// Handlers of the subsystems above; an empty one answers the default named with it and does
/// nothing else. Process-wide, set by the composition root.
struct LevelHandlers {
    /// The scene is loaded only for a room photo (default false).
    std::function<bool()> IsRoomScreenshotMode;
    /// The scene's index in the missions list (default -1: no mission level).
    std::function<std::int32_t(const std::string& sceneName)> MissionIndexOfScene;
    /// The map house of a scene (default none).
    std::function<std::optional<LevelMapHouse>(const std::string& sceneName)> MapHouseOfScene;
    /// The scene is a game-event level (default false).
    std::function<bool(const std::string& sceneName)> IsGameEventLevelScene;
    /// Where the in-game action queue runs; absent when the game has no queue.
    std::function<void(LevelActionsLocation)> SetActionsLocation;
    /// The tutorial controller's game camera.
    std::function<void(Platform::Camera*)> SetTutorialGameCamera;
    /// Hides every tutorial overlay.
    std::function<void()> HideAllTutorials;
    /// Force-closes an open decoration catalogue screen.
    std::function<void()> ForceCloseDecorationCatalogue;
    /// The player completed a contest event (default true: no contest tutorial).
    std::function<bool()> HasCompletedContestEvent;
    std::function<void()> MarkContestTutorialDone;
    /// The task counts of a renovation stage, one entry per task kind (default none).
    std::function<Wendax::Analytics::AnalyticsHelper::NumberMap(AbstractStage&)> RenovationTasksInfo;
    /// A renovation stage's saved analytics chunk state of its room (default 0: none).
    std::function<std::int32_t(AbstractStage&)> HouseRoomChunkState;
    /// Default: three empty objects.
    std::function<LevelInventorySummaries()> InventorySummaries;
    /// The contest-room view of a contest (default: its room name only).
    std::function<Wendax::Analytics::AnalyticsLiveopsEvent(const LiveOpsEvent&)> ContestAnalyticsEvent;
    /// A contest room's design from its stage (default none).
    std::function<std::shared_ptr<const RoomDesign>(AbstractStage&)> BuildRoomDesign;
    /// Copies the finished room into the office level (UserOfficeCopy, with the scene's items and
    /// placeholders); asked only when the scene wants it and the stage is a renovation stage.
    std::function<void(Level&)> CopyLevelSaveDataToUserOffice;
    /// The photo gallery: saves under a name, loads by name (default: nothing kept).
    std::function<void(const std::string& name, const std::shared_ptr<Platform::Texture2D>& photo)> SaveScreenshot;
    std::function<std::shared_ptr<Platform::Texture2D>(const std::string& name)> LoadScreenshot;
};

}  // namespace Game
