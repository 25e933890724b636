#include "state/IAPSettings.h"

namespace Game {

void IAPSettings::Describe(Platform::Members<IAPSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IAPSettings);
