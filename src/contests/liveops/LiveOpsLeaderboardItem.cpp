/*
 * Builds leaderboard rows from a server record, a rooms library design or the player's screenshot,
 * and lists the members that are saved. Each factory starts from a default item, fills in what its
 * source provides, and sets one origin flag together with IsLoaded. GetDebugString later reads
 * those flags to tell where a row came from.
 */
#include "contests/liveops/LiveOpsLeaderboardItem.h"

#include <cstdio>

#include "backend/publisher/RoomDesignRecords.h"
#include "contests/liveops/LiveOpsRatings.h"
#include "contests/profile/ProfileHandler.h"
#include "contests/vote/VotingUsersNicknamesLibrary.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"

namespace Game {

std::string LiveOpsLeaderboardItem::RatingString() const {
    // snprintf cuts longer output to the buffer and still terminates it, so an extreme rating
    // cannot overrun.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(Rating));
    return text;
}

std::string LiveOpsLeaderboardItem::GetDebugString() const {
    auto* settings = GameSettings::NullableInstance();
    // Missing settings count as a release build: the text is empty and nothing is logged.
    if (!settings || !settings->IsDevelopmentBuild()) return {};
    std::string text;
    if (IsUserDesign) {
        text = "user design: " + Username;
    } else if (IsServerDesign) {
        char hash[16];
        // The cast makes a negative hash print as its bit pattern, so -1 gives "ffffffff"; eight
        // digits and the terminator fit the buffer.
        std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(RoomDesignContentHash));
        // Only the part after the last dash is shown: "ab-cd-12" gives "12", and an id without a
        // dash is shown whole.
        const auto dash = ServerDesignID.rfind('-');
        text = "server " + (dash == std::string::npos ? ServerDesignID : ServerDesignID.substr(dash + 1)) + ", content: " + hash +
               ", user: " + Username;
    } else if (IsOurDesign) {
        text = "rooms library: " + RoomDesign.roomID + "/" + std::to_string(RoomDesign.designN);
    } else if (IsRandomDesign) {
        text = "random: " + RoomDesign.roomID;
    } else {
        text = "unknown";
    }
    // Every call in a development build writes a log line, so this is not a free getter.
    Platform::Console::Log(text);
    return text;
}

std::optional<LiveOpsLeaderboardItem> LiveOpsLeaderboardItem::CreateFromServerData(const Galvora::IRoomDesignRecord& record) {
    // Checked before decoding, so a record of an unknown room never reaches the design reader.
    if (!LiveOpsRatings::IsKnownContestRoom(record.RoomId())) {
        Platform::Console::LogError("Room design " + record.DesignId() + " is of the room '" + record.RoomId() +
                                    "', which is no contest room; it is left out.");
        return std::nullopt;
    }
    std::shared_ptr<Game::RoomDesign> design;
    try {
        design = Game::RoomDesign::CreateFromServerData(record);
    } catch (const std::exception& error) {
        // A record that throws while decoding costs only its own row; the exception does not reach
        // the caller.
        Platform::Console::LogError("Room design " + record.DesignId() + " does not read (" + error.what() + "); it is left out.");
        return std::nullopt;
    }
    // A null design drops the record too, but without a log line here.
    if (!design) return std::nullopt;
    LiveOpsLeaderboardItem item;
    item.AvatarId = record.AvatarId();
    item.Username = record.Username();
    item.ServerDesignID = record.DesignId();
    // The hash covers the record's data text as received, not the decoded design.
    item.RoomDesignContentHash = HashedString::Compute(record.Data());
    item.RoomDesign = *design;
    item.WinVotes = record.WinVotes();
    item.TotalVotes = record.TotalVotes();
    item.Rating = LiveOpsRatings::CalculateRatingWithServerData(item.WinVotes, item.TotalVotes);
    item.IsServerDesign = true;
    item.IsLoaded = true;
    return item;
}

LiveOpsLeaderboardItem LiveOpsLeaderboardItem::CreateFromRoomsLibrary(const Game::RoomDesign& design, bool isOurDesign) {
    LiveOpsLeaderboardItem item;
    item.AvatarId = Tovik::Random::Range(0, 9);
    auto* names = VotingUsersNicknamesLibrary::Instance();
    // Without a library or a nickname the name stays empty.
    item.Username = names ? names->GetRandomNickname().value_or(std::string()) : std::string();
    item.RoomDesign = design;
    item.Rating = LiveOpsRatings::CalculateRandomRating();
    item.IsOurDesign = isOurDesign;
    item.IsRandomDesign = !isOurDesign;
    item.IsLoaded = true;
    return item;
}

LiveOpsLeaderboardItem LiveOpsLeaderboardItem::CreaterFromUserScreenshot(std::optional<UserDesignScreenshotData> screenshot) {
    LiveOpsLeaderboardItem item;
    auto& profile = ProfileHandler::Instance();
    item.AvatarId = profile.AvatarsController().GetSelectedAvatarServerId();
    item.Username = profile.UserName();
    // The picture may be absent; RoomDesign keeps its default here.
    item.Screenshot = std::move(screenshot);
    item.IsUserDesign = true;
    item.IsLoaded = true;
    return item;
}

void LiveOpsLeaderboardItem::Describe(Platform::Members<LiveOpsLeaderboardItem>& m) {
    using I = LiveOpsLeaderboardItem;
    // These keys are the saved format: renaming one orphans values already stored under it.
    m.Field("a", &I::AvatarId)
        .Field("u", &I::Username)
        .Field("d", &I::RoomDesign)
        .Field("dh", &I::RoomDesignContentHash)
        .Field("sd", &I::ServerDesignID)
        .Field("r", &I::Rating)
        .Field("wv", &I::WinVotes)
        .Field("tv", &I::TotalVotes)
        .Field("s", &I::Screenshot)
        .Field("iu", &I::IsUserDesign)
        .Field("is", &I::IsServerDesign)
        .Field("io", &I::IsOurDesign)
        .Field("ir", &I::IsRandomDesign);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LiveOpsLeaderboardItem);
