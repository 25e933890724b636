#include "state/Generator_FloorData.h"

namespace Game {

void Generator_FloorData::Describe(Platform::Members<Generator_FloorData>& m) { m.Field("InitialFloor", &Generator_FloorData::InitialFloor); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::Generator_FloorData);
