/*
 * Binds the stored contest fields to their element names; the time left is no field, since
 * SecondsLeft supplies it through a virtual call.
 */
#include "state/LiveOpsEvent.h"

#include "platform/data/Members.h"

namespace Game {

void LiveOpsEvent::Describe(Platform::Members<LiveOpsEvent>& m) {
    m.Field("roomName", &LiveOpsEvent::roomName)
        .Field("slotId", &LiveOpsEvent::slotId)
        .Field("queueType", &LiveOpsEvent::queueType)
        .Field("state", &LiveOpsEvent::state);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LiveOpsEvent);
