#include "state/VotingSaveData.h"

namespace Game {

void VotingSaveData::Describe(Platform::Members<VotingSaveData>& m) { m.Field("GlobalCyclesCount", &VotingSaveData::GlobalCyclesCount); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::VotingSaveData);
