#pragma once
// The settings hub's block "_renewableCurrenciesSettings": the currencies that refill over time.
// A record only: no code reads it. Other elements pass through, and remote configuration joins
// into it (see OpenRecord).
#include <cstdint>
#include <vector>

#include "state/Currency.h"
#include "state/OpenRecord.h"

namespace Game {

struct RenewableCurrencySettings {
    Game::Currency Currency() const { return _currency; }
    std::int32_t StartAmount() const { return _startAmount; }
    std::int32_t AmountLimit() const { return _amountLimit; }
    float RenewTime() const { return _renewTime; }

    Game::Currency _currency = Game::Currency::Gems;
    std::int32_t _startAmount = 0;
    std::int32_t _amountLimit = 0;
    float _renewTime = 0.0f;

    static void Describe(Platform::Members<RenewableCurrencySettings>& m);
};

class RenewableCurrenciesSettings : public OpenRecord<RenewableCurrenciesSettings> {
public:
    const std::vector<RenewableCurrencySettings>& Currencies() const { return _currenciesSettings; }

    std::vector<RenewableCurrencySettings> _currenciesSettings;

    static void Describe(Platform::Members<RenewableCurrenciesSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RenewableCurrencySettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RenewableCurrenciesSettings);
