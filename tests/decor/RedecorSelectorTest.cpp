// The variant selector: which cell is the ad or gem cell, the confirm button each shows, the
// flags written back, a gem spend that falls short, the grid's alignment, packs that do not suit
// the room, a placed object not on offer, and the first-time hints.
#include "decor/RedecorSelector.h"

#include <gtest/gtest.h>

#include "decor/DecorTestSupport.h"
#include "decor/OpenInventoryPackPopup.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace Game;
using DecorTests::FurnitureCategory;
using DecorTests::FurnitureObject;
using DecorTests::Child;
using Platform::GameObject;
using C = RedecorCategoryType;
using P = InventoryPackType;

// Reads the object's own active flag, so the answer is about this one view and not about whether a
// parent is hidden.
template <class T>
bool Shown(const Platform::ObjectRef<T>& view) {
    return view->GetGameObject().ActiveSelf();
}

// SetUp makes an offer of four sofas and a selector wired by hand. A test then fills ShowOptions,
// shows them, presses cells or buttons, and reads three things: which confirm button is active,
// the flags written back into the same options, and the choices noted in `confirmed`.
class RedecorSelectorTest : public DecorTests::DecorTest {
protected:
    void SetUp() override {
        DecorTest::SetUp();
        // The ad variant needs 4 - 1 = 3 completed levels, and the gem variant costs 30.
        UseSettings(R"({"_adVariantStartLevelNumber": 4, "_v4Settings": {"V4Price": {"currency": 0, "value": 30}}})");
        auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" +
                                                   FurnitureCategory("Sofa", C::Sofa,
                                                                     {FurnitureObject("sofa_a", 19), FurnitureObject("sofa_b", 19),
                                                                      FurnitureObject("sofa_c", 19), FurnitureObject("sofa_d", 19)}) +
                                                   "]}");
        _offer = furniture.GetCategory(C::Sofa)->Objects();
        // Keeps the first-time hints out of the other tests, which check the recorded layer calls
        // or press cells in their own order. The hint test turns the flag on again.
        Save().Tutorials().ShowSelector3Tutorial = false;
        _selector = &Build();
    }

    RedecorSelector& Build() {
        auto& root = GameObject::Create("Selector");
        // The root stays inactive until the last reference is set, so whatever the components do
        // on becoming active finds them all in place.
        root.SetActive(false);
        auto& rect = root.AddComponent<Platform::RectTransform>();
        rect.SetSizeDelta({1000.0f, 400.0f});
        auto& selector = root.AddComponent<RedecorSelector>();
        selector._selectButton = &Child<Wendax::UI::WenButton>(root, "Select");
        selector._backButton = &Child<Wendax::UI::WenButton>(root, "Back");
        selector._addMoreButton = &Child<Wendax::UI::WenButton>(root, "Add more button");
        selector._gemButton = &Child<Wendax::UI::WenButton>(root, "Gem");
        auto& ad = Child<Wendax::UI::ComplexButton>(root, "Ad");
        // Kept by the fixture as well, because the ad test reads the placements the selector
        // writes into it.
        _adVideo = &Child<Wendax::UI::AdsButtonContainer>(ad.GetGameObject(), "Video");
        selector._adButton = &ad;
        auto& grid = Child<Platform::HorizontalLayoutGroup>(root, "Grid");
        selector._grid = grid.GetComponent<Platform::RectTransform>();
        // This cell and the pack cell below are the templates for what the selector shows. They
        // sit in the grid next to the "add more" item, so they must not count as visible cells
        // when the grid is aligned.
        auto& cell = Child<RedecorVariant>(grid.GetGameObject(), "Cell");
        cell._root = cell.GetComponent<Platform::RectTransform>();
        cell._button = &cell.GetGameObject().AddComponent<Wendax::UI::WenButton>();
        // A recording preview takes the place of the content view.
        cell._content = &Child<DecorTests::RecordingPreview>(cell.GetGameObject(), "Preview");
        cell._adItemBackground = &Child<Platform::Image>(cell.GetGameObject(), "Ad background");
        cell._selectedOutline = &Child<Platform::Image>(cell.GetGameObject(), "Outline");
        selector._variantTemplate = &cell;
        auto& pack = Child<RedecorPackVariant>(grid.GetGameObject(), "Pack cell");
        pack._root = pack.GetComponent<Platform::RectTransform>();
        pack._button = &pack.GetGameObject().AddComponent<Wendax::UI::WenButton>();
        pack._invalidBadge = &Child<Platform::Image>(pack.GetGameObject(), "Invalid");
        selector._packVariantTemplate = &pack;
        selector._addMoreItems = &Child<Platform::RectTransform>(grid.GetGameObject(), "Add more");
        selector._gemPrice = &Child<Platform::Text>(root, "Gem price");
        root.SetActive(true);
        return selector;
    }

    // Offers the first `cells` sofas, so cell 0 is "sofa_a" and cell 2 is "sofa_c". The count must
    // not go past the four in the offer, because the range is taken by iterator arithmetic.
    std::shared_ptr<RedecorSelector::ShowOptions> Options(std::size_t cells) {
        auto options = std::make_shared<RedecorSelector::ShowOptions>();
        options->categoryType = C::Sofa;
        options->variants.assign(_offer.begin(), _offer.begin() + static_cast<std::ptrdiff_t>(cells));
        // Notes the placed and the chosen object as "before > chosen", with "-" for none. The
        // callback holds the fixture, so the options must not be used after the test.
        options->selectObjectCallback = [this](const auto& before, const auto& chosen) {
            confirmed.push_back((before ? before->GuidString() : "-") + " > " + (chosen ? chosen->GuidString() : "-"));
        };
        return options;
    }
    void Show(const std::shared_ptr<RedecorSelector::ShowOptions>& options) {
        _selector->ShowVariants(options);
        // Thirty steps of 20 milliseconds, 0.6 seconds in all, let the panel finish appearing
        // before a test presses anything.
        for (int i = 0; i < 30; ++i) Advance(20);
    }
    // Looks the cell up afresh on each call, so a test never holds on to a cell from an earlier
    // showing. Valid only after variants were shown.
    RedecorVariant& Cell(std::size_t i) { return *_selector->Variants()[i]; }

    RedecorLibrary::List _offer;
    RedecorSelector* _selector = nullptr;
    Wendax::UI::AdsButtonContainer* _adVideo = nullptr;
    std::vector<std::string> confirmed;
};

TEST_F(RedecorSelectorTest, TheAdCellNeedsEnoughCompletedLevelsAndItsVideoConfirmsOnce) {
    auto options = Options(3);
    options->adVariantIndex = 2;
    Save().CompletedLevelsCount = 2;
    Show(options);
    // The cell at the ad index is an ordinary one here, so pressing it brings up the plain select
    // button.
    EXPECT_FALSE(Cell(2).IsAdVariant()) << "2 completed levels, the ad variant starts at level 4 - 1";
    Cell(2).Button()->Press();
    EXPECT_TRUE(Shown(_selector->_selectButton));
    EXPECT_FALSE(Shown(_selector->_adButton));

    Save().CompletedLevelsCount = 3;
    Show(options);
    EXPECT_TRUE(Cell(2).IsAdVariant());
    EXPECT_EQ(_adVideo->Config().adsPlacement, "ad_rewarded_redecor_v3");
    EXPECT_EQ(_adVideo->Config().ticketsPlacement, "ad_rewarded_redecor_v3");
    Cell(2).Button()->Press();
    EXPECT_TRUE(Shown(_selector->_adButton));
    EXPECT_FALSE(Shown(_selector->_selectButton));
    // The outcome of the video is passed in directly. False leaves the choice open, so the same
    // cell can still be confirmed by the next call.
    _selector->OnAdButton(false);
    EXPECT_TRUE(confirmed.empty()) << "a failed video changes nothing";
    // Success writes the used flag into the options and confirms the cell at index 2. Nothing was
    // placed, hence the "-" before "sofa_c".
    _selector->OnAdButton(true);
    EXPECT_TRUE(options->adVariantWasUsed);
    EXPECT_EQ(confirmed, std::vector<std::string>{"- > sofa_c"});

    // The same options are shown again, and the flag in them is what turns the cell back into an
    // ordinary one.
    Show(options);
    Cell(2).Button()->Press();
    EXPECT_TRUE(Shown(_selector->_selectButton)) << "the video was used already";
}

TEST_F(RedecorSelectorTest, AGemSpendThatFallsShortLeavesThePanelOpen) {
    auto options = Options(3);
    options->gemVariantIndex = 1;
    Show(options);
    EXPECT_EQ(_selector->_gemPrice->GetText(), "30");
    Cell(1).Button()->Press();
    ASSERT_TRUE(Shown(_selector->_gemButton));
    // Fewer than 30 gems are held at this point. The frames that follow give a late close or a
    // late confirmation time to show itself before the checks.
    _selector->_gemButton->Press();
    RunFrames(20);
    EXPECT_TRUE(_selector->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(_selector->_gemButton));
    EXPECT_TRUE(confirmed.empty());
    EXPECT_FALSE(options->gemVariantWasUsed);

    Save().SetGems(50, "test");
    _selector->_gemButton->Press();
    // The second press works without choosing the cell again. The flag is set only once the spend
    // has gone through, and 50 - 30 leaves 20.
    EXPECT_TRUE(options->gemVariantWasUsed);
    EXPECT_EQ(Save().GetGems(), 20);
    EXPECT_EQ(confirmed, std::vector<std::string>{"- > sofa_b"});
}

TEST_F(RedecorSelectorTest, MoreThanFourVisibleCellsPinTheGridLeft) {
    Save().Inventory.AddPack(P::Furniture_Gray);
    struct Case {
        std::size_t cells;
        float pivotX;
    };
    // The one pack and the "add more" item count too. Three sofas make 3 + 1 + 1 = 5 cells, which
    // pins the grid to the left at 0; two make exactly 4, which still fits and stays centred at
    // 0.5.
    for (const auto& c : {Case{3, 0.0f}, Case{2, 0.5f}}) {
        auto options = Options(c.cells);
        options->showPacks = true;
        options->showAddMore = true;
        Show(options);
        EXPECT_FLOAT_EQ(_selector->_grid->Pivot().x, c.pivotX) << c.cells;
        EXPECT_FLOAT_EQ(_selector->_grid->AnchorMin().x, c.pivotX) << c.cells;
        EXPECT_FLOAT_EQ(_selector->_grid->Pivot().y, 0.5f);
    }
}

TEST_F(RedecorSelectorTest, ThePlacedObjectIsSelectedOnlyWhenOnOffer) {
    auto options = Options(3);
    options->selectedObject = "sofa_b";
    Show(options);
    EXPECT_TRUE(Cell(1).IsSelected());
    EXPECT_TRUE(Shown(_selector->_selectButton));

    // "sofa_d" exists in the catalogue but is the fourth sofa, outside the three on offer. Nothing
    // may stay selected from the showing before, and without a selection none of the three confirm
    // buttons is active.
    options->selectedObject = "sofa_d";
    Show(options);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Cell(i).IsSelected()) << i;
    EXPECT_FALSE(Shown(_selector->_selectButton));
    EXPECT_FALSE(Shown(_selector->_adButton));
    EXPECT_FALSE(Shown(_selector->_gemButton));
    EXPECT_EQ(_selector->SelectedObject(), nullptr);
}

TEST_F(RedecorSelectorTest, APackThatDoesNotSuitTheRoomAsksFirst) {
    Save().Inventory.AddPack(P::Furniture_Kitchen);
    Save().Inventory.AddPack(P::Furniture_Kitchen);
    auto options = Options(1);
    options->showPacks = true;
    options->roomType = RoomType::Bedroom;
    Show(options);
    ASSERT_EQ(_selector->Packs().size(), 1u) << "one cell per held type";
    auto& pack = *_selector->Packs()[0];
    EXPECT_TRUE(pack.IncorrectRoomType());
    // The press selects the cell and asks the layer about the unsuitable pack. The answer in this
    // test is no, so the selection stays but nothing is opened.
    pack.Button()->Press();
    EXPECT_EQ(_layer.calls.back(), "invalid pack Furniture_Kitchen");
    EXPECT_FALSE(OpenInventoryPackPopup::IsShown()) << "declined: no pack-opening screen";
    EXPECT_TRUE(pack.IsSelected());
}

TEST_F(RedecorSelectorTest, FirstTimeHintsPointAtCellZeroThenTheNextCellThenSelect) {
    Save().Tutorials().ShowSelector3Tutorial = true;
    // Called directly instead of through Show, because the cells must have their names before time
    // passes: the hint is recorded with the name of the object it points at.
    _selector->ShowVariants(Options(3));
    for (std::size_t i = 0; i < 3; ++i) Cell(i).GetGameObject().SetName("Cell " + std::to_string(i));
    for (int i = 0; i < 30; ++i) Advance(20);
    // Stops the test here if nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(_layer.calls.empty());
    EXPECT_EQ(_layer.calls.back(), "tap hint Cell 0 70");
    Cell(0).Button()->Press();
    EXPECT_EQ(_layer.calls.back(), "hide tutorials");
    // Sixty steps of 20 milliseconds are 1.2 seconds, just past the one-second wait. The hint goes
    // to the cell after the one tapped.
    for (int i = 0; i < 60; ++i) Advance(20);
    EXPECT_EQ(_layer.calls.back(), "tap hint Cell 1 70") << "a second after the tap";
    // Another 5 seconds bring the total since the tap to 6.2. The tapped cell is still selected,
    // so the select button is there to point at.
    for (int i = 0; i < 250; ++i) Advance(20);
    EXPECT_EQ(_layer.calls.back(), "tap hint Select 70") << "five seconds after the last tap";
    // Confirming the choice is what ends the hints: the flag in the save goes off.
    _selector->_selectButton->Press();
    EXPECT_FALSE(Save().Tutorials().ShowSelector3Tutorial);
}

}  // namespace
