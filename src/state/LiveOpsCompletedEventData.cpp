/*
 * Maps a submitted contest design to the short keys of its stored record; members can be renamed
 * freely, but a changed key no longer matches existing saves.
 */
#include "state/LiveOpsCompletedEventData.h"

#include "platform/data/Members.h"

namespace Game {

void LiveOpsCompletedEventData::Describe(Platform::Members<LiveOpsCompletedEventData>& m) {
    using D = LiveOpsCompletedEventData;
    m.Field("id", &D::DesignServerID)
        .Field("rm", &D::RoomName)
        .Field("r", &D::Rating)
        .Field("p", &D::Place)
        .Field("sh", &D::Screenshot)
        .Field("tc", &D::TimeCreated);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LiveOpsCompletedEventData);
