#pragma once
// The save of a paint, wallpaper or floor box standing in a room.
#include <cstdint>

#include "state/PositionedGuidData.h"

namespace Game {

/// "f"[3] is the box's remaining capacity.
class MaterialBoxData : public PositionedGuidData {
public:
    /// f[3] rounded to the nearest integer, halves to even.
    std::int32_t Capacity() const;
    void SetCapacity(std::int32_t value) { SetAt(3, static_cast<float>(value)); }

    static void Describe(Platform::Members<MaterialBoxData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::MaterialBoxData);
