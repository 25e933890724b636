/*
 * Checks how level, house and reward records are stored, and how they change as play goes on. Many
 * tests read a record from JSON or build one, then compare its accessors or its exact written
 * text, so element names, order and rounding are all fixed here. Others edit a LevelData, PlayData
 * or HouseData in memory and look at what remains. HashedString links the parts: placed items are
 * keyed by the hash of their name, and older text ids become the same hash on reading. Those hash
 * values must not change, because stored records hold them in place of the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "state/FloatConverters.h"
#include "state/GeneratedStuffData.h"
#include "state/HashedString.h"
#include "state/HouseData.h"
#include "state/LevelData.h"
#include "state/MaterialBoxData.h"
#include "state/RenovationObjectData.h"
#include "state/RewardSettings.h"
#include "state/WallpaperData.h"

using namespace Game;
using Platform::JsonText;
using Platform::RecordSerializer;
using Platform::Vector3;

namespace {

class LevelRecordsTest : public StateTests::StateTest {};

// Identity and cells are fixed so that cases differ in placement alone. The "i" element holds the
// four area numbers, the rotation index and the guid hash, here 1, 2, 3, 4, 0, 99.
StuffData PlacedItem(Vector3 pos, Vector3 rot, Vector3 scale) {
    StuffData item;
    item.SetParentIDHash(77);
    item.SetPos(pos);
    item.SetLocRot(rot);
    item.SetScale(scale);
    item.SetArea({{1, 2}, {3, 4}});
    item.SetRotationIndex(0);
    item.SetGuidHash(99);
    return item;
}

// The result is dereferenced unchecked, so the JSON has to yield a record.
StuffData ReadItem(const std::string& json) { return *RecordSerializer::FromJson<StuffData>(json); }

// A zero position, a negligible rotation and a unit scale are left out. A uniform scale shrinks to
// the single number "u", and "s" is written when the axes differ.
TEST_F(LevelRecordsTest, AnItemWritesOnlyTheElementsThatDifferFromTheirDefaults) {
    struct Case {
        const char* name;
        Vector3 pos, rot, scale;
        const char* json;
    };
    // In the first case 0.1234 is rounded to 0.123, the rotation of 0.0005 falls below the
    // threshold and disappears, and the scale 2, 2, 2 becomes "u":2. A rotation of 0.002 is
    // already kept.
    const Case cases[] = {
        {"rounded position, tiny rotation, uniform scale", {0.1234f, 0, 0}, {0, 0.0005f, 0}, {2, 2, 2},
         R"({"h":77,"p":[0.123,0,0],"u":2,"i":[1,2,3,4,0,99]})"},
        {"at the origin, unrotated, unit scale", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, R"({"h":77,"i":[1,2,3,4,0,99]})"},
        {"non-uniform scale", {0, 0, 0}, {0, 0, 0}, {1, 2, 1}, R"({"h":77,"s":[1,2,1],"i":[1,2,3,4,0,99]})"},
        {"a rotation beyond the threshold", {0, 0, 0}, {0, 0.002f, -90}, {1, 1, 1},
         R"({"h":77,"r":[0,0.002,-90],"i":[1,2,3,4,0,99]})"},
        {"scale within a millionth of 1 counts as 1", {0, 0, 0}, {0, 0, 0}, {1.0000005f, 1, 1}, R"({"h":77,"i":[1,2,3,4,0,99]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing whole text also fixes the order of the elements.
        EXPECT_EQ(RecordSerializer::ToJson(PlacedItem(c.pos, c.rot, c.scale)), c.json);
    }
}

TEST_F(LevelRecordsTest, WrittenItemsReadBackWithTheirPlacement) {
    // These numbers survive rounding to three decimals and are exact as floats, so plain equality
    // works after the round trip.
    auto item = ReadItem(RecordSerializer::ToJson(PlacedItem({1.5f, 2, -3}, {0, 45, 0}, {2, 2, 2})));
    EXPECT_EQ(item.pos(), Vector3(1.5f, 2, -3));
    EXPECT_EQ(item.locRot(), Vector3(0, 45, 0));
    EXPECT_EQ(item.scale(), Vector3(2, 2, 2));
    EXPECT_EQ(item.ParentIDHash(), 77);
    EXPECT_EQ(item.area(), (std::pair<GridCell, GridCell>{{1, 2}, {3, 4}}));
    EXPECT_EQ(item.GuidHash(), 99);
    // The reader must supply what the writer left out, and the defaults differ: a missing scale is
    // 1, a missing position is 0.
    auto plain = ReadItem(R"({"h":5,"i":[1,2,3,4,0,99]})");
    EXPECT_EQ(plain.scale(), Vector3(1, 1, 1));
    EXPECT_EQ(plain.pos(), Vector3(0, 0, 0));
}

TEST_F(LevelRecordsTest, OlderItemDocumentsReadThroughTheirLegacyElements) {
    // The legacy "f" array holds position, then rotation, then an optional scale. Six numbers
    // leave the scale at 1, and nine set it.
    auto full = ReadItem(R"({"f":[1,2,3,0,90,0]})");
    EXPECT_EQ(full.pos(), Vector3(1, 2, 3));
    EXPECT_EQ(full.locRot(), Vector3(0, 90, 0));
    EXPECT_EQ(full.scale(), Vector3(1, 1, 1));
    auto withScale = ReadItem(R"({"f":[1,2,3,0,90,0,2,3,4]})");
    EXPECT_EQ(withScale.scale(), Vector3(2, 3, 4));
    // Two numbers are too few for a position, so none of it is taken. The result is the origin and
    // not 5, 6, 0.
    auto tooShort = ReadItem(R"({"f":[5,6]})");
    EXPECT_EQ(tooShort.pos(), Vector3(0, 0, 0));
    // Both legacy names hold the id as text. Reading hashes it to the value that
    // HashedString::Compute gives for "abc".
    EXPECT_EQ(ReadItem(R"({"d":"abc"})").ParentIDHash(), 1099313834);
    EXPECT_EQ(ReadItem(R"({"parentID":"abc"})").ParentIDHash(), 1099313834);
    // The legacy parent id keeps the raw string hash, also for an empty id.
    EXPECT_EQ(ReadItem(R"({"d":""})").ParentIDHash(), 371857150);
    // Legacy elements are never written back.
    EXPECT_EQ(RecordSerializer::ToJson(ReadItem(R"({"d":"abc","f":[1,2,3]})")), R"({"h":1099313834,"p":[1,2,3],"i":[0,0,0,0,0,0]})");
}

TEST_F(LevelRecordsTest, ShortCellArraysHaveNoGuidHash) {
    // Five numbers fill the area and the rotation index and leave no sixth for the guid hash. It
    // then reads as 0, and HasGuidHash is what tells this apart from a stored 0.
    auto item = ReadItem(R"({"i":[1,2,3,4,5]})");
    EXPECT_FALSE(item.HasGuidHash());
    EXPECT_EQ(item.GuidHash(), 0);
    EXPECT_EQ(item.rotationIndex(), 5);
    // Setting a hash makes room for it, so a record of the short form can gain one.
    item.SetGuidHash(12);
    EXPECT_TRUE(item.HasGuidHash());
    EXPECT_EQ(item.GuidHash(), 12);
}

// Both stored forms round halfway cases to the even digit, so a record reads the same whichever
// form it came from.
TEST_F(LevelRecordsTest, BothStoredFormsRoundHalfwayCasesToEven) {
    struct Case {
        float value;
        const char* text;
        double binary;
    };
    // 0.0625 is exact in binary and so a true tie between 0.062 and 0.063: the even digit 2 wins.
    // 0.1875 goes up to 0.188 for the same reason, while 0.1234 is no tie.
    const Case cases[] = {{0.0625f, "0.062", 0.062}, {0.1875f, "0.188", 0.188}, {2.5f, "2.5", 2.5}, {0.1234f, "0.123", 0.123},
                          {-0.0625f, "-0.062", -0.062}, {0.0004f, "0", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The 1s keep the item away from the origin. In the 0.0004 case "p" might otherwise be
        // left out, and there would be no element to look at.
        auto item = PlacedItem({c.value, 1, 1}, {0, 0, 0}, {1, 1, 1});
        auto text = JsonText::Parse(RecordSerializer::ToJson(item));
        EXPECT_EQ(JsonText::Write(text["p"][0]), c.text);
        auto binary = RecordSerializer::ToDocument(item, Platform::DataFormat::Binary);
        // The number must stay a floating-point one in the binary form, even when it rounds to 0.
        EXPECT_TRUE(binary["p"][0].is_number_float());
        // The stored double is the one nearest to the decimal text. A float 0.062 widened to
        // double would not equal it.
        EXPECT_EQ(binary["p"][0].get<double>(), c.binary);
    }
}

TEST_F(LevelRecordsTest, FloatValuesReadNonNumbersAsZeroAndIntegersRoundToEven) {
    // A value of the wrong kind counts as 0 and not as missing, so the scale becomes 0 here and
    // not the default 1.
    auto item = ReadItem(R"({"u":"big"})");
    EXPECT_EQ(item.scale(), Vector3(0, 0, 0));
    struct Case {
        const char* json;
        std::int32_t value;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The string "7"
    // is not parsed as a number and reads as 0.
    const Case cases[] = {{R"({"_value":2.5})", 2}, {R"({"_value":3.5})", 4}, {R"({"_value":-2.5})", -2},
                          {R"({"_value":"7"})", 0}, {R"({"_value":12})", 12}, {R"({"_value":null})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(RecordSerializer::FromJson<RewardSettings>(c.json)->Value(), c.value);
    }
    // 1e12 lies outside the 32-bit range, and reading it throws instead of wrapping or clamping.
    EXPECT_THROW(RecordSerializer::FromJson<RewardSettings>(R"({"_value":1e12})"), Platform::SerializationException);
}

TEST_F(LevelRecordsTest, GeneratedItemsKeepTheirGuidAndNamePrefix) {
    // The long names "Guid" and "Prefix" are accepted on reading, but writing uses "g" and "px".
    // An empty prefix is left out altogether.
    auto stuff = *RecordSerializer::FromJson<GeneratedStuffData>(R"({"Guid":"g-1","Prefix":"box_"})");
    EXPECT_EQ(stuff.Name(), "box_g-1");
    EXPECT_EQ(RecordSerializer::ToJson(stuff), R"({"g":"g-1","px":"box_"})");
    stuff.SetPrefix("");
    EXPECT_EQ(RecordSerializer::ToJson(stuff), R"({"g":"g-1"})");

    Platform::ConsoleCapture console;
    // Every occurrence of the guid is cut from the name, not just the last: "trash_g-1_g-1" leaves
    // "trash_" and "_", joined as "trash__".
    stuff.SetPrefixFromObjectName("trash_g-1_g-1");
    EXPECT_EQ(stuff.Prefix(), "trash__");
    // A name that does not contain the guid gives an empty prefix, not the whole name, and logs a
    // message. The earlier prefix is replaced.
    stuff.SetPrefixFromObjectName("plate");
    EXPECT_EQ(stuff.Prefix(), "");
    EXPECT_EQ(console.Count("Prefix is empty for plate, guid = g-1"), 1u);
}

TEST_F(LevelRecordsTest, GeneratedItemRotationsAreStoredAsPositiveAngles) {
    GeneratedStuffData stuff;
    // The angle of -90 comes back as 270. It passes through a quaternion, so the check allows a
    // small rounding error.
    stuff.SetPlacement({1, 0, 0}, Platform::Quaternion::Euler(0, -90, 0), {1, 1, 1});
    EXPECT_NEAR(stuff.Placement().rotation.y, 270.0f, 1e-3f);
}

TEST_F(LevelRecordsTest, MaterialBoxCapacityRoundsHalfwayToEven) {
    struct Case {
        const char* json;
        std::int32_t capacity;
    };
    // Capacity is the fourth number of "f", after the position, and is rounded to an integer with
    // ties to even. An array too short to hold it gives 0.
    const Case cases[] = {{R"({"f":[0,0,0,2.5]})", 2}, {R"({"f":[0,0,0,3.5]})", 4}, {R"({"f":[0,0,0,2.6]})", 3},
                          {R"({"Guid":"p","f":[1,2]})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(RecordSerializer::FromJson<MaterialBoxData>(c.json)->Capacity(), c.capacity);
    }
    MaterialBoxData box;
    box.SetCapacity(7);
    box.SetPosition({1, 2, 3});
    // Position and capacity are written into one array. Unlike an empty prefix, an empty guid is
    // still written.
    EXPECT_EQ(RecordSerializer::ToJson(box), R"({"g":"","f":[1,2,3,7]})");

    // Here the fourth number is the rotation about y, the one angle the record has room for.
    // Setting 10, 30, 20 therefore keeps 30 and loses the other two.
    auto wallpaper = *RecordSerializer::FromJson<WallpaperData>(R"({"g":"w","f":[1,2,3,45]})");
    EXPECT_EQ(wallpaper.Rotation(), Vector3(0, 45, 0));
    wallpaper.SetRotation({10, 30, 20});
    EXPECT_EQ(wallpaper.Rotation(), Vector3(0, 30, 0));
}

TEST_F(LevelRecordsTest, VariantSlotsReadOnlyWhatTheirFormatHolds) {
    // Four values mark the oldest layout. The fourth number is not taken as Variant4, which reads
    // 0, and the record reports that it needs recreating. In "i" the numbers are the object hash,
    // the confirmed flag and the sold flag.
    auto old = *RecordSerializer::FromJson<RenovationObjectData>(R"({"i":[5,1,0],"v":[1,2,3,4]})");
    EXPECT_TRUE(old.NeedToRecreateData());
    EXPECT_FALSE(old.SupportsGemVariant());
    EXPECT_EQ(old.Variant4(), 0);
    EXPECT_FALSE(old.AdVariantWasUsed());
    EXPECT_EQ(old.ObjectGuidHash(), 5);
    EXPECT_TRUE(old.IsConfirmed());
    EXPECT_FALSE(old.IsSold());

    // With five values the fourth is Variant4 and the fifth is the ad flag. There is still no slot
    // for the gem flag.
    auto five = *RecordSerializer::FromJson<RenovationObjectData>(R"({"v":[1,2,3,4,1]})");
    EXPECT_FALSE(five.NeedToRecreateData());
    EXPECT_EQ(five.Variant4(), 4);
    EXPECT_TRUE(five.AdVariantWasUsed());
    EXPECT_FALSE(five.GemVariantWasUsed());
    // The setter has no effect on this layout: the flag stays false and the array keeps its five
    // values. Callers cannot assume that a set value reads back.
    five.SetGemVariantWasUsed(true);
    EXPECT_FALSE(five.GemVariantWasUsed());
    EXPECT_EQ(five.Values(), (std::vector<std::int32_t>{1, 2, 3, 4, 1}));

    // A new record has all ten slots, so both setters take hold. Variant4 lands at index 3 and the
    // gem flag at index 5, just after the ad flag.
    RenovationObjectData fresh;
    fresh.SetVariant4(9);
    fresh.SetGemVariantWasUsed(true);
    EXPECT_EQ(fresh.Variant4(), 9);
    EXPECT_TRUE(fresh.GemVariantWasUsed());
    EXPECT_EQ(RecordSerializer::ToJson(fresh), R"({"i":[0,0,0],"v":[0,0,0,9,0,1,0,0,0,0]})");
}

TEST_F(LevelRecordsTest, RemovingACompletedTrashBoxDropsItsPlacedItems) {
    LevelData level;
    TrashBoxData box;
    GeneratedStuffData placed, neverSnapped;
    placed.SetGuid("cup");
    placed.SetPrefix("t_");
    neverSnapped.SetGuid("plate");
    box.Stuff = {placed, neverSnapped};
    level.GenerationData.TrashBoxes.insert_or_assign(4, box);
    // A placed item is keyed by the hash of its prefix and guid joined together, "t_" + "cup". Any
    // change in how the name is formed would leave the item behind when its box goes.
    level.PlayData.Stuff.insert_or_assign(HashedString::Compute("t_cup"), StuffData{});
    level.PlayData.Stuff.insert_or_assign(HashedString::Compute("other"), StuffData{});

    Platform::ConsoleCapture console;
    // An unknown box id changes nothing.
    level.RemoveCompletedPackBoxData(99);
    EXPECT_EQ(level.GenerationData.TrashBoxes.size(), 1u);
    // Removal uses the box's own stuff list to find the placed items. "t_cup" is found and erased,
    // "plate" was never placed, and the item keyed by "other" does not belong to the box and
    // stays.
    level.RemoveCompletedPackBoxData(4);
    EXPECT_TRUE(level.GenerationData.TrashBoxes.empty());
    EXPECT_EQ(level.PlayData.Stuff.size(), 1u);
    EXPECT_TRUE(level.PlayData.Stuff.contains(HashedString::Compute("other")));
    // The item without a placed counterpart is logged once and does not stop the removal.
    EXPECT_EQ(console.Count("No trash stuff snap"), 1u);
}

TEST_F(LevelRecordsTest, CompletedWallsAndFloorsLoseTheirGeneratorRecordsAndStains) {
    LevelData level;
    level.GenerationData.Walls.insert_or_assign(1, Generator_WallsData{});
    level.GenerationData.Floors.insert_or_assign(2, Generator_FloorData{});
    // Walls and floors share one stains map, keyed by their id. Removing wall 1 must take both of
    // its stains and leave those under 2 for the floor.
    level.GenerationData.Stains.insert_or_assign(1, std::vector<StainData>(2));
    level.GenerationData.Stains.insert_or_assign(2, std::vector<StainData>(1));
    level.RemoveCompletedWallData(1);
    EXPECT_FALSE(level.GenerationData.Walls.contains(1));
    EXPECT_FALSE(level.GenerationData.Stains.contains(1));
    EXPECT_TRUE(level.GenerationData.Stains.contains(2));
    level.RemoveCompletedFloorData(2);
    EXPECT_TRUE(level.GenerationData.Floors.empty());
    EXPECT_TRUE(level.GenerationData.Stains.empty());
}

TEST_F(LevelRecordsTest, UsedItemQueriesSkipZeroHashesAndItemsWithoutOne) {
    LevelData level;
    auto& renovation = level.PlayData.Renovations[1];
    renovation.SetObjectGuidHash(10);
    renovation.SetVariant1(11);
    renovation.SetVariant3(10);
    renovation.SetVariant4(12);
    // The repeated 10 appears once, the unset Variant2 is skipped as 0, and the 12 in Variant4 is
    // not collected.
    EXPECT_EQ(level.GetUsedRedecorItems().Items(), (std::vector<std::int32_t>{10, 11}));

    // The three items have a guid hash of 21, no hash at all, and a hash of 0. The last two must
    // both be skipped, or the list would gain zeros.
    level.PlayData.Stuff[1] = ReadItem(R"({"i":[0,0,0,0,0,21]})");
    level.PlayData.Stuff[2] = ReadItem(R"({"i":[0,0,0,0,0]})");
    level.PlayData.Stuff[3] = ReadItem(R"({"i":[0,0,0,0,0,0]})");
    EXPECT_EQ(level.GetUsedStuffItems().Items(), (std::vector<std::int32_t>{21}));
}

TEST_F(LevelRecordsTest, ClearingALevelForgetsItsSceneAndProgress) {
    LevelData level;
    level.LevelSceneName = "kitchen_s_01";
    level.GenerationData.FreshStart = false;
    level.PlayData.LevelProgress = 0.5f;
    level.Clear();
    // The scene name goes back to having no value, which is not the same as an empty name.
    EXPECT_FALSE(level.LevelSceneName.has_value());
    EXPECT_TRUE(level.GenerationData.FreshStart);
    EXPECT_EQ(level.PlayData.LevelProgress, 0.0f);
    // Comparing the written text with that of a new level also catches leftovers in elements not
    // checked one by one above.
    EXPECT_EQ(RecordSerializer::ToJson(level), RecordSerializer::ToJson(LevelData{}));
}

TEST_F(LevelRecordsTest, EarnedCurrencyIsStoredPerRoomByCurrencyName) {
    PlayData play;
    // Amounts add up per room and currency: 5 + 7 gives 12 Bucks, while Gems are counted apart.
    play.AddGameplayEarnedCurrency("kitchen", Currency::Bucks, 5);
    play.AddGameplayEarnedCurrency("kitchen", Currency::Bucks, 7);
    play.AddGameplayEarnedCurrency("kitchen", Currency::Gems, 1);
    EXPECT_EQ(play.GetGameplayEarnedCurrency("kitchen")[Currency::Bucks], 12);
    auto document = RecordSerializer::ToDocument(play);
    // Currencies are stored by name and not by number, so renaming one would make existing records
    // unreadable.
    EXPECT_EQ(JsonText::Write(document["GameplayRoomEarnedCurrency"]), R"({"kitchen":{"Bucks":12,"Gems":1}})");
    auto back = *RecordSerializer::FromDocument<PlayData>(document);
    EXPECT_EQ(back.GetGameplayEarnedCurrency("kitchen")[Currency::Gems], 1);
    // An unknown currency name throws instead of being skipped.
    EXPECT_THROW(RecordSerializer::FromJson<PlayData>(R"({"GameplayRoomEarnedCurrency":{"a":{"Diamonds":1}}})"),
                 Platform::SerializationException);
}

TEST_F(LevelRecordsTest, HouseBadgeCountsThePinsTheInventoryCanFill) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> pins;
        std::int32_t packs;
        std::vector<std::int32_t> owned;
        std::int32_t badge;
    };
    // The two plain categories just have to differ from each other and from the floor and wall
    // constants, which follow rules of their own.
    const std::int32_t Floor = HouseData::FloorCategory, Wall = HouseData::WallCategory, Sofa = 7, Lamp = 8;
    // For the plain pins Sofa, Sofa, Lamp with Sofa, Lamp, Lamp owned, one of each matches: the
    // second Sofa pin has no item and the second Lamp has no pin, so the badge is 2. With both a
    // floor and a wall pin, one pack fills neither and only the owned Sofa counts, 1. Two packs
    // fill both, 3.
    const Case cases[] = {
        {"no pins", {}, 3, {Sofa}, 0},
        {"a floor pin whose one floor the count uses up", {Floor}, 0, {Floor}, 0},
        {"a floor pin and a pack", {Floor}, 1, {Floor}, 1},
        {"plain pins, matched items", {Sofa, Sofa, Lamp}, 0, {Sofa, Lamp, Lamp}, 2},
        {"plain pins, packs fill the rest", {Sofa, Sofa, Lamp}, 5, {}, 3},
        {"items of other kinds do not count", {Sofa}, 0, {Lamp}, 0},
        {"wall and floor need two spares", {Floor, Wall, Sofa}, 1, {Sofa}, 1},
        {"wall and floor with two packs", {Floor, Wall, Sofa}, 2, {Sofa}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HouseData house;
        house.UnfinishedPins = c.pins;
        EXPECT_EQ(house.GetNotificationBadgeCount(c.packs, c.owned), c.badge);
    }
}

TEST_F(LevelRecordsTest, CompletedRoomsAreListedOnce) {
    HouseData house;
    house.AddCompletedRoom(3);
    house.AddCompletedRoom(3);
    house.AddCompletedRoom(4);
    // Three calls with two distinct rooms count as 2.
    EXPECT_EQ(house.GetCompletedHouseRoomsCount(), 2);
}

TEST_F(LevelRecordsTest, WallsSaveOneRecordPerBoxAndKeepTheRest) {
    RedecorWallData wall;
    wall.SaveBoxes({{"paint-a", 3, {1, 0, 2}}, {"paint-b", 5, {0, 0, 0}}});
    ASSERT_EQ(wall.Boxes.size(), 2u);
    // Records are matched by position in the list, not by guid. A shorter save overwrites the
    // first record and does not shrink the list, so "paint-b" at index 1 stays.
    wall.SaveBoxes({{"paint-c", 1, {4, 0, 4}}});
    ASSERT_EQ(wall.Boxes.size(), 2u);
    EXPECT_EQ(wall.Boxes[0].Guid(), "paint-c");
    EXPECT_EQ(wall.Boxes[0].Capacity(), 1);
    EXPECT_EQ(wall.Boxes[1].Guid(), "paint-b");
    EXPECT_EQ(wall.Boxes[1].Capacity(), 5);
}

TEST_F(LevelRecordsTest, ALevelPassesThroughBothStoredFormsUnchanged) {
    LevelData level;
    level.LevelSceneName = "living_m_01";
    // The numbers need no rounding at three decimals, so the first write loses nothing that the
    // comparison could miss.
    level.PlayData.Stuff[HashedString::Compute("Room/Shelf/cup")] = PlacedItem({0.5f, 1.25f, -2}, {0, 90, 0}, {1, 2, 1});
    level.PlayData.Renovations[8].SetVariant2(44);
    level.PlayData.DirtyWindows[3] = {1, 0, 1};
    BoxData box;
    box.BoxNode.SetName("box_1");
    box.BoxNode.Placement().Set({1, 2, 3}, Platform::Quaternion::Euler(0, 180, 0), {1, 1, 1});
    level.GenerationData.UnpackingBoxes[1] = box;
    level.GenerationData.Stains[5] = {StainData{}};
    auto text = RecordSerializer::ToJson(level);
    // The text is read and written again, and must come out identical. The binary form below is
    // compared with this same text, so both forms have to yield the same record.
    EXPECT_EQ(RecordSerializer::ToJson(*RecordSerializer::FromJson<LevelData>(text)), text);
    auto binary = RecordSerializer::ToBson(level);
    EXPECT_EQ(RecordSerializer::ToJson(*RecordSerializer::FromBson<LevelData>(binary)), text);
}

// Hashing works on UTF-16 units, not bytes: the two-byte UTF-8 sequence at the end of
// "caf\xC3\xA9" counts as one unit, and the text as four.
TEST(HashedString, HashesUtf16CodeUnitsInTwoLanes) {
    struct Case {
        // A string_view carries its length, so the text after a NUL really reaches Compute. With a
        // plain pointer it would be cut off beforehand, and the NUL cases would prove nothing.
        std::string_view text;
        std::int32_t hash;
    };
    using namespace std::string_view_literals;
    // Expected values computed over the UTF-16 code units of each text.
    const Case cases[] = {{"a", 372029373},
                          {"ab", 1093630535},
                          {"abc", 1099313834},
                          {"Item/Part", 1844959977},
                          {"caf\xC3\xA9", -1758328799},
                          // Outside the basic plane: both surrogate units, one per lane.
                          {"\xF0\x9F\x98\x80", 1126268081},
                          {"\xF0\x9F\x98\x80x", 1131360249},
                          // A stray continuation byte counts as U+FFFD.
                          {"\x80", 372001873},
                          // A NUL unit ends the walk.
                          {"a\0b"sv, 372029373},
                          {"\0abc"sv, 371857150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(HashedString::Compute(c.text), c.hash);
        // The text "\0abc" hashes like an empty one but is not empty, so its id keeps the raw hash
        // 371857150 and does not become 0.
        HashedString id{std::string(c.text)};
        EXPECT_EQ(id.HashCode(), c.hash);
        EXPECT_EQ(id.HashCode(), c.hash) << "the cached value";
        EXPECT_EQ(id.GetHashCode(), c.hash);
    }
}

TEST(HashedString, AnEmptyIdHashesToZeroAndEqualsNothing) {
    // The raw string hash of the empty text is not 0; the id's hash is.
    EXPECT_EQ(HashedString::Compute(""), 371857150);
    // An id built without text and one built from "" behave alike: both have the hash 0.
    const HashedString none;
    const HashedString empty("");
    EXPECT_EQ(none.HashCode(), 0);
    EXPECT_EQ(empty.HashCode(), 0);

    const HashedString abc("abc");
    const HashedString abcToo("abc");
    const HashedString other("abd");
    struct Case {
        const char* name;
        const HashedString* a;
        const HashedString* b;
        bool equal;
    };
    // IsEqual is not reflexive: an empty id does not even equal itself, so it cannot serve to
    // check that an id is unchanged. Null pointers are accepted and equal nothing, not even each
    // other.
    const Case cases[] = {{"same text", &abc, &abcToo, true},  {"other text", &abc, &other, false},
                          {"empty ids", &empty, &none, false}, {"empty and itself", &empty, &empty, false},
                          {"id and empty", &abc, &empty, false}, {"missing id", &abc, nullptr, false},
                          {"both missing", nullptr, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HashedString::IsEqual(c.a, c.b), c.equal);
        // The result must not depend on the order of the arguments, also when one of them is null.
        EXPECT_EQ(HashedString::IsEqual(c.b, c.a), c.equal) << "swapped";
    }
}

TEST(HashedString, KeysTablesByItsHash) {
    std::unordered_map<HashedString, int> byId;
    byId[HashedString("ROOM/shelfs/shelf_2")] = 2;
    byId[HashedString("ROOM/shelfs/shelf_3")] = 3;
    // A different object with the same text finds the entry: the key is the hash, not the object.
    const auto found = byId.find(HashedString("ROOM/shelfs/shelf_2"));
    ASSERT_NE(found, byId.end());
    EXPECT_EQ(found->second, 2);
    // count looks the key up without inserting it, which operator[] would do.
    EXPECT_EQ(byId.count(HashedString("ROOM/shelfs/shelf_4")), 0u);
    // The map relies on this std::hash specialisation. For "abc" it returns the id's own hash
    // code, widened to size_t.
    EXPECT_EQ(std::hash<HashedString>{}(HashedString("abc")), static_cast<std::size_t>(1099313834u));
}

}  // namespace
