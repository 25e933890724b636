/*
 * Names the stored fields of one renewable currency's settings and of the list that holds them.
 */
#include "state/RenewableCurrenciesSettings.h"

#include "platform/data/Members.h"

namespace Game {

void RenewableCurrencySettings::Describe(Platform::Members<RenewableCurrencySettings>& m) {
    using S = RenewableCurrencySettings;
    m.Field("_currency", &S::_currency).Field("_startAmount", &S::_startAmount).Field("_amountLimit", &S::_amountLimit).Field("_renewTime", &S::_renewTime);
}

void RenewableCurrenciesSettings::Describe(Platform::Members<RenewableCurrenciesSettings>& m) {
    // A list, not a map: the currency is a field of each entry, so nothing here prevents two
    // entries for the same one.
    m.Field("_currenciesSettings", &RenewableCurrenciesSettings::_currenciesSettings);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RenewableCurrencySettings);
PLATFORM_RECORD_CODEC(Game::RenewableCurrenciesSettings);
