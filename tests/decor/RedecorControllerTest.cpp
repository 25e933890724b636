// The decoration controller: prices, purchases and where a shortage goes, replacements within a
// level with what each placement really cost, uses, unlocks with connected objects, and the
// sorted catalogue lists.
#include "decor/RedecorController.h"

#include <gtest/gtest.h>

#include "decor/DecorTestSupport.h"
#include "platform/core/Console.h"

namespace {

using namespace Game;
using DecorTests::FurnitureObject;
using P = RedecorObjectPriceType;

// Each test drives one controller over a small catalogue of seven objects in the sofa category and
// one chair. Controller and tests share the save: a test writes balances and unlocks into it, and
// reads back from it what the controller stored. What the controller asks of its surroundings is
// recorded as text in `_layer` and `_neighbours`, so a check on a popup or the currency counter is
// a comparison of strings.
class RedecorControllerTest : public DecorTests::DecorTest {
protected:
    void SetUp() override {
        DecorTest::SetUp();
        UseSettings(R"({"_redecorSettings": {"_isPackPurchaseInCatalogAvailable": true, "_itemsPackCount": 5}})");
        // The last number of each object is its price for one use, so "a300" costs 300. "linked"
        // names three others: "known" of its own category, "chair" of another, and "ghost", which
        // has no entry here. The sorted list test counts the seven sofa objects, so adding one
        // changes its result.
        DecorTests::UseFurniture(R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [)" +
                                 FurnitureObject("a300", 19, 1, 300) + "," + FurnitureObject("b200", 19, 1, 200) + "," +
                                 FurnitureObject("c500", 19, 1, 500) + "," + FurnitureObject("ad", 19, 1, 400, R"("_firstUseForAd": true)") + "," +
                                 FurnitureObject("video", 19, 1, 50, R"("_allUsesForAd": true)") + "," +
                                 FurnitureObject("linked", 19, 1, 10, R"("_connectedGuids": ["known", "ghost", "chair"])") + "," +
                                 FurnitureObject("known", 19, 1, 5) + R"(]},
            {"_name": "Chair", "_caterogyType": 16, "_objects": [)" + FurnitureObject("chair", 16, 1, 20) + "]}]}");
        _controller.Initialize(Settings().RedecorSettings(), Save().RedecorSaveData);
        // The sums in the tests start from these balances. The gems stay below the 50 asked for in
        // the shortage cases.
        Save().SetCurrency(static_cast<std::int32_t>(Currency::Bucks), 1000, "test");
        Save().SetCurrency(static_cast<std::int32_t>(Currency::Gems), 10, "test");
        _neighbours->calls.clear();
    }
    // The lookup result is dereferenced at once, so the guid must be one from the catalogue in
    // SetUp.
    const RedecorLibraryObject& Object(const std::string& guid) { return *RedecorLibrary::Instance()->GetObject(guid, false); }
    RedecorObjectPrice Price(const std::string& guid) { return _controller.GetObjectPrice(Object(guid), 1, false); }
    std::int32_t Bucks() { return Save().GetBucks(); }

    RedecorController _controller;
};

TEST_F(RedecorControllerTest, PricesFollowTheAdFlagsAndThePackCapacity) {
    // Three at 300 come to 900, while the last number stays 1: it is the uses one purchase brings,
    // not the count asked for. In the next line the final argument turns the same object into an
    // ad take with amount 0.
    EXPECT_EQ(_controller.GetObjectPrice(Object("a300"), 3, false), RedecorObjectPrice(P::Money, 900, 1));
    EXPECT_EQ(_controller.GetObjectPrice(Object("a300"), 1, true), RedecorObjectPrice(P::AD, 0, 1));
    EXPECT_EQ(Price("video"), RedecorObjectPrice(P::AD, 0, 1));
    EXPECT_EQ(Price("ad"), RedecorObjectPrice(P::AD, 0, 1)) << "until taken for an ad once";
    // Taking the object uses up its one ad offer, so the price has to be asked for again
    // afterwards: it is now the catalogue's 400. "video" has the flag for all uses and is priced
    // as an ad despite its 50.
    EXPECT_TRUE(_controller.TryPurchaseRedecorObject("ad", Price("ad"), "catalog"));
    EXPECT_EQ(Price("ad"), RedecorObjectPrice(P::Money, 400, 1));
    EXPECT_TRUE(_controller.IsObjectPurchased("ad"));
    EXPECT_EQ(Bucks(), 1000) << "an ad costs nothing";
}

TEST_F(RedecorControllerTest, APurchaseRecordsEverythingAndAShortageChangesNothing) {
    std::vector<std::string> events;
    auto purchased = _controller.ObjectPurchased().Subscribe([&](const std::string& guid, RedecorObjectPrice price) {
        events.push_back("bought " + guid + " " + std::to_string(price.Amount()));
    });
    auto changed = _controller.ObjectStateChanged().Subscribe([&](const std::string& guid) { events.push_back("state " + guid); });
    _controller.MarkObjectAsNew("b200");
    // A free take with a capacity of 2 puts two uses in the stash and also clears the "new" mark
    // set just before.
    EXPECT_TRUE(_controller.TryPurchaseRedecorObject("b200", {P::Free, 0, 2}, "catalog"));
    EXPECT_EQ(_controller.ObjectsCountInStash("b200"), 2);
    EXPECT_FALSE(_controller.IsObjectNew("b200"));
    // Marking and purchase together raise two state events. The purchase event comes last, so the
    // order matters in this comparison, and it carries the amount of the price, here 0.
    EXPECT_EQ(events, (std::vector<std::string>{"state b200", "state b200", "bought b200 0"}));
    EXPECT_TRUE(_controller.TryPurchaseRedecorObject("c500", Price("c500"), "catalog"));
    EXPECT_EQ(Bucks(), 500);
    EXPECT_EQ(_neighbours->calls.back(), "hud Bucks 500 over 0.500000") << "the counter counts over half a second";

    struct Case {
        const char* name;
        bool house, store;
        RedecorObjectPrice price;
        // The rows run in order of precedence. A house level gets its popup whatever the currency
        // and even when the store is available. After that the store decides: bucks open it, gems
        // show nothing. Only without both does a hint appear, with its own text for each currency.
        const char* shown;  // "" for nothing
    } cases[] = {
        {"house level, store available", true, true, {P::Money, 5000, 1}, "house popup"},
        {"house level, gems", true, false, {P::Gems, 50, 1}, "house popup"},
        {"store for bucks", false, true, {P::Money, 5000, 1}, "store catalog_not_money 1 7 90.000000"},
        {"nothing for gems with the store", false, true, {P::Gems, 50, 1}, ""},
        {"hint for bucks", false, false, {P::Money, 5000, 1}, "hint not_enough_bucks 1.000000"},
        {"hint for gems", false, false, {P::Gems, 50, 1}, "hint not_enough_money 1.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _layer.calls.clear();
        _layer.houseLevel = c.house;
        _layer.storeShown = c.store;
        // At this point 500 bucks and 10 gems are held, so 5000 and 50 both fall short. The 7 and
        // the 90 are handed on and turn up again in the store call.
        EXPECT_FALSE(_controller.TryPurchaseRedecorObject("a300", c.price, "catalog", 7, 90.0f));
        // An empty `shown` must become an empty list; a list holding one empty string would not
        // equal "no calls".
        EXPECT_EQ(_layer.calls, c.shown[0] ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
        EXPECT_EQ(Bucks(), 500);
        EXPECT_EQ(Save().GetGems(), 10);
        EXPECT_EQ(_controller.ObjectsCountInStash("a300"), 0);
    }
    Save().SetCurrency(static_cast<std::int32_t>(Currency::Bucks), 300, "test");
    EXPECT_TRUE(_controller.TryPurchaseRedecorObject("a300", Price("a300"), "catalog")) << "exactly the price is enough";
    EXPECT_EQ(Bucks(), 0);
    EXPECT_EQ(_controller.ObjectsCountInStash("a300"), 1);
}

// A replacement gives back what one use of the replaced object cost in this level, then takes the
// new price. From 2000, buying at 300 leaves 1700; replacing by the 200 one gives 1700 + 300 - 200
// = 1800. For the pack, 1200 over 5 uses is 240 a use, so the end is 2000 - 1200 + 240 - 200 =
// 840.
TEST_F(RedecorControllerTest, AReplacementIsCreditedWithWhatThePlacementCost) {
    struct Case {
        const char* name;
        const char* first;
        RedecorObjectPrice firstPrice;
        const char* second;
        RedecorObjectPrice secondPrice;
        int bucksAfter;
    } cases[] = {
        {"300 by 200 pays 100 back", "a300", {P::Money, 300, 1}, "b200", {P::Money, 200, 1}, 1800},
        {"300 by 500 takes 200", "a300", {P::Money, 300, 1}, "c500", {P::Money, 500, 1}, 1500},
        {"300 by an ad refunds the 300", "a300", {P::Money, 300, 1}, "video", {P::AD, 0, 1}, 2000},
        {"an ad take cuts nothing", "ad", {P::AD, 0, 1}, "b200", {P::Money, 200, 1}, 1800},
        {"a pack use refunds its share", "a300", {P::Money, 1200, 5}, "b200", {P::Money, 200, 1}, 2000 - 1200 - 200 + 240},
        {"a free take refunds nothing", "a300", {P::Free, 0, 1}, "b200", {P::Money, 200, 1}, 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save().SetCurrency(static_cast<std::int32_t>(Currency::Bucks), 2000, "test");
        // The controller lives through all the cases, so the level record of the case before must
        // go, or its placements would count for this one.
        _controller.ClearLevelPurchasedObjects();
        // The empty guid means that nothing is replaced.
        ASSERT_TRUE(_controller.TryPurchaseRedecorObject(c.first, c.firstPrice, "catalog", "", false));
        // Kept as a number because it differs by case: a single take and a pack of 5 leave
        // different counts, but a replacement takes exactly one use away from either.
        const auto firstUses = _controller.ObjectsCountInStash(c.first);
        ASSERT_TRUE(_controller.TryPurchaseRedecorObject(c.second, c.secondPrice, "catalog", c.first, false));
        EXPECT_EQ(Bucks(), c.bucksAfter);
        EXPECT_EQ(_controller.ObjectsCountInStash(c.first), firstUses - 1);
        EXPECT_FALSE(_controller.IsObjectPurchasedInLevel(c.first));
        EXPECT_EQ(_controller.GetPurchasedObjectsCountInLevel(c.second), 1);
        // Clears stash counts and the used ad offer before the next case. The level record is
        // separate and is cleared at the top of the loop.
        Save().RedecorSaveData = RedecorSaveData();
    }
}

TEST_F(RedecorControllerTest, AnObjectNotBoughtInTheLevelIsReplacedAtFullPriceAndLevelCountsMove) {
    // Adds a use without a purchase in this level, so there is no cost to credit. The replacement
    // then takes the full 200 from 1000 and leaves the stash alone.
    _controller.AddObjectUse("a300");
    ASSERT_TRUE(_controller.TryPurchaseRedecorObject("b200", Price("b200"), "catalog", "a300", false));
    EXPECT_EQ(Bucks(), 800);
    EXPECT_EQ(_controller.ObjectsCountInStash("a300"), 1) << "its uses stay";
    EXPECT_FALSE(_controller.TryPurchaseRedecorObject("c500", {P::Money, 5000, 1}, "catalog", "", false));
    EXPECT_FALSE(_controller.IsObjectPurchasedInLevel("c500")) << "a failed purchase records nothing";

    _controller.ClearLevelPurchasedObjects();
    // An empty first guid only adds a placement, so two calls bring "a" to 2. Replacing "a" by "b"
    // moves one of them, which leaves 1 and 1.
    _controller.ReplaceLevelPurchasedObject("", "a");
    _controller.ReplaceLevelPurchasedObject("", "a");
    _controller.ReplaceLevelPurchasedObject("a", "b");
    EXPECT_EQ(_controller.GetPurchasedObjectsCountInLevel("a"), 1);
    EXPECT_EQ(_controller.GetPurchasedObjectsCountInLevel("b"), 1);
    _controller.IncreaseLevelChangedObjects();
    // Deinit empties the level record and resets the change counter, and both can still be read.
    // Asking whether an object is new throws from then on.
    _controller.Deinit();
    EXPECT_TRUE(_controller.GetLevelPurchasedObjects().empty());
    EXPECT_EQ(_controller.GetLevelChangedObjects(), 0);
    EXPECT_THROW(_controller.IsObjectNew("a"), Platform::InvalidOperationException);
}

TEST_F(RedecorControllerTest, UnlocksAddConnectedObjectsWithoutFollowingOrCountingThem) {
    Save().RedecorSaveData.SaveAsUnlockedObject("known");
    Platform::ConsoleCapture log;
    _controller.UnlockObjectIfNeeded("linked", true, "result_screen");
    const auto& unlocked = Save().RedecorSaveData.UnlockedObjects();
    // "known" comes first because it was unlocked before the call. The guid without a catalogue
    // entry is stored all the same, and only reported in the log. The counter rises by 1 for
    // "linked" alone, not for the connected ones.
    EXPECT_EQ(unlocked.Items(), (std::vector<std::string>{"known", "linked", "ghost", "chair"}));
    EXPECT_EQ(Save().RedecorSaveData.UnlocksCounter, 1);
    EXPECT_EQ(log.Count("Can't find connected guid for linked"), 1u);
    // "known" does share the category of "linked", yet gives no message either, since it was
    // already unlocked.
    EXPECT_EQ(log.Count("Object category is the same"), 0u) << "the chair is of another category";
    EXPECT_TRUE(_controller.IsObjectNew("chair"));
    EXPECT_FALSE(_controller.IsObjectNew("known")) << "already unlocked: left as it was";
    // Neither a repeated unlock nor a guid the catalogue lacks may raise the counter.
    _controller.UnlockObjectIfNeeded("linked", true, "result_screen");
    _controller.UnlockObjectIfNeeded("missing", true, "result_screen");
    EXPECT_EQ(Save().RedecorSaveData.UnlocksCounter, 1);
}

TEST_F(RedecorControllerTest, SortedListsPutNewObjectsFirstAndStayUntilCleared) {
    for (const char* guid : {"c500", "a300", "b200", "video"}) Save().RedecorSaveData.SaveAsUnlockedObject(guid);
    _controller.MarkObjectAsNew("c500");
    _controller.MarkObjectAsNew("video");
    // This is a reference to the controller's own list, so it is read only before
    // ClearSortedObjects below.
    const auto& sorted = _controller.GetSortedUnlockedObjectsInCategory(RedecorCategoryType::Sofa, "");
    std::vector<std::string> guids;
    for (const auto& object : sorted) guids.push_back(object->GuidString());
    // The two new objects lead. Within each group the prices rise: 50 and 500, then 200 and 300.
    EXPECT_EQ(guids, (std::vector<std::string>{"video", "c500", "b200", "a300"}));
    Save().RedecorSaveData.SaveAsUnlockedObject("known");
    // Comparing addresses shows that the same list is returned. The object unlocked just above
    // therefore stays out of it until the lists are cleared.
    EXPECT_EQ(&_controller.GetSortedUnlockedObjectsInCategory(RedecorCategoryType::Sofa, ""), &sorted) << "cached";
    EXPECT_EQ(sorted.size(), 4u);
    _controller.ClearSortedObjects();
    _controller.IsAllObjectsUnlocked = true;
    // Five sofa objects are unlocked by now; the flag brings in the other two as well.
    EXPECT_EQ(_controller.GetSortedUnlockedObjectsInCategory(RedecorCategoryType::Sofa, "").size(), 7u);
    EXPECT_TRUE(_controller.IsPackPurchaseInCatalogAvailable());
    EXPECT_EQ(_controller.ItemsPackCount(), 5);
}

}  // namespace
