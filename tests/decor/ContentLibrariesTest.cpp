// The furniture, item and recycle libraries over documents of the tests' own: lookups and their
// first-wins caches, remote overrides, the draws of objects to unlock, owned furniture and slots,
// the group tree's seeded draws, decoration slots, the category predicates and names.
#include <gtest/gtest.h>

#include "decor/DecorTestSupport.h"
#include "decor/RecycleLibrary.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "state/HashedString.h"

namespace {

using namespace Game;
using DecorTests::FurnitureObject;
using DecorTests::UseFurniture;
using DecorTests::UseItems;
using T = RedecorCategoryType;

// Keeps the list's order and repeats, so one comparison against a literal vector checks which
// objects came back, how often and in what sequence.
std::vector<std::string> Guids(const RedecorLibrary::List& list) {
    std::vector<std::string> guids;
    for (const auto& object : list) guids.push_back(object->GuidString());
    return guids;
}

// Sofa (19): sofa_a (local), sofa_b (bundle 10, not on the device). Chair (16): chair_a, and a
// second "sofa_a" that the earlier category keeps. Floor (100): nothing downloaded. Pack "p":
// the shared sofa_a and its own sofa_p.
std::string FurnitureDocument() {
    // Two references here lead nowhere on purpose: "ghost" in sofa_a's connected guids and
    // "nothing" in the pack. The tests below count on the exact set of entries and bundle ids, so
    // an added object changes expected sizes in several of them.
    return R"({"_categories": [
        {"_name": "Sofa", "_caterogyType": 19, "_objects": [)" + FurnitureObject("sofa_a", 19, 1, 300, R"("_connectedGuids": ["chair_a", "ghost"])") + ", " +
           FurnitureObject("sofa_b", 19, 10, 500) + R"(]},
        {"_name": "Chair", "_caterogyType": 16, "_objects": [)" + FurnitureObject("chair_a", 16, 1, 120, R"("_tags": ["Wood"])") + ", " +
           FurnitureObject("sofa_a", 16, 1, 1) + R"(], "_cheapObjects": [)" + FurnitureObject("chair_cheap", 16, 1, 20) + R"(]},
        {"_name": "Floor", "_caterogyType": 100, "_objects": [)" + FurnitureObject("floor_remote", 100, 10, 80) + R"(]}],
      "_packs": [{"_packID": "p", "_objects": ["sofa_a", )" + FurnitureObject("sofa_p", 19, 1, 700) + R"(, "nothing"]}]})";
}

// Adds nothing of its own; UseSettings, Save and _layer, which the tests call unqualified, come
// from the base fixture.
class ContentLibrariesTest : public DecorTests::DecorTest {};

TEST_F(ContentLibrariesTest, FurnitureLookupsKeepTheFirstEntryAndPacksShareCategoryObjects) {
    UseSettings(R"({"_redecorSettings": {}})");
    // Opened before the library is built, because the message about the pack entry "nothing" is
    // already expected before the first lookup.
    Platform::ConsoleCapture log;
    auto& library = UseFurniture(FurnitureDocument());
    EXPECT_EQ(log.Count("the entry 'nothing' is in no category"), 1u);
    // The second argument asks for downloaded objects only. With false an object is found whether
    // or not its bundle is on the device, which is the difference the two sofa_b lookups below
    // show.
    auto* sofa = library.GetObject("sofa_a", false);
    ASSERT_TRUE(sofa);
    EXPECT_EQ(sofa->CategoryType(), T::Sofa) << "the earlier category keeps the guid";
    EXPECT_EQ(library.GetObject(HashedString::Compute("sofa_a"), true, true), sofa);
    EXPECT_EQ(library.GetRedecorPack("p")->Objects().front().get(), sofa) << "one shared object";
    EXPECT_EQ(Guids(library.GetRedecorPack("p")->Objects()), (std::vector<std::string>{"sofa_a", "sofa_p"}));
    EXPECT_TRUE(library.GetObject("sofa_p", true)) << "pack objects are found";
    EXPECT_TRUE(library.GetObject("chair_cheap", true)) << "and cheap ones";
    EXPECT_FALSE(library.GetObject("sofa_b", true)) << "not on the device";
    EXPECT_TRUE(library.GetObject("sofa_b", false));
    // A zero hash finds nothing, even when downloads are not required.
    EXPECT_FALSE(library.GetObject(0, false, true));
    // An unknown guid falls back to the first object of the category, while the empty guid on the
    // next line gives null instead of that fallback.
    EXPECT_EQ(library.GetObjectOrFirstObjectInCategory("missing", T::Chair, true)->GuidString(), "chair_a");
    EXPECT_FALSE(library.GetObjectOrFirstObjectInCategory("", T::Chair, true));
    // The second argument is a position among the objects that carry the tag. Only one chair
    // matches "Wood", so 0 gives chair_a and 1 runs past the end and gives null.
    EXPECT_EQ(library.GetCategory(T::Chair)->GetObjectWithTag("Wood", 0)->GuidString(), "chair_a");
    EXPECT_FALSE(library.GetCategory(T::Chair)->GetObjectWithTag("Wood", 1));
    EXPECT_EQ(library.GetCategory(T::Chair)->GetObjectsWithTags({}).size(), 2u) << "no tags: every object";
    // No seed is needed: sofa_a is the only downloaded object in the Sofa category, since sofa_b
    // is remote and sofa_p belongs to the pack.
    EXPECT_EQ(library.GetRandomDownloadedObject(T::Sofa)->GuidString(), "sofa_a");
    // The inner handler checks the message and then rethrows, so that EXPECT_THROW still sees the
    // exception and checks its type.
    EXPECT_THROW(
        {
            try {
                library.GetRandomDownloadedObject(T::Floor);
            } catch (const Platform::Exception& error) {
                EXPECT_EQ(std::string(error.what()), "No downloaded objects in category Floor");
                throw;
            }
        },
        Platform::Exception);
    // The document has no Bathtubs category at all, and that ends in the same exception type as a
    // category without downloads.
    EXPECT_THROW(library.GetRandomDownloadedObject(T::Bathtubs), Platform::Exception);
}

TEST_F(ContentLibrariesTest, OverridesChangeObjectsAndRemovalsLeaveCategoriesAndUnlockListsButNotPacks) {
    // Three overrides cover three outcomes: chair_a is changed in place, "unknown" matches no
    // object and must do no harm, and sofa_a is removed. Both sofa_a and chair_a stand in the
    // gacha list, so the removal can be told apart from a plain clearing of that list.
    UseSettings(R"({"_redecorSettings": {"_gacha": ["sofa_a", "chair_a"], "_levelRewardObjectsSettings": {"_rewardObjects": ["sofa_a"]},
        "_redecorOverrides": [{"Guid": "chair_a", "Tier": 4, "Price": -5, "Tags": ["Metal"], "AllUsesForAd": true},
                              {"Guid": "unknown"}, {"Guid": "sofa_a", "RemoveFromLibrary": true}]}})");
    auto& library = UseFurniture(FurnitureDocument());
    library.Initialize();
    auto* chair = library.GetObject("chair_a", false);
    ASSERT_TRUE(chair);
    EXPECT_EQ(chair->Tier(), RedecorObjectTier::Tier4);
    EXPECT_EQ(chair->Price(), -5) << "taken unchanged";
    EXPECT_TRUE(chair->AllUsesForAd());
    EXPECT_EQ(chair->Tags(), (std::vector<std::string>{"Metal"}));
    // The removed guid is gone for lookups by string and by hash. The second "sofa_a" in the Chair
    // category does not step in for it, and neither does the object the pack still holds.
    EXPECT_FALSE(library.GetObject("sofa_a", false));
    EXPECT_FALSE(library.GetObject(HashedString::Compute("sofa_a"), false, false));
    EXPECT_EQ(Guids(library.GetCategory(T::Sofa)->Objects()), (std::vector<std::string>{"sofa_b"}));
    EXPECT_EQ(library.GetRedecorPack("p")->Objects().size(), 2u) << "the pack keeps it";
    // Read back through the shared settings instance, because removing an object from the library
    // also takes its guid out of the lists in the settings: the gacha shrinks from two entries to
    // one and the reward list from one to none.
    const auto& settings = GameSettings::Instance()->RedecorSettings();
    EXPECT_EQ(settings.Gacha(), (std::vector<std::string>{"chair_a"}));
    EXPECT_TRUE(settings.LevelRewardObjectsSettings().RewardObjects().empty());
}

TEST_F(ContentLibrariesTest, ObjectsToUnlockTakeTheGachaThenDrawOnlyFromCategoriesWithDownloads) {
    UseSettings(R"({"_redecorSettings": {"_gacha": ["chair_a", "sofa_b", "sofa_a", "chair_cheap"]}})");
    auto& library = UseFurniture(FurnitureDocument());
    Save().RedecorSaveData.SaveAsUnlockedObject("chair_cheap");
    const std::vector<std::string> except{"sofa_a"};
    // A request for zero objects gives an empty list, and a null exception list is accepted.
    EXPECT_TRUE(library.GetRandomObjectsToUnlock(0, nullptr).empty());
    // One object is covered by the first usable gacha entry, so this result does not depend on the
    // random state.
    EXPECT_EQ(Guids(library.GetRandomObjectsToUnlock(1, &except)), (std::vector<std::string>{"chair_a"}));
    // sofa_b is not downloaded, sofa_a excepted, chair_cheap unlocked: one from the gacha, then
    // draws among Sofa and Chair, never from the Floor category that has nothing downloaded.
    for (int seed = 0; seed < 20; ++seed) {
        // Seeding inside the loop makes a failing draw repeatable. What comes after the first
        // entry varies with the seed, so only the count, the leading gacha entry and the absence
        // of floor_remote are checked.
        Tovik::Random::InitState(static_cast<std::uint32_t>(seed));
        const auto drawn = Guids(library.GetRandomObjectsToUnlock(4, &except));
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_EQ(drawn[0], "chair_a");
        for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], "floor_remote");
    }
    auto& empty = UseFurniture(R"({"_categories": [{"_name": "Floor", "_caterogyType": 100, "_objects": [)" +
                               FurnitureObject("floor_remote", 100, 10) + "]}]}");
    // Opened after the library is built, so the count covers just the unlock call that follows.
    Platform::ConsoleCapture log;
    EXPECT_TRUE(empty.GetRandomObjectsToUnlock(2, nullptr).empty()) << "fewer, logged, no error";
    EXPECT_EQ(log.Count("no category has a downloaded object"), 1u);
}

TEST_F(ContentLibrariesTest, OwnedFurnitureIsDownloadedOnlyAndPillowsComeInPairs) {
    auto& library = UseFurniture(FurnitureDocument());
    InventorySaveData inventory;
    const auto sofa = HashedString::Compute("sofa_a"), remote = HashedString::Compute("sofa_b"), chair = HashedString::Compute("chair_a");
    // The order of adding is deliberately unlike the expected result: the sofas come back ahead of
    // the chair although they were added last. The sofa owned twice is listed twice, and the
    // remote sofa_b is left out.
    for (auto hash : {remote, chair, sofa, sofa}) inventory.AddFurniture(hash, false);
    EXPECT_EQ(Guids(library.GetFurnitureInventory(T::Special_All, inventory)), (std::vector<std::string>{"sofa_a", "sofa_a", "chair_a"}));
    EXPECT_EQ(Guids(library.GetFurnitureInventory(T::Chair, inventory)), (std::vector<std::string>{"chair_a"}));
    // With this flag set, the result is taken from the library's content and no longer from the
    // inventory passed in, so remote objects appear too.
    _layer.debugRooms = true;
    const auto all = Guids(library.GetFurnitureInventory(T::Sofa, inventory));
    // There are three different sofas, so a size of four means one is listed twice: sofa_a comes
    // once through its category and once through the pack that shares it. sofa_b is last because
    // its bundle id is 10 and that of the others is 1.
    ASSERT_EQ(all.size(), 4u) << "every category and pack object of the type, owned or not";
    EXPECT_EQ(all.back(), "sofa_b") << "by bundle id";

    // GetObject returns a plain pointer, so shared_from_this is needed to get the owning pointer
    // the list stores. The pairing then changes that list in place.
    auto pack = [&](std::vector<std::string> guids) {
        RedecorLibrary::List list;
        for (const auto& guid : guids) list.push_back(library.GetObject(guid, false)->shared_from_this());
        RedecorLibrary::EnsureWeHavePairs(list, {T::Sofa});
        return Guids(list);
    };
    // sofa_b and sofa_a each occur once, an odd number, so one more of each is appended in the
    // order of their first appearance. The chairs are not of the listed type and stay as they are.
    EXPECT_EQ(pack({"chair_a", "sofa_b", "chair_a", "sofa_a"}), (std::vector<std::string>{"chair_a", "sofa_b", "chair_a", "sofa_a", "sofa_b", "sofa_a"}));
    // An odd count is raised by one, so three become four, and nothing is taken away.
    EXPECT_EQ(pack({"sofa_a", "sofa_a", "sofa_a"}), (std::vector<std::string>{"sofa_a", "sofa_a", "sofa_a", "sofa_a"}));
}

TEST_F(ContentLibrariesTest, ADocumentThatDoesNotFitNamesTheLibraryAndTheMember) {
    Platform::ConsoleCapture log;
    // The tier is text where it must be a number. The error has to give the whole path down to
    // that member, with the array positions, so that the bad entry can be found in a large
    // document.
    const std::string bad = R"({"_categories": [{"_name": "Sofa", "_objects": [{"_guidString": "s", "_tier": "high"}]}]})";
    EXPECT_THROW(RedecorLibrary("RedecorLibrary", std::vector<std::uint8_t>(bad.begin(), bad.end())), Platform::SerializationException);
    // An assertion that stops the test, since the next check reads the last message and needs the
    // log not to be empty.
    ASSERT_EQ(log.Count("The library document 'RedecorLibrary' does not fit"), 1u);
    EXPECT_EQ(log.Count("_categories[0]._objects[0]._tier"), 1u) << log.Messages().back();
    // Text that is cut off and is not JSON. Building the library twice shows that both attempts
    // throw while the message is logged a single time.
    const std::string notJson = "{";
    EXPECT_ANY_THROW(StuffLibrary("StuffLibrary", std::vector<std::uint8_t>(notJson.begin(), notJson.end())));
    EXPECT_ANY_THROW(StuffLibrary("StuffLibrary", std::vector<std::uint8_t>(notJson.begin(), notJson.end())));
    EXPECT_EQ(log.Count("The library document 'StuffLibrary' does not fit"), 1u) << "once, though each access tries again";
}

TEST_F(ContentLibrariesTest, CategoryPredicatesAndTitleKeys) {
    // A capital after the first letter gets an underscore before it, unless one is already there,
    // and the whole is lowercased with a suffix. FloorLight becomes floor_light, Kitchen_Stoves
    // does not get a double underscore, and in TVStand the run of capitals is split into
    // t_v_stand.
    EXPECT_EQ(RedecorLibraryCategory::MakeTitleKey("FloorLight"), "floor_light_category_key");
    EXPECT_EQ(RedecorLibraryCategory::MakeTitleKey("Kitchen_Stoves"), "kitchen_stoves_category_key");
    EXPECT_EQ(RedecorLibraryCategory::MakeTitleKey("TVStand"), "t_v_stand_category_key");
    EXPECT_EQ(RedecorLibraryCategory("TVStand", T::TVStand).TitleKey(), "t_v_stand_category_key");
    using C = RedecorLibraryCategory;
    // The rows include neighbours that must not be treated alike: FloorLight is a light but
    // KidsFloorLight is not, and Handrail_M belongs to the stairs but Handrail_Corner does not.
    // Podium is a material and still has a furniture component. Models have no column because they
    // are checked as the opposite of materials.
    struct Case {
        T type;
        bool furnitureComponent, notForStuff, onTheFloor, materials, lights, stairs;
    } cases[] = {
        {T::Carpet, false, true, true, false, false, false},        {T::Sofa, true, true, true, false, false, false},
        {T::Chair, true, true, true, false, false, false},          {T::Table, true, false, true, false, false, false},
        {T::Shelf2, true, false, false, false, false, false},       {T::Podium, true, true, true, true, false, false},
        {T::FloorLight, true, true, true, false, true, false},      {T::KidsFloorLight, true, true, true, false, false, false},
        {T::Handrail_M, true, true, true, false, false, true},      {T::Handrail_Corner, true, true, true, false, false, false},
        {T::Hood, true, true, false, false, false, false},          {T::SofaPillows, false, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DecorTypeNames::Name(c.type));
        EXPECT_EQ(C::ShouldHaveFurnitureComponent(c.type), c.furnitureComponent);
        EXPECT_EQ(C::IsNotForStuffCategory(c.type), c.notForStuff);
        EXPECT_EQ(C::IsOnTheFloorCategory(c.type), c.onTheFloor);
        EXPECT_EQ(C::IsMaterialsCategory(c.type), c.materials);
        EXPECT_EQ(C::IsModelsCategory(c.type), !c.materials);
        EXPECT_EQ(C::IsLightsCategory(c.type), c.lights);
        EXPECT_EQ(C::IsStairsCategory(c.type), c.stairs);
    }
    EXPECT_EQ(C::GetAllItems().size(), DecorTypeNames::AllRedecorCategoryTypes().size());
    EXPECT_EQ(C::GetAllItems().front().first, "Art_Stash");
}

// Items: plates and cups (local), a remote book. Groups: an All root with a Random child.
std::string ItemsDocument() {
    // plate and book_remote are later given the same mesh hash, 7, and the lambda gives the tag
    // "Kitchen" to every item. Mesh and tag lookups can therefore be told apart by whether they
    // leave out the remote book.
    auto item = [](const std::string& guid, int bundle = 1, int mesh = 0) {
        return R"({"_guidString": ")" + guid + R"(", "_bundleID": )" + std::to_string(bundle) + R"(, "MeshNameHash": )" + std::to_string(mesh) +
               R"(, "_tags": ["Kitchen"]})";
    };
    // Each root group isolates one rule: Shelf is limited by room type, Extra depends on other
    // groups and furniture, Never has a probability of 1 percent, and Event needs an active event.
    // The slot "radio" stands in two categories to provoke the duplicate case, and the pack names
    // "plates" by guid but defines "pack_only" itself.
    return R"({"_categories": [{"_name": "Kitchen", "_objects": [)" + item("plate", 1, 7) + "," + item("cup", 1, 8) + "," +
           item("book_remote", 10, 7) + R"(]}],
      "_groups": [
        {"IsRootGroup": true, "GroupID": "Room/Shelf", "GroupInfo": {"SelectType": 1, "RoomTypes": [5]},
         "ChildStuff": ["plate", "book_remote"], "ChildGroups": ["Room/Shelf/Cups"]},
        {"GroupID": "Room/Shelf/Cups", "GroupInfo": {"SelectCount": {"x": 2, "y": 2}, "DuplicateCount": {"x": 3, "y": 3},
         "DuplicateEvenCount": true, "EnsureNoDuplicates": true}, "ChildStuff": ["cup", "plate"]},
        {"IsRootGroup": true, "GroupID": "Room/Extra", "GroupInfo": {"OtherGroups": "Shelf", "FurnitureTypes": [12]}, "ChildStuff": ["cup"]},
        {"IsRootGroup": true, "GroupID": "Room/Never", "GroupInfo": {"Probability": 1}, "ChildStuff": ["cup"]},
        {"IsRootGroup": true, "GroupID": "Room/Event", "GroupInfo": {"ActiveOnEvents": ["fair"]}, "ChildStuff": ["cup"]}],
      "_decorationCategories": [
        {"_categoryType": 9, "_slots": [{"_slotGuid": "radio", "CategoryType": 9, "Tags": ["Small"],
          "_stuffInfos": [{"_stuffGuid": "cup", "_fullyWhiteObject": true}]},
          {"_slotGuid": "tv", "CategoryType": 9}]},
        {"_categoryType": 12, "_slots": [{"_slotGuid": "radio", "CategoryType": 12}, {"_slotGuid": "plates", "CategoryType": 12}]}],
      "_decorationPacks": [{"_packID": "dp", "_slots": ["plates", {"_slotGuid": "pack_only", "CategoryType": 3}]}]})";
}

TEST_F(ContentLibrariesTest, GroupDrawsAreReproducibleAndFollowTheirRules) {
    auto& library = UseItems(ItemsDocument());
    auto& shelf = library.GetStuffGroup("Room/Shelf");
    // The result stays in the group, and a new draw replaces the previous one. The lambda
    // therefore copies the guids out before the next call and returns them with the log, so that
    // both can be compared between draws.
    auto draw = [&](std::uint32_t seed) {
        Tovik::Random::InitState(seed);
        std::string log;
        shelf.ChooseStuff(log);
        std::vector<std::string> guids;
        for (const auto& stuff : shelf.ChoosenStuff()) guids.push_back(stuff->GuidString());
        return std::make_pair(guids, log);
    };
    const auto first = draw(11);
    EXPECT_EQ(draw(11), first) << "the same seed draws the same items";
    const auto& [guids, log] = first;
    ASSERT_FALSE(guids.empty());
    EXPECT_EQ(guids.front(), "plate") << "All: the found child items first, the remote book skipped";
    // The random child picks both of its two children (no duplicates), each 2 or 4 times.
    const auto cups = std::count(guids.begin(), guids.end(), "cup");
    EXPECT_TRUE(cups == 2 || cups == 4) << cups;
    // Adds up the leading plate, the cups and the plates after it. If the sum equals the size, no
    // other item slipped in, such as the remote book. Skipping the first element relies on the
    // earlier assertion that the list is not empty.
    EXPECT_EQ(guids.size(), 1u + static_cast<std::size_t>(cups) + static_cast<std::size_t>(std::count(guids.begin() + 1, guids.end(), "plate")));
    EXPECT_TRUE(log.starts_with("Apply group: Room/Shelf - 100%:  plate, ")) << log;
    EXPECT_TRUE(shelf.ChoosenGroups().Contains("Room/Shelf"));
    EXPECT_TRUE(shelf.ChoosenGroups().Contains("Room/Shelf/Cups"));

    // An odd 3 that must be even moves one down or one up depending on the random state, so many
    // seeds are tried until both 2 and 4 have been seen. A 2 is already even and must stay the
    // same for every seed.
    std::set<int> copies;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        Tovik::Random::InitState(seed);
        copies.insert(StuffLibraryGroup::EnsureOddOrEvenIfNeeded(3, true, false));
        EXPECT_EQ(StuffLibraryGroup::EnsureOddOrEvenIfNeeded(2, true, false), 2);
    }
    EXPECT_EQ(copies, (std::set<int>{2, 4}));

    int applied = 0;
    auto& never = library.GetStuffGroup("Room/Never");
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Tovik::Random::InitState(seed);
        std::string line;
        never.ChooseStuff(line);
        applied += never.ChoosenStuff().empty() ? 0 : 1;
        // The skip line is expected only when nothing was chosen. The group's one item is
        // downloaded, so an empty result means that the group was passed over and not that its
        // item was unavailable.
        if (never.ChoosenStuff().empty()) {
            EXPECT_EQ(line, "Skip group: Room/Never - 1%\n");
        }
    }
    // About 2 of the 200 draws should apply the group, so a limit of 10 leaves ample room while
    // still catching a probability that is far too high.
    EXPECT_LT(applied, 10) << "1 percent: about once in 99";

    const std::vector<RedecorCategoryType> room{T::Table};
    EXPECT_EQ(library.FindRootStuffGroups(RoomType::Kitchen, room).size(), 2u) << "Shelf and Never; Extra is an extra group, Event inactive";
    // Making the event active adds the Event group. Shelf drops out at the same time, because its
    // room type does not match Living, so the size is 2 again with different members.
    _layer.activeEvent = "fair";
    EXPECT_EQ(library.FindRootStuffGroups(RoomType::Living, room).size(), 2u) << "Never and Event";
    // The chosen group is "Room/KitchenShelf" while the extra group asks for "Shelf", so the match
    // is on a part of the id and not on the whole of it. The furniture must fit as well: a room
    // with only a sofa gets no extra group.
    const OrderedSet<std::string> chosen{"Room/KitchenShelf"};
    EXPECT_EQ(library.FindRootExtraStuffGroups(room, chosen).size(), 1u);
    EXPECT_TRUE(library.FindRootExtraStuffGroups({T::Sofa}, chosen).empty());
    // Mesh 7 belongs to plate and the remote book, hence 2. The tag on the next line is carried by
    // three items, and leaving out the remote one gives 2 there as well.
    EXPECT_EQ(library.FindAllStuffByMeshHash({7}).size(), 2u) << "downloaded or not";
    EXPECT_EQ(library.GetAllStuffWithTag("Kitchen").size(), 2u) << "downloaded only";
}

// The group tree is checked when the library loads, so a draw never recurses without end or meets
// a child that is no group: the load fails naming the child's member path and the groups.
TEST_F(ContentLibrariesTest, AGroupTreeWithACycleAnUnknownChildOrTooDeepAChainDoesNotLoad) {
    // Groups keep the order of the given list, and the error paths in the cases below depend on
    // it: the second pair becomes _groups[1].
    auto groups = [](const std::vector<std::pair<std::string, std::vector<std::string>>>& tree) {
        std::string text = R"({"_groups": [)";
        for (std::size_t i = 0; i < tree.size(); ++i) {
            text += std::string(i ? "," : "") + R"({"GroupID": ")" + tree[i].first + R"(", "ChildGroups": [)";
            for (std::size_t j = 0; j < tree[i].second.size(); ++j) text += std::string(j ? "," : "") + "\"" + tree[i].second[j] + "\"";
            text += "]}";
        }
        return text + "]}";
    };
    // G0 leads to G1 and so on up to G300, which has no children. The chain thus has neither a
    // cycle nor an unknown child and can fail on depth alone. G0 is level 1 and G255 is level 256,
    // so the child of G255 is the first one too deep.
    std::vector<std::pair<std::string, std::vector<std::string>>> chain;
    for (int i = 0; i < 300; ++i) chain.push_back({"G" + std::to_string(i), {"G" + std::to_string(i + 1)}});
    chain.push_back({"G300", {}});
    // The path in a cycle error points at the link that closes the circle, so for A > B > C > A it
    // is the child entry of C at index 2. The shared child D is reached by two routes without
    // being its own ancestor, and a check that merely remembered visited groups would wrongly
    // refuse it.
    struct Case {
        const char* name;
        std::string document;
        std::string error;  // empty: loads
    } cases[] = {
        {"a group among its own children", groups({{"R", {}}, {"A", {"A"}}}),
         "Cannot read member '_groups[1].ChildGroups[0]': the group 'A' contains itself: A > A."},
        {"a longer cycle", groups({{"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}}),
         "Cannot read member '_groups[2].ChildGroups[0]': the group 'A' contains itself: A > B > C > A."},
        {"an unknown child", groups({{"A", {"B", "Ghost"}}, {"B", {}}}),
         "Cannot read member '_groups[0].ChildGroups[1]': the group 'A' names the child group 'Ghost', which is no group of the library."},
        {"a chain deeper than the limit", groups(chain),
         "Cannot read member '_groups[255].ChildGroups[0]': the group tree is nested deeper than 256 levels."},
        {"a child shared by two groups", groups({{"A", {"B", "C"}}, {"B", {"D"}}, {"C", {"D"}}, {"D", {}}}), ""},
    };
    Platform::ConsoleCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes(c.document.begin(), c.document.end());
        try {
            StuffLibrary library("StuffLibrary", bytes);
            // Reached only when the load succeeded, so a case that expected an error fails here. A
            // case that should load but throws fails in the handler, where the message is compared
            // with an empty text.
            EXPECT_EQ(c.error, "") << "loaded";
        } catch (const Platform::SerializationException& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
    EXPECT_EQ(log.Count("The library document 'StuffLibrary' does not fit: Cannot read member '_groups[1].ChildGroups[0]': the group 'A' contains itself"), 1u);
}

TEST_F(ContentLibrariesTest, DecorationSlotsAreFoundByHashAndDuplicatesKeepTheFirst) {
    Platform::ConsoleCapture log;
    auto& library = UseItems(ItemsDocument());
    auto radio = library.GetDecorationSlot(HashedString::Compute("radio"));
    ASSERT_TRUE(radio);
    // The first entry wins: radio also stands in the Kitchen category, but the lookup gives the
    // one from Tech.
    EXPECT_EQ(radio->CategoryType, DecorationCategoryType::Tech);
    EXPECT_EQ(log.Count("Duplicate decoration slot radio"), 1u);
    EXPECT_TRUE(radio->HasWhiteObject());
    EXPECT_FALSE(library.GetDecorationSlot(HashedString::Compute("cup"))) << "items are not slots";
    EXPECT_TRUE(library.GetDecorationSlot(HashedString::Compute("pack_only")));
    // Compares pointers: the pack's reference by guid leads to the very slot object that the
    // category holds, not to a copy.
    EXPECT_EQ(library.GetDecorationsPack("dp")->Slots().front(), library.GetDecorationSlot(HashedString::Compute("plates")));
    // The list counts places and not distinct slots: two in Tech, two in Kitchen and two in the
    // pack make 6. For Kitchen it is the second radio, plates, and plates again through the pack.
    EXPECT_EQ(library.GetAllDecorationSlots(DecorationCategoryType::Special_All).size(), 6u);
    EXPECT_EQ(library.GetAllDecorationSlots(DecorationCategoryType::Kitchen).size(), 3u);

    auto& tech = library.DecorationCategories().front();
    // Bound as a reference because the next check compares addresses; a copy would have an address
    // of its own and fail.
    auto& own = tech.GetSlotsWithTag("");
    EXPECT_EQ(&own, &tech.Slots()) << "the category's own list";
    EXPECT_EQ(tech.GetSlotsWithTag("Small").size(), 1u);
    // Ruling out "Small" removes radio and leaves tv as the sole candidate, so the random choice
    // has one possible outcome.
    EXPECT_EQ(tech.GetRandomSlotWithoutTags({"Small"})->SlotGuid(), "tv");
    EXPECT_EQ(log.Count("Possible slots without tags Small: 1"), 1u);

    Tovik::Random::InitState(3);
    EXPECT_EQ(library.GetRandomDecorSlots(3, {DecorationCategoryType::Special_All}).size(), 3u);
    EXPECT_TRUE(library.GetRandomDecorSlots(0, {DecorationCategoryType::Special_All}).empty());
    EXPECT_TRUE(library.GetRandomDecorSlots(2, {DecorationCategoryType::Music}).empty()) << "an empty pool";
    // Two calls above return nothing, but just one message is expected: asking for zero slots is a
    // normal request, while an empty pool is worth reporting.
    EXPECT_EQ(log.Count("no decoration slot of the asked types"), 1u);
    EXPECT_EQ(DecorationLibraryCategory::GetRoomType(DecorationCategoryType::Music), RoomType::Special);
    EXPECT_EQ(DecorationLibraryCategory::GetRoomType(DecorationCategoryType::TableDecor), RoomType::Unknown);

    InventorySaveData inventory;
    // plates is owned twice and counts twice, and ghost matches no slot and is dropped. Since
    // radio resolves to its Tech entry, Kitchen has 2 and the full list has 3.
    for (const char* guid : {"plates", "ghost", "radio", "plates"}) inventory.AddDecorSlot(HashedString::Compute(guid), 0, false);
    EXPECT_EQ(library.GetDecorationInventory(DecorationCategoryType::Kitchen, inventory).size(), 2u);
    EXPECT_EQ(library.GetDecorationInventory(DecorationCategoryType::Special_All, inventory).size(), 3u);
}

TEST_F(ContentLibrariesTest, RecycleCategoriesByNameAndTheirPredicates) {
    const std::string json = R"({"_categories": [{"_name": "Floor", "_objects": [{"_guidString": "old_floor", "_bundleID": 1}]},
        {"_name": "Window_Wood", "_objects": []}]})";
    RecycleLibrary library("RecycleLibrary", std::vector<std::uint8_t>(json.begin(), json.end()));
    // Looking up a category by name ignores case, so "floor" finds "Floor". The materials
    // predicate below does compare case, and the same lowercase word is refused there.
    ASSERT_TRUE(library.GetCategory(std::string("floor")));
    EXPECT_EQ(library.GetFloorCategory(), library.GetCategory(std::string("floor")));
    // A category that the document does not contain gives null and no exception, so callers have
    // to check the result.
    EXPECT_FALSE(library.GetStainCategory());
    EXPECT_FALSE(RecycleLibrary::IsMaterialsCategory("floor")) << "ordinal";
    EXPECT_TRUE(RecycleLibrary::IsMaterialsCategory("WallpaperSkin"));
    // The two window names differ in this rule: Window_Wood is recycled to the side, whereas
    // WindowsDirty_Wood is not and counts as a dirty window.
    EXPECT_TRUE(RecycleLibrary::IsRecyleToSide("Window_Wood"));
    EXPECT_FALSE(RecycleLibrary::IsRecyleToSide("WindowsDirty_Wood"));
    EXPECT_TRUE(RecycleLibrary::IsDirtyWindowCategory("WindowsDirty_Wood"));
    EXPECT_FALSE(RecycleLibrary::IsCurtainsCategory("curtains_old"));
    EXPECT_TRUE(library.GetLibraryObject(HashedString::Compute("old_floor"), true, true));
}

}  // namespace
