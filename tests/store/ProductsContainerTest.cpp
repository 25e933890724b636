// The store's section of product cards as the cash popup of a house level shows it: the shipped
// bucks list's first three products on the shipped card, their states, label and flare delays, and
// the free card's purchase that closes the popup.
#include "store/StoreScreenProductsContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "screens/PopupsContent.h"
#include "screens/ShortagePopups.h"
#include "framework/records/WenGameSaveData.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

// Opens the popup for missing cash and checks the product section inside it, from the cards it
// lists to the free card's purchase. Installing the store's container in SetUp has to come before
// the popup opens, because the popup only knows the container by its base type and gets it from
// the installed maker. The test reads the cards through that container, then presses the free
// card's button and follows the reward into the save and the close back to the popup's callback.
class ProductsContainerTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Game::PopupsContent::Register();
        Game::StoreScreenProductsContainer::Install();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        ASSERT_NE(nullptr, Game::GameSaveData::Instance());
    }
    void TearDown() override {
        // The maker is set on the class and not on an object, so it would outlast this test; an
        // empty one removes it.
        Game::StoreProductsContainerBase::SetMaker({});
        ScreensTest::TearDown();
    }
    Platform::ConsoleCapture _console;
};

TEST_F(ProductsContainerTest, TheCashPopupShowsThreeShippedBucksCardsAndClosesOnceOneIsBought) {
    bool closed = false;
    Game::NotEnoughCashInHousePopup::Open([&] { closed = true; });
    Game::NotEnoughCashInHousePopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (popup = Find<Game::NotEnoughCashInHousePopup>()) && popup->Interactable(); }));
    // The cast succeeds only if the popup's container is the store's type, which shows that the
    // installed maker was used.
    auto* container = dynamic_cast<Game::StoreScreenProductsContainer*>(popup->_offersContainer.Get());
    ASSERT_NE(nullptr, container) << "the store's own container";
    std::vector<std::string> ids;
    std::vector<float> flares;
    std::vector<Game::StoreScreenIAPProductStateType> states;
    for (const auto& [id, card] : container->Products()) {
        ids.push_back(id);
        ASSERT_TRUE(card);
        flares.push_back(card->FlareDelay());
        states.push_back(card->ActiveStateType());
        EXPECT_EQ(card->GetGameObject().Parent(), &container->GetGameObject());
        EXPECT_TRUE(card->GetGameObject().ActiveInHierarchy());
    }
    using State = Game::StoreScreenIAPProductStateType;
    EXPECT_EQ((std::vector<std::string>{"bucks_pack_1", "bucks_pack_2", "bucks_pack_3"}), ids) << "four are shipped";
    ASSERT_EQ(flares.size(), 3u);
    // The gaps grow, 0.3 and then 0.6, so the third delay is 0.9 and not the 0.6 that an even step
    // of 0.3 would give.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(flares[k], (std::vector<float>{0.0f, 0.3f, 0.9f})[k], 1e-5f) << k;
    EXPECT_EQ((std::vector<State>{State::Free, State::Ingame, State::Ingame}), states);
    EXPECT_EQ("NotEnoughCashInHouse", container->Configuration().placement);
    auto* labelled = container->Card("bucks_pack_2");
    ASSERT_NE(labelled, nullptr);
    ASSERT_NE(labelled->_specialOfferContainer->Shown(), nullptr) << "the shipped label";
    EXPECT_EQ(labelled->_specialOfferContainer->Shown()->SpecialOfferType(), Game::IAPStoreProductSpecialOfferType::MostPopular);
    EXPECT_EQ(container->Card("bucks_pack_3")->_amount->_amountText->GetText(), "+7500");

    auto* save = Game::GameSaveData::Instance();
    // Read just before the press, since the check is on the difference of 1000 and not on a fixed
    // balance.
    const auto bucks = save->GetBucks();
    // The button belongs to the card's free state, so the cast also confirms which state is
    // active.
    auto* free = dynamic_cast<Game::StoreScreenIAPProductFreeState*>(container->Card("bucks_pack_1")->ActiveState());
    ASSERT_NE(free, nullptr);
    free->_button->Press();
    // No frame has run since the press, so the reward is granted within it. The popup's close does
    // take frames and is waited for below.
    EXPECT_EQ(bucks + 1000, save->GetBucks()) << "the card's reward at once";
    EXPECT_EQ(1u, _console.Count("Store: bucks_pack_1 bought (free_store)."));
    EXPECT_TRUE(RunUntil([&] { return closed; }));
}

}  // namespace
