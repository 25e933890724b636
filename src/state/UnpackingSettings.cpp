/*
 * Looks up how full a shelf category should be and how many items a room may hold, using values
 * loaded through the declared fields. Both lookups try the specific cases first and end in a
 * general value, so they return a number for any input.
 */
#include "state/UnpackingSettings.h"

#include "platform/data/Members.h"

namespace Game {

std::int32_t UnpackingSettings::GetFillPercent(std::int32_t categoryType) const {
    if (categoryType == FloorCategory) return FloorFillPercent;
    if (categoryType == WallCategory) return WallsFillPercent;
    return FillPercent;
}

std::int32_t UnpackingSettings::GetMaxStuffCount(RoomType roomType, RoomSize roomSize) const {
    // Type and size must both match. Unknown in an entry is no wildcard: it matches only a room
    // whose own type or size is Unknown.
    for (const auto& limit : StuffLimits)
        if (limit.RoomType == roomType && limit.RoomSize == roomSize) return limit.MaxStuffCount;
    switch (roomSize) {
        case RoomSize::Small: return MaxStuffCount_S;
        case RoomSize::Medium: return MaxStuffCount_M;
        // XLarge and Unknown end here too: with the default settings and no override, an XLarge
        // room gets 100.
        default: return MaxStuffCount_L;
    }
}

void UnpackingSettings::Describe(Platform::Members<UnpackingSettings>& m) {
    using S = UnpackingSettings;
    m.Field("FillPercent", &S::FillPercent)
        .Field("WallsFillPercent", &S::WallsFillPercent)
        .Field("FloorFillPercent", &S::FloorFillPercent)
        .Field("OnlyUniqueRandomStuff", &S::OnlyUniqueRandomStuff)
        .Field("MinBoxesCount", &S::MinBoxesCount)
        .Field("MaxBoxesCount", &S::MaxBoxesCount)
        .Field("ItemsInOneBox", &S::ItemsInOneBox)
        .Field("MaxStuffCount_S", &S::MaxStuffCount_S)
        .Field("MaxStuffCount_M", &S::MaxStuffCount_M)
        .Field("MaxStuffCount_L", &S::MaxStuffCount_L)
        .Field("StuffLimits", &S::StuffLimits);
}

// Describes one entry of the StuffLimits list declared above.
void StuffLimit::Describe(Platform::Members<StuffLimit>& m) {
    m.Field("RoomType", &StuffLimit::RoomType)
        .Field("RoomSize", &StuffLimit::RoomSize)
        .Field("MaxStuffCount", &StuffLimit::MaxStuffCount);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::StuffLimit);
PLATFORM_RECORD_CODEC(Game::UnpackingSettings);
