#include "state/ProfileSettings.h"

namespace Game {

void ProfileSettings::Describe(Platform::Members<ProfileSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ProfileSettings);
