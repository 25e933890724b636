#pragma once
// What the economy asks of the game's HUD: its currency counters.
#include <cstdint>
#include <functional>

#include "platform/math/Vector3.h"
#include "state/Currency.h"

namespace Wendax {
class CurrencyControl;
}

namespace Game {

/// The HUD of the game layer (the game controller's). Main thread.
class IGameHud {
public:
    virtual ~IGameHud() = default;
    /// Whether the HUD has a counter for the currency.
    virtual bool HasCurrencyControl(Currency currency) const = 0;
    /// The currency's counter, or null (a HUD that shows no counters yet keeps this default).
    virtual Wendax::CurrencyControl* GetCurrencyControl(Currency /*currency*/) const { return nullptr; }
    /// Animates the currency's counter to `value` over `duration` seconds.
    virtual void SetCurrency(Currency currency, std::int32_t value, float duration) = 0;
    /// Flies `amount` units from a world position to the counter; when the first lands, animates
    /// the counter over `duration` to what `valueGetter` then gives.
    virtual void SetCurrencyWithFx(Currency currency, std::int32_t amount, std::function<std::int32_t()> valueGetter,
                                   Platform::Vector3 sourcePosition, float duration) = 0;
};

}  // namespace Game
