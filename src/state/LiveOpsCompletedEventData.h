#pragma once
// One submitted contest design as the player save keeps it, from the submission until its result.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/UserDesignScreenshotData.h"

namespace Game {

/// "id" design server id, "rm" room name, "r" rating (0: no result yet), "p" place (-1: none
/// yet), "sh" the design's picture or null, "tc" submission time (ticks of the network clock's UTC).
struct LiveOpsCompletedEventData {
    std::string DesignServerID;
    std::string RoomName;
    float Rating = 0;
    std::int32_t Place = -1;
    std::optional<UserDesignScreenshotData> Screenshot;
    std::int64_t TimeCreated = 0;

    /// The contest has given its result.
    bool IsCompleted() const { return Rating > 0; }

    static void Describe(Platform::Members<LiveOpsCompletedEventData>& m);
    friend bool operator==(const LiveOpsCompletedEventData&, const LiveOpsCompletedEventData&) = default;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsCompletedEventData);
