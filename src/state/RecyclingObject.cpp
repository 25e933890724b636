#include "state/RecyclingObject.h"

namespace Game {

void RecyclingObject::Describe(Platform::Members<RecyclingObject>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RecyclingObject);
