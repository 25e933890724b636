#pragma once
// A row of a contest leaderboard or a voting candidate: a design of another player (from the
// server), of the game's rooms library, a placeholder, or the player's own. Saved inside a slot's
// leaderboard under short member names.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "contests/rooms/RoomDesign.h"
#include "platform/data/RecordCodec.h"
#include "state/UserDesignScreenshotData.h"

namespace Galvora {
class IRoomDesignRecord;
}

namespace Game {

/// "a" avatar server id, "u" name, "d" design, "dh" hash of the server's design text, "sd"
/// server design id, "r" rating, "wv"/"tv" votes, "s" the player's picture, "iu" the player's,
/// "is" server, "io" rooms library, "ir" placeholder. A plain value; main thread.
struct LiveOpsLeaderboardItem {
    std::int32_t AvatarId = 0;
    std::string Username;
    Game::RoomDesign RoomDesign;
    std::int32_t RoomDesignContentHash = 0;
    std::string ServerDesignID;
    float Rating = 0;
    std::int32_t WinVotes = 0;
    std::int32_t TotalVotes = 0;
    std::optional<UserDesignScreenshotData> Screenshot;
    bool IsUserDesign = false;
    bool IsServerDesign = false;
    bool IsOurDesign = false;
    bool IsRandomDesign = false;
    /// Not saved.
    bool IsLoaded = false;

    /// The rating with two decimals ("4.37").
    std::string RatingString() const;
    /// Empty outside development builds; there, where the row comes from.
    std::string GetDebugString() const;

    /// A server record: its design decoded, the server rating. None (logged) for data that is
    /// not Base64 or a room that is no contest room of the game.
    static std::optional<LiveOpsLeaderboardItem> CreateFromServerData(const Galvora::IRoomDesignRecord& record);
    /// A random avatar 0-8, a random nickname, a random rating.
    static LiveOpsLeaderboardItem CreateFromRoomsLibrary(const Game::RoomDesign& design, bool isOurDesign);
    /// The player's avatar and name with the picture; the caller sets the rating.
    static LiveOpsLeaderboardItem CreaterFromUserScreenshot(std::optional<UserDesignScreenshotData> screenshot);

    static void Describe(Platform::Members<LiveOpsLeaderboardItem>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsLeaderboardItem);
