#include "state/LiveOpsEvent.h"

namespace Game {

void LiveOpsEvent::Describe(Platform::Members<LiveOpsEvent>& m) { m.Field("roomName", &LiveOpsEvent::roomName); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LiveOpsEvent);
