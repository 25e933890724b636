#pragma once
// The draws of a decoration pack's content at the moment it is opened: the default draw from the
// room type's decoration categories, the themed packs (slots pooled from named decoration packs)
// and the tagged packs (slots of one category carrying one tag). Each call makes a new generator
// over the item library it is given; the lists returned are new and the caller's.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "state/InventoryPackType.h"

namespace Game {

/// Main thread; the draws use the game's shared random generator.
class IDecorPackContentGenerator {
public:
    virtual ~IDecorPackContentGenerator() = default;
    virtual SlotList GenerateObjects(InventoryPackType packType, RoomType roomType) = 0;
};

/// The default draw: "Items_Total" slots, preferring the room type's categories, never from the
/// floor decorations or the big floor and wall items, at most one magnet, no wall flowers or wall
/// pictures among the wall decorations. Slots may repeat. When no category can give a slot any
/// more the pack comes out shorter (logged).
class DecorationPackContentGenerator : public IDecorPackContentGenerator {
public:
    explicit DecorationPackContentGenerator(StuffLibrary& library) : _library(library) {}

    /// The type's own draw; the default draw when that gives nothing.
    static SlotList GetPackContent(StuffLibrary& library, InventoryPackType packType, RoomType roomType);
    static std::unique_ptr<IDecorPackContentGenerator> GetGenerator(StuffLibrary& library, InventoryPackType packType);
    /// A new list of the room type's category types, repeats as authored; empty for a room type
    /// without one. The caller may change it.
    static std::vector<DecorationCategoryType> GetRoomTypeCategoriesTypes(RoomType roomType);

    /// The library's categories (in its order) whose type is listed.
    std::vector<DecorationLibraryCategory*> GetRoomTypeCategories(RoomType roomType);
    std::vector<DecorationLibraryCategory*> GetDecorationCategories(const std::vector<DecorationCategoryType>& types);

    SlotList GenerateObjects(InventoryPackType packType, RoomType roomType) override;

protected:
    StuffLibrary& _library;

private:
    /// One slot from the candidates; categories that cannot give one now (skipped, a second
    /// magnet, and with dropEmpty one that gave nothing) leave the list, so every draw ends.
    struct Drawn {
        std::shared_ptr<DecorationLibrarySlot> slot;
        DecorationCategoryType from = DecorationCategoryType::None;
    };
    Drawn DrawSlot(std::vector<DecorationLibraryCategory*>& candidates, bool dropEmpty);
    bool IsBarred(const DecorationLibraryCategory& category) const;
    /// Appends a slot drawn (nothing for none) and counts it for its category.
    void Add(SlotList& result, const Drawn& drawn);

    std::map<DecorationCategoryType, int> _slotsPerCategory;
};

/// Themed packs: the slots of the decoration packs named by "FromPacks", drawn without
/// replacement; a short pool gives a short pack.
class FromDecorBundlesGenerator final : public IDecorPackContentGenerator {
public:
    explicit FromDecorBundlesGenerator(StuffLibrary& library) : _library(library) {}
    SlotList GenerateObjects(InventoryPackType packType, RoomType roomType) override;

private:
    StuffLibrary& _library;
};

/// Tagged packs: slots of one category carrying the pack's tag (all of them for the unique
/// packs), drawn with replacement.
class FromCategoryWithTagsGenerator final : public IDecorPackContentGenerator {
public:
    explicit FromCategoryWithTagsGenerator(StuffLibrary& library) : _library(library) {}

    /// None for a type that is not a tagged pack.
    static DecorationCategoryType GetCategoryType(InventoryPackType packType);
    /// Empty for a pack that takes every slot of its category.
    static std::string GetTag(InventoryPackType packType);
    /// The library's first category of the type; null when none.
    DecorationLibraryCategory* GetCategory(DecorationCategoryType categoryType);

    SlotList GenerateObjects(InventoryPackType packType, RoomType roomType) override;

private:
    StuffLibrary& _library;
};

}  // namespace Game
