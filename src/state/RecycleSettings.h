#pragma once
// Trash, stain, dirty-window and free-gem tuning of renovation levels (hub block
// "_recycleSettings").
#include <cstdint>

#include "platform/data/RecordCodec.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "state/IntPair.h"

namespace Game {

/// Ranges are (x, y); the draws below say whether y itself can come out. Percent values are
/// chances out of 100.
class RecycleSettings {
public:
    std::int32_t WallpapersProbability = 75;
    /// Percent of wall area covered by trash wallpaper.
    IntPair WallpapersArea{75, 100};
    /// Chance the trash-furniture generator uses for curtains placeholders.
    std::int32_t CurtainsProbability = 100;
    std::int32_t FirstResourcesLevel = 8;
    IntPair TrashStuffPerBox{5, 10};
    /// Extra empty grid cells around a trash item on a floor / wall shelf.
    std::int32_t EmptyCellsAroundStuff = 3;
    std::int32_t EmptyCellsAroundWallStuff = 10;
    float EmptySpaceAroundTrashBox = 1.0f;
    /// Degrees.
    IntPair TrashStuffExtraRotation{-25, 25};
    IntPair TrashStuffImpulseXZ{-100, 100};
    IntPair TrashStuffImpulseY{-100, 100};
    IntPair TrashStuffTorque{-100, 100};
    IntPair WallStainsCount{3, 5};
    IntPair FloorStainsCount{1, 2};
    /// Factor of the rubbing distance that removes a stain.
    float StainRemovingDistanceK = 5000.0f;
    std::int32_t DirtyWindowProbability = 100;
    float CleanBrushDensity = 0.01f;
    /// Seconds of the camera move to a window, and its curve.
    float DirtyWindowCameraAnimationTime = 0.5f;
    Platform::Tweening::Ease DirtyWindowCameraEasing = Platform::Tweening::Ease::OutQuad;
    Platform::Vector3 DirtyWindowZYRotation{15.0f, 90.0f, 0.0f};
    Platform::Vector3 DirtyWindowXYRotation{30.0f, 10.0f, 0.0f};
    float DirtyWindowCleanBrushSize = 0.15f;
    bool DirtyWindowAllowMultyTileClean = true;
    std::int32_t FreeGemProbability = 20;
    /// Gems given each time, and their limit.
    std::int32_t FreeGemsCount = 1;
    std::int32_t MaxFreeGems = 4;

    /// x <= n < y (the lower bound for an empty range).
    std::int32_t GetWallStainsCount() const;
    std::int32_t GetFloorStainsCount() const;
    /// (a, b, c): a and c from TrashStuffImpulseXZ, b from TrashStuffImpulseY, drawn in that
    /// order, each x <= n < y.
    Platform::Vector3 GetTrashStuffAwakeImpulse() const;
    /// x <= n < y.
    float GetTrashStuffAwakeTorque() const;
    /// x <= n <= y.
    std::int32_t GetTrashStuffPerBoxCount() const;

    static void Describe(Platform::Members<RecycleSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RecycleSettings);
