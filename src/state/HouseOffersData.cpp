#include "state/HouseOffersData.h"

namespace Game {

void HouseOffersData::Describe(Platform::Members<HouseOffersData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::HouseOffersData);
