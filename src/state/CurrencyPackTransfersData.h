#pragma once
// The player save's element "CurrencyPackTransfersData": the currency pack transfers. It declares
// no member yet, so it keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class CurrencyPackTransfersData : public OpenRecord<CurrencyPackTransfersData> {
public:
    static void Describe(Platform::Members<CurrencyPackTransfersData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::CurrencyPackTransfersData);
