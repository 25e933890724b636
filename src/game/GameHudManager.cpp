#include "game/GameHudManager.h"

namespace Game {

bool GameHudManager::HasCurrencyControl(Currency) const { return false; }
void GameHudManager::SetCurrency(Currency, std::int32_t, float) {}
void GameHudManager::SetCurrencyWithFx(Currency, std::int32_t, std::function<std::int32_t()>, Platform::Vector3, float) {}

}  // namespace Game
