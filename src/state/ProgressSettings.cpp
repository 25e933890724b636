#include "state/ProgressSettings.h"

namespace Game {

void ProgressSettings::Describe(Platform::Members<ProgressSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ProgressSettings);
