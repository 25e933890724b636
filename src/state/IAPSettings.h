#pragma once
// The settings hub's block "_iapSettings": the store's catalogue. It keeps the members it does not
// declare from its document, and remote configuration joins into it (see OpenRecord). Read from
// content, a value of the wrong type costs only itself: it is logged with its path and keeps its
// default, and the rest of the block reads.
#include <cstdint>

#include "state/IAPEnergySettings.h"
#include "state/IAPOffersSettings.h"
#include "state/IAPPacksSettings.h"
#include "state/IAPStoreSettings.h"
#include "state/OpenRecord.h"

namespace Game {

class IAPSettings : public OpenRecord<IAPSettings> {
public:
    /// The HUD hides the tickets counter while the player has none.
    bool HideEmptyTicketCounter() const { return _hideEmptyTicketCounter; }
    bool _hideEmptyTicketCounter = false;
    /// Bucks a rewarded video gives when the level budget runs short.
    std::int32_t _notEnoughCurrencyAmount = 250;
    /// The main store's sections.
    Game::IAPStoreSettings _iapStoreSettings;
    /// Bundle offers of the store and the HUD.
    Game::IAPOffersSettings _offersSettings;
    /// Decoration and furniture packs.
    Game::IAPPacksSettings _packsSettings;
    /// Energy offers and energy bundles.
    Game::IAPEnergySettings _energySettings;

    /// The hub's block; null without a hub or without the block (its absence is logged at load).
    static const IAPSettings* FromHub();

    static void Describe(Platform::Members<IAPSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPSettings);
