#pragma once
// The settings hub's block "_narrativeSettings": the story. It declares no member yet, so it keeps
// its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class NarrativeSettings : public OpenRecord<NarrativeSettings> {
public:
    static void Describe(Platform::Members<NarrativeSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeSettings);
