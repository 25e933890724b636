// The pack-opening screen: the held row and the selected type, the multiple-open buttons, the
// press that owns the items before the reveal, the reveal's grid and delays, closing during the
// reveal, a press that cannot draw, the one-screen-at-a-time flag, and the variant panel's row
// after a pack opened from it.
#include "decor/OpenInventoryPackPopup.h"
#include "decor/OpenInventoryPackPopupContent.h"

#include <gtest/gtest.h>

#include "decor/DecorTestSupport.h"
#include "decor/InventoryController.h"
#include "decor/RedecorSelector.h"
#include "framework/records/WenGameSettings.h"
#include "platform/device/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/TempDataFolder.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using namespace Game;
using DecorTests::FurnitureCategory;
using DecorTests::FurnitureObject;
using DecorTests::Child;
using Platform::GameObject;
using P = InventoryPackType;
using C = RedecorCategoryType;

/// Stand-in decoration cell of the catalogue: records the slots it was given.
class RecordingDecorCell final : public IDecorationUIItem {
public:
    // Declared because the copy constructor below suppresses the implicit default constructor.
    RecordingDecorCell() = default;
    // Copies the base but not the slot, so a cell made from the template holds null until Init
    // gives it one of its own.
    RecordingDecorCell(const RecordingDecorCell& other) : IDecorationUIItem(other) {}
    // Keeps the shared slot itself; the index and the flag are ignored, since the decoration test
    // reads nothing but the slot.
    void Init(const std::shared_ptr<DecorationLibrarySlot>& value, int, bool) override { slot = value; }
    void SetShowTierBg(bool) override {}
    void StartLoadingIfNeeded() override {}
    std::shared_ptr<DecorationLibrarySlot> slot;

protected:
    // Returns the concrete type, so a copy made through the base class is still a
    // RecordingDecorCell. The static_cast in the decoration test relies on that.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RecordingDecorCell>(*this); }
};

// Wires a small hand-made scene into the screen's fields, as the scene document does for the
// shipped variant of the fixture. The fields point at children of the root, and the tests press
// and inspect the controls through those same fields.
void BuildScreen(OpenInventoryPackPopup& screen, GameObject& root) {
    screen.SetRootCanvasGroup(root.GetComponent<Platform::CanvasGroup>());
    screen._shade = &Child<Platform::Image>(root, "Shade");
    screen._title = &Child<Platform::RectTransform>(root, "Title");
    screen._tapToOpenButtons.emplace_back(&Child<Wendax::UI::WenButton>(root, "Tap to open"));
    screen._tapToContinueButtons.emplace_back(&Child<Wendax::UI::WenButton>(root, "Tap to continue"));
    screen._showMoreButton = &Child<Wendax::UI::WenButton>(root, "Show more");
    screen._infoButton = &Child<Wendax::UI::WenButton>(root, "Info");
    screen._closeButton = &Child<Wendax::UI::WenButton>(root, "Close");

    auto& pack = root.CreateChild("Pack");
    auto& player = pack.AddComponent<Platform::Animation>();
    // The names have to match the clips the pack plays: appearing uses jump and then idle, moving
    // down uses hide. Half a second each keeps the runs short.
    for (const auto* clip : {"idle", "jump", "hide", "open"}) player.AddClip({clip, 0.5f});
    screen._animatedPack = &pack.AddComponent<AnimatedGatchaPack>();

    auto& rowScroll = Child<Platform::ScrollRect>(root, "Row");
    screen._packsScroll = &rowScroll;
    // The entry is the template of the held row. It needs its own button, because pressing an
    // entry is how a test changes the selected type.
    auto& entry = Child<OpenPack_PackInfo>(rowScroll.GetGameObject(), "Entry");
    entry._countText = &Child<Platform::Text>(entry.GetGameObject(), "Count");
    entry._icon = &Child<Platform::Image>(entry.GetGameObject(), "Icon");
    entry._button = &entry.GetGameObject().AddComponent<Wendax::UI::WenButton>();
    screen._packTemplate = &entry;

    auto& buttons = Child<OpenInventoryPack_OpenButtons>(root, "Open buttons");
    // The container is a sibling of the template button, not its parent, so the template stays
    // apart from what is put into the container.
    buttons._container = &Child<Platform::RectTransform>(buttons.GetGameObject(), "Container");
    auto& button = Child<OpenInventoryPackButton>(buttons.GetGameObject(), "Button");
    button._button = &button.GetGameObject().AddComponent<Wendax::UI::WenButton>();
    button._countText = &Child<Platform::Text>(button.GetGameObject(), "Text");
    button._fade = &Child<Platform::Image>(button.GetGameObject(), "Fade");
    buttons._buttonTemplate = &button;
    screen._multipleOpenButtons = &buttons;

    // A scroll view holding a grid, for each kind of cell.
    auto grid = [&root](const std::string& name, Platform::ObjectRef<Platform::ScrollRect>& scroll,
                        Platform::ObjectRef<Platform::GridLayoutGroup>& layout) -> GameObject& {
        // Fills both of the screen's references through the parameters and returns the grid's
        // object, so that the caller can hang its cell template straight under that grid.
        scroll = &Child<Platform::ScrollRect>(root, name);
        layout = &Child<Platform::GridLayoutGroup>(scroll->GetGameObject(), "Grid");
        return layout->GetGameObject();
    };
    // One call sets the scroll, the grid and the parent of the template. The template's content is
    // a recording preview, so no real 3D preview is needed.
    auto& cell = Child<RedecorNewItem>(grid("Furniture", screen._furnitureScroll, screen._furnitureGrid), "Cell");
    cell._root = cell.GetComponent<Platform::RectTransform>();
    cell._content = &Child<DecorTests::RecordingPreview>(cell.GetGameObject(), "Preview");
    // The template is switched off. A cell found active after the reveal was therefore switched on
    // by the screen and did not merely inherit the state.
    cell.GetGameObject().SetActive(false);
    screen._furnitureCellTemplate = &cell;
    auto& decorCell = Child<RecordingDecorCell>(grid("Decor", screen._decorScroll, screen._decorGrid), "Cell");
    decorCell.GetGameObject().SetActive(false);
    screen._decorCellTemplate = &decorCell;

    screen._infoRoot = &Child<Platform::RectTransform>(root, "Info root");
    // One panel serves as the template for both the furniture and the decoration information, as
    // these tests do not tell the two apart.
    auto& info = Child<InventoryPackPopupInfo>(root, "Info panel");
    info.GetGameObject().AddComponent<Wendax::UI::UICanvasGroupAnimatedElement>();
    info._okButton = &Child<Wendax::UI::WenButton>(info.GetGameObject(), "OK");
    info.GetGameObject().SetActive(false);
    screen._furnitureInfoTemplate = &info;
    screen._decorInfoTemplate = &info;
}

class OpenInventoryPackPopupTest : public ScreensTests::ScreensTest {
protected:
    // The settings, save provider and furniture catalogue are put in place before the scene is
    // registered, so the screen finds them when a test opens it. Both listed packs hold 5 items,
    // which gives the counts checked below: one pack yields 5 pieces, two yield 10. The last open
    // count, 10, is more than the packs held in the tests that read its button, so that button is
    // the faded one.
    void SetUp() override {
        ScreensTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
        Platform::Resources::RegisterText("GameSettings", R"({"_inventorySettings": {"_packs": [
            {"PackType": 11, "Items_Total": 5}, {"PackType": 12, "Items_Total": 5}]},
            "_inventoryPackOpenSettings": {"MultipleOpenCounts": [1, 2, 10]}})");
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        DecorTests::UseFurniture(R"({"_categories": [)" + FurnitureCategory("Sofa", C::Sofa, {FurnitureObject("sofa", 19)}) + "," +
                                 FurnitureCategory("Chair", C::Chair, {FurnitureObject("chair", 16)}) + "]}");
        RegisterScene();
    }
    // Virtual so that a derived fixture can swap the scene and keep the rest of SetUp. The call
    // comes from SetUp, after construction, so the override is the one that runs.
    virtual void RegisterScene() { RegisterScreen<OpenInventoryPackPopup>(BuildScreen); }
    // Looks the save data up anew at each call instead of keeping a reference. The restart test
    // needs this, because it drops the save data and loads it again halfway through.
    InventorySaveData& Inventory() { return GameSaveData::Instance()->Inventory; }
    void Hold(P type, int count) {
        // Packs are stored one by one, so three of a type make three entries and the size of
        // Packs() is the total number held.
        for (int i = 0; i < count; ++i) Inventory().AddPack(type);
    }
    // Asks for the screen and then runs frames until it exists and takes input, so a caller can
    // press its buttons straight away. The callback's flag is appended to results, which is how
    // the tests learn that the screen has closed.
    OpenInventoryPackPopup& Open(OpenInventoryPackPopup::Input input) {
        OpenInventoryPackPopup::ShowIfNotShown(std::move(input), [this](const OpenInventoryPackPopup::Output& output) {
            results.push_back(output.ItemsWasAddedToOpenedCategory);
        });
        OpenInventoryPackPopup* screen = nullptr;
        // The predicate looks the screen up again at each try and assigns it as it goes, so the
        // pointer is already set when the wait ends.
        RunUntil([&] { return (screen = Find<OpenInventoryPackPopup>()) != nullptr && screen->Interactable(); });
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Leaves FurnitureMode at its default. The category is that of the pin the screen was opened
    // for, which decides what the packs draw and what counts as added to the opened category.
    static OpenInventoryPackPopup::Input Furniture(P type, C category = C::Sofa) {
        OpenInventoryPackPopup::Input input;
        input.PackType = type;
        input.RedecorCategoryType = category;
        return input;
    }
    static std::vector<Platform::ObjectRef<OpenInventoryPackButton>> Buttons(OpenInventoryPackPopup& screen) {
        // The buttons come in the order of MultipleOpenCounts: with the settings above, index 0
        // opens 1 pack, index 1 opens 2 and index 2 opens 10.
        return screen._multipleOpenButtons->Buttons();
    }

    TestSupport::TempDataFolder _data{TestSupport::TestContent::None};
    // One entry for each callback received. Waiting for it to be non-empty is waiting for the
    // screen to finish closing.
    std::vector<bool> results;
};

TEST_F(OpenInventoryPackPopupTest, TheRowShowsHeldTypesAndTooFewPacksFadeTheirButtons) {
    // Three kinds are held and the one asked for, gold, is not among them, so this covers both the
    // fallback selection and the filter by mode.
    Hold(P::Furniture_Green, 3);
    Hold(P::Furniture_Gray, 1);
    Hold(P::Decor_Gray, 2);
    auto& screen = Open(Furniture(P::Furniture_Gold));
    ASSERT_NE(screen.SelectedPack(), nullptr);
    EXPECT_EQ(screen.SelectedPack()->PackType(), P::Furniture_Gray) << "a type not held: the first held in ascending order";
    std::vector<P> shown;
    for (const auto& entry : screen.AllPacks())
        if (entry->GetGameObject().ActiveSelf()) shown.push_back(entry->PackType());
    EXPECT_EQ(shown, (std::vector<P>{P::Furniture_Gray, P::Furniture_Green})) << "furniture mode, held only";

    // The second entry, as the row is in ascending order of type. The press moves the selection
    // from the single gray pack to the three green ones, which is what the buttons are measured
    // against next.
    screen.AllPacks()[1]->_button->Press();  // Furniture_Green, 3 held
    // With 3 held, the buttons for 1 and 2 are usable and the one for 10 is not.
    for (const auto& button : Buttons(screen)) EXPECT_EQ(button->Button()->Interactable(), button->Count() <= 3) << button->Count();
    Buttons(screen)[2]->Button()->Press();
    // 3 green, 1 gray and 2 decoration packs make the 6 entries, so none was taken.
    EXPECT_EQ(Inventory().Packs().size(), 6u) << "a faded button opens nothing";
}

TEST_F(OpenInventoryPackPopupTest, TwoPacksOfFiveAreOwnedAtThePressAndRevealTenCellsInThreeColumns) {
    Hold(P::Furniture_Green, 3);
    auto& screen = Open(Furniture(P::Furniture_Green));
    // Index 1 opens two packs: 2 x 5 items are added and 3 - 2 = 1 pack is left.
    Buttons(screen)[1]->Button()->Press();
    // No frame has run since the press, so the items are granted and the packs removed inside the
    // press itself. The reveal merely shows what is already saved, which is why closing it early
    // costs nothing.
    EXPECT_EQ(Inventory().Furniture().size(), 10u) << "owned at the press";
    EXPECT_EQ(Inventory().Packs().size(), 1u);
    EXPECT_EQ(screen.SelectedPack()->Count(), 1);
    EXPECT_TRUE(screen.IsRevealing());
    EXPECT_TRUE(screen.CurrentOutput().ItemsWasAddedToOpenedCategory) << "the main pin's sofa";
    const auto& grid = *screen._furnitureGrid;
    // Ten cells fall in the three-column step of AdaptGridLayout, with cells of 230 instead of the
    // larger 244.
    EXPECT_EQ(grid.ConstraintCount, 3);
    EXPECT_FLOAT_EQ(grid.CellSize.x, 230.0f);
    EXPECT_FLOAT_EQ(grid.Spacing.y, 40.0f);
    EXPECT_EQ(screen.FurnitureCells().size(), 10u);

    // Cells appear one after another, so their state is read only once the reveal has ended; by
    // then each has to be active and back at full scale.
    ASSERT_TRUE(RunUntil([&] { return !screen.IsRevealing(); }));
    for (const auto& cell : screen.FurnitureCells()) {
        EXPECT_TRUE(cell->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(cell->GetTransform().LocalScale().x, 1.0f);
    }
    EXPECT_TRUE(screen._tapToContinueButtons[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.CurrentInput().PackType, P::Furniture_Green);
    // Closing by the continue button hands the output to the callback, so the flag checked above
    // should arrive there unchanged.
    screen._tapToContinueButtons[0]->Press();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(OpenInventoryPackPopupTest, DecorationModeFillsTheCataloguesCellsInTheDecorationGrid) {
    // The catalogue has a single slot, so whichever way the draw falls each item is a cup, and the
    // test needs no fixed random seed.
    DecorTests::UseItems(R"({"_decorationCategories": [)" +
                         DecorTests::DecorCategory(DecorationCategoryType::TableDecor, {DecorTests::Slot("cup", DecorationCategoryType::TableDecor)}) +
                         "]}");
    Hold(P::Decor_Gray, 1);
    // Held so that the mode has something to filter out.
    Hold(P::Furniture_Gray, 1);
    // Built by hand because the Furniture helper fills in only the furniture fields. No pack type
    // is given, so the screen has to choose one itself.
    OpenInventoryPackPopup::Input input;
    input.FurnitureMode = false;
    input.DecorationCategoryType = DecorationCategoryType::TableDecor;
    auto& screen = Open(input);
    ASSERT_NE(screen.SelectedPack(), nullptr);
    EXPECT_EQ(screen.SelectedPack()->PackType(), P::Decor_Gray) << "decoration mode lists decoration packs only";
    Buttons(screen)[0]->Button()->Press();
    ASSERT_EQ(screen.DecorCells().size(), 5u) << "an unknown decoration type: the 5-item default";
    // The cast holds because the template is a RecordingDecorCell and its Clone keeps the type.
    for (const auto& cell : screen.DecorCells()) EXPECT_EQ(static_cast<RecordingDecorCell&>(*cell).slot->SlotGuid(), "cup");
    EXPECT_TRUE(screen._decorScroll->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen._furnitureScroll->GetGameObject().ActiveSelf());
    EXPECT_EQ(Inventory().DecorSlots().size(), 5u);
    EXPECT_TRUE(screen.CurrentOutput().ItemsWasAddedToOpenedCategory);
    // Five cells are still within the two-column step, which runs up to six.
    EXPECT_EQ(screen._decorGrid->ConstraintCount, 2);
}

TEST_F(OpenInventoryPackPopupTest, ClosingDuringTheRevealStopsItAndLosesNothing) {
    Hold(P::Furniture_Gray, 2);
    int refreshes = 0;
    auto input = Furniture(P::Furniture_Gray, C::Chair);
    // Counts the requests to refresh the inventory. One pack opened and one early close must add
    // up to a single request, so interrupting the reveal neither skips nor doubles it.
    input.ShouldUpdateInventory = [&] { ++refreshes; };
    auto& screen = Open(input);
    Buttons(screen)[0]->Button()->Press();
    // A few frames let the reveal get under way. With five cells 0.1 s apart, the last would be
    // due only after half a second.
    RunFrames(5);
    screen._closeButton->Press();
    // Checked right after the press, without running a frame: the reveal stops at once and does
    // not wait for the closing animation.
    EXPECT_FALSE(screen.IsRevealing());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // The full five of one pack, although the cells had not all been revealed.
    EXPECT_EQ(Inventory().Furniture().size(), 5u);
    EXPECT_EQ(Inventory().Packs().size(), 1u) << "no pack comes back";
    EXPECT_EQ(refreshes, 1);
}

TEST_F(OpenInventoryPackPopupTest, APressThatCannotDrawKeepsThePackAndRevealsNothing) {
    Hold(P::Furniture_Gray, 1);
    // Created before the press, so that it catches the message the failed draw writes.
    Platform::ConsoleCapture log;
    // The fixture's catalogue has sofas and chairs only, so a draw for this category finds
    // nothing. The draw has to fail before the pack is taken, or the player would pay for no
    // items.
    auto& screen = Open(Furniture(P::Furniture_Gray, C::Bathtubs));
    Buttons(screen)[0]->Button()->Press();
    EXPECT_EQ(Inventory().Packs().size(), 1u);
    EXPECT_TRUE(Inventory().Furniture().empty());
    EXPECT_FALSE(screen.IsRevealing());
    EXPECT_EQ(log.Count("No Category Bathtubs"), 1u);
    screen._closeButton->Press();
    // The failed press must not leave the screen stuck: it still closes and still reports.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
}

TEST_F(OpenInventoryPackPopupTest, OnlyOneScreenAtATime) {
    Hold(P::Furniture_Gray, 1);
    auto& screen = Open(Furniture(P::Furniture_Gray));
    // Asked for while the first screen is up. The request is to be dropped, not queued.
    OpenInventoryPackPopup::ShowIfNotShown(Furniture(P::Furniture_Gray), [this](const auto&) { results.push_back(false); });
    // Gives a second screen time to appear, so that the count of one below means something.
    RunFrames(10);
    EXPECT_EQ(Platform::SceneManager::FindObjectsByType<OpenInventoryPackPopup>().size(), 1u);
    screen.InternalClose();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // The flag has to be down by the time the callback has run. Otherwise the next request, made
    // just below, would be dropped as well.
    EXPECT_FALSE(OpenInventoryPackPopup::IsShown());
    auto& again = Open(Furniture(P::Furniture_Gray));
    EXPECT_NE(&again, nullptr);
}

TEST_F(OpenInventoryPackPopupTest, ANewPlayersOpenedPackIsStillOwnedAfterARestart) {
    // Gives the starting packs the way the game does for a new player, instead of through Hold.
    InventoryController().InitOnHouseOpen();
    // A copy, not a reference: it keeps the state before the opening for comparison after the save
    // data has been replaced.
    const auto packs = Inventory().Packs();
    const auto grays = std::count(packs.begin(), packs.end(), P::Furniture_Gray);
    ASSERT_GT(grays, 0) << "the first-house grant";
    // Taken as the base because the grant may have added furniture of its own; only the difference
    // of five is checked.
    const auto owned = Inventory().Furniture().size();
    auto& screen = Open(Furniture(P::Furniture_Gray));
    Buttons(screen)[0]->Button()->Press();
    screen.InternalClose();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // The save is forced and its success asserted first, since the checks below would say nothing
    // if no save had been written.
    ASSERT_TRUE(GameSaveData::SaveSafely(true));

    // Stands in for a restart: the loaded data is dropped and the provider set again, so the next
    // Instance() has to read what was saved. IsFirstLaunch being false shows that the data was
    // read and not created afresh.
    Wendax::WenGameSaveData::ResetForTests();
    Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    ASSERT_NE(GameSaveData::Instance(), nullptr);
    EXPECT_FALSE(GameSaveData::Instance()->IsFirstLaunch());
    EXPECT_EQ(Inventory().Furniture().size(), owned + 5);
    // One pack fewer in total and one gray fewer, so it was the opened pack that went and not
    // another.
    EXPECT_EQ(Inventory().Packs().size(), packs.size() - 1);
    const auto after = Inventory().Packs();
    EXPECT_EQ(std::count(after.begin(), after.end(), P::Furniture_Gray), grays - 1);
}

/// The scene of the shipped document instead of the test's own.
class ShippedOpenInventoryPackPopupTest : public OpenInventoryPackPopupTest {
protected:
    void RegisterScene() override {
        // The shipped content is made available before the scene is registered from it. The rest
        // of SetUp is kept, so the small catalogue and the pack counts still apply.
        TestSupport::TempDataFolder::UseShippedContent();
        OpenInventoryPackPopupContent::Register();
    }
};

TEST_F(ShippedOpenInventoryPackPopupTest, TheSceneOpensAPackByItsButtonsAndClosesByContinue) {
    Hold(P::Furniture_Green, 3);
    // Capturing starts before the screen is opened, so messages written while its parts are being
    // looked up are counted too.
    Platform::ConsoleCapture log;
    auto& screen = Open(Furniture(P::Furniture_Green));
    EXPECT_EQ(log.Count("OpenInventoryPackPopup:"), 0u) << "every part of the document is there";
    ASSERT_NE(screen.SelectedPack(), nullptr);
    EXPECT_EQ(screen.SelectedPack()->_countText->GetText(), "3");
    const auto buttons = Buttons(screen);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->Button()->IsInteractable());
    EXPECT_FALSE(buttons[2]->Button()->IsInteractable()) << "10 of 3 held";
    EXPECT_FALSE(screen._tapToContinueButtons[0]->GetGameObject().ActiveSelf());

    buttons[0]->Button()->Press();
    // The continue button was hidden before the press and the reveal has begun at it, so the order
    // is press, reveal, continue.
    ASSERT_TRUE(screen.IsRevealing());
    EXPECT_TRUE(screen._furnitureScroll->GetGameObject().ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !screen.IsRevealing(); }));
    std::size_t shown = 0;
    for (const auto& cell : screen.FurnitureCells()) {
        // The list may hold cells that are not in use, so only active ones are counted against the
        // five items of the pack.
        if (!cell->GetGameObject().ActiveSelf()) continue;
        ++shown;
        EXPECT_NE(cell->Object(), nullptr);
        // Compares the transforms by address: a cell has to sit directly under the grid, or the
        // layout would not place it.
        EXPECT_EQ(cell->GetTransform().Parent(), &screen._furnitureGrid->GetTransform()) << "revealed in the grid";
    }
    EXPECT_EQ(shown, 5u) << "one pack of five";
    EXPECT_FALSE(screen._animatedPack->GetGameObject().ActiveSelf()) << "the pack moved down and hid";
    auto& proceed = *screen._tapToContinueButtons[0];
    // The button is pressed only when it is visible, accepts input and has reached its full scale;
    // the end of the reveal alone does not promise that.
    ASSERT_TRUE(RunUntil([&] { return proceed.GetGameObject().ActiveInHierarchy() && proceed.IsInteractable() &&
                                      proceed.GetTransform().LocalScale().x > 0.99f; }));
    proceed.Press();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(Inventory().Packs().size(), 2u);
    EXPECT_EQ(Inventory().Furniture().size(), 5u);
    // Counts a shorter text than the check after opening, without the colon, and covers the whole
    // run up to the close.
    EXPECT_EQ(log.Count("OpenInventoryPackPopup"), 0u);
}

/// The level's variant panel along the bottom of a screen of 1080 x 1920 as the level canvas lays
/// it out (a row of cells 260 wide, 30 apart), over the event system and a raycaster, with the
/// shipped pack-opening screen; every part is touched through the input.
class PackFromTheVariantPanelTest : public ShippedOpenInventoryPackPopupTest {
protected:
    // Runs after the shipped fixture's SetUp, then adds what a real touch needs: a screen size, an
    // event system, and a canvas with a raycaster. The panel is built from the outside in, and its
    // templates are siblings in one grid.
    void SetUp() override {
        ShippedOpenInventoryPackPopupTest::SetUp();
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
        GameObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
        auto& canvas = GameObject::Create("LevelCanvas");
        canvas.AddComponent<Platform::RectTransform>().SetSizeDelta({1080.0f, 1920.0f});
        canvas.AddComponent<Platform::Canvas>();
        canvas.AddComponent<Platform::GraphicRaycaster>();
        auto& panel = canvas.CreateChild("Panel");
        // Switched off before its components are added, so that nothing in it wakes before its
        // references are set.
        panel.SetActive(false);
        auto& rect = panel.AddComponent<Platform::RectTransform>();
        // The anchors span the parent's width, so a size delta of 0 across means the full 1080,
        // and the pivot at the bottom makes the panel rise 560 from the lower edge.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
        rect.SetSizeDelta({0.0f, 560.0f});
        _panel = &panel.AddComponent<RedecorSelector>();
        _panel->_backButton = &Child<Wendax::UI::WenButton>(panel, "Back");
        _panel->_selectButton = &Child<Wendax::UI::WenButton>(panel, "Select");
        auto& grid = Child<Platform::HorizontalLayoutGroup>(panel, "Grid");
        grid.Spacing = 30.0f;
        // Without this the layout would share spare width among the cells, and the 260 wide cells
        // 30 apart would no longer hold.
        grid.ChildForceExpandWidth = grid.ChildForceExpandHeight = false;
        // Three cells take 3 x 260 + 2 x 30 = 840 and fit in 1000; the five pieces of a pack take
        // 5 x 260 + 4 x 30 = 1420, wider than the screen itself.
        _panel->_grid = Sized(grid.GetGameObject(), {1000.0f, 260.0f});
        auto& cell = Child<RedecorVariant>(grid.GetGameObject(), "Variant");
        cell._root = Sized(cell.GetGameObject(), {260.0f, 260.0f});
        cell._button = &cell.GetGameObject().AddComponent<Wendax::UI::WenButton>();
        cell._content = &Child<DecorTests::RecordingPreview>(cell.GetGameObject(), "Preview");
        cell._selectedOutline = &Child<Platform::Image>(cell.GetGameObject(), "Outline");
        _panel->_variantTemplate = &cell;
        auto& pack = Child<RedecorPackVariant>(grid.GetGameObject(), "Pack");
        pack._root = Sized(pack.GetGameObject(), {260.0f, 260.0f});
        pack._button = &pack.GetGameObject().AddComponent<Wendax::UI::WenButton>();
        _panel->_packVariantTemplate = &pack;
        _panel->_addMoreItems = Sized(Child<Platform::Image>(grid.GetGameObject(), "AddMore").GetGameObject(), {260.0f, 260.0f});
    }
    /// Centred in its parent, `size` big, drawn so that a touch meets it.
    static Platform::RectTransform* Sized(GameObject& object, Platform::Vector2 size) {
        auto* rect = object.GetComponent<Platform::RectTransform>();
        // With both anchors on one point the size delta is the size itself, whatever the parent
        // measures.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
        // Added only when missing, as the add-more cell already comes with an image.
        if (!object.GetComponent<Platform::Image>()) object.AddComponent<Platform::Image>();
        return rect;
    }
    /// A touch at the middle of the component's rectangle, through the input and the event system.
    ::testing::AssertionResult Touch(const Platform::Component& target) {
        const auto* rect = target.GetComponent<Platform::RectTransform>();
        // Empty when the component has no rectangle or the centre cannot be worked out; it then
        // fails with the object's name instead of touching some default point.
        const auto at = rect ? Platform::RectTransformUtility::PixelCenter(*rect) : std::nullopt;
        if (!at) return ::testing::AssertionFailure() << target.GetGameObject().Name() << " is not on a canvas";
        Platform::InputScript touches;
        // The finger goes down, comes up on the same spot a step later, and is then gone. Press
        // and release on one target make a click, and the empty last step leaves no finger behind
        // for the next touch.
        touches.Touch({{0, *at, Platform::TouchPhase::Began}}).Next().Touch({{0, *at, Platform::TouchPhase::Ended}}).Next().Touch({});
        touches.Play();
        // Play only starts the script; the frames run here are what carry it through the event
        // system.
        if (!RunUntil([&] { return touches.Finished(); })) return ::testing::AssertionFailure() << "the touch was not played";
        return ::testing::AssertionSuccess();
    }
    // True once a button is visible, accepts input and is within 1% of full scale, so that a touch
    // does not land while it is still growing in.
    static bool Settled(const Wendax::UI::WenButton& button) {
        return button.GetGameObject().ActiveInHierarchy() && button.IsInteractable() && button.GetTransform().LocalScale().x > 0.99f;
    }

    RedecorSelector* _panel = nullptr;
};

// A pin whose kind the player owns nothing of offers only the held pack; once it is opened the
// received pieces join the panel's row, each where it is drawn, so a touch on one previews that one
// (they were all left on the template's spot, under the add-more cell).
TEST_F(PackFromTheVariantPanelTest, ThePiecesOfAPackOpenedFromThePanelAreLaidOutInItsRowAndATouchPreviewsTheOneTouched) {
    // Replaces the fixture's catalogue with two sofas. The pieces drawn can then differ, so a
    // preview of the wrong cell can show up, and they all belong to the pin's category.
    DecorTests::UseFurniture(R"({"_categories": [)" +
                             FurnitureCategory("Sofa", C::Sofa, {FurnitureObject("sofa_a", 19), FurnitureObject("sofa_b", 19)}) + "]}");
    Hold(P::Furniture_Green, 1);
    auto options = std::make_shared<RedecorSelector::ShowOptions>();
    options->categoryType = C::Sofa;
    options->showPacks = options->showAddMore = true;
    std::vector<std::string> previewed;
    // Records what is previewed by identity. The list is captured by reference and lives for the
    // whole test.
    options->previewObjectCallback = [&](const std::shared_ptr<RedecorLibraryObject>& object) { previewed.push_back(object->GuidString()); };
    _panel->ShowVariants(options);
    // Waits for exactly one pack cell, the only thing to offer while no furniture is owned.
    ASSERT_TRUE(RunUntil([&] { return _panel->Packs().size() == 1 && Settled(*_panel->Packs()[0]->Button()); }));
    EXPECT_TRUE(_panel->Variants().empty()) << "nothing owned of the kind";

    ASSERT_TRUE(Touch(*_panel->Packs()[0]->Button()));
    OpenInventoryPackPopup* screen = nullptr;
    // The selected pack is awaited too, as the number held decides which open buttons can be used.
    ASSERT_TRUE(RunUntil([&] { return (screen = Find<OpenInventoryPackPopup>()) && screen->Interactable() && screen->SelectedPack(); }))
        << "the pack cell opens the pack-opening screen";
    // The button for one pack, the only one usable with a single pack held.
    auto* open = Buttons(*screen)[0]->Button();
    ASSERT_TRUE(RunUntil([&] { return Settled(*open); }));
    ASSERT_TRUE(Touch(*open));
    ASSERT_TRUE(RunUntil([&] { return !screen->IsRevealing() && Settled(*screen->_tapToContinueButtons[0]); }));
    ASSERT_TRUE(Touch(*screen->_tapToContinueButtons[0]));
    // Both the screen object and the flag have to be gone before the panel is examined, since the
    // received pieces join its row after the close.
    ASSERT_TRUE(RunUntil([&] { return !Find<OpenInventoryPackPopup>() && !OpenInventoryPackPopup::IsShown(); }));

    std::vector<RedecorVariant*> cells;
    for (const auto& cell : _panel->Variants())
        if (cell && cell->GetGameObject().ActiveInHierarchy()) cells.push_back(cell.Get());
    ASSERT_EQ(cells.size(), Inventory().Furniture().size()) << "a cell for each received sofa";
    ASSERT_GE(cells.size(), 2u);
    // Those whose middle is on the screen (the first ones at least); the row runs on past its right edge.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto at = Platform::RectTransformUtility::PixelCenter(*cells[i]->GetComponent<Platform::RectTransform>());
        ASSERT_TRUE(at);
        // The first two must be on the screen, so the loop cannot pass by skipping everything.
        ASSERT_TRUE(i >= 2 || at->x < 1080.0f) << "cell " << i << " at " << at->x;
        // A touch beyond the right edge of the 1080 wide screen could not meet the cell.
        if (at->x > 1080.0f) continue;
        SCOPED_TRACE("cell " + std::to_string(i) + " at " + std::to_string(at->x));
        // Emptied for each cell, so the check below sees the previews of this touch alone and also
        // fails on a second one.
        previewed.clear();
        ASSERT_TRUE(Touch(*cells[i]->Button()));
        EXPECT_EQ(previewed, std::vector<std::string>{cells[i]->NullableRedecorLibraryObject()->GuidString()});
        // Selection is exclusive: the touched cell is marked and the one before it loses its mark.
        for (std::size_t j = 0; j < cells.size(); ++j) EXPECT_EQ(cells[j]->IsSelected(), j == i) << "cell " << j;
    }
}

// Needs no fixture, because both functions are called on the class without a screen.
TEST(OpenInventoryPackPopupLayout, GridAndRevealDelaysFollowTheCellCount) {
    struct Case {
        std::size_t cells;
        int columns, top;
        float cell;
    };
    // The cases sit at the edges of the steps: columns go from 2 to 3 between 6 and 7 cells and
    // from 3 to 4 between 12 and 13. The top padding shrinks as rows are added, which keeps small
    // results lower on the screen, and at 10 cells the size has dropped from 244 to 230.
    const Case cases[] = {{0, 2, 430, 244}, {2, 2, 430, 244}, {3, 2, 250, 244}, {6, 2, 100, 244},
                          {7, 3, 90, 244},  {10, 3, 20, 230}, {12, 3, 20, 230}, {13, 4, 20, 230}};
    for (const auto& c : cases) {
        Platform::GridLayoutGroup grid;
        OpenInventoryPackPopup::AdaptGridLayout(grid, c.cells);
        EXPECT_EQ(grid.ConstraintCount, c.columns) << c.cells;
        EXPECT_EQ(grid.Padding.top, c.top) << c.cells;
        EXPECT_EQ(grid.Padding.bottom, 20) << c.cells;
        EXPECT_FLOAT_EQ(grid.CellSize.y, c.cell) << c.cells;
    }
    // The curve returns 0 throughout, yet the delays come out as 0.1 to 1.6, so up to 16 cells it
    // is not used: cell i waits (i + 1) x 0.1 s.
    const auto sixteen = OpenInventoryPackPopup::RevealDelays(16, [](float) { return 0.0f; });
    EXPECT_FLOAT_EQ(sixteen.front(), 0.1f);
    EXPECT_NEAR(sixteen.back(), 1.6f, 1e-5f) << "0.1 s apart up to 16 cells";
    // From 17 cells on, the curve spreads the delays over the total of 17 x 0.1 = 1.7 s. Cell i is
    // read at i / 16, so the middle one, 8, gives 0.5 squared x 1.7 = 0.425 s, the first 0 and the
    // last the full 1.7.
    const auto seventeen = OpenInventoryPackPopup::RevealDelays(17, [](float x) { return x * x; });
    EXPECT_FLOAT_EQ(seventeen.front(), 0.0f);
    EXPECT_NEAR(seventeen[8], 0.25f * 1.7f, 1e-5f) << "the curve at the middle cell times the total";
    EXPECT_NEAR(seventeen.back(), 1.7f, 1e-5f);
}

}  // namespace
