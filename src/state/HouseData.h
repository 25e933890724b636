#pragma once
// The save of one house: its progress, rooms and pins, and its own level save.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/LevelData.h"

namespace Game {

/// Keyed in the player save by house scene name.
class HouseData {
public:
    /// Decoration category types of the floor and wall pins.
    static constexpr std::int32_t FloorCategory = 100;
    static constexpr std::int32_t WallCategory = 101;

    std::string Name;
    /// The room the player entered last.
    std::string LastRoom;
    /// The chosen outfit; above 0 marks an older house as completed when the save migrates.
    std::int32_t OutfitVariant = 0;
    float Progress = 0.0f;
    bool IsCompleted = false;
    std::int32_t BucksSpent = 0;
    /// Totals of the house.
    std::int32_t PinsCount = 0;
    std::int32_t DecorSlotsCount = 0;
    LevelData HouseLevelData;
    std::int32_t RoomsCount = 0;
    std::int32_t CompletedRoomsCount = 0;
    /// Id hashes of completed rooms.
    std::vector<std::int32_t> CompletedRooms;
    /// Decoration category types of the pins still to fill.
    std::vector<std::int32_t> UnfinishedPins;

    /// Appends the hash unless present.
    void AddCompletedRoom(std::int32_t idHash);
    std::int32_t GetCompletedHouseRoomsCount() const { return static_cast<std::int32_t>(CompletedRooms.size()); }
    /// How many pins the inventory can fill: `furniturePacks` unopened furniture packs and the
    /// decoration categories of the owned furniture found in the catalogue (one entry per
    /// object). The floor and wall pins need an object of their own kind or a pack.
    std::int32_t GetNotificationBadgeCount(std::int32_t furniturePacks, const std::vector<std::int32_t>& ownedFurnitureCategories) const;

    static void Describe(Platform::Members<HouseData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::HouseData);
