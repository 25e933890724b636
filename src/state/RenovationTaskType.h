#pragma once
// The task kinds of a renovation level, as flags; descriptors of mechanics are keyed by them.
#include <cstdint>
#include <string>

namespace Game {

enum class RenovationTaskType : std::int32_t {
    None = 0,
    Trash = 2,
    Stains = 4,
    Wall_Paint = 8,
    Wall_Wallpaper = 16,
    Floor = 32,
    Sell_Furniture = 64,
    Furniture = 128,
    HomeDefault = 174,
    HiddenStuff = 512,
    Unpacking = 1024,
    LiveOps_Paint = 1192,
    Default = 1198,
    LiveOps_Wallpapers = 1200,
    Default_Wallpapers = 1206,
};

constexpr RenovationTaskType operator|(RenovationTaskType a, RenovationTaskType b) {
    return static_cast<RenovationTaskType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr RenovationTaskType operator&(RenovationTaskType a, RenovationTaskType b) {
    return static_cast<RenovationTaskType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

class RenovationTaskTypeInfo {
public:
    /// The member's name ("Wall_Paint"), or the number for a value without one.
    static std::string Name(RenovationTaskType type);
};

}  // namespace Game
