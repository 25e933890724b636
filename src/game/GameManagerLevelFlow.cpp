// The level road of the game controller: start from the map, load, complete, result, map.
#include "game/GameManager.h"

namespace Game {

void GameManager::StartMission(const Mission& /*mission*/, const std::string& /*source*/, Platform::Scene* /*unloadScene*/) {}

void GameManager::CompleteLevel(std::shared_ptr<Platform::Sprite> /*photoBefore*/, std::shared_ptr<Platform::Sprite> /*photoAfter*/,
                                std::int32_t /*spentBudget*/, float /*progress*/, std::int32_t /*qualityStars*/, std::int32_t /*xp*/,
                                const LevelCurrencyReward& /*currencyReward*/, bool /*showResult*/, bool /*showPutUpOnAuction*/,
                                bool /*isLinearLevel*/, const std::map<Currency, std::int32_t>& /*earnedCurrency*/) {}

void GameManager::CompleteLiveOpsLevel(LiveOpsEventPtr /*liveOpsEvent*/, std::shared_ptr<const RoomDesign> /*design*/,
                                       std::shared_ptr<Platform::Sprite> /*photoBefore*/, std::shared_ptr<Platform::Sprite> /*photoAfter*/) {}

void GameManager::RestartLevel() {}

void GameManager::ExitFromLevelToMap() {}

void GameManager::LoadHouseScene(const std::string& /*levelScene*/, const std::string& /*source*/, bool /*showTransition*/,
                                 std::function<void()> /*shownCallback*/) {}

}  // namespace Game
