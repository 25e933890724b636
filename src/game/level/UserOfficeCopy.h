#pragma once
// The copy of a finished room into the office level, which shows the room as the player left it.
#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class GameSaveData;
class RenovationObjectData;
class StuffData;

/// An active item of the finished room: the path of the place it stands on and its record.
struct UserOfficeItem {
    std::string ParentPath;
    std::int32_t IdHash = 0;
    const StuffData* Record = nullptr;
};

/// A furniture placeholder of the finished room: its id and its record.
struct UserOfficePlaceholder {
    std::string Id;
    const RenovationObjectData* Record = nullptr;
};

class UserOfficeCopy {
public:
    static constexpr const char* OfficeSceneName = "office_gg_plan";

    /// "ROOM/" in each path becomes "01/{levelSceneName}/", where the office holds the room. The
    /// office takes copies of the records: the level's own record is cleared once the level is
    /// done, and the office must keep what it showed. The level's records are not changed.
    static void CopyLevelSaveDataToUserOffice(GameSaveData& save, const std::string& levelSceneName,
                                              const std::vector<UserOfficeItem>& items,
                                              const std::vector<UserOfficePlaceholder>& placeholders);
};

}  // namespace Game
