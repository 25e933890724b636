/*
 * Numbers each room kind in a run of three, in S, M, L order.
 */
#pragma once
// Renovation projects by room kind and size.
#include <cstdint>

namespace Game {

enum class ProjectType : std::int32_t {
    None = 0,
    // (value - 1) / 3 gives the room kind and the remainder the size: Bedroom_M, 8, gives 2 and 1.
    Kitchen_S = 1, Kitchen_M = 2, Kitchen_L = 3,
    LivingRoom_S = 4, LivingRoom_M = 5, LivingRoom_L = 6,
    Bedroom_S = 7, Bedroom_M = 8, Bedroom_L = 9,
    Bathroom_S = 10, Bathroom_M = 11, Bathroom_L = 12,
    Wardrobe_S = 13, Wardrobe_M = 14, Wardrobe_L = 15,
    Childroom_S = 16, Childroom_M = 17, Childroom_L = 18,
    Office_S = 19, Office_M = 20, Office_L = 21,
    Special_S = 22, Special_M = 23, Special_L = 24,
};

}  // namespace Game
