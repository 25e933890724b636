#include "state/NarrativeSettings.h"

namespace Game {

void NarrativeSettings::Describe(Platform::Members<NarrativeSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::NarrativeSettings);
