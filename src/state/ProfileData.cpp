#include "state/ProfileData.h"

namespace Game {

void ProfileData::Describe(Platform::Members<ProfileData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ProfileData);
