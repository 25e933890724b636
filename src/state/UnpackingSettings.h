#pragma once
// How full unpacking levels are and how many items a room may hold (hub block
// "_unpackingSettings", also a remote document of its own).
#include <cstdint>
#include <vector>

#include "platform/data/RecordCodec.h"

namespace Game {

enum class RoomType : std::int32_t {
    Unknown = 0, Bathroom = 1, Bedroom = 2, Hall = 3, Kids = 4, Kitchen = 5,
    Living = 6, Stair = 7, Wardrobe = 8, Office = 9, Special = 10, Bar = 11,
};

enum class RoomSize : std::int32_t { Unknown = 0, Small = 1, Medium = 2, Large = 3, XLarge = 4 };

/// The item limit of one room type and size.
struct StuffLimit {
    Game::RoomType RoomType = Game::RoomType::Unknown;
    Game::RoomSize RoomSize = Game::RoomSize::Unknown;
    std::int32_t MaxStuffCount = 0;

    static void Describe(Platform::Members<StuffLimit>& m);
};

class UnpackingSettings {
public:
    /// Decoration category types of the floor and the wall shelves.
    static constexpr std::int32_t FloorCategory = 100;
    static constexpr std::int32_t WallCategory = 101;

    /// Percent of shelf space filled with items: other shelves, wall shelves, the floor.
    std::int32_t FillPercent = 70;
    std::int32_t WallsFillPercent = 40;
    std::int32_t FloorFillPercent = 20;
    bool OnlyUniqueRandomStuff = true;
    std::int32_t MinBoxesCount = 2;
    std::int32_t MaxBoxesCount = 10;
    std::int32_t ItemsInOneBox = 10;
    /// Item limits of small, medium and any other room.
    std::int32_t MaxStuffCount_S = 60;
    std::int32_t MaxStuffCount_M = 80;
    std::int32_t MaxStuffCount_L = 100;
    /// Overrides by room type and size; the first match wins.
    std::vector<StuffLimit> StuffLimits;

    std::int32_t GetFillPercent(std::int32_t categoryType) const;
    std::int32_t GetMaxStuffCount(RoomType roomType, RoomSize roomSize) const;

    static void Describe(Platform::Members<UnpackingSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::StuffLimit);
PLATFORM_EXTERN_RECORD_CODEC(Game::UnpackingSettings);
