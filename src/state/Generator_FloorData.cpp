/*
 * Maps the floor generator's optional result to its one saved element, "InitialFloor".
 */
#include "state/Generator_FloorData.h"

#include "platform/data/Members.h"

namespace Game {

void Generator_FloorData::Describe(Platform::Members<Generator_FloorData>& m) { m.Field("InitialFloor", &Generator_FloorData::InitialFloor); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::Generator_FloorData);
