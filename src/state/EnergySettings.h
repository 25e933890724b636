#pragma once
// The settings hub's block "_energySettings": energy. It declares no member yet, so it keeps its
// whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class EnergySettings : public OpenRecord<EnergySettings> {
public:
    static void Describe(Platform::Members<EnergySettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::EnergySettings);
