#include "map/HouseOffersController.h"

namespace Game {

void HouseOffersController::Sync(bool) {}

}  // namespace Game
