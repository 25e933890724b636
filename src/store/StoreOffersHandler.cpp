#include "store/StoreOffersHandler.h"

namespace Game {

void StoreOffersHandler::Sync(bool) {}

}  // namespace Game
