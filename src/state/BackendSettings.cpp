#include "state/BackendSettings.h"

namespace Game {

void BackendSettings::Describe(Platform::Members<BackendSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::BackendSettings);
