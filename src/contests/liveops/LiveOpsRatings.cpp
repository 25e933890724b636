/*
 * Turns vote counts into star ratings and tidies a leaderboard's names and ratings before it is
 * shown. The rating functions keep no state: each reads its bounds from the manager's settings at
 * the call, and where votes do not decide the result they draw through Between. The two Ensure
 * functions change the caller's list in place, and EnsureNoEqualRatings depends on the list
 * already being sorted highest first.
 */
#include "contests/liveops/LiveOpsRatings.h"

#include <algorithm>
#include <set>

#include "contests/liveops/LiveOpsManager.h"
#include "contests/rooms/RoomsLibrary.h"
#include "contests/vote/VotingUsersNicknamesLibrary.h"
#include "framework/Random.h"
#include "state/LiveOpsSettings.h"

namespace Game::LiveOpsRatings {

namespace {

const LiveOpsSettings& Settings() { return LiveOpsManager::Instance()->Settings(); }

// Bounds in the wrong order give `low` without a draw, so Range never sees a reversed interval.
float Between(float low, float high) { return low <= high ? Tovik::Random::Range(low, high) : low; }

}  // namespace

float CalculateRatingWithServerData(std::int32_t wins, std::int32_t total) {
    const auto& s = Settings();
    if (total < 1) return Between(s.DesignMinRating, s.DesignMaxRating);
    // The clamp reads more wins than votes as 1 and negative wins as 0. With bounds 2 and 5, 3
    // wins of 4 give 2 + 0.75 x 3 = 4.25.
    const float ratio = std::clamp(static_cast<float>(wins) / static_cast<float>(total), 0.0f, 1.0f);
    return s.DesignMinRating + ratio * (s.DesignMaxRating - s.DesignMinRating);
}

float CalculateRandomRating() {
    const auto& s = Settings();
    return Between(s.DesignMinRating, s.DesignMaxRating);
}

float CalculateUserDesignRatingWithServerData(std::int32_t wins, std::int32_t totalVotes) {
    const auto& s = Settings();
    // The second test matters when the settings' minimum is 0 or less: zero votes then still go to
    // the random draw below.
    if (totalVotes >= s.MinimumVotesForRealPlace && totalVotes >= 1) return CalculateRatingWithServerData(wins, totalVotes);
    if (totalVotes < 1) return Between(s.DesignMinRating, s.DesignMaxRating);
    if (static_cast<float>(wins) / static_cast<float>(totalVotes) < s.GoodDesignThreshold) return Between(s.DesignMinRating, s.GoodDesignMinRating);
    return Between(s.GoodDesignMinRating, s.DesignMaxRating);
}

float CalculateUserDesignRatingForPredefinedPlace(const LiveOpsLeaderboardItem* bottom, const LiveOpsLeaderboardItem* top) {
    const auto& s = Settings();
    // With neighbours at 3.20 and 3.50 the draw runs from 3.21 to 3.49. Neighbours closer than
    // 0.02 make the bounds cross, which the min and max in the return put back in order.
    const float low = bottom ? std::min(bottom->Rating + 0.01f, s.DesignMaxRating) : s.DesignMinRating;
    const float high = top ? std::max(top->Rating - 0.01f, s.DesignMinRating) : s.DesignMaxRating;
    return Between(std::min(low, high), std::max(low, high));
}

void EnsureUniqueUsernames(std::vector<LiveOpsLeaderboardItem>& leaderboard) {
    std::set<std::string> names;
    // The player's names are collected first, so a row standing above the player with the same
    // name is the one renamed.
    for (const auto& item : leaderboard)
        if (item.IsUserDesign) names.insert(item.Username);
    auto* library = VotingUsersNicknamesLibrary::Instance();
    for (auto& item : leaderboard) {
        if (item.IsUserDesign) continue;
        if (names.count(item.Username)) {
            // The new name is neither checked nor collected.
            if (library) item.Username = library->GetRandomNickname().value_or(item.Username);
        } else {
            names.insert(item.Username);
        }
    }
}

void EnsureNoEqualRatings(std::vector<LiveOpsLeaderboardItem>& sortedLeaderboard, const std::function<float()>& draw) {
    float bound = 5.0f;
    // The bound follows the lowered value, so one change can push the next row down too. With
    // draws of 0.02, the ratings 5.0, 5.0, 4.0 become 4.98, 4.96, 4.0.
    for (auto& item : sortedLeaderboard) {
        if (item.Rating >= bound - 0.01f) item.Rating = bound - (draw ? draw() : Tovik::Random::Range(0.01f, 0.05f));
        bound = item.Rating;
    }
}

bool IsKnownContestRoom(const std::string& roomId) {
    // "a/b" gives the scene "a"; an id without a slash is its own scene, since find then returns
    // npos.
    const auto scene = roomId.substr(0, roomId.find('/'));
    const auto& s = Settings();
    for (const auto* queue : {&s.FreeQueue, &s.PriceQueue, &s.VipQueue})
        for (const auto& room : queue->EventsSequence)
            if (room.RoomName == scene) return true;
    if (auto* library = RoomsLibrary::Instance())
        for (const auto& design : library->GetAllRoomDesigns())
            if (design && (design->roomID == roomId || design->GetRoomScene() == scene)) return true;
    return false;
}

}  // namespace Game::LiveOpsRatings
