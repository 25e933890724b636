// The bundle offer popup on its shipped scene: a row per reward and the currency price, a close
// that keeps the offer on the HUD and never grants it, the back key, and an offer it cannot show.
#include "store/BundleOfferScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/RewardViews.h"
#include "framework/records/WenGameSaveData.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/IAPSettings.h"
#include "store/StoreOffersHandler.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using namespace Game;

// Opens the bundle offer popup over one offer that SetUp puts into the store settings, then closes
// it in different ways and looks at what the save holds afterwards. The save data, the settings
// and the StoreOffersHandler built from both have to exist before a popup is requested. Open
// requests it and waits, and the closed counter, raised by the popup's callback, tells a popup
// that is up from one that has gone. Proposed reads the saved list of offers, which is how the
// tests see the effect of a close.
class BundleOfferScreenTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        ASSERT_NE(nullptr, GameSaveData::Instance());
        BundleOfferScreen::Register();
        IAPBundleOfferSettings offer;
        offer._offerId = "bundle_welcome";
        offer._price._priceType = IAPStoreProductPriceType::Currency;
        offer._price._id = "Gems";
        offer._price._amount = 30;
        offer._rewards = {RewardSettings::Create(EntityType::Resource, "Bucks", 300), RewardSettings::Create(EntityType::Resource, "Tickets", 3)};
        offer._offerType = IAPBundleOfferType::Default;
        _settings._offersSettings._bundles = {offer};
        _handler = std::make_unique<StoreOffersHandler>(_settings, *GameSaveData::Instance(), nullptr);
    }
    // The handler was built on the save's instance, so it is destroyed before the base fixture
    // takes its own state down.
    void TearDown() override {
        _handler.reset();
        ScreensTest::TearDown();
    }

    /// Opens the popup for the offer and runs until it is shown, or until it has closed (null).
    BundleOfferScreen* Open(const std::string& offerId) {
        // The request names the offer by its id alone, so an id missing from the settings is only
        // noticed once the popup is being opened.
        BundleOfferScreen::Open({.OfferId = offerId, .ActionSource = BundleOfferScreen::HudActionSource, .ActionInitiator = ActionInitiator::User},
                                [this] { ++closed; });
        // The wait compares with the count so far, not with zero, because one test opens the popup
        // twice. On its second call closed is already 1, and a test for closed > 0 would return
        // null although the popup is up.
        const int before = closed;
        BundleOfferScreen* screen = nullptr;
        RunUntil([&] { return closed > before || ((screen = BundleOfferScreen::Current()) && screen->Interactable()); });
        return closed > before ? nullptr : screen;
    }
    // Returns a reference to the list in the save, so each call sees its present content.
    std::vector<std::string>& Proposed() { return GameSaveData::Instance()->StoreOffersData.ProposedBundleOffers; }

    // Declared before _handler, so the settings outlive the handler that is built from them.
    IAPSettings _settings;
    std::unique_ptr<StoreOffersHandler> _handler;
    Platform::ConsoleCapture _console;
    int closed = 0;
};

TEST_F(BundleOfferScreenTest, ShowsARowPerRewardAndTheCurrencyPriceAndItsCloseKeepsTheOfferWithoutGrantingIt) {
    auto* save = GameSaveData::Instance();
    // The balances are read first because the later checks are about change: the bundle would add
    // 300 Bucks and its price would take 30 Gems.
    const auto bucks = save->GetCurrency(Currency::Bucks), gems = save->GetCurrency(Currency::Gems);
    auto* screen = Open("bundle_welcome");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->BundleOfferSettings()._offerId, "bundle_welcome");
    ASSERT_EQ(screen->RewardRows().size(), 2u);
    std::vector<std::string> amounts;
    for (const auto& row : screen->RewardRows()) {
        ASSERT_TRUE(row && row->_amount);
        EXPECT_EQ(row->GetTransform().Parent(), &screen->_viewRoot->GetTransform());
        amounts.push_back(row->_amount->GetText());
    }
    // The texts follow the order of _rewards in SetUp, so 300 Bucks come before 3 Tickets.
    EXPECT_EQ(amounts, (std::vector<std::string>{"x300", "x3"}));
    ASSERT_TRUE(screen->_priceText);
    EXPECT_EQ(screen->_priceText->GetText(), "30");
    EXPECT_TRUE(screen->_priceText->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Proposed().empty()) << "not before it closes";

    screen->_closeButton->Press();
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
    EXPECT_EQ(BundleOfferScreen::Current(), nullptr);
    EXPECT_EQ(Proposed(), std::vector<std::string>{"bundle_welcome"}) << "the offer stays on the HUD";
    EXPECT_EQ(save->GetCurrency(Currency::Bucks), bucks) << "the popup grants nothing";
    EXPECT_EQ(save->GetCurrency(Currency::Gems), gems) << "and takes nothing";

    // A second popup of the same offer does not list it twice.
    ASSERT_NE(Open("bundle_welcome"), nullptr);
    // This round closes with the back key instead of the button, and the counter goes from 1 to 2.
    BackButton().PropagateBackButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return closed == 2; }));
    EXPECT_EQ(Proposed(), std::vector<std::string>{"bundle_welcome"});
}

TEST_F(BundleOfferScreenTest, TheShadeClosesItAndARealMoneyPriceIsNotShown) {
    _settings._offersSettings._bundles[0]._price._priceType = IAPStoreProductPriceType::IAP;
    // The handler is built again after the price type changes, so it starts from the changed
    // settings.
    _handler = std::make_unique<StoreOffersHandler>(_settings, *GameSaveData::Instance(), nullptr);
    auto* screen = Open("bundle_welcome");
    ASSERT_NE(screen, nullptr);
    // The amount is still 30; the price type alone decides that the label is hidden.
    EXPECT_FALSE(screen->_priceText->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(screen->_touchBlocker);
    screen->_touchBlocker->Press();
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
    EXPECT_EQ(Proposed(), std::vector<std::string>{"bundle_welcome"});
}

TEST_F(BundleOfferScreenTest, AnOfferWithoutSettingsIsLoggedAndClosesAtOnceWithoutBeingSaved) {
    EXPECT_EQ(Open("bundle_unknown"), nullptr);
    // The callback runs even though nothing could be shown, so a caller waiting for the close is
    // not left hanging.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(_console.Count("BundleOfferScreen: the bundle offer 'bundle_unknown' has no settings; the popup closes."), 1u);
    EXPECT_TRUE(Proposed().empty());
}

}  // namespace
