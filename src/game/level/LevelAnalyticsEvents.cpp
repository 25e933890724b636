// The level's analytics events: started, completed, failed, loaded from save and the player's
// activity. House levels send none of the level events; contest levels send their room events.
#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "economy/ProgressController.h"
#include "game/level/Level.h"
#include "game/level/LevelAnalytics.h"
#include "platform/data/JsonValue.h"
#include "platform/runtime/FrameLoop.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsJson.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"

namespace Game {

namespace {

using Wendax::Analytics::AnalyticsHelper;
using Wendax::Analytics::AnalyticsJson;

// The task counts of a renovation stage; none for another stage or without the handler.
AnalyticsHelper::NumberMap RenovationTasksOf(AbstractStage* stage) {
    const auto& tasks = Level::Handlers().RenovationTasksInfo;
    // The order matters: the stage is tested for null before its kind is read, and an unset
    // handler is never called.
    if (!tasks || !stage || stage->Kind() != StageKind::Renovation) return {};
    return tasks(*stage);
}

}  // namespace

std::int32_t Level::AnalyticsLevelNumber() const {
    const auto* save = GameSaveData::Instance();
    // Counts from one: with 4 completed levels this is level 5, and without a save it is level 1.
    return (save ? save->CompletedLevelsCount : 0) + 1;
}

Wendax::Analytics::AnalyticsLiveopsEvent Level::ContestEvent() const {
    const auto& event = _levelSettings.LiveOpsEvent();
    if (!event) return {};
    // A set converter supplies the whole event; without one only the room name is filled in and
    // the other fields keep their defaults.
    if (const auto& convert = Handlers().ContestAnalyticsEvent) return convert(*event);
    Wendax::Analytics::AnalyticsLiveopsEvent view;
    view.RoomName = event->roomName;
    return view;
}

AnalyticsHelper::NumberMap Level::AnalyticsParameters(std::int32_t stars, std::int32_t spentBudget) const {
    LevelAnalyticsFacts facts;
    // Each missing source leaves its facts at zero, so the event still goes out with all its fixed
    // keys.
    if (const auto* save = GameSaveData::Instance()) {
        facts.HardCurrency = save->GetGems();
        facts.SoftCurrency = save->GetBucks();
    }
    if (_saveData) facts.PlayTime = _saveData->PlayData.PlayTime;
    facts.RenovationTasks = RenovationTasksOf(_currentStage);
    return LevelAnalytics::CompletedParameters(facts, stars, spentBudget);
}

void Level::TrackLevelStarted() {
    if (IsHouseLevel()) return;
    // A contest returns here, before the save, energy and inventory are read: its room event needs
    // none of them.
    if (IsLiveOpsLevel()) {
        AnalyticsHelper::TrackLiveopsRoomStarted(ContestEvent());
        return;
    }
    const auto* save = GameSaveData::Instance();
    const auto* energy = EconomyLinks::Energy();
    const auto* progress = EconomyLinks::Progress();

    auto started = Platform::JsonValue::object();
    started["source"] = save ? save->LevelSource : std::string();
    started["hard_currency"] = save ? save->GetGems() : 0;
    started["soft_currency"] = save ? save->GetBucks() : 0;
    // This is the player's progress level plus one, not the number of the room; that one is passed
    // separately below.
    started["level"] = (progress ? progress->Level() : 0) + 1;
    started["energy_type"] = energy ? energy->ActiveEnergyIAPOffer() : std::string();
    started["energy"] = energy ? energy->GetCurrentEnergyStatusCount() : 0.0f;
    // The task counts sit beside the fixed keys in the same object, not in a nested one.
    for (const auto& [task, count] : RenovationTasksOf(_currentStage)) started[task] = count;

    const auto& summaries = Handlers().InventorySummaries;
    // Without the handler the summaries are default ones, so the three keys are still present.
    const LevelInventorySummaries inventory = summaries ? summaries() : LevelInventorySummaries{};
    auto owned = Platform::JsonValue::object();
    owned["catalog"] = inventory.Catalog;
    owned["decor_catalog"] = inventory.DecorCatalog;
    owned["packs"] = inventory.Packs;

    AnalyticsHelper::TrackLevelStarted(AnalyticsLevelNumber(), LevelSceneName(), AnalyticsJson::Indented(started),
                                       AnalyticsJson::Indented(owned));
}

void Level::TrackLevelCompleted(std::int32_t stars, std::int32_t spentBudget) {
    if (IsHouseLevel()) return;
    // The contest event has no place for stars or budget, so both arguments are dropped on this
    // path.
    if (IsLiveOpsLevel()) {
        AnalyticsHelper::TrackLiveopsRoomCompleted(ContestEvent());
        return;
    }
    AnalyticsHelper::TrackLevelCompleted(AnalyticsLevelNumber(), LevelSceneName(), AnalyticsParameters(stars, spentBudget));
}

// A contest restart is an ordinary level failure.
void Level::TrackLevelFailed() {
    // There is no contest branch here, unlike in the started and completed events: only house
    // levels are held back.
    if (IsHouseLevel()) return;
    AnalyticsHelper::TrackLevelFailed(AnalyticsLevelNumber(), LevelSceneName(), AnalyticsParameters(0, 0));
}

void Level::TrackLevelWasLoadedFromSave() {
    // Only a contest level whose current stage is a renovation reports the opening; the chunk
    // state is 0 when no handler gives one.
    if (!IsLiveOpsLevel() || !_currentStage || _currentStage->Kind() != StageKind::Renovation) return;
    const auto& chunkState = Handlers().HouseRoomChunkState;
    AnalyticsHelper::TrackLiveopsRoomOpened(ContestEvent(), chunkState ? chunkState(*_currentStage) : 0);
}

void Level::TrackLevelUserActivity() {
    const auto scene = LevelSceneName();
    const auto& mapHouse = Handlers().MapHouseOfScene;
    const auto house = mapHouse ? mapHouse(scene) : std::nullopt;
    // The first match wins: a scene that belongs to a map house counts as that house even if the
    // level is also a house or contest level. Level remains when nothing matches.
    auto place = LevelActivityPlace::Level;
    if (house)
        place = house->IsDefaultBuilding ? LevelActivityPlace::MapDefaultBuilding : LevelActivityPlace::MapHouse;
    else if (IsHouseLevel())
        place = LevelActivityPlace::HouseLevel;
    else if (IsLiveOpsLevel())
        place = LevelActivityPlace::Contest;
    // The activity is named by the house id when a map house was found, otherwise by the scene;
    // the time is in seconds since startup.
    AnalyticsHelper::SetLevelUserActivity(LevelAnalytics::LevelActivityType(place), house ? house->HouseId : scene,
                                          static_cast<float>(Platform::FrameLoop::Instance().RealtimeSinceStartup()));
}

}  // namespace Game
