#pragma once
// The parameters of the level-completed and level-failed analytics events, and the level's
// user-activity kind.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Game {

/// What a level reports about itself; renovation levels add their task counts.
struct LevelAnalyticsFacts {
    std::int32_t HardCurrency = 0;
    std::int32_t SoftCurrency = 0;
    /// Seconds, as stored in the play record.
    float PlayTime = 0.0f;
    std::vector<std::pair<std::string, std::int32_t>> RenovationTasks;
};

/// Where the player is, for the user-activity event.
enum class LevelActivityPlace { Level, MapHouse, MapDefaultBuilding, HouseLevel, Contest };

class LevelAnalytics {
public:
    using NumberMap = std::vector<std::pair<std::string, std::int32_t>>;

    /// "hard_currency", "soft_currency", "time" (whole seconds, half to even), "stars_achieved",
    /// "spent_balance", then the renovation tasks.
    static NumberMap CompletedParameters(const LevelAnalyticsFacts& facts, std::int32_t stars, std::int32_t spentBudget);
    /// The completed parameters with no stars and nothing spent.
    static NumberMap FailedParameters(const LevelAnalyticsFacts& facts);
    /// "office", "house", "event", "liveops" or "level".
    static std::string LevelActivityType(LevelActivityPlace place);
};

}  // namespace Game
