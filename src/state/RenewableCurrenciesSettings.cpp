#include "state/RenewableCurrenciesSettings.h"

namespace Game {

void RenewableCurrenciesSettings::Describe(Platform::Members<RenewableCurrenciesSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RenewableCurrenciesSettings);
