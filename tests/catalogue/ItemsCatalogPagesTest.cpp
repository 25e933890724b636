// The catalogue pages and tabs: the categorised page's switch to a category's items and back
// (bracketed by transition events, a new switch stopping the running one), the pages controller
// showing one page, the tabs' 0.1 s colour and offset animations, the whole-column grid width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/ItemsCatalogPages.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Game;
using Platform::GameObject;

// Drives catalogue pages and tabs by events and direct calls, then steps frames until their
// animations have ended. The helpers build each page with bare containers and record its
// transition events, so a test can compare the order of starts and ends with what is shown. Pages
// must be initialised before they react to a chosen category. Every root object goes through
// Owned, which lets TearDown destroy it while the frame loop still runs. The tab tests reuse the
// same helpers.
class ItemsCatalogPagesTest : public TestSupport::FrameLoopTest {
protected:
    void TearDown() override {
        // The references are weak, so an object that a test has already destroyed reads as null
        // and is skipped.
        for (auto& object : owned)
            if (auto* held = object.Get()) Platform::Object::Destroy(held);
        // Destruction takes effect with a frame, so one is run before the base fixture tears the
        // loop down.
        RunFrames(1);
        FrameLoopTest::TearDown();
    }
    GameObject& Owned(const std::string& name) {
        auto& object = GameObject::Create(name);
        owned.emplace_back(&object);
        // Added first, so the interface components that follow find a rectangle on their object.
        object.AddComponent<Platform::RectTransform>();
        return object;
    }
    /// A categorised page over a categories container and an items container; its transition
    /// events are recorded.
    ItemsCatalogCategorizedItemsPage& CategorizedPage() {
        auto& object = Owned("Categorized");
        auto& page = object.AddComponent<ItemsCatalogCategorizedItemsPage>();
        page._categoriesContainer = &object.CreateChild("Categories").AddComponent<RedecorObjectsCatalogCategoriesContainer>();
        page._itemsContainer = &object.CreateChild("Items").AddComponent<RedecorObjectsCatalogItemsContainer>();
        // The listener captures the fixture, so its subscription is kept there too, for as long as
        // the recorded list.
        subscriptions.push_back(page.TransitionStateActivated().Subscribe(
            [this](ItemsCatalogPage&, bool active) { transitions.push_back(active); }));
        return page;
    }
    ItemsCatalogNewItemsPage& NewItemsPage() {
        auto& object = Owned("New");
        auto& page = object.AddComponent<ItemsCatalogNewItemsPage>();
        page._newItemsContainer = &object.CreateChild("NewItems").AddComponent<RedecorObjectsCatalogNewItemsContainer>();
        return page;
    }
    // Reads the object's own flag, not its parents': a container counts as shown even while the
    // page around it is off.
    static bool Shown(const Platform::Component& component) { return component.GetGameObject().ActiveSelf(); }
    /// Frames of the virtual clock until `done`; false when a hundred did not do it.
    template <class Predicate>
    bool PlayUntil(Predicate done) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // limit of 100 frames of 10 ms allows 1 s.
        for (int frame = 0; frame < 100 && !done(); ++frame) Advance(10);
        return done();
    }
    /// Frames until the page's switch has ended.
    void Settle(ItemsCatalogCategorizedItemsPage& page) {
        ASSERT_TRUE(PlayUntil([&] { return !page.IsSwitching(); }));
    }

    std::vector<Platform::ObjectRef<GameObject>> owned;
    std::vector<Platform::Subscription> subscriptions;
    std::vector<bool> transitions;
};

TEST_F(ItemsCatalogPagesTest, TheCategorizedPageSwitchesToACategorysItemsAndBack) {
    auto& page = CategorizedPage();
    auto& categories = *page._categoriesContainer;
    auto& items = *page._itemsContainer;
    // Hidden beforehand, so that Initialize has to show the categories and cannot pass by leaving
    // them as they were.
    categories.HideImmediate();
    page.Initialize();
    EXPECT_TRUE(Shown(categories));
    EXPECT_FALSE(Shown(items));
    EXPECT_TRUE(page.IsRootContent());

    auto& cell = Owned("Cell").AddComponent<RedecorObjectCollectionItemContainer>();
    items.AddObject(cell);
    // Raised on the container as a tap on a category would be; the page must be listening since
    // Initialize. The start event arrives within this call, before any frame.
    categories.CategorySelected().Raise(RedecorLibraryCategory("Sofa", static_cast<RedecorCategoryType>(19)));
    EXPECT_EQ(transitions, std::vector<bool>{true});
    EXPECT_TRUE(page.IsSwitching());
    Settle(page);
    EXPECT_FALSE(Shown(categories));
    EXPECT_TRUE(Shown(items));
    EXPECT_FALSE(page.IsRootContent());
    EXPECT_EQ(transitions, (std::vector<bool>{true, false}));

    // Selected now, so that the reset on the way back has something to undo.
    cell.SelectImmediate();
    page.SwitchToPreviousContent();
    Settle(page);
    EXPECT_TRUE(Shown(categories));
    EXPECT_FALSE(Shown(items));
    EXPECT_TRUE(page.IsRootContent());
    EXPECT_FALSE(cell.IsSelected()) << "the items' states are reset on the way back";
    EXPECT_EQ(transitions, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ItemsCatalogPagesTest, ANewSwitchStopsTheRunningOneAndStartsFromTheCurrentLook) {
    auto& page = CategorizedPage();
    page.Initialize();
    const RedecorLibraryCategory sofa("Sofa", static_cast<RedecorCategoryType>(19));
    page.SwitchToObjectSelection(sofa);
    // No frame runs between the two calls, so the second meets a switch that has only just
    // started. It raises its own start, and just one end follows for the two.
    page.SwitchToObjectSelection(sofa);
    EXPECT_EQ(transitions, (std::vector<bool>{true, true}));
    Settle(page);
    EXPECT_EQ(transitions, (std::vector<bool>{true, true, false})) << "the stopped switch never ends";
    EXPECT_TRUE(Shown(*page._itemsContainer));

    transitions.clear();
    // Here the interrupted switch leads the other way: its rest must not run on and show the
    // categories again after the new one has taken over.
    page.SwitchToPreviousContent();
    page.SwitchToObjectSelection(sofa);
    Settle(page);
    EXPECT_EQ(transitions, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(page.IsRootContent());
    EXPECT_FALSE(Shown(*page._categoriesContainer));
    EXPECT_TRUE(Shown(*page._itemsContainer));
}

TEST_F(ItemsCatalogPagesTest, HideCallsBackAtOnceAtTheRootAndOnceTheItemsAreHiddenOtherwise) {
    auto& page = CategorizedPage();
    page.Initialize();
    int calls = 0;
    page.Hide([&] { ++calls; });
    // The root has nothing to animate away, so the callback runs within the call; with items
    // shown, the count below stays at 1 until frames have passed.
    EXPECT_EQ(calls, 1);
    page.SwitchToObjectSelection(RedecorLibraryCategory("Sofa", static_cast<RedecorCategoryType>(19)));
    Settle(page);
    page.Hide([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(PlayUntil([&] { return calls == 2; }));
    EXPECT_FALSE(Shown(*page._itemsContainer));

    auto& newPage = NewItemsPage();
    newPage.Initialize();
    EXPECT_TRUE(Shown(*newPage._newItemsContainer));
    newPage.Hide([&] { ++calls; });
    // Tweens are looked up by id, so using the page as the id lets others ask whether its hide is
    // running.
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(&newPage)) << "the page is the hide's id";
    ASSERT_TRUE(PlayUntil([&] { return calls == 3; }));
    EXPECT_FALSE(Shown(*newPage._newItemsContainer));
}

TEST_F(ItemsCatalogPagesTest, ThePagesControllerShowsOnePageAndForwardsTheActivePagesTransitions) {
    auto& newPage = NewItemsPage();
    auto& categorized = CategorizedPage();
    auto& controller = Owned("Pages").AddComponent<ItemsCatalogPagesController>();
    // The first page in the list is not the one chosen below, so the controller must select by
    // type and not by position.
    controller._pages = {&newPage, &categorized};
    std::vector<bool> forwarded;
    auto subscription = controller.TransitionStateActivated().Subscribe(
        [&](ItemsCatalogPagesController&, bool active) { forwarded.push_back(active); });
    controller.Initialize(ItemsCatalogPageType::CategorizedItems);
    EXPECT_EQ(controller.SelectedPage(), &categorized);
    EXPECT_TRUE(Shown(categorized));
    EXPECT_FALSE(Shown(newPage));
    EXPECT_TRUE(Shown(*newPage._newItemsContainer)) << "every page is initialised";
    categorized.SetTransitionActive(true);
    // This page is not the selected one, so its event must not reach the controller's listeners.
    newPage.SetTransitionActive(true);
    EXPECT_EQ(forwarded, std::vector<bool>{true}) << "only the page active at Initialize";

    controller.SelectPage(ItemsCatalogPageType::NewItems);
    // Checked without a frame: pages are swapped at once, not animated.
    EXPECT_EQ(controller.SelectedPage(), &newPage);
    EXPECT_TRUE(Shown(newPage));
    EXPECT_FALSE(Shown(categorized));
}

class ItemsCatalogTabsTest : public ItemsCatalogPagesTest {
protected:
    // The three colours differ from one another, so a back or stroke that was given the wrong one
    // cannot pass.
    static constexpr Platform::Color Default{0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr Platform::Color DefaultStroke{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr Platform::Color Chosen{1.0f, 0.6f, 0.0f, 1.0f};

    ItemsCatalogTab& Tab(ItemsCatalogPageType type) {
        auto& object = Owned("Tab");
        // Kept inactive while its fields are filled in, so the tab wakes up at the end with its
        // button, images and colours in place.
        object.SetActive(false);
        auto& tab = object.AddComponent<ItemsCatalogTab>();
        tab._pageType = type;
        tab._button = &object.AddComponent<Wendax::UI::WenButton>();
        auto& back = object.CreateChild("Back");
        // Stretched over the whole tab, so offsets of 0 fill it, and the default offsets inset the
        // back by 10 at the sides and 8 at top and bottom.
        back.AddComponent<Platform::RectTransform>().SetAnchors({0, 0}, {1, 1});
        tab._back = &back.AddComponent<Platform::Image>();
        tab._stroke = &object.CreateChild("Stroke").AddComponent<Platform::Image>();
        tab._defaultColor = Default;
        tab._defaultStrokeColor = DefaultStroke;
        tab._selectedColor = Chosen;
        tab._defaultOffsetMin = {10, 8};
        tab._defaultOffsetMax = {-10, -8};
        object.SetActive(true);
        return tab;
    }
};

TEST_F(ItemsCatalogTabsTest, TabsStartAtTheirLookAndAnimateTheSelectionInATenthOfASecond) {
    auto& newTab = Tab(ItemsCatalogPageType::NewItems);
    auto& categoriesTab = Tab(ItemsCatalogPageType::CategorizedItems);
    auto& controller = Owned("Tabs").AddComponent<ItemsCatalogTabsController>();
    controller._tabs = {&newTab, &categoriesTab};
    std::vector<ItemsCatalogPageType> pages;
    auto subscription = controller.PageSelected().Subscribe(
        [&](ItemsCatalogTabsController&, ItemsCatalogPageType type) { pages.push_back(type); });
    controller.Initialize(ItemsCatalogPageType::NewItems);
    EXPECT_EQ(controller.SelectedTab(), &newTab);
    EXPECT_EQ(newTab._back->GetColor(), Chosen);
    EXPECT_EQ(newTab._stroke->GetColor(), Chosen);
    EXPECT_EQ(newTab.BackOffsetMin(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(categoriesTab._back->GetColor(), Default);
    EXPECT_EQ(categoriesTab._stroke->GetColor(), DefaultStroke);
    EXPECT_EQ(categoriesTab.BackOffsetMin(), (Platform::Vector2{10, 8}));
    EXPECT_EQ(categoriesTab.BackOffsetMax(), (Platform::Vector2{-10, -8}));

    // Stops scaled time; the frames below can move the tabs only if their tweens run unscaled.
    Loop().SetTimeScale(0.0f);
    categoriesTab._button->OnClick().Raise();
    EXPECT_EQ(pages, std::vector<ItemsCatalogPageType>{ItemsCatalogPageType::CategorizedItems});
    EXPECT_EQ(controller.SelectedTab(), &categoriesTab);
    // Half of the 0.1 s, so the offset must lie strictly between 10 and 0; the 60 ms that follow
    // bring the total to 110 ms, just past the end.
    Advance(50);
    EXPECT_GT(categoriesTab.BackOffsetMin().x, 0.0f);
    EXPECT_LT(categoriesTab.BackOffsetMin().x, 10.0f) << "on its way, time scale 0 or not";
    Advance(60);
    EXPECT_EQ(categoriesTab._back->GetColor(), Chosen);
    EXPECT_EQ(categoriesTab._stroke->GetColor(), Chosen);
    EXPECT_EQ(categoriesTab.BackOffsetMin(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(categoriesTab.BackOffsetMax(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(newTab._back->GetColor(), Default);
    EXPECT_EQ(newTab._stroke->GetColor(), DefaultStroke);
    EXPECT_EQ(newTab.BackOffsetMax(), (Platform::Vector2{-10, -8}));

    categoriesTab.Select();
    EXPECT_EQ(pages.size(), 2u) << "the selected tab raises again";
    // Makes sure that a tween is running, as otherwise the kill checked below would prove nothing.
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(&categoriesTab));
    categoriesTab.SetIsSelectedImmediate(false);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&categoriesTab)) << "immediate kills the running tweens";
    EXPECT_EQ(categoriesTab._back->GetColor(), Default);
}

TEST_F(ItemsCatalogPagesTest, TheContentLayoutSpansWholeColumnsWithoutTrailingSpacing) {
    struct Case {
        float width, cell, spacing, expected;
    };
    // A column takes its cell plus spacing, except the last: 1000 fits (1000 + 20) / 320 = 3
    // columns, 3 * 300 + 2 * 20 = 940. At 620 two fit exactly, at 619 only one. At 299 none fits,
    // and the width is 0, not minus one spacing.
    for (const auto& c : std::vector<Case>{{1000, 300, 20, 940}, {620, 300, 20, 620}, {619, 300, 20, 300}, {299, 300, 20, 0}}) {
        SCOPED_TRACE(c.width);
        auto& object = Owned("Layout");
        auto& layout = object.AddComponent<ItemsCatalogContentLayout>();
        auto& content = object.CreateChild("Content");
        auto& contentRect = content.AddComponent<Platform::RectTransform>();
        // A width that no case expects and a height to be kept: the layout may set the first but
        // must leave the second at 400.
        contentRect.SetSizeDelta({50, 400});
        auto& grid = content.AddComponent<Platform::GridLayoutGroup>();
        grid.CellSize = {c.cell, 200};
        grid.Spacing = {c.spacing, 10};
        layout._content = &grid;
        // Resized last, with the grid already assigned, and the width is read without a frame, so
        // the layout has to answer the size change itself.
        object.GetComponent<Platform::RectTransform>()->SetSizeDelta({c.width, 500});
        EXPECT_FLOAT_EQ(contentRect.GetRect().width, c.expected);
        EXPECT_FLOAT_EQ(contentRect.GetRect().height, 400.0f);
    }
}

}  // namespace
