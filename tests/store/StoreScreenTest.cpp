// The main store on its shipped scene: the sections built from the settings with their flare
// delays, the entrance and when the screen takes touches, the focus of a second opening, the
// scroll to a section within the scroll range, the banner spacer, an offer it cannot show, its
// events; a section's entrance order; the purchase flight of packs.
#include "store/StoreScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "framework/records/WenGameSaveData.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "services/ads/AdsServiceStub.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/IAPSettings.h"
#include "platform/core/Errors.h"
#include "store/ProductPurchaseControl.h"
#include "store/StoreOffersHandler.h"
#include "store/StoreScreenContent.h"
#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using namespace Game;
using Price = IAPStoreProductPriceType;

// Builds a product that costs 10 gems and grants 100 of the given currency. Its one price is a
// currency price, so no card made from it needs a real payment or an ad.
IAPStoreProductSettings Product(const std::string& id, Currency reward = Currency::Bucks) {
    IAPStoreProductSettings product;
    product._productId = id;
    IAPStoreLimitedProductPrice price;
    price._priceType = Price::Currency;
    price._id = "Gems";
    price._amount = 10;
    product._prices = {price};
    product._reward = DetailedRewardSettings(RewardSettings::Create(EntityType::Resource, CurrencyInfo::Name(reward), 100), "");
    return product;
}

// Numbers the ids from zero, so Products("bucks_", 2, ...) gives bucks_0 and bucks_1. Ids within
// one call are therefore distinct, which a section needs: a repeated id makes the whole opening
// fail, as the duplicate test below shows. A count of zero gives an empty list.
std::vector<IAPStoreProductSettings> Products(const std::string& prefix, int count, Currency reward) {
    std::vector<IAPStoreProductSettings> products;
    for (int k = 0; k < count; ++k) products.push_back(Product(prefix + std::to_string(k), reward));
    return products;
}

// Stands in for the ads service where a test needs a banner to be available; the spacer test binds
// it in the container.
class BannerAds final : public Wendax::AdsServiceStub {
public:
    bool IsBannerAvailable() override { return true; }
};

class StoreScreenTest : public ScreensTests::ScreensTest {
protected:
    // The base fixture comes first, then the settings type and the save data provider are
    // registered before Instance() is asked for. If the save data is null the ASSERT ends SetUp,
    // and GoogleTest then skips the test body, so tests can use Instance() without a check of
    // their own.
    void SetUp() override {
        ScreensTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        ASSERT_NE(nullptr, GameSaveData::Instance());
        StoreScreenContent::Register();
        // The default store has two bucks, two tickets, one gems and two keys cards. The flare
        // delays and card counts expected below follow from these numbers, so a change here shifts
        // them. Tests that need another store edit _settings before their first Open().
        auto& store = _settings._iapStoreSettings;
        store._bucks = Products("bucks_", 2, Currency::Bucks);
        store._tickets = Products("tickets_", 2, Currency::Tickets);
        store._gems = Products("gems_", 1, Currency::Gems);
        store._keys = Products("keys_", 2, Currency::Keys);
    }
    void TearDown() override {
        // The handler was built from the save data, so it goes before the base fixture takes its
        // own part down.
        _handler.reset();
        ScreensTest::TearDown();
    }
    // Opens the store as a user's press on the HUD counter would, then runs frames until a screen
    // is current. When a store is already open the wait ends at once with that same screen, which
    // is how the second-opening test sends a new focus to it.
    StoreScreen& Open(StoreSectionType focus = StoreSectionType::None) {
        // Made on the first call and kept for later ones, so a repeated Open() within a test works
        // with the same handler, and a test can use _handler after opening.
        if (!_handler) _handler = std::make_unique<StoreOffersHandler>(_settings, *GameSaveData::Instance(), nullptr);
        StoreScreen::Input input;
        input.focusedSection = focus;
        input.actionSource = "hud_counter";
        input.actionInitiator = ActionInitiator::User;
        StoreScreen::TryOpenScreen(input);
        StoreScreen* screen = nullptr;
        // The condition also stores what it polled, so the screen returned is the very one that
        // ended the wait.
        EXPECT_TRUE(RunUntil([&] { return (screen = StoreScreen::Current()) != nullptr; }));
        return *screen;
    }
    // Collects the delays in the order of the container's products. A currency without a container
    // gives an empty list, so a comparison with expected values fails instead of crashing.
    static std::vector<float> FlareDelays(StoreScreen& screen, Currency type) {
        std::vector<float> delays;
        if (auto* container = screen.Container(type))
            for (const auto& [id, card] : container->Products()) delays.push_back(card->FlareDelay());
        return delays;
    }

    IAPSettings _settings;
    std::unique_ptr<StoreOffersHandler> _handler;
    Platform::ConsoleCapture _console;
};

TEST_F(StoreScreenTest, SectionsFollowTheSettingsAndTheirFlareDelaysCarryOnFromSectionToSection) {
    int opened = 0;
    // Subscribed before Open(), because the event is raised during the opening and a later
    // listener would miss it.
    auto listen = StoreScreen::StoreOpening().Subscribe([&](StoreScreen&) { ++opened; });
    auto& screen = Open();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GameSaveData::Instance()->StoreScreenOpeningCount, 1);
    EXPECT_EQ(FlareDelays(screen, Currency::Bucks), (std::vector<float>{0.5f, 0.8f}));
    EXPECT_EQ(FlareDelays(screen, Currency::Tickets), (std::vector<float>{0.8f, 1.1f}));
    EXPECT_EQ(FlareDelays(screen, Currency::Gems), (std::vector<float>{1.1f}));
    // The keys are compared with EXPECT_FLOAT_EQ because their delays come after repeated
    // additions of 0.3, and a float sum need not match the literal 1.4f bit for bit.
    auto keys = FlareDelays(screen, Currency::Keys);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[0], 1.1f);
    EXPECT_FLOAT_EQ(keys[1], 1.4f);
    EXPECT_EQ(screen.Container(Currency::Keys)->Configuration().placement, "keys");
    EXPECT_EQ(screen.Container(Currency::Gems)->Configuration().rewardedPlacement, "ad_rewarded_store_get_gems");
    EXPECT_FALSE(screen._bannerOffset->GetGameObject().ActiveSelf()) << "no banner";
}

// With one special offer in place of two tickets and no gems, the delay advances only inside
// bucks: 0.5, 0.8, then so_0 at 0.8, nothing for gems, and keys at 0.8 and 1.1. A hidden section
// must not use up a step.
TEST_F(StoreScreenTest, SpecialOffersReplaceTicketsAndAnEmptySectionIsHidden) {
    _settings._iapStoreSettings._so = Products("so_", 1, Currency::Tickets);
    _settings._iapStoreSettings._gems.clear();
    auto& screen = Open();
    // Special offers are shown in the container registered for tickets, so they are looked up by
    // that currency although they come from the _so list.
    const auto& tickets = screen.Container(Currency::Tickets)->Products();
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].first, "so_0");
    // The empty section keeps its container and only its game object is inactive, so Container()
    // still returns something to ask here.
    EXPECT_FALSE(screen.Container(Currency::Gems)->GetGameObject().ActiveSelf());
    EXPECT_EQ(FlareDelays(screen, Currency::Keys), (std::vector<float>{0.8f, 1.1f}));
}

TEST_F(StoreScreenTest, TheBackButtonComesAfterASecondAndTheScreenTakesTouchesAtOnePointTwo) {
    auto& screen = Open();
    double elapsed = 0.0;
    while (elapsed < 1.15) {
        Advance(10);
        elapsed += 0.01;
    }
    EXPECT_FALSE(screen.Interactable());
    // A back press during the entrance is answered with Suppress: the screen consumes it, so
    // nothing else acts on it, yet it does not start to close.
    Wendax::BackButtonPressedEventArgs early;
    screen.OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Wendax::BackButtonPressedEventResult::Suppress);
    EXPECT_FALSE(screen.IsClosing()) << "swallowed";
    // Goes on from the time already counted, so the limit is measured from the opening and not
    // from the early press.
    while (elapsed < 1.25) {
        Advance(10);
        elapsed += 0.01;
    }
    EXPECT_TRUE(screen.Interactable());
    int closingCalls = 0;
    auto listen = StoreScreen::StoreClosing().Subscribe([&](StoreScreen&) { ++closingCalls; });
    // Two presses in a row, with no frame between them, must raise StoreClosing once: the second
    // finds the screen already closing.
    screen._backButton->Press();
    screen._backButton->Press();
    EXPECT_EQ(closingCalls, 1);
    EXPECT_TRUE(RunUntil([] { return StoreScreen::Current() == nullptr; }));
}

// Eight cards in each of the first two sections push gems well below the top, so a scroll to them
// gives a position clearly above zero.
TEST_F(StoreScreenTest, ASecondOpeningWithAFocusOnlyScrollsTheOpenStore) {
    _settings._iapStoreSettings._bucks = Products("bucks_", 8, Currency::Bucks);
    _settings._iapStoreSettings._tickets = Products("tickets_", 8, Currency::Tickets);
    auto& screen = Open();
    auto* content = screen._productsContent.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f) << "at the top";
    // Kept to show that opening again does not build the gems cards a second time; the opening
    // count of 1 below shows the same for the save data.
    const auto cards = screen.Container(Currency::Gems)->Products().size();

    Open(StoreSectionType::None);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f) << "None does nothing";
    Open(StoreSectionType::Gems);
    const float atGems = content->AnchoredPosition().y;
    EXPECT_GT(atGems, 0.0f);
    EXPECT_EQ(StoreScreen::Current(), &screen) << "the same screen";
    EXPECT_EQ(screen.Container(Currency::Gems)->Products().size(), cards);
    EXPECT_EQ(GameSaveData::Instance()->StoreScreenOpeningCount, 1);

    // As far as the scroll range allows, and back to an earlier section.
    Open(StoreSectionType::Keys);
    // The content can scroll by its own height less that of its parent, the visible area. Keys are
    // the last section, so their scroll may stop at this limit; hence the upper bound with a small
    // float tolerance, and a lower bound that allows the same position as gems.
    const float range = content->GetRect().height - content->ParentRect()->GetRect().height;
    EXPECT_LE(content->AnchoredPosition().y, range + 0.01f);
    EXPECT_GE(content->AnchoredPosition().y, atGems);
    // Bucks are the first section, so the scroll must also work upwards and must not pass above
    // the top, where y is zero.
    Open(StoreSectionType::Bucks);
    EXPECT_LT(content->AnchoredPosition().y, atGems);
    EXPECT_GE(content->AnchoredPosition().y, 0.0f);
}

TEST_F(StoreScreenTest, AShownBannerKeepsItsSpacer) {
    auto ads = std::make_shared<BannerAds>();
    // The binding has to be in the container before Open(), so that the store finds a service with
    // a banner while it is being set up.
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<BannerAds>(_host->ServiceContainer(), ads)
        .ExclusivelyBindTo<Wendax::IAdsService>()
        .AsSingleton();
    auto& screen = Open();
    ASSERT_TRUE(screen._bannerOffset->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(screen._bannerOffset->PreferredHeight, 160.0f);
}

// Three listed bundles cover the three outcomes. bundle_starter has settings and a view descriptor
// and is shown; remote_only has settings but no descriptor; no_settings is only named in the
// store's list. Each of the two left out logs its own reason, and neither stops the opening.
TEST_F(StoreScreenTest, AnOfferThatCannotBeShownIsLeftOutAndTheStoreOpens) {
    IAPBundleOfferSettings known, unknown;
    known._offerId = "bundle_starter";
    known._offerType = IAPBundleOfferType::Default;
    unknown._offerId = "remote_only";
    unknown._offerType = IAPBundleOfferType::Default;
    _settings._offersSettings._bundles = {known, unknown};
    _settings._offersSettings._storeBundles = {"bundle_starter", "remote_only", "no_settings"};
    BundleOfferViewsLibrary::Instance().Add({"bundle_starter", "starter_view"});
    auto& screen = Open();
    ASSERT_EQ(screen.Bundles().size(), 1u);
    EXPECT_EQ(screen.Bundles()[0]->Settings()._offerId, "bundle_starter");
    EXPECT_EQ(screen.Bundles()[0]->Placement(), "store_screen");
    // The bundle takes the starting delay of 0.5, the same as the first bucks card.
    EXPECT_FLOAT_EQ(screen.Bundles()[0]->FlareDelay(), 0.5f);
    EXPECT_EQ(_console.Count("StoreScreen: the bundle offer 'remote_only' is left out: The bundle offer 'remote_only' has no view descriptor."), 1u);
    EXPECT_EQ(_console.Count("StoreScreen: the bundle offer 'no_settings' is left out: it has no settings."), 1u);
    EXPECT_EQ(FlareDelays(screen, Currency::Bucks), (std::vector<float>{0.5f, 0.8f})) << "bundles read the delay, not advance it";
}

// A bundle of 200 gems for two pieces of furniture and 100 bucks, bought by its card's price button.
TEST_F(StoreScreenTest, ABundleCardPaysItsGemsThenRecordsGrantsAndOpensTheContentsPopupOnce) {
    IAPBundleOfferSettings bundle;
    bundle._offerId = "bundle_furniture";
    bundle._offerType = IAPBundleOfferType::Default;
    bundle._price._priceType = Price::Currency;
    bundle._price._id = "Gems";
    bundle._price._amount = 200;
    bundle._rewards = {RewardSettings::Create(EntityType::Furniture, "sofa_1", 1), RewardSettings::Create(EntityType::Furniture, "chair_1", 1),
                       RewardSettings::Create(EntityType::Resource, "Bucks", 100)};
    _settings._offersSettings._bundles = {bundle};
    _settings._offersSettings._storeBundles = {"bundle_furniture"};
    BundleOfferViewsLibrary::Instance().Add({"bundle_furniture", "", "", "", "", "", "#FFFFFF"});
    std::vector<std::string> popups;
    // Replaces the opening of the popup with a recorder, so the test can count how often it is
    // asked for and for which offer.
    StoreScreenBundleOffer::SetPackFeedbackPopupOpener([&](const IAPBundleOfferSettings& offer) { popups.push_back(offer._offerId); });
    auto* save = GameSaveData::Instance();
    auto& screen = Open();
    ASSERT_TRUE(RunUntil([&] { return screen.Interactable(); }));
    ASSERT_EQ(screen.Bundles().size(), 1u);
    auto& card = *screen.Bundles()[0];
    EXPECT_EQ(card.RewardCells().size(), 3u) << "a cell per reward";
    // Pressing the button needs the card's inner parts, so each pointer is asserted first. The
    // cast gives null if the first module is of another kind, which the next ASSERT reports as a
    // failure instead of a crash.
    ASSERT_TRUE(card._productPurchaseControl && !card._productPurchaseControl->_modules.empty());
    auto* module = dynamic_cast<CurrencyPurchaseModule*>(card._productPurchaseControl->_modules[0].Get());
    ASSERT_TRUE(module && module->_button && module->_priceAmount);
    EXPECT_EQ(module->_priceAmount->GetText(), "200");
    // Puts the bundle among the proposed offers, so that the empty list at the end proves the
    // purchase reached the handler.
    _handler->SaveProposedBundleOffer("bundle_furniture");
    int completed = 0;
    auto listen = card.BundlePurchaseCompleted().Subscribe([&](const IAPBundleOfferSettings&) { ++completed; });

    // First the refusal: 150 gems against a price of 200. The bucks are noted beforehand because
    // the reward is checked as a difference from them.
    save->SetCurrency(Currency::Gems, 150, "test");
    const auto bucks = save->GetCurrency(Currency::Bucks);
    module->_button->Press();
    RunFrames(5);
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 150) << "too few gems: nothing is paid";
    EXPECT_EQ(save->GetCurrency(Currency::Bucks), bucks) << "nor granted";
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(popups.empty());
    // If the refused press left a different store screen current, it is closed, so that the second
    // press is made with only the first store in play.
    if (auto* shown = StoreScreen::Current(); shown && shown != &screen) shown->ForceClose();

    // Now the gems suffice: 250 less 200 leaves 50, and the bucks rise by the 100 in the bundle.
    // The purchase takes some frames, so the test waits for the completion event before it reads
    // the balances.
    save->SetCurrency(Currency::Gems, 250, "test");
    module->_button->Press();
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 50);
    EXPECT_EQ(save->GetCurrency(Currency::Bucks), bucks + 100);
    EXPECT_EQ(popups, std::vector<std::string>{"bundle_furniture"}) << "once for both pieces of furniture";
    EXPECT_TRUE(save->StoreOffersData.ProposedBundleOffers.empty()) << "the handler recorded the purchase";
    // The report is compared as a whole string, so the order of its keys and the number written
    // without quotes are checked as well.
    EXPECT_EQ(StoreScreenBundleOffer::PurchaseAnalytics(card.Settings()).dump(),
              R"({"bundle_id":"bundle_furniture","price":{"type":"currency","currency":"Gems","value":200}})");
}

// A price of type None is reported by its type alone, without a currency or value. The other three
// types throw ArgumentOutOfRangeException, so a caller has to rule them out before asking for the
// report.
TEST_F(StoreScreenTest, ABundlesPurchaseReportNamesItsPriceTypeAndRefusesOneThatTakesNoPurchase) {
    IAPBundleOfferSettings bundle;
    bundle._offerId = "b";
    bundle._price._priceType = Price::None;
    EXPECT_EQ(StoreScreenBundleOffer::PurchaseAnalytics(bundle).dump(), R"({"bundle_id":"b","price":{"type":"none"}})");
    for (auto type : {Price::IAP, Price::Free, Price::RewardedVideo}) {
        bundle._price._priceType = type;
        EXPECT_THROW(StoreScreenBundleOffer::PurchaseAnalytics(bundle), Platform::ArgumentOutOfRangeException) << static_cast<int>(type);
    }
}

// A section of a title, a description, two cards and an info line, on code-built parts.
TEST_F(StoreScreenTest, ASectionEntersTitleDescriptionCardsThenInfo) {
    auto& holder = Platform::GameObject::Create("section");
    // The shipped card template is built under the holder, so the section can copy it without a
    // scene being loaded.
    auto* card = StoreScreenContent::CardTemplate(holder);
    ASSERT_NE(card, nullptr);
    auto& container = holder.AddComponent<StoreScreenProductsContainer>();
    auto& header = holder.CreateChild("header").AddComponent<StoreScreenProductsContainerHeader>();
    // Walks over the addresses of the two header fields, so one body makes both texts and stores
    // each result in its field. The UIText goes on the object before the module that works on it.
    for (auto* part : {&header._title, &header._description}) {
        auto& text = header.GetGameObject().CreateChild("text");
        text.AddComponent<Wendax::Localization::UIText>();
        *part = &text.AddComponent<Wendax::Localization::LocalizedTextModule>();
    }
    header._layoutElement = &header.GetGameObject().AddComponent<Platform::LayoutElement>();
    container._header = &header;
    container._productsRoot = &holder.CreateChild("products").AddComponent<Platform::RectTransform>();
    container._info = &holder.CreateChild("info").AddComponent<Platform::RectTransform>();
    container._iapProductTemplate = card;
    StoreScreenProductsContainer::Config config;
    config.titleKey = "reward_bucks";
    config.descriptionKey = "store_info_key";
    config.productsSettings = Products("bucks_", 2, Currency::Bucks);
    // The delay is the running one that sections share; a lone section simply starts it at zero.
    float flare = 0.0f;
    container.InitializeProducts(config, flare);
    // Both keys are set, so the header reserves room for the title, the description and the
    // spacing between them.
    EXPECT_FLOAT_EQ(header._layoutElement->PreferredHeight, header._titleHeight + header._descriptionHeight + header._spacing);

    // The parts are listed in their expected order of entrance, which must match the order of the
    // expected times below.
    std::vector<Platform::GameObject*> parts{&header._title->GetGameObject(), &header._description->GetGameObject()};
    for (const auto& [id, made] : container.Products()) parts.push_back(&made->GetGameObject());
    parts.push_back(&container._info->GetGameObject());
    float delay = 0.0f;
    // The delay is passed in and out: the section adds its own steps to it, so a following section
    // could start from there. From 0.10 for the first card, three steps of 0.03 cover the second
    // card, the info line and the end, which gives 0.19.
    container.AnimateIn(0.2f, delay);
    EXPECT_NEAR(delay, 0.19f, 1e-5);
    // Minus one marks a part that has not appeared yet. A part counts as started at the first
    // sample where its scale is above zero, and later samples leave that time alone.
    std::vector<double> startedAt(parts.size(), -1.0);
    for (double elapsed = 0.0; elapsed < 0.4; elapsed += 0.005) {
        Advance(5);
        for (std::size_t k = 0; k < parts.size(); ++k)
            if (startedAt[k] < 0.0 && parts[k]->GetTransform().LocalScale().x > 0.0f) startedAt[k] = elapsed + 0.005;
    }
    // The first card starts together with the description at 0.10. Samples are 5 ms apart, so a
    // start can be noticed a sample late; the tolerance of 0.011 allows for two.
    const std::vector<double> expected{0.05, 0.10, 0.10, 0.13, 0.16};
    for (std::size_t k = 0; k < parts.size(); ++k) EXPECT_NEAR(startedAt[k], expected[k], 0.011) << k;
}

TEST_F(StoreScreenTest, ADuplicateProductIdInOneSectionFailsTheOpening) {
    // Adding an element of a vector to that same vector is allowed; push_back copies it correctly
    // even when the storage has to grow. The section now holds gems_0 twice.
    _settings._iapStoreSettings._gems.push_back(_settings._iapStoreSettings._gems.front());
    // The handler is made here because Open() cannot be used: it expects a screen to appear, and
    // this opening must fail.
    _handler = std::make_unique<StoreOffersHandler>(_settings, *GameSaveData::Instance(), nullptr);
    StoreScreen::TryOpenScreen({});
    // There is no event to wait for when nothing opens, so a fixed number of frames gives the
    // failure time to happen. The error is logged with the scene's path and the repeated key.
    RunFrames(30);
    EXPECT_EQ(StoreScreen::Current(), nullptr);
    EXPECT_EQ(_console.Count("StoreScreen: the store cannot open ('assets/Local/StoreScreen.json'): An item with the same key has already been "
                             "added. Key: gems_0"),
              1u);
}

// --- the purchase flight

class FeedbackFlightTest : public ScreensTests::ScreensTest {
protected:
    // Builds the smallest scene a flight needs: a canvas with the handler, an icon template, a
    // source and a target. The target is set once here, while each Play() names its own source.
    void SetUp() override {
        ScreensTest::SetUp();
        auto& root = Platform::GameObject::Create("flight");
        root.AddComponent<Platform::Canvas>();
        root.AddComponent<Platform::RectTransform>();
        _handler = &root.AddComponent<StoreProductPurchaseFeedbackHandler>();
        auto& item = root.CreateChild("item");
        // The template stays inactive, so it is never seen as an icon in flight and Flying() does
        // not count it.
        item.SetActive(false);
        item.AddComponent<Platform::RectTransform>();
        auto& flying = item.AddComponent<StoreProductPurchaseFeedbackItem>();
        flying._view = &item.AddComponent<Platform::Image>();
        _handler->_itemTemplate = &flying;
        _source = &root.CreateChild("source").AddComponent<Platform::RectTransform>();
        _handler->SetTargetPoint(&root.CreateChild("target").AddComponent<Platform::RectTransform>());
    }
    // Asking for active components only leaves out the template and the icons that have gone back
    // to the pool.
    std::size_t Flying() const {
        std::size_t count = 0;
        for (auto* item : _handler->GetGameObject().GetComponentsInChildren<StoreProductPurchaseFeedbackItem>(false)) count += item != nullptr;
        return count;
    }
    StoreProductPurchaseFeedbackHandler* _handler = nullptr;
    Platform::RectTransform* _source = nullptr;
};

// The path is two cubic curves that meet at the apex, halfway in x (100) and at y 300. Going up,
// the controls lie 0.3 of the way: 0.3 of 300 gives 90 above the start, and 0.3 of 100 gives 30
// before the apex, so x is 70. Coming down, the first control is 60 past the apex, and the second
// lies 0.3 of the 400 drop, 120, above the target at -100, so y is 20.
TEST_F(FeedbackFlightTest, ThePathRisesToTheApexMidwayAndComesDownOnTheTarget) {
    const auto path = StoreProductPurchaseFeedbackHandler::FlightPath({0, 0, 0}, {200, -100, 0}, 300, 0.3f);
    ASSERT_EQ(path.size(), 2u);
    // The x and y come from float arithmetic and get a small tolerance; z must stay exactly zero.
    auto near = [](Platform::Vector3 got, Platform::Vector3 want) {
        return std::abs(got.x - want.x) < 1e-3f && std::abs(got.y - want.y) < 1e-3f && got.z == 0.0f;
    };
    EXPECT_TRUE(near(path[0].OutControl, {0, 90, 0}));
    EXPECT_TRUE(near(path[0].InControl, {70, 300, 0}));
    EXPECT_TRUE(near(path[0].End, {100, 300, 0}));
    EXPECT_TRUE(near(path[1].OutControl, {160, 300, 0}));
    EXPECT_TRUE(near(path[1].InControl, {200, 20, 0}));
    EXPECT_TRUE(near(path[1].End, {200, -100, 0}));
}

// The number of icons is the smaller of the packs and the limit, here 10 of 25. All ten are in the
// air at once at the peak, so the last one leaves before the first has landed.
TEST_F(FeedbackFlightTest, TwentyFivePacksUnderALimitOfTenFlyTenIconsAndCallBackAfterTheLastLands) {
    _handler->_itemsLimit = 10;
    const ItemsPackEntity packs("Decor_Gray", 25, nullptr);
    double calledAt = -1.0, elapsed = 0.0;
    std::size_t most = 0;
    // The callback runs inside Advance(), before elapsed is increased, so the time it notes is up
    // to one 10 ms step early. The tolerance of 0.02 around 1.9 s covers that.
    _handler->Play(&packs, _source, nullptr, [&] { calledAt = elapsed; });
    while (elapsed < 2.5) {
        Advance(10);
        elapsed += 0.01;
        most = std::max(most, Flying());
    }
    EXPECT_EQ(most, 10u);
    EXPECT_NEAR(calledAt, 1.9, 0.02);
    EXPECT_EQ(_handler->PooledItems(), 10u) << "every icon back in the pool";
    EXPECT_EQ(Flying(), 0u);

    bool again = false;
    // The second play must take its ten icons from the pool. Counting inactive objects too, ten
    // icons and the template make 11; new icons would have made it 21.
    _handler->Play(&packs, _source, nullptr, [&] { again = true; });
    EXPECT_TRUE(RunUntil([&] { return again; }));
    EXPECT_EQ(_handler->GetGameObject().GetComponentsInChildren<StoreProductPurchaseFeedbackItem>(true).size(), 11u)
        << "the pool serves the second play (the template is the eleventh)";
}

// Bucks have no icons to fly, so the callback runs inside Play() itself and is checked before a
// single frame passes.
TEST_F(FeedbackFlightTest, ACurrencyRewardCallsBackAtOnceAndNoSourceDoesNothing) {
    const ResourceEntity bucks(Currency::Bucks, 500, nullptr);
    int calls = 0;
    _handler->Play(&bucks, _source, nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    const ItemsPackEntity packs("Decor_Gray", 3, nullptr);
    // Three packs would normally fly, so the missing source is the only reason that nothing
    // happens. The callback is not made either, even after 120 frames, so a caller must not wait
    // for it without a source.
    _handler->Play(&packs, nullptr, nullptr, [&] { ++calls; });
    RunFrames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Flying(), 0u);
}

}  // namespace
