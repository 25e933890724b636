#pragma once
// The player save's element "EnergySaveData": the player's energy. It declares no member yet, so it
// keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class EnergySaveData : public OpenRecord<EnergySaveData> {
public:
    static void Describe(Platform::Members<EnergySaveData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::EnergySaveData);
