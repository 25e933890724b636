#pragma once
// The settings hub's block "_recyclingSettings": recycling. It declares no member yet, so it keeps
// its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class RecyclingSettings : public OpenRecord<RecyclingSettings> {
public:
    static void Describe(Platform::Members<RecyclingSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingSettings);
