// The decoration model's stored records and settings: the decoration save record's uses map and
// its two keys, the decoration settings' tier tables and unlock lists, the pack settings' parsed
// texts and tier draws, the pack-opening counts, and the inventory record's own operations.
#include <gtest/gtest.h>

#include <set>

#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "state/HashedString.h"
#include "state/InventorySaveData.h"
#include "state/InventorySettings.h"
#include "state/RedecorSaveData.h"
#include "state/RedecorSettings.h"
#include "support/ProcessReset.h"

namespace {

using namespace Game;
using Platform::JsonText;
using Platform::RecordSerializer;

class DecorRecordsTest : public TestSupport::ProcessTest {};

// Counts only entries of type Error, so a warning or plain message written to the same capture
// does not disturb the totals that the tests compare.
std::size_t Errors(const Platform::ConsoleCapture& capture) {
    std::size_t errors = 0;
    for (const auto& entry : capture.Entries()) errors += entry.Type == Platform::LogType::Error ? 1 : 0;
    return errors;
}

TEST_F(DecorRecordsTest, GuidHashesFollowTheGameStringHash) {
    // The inventory stores furniture and decor slots as these 32-bit hashes, not as guid text. If
    // the function gave other numbers, ids in records already written would no longer match the
    // guids they came from.
    EXPECT_EQ(HashedString::Compute("abc"), 1099313834);
    EXPECT_EQ(HashedString("").HashCode(), 0);
}

// AddObjectUses takes a signed change and must erase the entry once the count falls below one.
// Three uses with -1 leave 2, one use with -1 leaves no entry, and -1 on an absent guid must not
// store a negative count.
TEST_F(DecorRecordsTest, UsesEntriesExistOnlyWhileAtLeastOne) {
    struct Case {
        const char* name;
        int before;  // 0: absent
        int add;
        int after;  // 0: absent
    } cases[] = {
        {"-1 on absent", 0, -1, 0}, {"-1 on one", 1, -1, 0}, {"-1 on three", 3, -1, 2}, {"0 on absent", 0, 0, 0}, {"+2 on absent", 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RedecorSaveData save;
        // A starting count of 0 means that no entry is made at all, so the call is skipped to test
        // the change on a truly absent guid.
        if (c.before) save.AddObjectUses("g", c.before);
        save.AddObjectUses("g", c.add);
        EXPECT_EQ(save.GetObjectUses("g"), c.after);
        // Presence is checked apart from the count, because GetObjectUses answers 0 for an absent
        // guid and a leftover entry holding 0 would look the same.
        EXPECT_EQ(save.PurchasedObjects().contains("g"), c.after != 0);
    }
}

// The uses map is written twice, under `_purchasedObjects` and `PurchasedObjects`, with equal
// contents. A reader that knows just one of the two keys still finds the counts, so neither key
// can be dropped or renamed alone.
TEST_F(DecorRecordsTest, UsesMapIsWrittenUnderBothKeysAndReadFromEither) {
    RedecorSaveData save;
    save.AddObjectUses("sofa", 2);
    save.AddObjectUses("lamp", 1);
    save.MarkObjectAsNew("lamp");
    save.SaveAsUnlockedObject("sofa");
    save.AddPurchaseObjectForAd("lamp");
    save.UnlocksCounter = 4;
    const auto document = RecordSerializer::ToDocument(save);
    EXPECT_EQ(document["_purchasedObjects"], JsonText::Parse(R"({"sofa":2,"lamp":1})"));
    EXPECT_EQ(document["PurchasedObjects"], document["_purchasedObjects"]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    // The order of the keys is part of the check: the second copy of the map comes last, after
    // `UnlocksCounter`.
    EXPECT_EQ(keys, (std::vector<std::string>{"_purchasedObjects", "_newObjects", "_unlockedObjects", "_purchasedObjectsForAd",
                                              "UnlocksCounter", "PurchasedObjects"}));

    // Each round gives the reader a document holding just one of the two keys, so neither may
    // depend on the other being there.
    for (const char* key : {"_purchasedObjects", "PurchasedObjects"}) {
        SCOPED_TRACE(key);
        auto read = RecordSerializer::FromJson<RedecorSaveData>(std::string(R"({")") + key + R"(":{"sofa":2,"lamp":1}, "UnlocksCounter":4})");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetObjectUses("sofa"), 2);
        EXPECT_EQ(read->GetObjectUses("lamp"), 1);
        EXPECT_EQ(read->UnlocksCounter, 4);
    }
    // This document holds both keys at once. Reading must not add the two maps together: sofa has
    // to stay at 2, not become 4, or the second document would differ from the first.
    auto again = RecordSerializer::FromDocument<RedecorSaveData>(document);
    ASSERT_TRUE(again);
    EXPECT_EQ(RecordSerializer::ToDocument(*again), document) << "a saved record reads back the same";
}

TEST_F(DecorRecordsTest, SelectorTiersAndUnlockListRemovals) {
    RedecorSettings settings;
    EXPECT_EQ(settings.GetSelectorFrom3_TiersProbabilities(1, RedecorObjectTier::Tier3), 60);
    EXPECT_EQ(settings.GetSelectorFrom3_TiersProbabilities(3, RedecorObjectTier::Tier4), 80);
    EXPECT_EQ(settings.GetSelectorFrom3_TiersProbabilities(1, static_cast<RedecorObjectTier>(3)), 100) << "no tier has the value 3";
    // The first argument picks a table and is range-checked, so 4 throws, whereas an unknown tier
    // in the second argument merely yields 100.
    EXPECT_THROW(settings.GetSelectorFrom3_TiersProbabilities(4, RedecorObjectTier::Tier1), Platform::ArgumentOutOfRangeException);

    // The guid stands twice in the gacha list and once among the level rewards. One call removes
    // its first occurrence from the gacha list, leaving the later one in place, and also takes it
    // out of the rewards.
    settings._gacha = {"a", "g", "b", "g"};
    settings._levelRewardObjectsSettings._rewardObjects = {"g", "c"};
    settings.RemoveGuidFromUnlocks("g");
    EXPECT_EQ(settings.Gacha(), (std::vector<std::string>{"a", "b", "g"})) << "only the first";
    EXPECT_EQ(settings.LevelRewardObjectsSettings().RewardObjects(), (std::vector<std::string>{"c"}));

    // The index is passed by reference and moved on by the call. Starting at 1 and asking for 5
    // from a list of three yields r1 and r2, and leaves the index at 3 rather than 6, so a
    // following call would start at the end of the list.
    std::int32_t index = 1;
    RedecorLevelRewardSettings rewards;
    rewards.SetRewardObjects({"r0", "r1", "r2"});
    EXPECT_EQ(rewards.GetRewardObjects(5, index), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(index, 3) << "clamped to the list";
}

// Tier texts are comma-separated whole numbers. Short lists are filled with 0 up to four tiers,
// and empty parts are skipped without keeping their place, so ",3,,1" reads as 3, 1, 0, 0. One bad
// part discards the whole text: "2,x" gives four zeros, not 2 followed by zeros, and bad percents
// become 70, 20, 7, 3. The two texts fail independently, which is why the last case expects two
// errors.
TEST_F(DecorRecordsTest, PackTierTextsParseAndMalformedOnesFallBackOnce) {
    struct Case {
        const char* name;
        const char* items;
        const char* percents;
        std::vector<int> tierItems;
        std::vector<int> tierPercents;
        int errors;
    } cases[] = {
        {"two numbers", "2,1", "70,20,7,3", {2, 1, 0, 0}, {70, 20, 7, 3}, 0},
        {"empty parts dropped", ",3,,1", "50,,50", {3, 1, 0, 0}, {50, 50, 0, 0}, 0},
        {"blanks around", " 1 , 2", "70,20,7,3", {1, 2, 0, 0}, {70, 20, 7, 3}, 0},
        {"malformed items", "2,x", "70,20,7,3", {0, 0, 0, 0}, {70, 20, 7, 3}, 1},
        {"malformed percents", "0,0,0,0", "70;20", {0, 0, 0, 0}, {70, 20, 7, 3}, 1},
        {"out of range", "99999999999", "1.5,2", {0, 0, 0, 0}, {70, 20, 7, 3}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackSettings pack;
        pack.TiersItems = c.items;
        pack.TiersPercents = c.percents;
        Platform::ConsoleCapture logged;
        // The second round asks for the same values again, so a text parsed anew on each call
        // would push the error count past the expected one.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(pack.GetTierItems(i), c.tierItems[static_cast<std::size_t>(i)]);
                EXPECT_EQ(pack.GetTierPercent(i), c.tierPercents[static_cast<std::size_t>(i)]);
            }
        // An index beyond the four tiers answers 0 instead of reading past the parsed list.
        EXPECT_EQ(pack.GetTierItems(7), 0);
        EXPECT_EQ(Errors(logged), static_cast<std::size_t>(c.errors)) << "each bad text is logged once";
    }
}

// Each draw takes its own copy of the pack's entry: the entry is still parsed, and a malformed
// text logged, once.
TEST_F(DecorRecordsTest, AMalformedPackTextIsLoggedOnceHoweverManyDrawsCopyTheEntry) {
    InventorySettings settings;
    settings._packs.push_back(PackSettings::CreateDefaultPack(InventoryPackType::Furniture_Gold));
    settings._packs.back().TiersItems = "1;2";
    settings._packs.back().TiersPercents = "70;30";
    Platform::ConsoleCapture logged;
    // GetPack returns a copy, so parse results kept only in the copy would be lost after each
    // draw. Three draws over two bad texts would then log six lines instead of two.
    for (int draw = 0; draw < 3; ++draw) {
        const auto pack = settings.GetPack(InventoryPackType::Furniture_Gold);
        (void)pack.GetNextObjectTier();
        EXPECT_EQ(pack.Items_Tier1(), 0) << "the malformed text reads as its default";
    }
    EXPECT_EQ(Errors(logged), 2u) << "one line for each malformed text of the pack";
}

// The draw looks at the first three percents and gives whatever is left to Tier4. A first percent
// of 0 ends the matter at once with Tier1, even where the other tiers have shares.
TEST_F(DecorRecordsTest, NextObjectTierFollowsTheFirstThreePercents) {
    auto tiers = [](const char* percents) {
        PackSettings pack;
        pack.TiersPercents = percents;
        std::set<RedecorObjectTier> seen;
        // Reseeding on every call of the lambda makes each list of percents run on the same random
        // sequence, so the results do not depend on the order of the checks.
        Tovik::Random::InitState(7);
        // With 400 draws even a share of 3 percent is expected about 12 times, enough for the
        // rarest tier to show up in the set.
        for (int i = 0; i < 400; ++i) seen.insert(pack.GetNextObjectTier());
        return seen;
    };
    using T = RedecorObjectTier;
    EXPECT_EQ(tiers("0,50,50,0"), (std::set<T>{T::Tier1})) << "tier-1 percent 0";
    EXPECT_EQ(tiers(""), (std::set<T>{T::Tier1}));
    EXPECT_EQ(tiers("50,50"), (std::set<T>{T::Tier1, T::Tier2}));
    // The text reads as 50, 0, 0, 0. The half not claimed by the first three goes to Tier4,
    // although its own percent is 0.
    EXPECT_EQ(tiers("50"), (std::set<T>{T::Tier1, T::Tier4}));
    EXPECT_EQ(tiers("70,20,7,3"), (std::set<T>{T::Tier1, T::Tier2, T::Tier3, T::Tier4}));
}

TEST_F(DecorRecordsTest, UnknownPackTypesGiveTheLoggedFiveItemDefault) {
    InventorySettings settings;
    settings._packs.push_back(PackSettings::CreateDefaultPack(InventoryPackType::Decor_Gray));
    // Set to 3 so that a found entry can be told from the fallback, which has 5 items.
    settings._packs.back().Items_Total = 3;
    EXPECT_EQ(settings.GetPackItemsCount(InventoryPackType::Decor_Gray), 3);
    Platform::ConsoleCapture logged;
    const auto pack = settings.GetPack(InventoryPackType::Furniture_Gold);
    EXPECT_EQ(pack.Items_Total, 5);
    EXPECT_EQ(pack.Items_Tier1(), 0);
    EXPECT_EQ(pack.Tier1_Percent(), 70);
    EXPECT_TRUE(pack.Packs().empty());
    EXPECT_EQ(settings.GetPackItemsCount(InventoryPackType::Furniture_Gold), 5);
    // The two lines come from GetPack and GetPackItemsCount. The fallback is not added to the
    // settings, so the second lookup misses again.
    EXPECT_EQ(logged.Count("PackSettings not found for Furniture_Gold"), 2u) << "not kept: every call logs";
    EXPECT_EQ(InventorySettings::ItemsGroupTypesByPackId().at("decor_wallpictures"), ItemsGroupType::Decor);
    EXPECT_EQ(InventorySettings::ItemsGroupTypesByPackId().at("furniture_living"), ItemsGroupType::Furniture);
    EXPECT_FALSE(InventorySettings::ItemsGroupTypesByPackId().contains("none"));
}

// Halves go to the even neighbour: 50 percent of 5 items is 2.5 and gives 2, where ordinary
// rounding would give 3. In Kitchen_1, 40 percent of 5 is exactly 2. A pack of one item still
// gives 1 for both counts.
TEST_F(DecorRecordsTest, PinCountsTakePercentsOfThePackRoundingHalvesToEven) {
    InventoryPackOpenSettings settings;
    EXPECT_EQ(settings.GetMainPinItemsCount("Any", 5), 1) << "percent mode off";
    settings.EnablePercentMode = true;
    settings.sceneSettings.push_back({"Kitchen_1", 50, 1, 40, 0});
    struct Case {
        // The scene name is compared with its case, so "kitchen_1" misses the Kitchen_1 entry and
        // gets the same counts as "Other".
        const char* scene;
        int total, main, neighbours;
    } cases[] = {{"Other", 5, 2, 1}, {"Other", 3, 2, 1}, {"Other", 1, 1, 1}, {"Kitchen_1", 5, 2, 2}, {"kitchen_1", 5, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.total));
        EXPECT_EQ(settings.GetMainPinItemsCount(c.scene, c.total), c.main);
        EXPECT_EQ(settings.GetNeighbourPinsItemsCount(c.scene, c.total), c.neighbours);
    }
}

// The steps build on each other: marks and events left by the furniture part are still counted in
// the decor part, so inserting or moving a call changes later expectations.
TEST_F(DecorRecordsTest, InventoryListsMarksAndPacks) {
    InventorySaveData inventory;
    int seenEvents = 0;
    std::vector<std::string> packEvents;
    auto seen = inventory.ItemSeenStateChanged().Subscribe([&] { ++seenEvents; });
    auto added = inventory.PackAdded().Subscribe([&](InventoryPackType type) { packEvents.push_back("+" + InventoryPackTypeInfo::Name(type)); });
    auto removed = inventory.PackRemoved().Subscribe([&](InventoryPackType type) { packEvents.push_back("-" + InventoryPackTypeInfo::Name(type)); });

    inventory.AddFurniture(5, true);
    inventory.AddFurniture(5, true);
    inventory.AddFurniture(6, false);
    // New furniture goes to the front, and the same id may be held several times. Only the two
    // adds flagged as new raised the seen event.
    EXPECT_EQ(inventory.Furniture(), (std::vector<std::int32_t>{6, 5, 5}));
    EXPECT_EQ(inventory.NewItemsInOrder(), (std::vector<std::int32_t>{5, 5}));
    EXPECT_EQ(seenEvents, 2);
    inventory.RemoveFurniture(5);
    EXPECT_EQ(inventory.Furniture(), (std::vector<std::int32_t>{6, 5}));
    EXPECT_TRUE(inventory.IsFurnitureNew(5)) << "removing keeps the marks";
    inventory.MarkFurnitureAsNotNew(5);
    // The ordered list loses one of its two entries for 5, yet IsFurnitureNew already answers
    // false. The list and the new mark are therefore separate, and a leftover entry in the list
    // does not mean the item is still new.
    EXPECT_EQ(inventory.NewItemsInOrder(), (std::vector<std::int32_t>{5})) << "one occurrence";
    EXPECT_FALSE(inventory.IsFurnitureNew(5));
    EXPECT_EQ(inventory.GetFurnitureNotificationCount(), 0) << "not new is seen";
    EXPECT_EQ(seenEvents, 3);
    inventory.MarkAsSeenFurniture(5);
    EXPECT_EQ(seenEvents, 3) << "nothing changed, nothing raised";

    inventory.AddDecorSlot(1, 0, false);
    inventory.AddDecorSlot(2, 1, false);
    inventory.AddDecorSlot(3, 2, true);
    inventory.AddDecorSlot(4, -1, false);
    inventory.AddDecorSlot(7, 99, false);
    // An index from 0 up to the current size is used as given, the size itself meaning append: 1,
    // 2, 3 line up that way. Indexes -1 and 99 are out of range and both insert at the front, so 4
    // and then 7 come first.
    EXPECT_EQ(inventory.DecorSlots(), (std::vector<std::int32_t>{7, 4, 1, 2, 3}));
    // The returned index can be handed back to AddDecorSlot to undo the removal. Here it is 4,
    // which equals the size after removal and so appends.
    EXPECT_EQ(inventory.RemoveDecorSlot(3), 4);
    inventory.AddDecorSlot(3, 4, false);
    EXPECT_EQ(inventory.DecorSlots().back(), 3) << "taken from the last place, returned there";
    EXPECT_EQ(inventory.RemoveDecorSlot(42), -1);
    // Slot 3 still counts, though it was put back with the new flag false: neither the removal nor
    // the second add clears the earlier mark.
    EXPECT_EQ(inventory.GetDecorNotificationCount(), 1);
    // Furniture and decor share one list of new items, with the latest mark first.
    EXPECT_EQ(inventory.NewItemsInOrder(), (std::vector<std::int32_t>{3, 5}));

    inventory.AddPack(InventoryPackType::Furniture_Gray);
    inventory.AddPack(InventoryPackType::None);
    inventory.AddPack(InventoryPackType::Decor_Blue);
    // No such pack is held, so the list keeps its three entries, but the removed event is raised
    // all the same. Listeners cannot take the event as proof that a pack went away.
    inventory.RemovePack(InventoryPackType::Furniture_Kids);
    EXPECT_EQ(packEvents, (std::vector<std::string>{"+Furniture_Gray", "+None", "+Decor_Blue", "-Furniture_Kids"}));
    EXPECT_EQ(inventory.Packs().size(), 3u);
    EXPECT_EQ(inventory.GetFurniturePacksCount(), 1);
    EXPECT_EQ(inventory.GetDecorationPacksCount(), 2) << "None counts here";
    // With both flags off the None pack is still reported, as it belongs to neither filtered
    // group. Turning both on adds the other two types.
    EXPECT_EQ(inventory.GetPacksAnalytics(false, false), (std::map<InventoryPackType, std::int32_t>{{InventoryPackType::None, 1}}));
    EXPECT_EQ(inventory.GetPacksAnalytics(true, true).size(), 3u);

    EXPECT_FALSE(InventorySaveData::IsSuitableForRoomType(InventoryPackType::Furniture_Kitchen, RoomType::Living));
    EXPECT_TRUE(InventorySaveData::IsSuitableForRoomType(InventoryPackType::Furniture_Kitchen, RoomType::Kitchen));
    EXPECT_TRUE(InventorySaveData::IsSuitableForRoomType(InventoryPackType::Furniture_Gold, RoomType::Bathroom));
    EXPECT_TRUE(InventorySaveData::IsDecorPack(InventoryPackType::Decor_WallPictures));
    EXPECT_FALSE(InventorySaveData::IsDecorPack(static_cast<InventoryPackType>(21)));
}

TEST_F(DecorRecordsTest, InventoryRecordReadsBackAsWritten) {
    InventorySaveData inventory;
    inventory.AddFurniture(11, true);
    inventory.AddFurniture(11, false);
    // A negative id is used because hashes are signed, and the sign has to survive writing and
    // reading.
    inventory.AddDecorSlot(-7, 0, true);
    inventory.AddPack(InventoryPackType::Decor_Gold);
    inventory._firstInit = true;
    inventory.LiveOpsTutorialInventory = {"rack4_26"};
    const auto document = RecordSerializer::ToDocument(inventory);
    EXPECT_EQ(document["_furniture"], JsonText::Parse("[11,11]"));
    // Packs are stored as enum numbers, Decor_Gold being 5, so renumbering the enum would change
    // the meaning of saved inventories.
    EXPECT_EQ(document["_packs"], JsonText::Parse("[5]"));
    auto read = RecordSerializer::FromDocument<InventorySaveData>(document);
    ASSERT_TRUE(read);
    EXPECT_EQ(RecordSerializer::ToDocument(*read), document);
    EXPECT_TRUE(read->IsDecorSlotNew(-7));
    EXPECT_EQ(read->NewItemsInOrder(), (std::vector<std::int32_t>{-7, 11}));
}

}  // namespace
