// A bundle's contents on their shipped scene, opened from a packs store card: its view and a cell
// per furniture object, a list that scrolls only after the entrance, a purchase that completes
// the card's and closes the screen, a shortage that buys nothing, an offer it cannot show; and
// the list cells' trigger, which shows their content only inside a viewport.
#include "store/BundleOfferContentScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "decor/DecorTestSupport.h"
#include "catalogue/DecorationUIItem.h"
#include "decor/RedecorVariant.h"
#include "framework/records/WenGameSaveData.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/IAPSettings.h"
#include "store/BundleOfferRewardsViews.h"
#include "store/PacksStoreScreen.h"
#include "store/ProductPurchaseControl.h"
#include "store/StoreOffers.h"
#include "store/StoreOffersHandler.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using namespace Game;

// Runs the contents screen against real settings and save data instead of mocks. SetUp installs
// the save, registers the store and contents screens, and describes two furniture objects, one
// decoration slot and two bundles. A test then either goes through the store with Card and
// OpenContents, as a player would, or opens the contents screen directly with an offer. Screens
// load and animate over time, so the tests poll with RunUntil and look at the screen between
// waits. Purchases are judged by the gems in the save and by the events the card raises.
class BundleOfferContentScreenTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
        // The data provider has to be in place before the first use of the save's Instance, which
        // the next line asserts because the handler below dereferences it.
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        ASSERT_NE(nullptr, GameSaveData::Instance());
        PacksStoreScreen::Register();
        BundleOfferContentScreen::Register();
        // Both sofas and the vase must exist in the libraries under the ids the bundle's rewards
        // use, since the first test follows each cell back to its library object.
        DecorTests::UseFurniture(R"({"_categories": [)" +
                                 DecorTests::FurnitureCategory("Sofas", RedecorCategoryType::Sofa,
                                                               {DecorTests::FurnitureObject("sofa_red", static_cast<int>(RedecorCategoryType::Sofa)),
                                                                DecorTests::FurnitureObject("sofa_blue", static_cast<int>(RedecorCategoryType::Sofa))}) +
                                 "]}");
        DecorTests::UseItems(R"({"_categories": [], "_decorationCategories": [)" +
                             DecorTests::DecorCategory(DecorationCategoryType::TableDecor, {DecorTests::Slot("vase", DecorationCategoryType::TableDecor)}) +
                             "]}");
        IAPBundleOfferSettings bundle;
        bundle._offerId = "kitchen_mix";
        bundle._offerType = IAPBundleOfferType::RoomSpecialBundle;
        bundle._price._priceType = IAPStoreProductPriceType::Currency;
        bundle._price._id = "Gems";
        bundle._price._amount = 50;
        // The first test's numbers come from here: four rewards give a reward count of 4, the two
        // sofas give two furniture cells, the vase gives one decoration cell, and the pack gives
        // no cell but the counter text "X3".
        bundle._rewards = {RewardSettings::Create(EntityType::ItemsPack, "Furniture_Kitchen", 3),
                           RewardSettings::Create(EntityType::Furniture, "sofa_red", 1),
                           RewardSettings::Create(EntityType::Furniture, "sofa_blue", 1),
                           RewardSettings::Create(EntityType::DecorationItem, "vase", 1)};
        // The copy keeps the type and the price of 50 gems and changes just the id and the
        // rewards, so what differs on its screen comes from having no furniture or decoration.
        IAPBundleOfferSettings packsOnly = bundle;
        packsOnly._offerId = "packs_only";
        packsOnly._rewards = {RewardSettings::Create(EntityType::ItemsPack, "Furniture_Kitchen", 2)};
        _settings._offersSettings._bundles = {bundle, packsOnly};
        BundleOfferViewsLibrary::Instance().Add({"kitchen_mix", "", "", "", "", "", "#FFFFFF"});
        // Built last, once the settings hold both bundles and the save exists, because it is
        // constructed from both.
        _handler = std::make_unique<StoreOffersHandler>(_settings, *GameSaveData::Instance(), nullptr);
        auto& packs = _input.packsSettings;
        packs._itemsPacksNameKey = "packs_furniture_name";
        // Just one of the two bundles is listed, so the store has a single card and Card can take
        // the first. The packs_only bundle is reached by opening its contents directly.
        packs._bundles = {"kitchen_mix"};
        _input.itemsGroupType = ItemsGroupType::Furniture;
        _input.actionSource = "furniture_selector";
        _input.actionInitiator = ActionInitiator::User;
    }
    void TearDown() override {
        // The handler was built on the save and the settings, so it goes before the base fixture
        // takes its environment down.
        _handler.reset();
        ScreensTest::TearDown();
    }

    /// The packs store's one bundle card, once the store takes touches.
    StoreScreenBundleOffer* Card() {
        PacksStoreScreen::Open(_input, {});
        PacksStoreScreen* store = nullptr;
        // The condition also stores the current screen, so after a successful wait the pointer is
        // the one that was found interactable. A timeout or an empty store yields null, which
        // callers must assert on.
        if (!RunUntil([&] { return (store = PacksStoreScreen::Current()) && store->Interactable(); })) return nullptr;
        return store->Bundles().empty() ? nullptr : store->Bundles()[0].Get();
    }
    /// The card's contents button pressed, and the screen once loaded.
    BundleOfferContentScreen* OpenContents(StoreScreenBundleOffer& card) {
        if (!card._contentButton) return nullptr;
        card._contentButton->OnClick().Raise();
        BundleOfferContentScreen* screen = nullptr;
        // The wait's result is not needed: on a timeout the pointer is still null and the caller's
        // assertion reports it. The wait ends as soon as the screen exists, not when it takes
        // touches, so the first test can still catch the entrance running.
        RunUntil([&] { return (screen = BundleOfferContentScreen::Current()) != nullptr; });
        return screen;
    }
    static CurrencyPurchaseModule* Price(ProductPurchaseControl& control) {
        // Null covers two cases, a control without modules and a first module that is not the
        // currency one.
        return control._modules.empty() ? nullptr : dynamic_cast<CurrencyPurchaseModule*>(control._modules[0].Get());
    }

    IAPSettings _settings;
    std::unique_ptr<StoreOffersHandler> _handler;
    PacksStoreScreen::Input _input;
    Platform::ConsoleCapture _console;
};

TEST_F(BundleOfferContentScreenTest, TheCardsButtonOpensTheOffersViewAndACellPerFurnitureObjectThatScrollOnlyAfterTheEntrance) {
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    auto* screen = OpenContents(*card);
    ASSERT_NE(screen, nullptr);
    // The card has to hand on where it was shown and what opened the store; the source is the one
    // set in the fixture's input.
    EXPECT_EQ(screen->Parameters().Placement, PacksStoreScreen::RewardPlacement);
    EXPECT_EQ(screen->Parameters().ActionSource, "furniture_selector");
    EXPECT_EQ(screen->RewardEntityCount(), 4u) << "every reward, with or without cells";
    ASSERT_EQ(screen->Items().size(), 2u) << "one cell per furniture object, none for the packs";
    ASSERT_EQ(screen->DecorItems().size(), 1u);
    ASSERT_NE(screen->DecorItems()[0]->Slot(), nullptr);
    EXPECT_EQ(screen->DecorItems()[0]->Slot()->SlotGuid(), "vase");
    auto* first = screen->Items()[0]->GetComponent<RedecorVariant>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->NullableRedecorLibraryObject(), nullptr);
    // The pack comes first among the rewards but has no cell, so the first cell belongs to the
    // second reward, sofa_red.
    EXPECT_EQ(first->NullableRedecorLibraryObject()->GuidString(), "sofa_red");
    ASSERT_NE(screen->OfferView(), nullptr);
    auto* rewards = dynamic_cast<PacksBundleRewardsView*>(screen->OfferView()->RewardsView());
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->_packsCounter->GetText(), "X3");

    // This must stay ahead of any wait. Once frames have run the entrance may be over, and the
    // check that scrolling starts disabled would no longer mean anything.
    ASSERT_FALSE(screen->_itemsScroll->Vertical()) << "not while the entrance runs";
    auto* window = screen->GetGameObject().Find("Window");
    ASSERT_NE(window, nullptr);
    EXPECT_LT(window->GetTransform().LocalScale().x, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return screen->_itemsScroll->Vertical(); }));
    // Read right after the wait ends, when scrolling has just been enabled; a scale still below 1
    // here would mean the list was released too early.
    EXPECT_FLOAT_EQ(window->GetTransform().LocalScale().x, 1.0f) << "scrolling comes when the entrance has ended";

    // The cells inside the viewport show their previews.
    auto* preview = screen->Items()[0]->GetGameObject().Find("Preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(RunUntil([&] { return preview->ActiveSelf(); }));
    auto* decorContent = screen->DecorItems()[0]->_content.Get();
    ASSERT_NE(decorContent, nullptr);
    EXPECT_TRUE(decorContent->ActiveSelf());
}

TEST_F(BundleOfferContentScreenTest, APurchaseThereCompletesTheCardsPurchaseAndClosesTheContents) {
    auto* save = GameSaveData::Instance();
    save->SetCurrency(Currency::Gems, 80, "test");
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    // Both handlers write into one list, so the comparisons below check order and repeats as well
    // as arrival.
    std::vector<std::string> heard;
    auto started = card->BundlePurchaseStarted().Subscribe([&](const IAPBundleOfferSettings& offer) { heard.push_back("started " + offer._offerId); });
    auto completed = card->BundlePurchaseCompleted().Subscribe([&](const IAPBundleOfferSettings& offer) { heard.push_back("completed " + offer._offerId); });
    auto* screen = OpenContents(*card);
    ASSERT_NE(screen, nullptr);
    // Waits for touches and for the end of the entrance, so the later closing is not mixed up with
    // a screen still opening.
    ASSERT_TRUE(RunUntil([&] { return screen->Interactable() && screen->_itemsScroll->Vertical(); }));
    auto* price = Price(*screen->_productPurchaseControl);
    ASSERT_NE(price, nullptr);
    ASSERT_TRUE(price->_button);
    // A module that reports its start (the currency one pays at once) reaches the card too.
    price->PurchaseStarted().Raise(*price);
    EXPECT_EQ(heard, std::vector<std::string>{"started kitchen_mix"});
    EXPECT_NE(BundleOfferContentScreen::Current(), nullptr) << "a start alone closes nothing";
    price->_button->OnClick().Raise();
    // The press adds just "completed"; a second "started" would show that the currency module
    // reports a start of its own.
    EXPECT_EQ(heard, (std::vector<std::string>{"started kitchen_mix", "completed kitchen_mix"}));
    // 80 gems less the price of 50 leaves 30, which shows that completing the purchase on the card
    // does not charge again.
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 30) << "paid once";
    EXPECT_TRUE(RunUntil([&] { return BundleOfferContentScreen::Current() == nullptr; })) << "a purchase closes the contents";
    EXPECT_NE(PacksStoreScreen::Current(), nullptr) << "the store stays";
}

TEST_F(BundleOfferContentScreenTest, TheCloseButtonClosesWithoutBuyingAndAnOfferWithoutSettingsClosesAtOnce) {
    auto* save = GameSaveData::Instance();
    save->SetCurrency(Currency::Gems, 80, "test");
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    auto* screen = OpenContents(*card);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([&] { return screen->Interactable(); }));
    screen->_closeButton->OnClick().Raise();
    EXPECT_TRUE(RunUntil([&] { return BundleOfferContentScreen::Current() == nullptr; }));
    // The balance would have covered the price of 50, so an unchanged 80 means nothing was bought
    // rather than that nothing could be.
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 80);

    IAPBundleOfferSettings unknown;
    // This id matches neither bundle in the fixture's settings. The caller must still get its
    // close callback, exactly once, or it would wait for a screen that never shows.
    unknown._offerId = "bundle_unknown";
    int closed = 0;
    BundleOfferContentScreen::Open({.OfferSettings = unknown}, [&] { ++closed; });
    EXPECT_TRUE(RunUntil([&] { return closed == 1; }));
    EXPECT_EQ(_console.Count("BundleOfferContentScreen: the bundle offer 'bundle_unknown' has no settings; the screen closes."), 1u);
}

TEST_F(BundleOfferContentScreenTest, ABundleWithoutCellsFoldsItsListAwayAndTheWindowClosesUpAroundViewAndPrice) {
    IAPBundleOfferSettings offer;
    // The offer passed in carries just an id; its price and rewards have to come from the settings
    // stored under that id.
    offer._offerId = "packs_only";
    BundleOfferContentScreen::Open({.OfferSettings = offer, .Placement = "test"}, {});
    BundleOfferContentScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (screen = BundleOfferContentScreen::Current()) && screen->Interactable(); }));
    EXPECT_TRUE(screen->Items().empty());
    EXPECT_FALSE(screen->_itemsScroll->GetGameObject().ActiveSelf());
    auto* window = screen->GetGameObject().Find("Window")->GetComponent<Platform::RectTransform>();
    // Positions are compared as distances from the window's middle, so half its height is the
    // limit both upwards and downwards. With a height of 800, a part at -300 that is 150 high
    // reaches down to -375 and still lies inside -400.
    const float half = window->SizeDelta().y / 2;
    EXPECT_LT(window->SizeDelta().y, 1000.0f);
    // Everything left on the window still lies inside it.
    for (const char* part : {"Title", "View", "Price", "CloseButton"}) {
        SCOPED_TRACE(part);
        auto* rect = window->GetGameObject().Find(part)->GetComponent<Platform::RectTransform>();
        // The allowance of 60 applies to the top edge of every part in the loop, though it is
        // meant for the close button; the bottom edge gets none.
        EXPECT_LE(rect->AnchoredPosition().y + rect->SizeDelta().y / 2, half + 60.0f) << "the close button may overhang a little";
        EXPECT_GE(rect->AnchoredPosition().y - rect->SizeDelta().y / 2, -half);
    }
}

/// A cell with its trigger moving past two viewports, each a trigger box of 400 x 400.
class BundleOfferContentItemTriggerTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        root = &Ui("Root", nullptr, {2000, 2000});
        cell = &Ui("Cell", root, {100, 100});
        content = &Ui("Content", cell, {100, 100});
        // The viewports built below have colliders but no body, so the cell brings the only rigid
        // body of each pair.
        cell->AddComponent<Platform::Rigidbody2D>();
        cell->AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
        // The trigger sits on the cell and switches a child, so hiding the content leaves the
        // trigger itself active and able to show it again.
        cell->AddComponent<BundleOfferContentItemTrigger>()._content = content;
        content->SetActive(false);
    }
    Platform::GameObject& Ui(const std::string& name, Platform::GameObject* parent, Platform::Vector2 size) {
        auto& object = parent ? parent->CreateChild(name) : Platform::GameObject::Create(name);
        object.AddComponent<Platform::RectTransform>().SetSizeDelta(size);
        return object;
    }
    Platform::GameObject& Viewport(const std::string& tag, float x) {
        auto& viewport = Ui(tag, root, {400, 400});
        viewport.SetTag(tag);
        viewport.GetComponent<Platform::RectTransform>()->SetAnchoredPosition({x, 0});
        viewport.AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
        return viewport;
    }
    void MoveTo(float x) {
        cell->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({x, 0});
        // Overlaps are brought up to date right after the move, so the content's state can be
        // checked without running frames. Each call therefore counts as a separate stop on the
        // path.
        Platform::Physics2D::SyncTriggers();
    }

    Platform::GameObject *root = nullptr, *cell = nullptr, *content = nullptr;
};

// The viewport covers -200 to 200 and the cell is 100 wide. At -800 and 800 it is well outside, at
// -200 it spans -250 to -150 and straddles the edge, and at 100 it spans 50 to 150 and is fully
// inside. Partial overlap is enough to show the content, and a box with another tag never does.
TEST_F(BundleOfferContentItemTriggerTest, TheContentShowsOnlyWhileTheCellOverlapsAViewportOfEitherTag) {
    struct Case {
        const char* tag;
        bool shows;
    } cases[] = {{"Viewport", true}, {"AdditionalViewport", true}, {"Untagged", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto& viewport = Viewport(c.tag, 0);
        MoveTo(-800);
        EXPECT_FALSE(content->ActiveSelf());
        MoveTo(-200);
        EXPECT_EQ(content->ActiveSelf(), c.shows);
        MoveTo(100);
        EXPECT_EQ(content->ActiveSelf(), c.shows);
        MoveTo(800);
        EXPECT_FALSE(content->ActiveSelf());
        // Each case needs its viewport gone before the next one is made in the same place, or the
        // "Untagged" case would still overlap a tagged box. The sync lets the trigger system take
        // note of the removal.
        Platform::Object::DestroyImmediate(&viewport);
        Platform::Physics2D::SyncTriggers();
    }
}

// The viewports cover -200 to 200 and 100 to 500. The cell spans 150 to 250 at its second stop,
// touching both, and 350 to 450 at the third, touching just the second. A trigger that hid its
// content on any exit would fail there, so leaving one viewport must not cancel the overlap with
// the other.
TEST_F(BundleOfferContentItemTriggerTest, BetweenTwoOverlappingViewportsTheContentHidesOnlyAfterLeavingBoth) {
    Viewport("Viewport", 0);
    Viewport("AdditionalViewport", 300);
    MoveTo(0);
    ASSERT_TRUE(content->ActiveSelf());
    MoveTo(200);  // inside both
    MoveTo(400);  // left the first, still in the second
    EXPECT_TRUE(content->ActiveSelf());
    MoveTo(900);
    EXPECT_FALSE(content->ActiveSelf());
}

}  // namespace
