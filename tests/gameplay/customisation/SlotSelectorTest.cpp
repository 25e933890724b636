// Furniture slots, walls and floors on their pin bases in a level with the shipped canvas: the
// stage's run makes the pin and draws the variants, the pin's tap opens the canvas's variant panel
// (the object edits while it is open), and the object confirmed there is applied and completes it.
#include <gtest/gtest.h>

#include "CustomisationTestSupport.h"
#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "decor/RedecorSelector.h"
#include "decor/RedecorVariant.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "ui/kit/WenButton.h"

namespace {

using Game::ObjectWithPinAndV3Selector;
using Game::RedecorCategoryType;
using CustomisationTests::Category;
using CustomisationTests::LocalObject;

// Runs slots, walls and floors through the pin and the variant panel with a small made-up
// catalogue. Run brings an object to the state the stage gives it, TapPin opens the panel for it,
// and Choose picks a cell and confirms, which applies the entry to the object that opened the
// panel. The tests share one panel from the canvas, so an object's edit has to end before the next
// one's pin is tapped.
class SlotSelectorTest : public CustomisationTests::LevelWithHudTest {
protected:
    void SetUp() override {
        LevelWithHudTest::SetUp();
        // The panel asks the ads facade, which the host holds (none here).
        _host = Vornis::AppHost::CreateDefault()->Build();
        Vornis::AppHost::AttachAppHost(_host);
        // The cache of drawn variants belongs to the class and outlives a single test. Without
        // this call an object could get variants drawn from an earlier test's catalogue.
        ObjectWithPinAndV3Selector::ClearCachedVariants();
        std::vector<std::string> sofas, walls, floors;
        // Four entries for each category, one more than the three variants an object draws. The
        // paints carry the Wall_Paint tag as well.
        for (int tier : {0, 1, 2, 4}) {
            sofas.push_back(LocalObject("sofa_" + std::to_string(tier), tier));
            walls.push_back(LocalObject("paint_" + std::to_string(tier), tier, R"("Wall_Paint")"));
            floors.push_back(LocalObject("parquet_" + std::to_string(tier), tier));
        }
        CustomisationTests::UseFurniture({Category("Sofa", RedecorCategoryType::Sofa, sofas),
                                          Category("Wall", RedecorCategoryType::Wall, walls),
                                          Category("Floor", RedecorCategoryType::Floor, floors)});
        // The hud hands out the panel through a more general type, and the cast gives null if the
        // canvas carries another kind. The check stops SetUp before a test can use a null panel.
        selector = dynamic_cast<Game::RedecorSelector*>(hud->SelectorFrom3());
        ASSERT_TRUE(selector) << "the level canvas carries the variant panel";
    }

    /// As the stage runs its objects and opens their edit.
    template <class T>
    T& Run(const std::string& name, RedecorCategoryType category) {
        auto& object = Platform::GameObject::Create(name).AddComponent<T>();
        // The category has to be set before the stage runs, because the variants are drawn during
        // that run and the category decides which entries fit.
        object._categoryType = category;
        object.SetAllowEdit(true);
        object.OnRunRenovationStage();
        object.EnableEdit(false, false);
        object.EnableEdit(true, true);
        return object;
    }
    // A failed ASSERT in here leaves only this helper, not the test that called it. The 30 steps
    // of 20 afterwards give the panel 600 to open.
    void TapPin(Game::ObjectWithPin& object) {
        auto* pin = object.ScreenPin();
        ASSERT_TRUE(pin);
        auto* button = pin->GetComponent<Wendax::UI::WenButton>();
        ASSERT_TRUE(button) << "the pin template is a button";
        button->Press();
        for (int i = 0; i < 30; ++i) Advance(20);
    }
    void Choose(std::size_t cell) {
        ASSERT_GT(selector->Variants().size(), cell);
        // Pressing a cell only marks it. The select button confirms the choice, and the frames
        // after it let the panel close and the object complete.
        selector->Variants()[cell]->Button()->Press();
        selector->_selectButton->Press();
        for (int i = 0; i < 30; ++i) Advance(20);
    }

    Game::RedecorSelector* selector = nullptr;
    std::shared_ptr<Vornis::IAppHost> _host;
};

TEST_F(SlotSelectorTest, ThePinOpensTheVariantPanelAndTheChosenPieceCompletesTheSlot) {
    auto& slot = Run<Game::RenovationPlaceholder>("Sofa", RedecorCategoryType::Sofa);
    ASSERT_EQ(slot.Variants().size(), 3u) << "drawn as the stage runs";
    EXPECT_TRUE(slot.IsPinVisible());
    int started = 0, ended = 0, completed = 0;
    // The subscriptions are declared after the counters they refer to, so they are destroyed
    // first.
    const auto s1 = slot.OnStartEdit().Subscribe([&](Game::IRenovationObject&) { ++started; });
    const auto s2 = slot.OnEndEdit().Subscribe([&](Game::IRenovationObject&) { ++ended; });
    const auto s3 = slot.OnCompleted().Subscribe([&](Game::IRenovationObject&) { ++completed; });

    TapPin(slot);
    EXPECT_TRUE(selector->GetGameObject().ActiveSelf());
    ASSERT_EQ(selector->Variants().size(), 3u);
    // Cells keep the order of the object's variants and hold the same entries, not copies. The
    // checks after Choose rely on this when they compare cell n with variant n.
    EXPECT_EQ(selector->Variants()[1]->NullableRedecorLibraryObject(), slot.Variants()[1]);
    EXPECT_TRUE(slot.IsEditing());
    TapPin(slot);
    EXPECT_EQ(started, 1) << "a tap while the panel is open is ignored";

    Choose(2);
    EXPECT_FALSE(selector->GetGameObject().ActiveSelf());
    EXPECT_EQ(slot.AppliedLibraryObject(), slot.Variants()[2].get());
    EXPECT_TRUE(slot.AdVariantWasUsed()) << "the third variant is the ad variant";
    EXPECT_TRUE(slot.IsCompleted());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(slot.IsEditing());
}

TEST_F(SlotSelectorTest, APinWithoutEditOrClosedWithoutAChoiceChangesNothing) {
    auto& slot = Run<Game::RenovationPlaceholder>("Sofa", RedecorCategoryType::Sofa);
    // Editing is withdrawn after the stage has run, so the pin is still there to be tapped but
    // must not open anything.
    slot.SetAllowEdit(false);
    TapPin(slot);
    EXPECT_FALSE(selector->GetGameObject().ActiveSelf()) << "no edit: no panel";
    slot.SetAllowEdit(true);
    TapPin(slot);
    ASSERT_TRUE(selector->GetGameObject().ActiveSelf());
    // Leaves through the back button, with no cell marked. The edit that the tap began has to end,
    // yet nothing may be applied or completed.
    selector->_backButton->Press();
    for (int i = 0; i < 30; ++i) Advance(20);
    EXPECT_FALSE(slot.IsEditing());
    EXPECT_FALSE(slot.IsCompleted());
    EXPECT_EQ(slot.AppliedLibraryObject(), nullptr);
}

TEST_F(SlotSelectorTest, WallsAndFloorsTakeTheChosenEntryOnEveryTile) {
    auto& wall = Run<Game::RedecorWall>("Wall", RedecorCategoryType::Wall);
    auto& floor = Run<Game::RedecorFloor>("Floor", RedecorCategoryType::Floor);
    // These objects are made bare, without tiles, so the counts are set by hand; the loops below
    // would otherwise have nothing to compare.
    wall.SetTilesCount(3);
    floor.SetTilesCount(2);
    EXPECT_NE(wall.ScreenPin(), floor.ScreenPin());
    TapPin(wall);
    Choose(0);
    ASSERT_TRUE(wall.IsCompleted());
    for (const auto& tile : wall.Tiles) EXPECT_EQ(tile.Object, wall.Variants()[0].get());
    EXPECT_TRUE(wall.TilesArePainted());
    // Uses the panel a second time, now for the floor. Taking cell 1 where the wall took cell 0,
    // and comparing with the floor's own variants, shows that nothing is left over from the wall's
    // choice.
    TapPin(floor);
    Choose(1);
    ASSERT_TRUE(floor.IsCompleted());
    for (const auto* tile : floor.TileObjects) EXPECT_EQ(tile, floor.Variants()[1].get());
    EXPECT_FALSE(wall.NeedsUserConfirmation());
}

}  // namespace
