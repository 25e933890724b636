// The sub-category tabs (choosing the active tab raises nothing, an unmatched tag leaves every tab
// inactive, disabling forgets the selection with the tabs) and the cell preview state's pulse and
// its hide back to scale 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/RedecorSubCategoryTabs.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RedecorObjectCollectionItemPreviewState;
using Game::RedecorSubCategoryTab;
using Game::RedecorSubCategoryTabsController;

// Sets up a controller with an inactive template tab and records every tag it raises in `tags`, so
// a test can check both which tab is active and what listeners were told.
class SubCategoryTabsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& root = Platform::GameObject::Create("Tabs");
        controller = &root.AddComponent<RedecorSubCategoryTabsController>();
        auto& tabsRoot = root.CreateChild("Root");
        controller->_tabsRoot = &tabsRoot.AddComponent<Platform::RectTransform>();
        auto& tab = root.CreateChild("Template");
        tab.SetActive(false);
        auto& made = tab.AddComponent<RedecorSubCategoryTab>();
        auto& background = tab.CreateChild("Background");
        made._background = &background.AddComponent<Platform::Image>();
        // Starts switched off, so a background seen on later was switched on by its tab becoming
        // active.
        background.SetActive(false);
        controller->_tabTemplate = &made;
        // Subscribed before any Initialize, so a tag raised by setting up the first selection
        // would be recorded as well.
        chosen = controller->TabSelected().Subscribe(
            [this](RedecorSubCategoryTabsController&, const std::string& tag) { tags.push_back(tag); });
    }
    static std::vector<Game::LibrarySubcategory> Subcategories() {
        // The first string of each entry is the tag that Initialize matches and TabSelected
        // reports.
        return {{"Wall_Paint", "paint"}, {"Wall_Wallpaper", "wallpaper"}};
    }
    // Looks the tab up anew on every call. Disabling the controller empties the list, and the next
    // Initialize makes other tabs, so a reference kept across the two would dangle.
    RedecorSubCategoryTab& Tab(std::size_t i) { return *controller->Tabs().at(i); }

    RedecorSubCategoryTabsController* controller = nullptr;
    std::vector<std::string> tags;
    // Declared after `tags`, so it is destroyed before the vector its handler writes to.
    Platform::Subscription chosen;
};

TEST_F(SubCategoryTabsTest, ChoosingTheActiveTabRaisesNothingAndAnotherTabSwitchesTheActiveOne) {
    controller->Initialize(Subcategories(), "Wall_Paint");
    ASSERT_EQ(controller->Tabs().size(), 2u);
    EXPECT_TRUE(Tab(0).IsActive());
    EXPECT_TRUE(Tab(0)._background->GetGameObject().ActiveSelf());
    Tab(0).Select();
    // Covers two things at once: neither the initial selection by Initialize nor choosing the tab
    // that is already active has raised a tag.
    EXPECT_TRUE(tags.empty());
    Tab(1).Select();
    // Exactly one tag: the new choice is reported, and the old tab's deactivation is not.
    EXPECT_EQ(tags, std::vector<std::string>{"Wall_Wallpaper"});
    EXPECT_FALSE(Tab(0).IsActive());
    EXPECT_TRUE(Tab(1).IsActive());
}

TEST_F(SubCategoryTabsTest, AnUnmatchedTagLeavesAllInactiveAndDisablingForgetsTheSelection) {
    // Matches neither tag, so there is no selected tab when the next choice is made; that choice
    // must work without an earlier one to deactivate.
    controller->Initialize(Subcategories(), "Floor_Wood");
    for (std::size_t i = 0; i < 2; ++i) EXPECT_FALSE(Tab(i).IsActive());
    Tab(1).Select();
    EXPECT_EQ(controller->SelectedTab(), &Tab(1));
    // Takes place while a tab is selected, so the controller has to drop its selection along with
    // the tabs.
    controller->SetEnabled(false);
    EXPECT_TRUE(controller->Tabs().empty());
    EXPECT_EQ(controller->SelectedTab(), nullptr) << "no destroyed tab is deactivated by a later choice";
    controller->SetEnabled(true);
    controller->Initialize(Subcategories(), "");
    Tab(0).Select();
    // One tag from before the disabling and one from after: the subscription outlives the tabs,
    // and the second Initialize adds nothing of its own.
    EXPECT_EQ(tags, (std::vector<std::string>{"Wall_Wallpaper", "Wall_Paint"}));
}

// The two buttons are siblings of the state's object, not its children, so their scales can still
// be read after the state has hidden itself.
class PreviewStateTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& cell = Platform::GameObject::Create("Cell");
        auto& use = cell.CreateChild("Use");
        auto& purchase = cell.CreateChild("Purchase");
        auto& stateObject = cell.CreateChild("Preview");
        state = &stateObject.AddComponent<RedecorObjectCollectionItemPreviewState>();
        state->_useButton = &use.AddComponent<Platform::RectTransform>();
        state->_purchaseButton = &purchase.AddComponent<Platform::RectTransform>();
    }
    // Reads only x, which stands for the whole scale in these tests.
    float Scale(Platform::ObjectRef<Platform::RectTransform>& button) { return button->GetTransform().LocalScale().x; }

    RedecorObjectCollectionItemPreviewState* state = nullptr;
};

// The marks fall on the ends of the pulse's steps: waiting until 1 s, up to 1.05 at 1.15 s, down
// to 0.95 at 1.45 s and back to 1 at 1.6 s, where the cycle begins again.
TEST_F(PreviewStateTest, ThePulseWaitsASecondThenGrowsShrinksAndSettlesAndRepeats) {
    state->ShowImmediate();
    EXPECT_TRUE(state->GetGameObject().ActiveSelf());
    Advance(1000);
    EXPECT_FLOAT_EQ(Scale(state->_useButton), 1.0f) << "1 s of waiting";
    Advance(150);
    EXPECT_NEAR(Scale(state->_useButton), 1.05f, 1e-4);
    EXPECT_NEAR(Scale(state->_purchaseButton), 1.05f, 1e-4);
    Advance(300);
    EXPECT_NEAR(Scale(state->_useButton), 0.95f, 1e-4);
    Advance(150);
    EXPECT_NEAR(Scale(state->_useButton), 1.0f, 1e-4);
    // From 1.6 s, a second of waiting and 150 ms of growth lead to the next peak at 2.75 s; a
    // repeat without the wait would be elsewhere in its cycle by then.
    Advance(1000 + 150);
    EXPECT_NEAR(Scale(state->_useButton), 1.05f, 1e-4) << "again, wait included";
}

TEST_F(PreviewStateTest, TryHideAtThePeakScalesBothButtonsBackInAnAnimationStepThenHides) {
    state->ShowImmediate();
    // The first peak, 1 s of waiting plus 150 ms of growth, where the scale is furthest above 1
    // and the way back is easiest to see.
    Advance(1150);
    ASSERT_NEAR(Scale(state->_useButton), 1.05f, 1e-4);
    Platform::Tweening::Tween hide;
    // TryHide returns true and hands its animation out through `hide`; the buttons then take 150
    // ms to return, read here at half time and at the end.
    EXPECT_TRUE(state->TryHide(hide));
    Advance(75);
    EXPECT_GT(Scale(state->_useButton), 1.0f);
    EXPECT_LT(Scale(state->_useButton), 1.05f) << "on its way back, the pulse stopped";
    Advance(75);
    EXPECT_NEAR(Scale(state->_useButton), 1.0f, 1e-4);
    EXPECT_NEAR(Scale(state->_purchaseButton), 1.0f, 1e-4);
    // Leaves one more frame after the buttons are back for the object to be switched off.
    RunFrames(1);
    EXPECT_FALSE(state->GetGameObject().ActiveSelf()) << "hidden once back at 1";
    Advance(2000);
    EXPECT_NEAR(Scale(state->_useButton), 1.0f, 1e-4) << "no pulse any more";
}

}  // namespace
