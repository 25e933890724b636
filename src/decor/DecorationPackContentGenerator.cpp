/*
 * Draws the decoration slots a pack hands out. The entry point picks a generator by pack type and
 * falls back to the default draw when that one returns nothing. The default draw tries the room's
 * categories first and then the whole library, counting what it took per category so that the
 * magnet limit holds across both passes. The themed and tagged draws each build a pool of slots
 * first and then pick from it at random. Pack sizes come from PackContentSettings.
 */
#include "decor/DecorationPackContentGenerator.h"

#include <algorithm>
#include <map>

#include "decor/PackContentSettings.h"
#include "framework/Random.h"
#include "platform/core/Console.h"

namespace Game {

namespace {

using D = DecorationCategoryType;

// The result is used directly as an index, so the list must not be empty; callers check that
// first.
template <class List>
std::size_t RandomIndex(const List& list) {
    return static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(list.size())));
}

bool Contains(const std::vector<D>& types, D type) { return std::find(types.begin(), types.end(), type) != types.end(); }

const std::vector<D>& SkipCategories() {
    static const std::vector<D> skipped{D::FloorDecor, D::BigWallItems, D::BigFloorItems};
    return skipped;
}

/// Membership is all that is asked of these lists; the repeats are kept as authored.
const std::map<RoomType, std::vector<D>>& RoomTypesCategories() {
    // Built once, on first use. The numbers are cast straight to DecorationCategoryType, so
    // renumbering that enum would silently change which categories a room gets.
    static const std::map<RoomType, std::vector<D>> table = [] {
        auto list = [](std::initializer_list<int> values) {
            std::vector<D> types;
            for (int value : values) types.push_back(static_cast<D>(value));
            return types;
        };
        return std::map<RoomType, std::vector<D>>{
            {RoomType::Bathroom, list({10, 10, 10, 4, 1, 7})},
            {RoomType::Bedroom, list({4, 1, 1, 2, 3, 6, 6})},
            {RoomType::Hall, list({4, 2, 1, 3, 7})},
            {RoomType::Kids, list({11, 11, 11, 11, 2, 1, 7})},
            {RoomType::Kitchen, list({12, 12, 12, 12, 12, 12, 3, 7})},
            {RoomType::Bar, list({12, 12, 12, 12, 12, 12, 3, 7})},
            {RoomType::Living, list({2, 1, 4, 6, 3, 8, 9})},
            {RoomType::Stair, list({2, 4, 3, 7, 1})},
            {RoomType::Wardrobe, list({2, 4, 1, 3})},
            {RoomType::Office, list({2, 4, 1, 3, 7, 5, 6, 8, 9})},
            {RoomType::Special, list({2, 4, 1, 3, 7, 5, 6, 8, 9})},
            {RoomType::Unknown, list({2, 1, 3, 6, 8, 9})},
        };
    }();
    return table;
}

std::shared_ptr<DecorationLibrarySlot> RandomSlot(const SlotList& slots) {
    if (slots.empty()) return nullptr;
    return slots[RandomIndex(slots)];
}

}  // namespace

SlotList DecorationPackContentGenerator::GetPackContent(StuffLibrary& library, InventoryPackType packType, RoomType roomType) {
    // A themed pack whose named packs hold no slots, for example, gives an empty list here and is
    // filled by the default draw, still with its own pack type and so its own Items_Total.
    auto content = GetGenerator(library, packType)->GenerateObjects(packType, roomType);
    if (!content.empty()) return content;
    return DecorationPackContentGenerator(library).GenerateObjects(packType, roomType);
}

std::unique_ptr<IDecorPackContentGenerator> DecorationPackContentGenerator::GetGenerator(StuffLibrary& library, InventoryPackType packType) {
    using P = InventoryPackType;
    switch (packType) {
        case P::Decor_Christmas:
        case P::Decor_Halloween: return std::make_unique<FromDecorBundlesGenerator>(library);
        case P::Decor_FloorFlowers:
        case P::Decor_WallFlowers:
        case P::Decor_UniqueFloor:
        case P::Decor_UniqueWall:
        case P::Decor_FloorVases:
        case P::Decor_WallPictures: return std::make_unique<FromCategoryWithTagsGenerator>(library);
        default: return std::make_unique<DecorationPackContentGenerator>(library);
    }
}

std::vector<DecorationCategoryType> DecorationPackContentGenerator::GetRoomTypeCategoriesTypes(RoomType roomType) {
    const auto& table = RoomTypesCategories();
    const auto found = table.find(roomType);
    return found == table.end() ? std::vector<D>{} : found->second;
}

std::vector<DecorationLibraryCategory*> DecorationPackContentGenerator::GetRoomTypeCategories(RoomType roomType) {
    return GetDecorationCategories(GetRoomTypeCategoriesTypes(roomType));
}

std::vector<DecorationLibraryCategory*> DecorationPackContentGenerator::GetDecorationCategories(const std::vector<DecorationCategoryType>& types) {
    std::vector<DecorationLibraryCategory*> categories;
    // Walks the library instead of the list, so a repeated type does not add its category again:
    // 10, 10, 10, 4, 1, 7 selects the same categories as 10, 4, 1, 7.
    for (auto& category : _library.DecorationCategories())
        if (Contains(types, category.CategoryType())) categories.push_back(&category);
    return categories;
}

SlotList DecorationPackContentGenerator::GenerateObjects(InventoryPackType packType, RoomType roomType) {
    const auto total = PackContentSettings::GetPack(packType).Items_Total;
    // A negative total becomes 0 before the cast; otherwise it would turn into a huge unsigned
    // size and the second loop would run on.
    const auto size = static_cast<std::size_t>(std::max(total, 0));
    SlotList result;
    // The counts belong to one pack; left over from an earlier call, they could bar magnets from
    // the start.
    _slotsPerCategory.clear();
    auto roomCategories = GetRoomTypeCategories(roomType);
    if (!roomCategories.empty()) {
        // At most total tries, and a try that lands on a category without slots gives nothing.
        // With a total of 5 and one such miss, 4 slots come from the room and the second pass adds
        // the fifth.
        for (std::int32_t attempt = 0; attempt < total && result.size() < size; ++attempt) {
            Add(result, DrawSlot(roomCategories, false));
        }
    }
    std::vector<DecorationLibraryCategory*> all;
    for (auto& category : _library.DecorationCategories()) all.push_back(&category);
    // With dropEmpty each call either returns a slot or has removed every candidate, so the loop
    // ends by filling the pack or through the break below.
    while (result.size() < size) {
        auto drawn = DrawSlot(all, true);
        if (!drawn.slot) {
            Platform::Console::LogError("No decoration category can give more slots for " + InventoryPackTypeInfo::Name(packType) +
                                        ": the pack holds " + std::to_string(result.size()) + " of " + std::to_string(total));
            break;
        }
        Add(result, drawn);
    }
    return result;
}

bool DecorationPackContentGenerator::IsBarred(const DecorationLibraryCategory& category) const {
    const auto type = category.CategoryType();
    if (Contains(SkipCategories(), type)) return true;
    // The limit is one magnet per pack: after Add has counted the first, this turns true and the
    // category leaves the candidates the next time it is drawn.
    const auto magnets = _slotsPerCategory.find(D::Magnets);
    return type == D::Magnets && magnets != _slotsPerCategory.end() && magnets->second > 0;
}

DecorationPackContentGenerator::Drawn DecorationPackContentGenerator::DrawSlot(std::vector<DecorationLibraryCategory*>& candidates,
                                                                               bool dropEmpty) {
    // Dropping a barred category and drawing again is a uniform draw among the others, as
    // redrawing from the whole list would be, but it cannot go on for ever.
    while (!candidates.empty()) {
        const auto index = RandomIndex(candidates);
        auto& category = *candidates[index];
        if (IsBarred(category)) {
            // This changes the caller's list, so the category is gone for later draws too. Counts
            // only grow within a pack, so a barred category would stay barred anyway.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        std::shared_ptr<DecorationLibrarySlot> slot;
        if (category.CategoryType() == D::WallDecor) {
            // Wall flowers and wall pictures are filtered out before the draw, so a hit on this
            // category wastes no try while it has other slots.
            SlotList plain;
            for (const auto& candidate : category.Slots())
                if (!candidate->HasTag("Stuff_WallFlowers") && !candidate->HasTag("Stuff_WallPics")) plain.push_back(candidate);
            slot = RandomSlot(plain);
        } else {
            slot = RandomSlot(category.Slots());
        }
        // Without dropEmpty the empty result goes back to the caller and the category stays in the
        // list, which costs the room pass one try.
        if (!slot && dropEmpty) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        return {std::move(slot), category.CategoryType()};
    }
    return {};
}

void DecorationPackContentGenerator::Add(SlotList& result, const Drawn& drawn) {
    if (!drawn.slot) return;
    result.push_back(drawn.slot);
    ++_slotsPerCategory[drawn.from];
}

SlotList FromDecorBundlesGenerator::GenerateObjects(InventoryPackType packType, RoomType) {
    const auto settings = PackContentSettings::GetPack(packType);
    SlotList pool;
    // Ids for which the library returns no pack are skipped. A slot listed in two of the packs
    // enters the pool twice and can be drawn twice.
    for (const auto& id : settings.Packs())
        if (auto* pack = _library.GetDecorationsPack(id)) pool.insert(pool.end(), pack->Slots().begin(), pack->Slots().end());
    SlotList result;
    while (static_cast<std::int32_t>(result.size()) < settings.Items_Total && !pool.empty()) {
        const auto index = RandomIndex(pool);
        result.push_back(pool[index]);
        // Removing the entry makes this a draw without replacement: a pool of 3 and a total of 5
        // give 3 slots.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

DecorationCategoryType FromCategoryWithTagsGenerator::GetCategoryType(InventoryPackType packType) {
    using P = InventoryPackType;
    switch (packType) {
        case P::Decor_FloorFlowers:
        case P::Decor_FloorVases: return D::FloorDecor;
        case P::Decor_WallFlowers:
        case P::Decor_WallPictures: return D::WallDecor;
        case P::Decor_UniqueFloor: return D::BigFloorItems;
        case P::Decor_UniqueWall: return D::BigWallItems;
        default: return D::None;
    }
}

std::string FromCategoryWithTagsGenerator::GetTag(InventoryPackType packType) {
    using P = InventoryPackType;
    switch (packType) {
        case P::Decor_FloorFlowers: return "Stuff_FloorFlowers";
        case P::Decor_FloorVases: return "Stuff_FloorVases";
        case P::Decor_WallFlowers: return "Stuff_WallFlowers";
        case P::Decor_WallPictures: return "Stuff_WallPics";
        default: return "";
    }
}

DecorationLibraryCategory* FromCategoryWithTagsGenerator::GetCategory(DecorationCategoryType categoryType) {
    for (auto& category : _library.DecorationCategories())
        if (category.CategoryType() == categoryType) return &category;
    return nullptr;
}

SlotList FromCategoryWithTagsGenerator::GenerateObjects(InventoryPackType packType, RoomType) {
    auto* category = GetCategory(GetCategoryType(packType));
    // An empty list sends GetPackContent on to the default draw.
    if (!category) return {};
    const auto tag = GetTag(packType);
    SlotList tagged;
    for (const auto& slot : category->Slots())
        if (tag.empty() || slot->HasTag(tag)) tagged.push_back(slot);
    // Must come before the loop below: RandomSlot returns null for an empty list, and the pack
    // would be filled with null slots.
    if (tagged.empty()) return {};
    const auto total = PackContentSettings::GetPack(packType).Items_Total;
    SlotList result;
    while (static_cast<std::int32_t>(result.size()) < total) result.push_back(RandomSlot(tagged));
    return result;
}

}  // namespace Game
