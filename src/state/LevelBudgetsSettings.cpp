/*
 * Ties the members of the two level budget records to the element names they are read and written
 * under, with the codec macros at the end matching the extern ones in the header.
 */
#include "state/LevelBudgetsSettings.h"

#include "platform/data/Members.h"

namespace Game {

void LevelBudgetSettings::Describe(Platform::Members<LevelBudgetSettings>& m) {
    m.Field("levelName", &LevelBudgetSettings::levelName).Field("budgetExtraK", &LevelBudgetSettings::budgetExtraK);
}

void LevelBudgetsSettings::Describe(Platform::Members<LevelBudgetsSettings>& m) {
    m.Field("levelBudgetExtraK", &LevelBudgetsSettings::levelBudgetExtraK)
        .Field("overridedBudgetSettings", &LevelBudgetsSettings::overridedBudgetSettings);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LevelBudgetSettings);
PLATFORM_RECORD_CODEC(Game::LevelBudgetsSettings);
