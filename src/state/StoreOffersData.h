#pragma once
// The player save's element "StoreOffersData": the store's offers. It declares no member yet, so it
// keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class StoreOffersData : public OpenRecord<StoreOffersData> {
public:
    static void Describe(Platform::Members<StoreOffersData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::StoreOffersData);
