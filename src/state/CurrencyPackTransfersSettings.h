#pragma once
// The settings hub's block "_currencyPackTransfersSettings": per currency, how long a pack waits
// per unit and how many seconds of waiting one gem buys. Other elements pass through, and remote
// configuration joins into it (see OpenRecord).
#include <vector>

#include "state/Currency.h"
#include "state/OpenRecord.h"

namespace Game {

struct CurrencyPackTransferSettings {
    Currency _currency = Currency::Gems;
    /// Seconds of remaining waiting time bought by one gem; must be above 0.
    float _currencyTransferSkipValue = 0.0f;
    /// Seconds of waiting time per unit of amount.
    float _currencyTransferDuration = 0.0f;

    static void Describe(Platform::Members<CurrencyPackTransferSettings>& m);
};

class CurrencyPackTransfersSettings : public OpenRecord<CurrencyPackTransfersSettings> {
public:
    std::vector<CurrencyPackTransferSettings> _transferSettings;

    /// The first entry of the currency, or null.
    const CurrencyPackTransferSettings* GetCurrencyPackTransferSettings(Currency currency) const;

    static void Describe(Platform::Members<CurrencyPackTransfersSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::CurrencyPackTransferSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::CurrencyPackTransfersSettings);
