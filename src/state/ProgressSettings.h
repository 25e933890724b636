#pragma once
// The settings hub's block "_progressSettings": the player level. It declares no member yet, so it
// keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class ProgressSettings : public OpenRecord<ProgressSettings> {
public:
    static void Describe(Platform::Members<ProgressSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ProgressSettings);
