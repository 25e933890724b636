// A store product's price chain as the store walks it: which prices still serve a purchase after
// n purchases, when the chain locks, and the card labels by product id.
#include "state/IAPStoreSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Console.h"
#include "state/GameSettings.h"

namespace {

using Game::IAPStoreProductPriceType;
using Game::IAPStoreProductSettings;
using Game::IAPStoreProductSpecialOffer;
using Game::IAPStoreProductSpecialOfferType;
using Game::IAPStoreSettings;
using Type = IAPStoreProductPriceType;

// Keeps the list's order, duplicates and odd limits exactly as given. Order matters because a
// price's end is the sum of the limits up to and including its own.
IAPStoreProductSettings Chain(std::initializer_list<std::pair<Type, int>> prices) {
    IAPStoreProductSettings product;
    product._productId = "product";
    for (const auto& [type, limit] : prices) {
        Game::IAPStoreLimitedProductPrice price;
        price._priceType = type;
        price._limitCount = limit;
        product._prices.push_back(price);
    }
    return product;
}

// The type is fixed, so the value alone tells which of two labels for one product was kept.
IAPStoreProductSpecialOffer Label(const std::string& productId, int value) {
    return {productId, IAPStoreProductSpecialOfferType::MostPopular, value};
}

class IAPStoreSettingsTest : public StateTests::StateTest {};

// A price is available while the purchase count is below the sum of limits up to and including its
// own. For limits 1, 2 and 3 the ends are 1, 3 and 6.
TEST_F(IAPStoreSettingsTest, EachPriceServesItsStretchOfTheChainInOrder) {
    const auto chain = Chain({{Type::Free, 1}, {Type::RewardedVideo, 2}, {Type::Currency, 3}});
    struct Case {
        int purchases;
        bool free, video, currency;
    };
    // The rows stand on both sides of each end: 0 and 1, 2 and 3, 5 and 6. After 2 purchases Free
    // is over (2 >= 1), but the video price still serves (2 < 1 + 2).
    const Case cases[] = {{0, true, true, true}, {1, false, true, true}, {2, false, true, true},
                          {3, false, false, true}, {5, false, false, true}, {6, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purchases);
        EXPECT_EQ(chain.IsPriceAvailable(Type::Free, c.purchases), c.free);
        EXPECT_EQ(chain.IsPriceAvailable(Type::RewardedVideo, c.purchases), c.video);
        EXPECT_EQ(chain.IsPriceAvailable(Type::Currency, c.purchases), c.currency);
        EXPECT_FALSE(chain.IsPriceAvailable(Type::IAP, c.purchases)) << "a type the chain lacks";
    }
    // The total is 1 + 2 + 3, and the chain locks as soon as the count reaches it: 5 is still
    // open, 6 is not.
    EXPECT_EQ(chain.GetAllPricesLimit(), 6);
    EXPECT_FALSE(chain.IsAllPricesUsedUp(5));
    EXPECT_TRUE(chain.IsAllPricesUsedUp(6));
    // ASSERT ends the test here on a null pointer, before the next line dereferences it.
    ASSERT_NE(chain.GetPrice(Type::RewardedVideo), nullptr);
    EXPECT_EQ(chain.GetPrice(Type::RewardedVideo)->_limitCount, 2);
    EXPECT_TRUE(chain.IsAnyPrice(Type::Currency));
    EXPECT_EQ(chain.GetPrice(Type::IAP), nullptr);
    EXPECT_FALSE(chain.IsAnyPrice(Type::IAP));
}

TEST_F(IAPStoreSettingsTest, ALaterPriceIsAvailableWhileEarlierOnesServeAndALimitOfZeroServesNone) {
    // Free ends at 3 + 1 = 4 and counts as available from 0 on. The query does not ask whether the
    // price's own stretch has begun.
    const auto late = Chain({{Type::Currency, 3}, {Type::Free, 1}});
    for (int n = 0; n <= 3; ++n) EXPECT_TRUE(late.IsPriceAvailable(Type::Free, n)) << n;
    EXPECT_FALSE(late.IsPriceAvailable(Type::Free, 4));

    // A limit of 0 adds nothing, so Free ends where Currency does, at 2. It is available at 1 only
    // because the earlier price is still serving.
    const auto zero = Chain({{Type::Currency, 2}, {Type::Free, 0}});
    EXPECT_TRUE(zero.IsPriceAvailable(Type::Free, 1));
    EXPECT_FALSE(zero.IsPriceAvailable(Type::Free, 2));
    // With nothing before it, the end is 0, and 0 purchases are not below 0.
    EXPECT_FALSE(Chain({{Type::Free, 0}}).IsPriceAvailable(Type::Free, 0));
    // Only the first price of a type counts.
    EXPECT_FALSE(Chain({{Type::Free, 1}, {Type::Currency, 1}, {Type::Free, 5}}).IsPriceAvailable(Type::Free, 2));
}

// The answer turns true when the count reaches the end of the first price with a positive limit.
// In the chain 3, 1 the limit of 1 must not be compared with the count by itself: that would give
// true at 1, while that price ends at 4.
TEST_F(IAPStoreSettingsTest, AnyPriceIsUsedUpAtItsOwnPlaceInTheChain) {
    struct Case {
        const char* what;
        IAPStoreProductSettings chain;
        std::vector<bool> usedUp;  // by purchases 0, 1, 2, ...
    };
    const Case cases[] = {
        {"limits 1, 2, 3: the first ends at once", Chain({{Type::Free, 1}, {Type::RewardedVideo, 2}, {Type::Currency, 3}}),
         {false, true, true}},
        {"limits 3, 1: the chain is at its first price until 3", Chain({{Type::Currency, 3}, {Type::Free, 1}}),
         {false, false, false, true, true}},
        {"a limit of 0 is no price to use up", Chain({{Type::Free, 0}, {Type::Currency, 2}}), {false, false, true}},
        {"only limits of 0", Chain({{Type::Free, 0}, {Type::Currency, 0}}), {false, false, false}},
        {"an empty chain", Chain({}), {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The index is the purchase count, so the length of usedUp sets how far each chain is
        // walked.
        for (std::size_t n = 0; n < c.usedUp.size(); ++n)
            EXPECT_EQ(c.chain.IsAnyPriceUsedUp(static_cast<int>(n)), c.usedUp[n]) << "after " << n;
    }
    // The two queries part on an empty chain: all prices are used up at once, since 0 reaches the
    // total of 0, yet no single price is.
    const auto empty = Chain({});
    EXPECT_EQ(empty.GetAllPricesLimit(), 0);
    EXPECT_TRUE(empty.IsAllPricesUsedUp(0));
}

TEST_F(IAPStoreSettingsTest, LimitsFromOutsideNeverOverflowTheChainsSums) {
    // Adding these limits as int would overflow, which is undefined behaviour in C++. The reported
    // total stops at the largest int instead.
    const auto chain = Chain({{Type::Free, 2147483647}, {Type::Currency, 2147483647}});
    EXPECT_EQ(chain.GetAllPricesLimit(), 2147483647);
    // Availability cannot rest on the capped total: 2147483647 is not below itself, but it is
    // below the true end of 4294967294.
    EXPECT_TRUE(chain.IsPriceAvailable(Type::Currency, 2147483647));
    EXPECT_FALSE(chain.IsAnyPriceUsedUp(2147483646));
    EXPECT_TRUE(chain.IsAnyPriceUsedUp(2147483647));
    // A negative limit serves no purchase, as 0 does: it takes nothing from the others.
    const auto negative = Chain({{Type::Free, 2}, {Type::RewardedVideo, -5}});
    // The sum is 2 + 0. Counting the -5 would give -3, and the chain would look used up before its
    // first purchase.
    EXPECT_EQ(negative.GetAllPricesLimit(), 2);
    EXPECT_FALSE(negative.IsAllPricesUsedUp(1));
    EXPECT_TRUE(Chain({{Type::RewardedVideo, -5}, {Type::Free, 1}}).IsPriceAvailable(Type::Free, 0));
}

TEST_F(IAPStoreSettingsTest, AProductLabelledTwiceKeepsItsFirstLabelAndTheMapIsBuilt) {
    IAPStoreSettings store;
    store._specialOffers = {Label("bucks_1", 1), Label("bucks_2", 2), Label("bucks_1", 3)};
    // The capture has to exist before the first SpecialOffersById call, because that call builds
    // the map and logs the duplicate.
    Platform::ConsoleCapture console;
    const auto& labels = store.SpecialOffersById();
    // Three labels give two entries. ASSERT stops the test here, as at() would throw on a missing
    // key.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels.at("bucks_1").value, 1);
    EXPECT_EQ(labels.at("bucks_2").value, 2);
    EXPECT_EQ(console.Count("The label of 'bucks_1' is given twice in IAPStoreSettings._specialOffers; the first is kept."), 1u);
    EXPECT_EQ(console.Entries().size(), 1u);

    // Built once: a later change of the list is not seen, and nothing is logged again.
    store._specialOffers.push_back(Label("bucks_3", 4));
    // The same address shows that the second call returns the stored map and not a rebuilt one.
    EXPECT_EQ(&store.SpecialOffersById(), &labels);
    EXPECT_EQ(store.SpecialOffersById().count("bucks_3"), 0u);
    EXPECT_EQ(console.Entries().size(), 1u);
    // A copy builds its own from its list.
    const IAPStoreSettings copy = store;
    // The copy finds bucks_3, which the source's built map lacks. Copying must therefore carry the
    // list but not the built map.
    EXPECT_EQ(copy.SpecialOffersById().count("bucks_3"), 1u);
}

// Remote configuration that labels a product twice once emptied every section of the store.
TEST_F(IAPStoreSettingsTest, TheHubsSectionsStayWhenAProductIsLabelledTwice) {
    // The settings must be registered before FromHub reads them. The second label names the same
    // product and has no value, so a result of 7 can come only from the first.
    RegisterSettings(R"({"_iapSettings": {"_iapStoreSettings": {
        "_bucks": [{"_productId": "bucks_1", "_reward": {"_rewardType": 1, "_id": "Bucks", "_value": 100}}],
        "_specialOffers": [{"productId": "bucks_1", "specialOfferType": 1, "value": 7},
                           {"productId": "bucks_1", "specialOfferType": 0}]}}})");
    Platform::ConsoleCapture console;
    const auto store = IAPStoreSettings::FromHub();
    // The bucks section survives the duplicate label in its neighbour, and the assertion guards
    // the index below.
    ASSERT_EQ(store._bucks.size(), 1u);
    EXPECT_EQ(store._bucks[0]._reward.Value(), 100);
    EXPECT_EQ(store.SpecialOffersById().at("bucks_1").value, 7);
    EXPECT_EQ(console.Count("given twice"), 1u);
    // Addresses are compared, not contents: both routes must lead to the same object, so neither
    // accessor may return a copy.
    EXPECT_EQ(&Game::GameSettings::Instance()->IAPStoreSettings(), &Game::IAPSettings::FromHub()->_iapStoreSettings);
}

}  // namespace
