/*
 * Turns the configured ranges into random whole numbers and lists the record's fields for its
 * codec. Most getters go through Draw, which leaves the upper bound out, while the per-box count
 * widens its range by one to let it in. Results are not stored, so a caller that needs the same
 * number twice must keep it.
 */
#include "state/RecycleSettings.h"

#include <limits>

#include "framework/Random.h"
#include "platform/data/Members.h"
#include "state/SettingsConverters.h"

namespace Game {

namespace {

// The upper bound cannot come out: the default wall range {3, 5} gives 3 or 4.
std::int32_t Draw(IntPair range) { return Tovik::Random::Range(range.x, range.y); }

}  // namespace

std::int32_t RecycleSettings::GetWallStainsCount() const { return Draw(WallStainsCount); }

// With the default {1, 2} the result is 1, as 2 is the excluded bound.
std::int32_t RecycleSettings::GetFloorStainsCount() const { return Draw(FloorStainsCount); }

Platform::Vector3 RecycleSettings::GetTrashStuffAwakeImpulse() const {
    // Separate statements fix the order in which the generator is used; swapping them would give
    // another vector from the same generator state.
    auto a = static_cast<float>(Draw(TrashStuffImpulseXZ));
    auto b = static_cast<float>(Draw(TrashStuffImpulseY));
    auto c = static_cast<float>(Draw(TrashStuffImpulseXZ));
    return {a, b, c};
}

float RecycleSettings::GetTrashStuffAwakeTorque() const { return static_cast<float>(Draw(TrashStuffTorque)); }

std::int32_t RecycleSettings::GetTrashStuffPerBoxCount() const {
    // The default {5, 10} is drawn as 5 up to but not including 11, so 10 can come out.
    auto upper = TrashStuffPerBox.y;
    // The largest int has no successor; such a range simply cannot draw it.
    if (upper < std::numeric_limits<std::int32_t>::max()) ++upper;
    return Tovik::Random::Range(TrashStuffPerBox.x, upper);
}

void RecycleSettings::Describe(Platform::Members<RecycleSettings>& m) {
    using S = RecycleSettings;
    // The strings are the names in the data, so a member can be renamed while its string stays.
    // The easing and both rotations pass through converters of their own.
    m.Field("WallpapersProbability", &S::WallpapersProbability)
        .Field("WallpapersArea", &S::WallpapersArea)
        .Field("CurtainsProbability", &S::CurtainsProbability)
        .Field("FirstResourcesLevel", &S::FirstResourcesLevel)
        .Field("TrashStuffPerBox", &S::TrashStuffPerBox)
        .Field("EmptyCellsAroundStuff", &S::EmptyCellsAroundStuff)
        .Field("EmptyCellsAroundWallStuff", &S::EmptyCellsAroundWallStuff)
        .Field("EmptySpaceAroundTrashBox", &S::EmptySpaceAroundTrashBox)
        .Field("TrashStuffExtraRotation", &S::TrashStuffExtraRotation)
        .Field("TrashStuffImpulseXZ", &S::TrashStuffImpulseXZ)
        .Field("TrashStuffImpulseY", &S::TrashStuffImpulseY)
        .Field("TrashStuffTorque", &S::TrashStuffTorque)
        .Field("WallStainsCount", &S::WallStainsCount)
        .Field("FloorStainsCount", &S::FloorStainsCount)
        .Field("StainRemovingDistanceK", &S::StainRemovingDistanceK)
        .Field("DirtyWindowProbability", &S::DirtyWindowProbability)
        .Field("CleanBrushDensity", &S::CleanBrushDensity)
        .Field("DirtyWindowCameraAnimationTime", &S::DirtyWindowCameraAnimationTime)
        .Field("DirtyWindowCameraEasing", &S::DirtyWindowCameraEasing, EaseConverter{})
        .Field("DirtyWindowZYRotation", &S::DirtyWindowZYRotation, Vector3Converter{})
        .Field("DirtyWindowXYRotation", &S::DirtyWindowXYRotation, Vector3Converter{})
        .Field("DirtyWindowCleanBrushSize", &S::DirtyWindowCleanBrushSize)
        .Field("DirtyWindowAllowMultyTileClean", &S::DirtyWindowAllowMultyTileClean)
        .Field("FreeGemProbability", &S::FreeGemProbability)
        .Field("FreeGemsCount", &S::FreeGemsCount)
        .Field("MaxFreeGems", &S::MaxFreeGems);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RecycleSettings);
