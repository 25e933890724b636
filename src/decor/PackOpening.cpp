/*
 * Turns held packs into owned items, one pack at a time, and builds the analytics payloads. The
 * furniture and decoration entry points share one loop and hand it two callables: one draws a
 * pack's content, the other puts that content into the inventory and reports it. Furniture draws
 * take their scene and pins from a FurnitureDrawArguments, which GetFurnitureDrawArguments fills
 * with neighbours ordered by what is owned at that moment. The result lists the drawn items and
 * says whether the loop ended early.
 */
#include "decor/PackOpening.h"

#include <algorithm>
#include <cctype>

#include "decor/InventoryController.h"
#include "framework/ArrayExtensions.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonValue.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Game {

namespace {

using Wendax::Analytics::AnalyticsHelper;

/// Shared by both kinds: the checks around one pack's draw. `draw` gives the pack's content.
template <class List, class Draw, class Receive>
ReceivedPacks<List> ReceivePacks(InventorySaveData& inventory, InventoryPackType packType, std::int32_t count, Draw&& draw,
                                 Receive&& receive) {
    ReceivedPacks<List> received;
    const auto name = InventoryPackTypeInfo::Name(packType);
    // A count of 0 or less skips the loop and returns an empty result with Stopped false. With 3
    // asked, 2 held and both draws successful, the third pass finds no pack, logs "2 of 3 opened"
    // and returns PacksReceived 2 with Stopped true.
    for (std::int32_t i = 0; i < count; ++i) {
        const auto& packs = inventory.Packs();
        if (std::find(packs.begin(), packs.end(), packType) == packs.end()) {
            Platform::Console::LogError("Pack opening: no " + name + " pack is held any more; " + std::to_string(received.PacksReceived) +
                                        " of " + std::to_string(count) + " opened.");
            received.Stopped = true;
            break;
        }
        List content;
        // The draw runs before RemovePack, so a failure here costs no pack; items from earlier
        // passes stay in the result.
        try {
            content = draw();
        } catch (const std::exception& error) {
            Platform::Console::LogError("Pack opening: the draw of a " + name + " pack failed (" + error.what() + "); the pack is kept.");
            received.Stopped = true;
            break;
        }
        if (content.empty()) {
            Platform::Console::LogError("Pack opening: the draw of a " + name + " pack found nothing; the pack is kept.");
            received.Stopped = true;
            break;
        }
        // Shuffling before both receive and the append gives the analytics report and the returned
        // list the same order within a pack.
        Tovik::ArrayExtensions::Shuffle(content);
        inventory.RemovePack(packType);
        receive(content);
        received.Items.insert(received.Items.end(), content.begin(), content.end());
        ++received.PacksReceived;
    }
    return received;
}

}  // namespace

FurnitureDrawArguments PackOpening::GetFurnitureDrawArguments(IRenovationStage* stage, RedecorCategoryType mainPin, RedecorLibrary& library,
                                                              InventorySaveData& inventory) {
    FurnitureDrawArguments arguments;
    arguments.MainPin = mainPin;
    if (!stage) return arguments;
    arguments.SceneName = stage->LevelSceneName();
    auto pins = stage->CollectPinCategories();
    // Only the first match goes, so a category with two pins remains a neighbour: A, B, A, C with
    // main pin A leaves B, A, C.
    if (auto main = std::find(pins.begin(), pins.end(), mainPin); main != pins.end()) pins.erase(main);
    InventoryController counts(inventory, {&library, nullptr});
    // Ties keep the stage's order. With 4 of B, 1 of A and 4 of C owned, B, A, C becomes A, B, C.
    std::stable_sort(pins.begin(), pins.end(),
                     [&](RedecorCategoryType a, RedecorCategoryType b) { return counts.GetFurnitureCount(a) < counts.GetFurnitureCount(b); });
    arguments.NeighbourPins = std::move(pins);
    return arguments;
}

ReceivedPacks<FurnitureList> PackOpening::AddNewRedecorItemsForPack(RedecorLibrary& library, InventorySaveData& inventory,
                                                                    InventoryPackType packType, std::int32_t count,
                                                                    const FurnitureDrawArguments& arguments, const std::string& analyticsSource) {
    return ReceivePacks<FurnitureList>(
        inventory, packType, count,
        [&] { return library.GetNewInventoryItemsForPack(arguments.SceneName, packType, arguments.MainPin, arguments.NeighbourPins); },
        [&](const FurnitureList& objects) {
            for (const auto& object : objects) inventory.AddFurniture(object->GuidHash(), true);
            // Counted after this pack's objects were added; without a main pin the report carries
            // 0.
            const auto owned = arguments.MainPin == RedecorCategoryType::None
                                   ? 0
                                   : static_cast<std::int32_t>(library.GetFurnitureInventory(arguments.MainPin, inventory).size());
            // Sent once per pack, not once per press, with this pack's objects alone.
            AnalyticsHelper::TrackItemsPackUsed(FurniturePackUsedPayload(packType, owned, objects), analyticsSource);
        });
}

ReceivedPacks<SlotList> PackOpening::AddNewDecorItemsForPack(StuffLibrary& library, InventorySaveData& inventory, InventoryPackType packType,
                                                             std::int32_t count, RoomType roomType, DecorationCategoryType categoryType,
                                                             const std::string& analyticsSource) {
    // The room type steers the draw, while the category serves just the owned count in the report.
    return ReceivePacks<SlotList>(
        inventory, packType, count, [&] { return library.GetNewInventoryItemsForPack(packType, roomType); },
        [&](const SlotList& slots) {
            for (const auto& slot : slots) inventory.AddDecorSlot(slot->GuidHash(), 0, true);
            const auto owned = static_cast<std::int32_t>(library.GetDecorationInventory(categoryType, inventory).size());
            AnalyticsHelper::TrackItemsPackUsed(DecorPackUsedPayload(packType, owned, slots), analyticsSource);
        });
}

std::string PackOpening::Rarity(InventoryPackType packType) {
    auto name = InventoryPackTypeInfo::Name(packType);
    // The cast matters because std::tolower is undefined for negative values other than EOF, which
    // a signed char can hold.
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Platform::JsonValue PackOpening::PackOpenedPayload(InventoryPackType packType, std::int32_t count) {
    return Platform::JsonValue{{"rarity", Rarity(packType)}, {"count", count}};
}

Platform::JsonValue PackOpening::FurniturePackUsedPayload(InventoryPackType packType, std::int32_t ownedItems, const FurnitureList& objects) {
    // Created as an array up front, so an empty object list still gives an array.
    auto items = Platform::JsonValue::array();
    for (const auto& object : objects)
        items.push_back({{"guid", object->GuidString()},
                         {"category", DecorTypeNames::Name(object->CategoryType())},
                         {"tier", DecorTypeNames::Name(object->Tier())}});
    return Platform::JsonValue{{"pack_type", "Furniture"}, {"rarity", Rarity(packType)}, {"owned_items", ownedItems}, {"items", std::move(items)}};
}

Platform::JsonValue PackOpening::DecorPackUsedPayload(InventoryPackType packType, std::int32_t ownedItems, const SlotList& slots) {
    auto items = Platform::JsonValue::array();
    for (const auto& slot : slots)
        items.push_back({{"guid", slot->SlotGuid()}, {"category", DecorTypeNames::Name(slot->CategoryType)}, {"tier", DecorTypeNames::Name(slot->Tier)}});
    // Uses the same keys as the furniture payload, so both kinds can be read alike; pack_type
    // tells them apart.
    return Platform::JsonValue{{"pack_type", "Decor"}, {"rarity", Rarity(packType)}, {"owned_items", ownedItems}, {"items", std::move(items)}};
}

}  // namespace Game
