// The map's badges: a cell's badge over its map object's price, following that price's currencies
// only; the houses pin's badge over the house sales; the active house's badge over the inventory's
// packs once it is bound to a house; the office levels' badge that is always New.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/MapSceneTestSupport.h"
#include "map/MapTestSupport.h"
#include "framework/DeferredBehaviour.h"
#include "map/HouseOffersController.h"
#include "map/MapObjectsController.h"
#include "map/ui/ActiveHouseNotificationBadge.h"
#include "map/ui/HouseOffersNotificationBadge.h"
#include "map/ui/MapCellNotificationBadge.h"
#include "map/ui/MapPins.h"
#include "map/ui/OfficeLevelsNotificationBadge.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "state/Currency.h"
#include "state/GameSaveData.h"
#include "state/HouseOffersSettings.h"
#include "ui/kit/NotificationBadgeKinds.h"
#include "ui/screens/ScreenDocument.h"

namespace {

using namespace Game;
using Wendax::UI::NotificationType;

// Fixture for badges standing alone in a bare scene. A test prepares the settings and the save,
// makes a badge with MakeBadge, then changes a balance, a house sale or the inventory and reads
// the shown type back from the badge. No test tells a badge to refresh after such a change, so
// each new type proves that the badge heard it by itself.
class MapNotificationBadgesTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        _root = &Platform::GameObject::Create("Root", Platform::SceneManager::CreateScene("Badges"));
    }
    void TearDown() override {
        // The controller works on the save's HouseOffersData, so it is released before the base
        // fixture tears down.
        _offers.reset();
        MapTest::TearDown();
    }
    /// A badge of the kind with a Free and a New view under `parent`, woken.
    template <class TBadge>
    TBadge& MakeBadge(Platform::GameObject& parent) {
        auto& object = parent.CreateChild("Badge");
        auto& badge = object.AddComponent<TBadge>();
        // The views are in place before the deferred events run, so a badge that picks its type in
        // them already has a Free and a New view to switch between.
        Wendax::UI::AddNotificationBadgeViews(object, {40, 40});
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        return badge;
    }
    /// A cell's ruin pin linked to the map object `id`, with a badge in its content.
    MapCellNotificationBadge& CellBadge(const std::string& id) {
        auto& object = MapSceneTests::MakeMapObject(*_root, id, MapObjectType::Cell, {});
        auto& pinObject = _root->CreateChild("Pin_" + id);
        auto& pin = pinObject.AddComponent<MapObjectRuinedPin>();
        // The badge is given no pointer to its pin. It is made under the pin's content, and its
        // place in the hierarchy is the only thing that ties it to the pin.
        pin._content = &Wendax::ScreenDocument::Rect(pinObject.CreateChild("Content"));
        // The pin is linked before the badge is made and woken, so the badge finds its map object
        // at the start. The late-link test below runs these two steps the other way round.
        pin.Initialize(object, nullptr);
        return MakeBadge<MapCellNotificationBadge>(pin._content->GetGameObject());
    }
    /// Changes a balance without the save's event, as nothing in the game does: a badge that still
    /// shows the old type has not re-evaluated.
    void SilentlySetCurrency(Currency currency, std::int32_t value) {
        // SetCurrency runs on a copy, and the assignment then puts the new balance into the live
        // save, so the listeners of the live save are not told of it.
        auto copy = Save();
        copy.SetCurrency(currency, value, "test");
        Save() = copy;
    }

    Platform::GameObject* _root = nullptr;
    HouseOffersSettings _saleSettings;
    std::unique_ptr<HouseOffersController> _offers;
};

// The price is 5 gems and 10 bucks. Gems alone give None, both give New. The second half makes the
// shown type stale on purpose, to see which currency makes the badge look again.
TEST_F(MapNotificationBadgesTest, ACellsBadgeIsNewWhileEveryPriceIsHeldAndHearsOnlyItsPricesCurrencies) {
    _products = ProductsBlock(R"({"_priceDescriptors": [{"id": "c", "price": [{"currency": 0, "value": 5}, {"currency": 3, "value": 10}]}]})");
    Build();
    Save().SetCurrency(Currency::Gems, 5, "test");
    auto& badge = CellBadge("c");
    EXPECT_EQ(badge.Currencies(), (std::vector<std::int32_t>{0, 3})) << "gems and bucks";
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "no bucks";
    Save().SetCurrency(Currency::Bucks, 10, "test");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);

    // The gems go unheard; a change of tickets is not the cell's concern, a change of bucks is.
    SilentlySetCurrency(Currency::Gems, 4);
    Save().SetCurrency(Currency::Tickets, 3, "test");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "not re-evaluated for tickets";
    // 11 bucks cover the price as well as 10 did, so the change to None can only come from the
    // badge reading the gems again.
    Save().SetCurrency(Currency::Bucks, 11, "test");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "re-evaluated for bucks: 4 gems of 5";
}

// The product settings hold no price for this id. An empty price must not count as one that is
// fully held: even 200 gems do not turn the badge New, and no view is active although both were
// added.
TEST_F(MapNotificationBadgesTest, ACellWithoutAPriceShowsNothingAndFollowsNoCurrency) {
    Build();
    Save().SetCurrency(Currency::Gems, 100, "test");
    auto& badge = CellBadge("free_cell");
    EXPECT_TRUE(badge.Currencies().empty());
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None);
    Save().SetCurrency(Currency::Gems, 200, "test");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None);
    EXPECT_EQ(badge.ActiveView(), nullptr);
}

// The badge is woken while its pin has no map object, so it has no price to read and must show
// None without failing. The balance already covers the price of 1 gem, so only the link is
// missing.
TEST_F(MapNotificationBadgesTest, ACellsBadgeMadeBeforeItsPinIsLinkedTakesThePriceAtItsStart) {
    _products = ProductsBlock(R"({"_priceDescriptors": [{"id": "late", "price": [{"currency": 0, "value": 1}]}]})");
    Build();
    Save().SetCurrency(Currency::Gems, 1, "test");
    auto& object = MapSceneTests::MakeMapObject(*_root, "late", MapObjectType::Cell, {});
    auto& pinObject = _root->CreateChild("Pin");
    auto& pin = pinObject.AddComponent<MapObjectRuinedPin>();
    pin._content = &Wendax::ScreenDocument::Rect(pinObject.CreateChild("Content"));
    auto& badge = MakeBadge<MapCellNotificationBadge>(pin._content->GetGameObject());
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "not linked yet";
    pin.Initialize(object, nullptr);
    // The type is read only after a frame has run, so the badge may pick up the price later than
    // in the Initialize call itself.
    RunFrames(1);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);
    EXPECT_EQ(badge.Currencies(), std::vector<std::int32_t>{0});
}

// Walks one sale through three states with a single badge: ready to be put up, waiting, offer
// ready. The badge must turn New, None and New again as the controller changes the state.
TEST_F(MapNotificationBadgesTest, TheHousesBadgeIsNewWhileAHouseWaitsToBePutUpOrHasAnOfferReady) {
    _saleSettings = *Platform::RecordSerializer::FromJson<HouseOffersSettings>(R"({"_houseOffers": [
        {"_houseId": "house_2", "_offersSettings": {"_randomOffers": [{"_waitingTime": 30, "_offerPossibleOwners": [2]}]}}]})");
    // The record is placed in the save in its first state before the controller is built over it,
    // so no step of the controller is needed to reach that state.
    Save().HouseOffersData.HouseOffers.push_back({.HouseId = "house_2", .State = HouseOfferState::ReadyToPutOn});
    _offers = std::make_unique<HouseOffersController>(Save().HouseOffersData, _saleSettings);
    auto& badge = MakeBadge<HouseOffersNotificationBadge>(*_root);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "ready to be put up";
    _offers->PutUpHouseOnAuction("house_2");
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "waiting for a buyer";
    // The clock is not advanced here. The SkipGems update ends the wait, and the state in the save
    // is checked first so that a wrong type can be told from a wrong state.
    _offers->UpdateOffer("house_2", HouseOfferUpdateType::SkipGems);
    EXPECT_EQ(Save().HouseOffersData.HouseOffers.front().State, HouseOfferState::OfferIsReady);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "a buyer's offer";
    // Gone before the badge, as at the game layer's tear-down.
    _offers.reset();
    // Destroying the badge at once runs its clean-up with no controller alive, which it must
    // survive.
    Platform::Object::DestroyImmediate(&badge.GetGameObject());
}

TEST_F(MapNotificationBadgesTest, TheActiveHousesBadgeShowsNothingUntilBoundThenFollowsTheFurniturePacks) {
    auto& house = Save().GetOrCreateHouseData("house_2");
    // Two pins are open but only one pack is added below, and the badge then counts 1. The count
    // is therefore not the number of open pins.
    house.UnfinishedPins = {7, 8};
    auto& badge = MakeBadge<ActiveHouseNotificationBadge>(*_root);
    // The pack arrives before the badge knows its house. Initialize must therefore read the
    // inventory as it stands and cannot rely on a later change to learn of this pack.
    Save().Inventory.AddPack(InventoryPackType::Furniture_Gray);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "no house yet";
    badge.Initialize(house);
    EXPECT_EQ(badge.NotificationCount(), 1);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);
    // From here on Initialize is not called again, so the type must follow the inventory's own
    // changes.
    Save().Inventory.RemovePack(InventoryPackType::Furniture_Gray);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "no pack left to fill a pin";
    Save().Inventory.AddPack(InventoryPackType::Decor_Gray);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None) << "a decoration pack fills no furniture pin";
}

// Nothing is put in the save or the settings: the badge must be New from its start, without any
// input.
TEST_F(MapNotificationBadgesTest, TheOfficeLevelsBadgeIsAlwaysNew) {
    auto& badge = MakeBadge<OfficeLevelsNotificationBadge>(*_root);
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);
    ASSERT_NE(badge.ActiveView(), nullptr);
    // The view is told apart by its object's name, which AddNotificationBadgeViews takes from the
    // type it stands for.
    EXPECT_EQ(badge.ActiveView()->GetGameObject().Name(), "New");
}

}  // namespace
