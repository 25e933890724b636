/*
 * Passes changes of one saved currency on to the HUD for as long as the subscription is held.
 */
#include "economy/CurrencyAutoCounter.h"

#include "economy/EconomyLinks.h"
#include "framework/records/WenGameSaveData.h"

namespace Game {

void CurrencyAutoCounter::DeferredOnEnable() {
    auto* save = Wendax::WenGameSaveData::Instance();
    if (!save) return;
    _currencyChanged = save->CurrencyChanged.Subscribe(
        [this](std::int32_t index, std::int32_t value, std::int32_t, const std::string&) {
            // The currency is read at each change, so SetCurrency also takes effect after
            // enabling.
            if (index != static_cast<std::int32_t>(_currentcy)) return;
            if (auto* hud = EconomyLinks::Hud()) hud->SetCurrency(_currentcy, value, 0);
        });
}

}  // namespace Game
