#pragma once
// What the floor generator decided for one floor.
#include <optional>
#include <string>

#include "platform/data/RecordCodec.h"

namespace Game {

struct Generator_FloorData {
    /// Null until the generator sets it.
    std::optional<std::string> InitialFloor;

    static void Describe(Platform::Members<Generator_FloorData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::Generator_FloorData);
