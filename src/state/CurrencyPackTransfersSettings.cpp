/*
 * Maps the per-currency transfer settings to their stored names and looks up the entry of one
 * currency in the list that was read.
 */
#include "state/CurrencyPackTransfersSettings.h"

#include "platform/data/Members.h"

namespace Game {

void CurrencyPackTransferSettings::Describe(Platform::Members<CurrencyPackTransferSettings>& m) {
    using S = CurrencyPackTransferSettings;
    m.Field("_currency", &S::_currency)
        .Field("_currencyTransferSkipValue", &S::_currencyTransferSkipValue)
        .Field("_currencyTransferDuration", &S::_currencyTransferDuration);
}

const CurrencyPackTransferSettings* CurrencyPackTransfersSettings::GetCurrencyPackTransferSettings(Currency currency) const {
    // The scan stops at the first match, so a later duplicate of a currency has no effect. The
    // pointer aims into the vector and holds only until the list changes.
    for (const auto& entry : _transferSettings)
        if (entry._currency == currency) return &entry;
    return nullptr;
}

void CurrencyPackTransfersSettings::Describe(Platform::Members<CurrencyPackTransfersSettings>& m) {
    m.Field("_transferSettings", &CurrencyPackTransfersSettings::_transferSettings);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::CurrencyPackTransferSettings);
PLATFORM_RECORD_CODEC(Game::CurrencyPackTransfersSettings);
