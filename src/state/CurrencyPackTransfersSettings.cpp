#include "state/CurrencyPackTransfersSettings.h"

namespace Game {

void CurrencyPackTransfersSettings::Describe(Platform::Members<CurrencyPackTransfersSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::CurrencyPackTransfersSettings);
