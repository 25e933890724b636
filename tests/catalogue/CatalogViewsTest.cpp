// The catalogue views: the decoration view's category order for a room, the scroll position kept
// per category, the return to all-items after a pack that added nothing to the open category, and
// cells reused per kind so that their number never exceeds the longest list shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/CatalogViews.h"
#include "catalogue/DecorationIconsPool.h"
#include "catalogue/ItemsCatalogContent.h"
#include "decor/StuffLibrary.h"
#include "framework/records/WenGameSaveData.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "support/TempDataFolder.h"

namespace {

using Game::CatalogUICategoryItem;
using Game::CatalogView_Decor;
using Game::DecorationCategoryType;
using Game::RoomType;

// Builds the JSON of one decoration category by joining text without escaping, so titles and slot
// names must hold no quotes. Each slot takes the category's own type and an empty item list. With
// type 2 and the slot "clock" the category has the title key "key_2" and one slot entry.
std::string Category(int type, RoomType room, const std::vector<std::string>& slots) {
    std::string joined;
    for (const auto& slot : slots)
        joined += std::string(joined.empty() ? "" : ",") + R"({"_slotGuid": ")" + slot + R"(", "CategoryType": )" +
                  std::to_string(type) + R"(, "_stuffInfos": []})";
    return R"({"_categoryType": )" + std::to_string(type) + R"(, "_categoryTitleKey": "key_)" + std::to_string(type) +
           R"(", "_rooomType": )" + std::to_string(static_cast<int>(room)) +
           R"(, "_showInCatalog": true, "_slots": [)" + joined + "]}";
}

// Builds a library of three categories, owns their five slots in the save and wires one decoration
// view over them. Tests call Init on the view themselves, since the room decides the order of its
// categories.
class CatalogViewsTest : public CatalogueTests::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        // Library order TableDecor, WallDecor, Magnets, in rooms Living, Kitchen, Kitchen.
        const std::string json =
            R"({"_decorationCategories": [)" + Category(1, RoomType::Living, {"cup", "vase", "bowl"}) + "," +
            Category(2, RoomType::Kitchen, {"clock"}) + "," + Category(7, RoomType::Kitchen, {"magnet"}) + "]}";
        // The library takes its JSON as raw bytes. The fixture keeps a shared pointer of its own,
        // so the library outlives the reset of the instance in TearDown.
        items =
            std::make_shared<Game::StuffLibrary>("StuffLibrary", std::vector<std::uint8_t>(json.begin(), json.end()));
        Game::StuffLibrary::SetInstance(items);
        Platform::GameObject::Create("Icons").AddComponent<Game::DecorationIconsPool>();
        // Three slots of category 1 and one each of 2 and 7 make five owned slots, the number the
        // cell counts below rest on. The last argument leaves them owned but not new.
        for (const auto* slot : {"cup", "vase", "bowl", "clock", "magnet"})
            Game::GameSaveData::Instance()->Inventory.AddDecorSlot(Game::HashedString::Compute(slot), -1, false);
        // The view is made last, when the library, the icon pool and the owned slots are already
        // there.
        view = &MakeView();
    }
    void TearDown() override {
        // The instance is static and would carry this library into the next test, so it is cleared
        // before the base fixture goes down.
        Game::StuffLibrary::SetInstance(nullptr);
        CatalogueTest::TearDown();
    }
    // Reuses the rect the object already has and adds one only when there is none, so calling it
    // twice on one object, as for the category button, gives the same rect.
    static Platform::RectTransform& Rect(Platform::GameObject& object) {
        auto* rect = object.GetComponent<Platform::RectTransform>();
        return rect ? *rect : object.AddComponent<Platform::RectTransform>();
    }
    /// A decoration view: its category row with the template, and its grid in a scroll view.
    CatalogView_Decor& MakeView() {
        auto& root = Platform::GameObject::Create("View");
        Rect(root).SetSizeDelta({1000, 1000});
        // The view is wired while its root is inactive and activated only after the last field is
        // set, so its components never become active half wired.
        root.SetActive(false);
        auto& made = root.AddComponent<CatalogView_Decor>();
        auto& row = root.CreateChild("Row");
        made._categoriesContainer = &Rect(row);
        auto& category = row.CreateChild("Category");
        Rect(category);
        auto& button = category.AddComponent<CatalogUICategoryItem>();
        button._root = &Rect(category);
        button._button = &category.AddComponent<Wendax::UI::WenButton>();
        made._categoryTemplate = &button;
        auto& scroll = root.CreateChild("Scroll");
        // The scroll view and its grid both start 1000 wide and 400 high; only vertical scrolling
        // is left on, so the tests follow the grid's y.
        Rect(scroll).SetSizeDelta({1000, 400});
        auto& scrolling = scroll.AddComponent<Platform::ScrollRect>();
        scrolling.SetHorizontal(false);
        auto& grid = scroll.CreateChild("Grid");
        Rect(grid).SetSizeDelta({1000, 400});
        scrolling.SetContent(&Rect(grid));
        made._itemsScroll = &scrolling;
        made._itemsGrid = &grid.AddComponent<Platform::GridLayoutGroup>();
        made._itemTemplate = &Game::ItemsCatalogContent::BuildDecorationCell(grid.CreateChild("Cell"));
        root.SetActive(true);
        return made;
    }
    // Reads the order from the row's children rather than from the view's list of categories,
    // because the sibling order is what the player sees. Inactive children and children without a
    // category button are left out.
    std::vector<int> ShownOrder() const {
        std::vector<int> order;
        for (auto* child : view->_categoriesContainer->GetGameObject().Children())
            if (auto* button = child->GetComponent<CatalogUICategoryItem>(); button && child->ActiveSelf())
                order.push_back(button->CategoryID());
        return order;
    }
    // Hands out the view's own button, not a copy, so its address can be compared with
    // CurrentCategory(). An unknown id throws, which fails the test at that point.
    CatalogUICategoryItem& Button(int id) const {
        for (const auto& button : view->Categories())
            if (button->CategoryID() == id) return *button;
        throw std::runtime_error("no button " + std::to_string(id));
    }
    int ShownCells() {
        int shown = 0;
        view->ForeachVisibleUIItem<Game::DecorationUIItem>([&](Game::DecorationUIItem&) { ++shown; });
        return shown;
    }
    Platform::Vector2 GridPosition() const {
        return view->_itemsGrid->GetComponent<Platform::RectTransform>()->AnchoredPosition();
    }
    // Moves the grid by its anchored position, the same value GridPosition reads, and so stands in
    // for the player's scrolling.
    void ScrollGridTo(Platform::Vector2 at) {
        view->_itemsGrid->GetComponent<Platform::RectTransform>()->SetAnchoredPosition(at);
    }

    // A member is constructed before SetUp runs, so the folder exists before the save's data
    // provider is created.
    TestSupport::TempDataFolder _data{TestSupport::TestContent::None};
    std::shared_ptr<Game::StuffLibrary> items;
    // The scene object owns the view; this pointer is only borrowed from it.
    CatalogView_Decor* view = nullptr;
};

// The library order is 1, 2, 7, and both 2 and 7 belong to the kitchen. Only the later match, 7,
// moves to the front, which gives 7, 1, 2 behind the all-items button 100; 2 keeps its library
// place.
TEST_F(CatalogViewsTest, AKitchenShowsAllItemsThenItsLaterMatchingCategoryThenTheRestInLibraryOrder) {
    view->Init(RoomType::Kitchen, 0, "test");
    EXPECT_EQ(ShownOrder(), (std::vector<int>{100, 7, 1, 2})) << "all (100), Magnets, TableDecor, WallDecor";
    view->Init(RoomType::Unknown, 0, "test");
    EXPECT_EQ(ShownOrder(), (std::vector<int>{100, 1, 2, 7})) << "no room: library order, the buttons reused";
    // Three library categories and all-items make four. A second Init that added buttons instead
    // of reusing them would raise this number.
    EXPECT_EQ(view->Categories().size(), 4u);
    EXPECT_EQ(view->CurrentCategory(), &Button(100));
    EXPECT_EQ(ShownCells(), 5) << "all-items lists every owned slot";
}

// Two positions are kept side by side: 300 for all-items and 50 for category 1. Switching back and
// forth has to bring back each one, and neither may overwrite the other.
TEST_F(CatalogViewsTest, EachCategoryKeepsItsScrollPositionAndShowingItAgainKeepsIt) {
    view->Init(RoomType::Unknown, 0, "test");
    ScrollGridTo({0, 300});
    view->ShowCategory(Button(1), false, true);
    EXPECT_EQ(GridPosition().y, 0.0f) << "a category first shown starts at the top";
    EXPECT_EQ(ShownCells(), 3);
    ScrollGridTo({0, 50});
    // Refreshing the open category takes the path of showing it again, which must not be treated
    // as a first showing and reset to 0.
    view->UpdateCurrentCategoryView();
    EXPECT_EQ(GridPosition().y, 50.0f) << "the same category again keeps its place";
    view->ShowCategory(Button(100), false, true);
    EXPECT_EQ(GridPosition().y, 300.0f) << "back where the player left all-items";
    view->ShowCategory(Button(1), false, true);
    EXPECT_EQ(GridPosition().y, 50.0f);
}

// Closing the popup with true keeps the open category and closing it with false goes to all-items;
// both start at the top, so the grid is scrolled to 120 before each close.
TEST_F(CatalogViewsTest, APackThatAddedNothingToTheOpenCategoryReturnsToAllItemsAtTheTop) {
    view->Init(RoomType::Unknown, 0, "test");
    int updates = 0;
    // Subscribed before the switch to category 2, so the total of two at the end covers that
    // switch as well as both closes.
    auto counting = view->OnContentUpdated().Subscribe([&] { ++updates; });
    view->ShowCategory(Button(2), false, true);
    ScrollGridTo({0, 120});
    view->OnPackPopupClosed(true);
    EXPECT_EQ(view->CurrentCategory(), &Button(2));
    EXPECT_EQ(GridPosition().y, 0.0f) << "at the top of the same category";
    ScrollGridTo({0, 120});
    view->OnPackPopupClosed(false);
    EXPECT_EQ(view->CurrentCategory(), &Button(100));
    EXPECT_EQ(GridPosition().y, 0.0f);
    EXPECT_EQ(updates, 2);
}

// All-items is the longest list with five cells, and Init shows it first. The shorter lists of 3,
// 1 and 1 then draw on those five objects, and returning to 100 needs no sixth.
TEST_F(CatalogViewsTest, CellObjectsOfAKindNeverExceedTheLongestListShown) {
    view->Init(RoomType::Unknown, 0, "test");
    EXPECT_EQ(view->CachedCount<Game::DecorationUIItem>(), 5u);
    for (int id : {1, 2, 7, 100, 1}) {
        view->ShowCategory(Button(id), false, true);
        EXPECT_EQ(view->CachedCount<Game::DecorationUIItem>(), 5u) << id;
    }
    // Category 1 is shown last: three of the five cached cells are in use and the other two are
    // not counted as visible.
    EXPECT_EQ(ShownCells(), 3);
}

}  // namespace
