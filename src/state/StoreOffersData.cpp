#include "state/StoreOffersData.h"

namespace Game {

void StoreOffersData::Describe(Platform::Members<StoreOffersData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::StoreOffersData);
