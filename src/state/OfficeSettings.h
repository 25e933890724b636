#pragma once
// Office room unlock levels (hub block "_officeSettings").
#include <cstdint>
#include <vector>

#include "platform/data/RecordCodec.h"

namespace Game {

class OfficeSettings {
public:
    /// The player level that unlocks each office room, by room index.
    std::vector<std::int32_t> UserLevelToUnlockRoom;

    /// -1 for an index outside the list.
    std::int32_t GetUserLevelToUnlockRoom(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= UserLevelToUnlockRoom.size()) return -1;
        return UserLevelToUnlockRoom[static_cast<std::size_t>(index)];
    }

    static void Describe(Platform::Members<OfficeSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::OfficeSettings);
