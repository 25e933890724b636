#pragma once
// A design contest, as far as the game flow needs it: the scene of its room, the slot that holds
// it (which keys its level save), its queue and state, and the time left before its deadline.
// The contest model derives from it.
#include <cstdint>
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/OpenRecord.h"

namespace Game {

/// "roomName": the scene of the contest's room; "slotId" the slot ("1_0"); "queueType" 1 free,
/// 2 price, 3 vip; "state" the contest's state (1 to 8). Other elements pass through.
class LiveOpsEvent : public OpenRecord<LiveOpsEvent> {
public:
    virtual ~LiveOpsEvent() = default;

    std::string roomName;
    std::string slotId;
    std::int32_t queueType = 0;
    std::int32_t state = 0;

    /// Seconds before the contest's deadline; 0 for a record that holds no contest.
    virtual double SecondsLeft() const { return 0; }
    /// The key of the contest's level save: the slot, or the room without one.
    const std::string& LevelSaveKey() const { return slotId.empty() ? roomName : slotId; }

    static void Describe(Platform::Members<LiveOpsEvent>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsEvent);
