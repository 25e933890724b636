#pragma once
// The settings hub's block "_rewardsSettings": rewards. It declares no member yet, so it keeps its
// whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class RewardsSettings : public OpenRecord<RewardsSettings> {
public:
    static void Describe(Platform::Members<RewardsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RewardsSettings);
