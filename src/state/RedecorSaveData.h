#pragma once
// The player save's element "RedecorSaveData": redecoration. It declares no member yet, so it keeps
// its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class RedecorSaveData : public OpenRecord<RedecorSaveData> {
public:
    static void Describe(Platform::Members<RedecorSaveData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorSaveData);
