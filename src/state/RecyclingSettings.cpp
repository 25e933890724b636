#include "state/RecyclingSettings.h"

#include "platform/data/Members.h"

namespace Game {

void RecyclingLevelSettings::Describe(Platform::Members<RecyclingLevelSettings>& m) {
    m.Field("_missionsCount", &RecyclingLevelSettings::_missionsCount).Field("_objectsCount", &RecyclingLevelSettings::_objectsCount);
}

void RecyclingSettings::Describe(Platform::Members<RecyclingSettings>& m) {
    m.Field("_recyclingLevelsSettings", &RecyclingSettings::_recyclingLevelsSettings)
        .Field("_recyclableResources", &RecyclingSettings::_recyclableResources);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RecyclingLevelSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingSettings);
