#pragma once
// The player save's element "RenewableCurrenciesData": per currency, when its renewal started. A
// record only: no code reads it. Other elements pass through (see OpenRecord).
#include <map>

#include "platform/data/DateTime.h"
#include "state/Currency.h"
#include "state/OpenRecord.h"

namespace Game {

struct RenewableCurrencyData {
    /// The minimum date until set.
    Platform::DateTime RenewStartTime;

    static void Describe(Platform::Members<RenewableCurrencyData>& m);
};

class RenewableCurrenciesData : public OpenRecord<RenewableCurrenciesData> {
public:
    std::map<Currency, RenewableCurrencyData> CurrenciesData;

    static void Describe(Platform::Members<RenewableCurrenciesData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RenewableCurrencyData);
PLATFORM_EXTERN_RECORD_CODEC(Game::RenewableCurrenciesData);
