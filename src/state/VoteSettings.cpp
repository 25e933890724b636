#include "state/VoteSettings.h"

namespace Game {

void VoteSettings::Describe(Platform::Members<VoteSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::VoteSettings);
