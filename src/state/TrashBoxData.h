#pragma once
// The save of one trash box and the trash items generated into it.
#include <cstdint>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/GeneratedStuffData.h"

namespace Game {

struct TrashBoxData {
    std::int32_t LabelID = 0;
    std::vector<GeneratedStuffData> Stuff;

    static void Describe(Platform::Members<TrashBoxData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::TrashBoxData);
