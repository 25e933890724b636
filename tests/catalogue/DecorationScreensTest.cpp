// The house room's decoration screens over their shipped documents: the catalogue's box (picks,
// flights, the tutorial text and hand, the shake of a full box, the popup as the filling pick
// lands, backing out), the box popup (buttons, taking out, enlarging, the once-a-run bubble), the
// extra reward's gift and the bundle popup's reveal and closing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BundleOfferPackFeedbackPopup.h"
#include "catalogue/DecorationBoxExtraRewardScreen.h"
#include "catalogue/DecorationBoxPopup.h"
#include "catalogue/DecorationCatalogScreen.h"
#include "catalogue/DecorationCatalogueContent.h"
#include "catalogue/ItemsCatalogContent.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/EconomyLinks.h"
#include "economy/Entities.h"
#include "economy/IInventory.h"
#include "game/GameFlowLinks.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/RewardSettings.h"
#include "support/ContentFile.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using Game::DecorationBoxPopup;
using Game::DecorationCatalogScreen;
using Game::DecorationLibrarySlot;
using Game::DecorationUIItem;

/// The hand and shade the screens ask for, in order.
class RecordingTutorials final : public Game::ITutorialFlow {
public:
    // Calls are counted rather than acted on, so the screens can run without a real hand or shade.
    void HideAll() override { ++hidden; }
    void HideAllImmediate() override {}
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    // Stores the clock time of each request, which lets a test compare the moment a hand appears
    // with the moment of a pick. The unnamed float argument is ignored.
    void ShowClickHandAtUiObject(Platform::Transform* target, const Platform::Vector3& offset, float) override {
        hands.push_back(Platform::Clock::RealtimeSinceStartup());
        lastTarget = target;
        lastOffset = offset;
    }
    std::vector<double> hands;
    Platform::Transform* lastTarget = nullptr;
    Platform::Vector3 lastOffset;
    int hidden = 0;
};

// Runs the catalogue screen and its popups on shipped documents with a throwaway save. Tests act
// by calling OnItemClicked or raising a button's OnClick, then step frames with RunUntil until the
// expected state appears. The callbacks given to the screens write into the fixture's fields, so
// the screens must be gone before the fixture is.
class DecorationScreensTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        for (const char* document : {Game::DecorationCatalogueContent::ScreenDocument, Game::DecorationCatalogueContent::PopupDocument,
                                     Game::DecorationCatalogueContent::ExtraRewardDocument, Game::DecorationCatalogueContent::BundleDocument})
            Platform::Resources::RegisterText(document, TestSupport::ContentFile(document));
        // The five extra slots are what turns a box of 10 into one of 15 in the enlarging test;
        // changing this number changes the counts expected there.
        Platform::Resources::RegisterText("GameSettings", R"({"_houseDecorationSettings": {"_decorationExtraBoxSlots": 5}})");
        Game::DecorationCatalogueContent::Register();
        // A fresh player: the saves of each test go to a folder of its own.
        static int counter = 0;
        // The process id separates test processes running side by side, and the counter separates
        // tests within one process.
        folder = std::filesystem::temp_directory_path() / ("decoration-screens-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left by an earlier process with the same id would otherwise bring its old save
        // into this test.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The path is set before the data provider and the first Instance() call, so the save
        // belongs to the new folder.
        Platform::Application::SetPersistentDataPath(folder.string());
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        save = Game::GameSaveData::Instance();
        // A fatal failure here makes gtest skip the test body, so no test runs with a null save;
        // TearDown still runs.
        ASSERT_NE(save, nullptr);
        // The fixture keeps its own shared pointer to the recorder and reads the recorded hands
        // through it.
        Game::GameFlowLinks::Install({.Tutorials = tutorials});
        // The library knows just these four guids. Slots such as "clock" or "s0", which some tests
        // pick, exist outside it as bare slot objects.
        const std::string items = R"({"_categories": [], "_decorationCategories": [{"_categoryType": 5, "_slots": [
            {"_slotGuid": "vase", "CategoryType": 5}, {"_slotGuid": "lamp", "CategoryType": 5},
            {"_slotGuid": "plant", "CategoryType": 5}, {"_slotGuid": "book", "CategoryType": 5}]}]})";
        Game::StuffLibrary::SetInstance(std::make_shared<Game::StuffLibrary>("StuffLibrary", std::vector<std::uint8_t>(items.begin(), items.end())));
        // Both flags are static and outlive a screen, so they are raised again here; otherwise
        // whether the text and bubble appear would depend on which tests ran earlier in the
        // process.
        DecorationCatalogScreen::ShowTutorialTextOnScreenStart() = true;
        DecorationBoxPopup::ShowExtraDecorTutorial() = true;
        cells = &Platform::GameObject::Create("Cells");
    }
    void TearDown() override {
        // The screens' boxes hold the save's inventory: they go first, the closing ones unloaded.
        RunFrames(10);
        // The popup comes first in the list and so is destroyed before the catalogue screen whose
        // box it shows. DestroyImmediate is used because no further frame runs before the save's
        // provider is removed.
        for (auto* screen : {static_cast<Platform::Component*>(Find<DecorationBoxPopup>()), static_cast<Platform::Component*>(Find<DecorationCatalogScreen>())})
            if (screen) Platform::Object::DestroyImmediate(&screen->GetGameObject());
        Game::StuffLibrary::SetInstance(nullptr);
        Game::GameFlowLinks::Reset();
        Wendax::WenGameSaveData::SetDataProvider(nullptr);
        ScreensTest::TearDown();
        Platform::Application::SetPersistentDataPath("");
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that can't be removed does
        // not fail the test.
        std::filesystem::remove_all(folder, ignored);
    }

    static std::shared_ptr<DecorationLibrarySlot> Slot(const char* guid) { return std::make_shared<DecorationLibrarySlot>(guid); }
    // Appends each slot at the current end, so the inventory order equals the argument order. The
    // same slot may be listed twice and then takes two places: {a, b, c, a, d} gives five entries
    // with a at 0 and 3.
    void Own(const std::vector<std::shared_ptr<DecorationLibrarySlot>>& slots) {
        for (const auto& slot : slots)
            save->Inventory.AddDecorSlot(slot->GuidHash(), static_cast<std::int32_t>(save->Inventory.DecorSlots().size()), false);
    }
    // Slots are compared by guid hash because the inventory stores hashes, not slot objects.
    static std::vector<std::int32_t> Hashes(const std::vector<std::shared_ptr<DecorationLibrarySlot>>& slots) {
        std::vector<std::int32_t> hashes;
        for (const auto& slot : slots) hashes.push_back(slot->GuidHash());
        return hashes;
    }
    // Writes the inventory to JSON and reads it back, showing what a save made at this moment
    // would list. That can differ from DecorSlots() in memory while a box is open. A record that
    // can't be read gives an empty list.
    std::vector<std::int32_t> WrittenSlots() const {
        const auto read = Platform::RecordSerializer::FromJson<Game::InventorySaveData>(Platform::RecordSerializer::ToJson(save->Inventory));
        return read ? read->DecorSlots() : std::vector<std::int32_t>{};
    }
    /// A catalogue cell of the slot, as the view's grid holds them.
    DecorationUIItem& Cell(const std::shared_ptr<DecorationLibrarySlot>& slot) {
        auto& object = cells->CreateChild(slot->SlotGuid());
        auto& cell = Game::ItemsCatalogContent::BuildDecorationCell(object);
        cell.Init(slot, 0, false);
        return cell;
    }

    // Opens the screen and steps frames until it accepts input. Closings are counted in closes; a
    // confirmed box leaves its slots in handed.
    DecorationCatalogScreen& OpenCatalog(std::int32_t capacity, bool gift = true) {
        DecorationCatalogScreen::Input input;
        input.BoxCapacity = capacity;
        input.ShowGiftForExtraDecor = gift;
        // The placed boxes are read here, so a test that needs them fills placedBoxes before
        // opening the catalogue.
        input.Boxes = placedBoxes;
        input.OnClose = [this] { ++closes; };
        input.OnBoxSelected = [this](Game::DecorationUICatalogBox& box) {
            handed = Hashes(box.Slots());
            // The record is taken inside the callback, since what matters is what a save would
            // hold at the very moment the room receives the box.
            writtenWhenHanded = WrittenSlots();
        };
        DecorationCatalogScreen::Open(input);
        DecorationCatalogScreen* screen = nullptr;
        EXPECT_TRUE(RunUntil([&] { return (screen = Find<DecorationCatalogScreen>()) && screen->Interactable(); }));
        return *screen;
    }
    // Returns null while the popup exists but is not yet interactable. A test that must prove the
    // popup was not even created uses Find instead.
    DecorationBoxPopup* Popup() {
        auto* popup = Find<DecorationBoxPopup>();
        return popup && popup->Interactable() ? popup : nullptr;
    }
    // A missing component counts as hidden.
    static bool Shown(const Platform::Component* component) { return component && component->GetGameObject().ActiveSelf(); }
    /// Picks and waits until the flight has landed.
    void PickAndLand(DecorationCatalogScreen& screen, DecorationUIItem& cell) {
        screen.OnItemClicked(cell);
        ASSERT_TRUE(RunUntil([&] { return cell.GetGameObject().ActiveSelf() || cell._button->IsInteractable(); }));
        RunUntil([] { return false; }, 40);
    }

    std::filesystem::path folder;
    Game::GameSaveData* save = nullptr;
    std::shared_ptr<RecordingTutorials> tutorials = std::make_shared<RecordingTutorials>();
    Platform::GameObject* cells = nullptr;
    std::vector<std::int32_t> placedBoxes;
    std::vector<std::int32_t> handed;
    std::vector<std::int32_t> writtenWhenHanded;
    int closes = 0;
};

// The repeated vase matters: two picks of it must take two separate copies, and each must find its
// own place again. Starting from vase, lamp, plant, vase, book, the picks vase, plant, vase leave
// lamp and book.
TEST_F(DecorationScreensTest, PicksLeaveTheInventoryAWrittenRecordKeepsThemAndBackingOutGivesThemBack) {
    const auto a = Slot("vase"), b = Slot("lamp"), c = Slot("plant"), d = Slot("book");
    Own({a, b, c, a, d});
    auto& screen = OpenCatalog(10);
    EXPECT_TRUE(screen.TutorialTextShown()) << "the first opening of a run";
    for (const auto& slot : {a, c, a}) {
        auto& cell = Cell(slot);
        screen.OnItemClicked(cell);
        EXPECT_FALSE(cell.GetGameObject().ActiveSelf()) << "the cell leaves with its slot";
    }
    EXPECT_EQ(save->Inventory.DecorSlots(), Hashes({b, d}));
    // Memory lists two slots here but the written record lists all five, because slots in an
    // unconfirmed box are on loan and are written back at their old places.
    EXPECT_EQ(WrittenSlots(), Hashes({a, b, c, a, d})) << "a save made now loses no slot";
    EXPECT_TRUE(screen.TutorialTextShown()) << "the third flight has not landed yet";
    // The text goes with the landing of the third pick, not with the click, hence the wait.
    ASSERT_TRUE(RunUntil([&] { return !screen.TutorialTextShown(); }));
    EXPECT_EQ(screen._boxItemsCount->GetText(), "3/10");

    screen._backButton->OnClick().Raise();
    // The close callback runs within the click itself, before the screen has been destroyed.
    EXPECT_EQ(closes, 1);
    // The box goes back as the screen is destroyed.
    ASSERT_TRUE(RunUntil([&] { return Find<DecorationCatalogScreen>() == nullptr && save->Inventory.DecorSlots().size() == 5; }));
    EXPECT_EQ(save->Inventory.DecorSlots(), Hashes({a, b, c, a, d}));
    // A loan left behind would make later records list slots that are already back in the
    // inventory.
    EXPECT_TRUE(save->Inventory.LentDecorSlots().empty());

    // This is a new screen object in the same run, so the hidden text comes from the static flag
    // and not from the old screen's state.
    auto& again = OpenCatalog(10);
    EXPECT_FALSE(again.TutorialTextShown()) << "later openings show no text";
}

// The delay is checked twice: first as the time the screen plans, then as the time the recorder
// really received the hand.
TEST_F(DecorationScreensTest, TheHandPointsAgainHalfASecondAfterTheFirstPickAndThreeSecondsAfterLaterOnes) {
    save->Tutorials().ShowDecorCatalogTutorial = true;
    const auto a = Slot("vase"), b = Slot("lamp");
    Own({a, b});
    auto& screen = OpenCatalog(10);
    auto& first = Cell(a);
    const double firstAt = Platform::Clock::RealtimeSinceStartup();
    screen.OnItemClicked(first);
    // The tight tolerance works because no frame is stepped between reading the clock and the
    // pick.
    EXPECT_NEAR(screen.NextTutorialTime() - firstAt, 0.5, 1e-6);
    // The count is taken after the pick, so a hand already shown when the screen opened is not
    // mistaken for the one that follows the pick.
    const auto before = tutorials->hands.size();
    ASSERT_TRUE(RunUntil([&] { return tutorials->hands.size() > before; }));
    // The hand comes on a frame, not at the exact planned instant, so this tolerance is wider than
    // the one on the planned time.
    EXPECT_NEAR(tutorials->hands.back() - firstAt, 0.5, 0.05);

    auto& second = Cell(b);
    const double secondAt = Platform::Clock::RealtimeSinceStartup();
    screen.OnItemClicked(second);
    EXPECT_NEAR(screen.NextTutorialTime() - secondAt, 3.0, 1e-6);
    const auto count = tutorials->hands.size();
    // The explicit limit leaves room for the longer, three-second wait.
    ASSERT_TRUE(RunUntil([&] { return tutorials->hands.size() > count; }, 400));
    EXPECT_NEAR(tutorials->hands.back() - secondAt, 3.0, 0.05);
    EXPECT_EQ(tutorials->lastOffset, (Platform::Vector3{0, 20, 0}));

    save->Tutorials().ShowDecorCatalogTutorial = false;
    const auto offered = tutorials->hands.size();
    screen.OnItemClicked(Cell(Slot("clock")));
    RunUntil([] { return false; }, 240);
    EXPECT_EQ(tutorials->hands.size(), offered) << "no hand without the tutorial flag";
}

// A capacity of 2 lets two picks fill the box. The third slot stays owned so that the refused pick
// can be seen to leave the inventory alone.
TEST_F(DecorationScreensTest, TheFillingPickOpensThePopupAsItLandsAndAPickIntoAFullBoxOnlyShakesIt) {
    const auto a = Slot("vase"), b = Slot("lamp"), c = Slot("plant");
    Own({a, b, c});
    auto& screen = OpenCatalog(2);
    screen.OnItemClicked(Cell(a));
    screen.OnItemClicked(Cell(b));
    EXPECT_EQ(Popup(), nullptr) << "not before the jump ends";
    // A condition that never holds makes RunUntil use up its limit, which is how these tests let
    // time pass.
    RunUntil([] { return false; }, 20);  // a third of the half-second flight
    // Stronger than the check before the wait: Find would also return a popup that is still
    // opening.
    EXPECT_EQ(Find<DecorationBoxPopup>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }));

    auto& box = *screen._boxReady;
    auto& late = Cell(c);
    // Called directly on the screen, so the open popup does not keep the pick from reaching it.
    screen.OnItemClicked(late);
    EXPECT_TRUE(late.GetGameObject().ActiveSelf()) << "a full box takes nothing";
    EXPECT_EQ(screen.CurrentBox()->Slots().size(), 2u);
    EXPECT_EQ(save->Inventory.DecorSlots(), Hashes({c}));
    // The rotation is sampled during the shake and again after it. The second sample proves that
    // the box returns to its rest rotation and does not stay tilted.
    RunUntil([] { return false; }, 6);
    EXPECT_GT(Platform::Quaternion::Angle(box.GetTransform().LocalRotation(), Platform::Quaternion::identity), 0.1f) << "it shakes";
    RunUntil([] { return false; }, 40);
    EXPECT_LT(Platform::Quaternion::Angle(box.GetTransform().LocalRotation(), Platform::Quaternion::identity), 1e-3f);
}

// Confirming moves the slots from the loan to the room. If the loan outlived the handover, a save
// made at that moment would list vase and plant both in the inventory and in the placed box.
TEST_F(DecorationScreensTest, AConfirmedBoxIsHandedOverOnceAndNoRecordListsItsSlotsTwice) {
    const auto a = Slot("vase"), b = Slot("lamp"), c = Slot("plant");
    Own({a, b, c});
    auto& screen = OpenCatalog(2);
    screen.OnItemClicked(Cell(a));
    screen.OnItemClicked(Cell(c));
    DecorationBoxPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = Popup()) != nullptr; }));
    EXPECT_TRUE(Shown(popup->_confirmButton.Get()));
    popup->_confirmButton->OnClick().Raise();
    ASSERT_TRUE(RunUntil([&] { return Find<DecorationCatalogScreen>() == nullptr; }));
    EXPECT_EQ(handed, Hashes({a, c}));
    EXPECT_EQ(writtenWhenHanded, Hashes({b})) << "while the room places the box its slots are listed there only";
    EXPECT_EQ(save->Inventory.DecorSlots(), Hashes({b}));
    EXPECT_EQ(WrittenSlots(), Hashes({b}));
    EXPECT_FALSE(save->Tutorials().ShowDecorCatalogTutorial);
    // Confirming closes the catalogue too, and the close callback must not come a second time as
    // the screen goes away.
    EXPECT_EQ(closes, 1);
}

// The normal bar covers the first 10 slots and the extra bar what lies beyond them. With 12 slots
// in a box enlarged from 10 to 15, the extra bar shows (12 - 10) / (15 - 10) = 0.4 and the normal
// one is full.
TEST_F(DecorationScreensTest, TheExtraPanelShowsTheExtraSlotsShare) {
    auto& screen = OpenCatalog(10);
    auto* box = screen.CurrentBox();
    // Only the current capacity is raised; the original one stays 10 and remains the border
    // between the two bars.
    box->Capacity = 15;
    // Slots go straight into the box without a click or a flight, so the screen has to be told to
    // refresh with UpdateBoxInfo.
    for (int i = 0; i < 12; ++i) box->AddSlot(Slot("vase"));
    screen.UpdateBoxInfo();
    // Gives the bars time to reach their values before they are read.
    RunUntil([] { return false; }, 30);
    EXPECT_NEAR(screen._boxProgressExtra->FillAmount(), 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(screen._boxProgress->FillAmount(), 1.0f);
    EXPECT_TRUE(screen._boxInfoExtra->ActiveSelf());
    EXPECT_FALSE(screen._boxInfo->ActiveSelf());
    EXPECT_EQ(screen._boxItemsExtraCount->GetText(), "12/15");
    // Twelve of 15 is not full, so there is nothing to confirm yet.
    EXPECT_TRUE(screen._confirmButton->GetGameObject().ActiveSelf() == false);
}

// The order of the cases is part of the test. SetUp runs once for all three, so the static bubble
// flag carries over: the first case must not use it up, the second does, and the third finds it
// spent.
TEST_F(DecorationScreensTest, TheFullPopupOffersConfirmAndTheGiftOrThePlainExtraButtonTheBubbleOncePerRun) {
    const struct {
        const char* name;
        bool gift;
        bool bubble;
    } cases[] = {{"plain first: no bubble without the gift", false, false}, {"gift: the run's first bubble", true, true},
                 {"gift again: the bubble was shown", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = Slot("vase");
        // Backing out returns the vase, so later rounds start with one more copy; each round still
        // picks a single one, which fills the box of 1.
        Own({a});
        auto& screen = OpenCatalog(1, c.gift);
        screen.OnItemClicked(Cell(a));
        DecorationBoxPopup* popup = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (popup = Popup()) != nullptr; }));
        EXPECT_TRUE(Shown(popup->_confirmButton.Get()));
        // The two extra buttons exclude each other: the gift decides which one is offered.
        EXPECT_EQ(Shown(popup->_extraDecorButton.Get()), c.gift);
        EXPECT_EQ(Shown(popup->_extraDecorButton2.Get()), !c.gift);
        EXPECT_FALSE(Shown(popup->_fillTheBoxButton.Get()));
        EXPECT_EQ(Shown(popup->_extraDecorTutorial.Get()), c.bubble);
        EXPECT_EQ(popup->_counter->GetText(), "1/1");
        popup->_closeButton->OnClick().Raise();
        ASSERT_TRUE(RunUntil([&] { return Find<DecorationBoxPopup>() == nullptr; }));
        screen._backButton->OnClick().Raise();
        // The old screen must be gone before the next round, or Find could return it instead of
        // the new one.
        ASSERT_TRUE(RunUntil([&] { return Find<DecorationCatalogScreen>() == nullptr; }));
    }
}

// With vase and plant in the box, taking out cell 0 removes the vase. On closing it returns to
// index 0, ahead of the lamp, while the plant stays in the box: the inventory reads vase, lamp.
TEST_F(DecorationScreensTest, AnItemTakenOutOfTheFullBoxGoesBackToItsPlaceWhenThePopupCloses) {
    const auto a = Slot("vase"), b = Slot("lamp"), c = Slot("plant");
    Own({a, b, c});
    auto& screen = OpenCatalog(2);
    screen.OnItemClicked(Cell(a));
    screen.OnItemClicked(Cell(c));
    DecorationBoxPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = Popup()) != nullptr; }));
    ASSERT_EQ(popup->Cells().size(), 2u);
    // The popup's cells follow the order of the picks, so cell 0 is the vase.
    popup->OnCellClicked(*popup->Cells()[0].Get());
    EXPECT_EQ(popup->_counter->GetText(), "1/2");
    EXPECT_TRUE(Shown(popup->_fillTheBoxButton.Get()));
    // A box with a free place can be neither confirmed nor enlarged; filling it is the one action
    // left.
    for (const auto* hidden : {popup->_confirmButton.Get(), popup->_extraDecorButton.Get(), popup->_extraDecorButton2.Get()})
        EXPECT_FALSE(Shown(hidden));
    EXPECT_EQ(save->Inventory.DecorSlots(), Hashes({b})) << "given back only when the popup closes";
    popup->_fillTheBoxButton->OnClick().Raise();
    ASSERT_TRUE(RunUntil([&] { return Find<DecorationBoxPopup>() == nullptr; }));
    EXPECT_EQ(save->Inventory.DecorSlots(), Hashes({a, b}));
    // The popup's own counter changed at the click, but the screen's label is refreshed later, so
    // it is waited for.
    ASSERT_TRUE(RunUntil([&] { return screen._boxItemsCount->GetText() == "1/2"; })) << "the screen shows the box the popup left";
    EXPECT_TRUE(Shown(screen._fillTheBoxButton.Get()));
}

TEST_F(DecorationScreensTest, EnlargingTheBoxReportsItsNumberAndSlotsAndTheScreenAsksForMore) {
    // The figures are the box's number, the extra slots, and the slots of all boxes before
    // enlarging. Two placed boxes make this the third, and 10 + 10 + 10 = 30; the extra 5 are not
    // counted in.
    EXPECT_EQ(DecorationBoxPopup::FiguresOf({10, 10}, 10, 5), (DecorationBoxPopup::ExtraDecorFigures{3, 5, 30}));
    // With no placed box this is the first, and the total is its own capacity of 4.
    EXPECT_EQ(DecorationBoxPopup::FiguresOf({}, 4, 10), (DecorationBoxPopup::ExtraDecorFigures{1, 10, 4}));

    placedBoxes = {10, 10};
    std::vector<std::shared_ptr<DecorationLibrarySlot>> owned;
    for (const char* guid : {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"}) owned.push_back(Slot(guid));
    Own(owned);
    auto& screen = OpenCatalog(10);
    // Ten picks fill the box of 10, which brings up the popup.
    for (const auto& slot : owned) screen.OnItemClicked(Cell(slot));
    DecorationBoxPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = Popup()) != nullptr; }));
    popup->_extraDecorButton->OnClick().Raise();
    ASSERT_TRUE(RunUntil([&] { return Find<DecorationBoxPopup>() == nullptr; }));
    // 10 plus the 5 extra slots from the registered settings. The new capacity is there once the
    // popup is gone; the label may follow later.
    EXPECT_EQ(screen.CurrentBox()->Capacity, 15);
    ASSERT_TRUE(RunUntil([&] { return screen._boxItemsExtraCount->GetText() == "10/15"; }));
    EXPECT_TRUE(Shown(screen._fillTheBoxButton.Get()));
    // Enlarging returns the player to the catalogue; it does not hand the box over.
    EXPECT_TRUE(handed.empty());

    // Five more picks, s10 to s14, bring the box from 10 to 15. These slots are not owned, which
    // the box accepts.
    screen.OnItemClicked(Cell(Slot("s10")));
    for (int i = 11; i < 15; ++i) screen.OnItemClicked(Cell(Slot(("s" + std::to_string(i)).c_str())));
    ASSERT_TRUE(RunUntil([&] { return (popup = Popup()) != nullptr; }));
    // The catalogue was opened with the gift, so the button is missing because of the box's extra
    // slots and not because no gift was offered.
    EXPECT_FALSE(Shown(popup->_extraDecorButton.Get())) << "a box with extra slots is not enlarged again";
    EXPECT_TRUE(Shown(popup->_confirmButton.Get()));
}

// The balance is compared with the one read before opening, so the test does not depend on how
// many gems a fresh save holds.
TEST_F(DecorationScreensTest, TheExtraRewardsFirstTapOpensTheGiftAndGrantsItOnceTheSecondCloses) {
    const auto reward = Game::RewardSettings::Create(Game::EntityType::Resource, "Gems", 5);
    const auto gems = save->GetCurrency(static_cast<std::int32_t>(Game::Currency::Gems));
    int closed = 0;
    Game::DecorationBoxExtraRewardScreen::Open({&reward}, [&] { ++closed; });
    Game::DecorationBoxExtraRewardScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (screen = Find<Game::DecorationBoxExtraRewardScreen>()) && screen->Interactable(); }));
    screen->_closeButton->OnClick().Raise();
    screen->_closeButton->OnClick().Raise();  // while it opens: nothing more
    // Opening takes time, and the screen ignores taps until it ends. Had the second tap counted,
    // either the gems would have risen twice or the screen would have closed.
    ASSERT_TRUE(RunUntil([&] { return screen->IsOpened() && screen->Interactable(); }));
    EXPECT_EQ(save->GetCurrency(static_cast<std::int32_t>(Game::Currency::Gems)), gems + 5);
    EXPECT_EQ(closed, 0);
    screen->_closeButton->OnClick().Raise();
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
    EXPECT_EQ(save->GetCurrency(static_cast<std::int32_t>(Game::Currency::Gems)), gems + 5) << "granted once";
}

/// Two decoration packs of two slots and one furniture object.
class BundleCatalogue final : public Game::IDecorationCatalogue {
public:
    // Looks the guid up in the installed RedecorLibrary and gives null when no library is set.
    const Game::LibraryObject* GetFurnitureObject(const std::string& guid) const override {
        auto* library = Game::RedecorLibrary::Instance();
        return library ? library->GetObject(guid, false) : nullptr;
    }
    std::optional<Game::ContentPack> GetRedecorPack(const std::string&) const override { return std::nullopt; }
    // Packs list their slots as guid hashes. The four guids are those of the StuffLibrary document
    // installed by the base fixture; an unknown id gives no pack.
    std::optional<Game::ContentPack> GetDecorationsPack(const std::string& id) const override {
        if (id == "first") return Game::ContentPack{id, {Game::HashedString::Compute("vase"), Game::HashedString::Compute("lamp")}};
        if (id == "second") return Game::ContentPack{id, {Game::HashedString::Compute("plant"), Game::HashedString::Compute("book")}};
        return std::nullopt;
    }
    std::shared_ptr<const Game::DecorationSlot> GetDecorationSlot(std::int32_t) const override { return nullptr; }
    std::vector<std::string> GetRandomObjectsToUnlock(std::int32_t, const std::vector<std::string>&) const override { return {}; }
    std::int32_t GetObjectPriceAmount(const std::string&) const override { return 0; }
};

// Adds a furniture library and an economy catalogue to the base fixture. They are installed after
// the base set-up and removed before the base tear-down.
class BundlePopupTest : public DecorationScreensTest {
protected:
    void SetUp() override {
        DecorationScreensTest::SetUp();
        const std::string furniture = R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [
            {"_assetRef": "sofa", "_guidString": "sofa", "_bundleID": 1, "_categoryType": 19}]}]})";
        Game::RedecorLibrary::SetInstance(
            std::make_shared<Game::RedecorLibrary>("RedecorLibrary", std::vector<std::uint8_t>(furniture.begin(), furniture.end())));
        Game::EconomyLinks::Install({.Catalogue = std::make_shared<BundleCatalogue>()});
    }
    void TearDown() override {
        Game::EconomyLinks::Reset();
        Game::RedecorLibrary::SetInstance(nullptr);
        DecorationScreensTest::TearDown();
    }
    // Without items the settings keep their default, empty reward list, which gives the popup no
    // views to show.
    static Game::IAPBundleOfferSettings Bundle(bool withItems) {
        Game::IAPBundleOfferSettings bundle;
        if (!withItems) return bundle;
        bundle._rewards = {Game::RewardSettings::Create(Game::EntityType::DecorationItemsBundle, "first", 1),
                           Game::RewardSettings::Create(Game::EntityType::DecorationItemsBundle, "second", 1),
                           Game::RewardSettings::Create(Game::EntityType::Furniture, "sofa", 1)};
        return bundle;
    }
    Game::BundleOfferPackFeedbackPopup& OpenBundle(bool withItems) {
        Game::BundleOfferPackFeedbackPopup::Open(Bundle(withItems), [this] { ++closes; });
        Game::BundleOfferPackFeedbackPopup* popup = nullptr;
        EXPECT_TRUE(RunUntil([&] { return (popup = Find<Game::BundleOfferPackFeedbackPopup>()) != nullptr && popup->Interactable(); }));
        return *popup;
    }
};

// Each pack expands in place into its two slots, so the views number 2 + 2 + 1 = 5. The null entry
// between the packs must be skipped without shifting the order.
TEST_F(BundlePopupTest, TwoDecorationPacksAndAFurniturePieceGiveFiveViewsInRewardOrder) {
    const Game::DecorationItemsBundleEntity first("first"), second("second");
    const Game::FurnitureEntity sofa("sofa", 1, nullptr);
    const auto contents = Game::BundleOfferPackFeedbackPopup::ContentsOf({&first, nullptr, &second, &sofa});
    std::vector<std::string> names;
    // An entry holds either a decoration or a furniture object, so furniture is read only when
    // there is no decoration.
    for (const auto& content : contents) names.push_back(content.Decoration ? content.Decoration->SlotGuid() : content.Furniture->GuidString());
    EXPECT_EQ(names, (std::vector<std::string>{"vase", "lamp", "plant", "book", "sofa"}));
}

// Views follow each other by 0.1 s and the buttons come 0.6 s after the last one. Five views give
// 5 * 0.1 + 0.6 = 1.1 s; with none, the 0.6 s remain.
TEST_F(BundlePopupTest, ViewsGrowOneAfterAnotherAndTheButtonsFollowTheWaits) {
    const struct {
        const char* name;
        bool items;
        std::size_t views;
        double buttonsAt;
    } cases[] = {{"five views", true, 5, 1.1}, {"no views", false, 0, 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = OpenBundle(c.items);
        ASSERT_EQ(popup.ViewsCount(), c.views);
        // The second step is the frame after the opening one.
        RunFrames(1);
        const double second = Platform::Clock::RealtimeSinceStartup();
        // -1 means not seen yet. A view that never grew before the buttons came keeps it and fails
        // the timing check below.
        std::vector<double> grew(c.views, -1);
        double buttons = -1;
        // The condition doubles as a sampler: on every step it notes the first moment a view has a
        // size or the first button is active, and it ends the wait once the buttons are there.
        ASSERT_TRUE(RunUntil([&] {
            const double now = Platform::Clock::RealtimeSinceStartup() - second;
            for (std::size_t i = 0; i < c.views; ++i)
                if (grew[i] < 0 && popup.View(i)->GetTransform().LocalScale().x > 0) grew[i] = now;
            if (buttons < 0 && popup._tapToContinueButtons[0]->GetGameObject().ActiveSelf()) buttons = now;
            return buttons >= 0;
        }));
        // The tolerance is under half of the 0.1 s spacing, so two views that pass can't have
        // grown together or in the wrong order.
        for (std::size_t i = 0; i < c.views; ++i) EXPECT_NEAR(grew[i], 0.1 * static_cast<double>(i + 1), 0.035) << "view " << i;
        EXPECT_NEAR(buttons, c.buttonsAt, 0.035);

        popup._tapToContinueButtons[1]->OnClick().Raise();
        const double tapped = Platform::Clock::RealtimeSinceStartup();
        // Read after the tap, so a close callback run within the click would already be counted
        // and the wait below would fail. It also keeps the count from the previous case apart.
        const auto before = closes;
        ASSERT_TRUE(RunUntil([&] { return closes > before; }));
        EXPECT_GE(Platform::Clock::RealtimeSinceStartup() - tapped, Game::BundleOfferPackFeedbackPopup::Duration - 0.02)
            << "closing waits for the shade's fade";
    }
}

}  // namespace
