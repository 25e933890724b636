#pragma once
// The settings hub's block "_liveOpsSettings": live operations. It declares no member yet, so it
// keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class LiveOpsSettings : public OpenRecord<LiveOpsSettings> {
public:
    static void Describe(Platform::Members<LiveOpsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::LiveOpsSettings);
