// The store's catalogue as the hub holds it: bundle offers with their overrides, the packs and
// energy blocks, the shipped catalogue's consistency, the remote overlay, and content whose values
// do not fit costing only those values.
#include "state/IAPSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameSettings.h"

namespace {

using Game::IAPBundleOfferSettings;
using Game::IAPSettings;

// Sets only the id and the price amount. The amount works as a marker that tells apart offers
// sharing an id.
IAPBundleOfferSettings Offer(const std::string& id, int amount) {
    IAPBundleOfferSettings offer;
    offer._offerId = id;
    offer._price._amount = amount;
    return offer;
}

// Turns offers into texts such as b/20, so that one comparison covers their number, their order
// and which of several offers with the same id was taken.
std::vector<std::string> Ids(const std::vector<IAPBundleOfferSettings>& offers) {
    std::vector<std::string> ids;
    for (const auto& offer : offers) ids.push_back(offer._offerId + "/" + std::to_string(offer._price._amount));
    return ids;
}

class IAPSettingsTest : public StateTests::StateTest {
protected:
    static const IAPSettings& Hub(const std::string& iapSettings) {
        RegisterSettings(R"({"_iapSettings": )" + iapSettings + "}");
        const auto* iap = IAPSettings::FromHub();
        EXPECT_NE(iap, nullptr);
        // Something to return a reference to when the hub has no store block. The expectation
        // above has already failed the test by then, and the static lifetime keeps the reference
        // valid for the caller.
        static const IAPSettings none;
        return iap ? *iap : none;
    }
};

TEST_F(IAPSettingsTest, OverridesReplaceTheirBundlesInPlaceAndAddNoneOfTheirOwn) {
    Game::IAPOffersSettings offers;
    offers._bundles = {Offer("a", 1), Offer("b", 2)};
    // b is overridden twice and the first one counts, so 20 and not 200. c overrides nothing in
    // the list: GetBundles leaves it out, while GetBundle still finds it. The result keeps the
    // order of _bundles, with a untouched.
    offers._bundlesOverrides = {Offer("b", 20), Offer("c", 30), Offer("b", 200)};
    EXPECT_EQ(Ids(offers.GetBundles()), (std::vector<std::string>{"a/1", "b/20"}));
    ASSERT_NE(offers.GetBundle("b"), nullptr);
    EXPECT_EQ(offers.GetBundle("b")->_price._amount, 20);
    ASSERT_NE(offers.GetBundle("c"), nullptr) << "an override is found by its id alone";
    EXPECT_EQ(offers.GetBundle("c")->_price._amount, 30);
    EXPECT_EQ(offers.GetBundle("a")->_price._amount, 1);
    EXPECT_EQ(offers.GetBundle("d"), nullptr);

    Game::IAPEnergySettings energy;
    // The energy block has no overrides in play here: a repeated id gives the first entry, and an
    // id outside its own list gives null.
    energy._bundles = {Offer("e", 1), Offer("e", 2)};
    ASSERT_NE(energy.GetBundle("e"), nullptr);
    EXPECT_EQ(energy.GetBundle("e")->_price._amount, 1);
    EXPECT_EQ(energy.GetBundle("a"), nullptr);
}

TEST_F(IAPSettingsTest, RoomPacksAreAlsoReadUnderTheirOlderName) {
    const auto& iap = Hub(R"({"_packsSettings": {"_decorPacksSettings": {"_roomsSpecialBundles": [
                                 {"_roomType": 5, "_bundles": ["k1", "k2"], "_packs": [{"_productId": "p"}]}]}}})");
    // The document says _roomsSpecialBundles, but the rooms arrive in the field with the newer
    // name, so code reading the settings needs to know only that one.
    const auto& rooms = iap._packsSettings._decorPacksSettings._roomsSpecialSettings;
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0]._roomType, Game::RoomType::Kitchen);
    EXPECT_EQ(rooms[0]._bundles, (std::vector<std::string>{"k1", "k2"}));
    ASSERT_EQ(rooms[0]._packs.size(), 1u);
    EXPECT_EQ(rooms[0]._packs[0]._productId, "p");
}

TEST_F(IAPSettingsTest, TheShippedCatalogueIsReadWithEveryOfferItNamesAndNoProductTwice) {
    UseShippedContent();
    // Has to exist before the block is fetched below, so that errors logged while it is read are
    // among the entries.
    Platform::ConsoleCapture console;
    const auto* iap = IAPSettings::FromHub();
    ASSERT_NE(iap, nullptr);
    for (const auto& entry : console.Entries()) EXPECT_NE(entry.Type, Platform::LogType::Error) << entry.Message;
    const auto& store = iap->_iapStoreSettings;
    const auto& offers = iap->_offersSettings;
    const auto& packs = iap->_packsSettings;

    // What the store reads of it.
    for (const auto* section : {&store._bucks, &store._tickets, &store._gems, &store._keys}) EXPECT_FALSE(section->empty());
    EXPECT_EQ(store.SpecialOffersById().size(), 1u);
    // Testing 3 and 2 together catches a condition that matches everything as well as one that
    // matches nothing.
    EXPECT_TRUE(offers._unlockCondition.IsMatch(3));
    EXPECT_FALSE(offers._unlockCondition.IsMatch(2));
    EXPECT_EQ(offers._storeBundles.size(), 2u);
    EXPECT_FALSE(iap->_energySettings._bundles.empty());
    EXPECT_TRUE(packs._furniturePacksSettings._isRoomsSpecialPacksEnabled);
    // A null save is accepted and stands for a player without purchase records.
    EXPECT_TRUE(packs.UserCanBuyFurniturePack(nullptr));

    // Every list of offer ids names an offer that has settings.
    std::vector<std::pair<std::string, const std::vector<std::string>*>> offerLists = {{"_storeBundles", &offers._storeBundles}};
    // Pointers to the lists are collected, not copies, together with a label for the failure text.
    // They stay valid because nothing changes the hub during the test.
    for (const auto* kind : {&packs._decorPacksSettings, &packs._furniturePacksSettings}) {
        offerLists.emplace_back("packs' _bundles", &kind->_bundles);
        for (const auto& room : kind->_roomsSpecialSettings) offerLists.emplace_back("a room's _bundles", &room._bundles);
    }
    // GetBundle searches the overrides as well, so an id that exists only as an override passes.
    for (const auto& [name, ids] : offerLists)
        for (const auto& id : *ids) EXPECT_NE(offers.GetBundle(id), nullptr) << name << " names " << id;

    // No product id twice: a product's id is also the key of its purchase record.
    std::set<std::string> products;
    // Captures the set by reference, so all the calls below share it and a product repeated in two
    // different sections is found too. The second member of insert's result is false when the id
    // was already there.
    auto add = [&](const std::vector<Game::IAPStoreProductSettings>& list) {
        for (const auto& product : list) EXPECT_TRUE(products.insert(product._productId).second) << product._productId;
    };
    // _so is included in the search for duplicates, though it is not among the sections that must
    // be non-empty above.
    for (const auto* section : {&store._bucks, &store._tickets, &store._gems, &store._keys, &store._so}) add(*section);
    for (const auto* kind : {&packs._decorPacksSettings, &packs._furniturePacksSettings}) {
        add(kind->_packs);
        for (const auto& room : kind->_roomsSpecialSettings) add(room._packs);
    }
    add(iap->_energySettings._offers);
    for (const auto* list : {&offers._bundles, &offers._bundlesOverrides, &iap->_energySettings._bundles}) {
        // A new set for each list, because an override carries the id of the bundle it replaces;
        // one shared set would report that pair as a duplicate.
        std::set<std::string> ids;
        for (const auto& offer : *list) EXPECT_TRUE(ids.insert(offer._offerId).second) << offer._offerId;
    }
}

TEST_F(IAPSettingsTest, ARemoteDocumentReplacesTheOverridesOverTheShippedOffers) {
    UseShippedContent();
    auto& hub = *Game::GameSettings::Instance();
    // A reference into the hub's own block, so it shows the remote changes without being fetched
    // again. The bundle count and the store list are copied before the overlay, to compare with
    // afterwards.
    const auto& offers = hub.IAPSettings()._offersSettings;
    const auto bundles = offers._bundles.size();
    const auto store = offers._storeBundles;
    Game::RemoteGameConfig config;
    config.IAPSettings = R"({"_offersSettings": {"_bundlesOverrides": [
        {"_offerId": "bundle_packs", "_price": {"_priceType": 2, "_id": "Gems", "_amount": 5}, "_offerType": 2}]}})";
    Platform::ConsoleCapture console;
    hub.ApplyRemoteConfig(config);
    EXPECT_EQ(console.Count("Failed to apply remote config"), 0u);
    ASSERT_EQ(offers._bundlesOverrides.size(), 1u) << "the list is replaced whole";
    // The price of 5 can come only from the remote override, so the new list is in use for lookups
    // and not merely stored.
    EXPECT_EQ(offers.GetBundle("bundle_packs")->_price._amount, 5);
    // Compares pointers: without an override, the lookup must return the element of _bundles
    // itself.
    EXPECT_EQ(offers.GetBundle("bundle_starter"), Game::FindBundle(offers._bundles, "bundle_starter")) << "its override is gone";
    EXPECT_EQ(offers._bundles.size(), bundles);
    EXPECT_EQ(offers._storeBundles, store);
    // The remote document names only the offers, so the store sections have to survive the
    // overlay.
    EXPECT_FALSE(hub.IAPSettings()._iapStoreSettings._bucks.empty());
}

TEST_F(IAPSettingsTest, AValueOfTheWrongTypeIsLoggedWithItsPathAndTheRestOfTheBlockReads) {
    Platform::ConsoleCapture console;
    // Puts a misfit at several depths: a plain value, a member of a list item, a list item itself,
    // a whole list and a whole sub-block. Good values stand beside them to show that only the
    // misfit is lost.
    const auto& iap = Hub(R"({"_notEnoughCurrencyAmount": "lots", "_hideEmptyTicketCounter": true,
        "_iapStoreSettings": {"_bucks": [{"_productId": "b1", "_lockDuration": "an hour", "_lockConditionType": 2,
                                          "_prices": [{"_priceType": 3, "_limitCount": 1}, 7, {"_priceType": 2, "_limitCount": "two"}]},
                                         {"_productId": "b2", "_lockDuration": 60}],
                              "_gems": [{"_productId": "g1"}]},
        "_offersSettings": {"_storeBundles": "bundle_a", "_bundles": [{"_offerId": "bundle_a"}]},
        "_packsSettings": 4,
        "_kept": {"x": 1}})");
    EXPECT_EQ(iap._notEnoughCurrencyAmount, 250);
    EXPECT_TRUE(iap.HideEmptyTicketCounter());
    const auto& bucks = iap._iapStoreSettings._bucks;
    ASSERT_EQ(bucks.size(), 2u);
    EXPECT_EQ(bucks[0]._productId, "b1");
    EXPECT_EQ(bucks[0]._lockDuration, 0);
    EXPECT_FALSE(bucks[0].IsTimed());
    // This member comes after the bad _lockDuration in the same object and is still read.
    EXPECT_EQ(bucks[0]._lockConditionType, Game::IAPStoreProductLockConditionType::All);
    ASSERT_EQ(bucks[0]._prices.size(), 2u) << "the price that is no object is left out";
    // Index 1 here is the third price in the document, because the 7 between them was dropped. Its
    // bad _limitCount falls back to 0 while its type is kept.
    EXPECT_EQ(bucks[0]._prices[1]._priceType, Game::IAPStoreProductPriceType::Currency);
    EXPECT_EQ(bucks[0]._prices[1]._limitCount, 0);
    EXPECT_EQ(bucks[1]._lockDuration, 60);
    ASSERT_EQ(iap._iapStoreSettings._gems.size(), 1u);
    // A single text is not taken as a list of one; the list stays empty.
    EXPECT_TRUE(iap._offersSettings._storeBundles.empty());
    EXPECT_NE(iap._offersSettings.GetBundle("bundle_a"), nullptr);
    EXPECT_TRUE(iap._packsSettings._furniturePacksSettings._packs.empty());
    // A member without a field is kept with its content rather than thrown away.
    EXPECT_EQ(iap.UnknownMembers()["_kept"]["x"], 1);

    // The quotes are part of the searched text, so the whole path has to match. Without them, the
    // search for _packsSettings would also count messages about members below it.
    EXPECT_EQ(console.Count("'_iapSettings._iapStoreSettings._bucks[0]._lockDuration'"), 1u);
    EXPECT_EQ(console.Count("'_iapSettings._iapStoreSettings._bucks[0]._prices[1]'"), 1u);
    // Paths use the position in the document: this is _prices[2] in the message but _prices[1] in
    // the list that was read.
    EXPECT_EQ(console.Count("'_iapSettings._iapStoreSettings._bucks[0]._prices[2]._limitCount'"), 1u);
    EXPECT_EQ(console.Count("'_iapSettings._offersSettings._storeBundles'"), 1u);
    EXPECT_EQ(console.Count("'_iapSettings._packsSettings'"), 1u);
    EXPECT_EQ(console.Count("'_iapSettings._notEnoughCurrencyAmount'"), 1u);
    // With all these misfits the block still counts as present, unlike _unpackingSettings, which
    // one bad member makes unavailable.
    EXPECT_EQ(console.Count("The settings block '_iapSettings' is missing"), 0u);
}

// A block read on its own, not through the hub, names the paths below it.
TEST_F(IAPSettingsTest, ABlockReadOnItsOwnNamesThePathsBelowIt) {
    Platform::ConsoleCapture console;
    IAPSettings iap;
    Platform::RecordSerializer::Populate(
        Platform::JsonText::Parse(R"({"_energySettings": {"_bundles": [{"_offerId": "e1", "_rewards": {"x": 1}}, {"_offerId": "e2"}]}})"),
        iap);
    // Both offers remain: the object given where a list of rewards belongs costs only that list,
    // not the offer or the one after it.
    ASSERT_EQ(iap._energySettings._bundles.size(), 2u);
    EXPECT_TRUE(iap._energySettings._bundles[0]._rewards.empty());
    // The opening quote directly before _energySettings shows that the path starts at the block
    // that was read, with no hub key in front.
    EXPECT_EQ(console.Count("'_energySettings._bundles[0]._rewards'"), 1u);
}

}  // namespace
