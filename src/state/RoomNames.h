#pragma once
// A room's type and size read from its scene name.
#include <string>

#include "state/UnpackingSettings.h"

namespace Game {

class RoomNames {
public:
    /// The first case-insensitive match of "bathroom" 1, "bedroom" 2, "hall" 3, "kids" or "child"
    /// 4, "kitchen" 5, "living" 6, "stair" 7, "wardrobe" 8, "bar" 11, "special", "music",
    /// "serwing" or "artist" 10, "office" 9; else Unknown.
    static RoomType GetRoomTypeBySceneName(const std::string& sceneName);
    /// From the second "_"-separated part: "M…" Medium, "L…" Large, "XL…" XLarge (any case);
    /// else, and without a second part, Small.
    static RoomSize GetRoomSizeBySceneName(const std::string& sceneName);
};

}  // namespace Game
