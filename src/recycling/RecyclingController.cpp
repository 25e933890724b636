#include "recycling/RecyclingController.h"

#include <algorithm>

#include "economy/EconomyLinks.h"
#include "economy/IMissions.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/RecyclingData.h"
#include "state/RecyclingSettings.h"

namespace Game {

std::int32_t RecyclingController::CompletedOrdersCount() const { return 0; }
std::int32_t RecyclingController::CompletedPredefinedOrdersCount() const { return 0; }
std::int32_t RecyclingController::GetPredefinedRecyclingOrdersCount() const { return 0; }
std::int32_t RecyclingController::GetRecyclingObjectsCount(RecyclingObjectState, const StateComparison&) const { return 0; }
void RecyclingController::UnlockRecyclingObject(const std::string&) {}
void RecyclingController::Sync(bool) {}

std::int32_t RecyclingController::AvailableObjectsCount(const RecyclingSettings& settings, std::int32_t completedMissions) {
    const auto& levels = settings.RecyclingLevelsSettings();
    if (levels.empty()) return 0;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].MissionsCount() > completedMissions) return levels[i].ObjectsCount();
    return levels.back().ObjectsCount();
}

std::int32_t RecyclingController::GetAvailableRecyclingObjectsCount() const {
    if (!_settings) return 0;
    auto* missions = EconomyLinks::Missions();
    return AvailableObjectsCount(*_settings, missions ? missions->CompletedMissionsCount() : 0);
}

void RecyclingController::AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2 screenPosition,
                                               const std::string& placement) {
    if (auto* save = GameSaveData::Instance()) save->ChangeCurrency(currency, diff, placement);
    _resourceAdded.Raise(currency, diff);
    _resourceAddedFromWorld.Raise(currency, diff, screenPosition);
}

bool RecyclingController::IsFreeGemRewardClaimed() const { return _data && _data->IsFreeGemRewardClaimed; }

void RecyclingController::SetFreeGemRewardClaimed() {
    if (_data) _data->IsFreeGemRewardClaimed = true;
}

void RecyclingController::TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>& collectedResources,
                                                           const std::string& placement) {
    if (!_settings) return;
    const auto& recyclable = _settings->RecyclableResources();
    auto* save = GameSaveData::Instance();
    for (const auto& [currency, collected] : collectedResources) {
        if (std::find(recyclable.begin(), recyclable.end(), currency) == recyclable.end()) continue;
        const auto holding = save ? save->GetCurrency(static_cast<std::int32_t>(currency)) : 0;
        Wendax::Analytics::AnalyticsHelper::OnResourceChanged(static_cast<std::int32_t>(currency), holding, collected, placement);
    }
}

}  // namespace Game
