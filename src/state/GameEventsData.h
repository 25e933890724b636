#pragma once
// The player save's element "GameEventsData": the game events. It declares no member yet, so it
// keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class GameEventsData : public OpenRecord<GameEventsData> {
public:
    static void Describe(Platform::Members<GameEventsData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventsData);
