/*
 * Keeps a house's completed rooms unique, works out its badge count from unfinished pins and owned
 * furniture, and maps the record to its saved elements. The badge count works on local tallies and
 * leaves the house unchanged.
 */
#include "state/HouseData.h"

#include "platform/data/Members.h"

#include <algorithm>
#include <unordered_map>

namespace Game {

void HouseData::AddCompletedRoom(std::int32_t idHash) {
    // The linear search keeps hashes unique and in order of completion.
    if (std::find(CompletedRooms.begin(), CompletedRooms.end(), idHash) == CompletedRooms.end()) CompletedRooms.push_back(idHash);
}

std::int32_t HouseData::GetNotificationBadgeCount(std::int32_t furniturePacks,
                                                  const std::vector<std::int32_t>& ownedFurnitureCategories) const {
    if (UnfinishedPins.empty()) return 0;
    std::unordered_map<std::int32_t, std::int32_t> available;
    // Seeds a zero for each pinned category, so owned furniture that no pin asks for is not
    // counted.
    for (auto category : UnfinishedPins) available.emplace(category, 0);
    for (auto category : ownedFurnitureCategories) {
        if (auto it = available.find(category); it != available.end()) ++it->second;
    }
    std::int32_t matched = 0;
    for (auto category : UnfinishedPins) {
        // A reference, so each matched pin uses up one owned object and a second pin of that
        // category needs another.
        auto& left = available[category];
        if (left >= 1) {
            --left;
            ++matched;
        }
    }
    auto pins = static_cast<std::int32_t>(UnfinishedPins.size());
    // Pins {5, 5, 7}, owned {5, 7, 7} and one pack: one 5 and one 7 match, so the limit is min(3,
    // 1 + 2) = 3.
    std::int32_t limit = std::min(pins, furniturePacks + matched);
    // The keys come from the pins alone, so this tells whether a floor pin is unfinished, not
    // whether a floor is owned.
    bool hasFloor = available.contains(FloorCategory);
    bool hasWall = available.contains(WallCategory);
    if (!hasFloor && !hasWall) return limit;
    std::int32_t needed = hasFloor && hasWall ? 2 : 1;
    std::int32_t spare = (hasFloor && available[FloorCategory] > 0 ? 1 : 0) + (hasWall && available[WallCategory] > 0 ? 1 : 0) +
                         furniturePacks;
    return spare < needed ? spare : limit;
}

void HouseData::Describe(Platform::Members<HouseData>& m) {
    using D = HouseData;
    m.Field("Name", &D::Name)
        .Field("LastRoom", &D::LastRoom)
        .Field("OutfitVariant", &D::OutfitVariant)
        .Field("Progress", &D::Progress)
        .Field("IsCompleted", &D::IsCompleted)
        .Field("BucksSpent", &D::BucksSpent)
        .Field("PinsCount", &D::PinsCount)
        .Field("DecorSlotsCount", &D::DecorSlotsCount)
        .Field("HouseLevelData", &D::HouseLevelData)
        .Field("RoomsCount", &D::RoomsCount)
        .Field("CompletedRoomsCount", &D::CompletedRoomsCount)
        .Field("CompletedRooms", &D::CompletedRooms)
        .Field("UnfinishedPins", &D::UnfinishedPins);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::HouseData);
