/*
 * Names the stored fields of the renewal record and of the map that holds one such record per
 * currency.
 */
#include "state/RenewableCurrenciesData.h"

#include "platform/data/Members.h"

namespace Game {

void RenewableCurrencyData::Describe(Platform::Members<RenewableCurrencyData>& m) {
    m.Field("RenewStartTime", &RenewableCurrencyData::RenewStartTime);
}

void RenewableCurrenciesData::Describe(Platform::Members<RenewableCurrenciesData>& m) {
    // Each map value is itself a record, laid out by RenewableCurrencyData::Describe above.
    m.Field("CurrenciesData", &RenewableCurrenciesData::CurrenciesData);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RenewableCurrencyData);
PLATFORM_RECORD_CODEC(Game::RenewableCurrenciesData);
