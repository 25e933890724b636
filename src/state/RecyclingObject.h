#pragma once
// The save of one recycling object (the values of the recycling sub-record's "RecyclingObjects"). It
// declares no member yet, so it keeps its whole document as it was read (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class RecyclingObject : public OpenRecord<RecyclingObject> {
public:
    static void Describe(Platform::Members<RecyclingObject>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingObject);
