// The store's product card on the shipped card template: its state along a product's price chain
// and lock, the remaining-purchases caption, the lock timer's text, the energy lock's timer
// placement, the purchases per state with their placements, the card's own analytics data, and the
// bundle cards' price control.
#include "store/StoreScreenIAPProduct.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyLinks.h"
#include "framework/records/WenGameSaveData.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/data/DateTime.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/IAPSettings.h"
#include "state/IAPStoreProductData.h"
#include "store/ProductPurchaseControl.h"
#include "store/StoreOffersHandler.h"
#include "store/StoreScreenContent.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using namespace Game;
using Price = IAPStoreProductPriceType;
using State = StoreScreenIAPProductStateType;

/// Records the store openings a shortage asks for.
class RecordingStore final : public IStoreScreens {
public:
    // Keeps the section's number and the source, as in "2 store_screen_store", and drops the
    // initiator. No screen opens, so a test sees a shortage purely as an entry in `opened`.
    void TryOpenStoreScreen(StoreSectionType section, const std::string& source, ActionInitiator) override {
        opened.push_back(std::to_string(static_cast<int>(section)) + " " + source);
    }
    void ShowNotEnoughEnergyPopup(Wendax::UI::TimerController*) override {}
    void ShowEnergyStore(const std::string&, ActionInitiator, std::function<void(bool)>) override {}
    std::vector<std::string> opened;
};

// The limit comes before the id and amount, since free and video prices need nothing more. In
// these tests a limit of 0 means that the price is never used up.
IAPStoreLimitedProductPrice PriceOf(Price type, int limit, const std::string& id = "", int amount = 0) {
    IAPStoreLimitedProductPrice price;
    price._priceType = type;
    price._id = id;
    price._amount = amount;
    price._limitCount = limit;
    return price;
}

// Products lock under rule All, that is, once the limits of their whole chain are used up. A
// `lockDuration` of 0 makes the product untimed, and its purchases then aren't counted.
IAPStoreProductSettings Product(const std::string& id, std::vector<IAPStoreLimitedProductPrice> prices, int lockDuration = 3600,
                                Currency reward = Currency::Bucks, int amount = 100) {
    IAPStoreProductSettings product;
    product._productId = id;
    product._prices = std::move(prices);
    product._lockConditionType = IAPStoreProductLockConditionType::All;
    product._lockDuration = lockDuration;
    product._reward = DetailedRewardSettings(RewardSettings::Create(EntityType::Resource, CurrencyInfo::Name(reward), amount), "");
    return product;
}

/// Free ×1, a rewarded video ×2, 10 gems ×3.
IAPStoreProductSettings ChainProduct(int lockDuration = 3600) {
    // The limits add up to six purchases, and the sixth starts the lock.
    return Product("chain", {PriceOf(Price::Free, 1), PriceOf(Price::RewardedVideo, 2), PriceOf(Price::Currency, 3, "Gems", 10)},
                   lockDuration);
}

// Puts copies of the shipped card into a scene, backed by a real save and a real offers handler.
// Purchases change the save, the handler reports the change, and the cards refresh from that
// report.
class StoreProductCellTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
        // The provider has to be set before the save is first asked for in the next line, and the
        // handler below takes a reference to that save.
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        ASSERT_NE(nullptr, GameSaveData::Instance());
        EconomyLinks::Install({.Store = _store});
        // The settings are empty, so the products these tests make aren't in the handler's own
        // lists. A test that needs a lock to end resets the record itself.
        _handler = std::make_unique<StoreOffersHandler>(_settings, *GameSaveData::Instance(), nullptr);
        _holder = &Platform::GameObject::Create("cards");
        _template = StoreScreenContent::CardTemplate(*_holder);
        ASSERT_NE(nullptr, _template) << "the shipped card";
    }
    void TearDown() override {
        // The handler works on the save, so it is destroyed before the base class takes its
        // surroundings down.
        _handler.reset();
        EconomyLinks::Install({});
        ScreensTest::TearDown();
    }

    // Creates an initialised card and keeps it up to date for the rest of the test. `placement` is
    // the base name to which the states add their own endings, such as "_store".
    StoreScreenIAPProduct& Card(const IAPStoreProductSettings& product, const std::string& placement = "store_screen",
                                std::optional<Platform::JsonValue> analytics = std::nullopt,
                                const std::string& rewardedPlacement = "ad_rewarded_store_get_bucks") {
        // Works on a copy, so the template stays unchanged and one test can make several cards.
        auto& object = Platform::Object::Instantiate(_template->GetGameObject(), &_holder->GetTransform());
        object.SetActive(true);
        _holder->GetTransform();
        auto* card = object.GetComponent<StoreScreenIAPProduct>();
        StoreScreenIAPProduct::Config config;
        config.productSettings = product;
        config.placement = placement;
        config.rewardedPlacement = rewardedPlacement;
        config.analyticsData = std::move(analytics);
        card->Initialize(config);
        // Does the refresh that a card needs after each change. The product id is ignored, so
        // every card made so far updates on any change. The object reference lets the handler's
        // event skip a card that has since been destroyed, and storing the subscription keeps it
        // alive after this method returns.
        _changed.push_back(_handler->OfferStateChanged().Subscribe([card = Platform::ObjectRef<StoreScreenIAPProduct>(card)](
                                                                       StoreOffersHandler&, const std::string&) {
            if (card) card->UpdateState();
        }));
        return *card;
    }
    /// The active state's purchase, completed as its button would complete it.
    void Complete(StoreScreenIAPProduct& card) {
        auto* state = card.ActiveState();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(nullptr, state);
        // Reports the purchase without paying for it: no video plays and no currency is taken, but
        // the card still counts the purchase and gives the reward.
        state->RaisePurchaseCompletedEvent();
    }
    /// Frames until the card's switch has ended on `type`.
    bool SettlesOn(StoreScreenIAPProduct& card, State type) {
        // The type can match while the switch is still being animated, so both conditions are
        // needed. When the card stays on the same type this may return at once, so it can't prove
        // that nothing changed.
        return RunUntil([&] { return card.ActiveStateType() == type && !Platform::Tweening::Tweens::IsTweening(card.ActiveState()); });
    }
    std::string FreeCaption(StoreScreenIAPProduct& card) {
        // Gives three distinct answers, so a failure shows which part is wrong: "hidden" for a
        // caption that is absent or switched off, "no format" for one that is visible without a
        // formatter, and otherwise the finished text.
        auto* caption = card._freeCaptionText.Get();
        if (!caption || !caption->GetGameObject().ActiveSelf()) return "hidden";
        return caption->GetFormatter() ? caption->GetFormatter()(Platform::CultureCatalog::InvariantCulture(), "{0} left") : "no format";
    }
    GameSaveData& Save() { return *GameSaveData::Instance(); }

    std::shared_ptr<RecordingStore> _store = std::make_shared<RecordingStore>();
    IAPSettings _settings;
    std::unique_ptr<StoreOffersHandler> _handler;
    Platform::GameObject* _holder = nullptr;
    StoreScreenIAPProduct* _template = nullptr;
    // One subscription for each card, held until the fixture is destroyed.
    std::vector<Platform::Subscription> _changed;
    // Captures for the whole test, so counts add up over its cases. Tests tell their purchases
    // apart by product id or placement.
    Platform::ConsoleCapture _console;
};

TEST_F(StoreProductCellTest, ATimedChainGoesFreeRewardedIngameThenLocksAndIsFreeOnceTheLockEnds) {
    // Enough for the three purchases at 10 gems each, with 70 left over for the check below.
    Save().SetGems(100, "test");
    auto& card = Card(ChainProduct());
    EXPECT_EQ(card.ActiveStateType(), State::Free);
    EXPECT_EQ(FreeCaption(card), "hidden") << "a free price comes first";

    Complete(card);
    ASSERT_TRUE(SettlesOn(card, State::Rewarded));
    // The caption counts what is left of the whole chain, not just of the current price: two
    // videos and three gem purchases make 5. After the first video it is 1 + 3 = 4.
    EXPECT_EQ(FreeCaption(card), "5 left");
    Complete(card);
    ASSERT_TRUE(SettlesOn(card, State::Rewarded));
    EXPECT_EQ(FreeCaption(card), "4 left");
    Complete(card);
    ASSERT_TRUE(SettlesOn(card, State::Ingame));
    EXPECT_EQ(FreeCaption(card), "hidden");

    for (int k = 0; k < 3; ++k) {
        // The active state is fetched anew in each round, because every purchase makes the card
        // update its state.
        auto* ingame = dynamic_cast<StoreScreenIAPProductIngameCurrencyState*>(card.ActiveState());
        ASSERT_NE(nullptr, ingame) << k;
        ingame->_button->Press();
        // After the third press the card goes to Locked instead of Ingame, so that wait is left to
        // the assertion below.
        if (k < 2) ASSERT_TRUE(SettlesOn(card, State::Ingame));
    }
    EXPECT_EQ(Save().GetGems(), 70);
    ASSERT_TRUE(SettlesOn(card, State::Locked)) << "the sixth purchase locks it";
    auto* locked = dynamic_cast<StoreScreenIAPProductLockedState*>(card.ActiveState());
    ASSERT_NE(nullptr, locked);
    EXPECT_TRUE(locked->IsTimerRunning());
    // The timer adds a second and cuts off fractions. A little time has passed since the lock
    // began, so just under an hour is left and it reads as a full hour; exactly 3600 seconds would
    // give 01:00:01.
    EXPECT_EQ(locked->LockTimer()->GetText(), "01:00:00");
    // Six purchases of 100 each, three reported by Complete and three paid with gems. The check is
    // a lower bound, so it doesn't depend on what the save started with.
    EXPECT_EQ(Save().GetBucks() >= 600, true);

    auto* record = Save().GetIAPProductData("chain");
    ASSERT_NE(nullptr, record);
    // Moves the end of the lock into the past instead of waiting an hour. The handler is then told
    // to reset the record, and its change event makes the card update.
    record->lockDateTime = Platform::DateTime::UtcNow().AddSeconds(-1);
    _handler->ResetIAPProductData("chain", record);
    ASSERT_TRUE(SettlesOn(card, State::Free));
    EXPECT_FALSE(locked->IsTimerRunning()) << "the hidden timer stops";
}

// Covers two different reasons for a price never being used up: purchases of an untimed product
// aren't counted, and a limit of 0 is never reached even though that product has a lock duration.
TEST_F(StoreProductCellTest, AProductThatIsNotTimedOrUnlimitedKeepsItsFirstState) {
    Save().SetGems(100, "test");
    struct Case {
        const char* name;
        IAPStoreProductSettings product;
        State state;
    };
    for (const auto& c : {Case{"untimed chain", ChainProduct(0), State::Free},
                          Case{"free of limit 0", Product("free0", {PriceOf(Price::Free, 0)}), State::Free},
                          Case{"video of limit 0", Product("video0", {PriceOf(Price::RewardedVideo, 0)}), State::Rewarded}}) {
        SCOPED_TRACE(c.name);
        auto& card = Card(c.product);
        // Four rounds are more than the single free purchase of the chain, so a counted purchase
        // would have moved the card on.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(card.ActiveStateType(), c.state);
            Complete(card);
            // Gives an unwanted switch time to happen. Waiting with SettlesOn would succeed at
            // once and miss it.
            RunFrames(30);
        }
        EXPECT_EQ(card.ActiveStateType(), c.state);
    }
}

TEST_F(StoreProductCellTest, TheFreeCaptionFormatsTheRemainingCountWithThePlayersCulture) {
    // The limit is above a thousand so that the number needs a group separator, which is where the
    // two cultures differ.
    auto& card = Card(Product("videos", {PriceOf(Price::RewardedVideo, 2500)}));
    ASSERT_EQ(card.ActiveStateType(), State::Rewarded);
    auto* caption = card._freeCaptionText.Get();
    ASSERT_TRUE(caption && caption->GetGameObject().ActiveSelf() && caption->GetFormatter());
    struct Case {
        const char* culture;
        const char* text;
    };
    for (const auto& c : {Case{"en-US", "2,500 left"}, Case{"de-DE", "2.500 left"}}) {
        SCOPED_TRACE(c.culture);
        // The formatter is called directly with a culture and a pattern. Both texts come from the
        // same caption, so the culture must be applied at the time of the call and not when the
        // card is set up.
        EXPECT_EQ(caption->GetFormatter()(Platform::CultureCatalog::GetCulture(c.culture), "{0:N0} left"), c.text);
    }
}

// The second is added before the text is chosen, and the fraction is then cut off. 9.2 seconds
// become 10.2 and show as 00:10, and 59:59.5 becomes 1:00:00.5 and so already shows the hours.
// Days are counted into the hours: 26 hours give 26:00:01, not a day and two hours.
TEST_F(StoreProductCellTest, TheLockTimerAddsASecondAndShowsEveryHourOfTheLock) {
    using Platform::TimeSpan;
    struct Case {
        TimeSpan left;
        const char* text;
    };
    for (const auto& c : {Case{TimeSpan::FromHours(2) + TimeSpan::FromSeconds(0.5), "02:00:01"},
                          Case{TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59.5), "01:00:00"},
                          Case{TimeSpan::FromSeconds(9.2), "00:10"},
                          Case{TimeSpan::FromHours(1) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(3.2), "01:05:04"},
                          Case{TimeSpan::FromSeconds(58.5), "00:59"},
                          Case{TimeSpan::FromHours(26), "26:00:01"},
                          Case{TimeSpan::FromHours(24) + TimeSpan::FromMinutes(30), "24:30:01"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StoreScreenIAPProductLockedState::FormatTimer(c.left), c.text);
    }
}

// Once the lock ends the chain starts over, so the first price in the list decides which button
// carries the timer. In the "video" case the gems price that follows has no say.
TEST_F(StoreProductCellTest, TheEnergyLockPutsItsTimerOnTheButtonOfThePriceAfterTheLock) {
    struct Case {
        const char* name;
        std::vector<IAPStoreLimitedProductPrice> prices;
        bool underRewarded;
        Platform::Color colour;
    };
    // The colour belongs to the button the timer is placed on: white on the rewarded one, black on
    // the currency one.
    for (const auto& c : {Case{"video", {PriceOf(Price::RewardedVideo, 1), PriceOf(Price::Currency, 1, "Gems", 5)}, true, {1, 1, 1, 1}},
                          Case{"gems", {PriceOf(Price::Currency, 1, "Gems", 5)}, false, {0, 0, 0, 1}}}) {
        SCOPED_TRACE(c.name);
        auto& root = Platform::GameObject::Create(c.name);
        // This state is put together by hand rather than taken from the card template. The fields
        // must be set before Initialize and before the state becomes active.
        auto& state = root.AddComponent<StoreScreenIAPProductEnergyLockedState>();
        state._lockTimer = &root.CreateChild("timer").AddComponent<Platform::Text>();
        state._rewardedButton = &root.CreateChild("rewarded").AddComponent<Wendax::UI::WenButton>();
        state._currencyButton = &root.CreateChild("currency").AddComponent<Wendax::UI::WenButton>();
        state._rewardedButtonTop = &state._rewardedButton->GetGameObject().CreateChild("top").AddComponent<Platform::RectTransform>();
        state._currencyButtonTop = &state._currencyButton->GetGameObject().CreateChild("top").AddComponent<Platform::RectTransform>();
        state.Initialize(Product("energy", c.prices), "energy_screen", "");
        // Switches without an animation, so the checks can follow without running any frames.
        state.SetActiveImmediate(true);
        auto* top = c.underRewarded ? state._rewardedButtonTop.Get() : state._currencyButtonTop.Get();
        // The timer was created under the root, so this shows that the state has moved it to the
        // chosen button.
        EXPECT_EQ(state._lockTimer->GetTransform().Parent(), &top->GetTransform());
        EXPECT_EQ(state._lockTimer->GetColor(), c.colour);
        EXPECT_EQ(state._rewardedButton->GetGameObject().ActiveSelf(), c.underRewarded);
        EXPECT_EQ(state._currencyButton->GetGameObject().ActiveSelf(), !c.underRewarded);
        // The locked state adds its own ending to the placement, unlike the "_store" of a gems
        // purchase.
        EXPECT_EQ(state.Placement(), "energy_screen_store_locked");
    }
}

// Two purchases at 25 take the 60 gems down to 10, and a third attempt must then fail without side
// effects. The product is untimed with a limit of 0, so its state never moves on and can't be the
// reason.
TEST_F(StoreProductCellTest, AnIngamePurchasePaysWithTheSectionsPlacementAndTooFewGemsOpenTheStoreOnGems) {
    Save().SetGems(60, "test");
    struct Case {
        const char* placement;
        const char* logged;
    };
    for (const auto& c : {Case{"store_screen", "Store: gems_keys bought (store_screen_store)."},
                          Case{"keys", "Store: gems_keys bought (keys_store)."}}) {
        SCOPED_TRACE(c.placement);
        // The id is written "gems" here and "Gems" further down, and both are paid from the same
        // balance, so the case of the name doesn't matter.
        auto& card = Card(Product("gems_keys", {PriceOf(Price::Currency, 0, "gems", 25)}, 0, Currency::Keys, 1), c.placement);
        ASSERT_EQ(card.ActiveStateType(), State::Ingame);
        dynamic_cast<StoreScreenIAPProductIngameCurrencyState&>(*card.ActiveState())._button->Press();
        EXPECT_EQ(_console.Count(c.logged), 1u);
    }
    EXPECT_EQ(Save().GetGems(), 10);
    EXPECT_EQ(Save().GetKeys(), 2);

    auto& card = Card(Product("gems_keys", {PriceOf(Price::Currency, 0, "Gems", 25)}, 0, Currency::Keys, 1));
    std::vector<std::string> completed;
    // The returned subscription has to be kept in a variable, or the listener would be gone before
    // the press.
    auto listen = card.PurchaseCompleted().Subscribe([&](const IAPStoreProductSettings& product) { completed.push_back(product._productId); });
    dynamic_cast<StoreScreenIAPProductIngameCurrencyState&>(*card.ActiveState())._button->Press();
    // 10 gems don't cover the price of 25, so the store is asked for its gems section, and the
    // source is the same placement a successful purchase would have logged.
    EXPECT_EQ(_store->opened, (std::vector<std::string>{"2 store_screen_store"}));
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Save().GetGems(), 10);
    EXPECT_EQ(Save().GetKeys(), 2) << "nothing given";
}

// The keys section shows no videos: its rewarded price is paid by a ticket while the player holds
// one; without one its video waits, as no video ever plays there.
TEST_F(StoreProductCellTest, ARewardedPriceWithoutVideosTakesATicketAndThenGoesOnToTheGemsPrice) {
    // Exactly one gems purchase, made in the ticket case. The case without a ticket never gets as
    // far as that price.
    Save().SetGems(20, "test");
    struct Case {
        int tickets;
        bool paid;
    };
    for (const auto& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.tickets);
        Save().SetTickets(c.tickets, "test");
        // Keys add up over the cases, so each one compares with its own starting balance.
        const int keys = Save().GetKeys();
        // Separate ids give the two cases separate purchase records; otherwise the second card
        // would start where the first one stopped.
        const std::string id = "keys_" + std::to_string(c.tickets);
        auto& card = Card(Product(id, {PriceOf(Price::Free, 1), PriceOf(Price::RewardedVideo, 1), PriceOf(Price::Currency, 2, "Gems", 20)},
                                  3600, Currency::Keys, 1),
                          "keys", std::nullopt, "");
        // Uses up the free price, which already gives one key.
        Complete(card);
        ASSERT_TRUE(SettlesOn(card, State::Rewarded));
        auto* rewarded = dynamic_cast<StoreScreenIAPProductRewardedState*>(card.ActiveState());
        ASSERT_NE(nullptr, rewarded);
        // The small button switches between variants, so the one to press is looked for under the
        // variant now shown. `press` stays null when none of its buttons takes a touch.
        auto* shown = rewarded->_smallButton->ActiveButton();
        ASSERT_NE(nullptr, shown);
        Platform::Button* press = nullptr;
        for (auto* button : shown->GetGameObject().GetComponentsInChildren<Wendax::UI::WenButton>())
            if (button->IsInteractable()) press = button;
        EXPECT_EQ(press != nullptr, c.paid) << "only a ticket takes the touch";
        if (press) press->Press();
        // A rewarded purchase is logged with the ending "_store_rewarded", even when a ticket pays
        // for it.
        EXPECT_EQ(_console.Count("Store: " + id + " bought (keys_store_rewarded)."), c.paid ? 1u : 0u);
        EXPECT_EQ(Save().GetTickets(), 0);
        // With a ticket, the free and the rewarded purchase give two keys. Without one, only the
        // free purchase counts.
        EXPECT_EQ(Save().GetKeys(), keys + (c.paid ? 2 : 1));
        if (!c.paid) continue;
        ASSERT_TRUE(SettlesOn(card, State::Ingame));
        dynamic_cast<StoreScreenIAPProductIngameCurrencyState&>(*card.ActiveState())._button->Press();
        // Back on the gems price, the placement is again the plain one without "_rewarded".
        EXPECT_EQ(_console.Count("Store: " + id + " bought (keys_store)."), 1u);
        EXPECT_EQ(Save().GetGems(), 0);
    }
}

// Two cards start from the same data, but only one is bought from. If they shared one object, the
// price of that purchase would also show up in the other card's events.
TEST_F(StoreProductCellTest, PriceKeysGoIntoTheCardsOwnAnalyticsDataNotTheSections) {
    Save().SetGems(100, "test");
    Platform::JsonValue shared = Platform::JsonValue::object();
    shared["source"] = "hud_counter";
    const auto product = Product("bucks", {PriceOf(Price::Currency, 0, "Gems", 10)}, 0);
    auto& bought = Card(product, "store_screen", shared);
    auto& other = Card(product, "store_screen", shared);
    dynamic_cast<StoreScreenIAPProductIngameCurrencyState&>(*bought.ActiveState())._button->Press();
    ASSERT_TRUE(bought.AnalyticsData());
    EXPECT_EQ((*bought.AnalyticsData())["price_currency"], "Gems");
    EXPECT_EQ((*bought.AnalyticsData())["price_amount"], 10);
    // The keys that came from the section must survive next to the added ones.
    EXPECT_EQ((*bought.AnalyticsData())["source"], "hud_counter");
    ASSERT_TRUE(other.AnalyticsData());
    EXPECT_FALSE(other.AnalyticsData()->contains("price_currency"));
    // The caller's own value is checked as well, since writing through to it would affect cards
    // made later.
    EXPECT_FALSE(shared.contains("price_currency"));
}

// GetState names a type for such a product, but the card has no state object for it, so
// ActiveState is null and callers have to expect that.
TEST_F(StoreProductCellTest, ARealMoneyProductShowsItsContentsWithoutAnyState) {
    auto& card = Card(Product("iap", {PriceOf(Price::IAP, 0, "com.game.bucks", 0)}, 0, Currency::Bucks, 5000));
    EXPECT_EQ(StoreScreenIAPProduct::GetState(*card.ProductSettings()), State::IAP);
    EXPECT_EQ(card.ActiveState(), nullptr);
    // None of the card's states may leave a button showing, as nothing on this card can be bought
    // through them.
    for (const auto& state : card._states) EXPECT_FALSE(state->GetGameObject().GetComponentInChildren<Wendax::UI::WenButton>(false));
    ASSERT_NE(card._amount.Get(), nullptr);
    EXPECT_TRUE(card._amount->GetGameObject().ActiveSelf());
    // The amount shown is that of the reward, 5000, and not the price's amount, which is 0 here.
    EXPECT_EQ(card._amount->_amountText->GetText(), "+5000");
}

// The same control is initialised twice, first with a price none of its modules handles and then
// with one that fits, so a module hidden by the first call has to come back.
TEST_F(StoreProductCellTest, ThePriceControlShowsTheCurrencyModuleAndNothingForARealMoneyPrice) {
    Save().SetGems(30, "test");
    auto& root = Platform::GameObject::Create("control");
    auto& control = root.AddComponent<ProductPurchaseControl>();
    auto& module = root.CreateChild("currency").AddComponent<CurrencyPurchaseModule>();
    // The module is wired by hand, so the fields it uses must be set before the control
    // initialises it.
    module._priceTransform = &module.GetGameObject().AddComponent<Platform::RectTransform>();
    module._button = &module.GetGameObject().CreateChild("button").AddComponent<Wendax::UI::WenButton>();
    module._priceAmount = &module.GetGameObject().CreateChild("amount").AddComponent<Platform::Text>();
    control._modules = {&module};
    int completed = 0;
    // The listener writes to a local variable, and since `listen` is declared after it, the
    // subscription ends first.
    auto listen = control.PurchaseCompleted().Subscribe([&] { ++completed; });

    control.Initialize("offer", {Price::IAP, "com.game.offer", 0}, "store_screen", "", "hud_counter", std::nullopt);
    EXPECT_FALSE(module.GetGameObject().ActiveSelf()) << "no price shows";

    control.Initialize("offer", {Price::Currency, "Gems", 20}, "store_screen", "", "hud_counter",
                       ProductPurchaseModule::ColorScheme{Platform::Color{0, 0, 0, 1}});
    EXPECT_TRUE(module.GetGameObject().ActiveSelf());
    EXPECT_EQ(module._priceAmount->GetText(), "20");
    // The colour comes from the scheme passed to Initialize, which the first call left empty.
    EXPECT_EQ(module._priceAmount->GetColor(), (Platform::Color{0, 0, 0, 1}));
    module._button->Press();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Save().GetGems(), 10);
    // The first press took 20 of the 30 gems. The remaining 10 are too few, so this press opens
    // the store's gems section and leaves the count as it was.
    module._button->Press();
    EXPECT_EQ(completed, 1) << "too few gems";
    EXPECT_EQ(_store->opened, (std::vector<std::string>{"2 store_screen_store"}));
}

}  // namespace
