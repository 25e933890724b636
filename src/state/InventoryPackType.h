#pragma once
// The kinds of inventory pack; stored as their number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// 21 to 29 are not used.
enum class InventoryPackType : std::int32_t {
    None = 0,
    Decor_Gray = 1,
    Decor_Green = 2,
    Decor_Blue = 3,
    Decor_Purple = 4,
    Decor_Gold = 5,
    Decor_Christmas = 6,
    Decor_FloorFlowers = 7,
    Decor_WallFlowers = 8,
    Decor_UniqueFloor = 9,
    Decor_Halloween = 10,
    Furniture_Gray = 11,
    Furniture_Green = 12,
    Furniture_Blue = 13,
    Furniture_Purple = 14,
    Furniture_Gold = 15,
    Furniture_Kitchen = 16,
    Furniture_Bedroom = 17,
    Furniture_Kids = 18,
    Furniture_Bathroom = 19,
    Furniture_Living = 20,
    Decor_UniqueWall = 30,
    Decor_FloorVases = 31,
    Decor_WallPictures = 32,
};

class InventoryPackTypeInfo {
public:
    /// The member's name ("Furniture_Gold"), or the number for a value without one.
    static std::string Name(InventoryPackType type);
    /// By member name in any letter case, or a member's number; none otherwise.
    static std::optional<InventoryPackType> ParseDefined(std::string_view text);
};

}  // namespace Game
