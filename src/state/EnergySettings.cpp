#include "state/EnergySettings.h"

namespace Game {

void EnergySettings::Describe(Platform::Members<EnergySettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::EnergySettings);
