/*
 * Decides whether a pin in a project may offer the fourth variant, and declares the settings'
 * elements. The shorter overload takes the completed level count from the current save and passes
 * it to the longer one, which does all the testing.
 */
#include "state/V4Settings.h"

#include <algorithm>

#include "platform/data/Members.h"
#include "state/GameSaveData.h"

namespace Game {

bool V4Settings::IsEnabledV4(std::int32_t pinType, ProjectType projectType) const {
    const auto* save = GameSaveData::Instance();
    // A count of 0 passes the level test only when StartLevel is 1 or less.
    return IsEnabledV4(pinType, projectType, save ? save->CompletedLevelsCount : 0);
}

// StartLevel is a level number but the argument is a count: with the default 5, four completed
// levels are enough and three are not.
bool V4Settings::IsEnabledV4(std::int32_t pinType, ProjectType projectType, std::int32_t completedLevelsCount) const {
    if (!Enabled) return false;
    if (std::find(PinBlackList.begin(), PinBlackList.end(), pinType) != PinBlackList.end()) return false;
    if (std::find(ProjectsBlackList.begin(), ProjectsBlackList.end(), projectType) != ProjectsBlackList.end()) return false;
    // Widened so that a StartLevel of the smallest int cannot overflow.
    return std::int64_t{completedLevelsCount} >= std::int64_t{StartLevel} - 1;
}

void V4Settings::Describe(Platform::Members<V4Settings>& m) {
    m.Field("Enabled", &V4Settings::Enabled)
        .Field("StartLevel", &V4Settings::StartLevel)
        .Field("V4Price", &V4Settings::V4Price)
        .Field("PinBlackList", &V4Settings::PinBlackList)
        .Field("ProjectsBlackList", &V4Settings::ProjectsBlackList);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::V4Settings);
