#pragma once
// The player save's element "NarrativeData": the story's progress. It declares no member yet, so it
// keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class NarrativeData : public OpenRecord<NarrativeData> {
public:
    static void Describe(Platform::Members<NarrativeData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeData);
