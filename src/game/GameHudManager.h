#pragma once
// The game's HUD as the economy moves it. Until the HUD is built it has no currency counters, so
// rewards and purchases move nothing on screen.
#include "economy/IGameHud.h"

namespace Game {

class GameHudManager final : public IGameHud {
public:
    bool HasCurrencyControl(Currency currency) const override;
    void SetCurrency(Currency currency, std::int32_t value, float duration) override;
    void SetCurrencyWithFx(Currency currency, std::int32_t amount, std::function<std::int32_t()> valueGetter,
                           Platform::Vector3 sourcePosition, float duration) override;
};

}  // namespace Game
