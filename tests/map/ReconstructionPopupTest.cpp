// The map hub's reconstruction panels with their resource cells, and the tools popup a cell
// opens, from the shipped hub document and the popup's scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "economy/EconomyLinks.h"
#include "map/MapObjectsController.h"
#include "map/MapPopupsContent.h"
#include "map/NotEnoughToolsPopup.h"
#include "map/RenovationMapScreen.h"
#include "map/ui/ReconstructionPopup.h"
#include "map/MapTestSupport.h"
#include "platform/scene/SceneManager.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"
#include "ui/kit/CurrencyControl.h"

namespace {

using Game::Currency;
using Game::GameSaveData;

/// One gem-and-plane cell at 4 gems a missing tool, with a minute's reconstruction; a ruin priced
/// in an unknown currency and bucks.
class ReconstructionPanelTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::MapPopupsContent::Register();
        MapTests::RegisterHubDocumentKinds();
        // The current links are copied and two of them replaced before installing, so the others
        // keep what the base fixture set up.
        auto links = Game::EconomyLinks::Current();
        links.Store = _neighbours;
        links.Recycling = _neighbours;
        Game::EconomyLinks::Install(links);
        // Both objects start unlocked. The convert value prices a missing unit at 4 of currency 0,
        // which the tests below read back as gems.
        _mapBlock = MapTests::ReadBlock<Game::MapSettings>(R"({"_mapScene": "PanelsWorld", "_unlockedObjects": ["cell", "ruin"], "_objects": ["cell", "ruin"],
            "_resourceConvertValue": {"currency": 0, "value": 4},
            "_reconstructedObjects": [{"id": "cell", "reconstructionTime": 60.0, "rewards": []}]})");
        // "cell" costs 30 gems and 5 planes, in that order, which is also the order of its cells:
        // index 0 is gems, index 1 planes. In "ruin" the entry with currency 77 is there to be
        // dropped, leaving 40 bucks.
        _productsBlock = MapTests::ReadBlock<Game::ProductsSettings>(R"({"_priceDescriptors": [
            {"id": "cell", "price": [{"currency": 0, "value": 30}, {"currency": 21, "value": 5}]},
            {"id": "ruin", "price": [{"currency": 77, "value": 9}, {"currency": 3, "value": 40}]}]})");
        // The model works on the save singleton's map data. Renovating through the screen's panel
        // shows up in this model's object states, which the tests read.
        _model = std::make_unique<Game::MapObjectsController>(GameSaveData::Instance()->MapData, _mapBlock, _productsBlock);
        // The hub alone: the panels need no map objects.
        Platform::SceneManager::RegisterSceneBuilder("PanelsWorld", [](Platform::Scene& scene) { Game::RenovationMapScreen::AddHub(scene); });
        // An already completed task stands in for the world download, so showing the map doesn't
        // wait for one.
        Game::RenovationMapScreen::SetWorldDownload([](const std::string&) { return Platform::CompletedTask(); });
        Game::RenovationMapScreen::ShowCurrentMap(std::nullopt, {}, {});
        // The lambda stores the screen as it polls, so `_screen` is set once the wait succeeds;
        // the assertion stops the test before a null screen is used.
        ASSERT_TRUE(StepUntil([&] { return (_screen = Game::RenovationMapScreen::Current()) != nullptr; }));
        // Short on both counts: 20 of 30 gems and 2 of 5 planes. Set before the subscription, so
        // these starting amounts don't appear among the recorded changes.
        SetBalances(20, 2);
        _placements.clear();
        // Records each change as name, delta and placement, for example "Gems 10 auto_add_gems",
        // so a test can check both the amounts and their order.
        _changed = GameSaveData::Instance()->CurrencyChanged.Subscribe(
            [this](std::int32_t index, std::int32_t, std::int32_t delta, const std::string& placement) {
                _placements.push_back(Game::CurrencyInfo::Name(static_cast<Currency>(index)) + " " + std::to_string(delta) + " " +
                                      placement);
            });
    }
    void TearDown() override {
        // The callback captures `this`, so it is dropped before the rest of the fixture is taken
        // down.
        _changed.Reset();
        _model.reset();
        ResultScreenTest::TearDown();
    }

    static void SetBalances(std::int32_t gems, std::int32_t planes) {
        GameSaveData::Instance()->SetCurrency(Currency::Gems, gems, "test");
        GameSaveData::Instance()->SetCurrency(Currency::Plane, planes, "test");
    }
    static std::int32_t Owned(Currency currency) { return GameSaveData::Instance()->GetCurrency(currency); }

    // Goes through the screen's selection handler, as a tap on an unlocked object would, and so
    // ends in the expansion popup; ruined objects use the other panel.
    Game::ReconstructionPopup& OpenCellPanel() {
        _screen->OnUnlockedObjectSelected("cell");
        return *_screen->_expansionPopup.Get();
    }
    // Returns the raw label texts in price order, colour tags included, so a shortage is visible
    // in the string itself.
    static std::vector<std::string> Counters(const Game::ReconstructionPopup& panel) {
        std::vector<std::string> texts;
        for (const auto& cell : panel.Cells()) texts.push_back(cell->_counter->GetText());
        return texts;
    }
    Game::NotEnoughToolsPopup* LoadedToolsPopup() {
        Game::NotEnoughToolsPopup* popup = nullptr;
        // Waiting for Interactable matters as well as finding the popup, because the tests press
        // its buttons straight away. If none turns up the result is null, which callers assert on
        // first.
        StepUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::NotEnoughToolsPopup>()) && popup->Interactable(); });
        return popup;
    }
    /// Frames until the popup is gone and `refreshed` holds (its opener hears the close after the unload).
    bool ToolsPopupGone(const std::function<bool()>& refreshed = [] { return true; }) {
        // The second condition is evaluated after the popup is gone, since && stops at the first
        // false one.
        return StepUntil([&] { return !Platform::SceneManager::FindFirstObjectByType<Game::NotEnoughToolsPopup>() && refreshed(); });
    }

    Game::MapSettings _mapBlock;
    Game::ProductsSettings _productsBlock;
    std::unique_ptr<Game::MapObjectsController> _model;
    Game::RenovationMapScreen* _screen = nullptr;
    std::vector<std::string> _placements;
    Platform::Subscription _changed;
};

TEST_F(ReconstructionPanelTest, CellsShowTheOwnedAmountInTheShortColourAndOfferTheMissingTools) {
    struct Case {
        std::int32_t planes;
        const char* text;
        bool buy;
        std::int32_t missing;
    };
    // The missing amount is the price less what is owned, but not below zero: 2 of 5 lacks 3,
    // while 7 of 5 lacks 0 and not -2.
    for (const Case& c : {Case{2, "<color=#FF0000>2</color>/5", true, 3}, Case{5, "5/5", false, 0}, Case{7, "7/5", false, 0}}) {
        SCOPED_TRACE(c.text);
        // With 30 gems the gem price is covered, so opening the panel needs no top-up and the
        // plane balance is all that varies.
        SetBalances(30, c.planes);
        auto& panel = OpenCellPanel();
        ASSERT_EQ(panel.Cells().size(), 2u) << "one cell per entry, each opening replacing the last";
        auto& planes = *panel.Cells()[1].Get();
        EXPECT_EQ(planes.ResourceType(), Currency::Plane);
        EXPECT_EQ(planes._counter->GetText(), c.text);
        EXPECT_EQ(planes._notEnoughResourcesContainer->GetGameObject().ActiveSelf(), c.buy);
        EXPECT_EQ(planes._enoughResourcesContainer->GetGameObject().ActiveSelf(), !c.buy);
        EXPECT_EQ(planes.NotEnoughResourcesCount(), c.missing);
        panel.Hide();
    }
    // 0.5 x 255 is 127.5, which rounds up to 128, or 80 in hex; the alpha of 0.2 leaves no trace
    // in the text.
    EXPECT_EQ(Game::RenovationResourceCell::HexRgb({0.5f, 1.0f, 0.0f, 0.2f}), "80FF00");
}

TEST_F(ReconstructionPanelTest, GemsAreToppedUpOnOpeningAndBeforeTheRenovationWhateverTheBuyButtonSpent) {
    auto& panel = OpenCellPanel();
    EXPECT_TRUE(panel.IsActive());
    // Opening adds just the difference to the price: 30 - 20 = 10 gems.
    EXPECT_EQ(Owned(Currency::Gems), 30);
    EXPECT_EQ(_placements, (std::vector<std::string>{"Gems 10 auto_add_gems"}));
    StepUntil(2.0);
    EXPECT_EQ(_hud->GetCurrencyControl(Currency::Gems)->Value(), 30) << "the gem counter follows";
    EXPECT_EQ(Counters(panel), (std::vector<std::string>{"30/30", "<color=#FF0000>2</color>/5"}));

    // Emptied so that the next check sees nothing but what the renovate button causes; with 30
    // gems already owned no second top-up is due.
    _placements.clear();
    panel._renovateButton->Press();
    EXPECT_TRUE(_placements.empty()) << "too few planes: nothing spent";
    EXPECT_EQ(_console.Count("ReconstructionPopup: hint not_enough_resources_key"), 1u);
    EXPECT_TRUE(panel.IsActive());

    // The plane cell's buy button: three missing planes at 4 gems each.
    panel.Cells()[1]->_notEnoughButton->Press();
    auto* tools = LoadedToolsPopup();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->Parameters().Count, 3);
    EXPECT_EQ(tools->Parameters().TargetValue, 5);
    EXPECT_EQ(tools->Parameters().Price, Game::ResourceValue(Currency::Gems, 12));
    EXPECT_EQ(tools->_counter->GetText(), "3");
    EXPECT_EQ(tools->_purchaseAmount->GetText(), "12");
    tools->_purchaseButton->Press();
    EXPECT_TRUE(ToolsPopupGone([&] { return Counters(panel)[1] == "5/5"; })) << "the cell refreshed as the popup closed";
    // Three planes at 4 gems cost 12, so 30 - 12 = 18 gems remain and the planes go from 2 to 5.
    EXPECT_EQ(Owned(Currency::Gems), 18);
    EXPECT_EQ(Owned(Currency::Plane), 5);
    // The gem cell still reads 30/30 although 18 gems are owned, so a counter's text is no proof
    // of the balance.
    EXPECT_EQ(Counters(panel), (std::vector<std::string>{"30/30", "5/5"})) << "only the buying cell refreshes";

    _placements.clear();
    panel._renovateButton->Press();
    // The top-up comes first and covers what the plane purchase took, 30 - 18 = 12 gems; then the
    // price is spent entry by entry. Without that order the gem payment would exceed the balance.
    EXPECT_EQ(_placements, (std::vector<std::string>{"Gems 12 auto_add_gems", "Gems -30 renovate_object", "Plane -5 renovate_object"}));
    EXPECT_EQ(_model->GetObjectState("cell"), Game::MapObjectStateType::Reconstructing);
    // IsActive turns false at once, while the game object stays on until the out-animation has
    // played; hence the steps before the next check.
    EXPECT_FALSE(panel.IsActive());
    StepUntil(5.0);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf()) << "hidden once its out-animation ended";
}

TEST_F(ReconstructionPanelTest, TheToolsPopupRecountsAfterRecyclingAndClosesOnceNothingIsMissing) {
    auto& panel = OpenCellPanel();
    panel._recyclingButton->Press();
    EXPECT_EQ(_console.Count("ReconstructionPopup: hint not_available_yet_key"), 1u) << "recycling is not open yet";
    // The same button now opens recycling instead of showing the hint.
    _neighbours->recyclingAvailable = true;
    panel._recyclingButton->Press();
    ASSERT_TRUE(_neighbours->recyclingClosed);
    SetBalances(30, 3);
    // The neighbour keeps the close callback it was handed. Exchanging it for an empty one before
    // the call means a later check that it is set proves a new opening, not this old one.
    std::exchange(_neighbours->recyclingClosed, {})();
    EXPECT_EQ(Counters(panel)[1], "<color=#FF0000>3</color>/5") << "every cell refreshed as recycling closed";

    panel.Cells()[1]->_notEnoughButton->Press();
    auto* tools = LoadedToolsPopup();
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->Parameters().Count, 2);
    // Each row recycles up to a new plane balance: 4 of 5 leaves 1 missing at 4 gems, 5 of 5
    // leaves 0 at no cost, and that second row is the one that closes the popup.
    for (const auto& [planes, count, closes] : {std::tuple{4, 1, false}, std::tuple{5, 0, true}}) {
        SCOPED_TRACE(planes);
        tools->_recyclingButton->Press();
        ASSERT_TRUE(_neighbours->recyclingClosed);
        // The balance changes while recycling is still open; the popup recounts when the close
        // callback runs.
        SetBalances(30, planes);
        std::exchange(_neighbours->recyclingClosed, {})();
        EXPECT_EQ(tools->Parameters().Count, count);
        EXPECT_EQ(tools->Parameters().Price, Game::ResourceValue(Currency::Gems, 4 * count));
        EXPECT_EQ(tools->_purchaseAmount->GetText(), std::to_string(4 * count));
        if (!closes) {
            // Fifty frames give a mistaken close time to show, since the popup wouldn't vanish in
            // the same call.
            for (int frame = 0; frame < 50; ++frame) Step();
            EXPECT_NE(Platform::SceneManager::FindFirstObjectByType<Game::NotEnoughToolsPopup>(), nullptr);
        }
    }
    EXPECT_TRUE(ToolsPopupGone([&] { return Counters(panel)[1] == "5/5"; }));
}

TEST_F(ReconstructionPanelTest, AShortPurchaseOpensTheStoreAndKeepsThePopup) {
    SetBalances(0, 0);
    auto& panel = OpenCellPanel();
    // Opening the panel has just topped the gems up to the price, so they are lowered again
    // afterwards. Five missing planes cost 5 x 4 = 20 gems and 3 are owned, which makes the
    // purchase fall short.
    SetBalances(3, 0);
    panel.Cells()[1]->_notEnoughButton->Press();
    auto* tools = LoadedToolsPopup();
    ASSERT_NE(tools, nullptr);
    tools->_purchaseButton->Press();
    EXPECT_EQ(_neighbours->calls.back(), "store 2 not_enough_tools_popup");
    // The failed purchase leaves the planes untouched, and the popup stays open until its touch
    // blocker is pressed.
    EXPECT_EQ(Owned(Currency::Plane), 0);
    tools->_touchBlocker->Press();
    EXPECT_TRUE(ToolsPopupGone());
}

TEST_F(ReconstructionPanelTest, AnUnknownCurrencyIsLeftOutOfThePriceAndTheRuinOpensTheOtherPanel) {
    // The message is already there when the test body starts, as the price was read during SetUp.
    // It is counted once, so further use of the price mustn't report it again.
    EXPECT_EQ(_console.Count("Map: the price of 'ruin' names the unknown currency 77; that entry is left out."), 1u);
    ASSERT_NE(_model->GetObjectPriceDescriptor("ruin"), nullptr);
    EXPECT_EQ(_model->GetObjectPriceDescriptor("ruin")->price, (std::vector<Game::ResourceValue>{{Currency::Bucks, 40}}));
    // A ruined object goes to the reconstruction popup, and the expansion popup must stay closed.
    _screen->OnRuinedObjectSelected("ruin");
    auto& panel = *_screen->_reconstructionPopup.Get();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_FALSE(_screen->_expansionPopup->IsActive());
    ASSERT_EQ(panel.Cells().size(), 1u);
    EXPECT_EQ(panel.Cells()[0]->ResourceType(), Currency::Bucks);

    // Show and Hide are idempotent; the touch blocker hides.
    panel.Show();
    panel._touchBlocker->Press();
    EXPECT_FALSE(panel.IsActive());
    panel.Hide();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(ReconstructionPanelTest, APanelWithoutAnAnimationShowsAndHidesAtOnceAndNoPriceMakesNoCell) {
    auto& panel = *_screen->_expansionPopup.Get();
    // DestroyImmediate removes the component at once, so the Show below already finds no animation
    // to play.
    Platform::Object::DestroyImmediate(panel.GetGameObject().GetComponent<Wendax::UI::UIBaseAnimatedElement>());
    // No price descriptor has this id, so the panel is set up with an empty list of cells instead
    // of failing.
    panel.Initialize("nothing", *_model);
    EXPECT_TRUE(panel.Cells().empty());
    panel.Show();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    panel.Hide();
    // With no out-animation to wait for, the object is off as soon as Hide returns, with no frames
    // stepped in between.
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
}

}  // namespace
