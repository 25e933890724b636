#pragma once
// The save of one unpacking, decoration or hidden-item box and the items generated into it.
#include <cstdint>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/GeneratedObjectData.h"
#include "state/GeneratedStuffData.h"

namespace Game {

struct BoxData {
    std::int32_t Index = 0;
    std::vector<GeneratedStuffData> Stuff;
    GeneratedObjectData BoxNode;
    std::int32_t DecorSlotsCount = 0;

    static void Describe(Platform::Members<BoxData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::BoxData);
