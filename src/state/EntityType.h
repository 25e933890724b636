/*
 * Numbers the reward kinds from 0 to 18. Each value is written out, so adding or moving a member
 * does not shift the numbers of the others.
 */
#pragma once
// The kinds of reward.
#include <cstdint>

namespace Game {

enum class EntityType : std::int32_t {
    None = 0,
    Resource = 1,
    Experience = 2,
    Mechanic = 3,
    Furniture = 4,
    RecyclingObject = 5,
    Mission = 6,
    MapObject = 7,
    MapObjectRenovation = 8,
    Chest = 9,
    ItemsPack = 10,
    DecorationItemsBundle = 11,
    DecorationItem = 12,
    FurnitureItemsBundle = 13,
    Avatar = 14,
    Energy = 15,
    Info = 16,
    SequenceRewards = 17,
    Cup = 18,
};

}  // namespace Game
