#include "state/RedecorSettings.h"

namespace Game {

void RedecorSettings::Describe(Platform::Members<RedecorSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RedecorSettings);
