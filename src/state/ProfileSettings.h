#pragma once
// The settings hub's block "_profileSettings": the player profile. It declares no member yet, so it
// keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class ProfileSettings : public OpenRecord<ProfileSettings> {
public:
    static void Describe(Platform::Members<ProfileSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ProfileSettings);
