#pragma once
// The settings hub's block "_gameEventsSettings": game events. It declares no member yet, so it
// keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class GameEventsSettings : public OpenRecord<GameEventsSettings> {
public:
    static void Describe(Platform::Members<GameEventsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventsSettings);
