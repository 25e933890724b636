// The store button's badge over the store offers handler: Free before New before nothing, the
// change animated on real time, and a product of currency prices only never counted as free.
#include "store/StoreNotificationBadge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/EconomyTestSupport.h"
#include "framework/DeferredBehaviour.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "state/IAPSettings.h"
#include "store/StoreOffersHandler.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace {

using namespace Game;
using Wendax::UI::NotificationType;

/// A timed product of the bucks section with the given price chain.
std::string BadgeProduct(const std::string& id, const std::string& prices) {
    // The prices are inserted as raw JSON, so the caller passes a complete array. Its order
    // matters: the product moves on to the next price when the limit of the current one is used
    // up.
    return R"({"_productId": ")" + id + R"(", "_lockDuration": 60, "_lockConditionType": 2, "_prices": )" + prices + "}";
}

// Builds a handler from products written as JSON and a badge that reads from it. A test calls
// Build before MakeBadge, makes purchases on the handler, and uses Tick to move the badge's
// animation forward.
class StoreNotificationBadgeTest : public EconomyTests::EconomyTest {
protected:
    void TearDown() override {
        _handler.reset();
        EconomyTest::TearDown();
    }
    StoreOffersHandler& Build(const std::string& products) {
        // The old handler goes first, because the settings it was built from are overwritten
        // below.
        _handler.reset();
        auto settings = Platform::RecordSerializer::FromJson<IAPSettings>(R"({"_iapStoreSettings": {"_bucks": [)" + products + "]}}");
        EXPECT_TRUE(settings) << products;
        // Text that cannot be parsed has already failed the expectation above; empty settings let
        // the handler be built all the same.
        _settings = settings ? std::move(*settings) : IAPSettings{};
        _handler = std::make_unique<StoreOffersHandler>(_settings, Save(), nullptr);
        return *_handler;
    }
    StoreNotificationBadge& MakeBadge() {
        auto& root = Platform::GameObject::Create("Badge");
        auto& badge = root.AddComponent<StoreNotificationBadge>();
        // The views are added after the component and the deferred events run last, so whatever
        // was deferred meanwhile finds both views in place.
        Wendax::UI::AddNotificationBadgeViews(root, {40, 40});
        free = root.Find("Free");
        fresh = root.Find("New");
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        return badge;
    }
    // A reference into _settings, good until the next Build replaces them.
    const IAPStoreProductSettings& Product(std::size_t index) const { return _settings._iapStoreSettings._bucks.at(index); }
    /// Real seconds in steps of 10 ms while the game's time stands still.
    static void Tick(double seconds) {
        // The first argument, game time, stays zero and only the second moves. The 1e-9 keeps
        // rounding in the sum of t from adding a step: 0.05 s gives five ticks, not six.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Platform::Tweening::TweenEngine::Instance().Tick(0.0f, 0.01f);
    }
    static float Scale(const Platform::GameObject* object) { return object->GetTransform().LocalScale().x; }

    IAPSettings _settings;
    std::unique_ptr<StoreOffersHandler> _handler;
    // Not owned: both point to the views of the badge that MakeBadge built last.
    Platform::GameObject* free = nullptr;
    Platform::GameObject* fresh = nullptr;
};

TEST_F(StoreNotificationBadgeTest, FreeThenNewWhenTheFreeProductIsTakenThenNothingWhenTheVideoProductIsUsedUp) {
    // A: free once; C: twice for a video.
    auto& handler = Build(BadgeProduct("A", R"([{"_priceType": 3, "_limitCount": 1}])") + "," +
                          BadgeProduct("C", R"([{"_priceType": 4, "_limitCount": 2}])"));
    auto& badge = MakeBadge();
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::Free);
    EXPECT_TRUE(free->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(free), 1.0f) << "shown at once";

    // The type changes within the purchase, while the views follow over the next ticks.
    handler.PurchaseIAPProduct(Product(0));
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New);
    Tick(0.05);
    // After 0.05 of 0.06 s an even growth from 1 to 1.2 would be near 1.17, so 1.1 leaves room for
    // the easing.
    EXPECT_GT(Scale(free), 1.1f) << "the Free view pulses towards 1.2 over 0.06 s";
    EXPECT_FALSE(fresh->ActiveSelf());
    Tick(0.02);
    EXPECT_FALSE(free->ActiveSelf()) << "swapped after 0.06 s";
    EXPECT_TRUE(fresh->ActiveSelf());
    // 0.05 + 0.02 + 0.11 makes 0.18 s since the purchase. The New view began at 0.06, so it is
    // 0.12 s into its 0.24.
    Tick(0.11);
    EXPECT_GT(Scale(fresh), 0.3f) << "half way through its 0.24 s";
    EXPECT_LT(Scale(fresh), 0.7f);
    // Brings the total to 0.31 s, just past the end at 0.06 + 0.24 = 0.30.
    Tick(0.13);
    EXPECT_FLOAT_EQ(Scale(fresh), 1.0f);

    handler.PurchaseIAPProduct(Product(1));
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::New) << "one video left";
    // The second purchase reaches the limit of 2 and leaves no price to offer.
    handler.PurchaseIAPProduct(Product(1));
    EXPECT_EQ(badge.ActiveNotificationType(), NotificationType::None);
    Tick(0.25);
    EXPECT_TRUE(fresh->ActiveSelf()) << "still shrinking";
    Tick(0.06);
    EXPECT_FALSE(fresh->ActiveSelf()) << "gone after 0.3 s";
    EXPECT_FALSE(free->ActiveSelf());
    EXPECT_EQ(badge.ActiveView(), nullptr);
}

TEST_F(StoreNotificationBadgeTest, OnlyAnAvailableFreeOrVideoPriceCounts) {
    struct Case {
        const char* name;
        const char* prices;
        // Purchases made before the badge exists, to move the product along its price chain. The
        // middle two cases hold the same prices in opposite order, and one purchase leaves
        // currency in the first and free in the second: only the price now in turn counts.
        int purchases;
        NotificationType type;
    };
    const Case cases[] = {
        {"currency only", R"([{"_priceType": 2, "_limitCount": 1}])", 0, NotificationType::None},
        {"free used up, currency next", R"([{"_priceType": 3, "_limitCount": 1}, {"_priceType": 2, "_limitCount": 1}])", 1,
         NotificationType::None},
        {"currency used up, free next", R"([{"_priceType": 2, "_limitCount": 1}, {"_priceType": 3, "_limitCount": 1}])", 1,
         NotificationType::Free},
        {"video", R"([{"_priceType": 4, "_limitCount": 1}])", 0, NotificationType::New},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A product of its own per case: the purchase records stay in the save.
        auto& handler = Build(BadgeProduct("P" + std::to_string(n++), c.prices));
        for (int i = 0; i < c.purchases; ++i) handler.PurchaseIAPProduct(Product(0));
        // Made after the purchases, so the badge has to find its type from the handler's present
        // state and not from a change.
        auto& badge = MakeBadge();
        EXPECT_EQ(badge.ActiveNotificationType(), c.type);
        // Removed at once, so that no badge from this case is left when the next one replaces the
        // handler.
        Platform::Object::DestroyImmediate(&badge.GetGameObject());
    }
}

}  // namespace
