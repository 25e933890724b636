#pragma once
// The player save's element "LiveOps": the contests the player submitted designs to
// ("_completedEvents", written once there is one). The queues, slots and voting members are not
// declared yet, so they pass through as they were read (see OpenRecord).
#include <string>
#include <vector>

#include "state/LiveOpsCompletedEventData.h"
#include "state/OpenRecord.h"

namespace Game {

class LiveOpsSaveData : public OpenRecord<LiveOpsSaveData> {
public:
    /// Every submitted contest, in submission order.
    const std::vector<LiveOpsCompletedEventData>& CompletedEvents() const { return _completedEvents; }
    /// Appends the record unless one with the same design server id is there (then logs "Already
    /// has completed event with designID: <id>" as a warning); true when it was added.
    bool AddCompletedEventData(LiveOpsCompletedEventData data);
    /// The first record of that design server id, or null.
    const LiveOpsCompletedEventData* GetCompletedEventData(const std::string& designServerID) const;

    static void Describe(Platform::Members<LiveOpsSaveData>& m);

    std::vector<LiveOpsCompletedEventData> _completedEvents;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsSaveData);
