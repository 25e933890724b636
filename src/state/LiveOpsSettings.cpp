#include "state/LiveOpsSettings.h"

namespace Game {

void LiveOpsSettings::Describe(Platform::Members<LiveOpsSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LiveOpsSettings);
