#pragma once
// The player save's element "LiveOps": the live-operations slots. It declares no member yet, so it
// keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class LiveOpsSaveData : public OpenRecord<LiveOpsSaveData> {
public:
    static void Describe(Platform::Members<LiveOpsSaveData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsSaveData);
