// Product unlocks chaining the map: group kinds, several groups, conditions met before the start,
// the indexes and the tear-down.
#include "map/ProductsUnlockHandler.h"

#include <gtest/gtest.h>

#include "map/MapTestSupport.h"
#include "platform/core/Console.h"

namespace {

using Game::ProductsUnlockHandler;

// Runs the real handler on a map built from short JSON blocks. Initialize gives it the products
// and the map, and later completions on that map are what it reacts to. The handler is reached
// through Instance(), so it outlives a test and has to be shut down in TearDown.
class ProductsUnlockHandlerTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The objects "a", "b" and "c" serve as conditions and "p" is the product whose unlocking
        // is checked.
        _map = MapBlock(R"({"_objects": ["a", "b", "c", "p"]})");
    }
    void TearDown() override {
        // Deinit comes before the base tear-down, so the handler stops following the map while the
        // fixture is still whole.
        ProductsUnlockHandler::Instance().Deinit();
        MapTest::TearDown();
    }
    /// Products from their unlock rules; the map is built and followed by the handler.
    Game::MapObjectsController& Start(const std::string& unlockDescriptors) {
        _products = ProductsBlock(R"({"_unlockDescriptors": )" + unlockDescriptors + "}");
        auto& map = Build();
        // The map must exist before this call. Conditions already met are settled here, later ones
        // as Complete reports them.
        ProductsUnlockHandler::Instance().Initialize(_products, map);
        return map;
    }
    static void Complete(Game::MapObjectsController& map, const std::string& id) { map.CompleteObjectReconstruction(id, false, true); }
};

// Each character of `ids` becomes one condition, so "ab" yields {"id": "a"},{"id": "b"}; ids
// longer than one letter can't be written this way.
std::string Group(int groupType, const std::string& ids, int conditionType = 1) {
    std::string conditions;
    for (char id : ids) conditions += std::string(conditions.empty() ? "" : ",") + R"({"id": ")" + id + R"("})";
    return R"({"conditionType": )" + std::to_string(conditionType) + R"(, "groupConditionType": )" + std::to_string(groupType) +
           R"(, "conditions": [)" + conditions + "]}";
}

// `groups` is pasted between the brackets as it is, so a caller with two groups must join them
// with a comma.
std::string Product(const std::string& groups, int productType = 1) {
    return R"([{"id": "p", "productType": )" + std::to_string(productType) + R"(, "conditions": [)" + groups + "]}]";
}

TEST_F(ProductsUnlockHandlerTest, ProductsUnlockWhenEveryGroupOfTheirConditionsHolds) {
    constexpr int All = 1, Any = 2, None = 0;
    struct Case {
        const char* name;
        std::string rules;
        std::vector<std::string> completed;
        bool unlocked;
    };
    const Case cases[] = {
        {"All with one of two", Product(Group(All, "ab")), {"a"}, false},
        {"All with both", Product(Group(All, "ab")), {"a", "b"}, true},
        {"Any with one", Product(Group(Any, "ab")), {"b"}, true},
        {"None never holds", Product(Group(None, "ab")), {"a", "b"}, false},
        {"All and Any, only the All", Product(Group(All, "a") + "," + Group(Any, "bc")), {"a"}, false},
        {"All and Any, only the Any", Product(Group(All, "a") + "," + Group(Any, "bc")), {"c"}, false},
        {"All and Any, both", Product(Group(All, "a") + "," + Group(Any, "bc")), {"c", "a"}, true},
        {"another condition type", Product(Group(All, "a", 0)), {"a"}, false},
        {"another product type", Product(Group(All, "a"), 0), {"a"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save data is replaced for each case, otherwise "a" completed in one case would count
        // as met in the next.
        Data() = Game::RenovationMapData();
        auto& map = Start(c.rules);
        // Completion order is taken from the case; "c" before "a" shows that the groups may be met
        // in either order.
        for (const auto& id : c.completed) Complete(map, id);
        EXPECT_EQ(map.IsObjectUnlocked("p"), c.unlocked);
        if (c.unlocked) {
            // The list must be known to be non-empty before back() is called on it.
            ASSERT_FALSE(Data().DeferredStateChangedObjects.empty());
            EXPECT_EQ(Data().DeferredStateChangedObjects.back().Id, "p") << "queued for the map screen";
        }
    }
}

TEST_F(ProductsUnlockHandlerTest, ConditionsMetBeforeTheStartUnlockInInitialize) {
    // Written straight into the save data before the map is built, so no completion is reported
    // after Initialize and the unlock has to come from Initialize itself.
    Data().CompletedObjects.Add("a");
    Data().CompletedObjects.Add("b");
    auto& map = Start(Product(Group(1, "ab")));
    EXPECT_TRUE(map.IsObjectUnlocked("p"));
}

TEST_F(ProductsUnlockHandlerTest, TheIndexesSkipEmptyIdsKeepTheFirstOfARepeatedIdAndDeinitStopsFollowing) {
    Platform::ConsoleCapture console;
    // The first "p" has two groups that both name "a", the second also holding an empty id. The
    // second "p" repeats the id and would add "b", and "q" has no group at all.
    auto& map = Start(R"([{"id": "p", "productType": 1, "conditions": [)" + Group(1, "a") + R"(, {"conditionType": 1,
                          "groupConditionType": 1, "conditions": [{"id": ""}, {"id": "a"}]}]},
                         {"id": "p", "productType": 1, "conditions": [)" + Group(1, "b") + R"(]},
                         {"id": "q", "productType": 1, "conditions": []}])");
    auto& handler = ProductsUnlockHandler::Instance();
    EXPECT_EQ(console.Count("_productsSettings._unlockDescriptors lists the id 'p'"), 1u);
    ASSERT_NE(handler.ProductsOfCondition("a"), nullptr);
    EXPECT_EQ(*handler.ProductsOfCondition("a"), (std::vector<std::string>{"p", "p"})) << "once per naming condition";
    EXPECT_EQ(handler.ProductsOfCondition(""), nullptr);
    EXPECT_EQ(handler.ProductsOfCondition("b"), nullptr) << "the repeated descriptor is left out";
    ASSERT_NE(handler.UnlockableProducts(Game::ProductUnlockConditionType::CompleteMapObject), nullptr);
    // The one entry is "p": its two groups of this type don't list it twice, and "q" stays out for
    // want of a group.
    EXPECT_EQ(handler.UnlockableProducts(Game::ProductUnlockConditionType::CompleteMapObject)->size(), 1u);

    handler.Deinit();
    EXPECT_FALSE(handler.IsInitialized());
    Complete(map, "a");
    EXPECT_FALSE(map.IsObjectUnlocked("p")) << "no longer following the map";
    EXPECT_FALSE(map.IsObjectUnlocked("q")) << "a product without a group is never tried";
}

}  // namespace
