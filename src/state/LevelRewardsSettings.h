#pragma once
// The settings hub's block "_levelRewardsSettings": level rewards. It declares no member yet, so it
// keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class LevelRewardsSettings : public OpenRecord<LevelRewardsSettings> {
public:
    static void Describe(Platform::Members<LevelRewardsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LevelRewardsSettings);
