#include "state/CloudSaveSettings.h"

namespace Game {

void CloudSaveSettings::Describe(Platform::Members<CloudSaveSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::CloudSaveSettings);
