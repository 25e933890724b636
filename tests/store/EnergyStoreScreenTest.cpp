// The energy store: its cards with their flare delays and staggered entrance, the back button
// that waits for the close button, and the result of a bought bundle.
#include "store/EnergyStoreScreen.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using Game::EnergyStoreScreen;
using Platform::GameObject;

// Runs the energy store on a small scene built in code, with three bundles made here, and checks
// its entrance, its closing and its result. ThreeBundles fills the settings and also adds a view
// entry per id to the shared views library, so the cards can be looked up there. Open passes those
// settings as the screen's input and returns as soon as the screen exists, before it accepts
// input. Each test then advances time itself, and the outputs reported at the close gather in
// results.
std::shared_ptr<Game::IAPEnergySettings> ThreeBundles() {
    auto settings = std::make_shared<Game::IAPEnergySettings>();
    for (const auto* id : {"energy_small", "energy_medium", "energy_vip"}) {
        Game::IAPBundleOfferSettings bundle;
        bundle._offerId = id;
        bundle._offerType = Game::IAPBundleOfferType::Default;
        settings->_bundles.push_back(bundle);
        Game::BundleOfferViewsLibrary::Instance().Add({id, std::string(id) + "_view"});
    }
    settings->_bundles[2]._rewards = {Game::RewardSettings::Create(Game::EntityType::Energy, "Unlimited", 180)};
    settings->_specialOffers = {{"energy_vip", Game::IAPStoreProductSpecialOfferType::MostPopular, 0}};
    return settings;
}

class EnergyStoreScreenTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The builder creates the parts that a scene from content would bring and assigns them to
        // the screen's fields.
        RegisterScreen<EnergyStoreScreen>([](EnergyStoreScreen& screen, GameObject& root) {
            screen.SetRootCanvasGroup(root.GetComponent<Platform::CanvasGroup>());
            screen._closeButton = &root.CreateChild("close").AddComponent<Wendax::UI::WenButton>();
            screen._bundlesContainer = &root.CreateChild("bundles").AddComponent<Platform::RectTransform>();
            auto& templates = root.CreateChild("card templates");
            auto& factory = templates.AddComponent<Game::BundleOffersFactory>();
            // The factory has a template for the Default type only, which is why ThreeBundles
            // gives all its bundles that type. A bundle of another type would have no template
            // here.
            factory._offers.push_back({Game::IAPBundleOfferType::Default, &templates.CreateChild("card").AddComponent<Game::StoreScreenBundleOffer>()});
            screen._offersFactory = &factory;
            screen._productPurchaseFeedbackHandler = &root.AddComponent<Game::StoreProductPurchaseFeedbackHandler>();
        });
    }
    EnergyStoreScreen& Open() {
        EnergyStoreScreen::Input input{"hud_counter", Game::ActionInitiator::User, ThreeBundles()};
        // A list tells three situations apart: empty means not closed yet, false means closed
        // without a purchase, and true means closed after one.
        EnergyStoreScreen::Show(input, [this](const EnergyStoreScreen::Output& output) { results.push_back(output.IsAnyBundleWasBought); });
        EnergyStoreScreen* screen = nullptr;
        // Waiting for Interactable here would use up the entrance that the first test measures.
        RunUntil([&] { return (screen = Find<EnergyStoreScreen>()) != nullptr; });
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    std::vector<bool> results;
};

TEST_F(EnergyStoreScreenTest, CardsScaleInOneAfterAnotherWithGrowingFlareDelays) {
    auto& screen = Open();
    ASSERT_EQ(screen.Bundles().size(), 3u);
    // The delay grows by 0.5 s per card and starts at 0.5 s, not at zero: card k gets 0.5 * (k +
    // 1).
    const std::vector<float> flareDelays = {0.5f, 1.0f, 1.5f};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& card = *screen.Bundles()[k];
        EXPECT_FLOAT_EQ(card.FlareDelay(), flareDelays[k]);
        EXPECT_EQ(card.Placement(), "energy_screen");
        EXPECT_EQ(card.GetGameObject().Parent(), &screen._bundlesContainer->GetGameObject());
    }
    auto scale = [&](std::size_t k) { return screen.Bundles()[k]->GetTransform().LocalScale().x; };
    // Each card starts 0.1 s after the previous one, the first at 0.2 s.
    std::vector<double> startedAt(3, -1.0);
    // Time moves in steps of 10 ms, and a card's start is the first step at which its scale is
    // above zero. The initial -1 marks a card not seen yet, so one that never appears fails the
    // check below.
    double elapsed = 0.0;
    while (elapsed < 1.0) {
        Advance(10);
        elapsed += 0.01;
        for (std::size_t k = 0; k < 3; ++k)
            if (startedAt[k] < 0.0 && scale(k) > 0.0f) startedAt[k] = elapsed;
    }
    // For k = 2 the expected start is 0.2 + 0.1 * 2 = 0.4 s. The tolerance of 0.03 s is three
    // steps, well under the 0.1 s between two cards.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(startedAt[k], 0.2 + 0.1 * static_cast<double>(k), 0.03) << k;
    EXPECT_FLOAT_EQ(scale(2), 1.0f);
}

TEST_F(EnergyStoreScreenTest, TheBackButtonWaitsForTheCloseButton) {
    auto& screen = Open();
    // The handle answers whether the screen still exists after the press.
    Platform::ObjectRef<EnergyStoreScreen> handle(&screen);
    // Fifty steps of 10 ms make 0.5 s: the last card has started at 0.4 s, but the screen does not
    // take input yet.
    for (int i = 0; i < 50; ++i) Advance(10);
    BackButton().PropagateBackButtonPressed();
    RunFrames(2);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(screen.Interactable());
    EXPECT_TRUE(results.empty());
    RunUntil([&] { return screen.Interactable(); });
    EXPECT_FLOAT_EQ(screen._closeButton->GetTransform().LocalScale().x, 1.0f);
    BackButton().PropagateBackButtonPressed();
    RunUntil([&] { return !results.empty(); });
    // One entry also shows that the callback ran a single time although back was pressed twice.
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(EnergyStoreScreenTest, ABoughtBundleIsInTheResultAndTheCloseButtonCloses) {
    auto& screen = Open();
    RunUntil([&] { return screen.Interactable(); });
    // The purchase is completed directly on the card, without a payment. The output changes at
    // once, while the callback waits for the close.
    screen.Bundles()[2]->CompletePurchase();
    EXPECT_TRUE(screen.CurrentOutput().IsAnyBundleWasBought);
    screen._closeButton->Press();
    RunUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, std::vector<bool>{true});
}

}  // namespace
