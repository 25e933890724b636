#pragma once
// The settings hub's block "_houseOffersSettings": house offers. It declares no member yet, so it
// keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class HouseOffersSettings : public OpenRecord<HouseOffersSettings> {
public:
    static void Describe(Platform::Members<HouseOffersSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::HouseOffersSettings);
