/*
 * Finds the store's catalogue block through the settings hub and binds its members to their
 * element names. FromHub is the common entry from which the packs and store settings take their
 * copies.
 */
#include "state/IAPSettings.h"

#include "platform/data/Members.h"
#include "state/GameSettings.h"
#include "state/LenientConverter.h"

namespace Game {

const IAPSettings* IAPSettings::FromHub() {
    const auto* hub = GameSettings::NullableInstance();
    return hub ? hub->FindIAPSettings() : nullptr;
}

void IAPSettings::Describe(Platform::Members<IAPSettings>& m) {
    using S = IAPSettings;
    // Each member carries its own converter, so that a wrong type is contained at that member. One
    // added without a converter would be read by the plain rules of its type instead.
    m.Field("_hideEmptyTicketCounter", &S::_hideEmptyTicketCounter, LenientConverter<bool>{})
        .Field("_notEnoughCurrencyAmount", &S::_notEnoughCurrencyAmount, LenientConverter<std::int32_t>{})
        .Field("_iapStoreSettings", &S::_iapStoreSettings, LenientConverter<Game::IAPStoreSettings>{})
        .Field("_offersSettings", &S::_offersSettings, LenientConverter<Game::IAPOffersSettings>{})
        .Field("_packsSettings", &S::_packsSettings, LenientConverter<Game::IAPPacksSettings>{})
        .Field("_energySettings", &S::_energySettings, LenientConverter<Game::IAPEnergySettings>{});
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPSettings);
