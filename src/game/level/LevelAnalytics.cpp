/*
 * Shapes the data of the level analytics events from plain values and reads no game state itself:
 * the caller gathers the facts, and these static functions turn them into ordered name and number
 * pairs. The failed set is built by the completed one, so both events carry the same keys.
 */
#include "game/level/LevelAnalytics.h"

#include "platform/math/Mathf.h"

namespace Game {

LevelAnalytics::NumberMap LevelAnalytics::CompletedParameters(const LevelAnalyticsFacts& facts, std::int32_t stars,
                                                              std::int32_t spentBudget) {
    NumberMap parameters = {{"hard_currency", facts.HardCurrency},
                            {"soft_currency", facts.SoftCurrency},
                            {"time", Platform::Mathf::RoundToInt(facts.PlayTime)},
                            {"stars_achieved", stars},
                            {"spent_balance", spentBudget}};
    // The map is a vector, so a task named like a fixed key adds a second entry and replaces
    // nothing.
    parameters.insert(parameters.end(), facts.RenovationTasks.begin(), facts.RenovationTasks.end());
    return parameters;
}

LevelAnalytics::NumberMap LevelAnalytics::FailedParameters(const LevelAnalyticsFacts& facts) {
    return CompletedParameters(facts, 0, 0);
}

std::string LevelAnalytics::LevelActivityType(LevelActivityPlace place) {
    switch (place) {
        case LevelActivityPlace::MapDefaultBuilding: return "office";
        case LevelActivityPlace::MapHouse: return "house";
        case LevelActivityPlace::HouseLevel: return "event";
        case LevelActivityPlace::Contest: return "liveops";
        // Level shares the return below with a value outside the enum.
        case LevelActivityPlace::Level: break;
    }
    return "level";
}

}  // namespace Game
