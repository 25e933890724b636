// The pack content generators: decoration packs (default, themed, tagged) and furniture packs
// (generic, special, living room, bedroom), their fall-backs, the bounds that end every draw and
// the category draws they are built on. Draws are seeded; rules that hold for any draw are
// checked over many seeds.
#include "decor/DecorationPackContentGenerator.h"
#include "decor/FurnitureInventoryPackContentGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "decor/DecorTestSupport.h"
#include "framework/Random.h"
#include "platform/core/Errors.h"

namespace {

using namespace Game;
using DecorTests::FurnitureObject;
using C = RedecorCategoryType;
using D = DecorationCategoryType;

using DecorTests::DecorCategory;
using DecorTests::FurnitureCategory;
using DecorTests::Slot;
using DecorTests::Tagged;
using DecorTests::Tiered;

// The pack tests install settings through UsePacks and a library parsed from JSON, in either
// order, and both must be in place before the draw. Pack, Save() and _layer come from the base
// fixture too. This class adds no members; it gives the tests their own suite name.
class PackContentGeneratorsTest : public DecorTests::PackTest {};

// Five items must repeat something here: with soap, clock and at most one magnet allowed, a pack
// has no more than three different guids.
TEST_F(PackContentGeneratorsTest, DefaultDecorationPackSkipsBigAndFloorItemsAndTakesOneMagnetAtMost) {
    UsePacks(Pack(InventoryPackType::Decor_Gray, 5));
    // Each rule has its own witness in this library. The rug, the statue and the mural show up if
    // a skipped category is drawn, and ivy or portrait shows up if a tagged wall slot gets into
    // the default draw. Two magnets are needed so that the limit can be broken by different guids.
    auto& items = DecorTests::UseItems(R"({"_decorationCategories": [)" +
                                       DecorCategory(D::Bathroom, {Slot("soap", D::Bathroom)}) + "," +
                                       DecorCategory(D::FloorDecor, {Slot("rug", D::FloorDecor)}) + "," +
                                       DecorCategory(D::Magnets, {Slot("magnet_a", D::Magnets), Slot("magnet_b", D::Magnets)}) + "," +
                                       DecorCategory(D::BigFloorItems, {Slot("statue", D::BigFloorItems)}) + "," +
                                       DecorCategory(D::BigWallItems, {Slot("mural", D::BigWallItems)}) + "," +
                                       DecorCategory(D::WallDecor, {Slot("clock", D::WallDecor), Slot("ivy", D::WallDecor, R"("Stuff_WallFlowers")"),
                                                                    Slot("portrait", D::WallDecor, R"("Stuff_WallPics")")}) +
                                       "]}");
    std::set<std::string> seen;
    // Odd seeds draw for the bathroom and even seeds for the unknown room, 30 draws each. Both are
    // needed to see all four allowed guids, since the unknown room never asks for the bathroom
    // category that holds the soap.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Tovik::Random::InitState(seed);
        // The unknown room's categories are the wall decorations alone.
        const auto room = seed % 2 ? RoomType::Bathroom : RoomType::Unknown;
        const auto pack = DecorTests::Guids(items.GetNewInventoryItemsForPack(InventoryPackType::Decor_Gray, room));
        ASSERT_EQ(pack.size(), 5u) << "seed " << seed;
        // The prefix matches magnet_a and magnet_b alike, so the limit is on magnets as a group
        // and not on repeats of one guid.
        EXPECT_LE(std::count_if(pack.begin(), pack.end(), [](const std::string& g) { return g.starts_with("magnet"); }), 1) << "seed " << seed;
        for (const auto& guid : pack) {
            EXPECT_TRUE(guid == "soap" || guid == "clock" || guid.starts_with("magnet")) << guid << ", seed " << seed;
            seen.insert(guid);
        }
    }
    // The loop above only shows that nothing forbidden appears. This equality adds the other half:
    // a generator that stopped offering one allowed slot would still pass the checks per pack but
    // would fail here.
    EXPECT_EQ(seen, (std::set<std::string>{"soap", "clock", "magnet_a", "magnet_b"})) << "every allowed slot turns up";
}

TEST_F(PackContentGeneratorsTest, DefaultDecorationDrawEndsShortWhenNothingMoreCanBeDrawn) {
    // The size is the exact number of items expected from a pack that asks for five. It follows
    // from the content and not from the draw, so this test sets no seed.
    struct Case {
        const char* name;
        std::string categories;
        RoomType room;
        std::size_t size;
    };
    // In the first case the rug's category is skipped, one magnet is taken and the second is
    // refused by the limit, which gives 1. In the second the bathroom category exists but holds no
    // slots, and the only wall slot is tagged, which gives 0.
    const Case cases[] = {
        {"only skipped categories and magnets", DecorCategory(D::FloorDecor, {Slot("rug", D::FloorDecor)}) + "," +
                                                    DecorCategory(D::Magnets, {Slot("m1", D::Magnets), Slot("m2", D::Magnets)}),
         RoomType::Bathroom, 1},
        {"room categories empty, wall decorations all tagged",
         DecorCategory(D::Bathroom, {}) + "," + DecorCategory(D::WallDecor, {Slot("ivy", D::WallDecor, R"("Stuff_WallFlowers")")}),
         RoomType::Bathroom, 0},
        {"no categories at all", "", RoomType::Unknown, 0},
    };
    UsePacks(Pack(InventoryPackType::Decor_Green, 5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& items = DecorTests::UseItems(R"({"_decorationCategories": [)" + c.categories + "]}");
        // The capture starts after the library is loaded, so that it covers the draw alone.
        Platform::ConsoleCapture log;
        EXPECT_EQ(items.GetNewInventoryItemsForPack(InventoryPackType::Decor_Green, c.room).size(), c.size);
        // Only the presence of the report is required. How often the generator repeats it before
        // giving up is left open.
        EXPECT_GE(log.Count("No decoration category can give more slots for Decor_Green"), 1u);
    }
}

TEST_F(PackContentGeneratorsTest, TaggedAndThemedPacksAndTheirFallBack) {
    // The doubled comma in the Christmas pack's list leaves an empty entry between the two names,
    // which must neither fail nor hide the pack named after it. The floor vases pack asks for a
    // category that the library below leaves out.
    UsePacks(Pack(InventoryPackType::Decor_WallFlowers, 5) + "," + Pack(InventoryPackType::Decor_Christmas, 5, R"("FromPacks": "xmas,,tree")") +
             "," + Pack(InventoryPackType::Decor_UniqueFloor, 3) + "," + Pack(InventoryPackType::Decor_FloorVases, 2));
    auto& items = DecorTests::UseItems(
        R"({"_decorationCategories": [)" +
        DecorCategory(D::WallDecor, {Slot("ivy", D::WallDecor, R"("Stuff_WallFlowers")"), Slot("clock", D::WallDecor),
                                     Slot("fern", D::WallDecor, R"("Stuff_WallFlowers")")}) +
        "," + DecorCategory(D::BigFloorItems, {Slot("statue", D::BigFloorItems)}) + "," + DecorCategory(D::TableDecor, {Slot("cup", D::TableDecor)}) +
        R"(], "_decorationPacks": [{"_packID": "xmas", "_slots": [)" + Slot("bauble", D::TableDecor) + "," + Slot("star", D::TableDecor) +
        R"(]}, {"_packID": "tree", "_slots": [)" + Slot("angel", D::TableDecor) + "]}]}");

    // Five items from ivy and fern alone must repeat at least one of them, so a tagged draw may
    // give the same slot again. The clock is in the same category without the tag and must stay
    // out.
    const auto flowers = DecorTests::Guids(items.GetNewInventoryItemsForPack(InventoryPackType::Decor_WallFlowers, RoomType::Living));
    ASSERT_EQ(flowers.size(), 5u) << "drawn with replacement from two tagged slots";
    for (const auto& guid : flowers) EXPECT_TRUE(guid == "ivy" || guid == "fern") << guid;

    // The pool joins both named packs: bauble and star from one, angel from the other. That is
    // three slots for a size of five, and unlike the tagged draw above this one stops instead of
    // repeating.
    auto themed = DecorTests::Guids(items.GetNewInventoryItemsForPack(InventoryPackType::Decor_Christmas, RoomType::Living));
    // The draw order is random, so the guids are sorted before the comparison. A vector is
    // compared and not a set, because a set would hide a repeated slot.
    std::sort(themed.begin(), themed.end());
    EXPECT_EQ(themed, (std::vector<std::string>{"angel", "bauble", "star"})) << "a short pool gives a short pack without repeats";

    EXPECT_EQ(DecorTests::Guids(items.GetNewInventoryItemsForPack(InventoryPackType::Decor_UniqueFloor, RoomType::Living)),
              (std::vector<std::string>{"statue", "statue", "statue"}))
        << "an untagged pack takes every slot of its category";

    // The fall-back keeps the rules of the default draw: ivy and fern are tagged and the statue is
    // a big item, which leaves the cup and the clock. The pack still reaches its full size of two.
    const auto vases = DecorTests::Guids(items.GetNewInventoryItemsForPack(InventoryPackType::Decor_FloorVases, RoomType::Unknown));
    EXPECT_EQ(vases.size(), 2u) << "no floor category: the default draw fills the pack";
    for (const auto& guid : vases) EXPECT_TRUE(guid == "cup" || guid == "clock") << guid;
}

TEST_F(PackContentGeneratorsTest, RoomTypeCategoryListsAreCopies) {
    auto bathroom = DecorationPackContentGenerator::GetRoomTypeCategoriesTypes(RoomType::Bathroom);
    // The repeated entries belong to the list, and the comparison fixes their number and order as
    // well. Three of the six entries are the bathroom's own category, so removing duplicates would
    // change the list from six entries to four.
    EXPECT_EQ(bathroom, (std::vector<D>{D::Bathroom, D::Bathroom, D::Bathroom, D::FloorDecor, D::TableDecor, D::Magnets}));
    bathroom.clear();
    EXPECT_EQ(DecorationPackContentGenerator::GetRoomTypeCategoriesTypes(RoomType::Bathroom).size(), 6u);
    EXPECT_EQ(DecorationPackContentGenerator::GetRoomTypeCategoriesTypes(RoomType::Bar),
              DecorationPackContentGenerator::GetRoomTypeCategoriesTypes(RoomType::Kitchen));
    // A room type without a list must give an empty one and not raise an error or fall back to
    // another room's categories.
    EXPECT_TRUE(DecorationPackContentGenerator::GetRoomTypeCategoriesTypes(static_cast<RoomType>(42)).empty());
}

// Only the first two places are fixed: the main pin's object, then that of the first neighbour.
// The table is the second neighbour and has no reserved place, so it can be missing from the pack.
TEST_F(PackContentGeneratorsTest, GenericFurniturePackTakesMainPinThenFirstNeighbourThenRandomCategories) {
    UsePacks(Pack(InventoryPackType::Furniture_Gray, 5));
    auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" + FurnitureCategory("Sofa", C::Sofa, {FurnitureObject("sofa", 19)}) + "," +
                                               FurnitureCategory("Chair", C::Chair, {FurnitureObject("chair", 16)}) + "," +
                                               FurnitureCategory("Table", C::Table, {FurnitureObject("table", 12)}) + "," +
                                               FurnitureCategory("Carpet", C::Carpet, {FurnitureObject("carpet", 2)}) + "]}");
    // There are four objects for five places, so every pack holds a repeat, and the size check
    // also shows that the random part may give an object again. The seeds vary the last three
    // places while the first two must not move.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Tovik::Random::InitState(seed);
        const auto pack = DecorTests::Guids(furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Gray, C::Sofa, {C::Chair, C::Table}));
        ASSERT_EQ(pack.size(), 5u) << "seed " << seed;
        EXPECT_EQ(pack[0], "sofa");
        EXPECT_EQ(pack[1], "chair");
    }
}

// The fourth number of the tier setting asks for one item of the highest tier, and gold_sofa is
// the only candidate. It takes the first of two places and also serves the main pin, so the second
// place goes to the neighbour's chair. If it did not count, another sofa would be drawn for the
// main pin and push the chair out.
TEST_F(PackContentGeneratorsTest, TierItemsCountTowardsThePins) {
    UsePacks(Pack(InventoryPackType::Furniture_Blue, 2, R"("TiersItems": "0,0,0,1")"));
    auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" +
                                               FurnitureCategory("Sofa", C::Sofa, {Tiered("gold_sofa", C::Sofa, 4), Tiered("sofa", C::Sofa, 0)}) +
                                               "," + FurnitureCategory("Chair", C::Chair, {Tiered("chair", C::Chair, 0)}) + "]}");
    const auto pack = DecorTests::Guids(furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Blue, C::Sofa, {C::Chair}));
    EXPECT_EQ(pack, (std::vector<std::string>{"gold_sofa", "chair"})) << "the gold sofa is the main pin's object";
}

TEST_F(PackContentGeneratorsTest, FurnitureDrawsEndAndReportMissingContent) {
    UsePacks(Pack(InventoryPackType::Furniture_Gray, 5));
    {
        SCOPED_TRACE("random categories only, nothing drawable: 100 attempts");
        // Neither category can give an object: floor decorations are left out of the draw, and the
        // only object of Remote is not on the device. Without a bound on the attempts the draw
        // would never fill its five places and never end.
        auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" + FurnitureCategory("FloorDecor", C::FloorDecor, {FurnitureObject("vase", 29)}) +
                                                   "," + FurnitureCategory("Remote", C::Chair, {FurnitureObject("far", 16, 10)}) + "]}");
        Platform::ConsoleCapture log;
        // The generator is called directly here, with Special_All as the main pin and no
        // neighbours, so that no place is tied to a certain category.
        FurnitureInventoryPackContentGenerator generator(furniture);
        EXPECT_TRUE(generator.GenerateObjects(InventoryPackType::Furniture_Gray, "", C::Special_All, {}).empty());
        // An attempt that lands on Remote logs one miss, while one that lands on the floor
        // decorations does not log this message. The count therefore lies strictly between 0 and
        // 100 when both categories take part.
        const auto misses = log.Count("No downloaded objects in category Remote");
        EXPECT_GT(misses, 0u);
        EXPECT_LT(misses, 100u) << "the floor decorations took some of the 100 attempts";
    }
    {
        SCOPED_TRACE("a main pin the library lacks");
        // A missing main pin is treated differently from random categories that give nothing: it
        // raises an error instead of making the pack shorter.
        auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" + FurnitureCategory("Chair", C::Chair, {FurnitureObject("chair", 16)}) + "]}");
        // The error is caught by hand because its text is checked too. Reaching ADD_FAILURE means
        // that the draw returned normally, which would otherwise pass unnoticed.
        try {
            furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Gray, C::Sofa, {});
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "No Category Sofa");
        }
    }
}

TEST_F(PackContentGeneratorsTest, UserPackObjectFollowsTheDrawnTierDownwards) {
    PackSettings settings;
    // Equal shares keep all four tiers drawable, so the seeds below can reach every column of the
    // expected table.
    settings.TiersPercents = "25,25,25,25";
    struct Case {
        const char* name;
        std::vector<std::string> objects;
        // The answer's tier for each drawn tier Tier1, Tier2, Tier3, Tier4.
        std::vector<int> expected;
    };
    // In the first case a drawn Tier2 finds no object of its own and steps down to t1, so it gives
    // 0, and a drawn Tier4 steps down to t3 and gives 2. In the second there is nothing at or
    // below the lower tiers, so the search ends with any object, here t4.
    const Case cases[] = {
        {"one object of each lower tier", {Tiered("t1", C::Chair, 0), Tiered("t3", C::Chair, 2)}, {0, 0, 2, 2}},
        {"only higher tiers: any object", {Tiered("t4", C::Chair, 4)}, {4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" + FurnitureCategory("Chair", C::Chair, c.objects) + "]}");
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            Tovik::Random::InitState(seed);
            const auto drawn = settings.GetNextObjectTier();
            // The same seed is set again so that the call below repeats the tier draw just
            // observed. This works only while the tier is the first random number that
            // GetRandomObjectForUserPack uses; a draw placed before it would make the expected
            // column wrong.
            Tovik::Random::InitState(seed);
            auto* object = furniture.GetCategory(C::Chair)->GetRandomObjectForUserPack(settings);
            ASSERT_NE(object, nullptr);
            // The numeric value of Tier4 does not follow on from Tier3, as t4 reporting 4 shows,
            // while the table has its column at index 3. A plain cast would read past the end of
            // the four expected values.
            const int index = drawn == RedecorObjectTier::Tier4 ? 3 : static_cast<int>(drawn);
            EXPECT_EQ(static_cast<int>(object->Tier()), c.expected[static_cast<std::size_t>(index)]) << "seed " << seed;
        }
    }
}

TEST_F(PackContentGeneratorsTest, FindAllSetsDropsASetWithAnObjectNotOnTheDevice) {
    // The object far belongs to Set_B alone and is not on the device. The objects shared and table
    // are in both sets, so Set_B still has two available objects when it is dropped.
    auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" +
                                               FurnitureCategory("Chair", C::Chair, {Tagged("shared", C::Chair, R"("Set_A", "Set_B")"),
                                                                                     Tagged("far", C::Chair, R"("Set_B")", 10)}) +
                                               "," + FurnitureCategory("Table", C::Table, {Tagged("table", C::Table, R"("Set_A", "Set_B")")}) + "]}");
    // With the flag set, one unavailable object removes the whole set; it is not returned in a
    // shortened form. Set_C has no objects in the library and is absent from both answers.
    const auto downloaded = SpecialFurniturePackContentGenerator::FindAllSets(furniture, {"Set_B", "Set_A", "Set_C"}, true);
    ASSERT_EQ(downloaded.size(), 1u);
    EXPECT_EQ(downloaded[0].first, "Set_A");
    EXPECT_EQ(DecorTests::Guids(downloaded[0].second), (std::vector<std::string>{"shared", "table"}));
    const auto all = SpecialFurniturePackContentGenerator::FindAllSets(furniture, {"Set_B", "Set_A", "Set_C"}, false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].first, "Set_B") << "in the order given";
    // Within a set the objects follow the library, category by category, so both chairs come
    // before the table.
    EXPECT_EQ(DecorTests::Guids(all[0].second), (std::vector<std::string>{"shared", "far", "table"}));
}

TEST_F(PackContentGeneratorsTest, SpecialPacksDeliverASetOrDistinctObjectsOfTheirCategories) {
    // The numbers 16 and 12 are those carried by the chair and table objects below, and 99 matches
    // nothing in this library. With one item allowed per category, the second pack can therefore
    // hold two objects at most, although its size is five.
    UsePacks(Pack(InventoryPackType::Furniture_Kitchen, 2, R"("PossibleSets": ["Set_K"])") + "," +
             Pack(InventoryPackType::Furniture_Kids, 5, R"("FromCategories": [16, 12, 99], "MaxItemsInOneCategory": 1)"));
    auto& furniture = DecorTests::UseFurniture(
        R"({"_categories": [)" +
        FurnitureCategory("Chair", C::Chair, {Tagged("c1", C::Chair, R"("Set_K")"), FurnitureObject("c2", 16), FurnitureObject("c3", 16)}) + "," +
        FurnitureCategory("Table", C::Table, {Tagged("t1", C::Table, R"("Set_K")"), FurnitureObject("t2", 12)}) + "," +
        FurnitureCategory("Sofa", C::Sofa, {Tagged("s1", C::Sofa, R"("Set_K")")}) + "]}");
    // Set_K has three objects, c1, t1 and s1, and the size of two cuts off the sofa. The untagged
    // chairs and table must not be mixed in.
    EXPECT_EQ(DecorTests::Guids(furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Kitchen, C::None, {})),
              (std::vector<std::string>{"c1", "t1"}))
        << "the set in order, cut at the pack's size";
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Tovik::Random::InitState(seed);
        const auto kids = furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Kids, C::None, {});
        ASSERT_LE(kids.size(), 2u) << "one object per category, the missing category gives nothing";
        ASSERT_FALSE(kids.empty());
        // A pack of one object is accepted as well, so the second element may be read only after
        // this check.
        if (kids.size() == 2) {
            EXPECT_NE(kids[0]->CategoryType(), kids[1]->CategoryType());
        }
    }
}

// The beds carry no tag, while the sheets and the pillow belong to Set_Bed. Each category holds a
// single object, which makes the result of a bedroom draw exact without a seed.
std::string BedroomLibrary() {
    return R"({"_categories": [)" + FurnitureCategory("Single", C::SingleBedBase, {FurnitureObject("single", 56)}) + "," +
           FurnitureCategory("Double", C::DoubleBedBase, {FurnitureObject("double", 57)}) + "," +
           FurnitureCategory("SingleSheets", C::SingleBedSheets, {Tagged("s_sheet", C::SingleBedSheets, R"("Set_Bed")")}) + "," +
           FurnitureCategory("DoubleSheets", C::DoubleBedSheets, {Tagged("d_sheet", C::DoubleBedSheets, R"("Set_Bed")")}) + "," +
           FurnitureCategory("Pillows", C::BedPillows, {Tagged("pillow", C::BedPillows, R"("Set_Bed")")}) + "]}";
}

// Each bed is followed by the sheets of its own kind and then by pillows, one for the single bed
// and two for the double. That makes 3 + 4 = 7 items for a pack whose size is 3.
TEST_F(PackContentGeneratorsTest, BedroomPackIsTwoBedsWithTheirSets) {
    auto& furniture = DecorTests::UseFurniture(BedroomLibrary());
    UsePacks(Pack(InventoryPackType::Furniture_Bedroom, 3, R"("PossibleSets": ["Set_Bed"])"));
    Platform::ConsoleCapture log;
    EXPECT_EQ(DecorTests::Guids(furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Bedroom, C::None, {})),
              (std::vector<std::string>{"single", "s_sheet", "pillow", "double", "d_sheet", "pillow", "pillow"}))
        << "the pack's size plays no part";
    // The set is chosen once per bed, hence two lines. The 3 counts the whole set, including the
    // sheets that do not fit the bed in question.
    EXPECT_EQ(log.Count("Choosen Set_Bed: 3 from: Set_Bed"), 2u);
}

TEST_F(PackContentGeneratorsTest, BedroomPackWithoutSetsIsTheGenericDraw) {
    auto& furniture = DecorTests::UseFurniture(BedroomLibrary());
    // Without possible sets the same pack type obeys its size and its main pin again. The double
    // bed comes first because it is the main pin; the bedroom draw above starts with the single
    // one.
    UsePacks(Pack(InventoryPackType::Furniture_Bedroom, 3));
    const auto generic = furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Bedroom, C::DoubleBedBase, {});
    ASSERT_EQ(generic.size(), 3u);
    EXPECT_EQ(generic[0]->GuidString(), "double");
}

// Each pick of a sofa pillow adds two, so a pack of three goes from 2 to 4 and ends one over its
// size. Code that uses the result must not rely on the size as an upper limit.
TEST_F(PackContentGeneratorsTest, SofaPillowsComeInPairs) {
    UsePacks(Pack(InventoryPackType::Furniture_Green, 3));
    auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" +
                                               FurnitureCategory("SofaPillows", C::SofaPillows, {FurnitureObject("pillow", 63)}) + "]}");
    EXPECT_EQ(DecorTests::Guids(furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Green, C::SofaPillows, {})),
              (std::vector<std::string>(4, "pillow")));
}

TEST_F(PackContentGeneratorsTest, LivingRoomPackUsesUpTheTutorialFurnitureOnItsLevel) {
    // Outside the tutorial these settings allow one sofa and nothing else, so a single item is
    // proof that the special draw was used.
    UsePacks(Pack(InventoryPackType::Furniture_Living, 3, R"("FromCategories": [19], "MaxItemsInOneCategory": 1)"));
    auto& furniture = DecorTests::UseFurniture(
        R"({"_categories": [)" + FurnitureCategory("Sofa", C::Sofa, {FurnitureObject("sofa1", 19), FurnitureObject("sofa2", 19)}) + "," +
        FurnitureCategory("Chair", C::Chair, {FurnitureObject("chair1", 16), FurnitureObject("chair2", 16)}) + "," +
        FurnitureCategory("Table", C::Table, {FurnitureObject("table1", 12), FurnitureObject("table2", 12)}) + "]}");
    // The guids of a category are kept apart on purpose: sofa1 and sofa2 have chair1 between them.
    // The tutorial draw must collect them by category and not take the first entries in order.
    Save().Inventory.LiveOpsTutorialInventory = {"sofa1", "chair1", "sofa2", "chair2", "table1", "table2"};

    const auto outside = furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Living, C::Sofa, {});
    ASSERT_EQ(outside.size(), 1u) << "the special draw";
    EXPECT_EQ(Save().Inventory.LiveOpsTutorialInventory.size(), 6u);

    // The level flag is the only thing that changes between the two draws, so it alone decides
    // whether the tutorial furniture is used. The first draw has to leave all six entries in
    // place.
    _layer.liveOpsTutorialLevel = true;
    const auto first = DecorTests::Guids(furniture.GetNewInventoryItemsForPack("", InventoryPackType::Furniture_Living, C::Sofa, {}));
    ASSERT_GE(first.size(), 4u) << "the main pin's and one more category's objects, whatever the size";
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 2), (std::vector<std::string>{"sofa1", "sofa2"}));
    // The first four letters leave out the number at the end, so chair1 and chair2 both give
    // "chai". Either chairs or tables may come second, but not one of each.
    EXPECT_EQ(first[2].substr(0, 4), first[3].substr(0, 4)) << "a whole second category";
    const auto left = Save().Inventory.LiveOpsTutorialInventory;
    // Together with the loop below, this shows that the delivered guids and no others were
    // removed: after a pack of four, two entries are left.
    EXPECT_EQ(left.size(), 6u - first.size());
    for (const auto& guid : first) EXPECT_EQ(std::count(left.begin(), left.end(), guid), 0) << guid << " used up";
}

}  // namespace
