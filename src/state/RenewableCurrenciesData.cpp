#include "state/RenewableCurrenciesData.h"

namespace Game {

void RenewableCurrenciesData::Describe(Platform::Members<RenewableCurrenciesData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RenewableCurrenciesData);
