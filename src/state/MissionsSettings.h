#pragma once
// The settings hub's block "_missionsSettings": missions. It declares no member yet, so it keeps
// its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class MissionsSettings : public OpenRecord<MissionsSettings> {
public:
    static void Describe(Platform::Members<MissionsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::MissionsSettings);
