#pragma once
// Receiving held packs: each pack's content drawn for the room, the pack taken from the
// inventory and its content put in, and the analytics payloads of the opening. All of it happens
// at the press, before anything is revealed, so a screen closed early loses nothing.
#include <string>
#include <vector>

#include "decor/FurnitureInventoryPackContentGenerator.h"
#include "decor/StuffLibrary.h"
#include "platform/data/JsonValueFwd.h"
#include "state/InventorySaveData.h"

namespace Game {

/// The renovation stage a pack is opened for, as the pack opening asks it. Main thread.
class IRenovationStage {
public:
    virtual ~IRenovationStage() = default;
    /// The scene name of the stage's level.
    virtual std::string LevelSceneName() const = 0;
    /// One category per pin (see the stage); a new list the caller may reorder.
    virtual std::vector<RedecorCategoryType> CollectPinCategories() = 0;
};

struct FurnitureDrawArguments {
    std::string SceneName;
    RedecorCategoryType MainPin = RedecorCategoryType::None;
    std::vector<RedecorCategoryType> NeighbourPins;
};

/// What one press received.
template <class List>
struct ReceivedPacks {
    /// Every drawn entry of the packs received, pack after pack, each pack shuffled.
    List Items;
    std::int32_t PacksReceived = 0;
    /// A draw raised or found nothing: that pack and the ones after it stay held.
    bool Stopped = false;
};

/// Main thread.
class PackOpening {
public:
    /// With a stage: its level's scene and its pin categories without one occurrence of the main
    /// pin, the categories the player owns least of first. Without: the main pin alone.
    static FurnitureDrawArguments GetFurnitureDrawArguments(IRenovationStage* stage, RedecorCategoryType mainPin, RedecorLibrary& library,
                                                            InventorySaveData& inventory);

    /// `count` packs of the type, one after another: draw (shuffled), take the pack, own every
    /// object as new, report "box_used". A pack no longer held, a draw that raises or one that
    /// finds nothing ends the press there (logged), the pack kept.
    static ReceivedPacks<FurnitureList> AddNewRedecorItemsForPack(RedecorLibrary& library, InventorySaveData& inventory,
                                                                  InventoryPackType packType, std::int32_t count,
                                                                  const FurnitureDrawArguments& arguments, const std::string& analyticsSource);
    /// The same for decoration packs drawn for the room; "owned_items" counts `categoryType`.
    static ReceivedPacks<SlotList> AddNewDecorItemsForPack(StuffLibrary& library, InventorySaveData& inventory, InventoryPackType packType,
                                                           std::int32_t count, RoomType roomType, DecorationCategoryType categoryType,
                                                           const std::string& analyticsSource);

    /// The pack type's name in lower case.
    static std::string Rarity(InventoryPackType packType);
    /// "box_open": {"rarity", "count"}.
    static Platform::JsonValue PackOpenedPayload(InventoryPackType packType, std::int32_t count);
    /// "box_used": {"pack_type": "Furniture", "rarity", "owned_items", "items": [{"guid", "category", "tier"}]}.
    static Platform::JsonValue FurniturePackUsedPayload(InventoryPackType packType, std::int32_t ownedItems, const FurnitureList& objects);
    static Platform::JsonValue DecorPackUsedPayload(InventoryPackType packType, std::int32_t ownedItems, const SlotList& slots);
};

}  // namespace Game
