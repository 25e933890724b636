#pragma once
// The story characters. Saves and settings store the number.
#include <cstdint>

namespace Game {

enum class CharacterType : std::int32_t {
    None = 0,
    Wai = 1,
    Sarah = 2,
    Maria = 3,
    Vizevo = 4,
    Peter = 5,
    Bob = 6,
    Bruce = 7,
    MrPeterson = 8,
    Addison = 9,
    Chloe = 10,
    Aiden = 11,
    Grace = 12,
    Jessica = 13,
    Oliver = 14,
    Miranda = 15,
    Rachel = 16,
    Noah = 17,
    Helen = 18,
};

}  // namespace Game
