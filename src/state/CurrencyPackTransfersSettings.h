#pragma once
// The settings hub's block "_currencyPackTransfersSettings": currency pack transfers. It declares
// no member yet, so it keeps its whole document, and remote configuration joins into it (see
// OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class CurrencyPackTransfersSettings : public OpenRecord<CurrencyPackTransfersSettings> {
public:
    static void Describe(Platform::Members<CurrencyPackTransfersSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::CurrencyPackTransfersSettings);
