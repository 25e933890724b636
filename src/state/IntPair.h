#pragma once
// An integer pair (x, y) of the settings, mostly a range.
#include <cstdint>

#include "platform/data/RecordCodec.h"

namespace Game {

/// Stored as {"x": .., "y": ..}.
struct IntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static void Describe(Platform::Members<IntPair>& m);
    friend bool operator==(const IntPair&, const IntPair&) = default;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::IntPair);
