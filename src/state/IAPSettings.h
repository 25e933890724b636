#pragma once
// The settings hub's block "_iapSettings": in-app purchases. It keeps the members it does not declare
// from its document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class IAPSettings : public OpenRecord<IAPSettings> {
public:
    /// The HUD hides the tickets counter while the player has none.
    bool HideEmptyTicketCounter() const { return _hideEmptyTicketCounter; }
    bool _hideEmptyTicketCounter = false;
    /// Bucks a rewarded video gives when the level budget runs short.
    std::int32_t _notEnoughCurrencyAmount = 250;

    static void Describe(Platform::Members<IAPSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IAPSettings);
