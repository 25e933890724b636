#include "state/CurrencyPackTransfersData.h"

namespace Game {

void CurrencyPackTransfersData::Describe(Platform::Members<CurrencyPackTransfersData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::CurrencyPackTransfersData);
