// The store's section of product cards as the cash popup of a house level shows it: the shipped
// bucks list's first three products, each card's caption and flare delay, and a card's purchase
// that closes the popup.
#include "store/StoreScreenProductsContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/PopupsContent.h"
#include "screens/ShortagePopups.h"
#include "framework/records/WenGameSaveData.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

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
    auto* container = dynamic_cast<Game::StoreScreenProductsContainer*>(popup->_offersContainer.Get());
    ASSERT_NE(nullptr, container) << "the store's own container";
    std::vector<std::string> ids, captions;
    std::vector<float> flares;
    for (const auto& card : container->Cards()) {
        ids.push_back(card.product._productId);
        flares.push_back(card.flareDelay);
        ASSERT_TRUE(card.button);
        EXPECT_EQ(card.button->GetGameObject().Parent(), &container->GetGameObject());
        captions.push_back(card.button->GetGameObject().Find("Caption")->GetComponent<Platform::Text>()->GetText());
    }
    EXPECT_EQ((std::vector<std::string>{"bucks_pack_1", "bucks_pack_2", "bucks_pack_3"}), ids) << "four are shipped";
    EXPECT_EQ((std::vector<std::string>{"+1000", "+3000", "+7500"}), captions);
    EXPECT_EQ((std::vector<float>{0.5f, 1.0f, 1.5f}), flares);
    EXPECT_EQ("NotEnoughCashInHouse", container->Configuration().placement);
    EXPECT_EQ(1u, container->Configuration().specialOffers.count("bucks_pack_2"));

    auto* save = Game::GameSaveData::Instance();
    const auto bucks = save->GetBucks();
    container->Cards()[1].button->Press();
    EXPECT_EQ(bucks + 3000, save->GetBucks()) << "the card's reward at once";
    EXPECT_EQ(1u, _console.Count("Store: bucks_pack_2 bought (NotEnoughCashInHouse)."));
    EXPECT_TRUE(RunUntil([&] { return closed; }));
}

}  // namespace
