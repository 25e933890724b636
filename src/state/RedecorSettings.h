#pragma once
// The settings hub's block "_redecorSettings": redecoration. It declares no member yet, so it keeps
// its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class RedecorSettings : public OpenRecord<RedecorSettings> {
public:
    static void Describe(Platform::Members<RedecorSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorSettings);
