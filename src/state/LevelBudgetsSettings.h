#pragma once
// Level budget factors (the hub's public member "LevelBudgetSettings"); nothing reads them yet.
#include <optional>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"

namespace Game {

/// One level's override.
struct LevelBudgetSettings {
    std::string levelName;
    float budgetExtraK = 0.0f;

    static void Describe(Platform::Members<LevelBudgetSettings>& m);
};

struct LevelBudgetsSettings {
    /// The default factor.
    float levelBudgetExtraK = 0.0f;
    /// Null when the settings give none.
    std::optional<std::vector<LevelBudgetSettings>> overridedBudgetSettings;

    /// The first override of the level, else the default.
    float GetLevelBudgetExtraK(const std::string& levelName) const {
        if (overridedBudgetSettings)
            for (const auto& entry : *overridedBudgetSettings)
                if (entry.levelName == levelName) return entry.budgetExtraK;
        return levelBudgetExtraK;
    }

    static void Describe(Platform::Members<LevelBudgetsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LevelBudgetSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::LevelBudgetsSettings);
