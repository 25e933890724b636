#include "state/IAPSettings.h"

namespace Game {

void IAPSettings::Describe(Platform::Members<IAPSettings>& m) {
    m.Field("_hideEmptyTicketCounter", &IAPSettings::_hideEmptyTicketCounter)
        .Field("_notEnoughCurrencyAmount", &IAPSettings::_notEnoughCurrencyAmount);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPSettings);
