#pragma once
// The save of a wallpaper box placed by the wall generator.
#include "state/PositionedGuidData.h"

namespace Game {

/// "f"[3] is the box's angle about the vertical axis.
class WallpaperData : public PositionedGuidData {
public:
    /// (0, f[3], 0).
    Platform::Vector3 Rotation() const { return {0.0f, At(3), 0.0f}; }
    /// Keeps only the vertical-axis angle.
    void SetRotation(Platform::Vector3 eulerDegrees) { SetAt(3, eulerDegrees.y); }

    static void Describe(Platform::Members<WallpaperData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::WallpaperData);
