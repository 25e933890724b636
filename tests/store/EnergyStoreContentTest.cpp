// The energy store as the game opens it: its scene from content, the store's energy block of the
// settings hub, and the not-enough-energy popup that opens it.
#include "store/EnergyStoreContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyLinks.h"
#include "framework/records/WenGameSettings.h"
#include "screens/EnergyPopups.h"
#include "screens/PopupsContent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "state/GameSettings.h"
#include "store/EnergyStoreScreen.h"
#include "store/StoreScreens.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using Game::EnergyStoreScreen;

class EnergyStoreContentTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Game::EnergyStoreContent::Register();
        Game::PopupsContent::Register();
    }
    void TearDown() override {
        Game::EconomyLinks::Reset();
        ScreensTest::TearDown();
    }
    static std::size_t OpenStores() { return Platform::SceneManager::FindObjectsByType<EnergyStoreScreen>().size(); }
};

TEST_F(EnergyStoreContentTest, ARefusedLevelStartOpensThePopupAndItsStoreTheHubsEnergyBundles) {
    auto shared = std::make_shared<Game::StoreScreens>();
    Game::EconomyLinks::Install({.Store = shared});
    auto& store = *shared;
    // What the energy controller asks of the store when a level start is refused for energy.
    store.ShowNotEnoughEnergyPopup(nullptr);
    Game::NotEnoughEnergyPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = Find<Game::NotEnoughEnergyPopup>()) && popup->Interactable(); }));
    popup->_openStoreButton->Press();
    EnergyStoreScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (screen = Find<EnergyStoreScreen>()) != nullptr; }));
    EXPECT_EQ(screen->GetGameObject().GetScene().Name(), EnergyStoreScreen::SceneName);
    std::vector<std::string> offers;
    for (const auto& card : screen->Bundles()) {
        ASSERT_TRUE(card);
        offers.push_back(card->Settings()._offerId);
        EXPECT_EQ(card->GetGameObject().Parent(), &screen->_bundlesContainer->GetGameObject());
        EXPECT_FALSE(card->Settings()._rewards.empty());
    }
    EXPECT_EQ(offers, (std::vector<std::string>{"energy_bundle_small", "energy_bundle_big", "energy_bundle_vip"}));

    // A second request while it is open opens no second store.
    store.ShowEnergyStore("hud_counter", Game::ActionInitiator::User);
    RunFrames(5);
    EXPECT_EQ(OpenStores(), 1u);

    ASSERT_TRUE(RunUntil([&] { return screen->Interactable(); }));
    screen->_closeButton->Press();
    ASSERT_TRUE(RunUntil([] { return OpenStores() == 0; }));
    // Closed without a purchase: the popup comes back.
    ASSERT_TRUE(RunUntil([&] { return popup->Interactable(); }));
}

TEST_F(EnergyStoreContentTest, TheHubsEnergyBlockKeepsItsBundlesAndSpecialOffers) {
    const auto energy = Game::EnergyStoreContent::FromHub();
    ASSERT_NE(energy, nullptr);
    ASSERT_EQ(energy->_bundles.size(), 3u);
    const auto* vip = energy->GetBundle("energy_bundle_vip");
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->_offerType, Game::IAPBundleOfferType::EnergyBundle);
    ASSERT_EQ(vip->_rewards.size(), 1u);
    EXPECT_EQ(vip->_rewards.front(), Game::RewardSettings::Create(Game::EntityType::Energy, "Unlimited", 180));
    const auto& labels = energy->SpecialOffersById();
    ASSERT_EQ(labels.count("energy_bundle_vip"), 1u);
    EXPECT_EQ(labels.at("energy_bundle_vip").specialOfferType, Game::IAPStoreProductSpecialOfferType::MostPopular);
    EXPECT_EQ(labels.count("energy_bundle_small"), 0u);
}

// The store reads the hub's declared block: a remote document that changes it is what the next
// store shows, and a hub without the block gives an empty one.
TEST_F(EnergyStoreContentTest, TheEnergyBlockFollowsTheHubsDeclaredMember) {
    Game::RemoteGameConfig config;
    config.IAPSettings = R"({"_energySettings": {"_bundles": [{"_offerId": "energy_remote", "_offerType": 5}]}})";
    Game::GameSettings::Instance()->ApplyRemoteConfig(config);
    const auto energy = Game::EnergyStoreContent::FromHub();
    ASSERT_EQ(energy->_bundles.size(), 1u);
    EXPECT_EQ(energy->_bundles[0]._offerId, "energy_remote");
    EXPECT_EQ(energy->SpecialOffersById().count("energy_bundle_vip"), 1u) << "the labels were not in the document";
}

}  // namespace
