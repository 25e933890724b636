#pragma once
// The stars of contest designs (between the settings' lowest and highest rating), distinct names
// and ratings on a leaderboard, and which rooms are contest rooms.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contests/liveops/LiveOpsLeaderboardItem.h"

namespace Game::LiveOpsRatings {

/// Random in [min, max] without votes, else min + clamp(wins / total, 0, 1) x (max - min).
float CalculateRatingWithServerData(std::int32_t wins, std::int32_t total);
/// Random in [min, max].
float CalculateRandomRating();
/// The player's rating from votes: the server rating from the settings' minimum of votes on,
/// random in [min, max] without votes, random in [min, good] below the good ratio, else in
/// [good, max].
float CalculateUserDesignRatingWithServerData(std::int32_t wins, std::int32_t totalVotes);
/// Between the row below (+0.01) and the row above (-0.01), min and max where there is none.
float CalculateUserDesignRatingForPredefinedPlace(const LiveOpsLeaderboardItem* bottom, const LiveOpsLeaderboardItem* top);

/// Names of the player's rows are kept; another row with a name already seen gets a random
/// nickname.
void EnsureUniqueUsernames(std::vector<LiveOpsLeaderboardItem>& leaderboard);
/// On a list sorted highest first: each rating at or above the previous (from 5.0) minus 0.01
/// becomes that bound minus a random 0.01-0.05 (`draw`, when given, makes those draws).
void EnsureNoEqualRatings(std::vector<LiveOpsLeaderboardItem>& sortedLeaderboard, const std::function<float()>& draw = {});

/// The room's scene is a RoomName of a queue's sequence or the room of a predefined design.
bool IsKnownContestRoom(const std::string& roomId);

}  // namespace Game::LiveOpsRatings
