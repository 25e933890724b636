#pragma once
// The missions steps of the save migration, and the replay of the unlocks they withdrew.
#include <cstdint>
#include <string>

#include "state/MissionsData.h"

namespace Game {

class MissionsHelper {
public:
    /// Below version 2: old-format missions become missions of the current format (the
    /// withdrawn map object "w0_house_5" loses its mission, to be replaced by a fresh unlock).
    static void MigrateFromDataV1(MissionsData& missionsData);
    /// Below version 3: only the first mission is kept, now of "map_office"; any active map
    /// objects become "map_office" alone.
    static void MigrateFromDataV2(MissionsData& missionsData);

    /// Unlocks (TryUnlockMission with an empty id) as many missions as the migration withdrew,
    /// then forgets the count. The map missions handler calls it once, when it is built.
    template <class Handler>
    static void ReplaceMissionsIfNeeded(Handler& missionsHandler) {
        const auto count = _replacedMissionsCount;
        _replacedMissionsCount = 0;
        for (std::int32_t i = 0; i < count; ++i) missionsHandler.TryUnlockMission(std::string());
    }

    /// Missions the migration withdrew, for the map missions handler to unlock in their place.
    /// Process-wide.
    static std::int32_t ReplacedMissionsCount() { return _replacedMissionsCount; }
    static void ClearReplacedMissionsCount() { _replacedMissionsCount = 0; }

private:
    static inline std::int32_t _replacedMissionsCount = 0;
};

}  // namespace Game
