#include "game/GameLayerBindings.h"

#include "backend/CloudSaveService.h"
#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "game/GameFeatureRegistry.h"
#include "game/GameManager.h"
#include "services/ads/AdsService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

namespace {
// Before the save is loaded the save's defaults stand in.
const GameSaveData& SaveOrDefaults() {
    static const GameSaveData defaults;
    const auto* save = GameSaveData::Instance();
    return save ? *save : defaults;
}
}  // namespace

const LocalNotificationsSettings* GameLayerBindings::Settings() const {
    auto* settings = GameSettings::NullableInstance();
    if (!settings) return nullptr;
    try {
        return &settings->LocalNotificationsSettings();
    } catch (const Platform::InvalidOperationException&) {
        return nullptr;  // the block is missing; already logged when the hub was read
    }
}

std::optional<std::vector<ILocalNotificationsGame::RecyclingObject>> GameLayerBindings::GetRecyclingObjects() const {
    auto* recycling = EconomyLinks::Recycling();
    if (!recycling) return std::nullopt;
    std::vector<RecyclingObject> objects;
    for (const auto* object : recycling->GetRecyclingObjects())
        objects.push_back({static_cast<ILocalNotificationsGame::RecyclingObjectState>(object->State), object->RecyclingStartTime,
                           object->RecyclingDuration});
    return objects;
}

std::optional<ILocalNotificationsGame::Energy> GameLayerBindings::GetEnergy() const {
    auto* energy = EconomyLinks::Energy();
    auto* settings = GameSettings::NullableInstance();
    const auto* save = GameSaveData::Instance();
    if (!energy || !settings || !save) return std::nullopt;
    Energy state;
    state.IsEnergyEnabled = energy->IsEnergyEnabled();
    state.IsUnlimited = energy->IsUnlimited();
    state.EnergyCount = energy->EnergyCount();
    state.MaxEnergy = energy->MaxEnergy();
    try {
        state.RestoreEnergyCount = settings->EnergySettings().RestoreEnergyCount();
        state.RestoreIntervalSeconds = settings->EnergySettings().RestoreIntervalSeconds();
    } catch (const Platform::InvalidOperationException&) {
        return std::nullopt;
    }
    state.EnergyChangedTimeLocal = save->EnergySaveData.EnergyChangedTimeLocal;
    return state;
}

int GameLayerBindings::LevelNumber() const { return SaveOrDefaults().LevelNumber; }
bool GameLayerBindings::HasReviewRequests() const { return SaveOrDefaults().HasReviewRequests; }

void GameLayerBindings::SetHasReviewRequests(bool value) {
    if (auto* save = GameSaveData::Instance()) save->HasReviewRequests = value;
}

int GameLayerBindings::ShowRateAppAfterLevel() const {
    auto* settings = GameSettings::NullableInstance();
    return settings ? settings->ShowRateAppAfterLevel() : 1;
}

void GameLayerBindings::ShowBanner() {
    if (auto ads = Wendax::AdsService::Instance()) ads->ShowBanner();
}

int GameLayerBindings::WatchedRewardedVideoCount() const { return SaveOrDefaults().WatchedRewardedVideoCount; }

void GameLayerBindings::SetWatchedRewardedVideoCount(int value) {
    if (auto* save = GameSaveData::Instance()) save->WatchedRewardedVideoCount = value;
}

std::int32_t GameLayerBindings::CompletedLevelsCount() const { return SaveOrDefaults().CompletedLevelsCount; }
bool GameLayerBindings::IsCloudSaveServiceEnabled() const {
    return Galvora::CloudSaveService::Instance().Enabled();
}

bool GameLayerBindings::IsCloudSaveActivated() const { return SaveOrDefaults().IsCloudSaveActivated; }
bool GameLayerBindings::IsCloudSaveChangedManually() const { return SaveOrDefaults().IsCloudSaveChangedManually; }

Wendax::ITimedController* GameLayerBindings::Timed(const char* name) const {
    return _features ? _features->TimedController(name) : nullptr;
}

Wendax::ITimedController* GameLayerBindings::StoreOffersHandler() { return Timed(GameManager::StoreOffersHandlerStep); }
Wendax::ITimedController* GameLayerBindings::GameEventsController() { return Timed(GameManager::GameEventsControllerStep); }
Wendax::ITimedController* GameLayerBindings::RecyclingController() { return Timed(GameManager::RecyclingControllerStep); }
Wendax::ITimedController* GameLayerBindings::HouseOffersController() {
    return Timed(GameManager::HouseOffersControllerStep);
}

}  // namespace Game
