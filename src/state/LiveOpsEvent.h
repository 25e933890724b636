#pragma once
// A design contest, as far as the game flow needs it: the scene of its room.
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"

namespace Game {

/// "roomName": the scene of the contest's room. Other elements pass through.
class LiveOpsEvent : public OpenRecord<LiveOpsEvent> {
public:
    std::string roomName;

    static void Describe(Platform::Members<LiveOpsEvent>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsEvent);
