// The packs store on its shipped scene: the order in which a kitchen's store enters, the room's
// bundles and packs, the general packs and bundles, a list that fits drawn whole without
// scrolling, the cells' placements and analytics, an offer it cannot show, and the items group
// it cannot open for.
#include "store/PacksStoreScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/records/WenGameSaveData.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/IAPSettings.h"
#include "store/StoreOffersHandler.h"
#include "store/StoreScreenIAPProduct.h"
#include "ui/screens/ScreensTestSupport.h"

namespace {

using namespace Game;

// Opens the packs store for a kitchen and checks what it builds from its input: the timed
// entrance, the cards and their analytics, the scrolling, and the refusal to open. Pack and Bundle
// make the products and offers. Bundles are stored in the offers settings and the packs settings
// refer to them by id, so the two sides have to agree. SetUp fills _input completely, a test may
// change it before calling Open, and Open hands it over as it stands at that moment.
IAPStoreProductSettings Pack(const std::string& id) {
    IAPStoreProductSettings product;
    product._productId = id;
    IAPStoreLimitedProductPrice price;
    price._priceType = IAPStoreProductPriceType::Currency;
    price._id = "Gems";
    price._amount = 20;
    product._prices = {price};
    product._reward = DetailedRewardSettings(RewardSettings::Create(EntityType::ItemsPack, "Furniture_Gray", 1), "");
    return product;
}

// The id is the link: the same string is used in the packs settings' _bundles lists and for the
// entry in the views library.
IAPBundleOfferSettings Bundle(const std::string& id) {
    IAPBundleOfferSettings bundle;
    bundle._offerId = id;
    bundle._offerType = IAPBundleOfferType::RoomSpecialBundle;
    bundle._price._priceType = IAPStoreProductPriceType::Currency;
    bundle._price._id = "Gems";
    bundle._price._amount = 50;
    bundle._rewards = {RewardSettings::Create(EntityType::ItemsPack, "Furniture_Kitchen", 2)};
    return bundle;
}

class PacksStoreScreenTest : public ScreensTests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        ASSERT_NE(nullptr, GameSaveData::Instance());
        PacksStoreScreen::Register();
        // These are the only offers with settings. An id outside this list, such as the one a
        // later test adds, cannot be turned into a card.
        for (const auto* id : {"kitchen_a", "kitchen_b", "general"}) {
            _settings._offersSettings._bundles.push_back(Bundle(id));
            BundleOfferViewsLibrary::Instance().Add({id, "", "", "", "", "", "#FFFFFF"});
        }
        _handler = std::make_unique<StoreOffersHandler>(_settings, *GameSaveData::Instance(), nullptr);
        // A reference into _input, so the lines below fill the input itself and not a copy.
        auto& packs = _input.packsSettings;
        packs._itemsPacksNameKey = "packs_furniture_name";
        packs._packsTitleKey = "packs_furniture_title";
        packs._packs = {Pack("p1"), Pack("p2"), Pack("p3")};
        packs._bundles = {"general"};
        packs._isRoomsSpecialPacksEnabled = true;
        IAPRoomSpecialSettings kitchen;
        kitchen._roomType = RoomType::Kitchen;
        kitchen._packsTitleKey = "packs_furniture_kitchen_title";
        kitchen._packsDescriptionKey = "packs_furniture_kitchen_description";
        kitchen._packs = {Pack("k1"), Pack("k2")};
        kitchen._bundles = {"kitchen_a", "kitchen_b"};
        // The list takes a copy of kitchen, so its fields have to be complete by now. Later
        // changes go through _roomsSpecialSettings[0].
        packs._roomsSpecialSettings = {kitchen};
        // The same room type as the kitchen entry above, which gives the store a room section
        // beside the general one.
        _input.roomType = RoomType::Kitchen;
        _input.itemsGroupType = ItemsGroupType::Furniture;
        // This count and the action source below come back in the analytics data of the product
        // cells and the bundle cards.
        _input.ownedItemsCount = 7;
        _input.actionSource = "furniture_selector";
        _input.actionInitiator = ActionInitiator::User;
        _input.infoAvailable = true;
    }
    // It also runs when the assertion in SetUp stops the setup early; _handler is then still null
    // and the reset does nothing.
    void TearDown() override {
        _handler.reset();
        ScreensTest::TearDown();
    }
    PacksStoreScreen* Open() {
        PacksStoreScreen::Open(_input, [this] { ++closed; });
        PacksStoreScreen* screen = nullptr;
        // Returns once the screen is there, without waiting for Interactable, so that the entrance
        // can still be measured. The check against zero relies on each test opening the store
        // once; a second call after a close would return null.
        RunUntil([&] { return closed > 0 || (screen = PacksStoreScreen::Current()) != nullptr; });
        return closed > 0 ? nullptr : screen;
    }

    IAPSettings _settings;
    std::unique_ptr<StoreOffersHandler> _handler;
    PacksStoreScreen::Input _input;
    Platform::ConsoleCapture _console;
    int closed = 0;
};

TEST_F(PacksStoreScreenTest, AKitchensStoreEntersPanelRoomBundlesRoomPacksPacksBoostersThenBundles) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->RoomBundles().size(), 2u);
    ASSERT_EQ(screen->Bundles().size(), 1u);
    auto& room = *screen->_roomSpecificPacksContainer;
    auto& general = *screen->_packsContainer;
    ASSERT_TRUE(room.GetGameObject().ActiveSelf());
    ASSERT_EQ(room.Products().size(), 2u);
    ASSERT_EQ(general.Products().size(), 3u);
    // The cards hang under the section's products root, not directly under the section.
    EXPECT_EQ(room.Products()[0].second->GetTransform().Parent(), &room._productsRoot->GetTransform());

    // What enters, in the expected order, with when it should start growing.
    struct Entry {
        const char* what;
        Platform::GameObject* object;
        double at;
    };
    // The times hold for the counts set up above. The room bundles come 0.10 s apart and the cards
    // within a section 0.03 s apart, so the three general packs start at 0.51, 0.54 and 0.57.
    // Where two entries share a time, like the info panel and the first room bundle at 0.10, their
    // order in this list says nothing about which comes first.
    std::vector<Entry> entries = {{"info panel", &screen->_infoPanel->GetGameObject(), 0.10},
                                  {"room bundle 1", &screen->RoomBundles()[0]->GetGameObject(), 0.10},
                                  {"room bundle 2", &screen->RoomBundles()[1]->GetGameObject(), 0.20},
                                  {"room title", &room._header->_title->GetGameObject(), 0.35},
                                  {"room description", &room._header->_description->GetGameObject(), 0.40},
                                  {"room card 1", &room.Products()[0].second->GetGameObject(), 0.40},
                                  {"room card 2", &room.Products()[1].second->GetGameObject(), 0.43},
                                  {"packs title", &general._header->_title->GetGameObject(), 0.51},
                                  {"packs card 1", &general.Products()[0].second->GetGameObject(), 0.51},
                                  {"packs card 2", &general.Products()[1].second->GetGameObject(), 0.54},
                                  {"packs card 3", &general.Products()[2].second->GetGameObject(), 0.57},
                                  {"boosters", &screen->_bustersInfoPanel->GetGameObject(), 0.60},
                                  {"bundle", &screen->Bundles()[0]->GetGameObject(), 0.70}};
    // -1 stands for not started, so an object that never grows misses its time below by far.
    std::vector<double> started(entries.size(), -1.0);
    double elapsed = 0.0;
    while (elapsed < 1.0) {
        // Steps of 5 ms are needed because the closest distinct starts, the cards', are only 30 ms
        // apart.
        Advance(5);
        elapsed += 0.005;
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (started[k] < 0.0 && entries[k].object->GetTransform().LocalScale().x > 0.0f) started[k] = elapsed;
    }
    // The store loaded a few frames before the measure began: the times are taken from the info
    // panel's, which comes 0.1 s after the loading.
    ASSERT_GE(started[0], 0.0);
    // If the info panel is first seen at 0.085, the second room bundle should be seen at 0.185:
    // 0.185 - 0.085 + 0.10 = 0.20. The tolerance of 0.006 lets a start be one step of 0.005 off,
    // but not two.
    for (std::size_t k = 0; k < entries.size(); ++k)
        EXPECT_NEAR(started[k] - started[0] + 0.10, entries[k].at, 0.006) << entries[k].what;
    ASSERT_TRUE(RunUntil([&] { return screen->Interactable(); })) << "after the close button";
}

TEST_F(PacksStoreScreenTest, ItsCellsAndCardsCarryTheGroupsPlacementsAndTheOwnedCountAndAListThatFitsIsDrawnWhole) {
    // The content is cut to one general pack and one usable bundle, so that it fits the view. This
    // has to happen before Open, which passes the input on.
    _input.packsSettings._packs.resize(1);
    _input.packsSettings._roomsSpecialSettings[0]._bundles.clear();
    _input.packsSettings._roomsSpecialSettings[0]._packs.clear();
    _input.packsSettings._bundles = {"general", "no_settings"};
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // An id without settings costs only its own card: the store still opens and shows the other
    // bundle.
    EXPECT_EQ(_console.Count("PacksStoreScreen: the bundle offer 'no_settings' is left out: it has no settings."), 1u);
    // The kitchen entry is still in the settings and the room type still matches; the empty pack
    // list is what hides the section.
    EXPECT_FALSE(screen->_roomSpecificPacksContainer->GetGameObject().ActiveSelf()) << "a room without packs";
    const auto& config = screen->_packsContainer->Configuration();
    // The product cells take their placement from the items group, Furniture, while the bundle
    // cards below carry the store's own.
    EXPECT_EQ(config.placement, "furniture");
    EXPECT_EQ(config.rewardedPlacement, "ad_rewarded_packs_store_get_furniture_packs");
    EXPECT_TRUE(config.unchangedColorScheme);
    ASSERT_TRUE(config.analyticsData.has_value());
    // The whole dumped string is compared, so the key names, their order and the number written
    // without quotes all count.
    EXPECT_EQ(config.analyticsData->dump(), R"({"owned_items":7,"source":"furniture_selector"})");
    ASSERT_EQ(screen->Bundles().size(), 1u);
    EXPECT_EQ(screen->Bundles()[0]->Placement(), "packs_store_screen");
    ASSERT_TRUE(screen->Bundles()[0]->AnalyticsData().has_value());
    // A bundle card holds the same data one level deeper, in extra, whereas the cells have it
    // directly in their configuration.
    EXPECT_EQ(screen->Bundles()[0]->AnalyticsData()->extra->dump(), R"({"owned_items":7,"source":"furniture_selector"})");
    EXPECT_FALSE(screen->_productsScroll->Vertical()) << "a short list does not scroll";
    EXPECT_FALSE(screen->_productsMask->Enabled()) << "and is not clipped";

    ASSERT_TRUE(RunUntil([&] { return screen->Interactable(); }));
    screen->_closeButton->Press();
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
}

TEST_F(PacksStoreScreenTest, ALongListScrollsWithinItsClippedViewport) {
    // Adds p4 to p19, sixteen packs on top of the three from SetUp, so the general section has 19.
    for (int k = 4; k < 20; ++k) _input.packsSettings._packs.push_back(Pack("p" + std::to_string(k)));
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Read as soon as the screen is found: scrolling and clipping are settled by then, before the
    // entrance ends.
    EXPECT_TRUE(screen->_productsScroll->Vertical());
    EXPECT_TRUE(screen->_productsMask->Enabled());
}

TEST_F(PacksStoreScreenTest, AGroupWithoutPacksIsLoggedAndTheStoreDoesNotOpen) {
    // The packs settings stay filled in; the group alone makes the store refuse.
    _input.itemsGroupType = ItemsGroupType::None;
    EXPECT_EQ(Open(), nullptr);
    // The callback reports the refusal as a close, which is also what ends the wait inside Open.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(_console.Count("PacksStoreScreen: no packs of the items group none."), 1u);
}

}  // namespace
