/*
 * Copies the saved items and renovations of a room into the office's level data, rewriting the
 * paths before they are hashed. Entries without a record are skipped, and a key already present is
 * overwritten.
 */
#include "game/level/UserOfficeCopy.h"

#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/HouseData.h"

namespace Game {

namespace {

std::string ReplaceRoom(std::string path, const std::string& prefix) {
    static const std::string room = "ROOM/";
    // The search resumes behind the inserted prefix. A scene named "ROOM" gives "01/ROOM/", which
    // contains the searched text again and would otherwise be replaced without end.
    for (std::size_t at = path.find(room); at != std::string::npos; at = path.find(room, at + prefix.size()))
        path.replace(at, room.size(), prefix);
    return path;
}

}  // namespace

void UserOfficeCopy::CopyLevelSaveDataToUserOffice(GameSaveData& save, const std::string& levelSceneName,
                                                   const std::vector<UserOfficeItem>& items,
                                                   const std::vector<UserOfficePlaceholder>& placeholders) {
    LevelData& office = save.GetOrCreateHouseData(OfficeSceneName).HouseLevelData;
    office.LevelSceneName = OfficeSceneName;
    const std::string prefix = "01/" + levelSceneName + "/";
    for (const auto& item : items) {
        if (!item.Record) continue;
        StuffData copy = *item.Record;
        copy.SetParentIDHash(HashedString::Compute(ReplaceRoom(item.ParentPath, prefix)));
        office.PlayData.Stuff[item.IdHash] = copy;
    }
    for (const auto& placeholder : placeholders)
        if (placeholder.Record)
            office.PlayData.Renovations[HashedString::Compute(ReplaceRoom(placeholder.Id, prefix))] = *placeholder.Record;
}

}  // namespace Game
