#pragma once
// The player save's element "HouseOffersData": the house offers. It declares no member yet, so it
// keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class HouseOffersData : public OpenRecord<HouseOffersData> {
public:
    static void Describe(Platform::Members<HouseOffersData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::HouseOffersData);
