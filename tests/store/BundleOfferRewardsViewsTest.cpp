// The rewards views and descriptions of bundle offers: energy counters with and without the "x",
// the unlimited time's font, the pack and item sums of pack bundles, the rects bought rewards
// fly from, and the content each view refuses.
#include "store/BundleOfferRewardsViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/EnergyController.h"
#include "economy/Entities.h"
#include "economy/EntityViews.h"
#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/GameSettings.h"
#include "state/InventoryPackType.h"
#include "state/InventorySettings.h"

namespace {

using namespace Game;

/// A view with a plain icon.
struct IconView final : EntityView, ISpriteView {
    explicit IconView(SpritePtr sprite) : icon(std::move(sprite)) {}
    const SpritePtr& Icon() const override { return icon; }
    SpritePtr icon;
};

// Builds each rewards view by hand from bare UI objects, gives it a list of reward entities and
// reads back the texts, icons and rects that Initialize left behind. The settings define two
// furniture packs of 8 items, and the item sums expected in the tests follow from that. The views
// refer to entities by identity when asked where a reward flies from, so a test keeps its entity
// list alive and asks with the same objects. Content a view refuses is checked through the
// exception's exact message.
class BundleOfferRewardsViewsTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Gray and green furniture packs of 8 items.
        UseSettings(
            R"({"_inventorySettings": {"_packs": [{"PackType": 11, "Items_Total": 8}, {"PackType": 12, "Items_Total": 8}]}})");
        const auto* settings = GameSettings::NullableInstance();
        ASSERT_NE(nullptr, settings);
        // The counts are read back through the settings and asserted, so a wrong sum in a later
        // test points to the view and not to the JSON above.
        _gray = settings->InventorySettings().GetPackItemsCount(InventoryPackType::Furniture_Gray);
        _green = settings->InventorySettings().GetPackItemsCount(InventoryPackType::Furniture_Green);
        ASSERT_EQ(8, _gray);
        ASSERT_EQ(8, _green);
    }

    Platform::GameObject& Ui(const std::string& name, Platform::GameObject* parent = nullptr) {
        auto& object = Platform::GameObject::Create(name);
        if (parent) object.GetTransform().SetParent(&parent->GetTransform());
        // Every object gets a rect, since the views hand out rects as the places rewards fly from.
        object.AddComponent<Platform::RectTransform>();
        return object;
    }
    Platform::Text& TextOn(const std::string& name, Platform::GameObject* parent = nullptr) {
        return Ui(name, parent).AddComponent<Platform::Text>();
    }

    /// An energy view with `slots` icon slots, each icon under a hidden parent.
    EnergyBundleRewardsView& EnergyView(int slots) {
        auto& root = Ui("energy");
        auto& view = root.AddComponent<EnergyBundleRewardsView>();
        view._unlimitedEnergyCounter = &TextOn("unlimited", &root);
        view._rewardAnchor = root.GetComponent<Platform::RectTransform>();
        for (int i = 0; i < slots; ++i) {
            auto& slot = Ui("slot" + std::to_string(i), &root);
            // Slots start hidden, so an active slot after Initialize shows that the view filled
            // it, and an unused one can be seen to stay hidden.
            slot.SetActive(false);
            EnergyRewardsViewData data;
            data._icon = &Ui("icon", &slot).AddComponent<Platform::Image>();
            data._counter = &TextOn("counter", &slot);
            // The list holds its own copy of the data, which is why the tests read IsInitialized
            // from the view's list.
            view._energyRewardsViewDatas.push_back(data);
        }
        return view;
    }

    /// The items of one gray and one green furniture pack in the hub's inventory settings.
    std::int32_t _gray = 0, _green = 0;
    // Declared ahead of the icon view, whose initializer uses it; members are initialized in order
    // of declaration.
    SpritePtr _sprite = std::make_shared<Platform::Sprite>("energy_icon");
    IconView _icon{_sprite};
};

TEST_F(BundleOfferRewardsViewsTest, EnergyCountersTakeTheXBelowOneHundredAndFillSlotsInOrder) {
    auto& view = EnergyView(3);
    BundleRewardEntities entities;
    // 99 and 100 sit on either side of the limit for the "x": the first becomes "x99", the second
    // plain "100". The pack in second place also shows that the view takes packs as well as
    // energy.
    entities.push_back(std::make_unique<EnergyEntity>("Limited", 99, &_icon));
    entities.push_back(std::make_unique<ItemsPackEntity>("Furniture_Gray", 100, &_icon));
    entities.push_back(std::make_unique<EnergyEntity>("Limited", 150, nullptr));  // no icon: no slot
    view.Initialize(entities);

    const auto& slots = view._energyRewardsViewDatas;
    EXPECT_EQ("x99", slots[0]._counter->GetText());
    EXPECT_EQ("100", slots[1]._counter->GetText());
    EXPECT_TRUE(slots[0].IsInitialized && slots[1].IsInitialized);
    EXPECT_FALSE(slots[2].IsInitialized);
    EXPECT_TRUE(slots[0]._icon->GetGameObject().Parent()->ActiveSelf());
    // The third reward has no icon, so it takes no slot even though one is free, and that slot
    // stays hidden.
    EXPECT_FALSE(slots[2]._icon->GetGameObject().Parent()->ActiveSelf());
    EXPECT_EQ(_sprite, slots[0]._icon->GetSprite());
    EXPECT_TRUE(slots[0]._icon->PreserveAspect());

    // Energy flies from the anchor, packs from nowhere; the pack's icon rect is still recorded.
    EXPECT_EQ(view._rewardAnchor.Get(), view.GetEntityViewTransform(*entities[0]));
    EXPECT_EQ(nullptr, view.GetEntityViewTransform(*entities[1]));
    // A reward can have an icon rect and still no place to fly from, so the two lookups must be
    // kept apart.
    EXPECT_EQ(slots[1]._icon->GetComponent<Platform::RectTransform>(), view.EntityIcon(*entities[1]));

    EXPECT_EQ("x1", EnergyBundleRewardsView::CounterText(1));
    EXPECT_EQ("x99", EnergyBundleRewardsView::CounterText(99));
    EXPECT_EQ("100", EnergyBundleRewardsView::CounterText(100));
}

// With one slot for two rewards, the first in the list gets it. The second is dropped without an
// exception, and its lookup gives null, so callers have to expect that for a reward they passed
// in.
TEST_F(BundleOfferRewardsViewsTest, MoreRewardsThanSlotsLeaveTheRestUnshown) {
    auto& view = EnergyView(1);
    BundleRewardEntities entities;
    entities.push_back(std::make_unique<EnergyEntity>("Limited", 5, &_icon));
    entities.push_back(std::make_unique<EnergyEntity>("Limited", 7, &_icon));
    view.Initialize(entities);
    EXPECT_EQ("x5", view._energyRewardsViewDatas[0]._counter->GetText());
    EXPECT_EQ(nullptr, view.EntityIcon(*entities[1]));
}

TEST_F(BundleOfferRewardsViewsTest, UnlimitedEnergyShowsItsTimeInTheFontOfItsLength) {
    struct Case {
        const char* text;
        int fontSize;
    };
    // Five characters still get size 54 and six get 40. The Cyrillic text is the telling case: it
    // has 5 characters but takes 7 bytes in UTF-8, so counting bytes would wrongly choose the
    // smaller font.
    for (const auto& c : {Case{"1h 30m", 40}, Case{"2h", 54}, Case{"30m", 54}, Case{"12h 5m", 40}, Case{"1ч 5м", 54}})
        EXPECT_EQ(c.fontSize, EnergyBundleRewardsView::UnlimitedFontSize(c.text)) << c.text;
}

TEST_F(BundleOfferRewardsViewsTest, EnergyViewRefusesOtherRewards) {
    auto& view = EnergyView(2);
    BundleRewardEntities entities;
    // The entity has no view object, yet the message still names its view type, so the refusal
    // must not depend on a view being set.
    entities.push_back(std::make_unique<ExperienceEntity>(10, nullptr));
    // A plain try block is used because the message is compared too. If nothing is thrown, FAIL
    // records the failure and leaves the test.
    try {
        view.Initialize(entities);
        FAIL() << "experience was shown";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ("EnergyBundleRewardsView does not support ExperienceEntityView view", error.what());
    }
}

TEST_F(BundleOfferRewardsViewsTest, PacksBundleSumsPacksAndTheirItems) {
    auto& root = Ui("packs");
    auto& view = root.AddComponent<PacksBundleRewardsView>();
    view._packsCounter = &TextOn("packs", &root);
    view._itemsCounter = &TextOn("items", &root);
    BundleRewardEntities entities;
    entities.push_back(std::make_unique<ItemsPackEntity>("Furniture_Gray", 3, nullptr));
    entities.push_back(std::make_unique<ItemsPackEntity>("Furniture_Green", 1, nullptr));
    view.Initialize(entities);
    // The packs add up to 3 + 1 = 4. The items are each pack's count times its size, 3 * 8 + 1 * 8
    // = 32.
    EXPECT_EQ("X4", view._packsCounter->GetText());
    EXPECT_EQ("32", view._itemsCounter->GetText());
    // Without a views root every reward flies from the items counter.
    EXPECT_EQ(view._itemsCounter->GetComponent<Platform::RectTransform>(), view.GetEntityViewTransform(*entities[0]));

    // Another reward counts by its amount.
    auto& other = Ui("other").AddComponent<PacksBundleRewardsView>();
    // The packs counter is left unset here, so Initialize also has to cope with a view that has
    // just the items counter.
    other._itemsCounter = &TextOn("items");
    BundleRewardEntities mixed;
    mixed.push_back(std::make_unique<ItemsPackEntity>("Furniture_Gray", 2, nullptr));
    mixed.push_back(std::make_unique<ResourceEntity>(Currency::Gems, 50, nullptr));
    other.Initialize(mixed);
    // Two packs of 8 give 16, and the 50 gems are added as they are, making 66.
    EXPECT_EQ("66", other._itemsCounter->GetText());
}

TEST_F(BundleOfferRewardsViewsTest, PacksBundleIconsRecordTheRectsTheirRewardsFlyFrom) {
    auto& root = Ui("packs");
    auto& view = root.AddComponent<PacksBundleRewardsView>();
    view._itemsCounter = &TextOn("items", &root);
    auto& icons = Ui("icons", &root);
    view._viewsRoot = icons.GetComponent<Platform::RectTransform>();
    auto& iconTemplate = Ui("iconTemplate", &root);
    // The template is hidden and lives beside the icons root, not under it, so the child count
    // below covers just the icons made for the two rewards.
    iconTemplate.SetActive(false);
    auto& icon = iconTemplate.AddComponent<PacksBundleRewardIcon>();
    auto& item = iconTemplate.AddComponent<RewardItem>();
    item._icon = &Ui("picture", &iconTemplate).AddComponent<Platform::Image>();
    icon._rewardItem = &item;
    view._iconTemplate = &icon;
    BundleRewardEntities entities;
    entities.push_back(std::make_unique<ResourceEntity>(Currency::Gems, 3, &_icon));
    entities.push_back(std::make_unique<ResourceEntity>(Currency::Bucks, 1, &_icon));
    view.Initialize(entities);
    ASSERT_EQ(2u, icons.Children().size());
    // Each reward must lead to its own icon under the views root; a shared rect would make both
    // rewards fly from one place.
    auto* first = view.GetEntityViewTransform(*entities[0]);
    auto* second = view.GetEntityViewTransform(*entities[1]);
    ASSERT_NE(nullptr, first);
    EXPECT_NE(first, second);
    EXPECT_EQ(&icons, first->GetGameObject().Parent());
    ExperienceEntity stranger(1, nullptr);
    // With a views root set, an entity that was not part of Initialize gets null. It does not fall
    // back to the items counter, although that is set here.
    EXPECT_EQ(nullptr, view.GetEntityViewTransform(stranger));
}

TEST_F(BundleOfferRewardsViewsTest, InventoryPacksViewShowsOneRewardOnly) {
    auto& root = Ui("inventory");
    auto& view = root.AddComponent<InventoryPacksBundleRewardsView>();
    view._packsCounter = &TextOn("packs", &root);
    view._itemsCounter = &TextOn("items", &root);
    view._rewardAnchor = root.GetComponent<Platform::RectTransform>();
    BundleRewardEntities one;
    one.push_back(std::make_unique<ItemsPackEntity>("Furniture_Gray", 3, nullptr));
    view.Initialize(one);
    // This view writes the bare amount, "3", where the packs bundle view would put an "X" before
    // it. The items are 3 * 8 = 24.
    EXPECT_EQ("3", view._packsCounter->GetText());
    EXPECT_EQ("24", view._itemsCounter->GetText());
    EXPECT_EQ(view._rewardAnchor.Get(), view.GetEntityViewTransform(*one[0]));

    // The limit is on the number of entries, not their amount: one entry of three packs was
    // accepted above, while an empty list and two entries of one pack each are refused with the
    // same message.
    for (int count : {0, 2}) {
        BundleRewardEntities entities;
        for (int i = 0; i < count; ++i)
            entities.push_back(std::make_unique<ItemsPackEntity>("Furniture_Gray", 1, nullptr));
        try {
            view.Initialize(entities);
            // ADD_FAILURE records the problem and goes on, so the second count is still tried if
            // the first is wrongly accepted.
            ADD_FAILURE() << count << " rewards were shown";
        } catch (const Platform::InvalidOperationException& error) {
            EXPECT_STREQ("InventoryPacksBundleRewardsView doesn't support multiply rewards", error.what());
        }
    }
}

// Amounts are summed across different currencies, 1200 + 300 = 1500. The plain counters show the
// sum without grouping, while the localized text leaves the number format to its pattern.
TEST_F(BundleOfferRewardsViewsTest, DescriptionsShowTheSumOfTheRewards) {
    BundleRewardEntities entities;
    entities.push_back(std::make_unique<ResourceEntity>(Currency::Gems, 1200, nullptr));
    entities.push_back(std::make_unique<ResourceEntity>(Currency::Bucks, 300, nullptr));

    auto& root = Ui("description");
    auto& simple = root.AddComponent<SimpleBundleOfferDescription>();
    simple._rewardValue = &TextOn("value", &root);
    auto& text = Ui("text", &root);
    text.AddComponent<Platform::Text>();
    simple._rewardDescription = &text.AddComponent<Wendax::Localization::LocalizedTextModule>();
    simple.Initialize(entities);
    EXPECT_EQ("1500", simple._rewardValue->GetText());
    const auto& formatter = simple._rewardDescription->GetFormatter();
    ASSERT_TRUE(formatter);
    // Initialize installs a formatter on the text module instead of a finished string. The test
    // calls it directly with a culture and a pattern, and "N0" in the invariant culture turns 1500
    // into "1,500".
    EXPECT_EQ("1,500 coins", formatter(Platform::CultureCatalog::InvariantCulture(), "{0:N0} coins"));

    auto& packs = Ui("packs").AddComponent<InventoryPacksBundleDescription>();
    packs._itemsCount = &TextOn("count");
    packs.Initialize(entities);
    // This description takes the same currency rewards and adds up their amounts, so it is not
    // limited to packs.
    EXPECT_EQ("1500", packs._itemsCount->GetText());

    // The base and a description without its texts show nothing and do not fail.
    Ui("bare").AddComponent<SimpleBundleOfferDescription>().Initialize(entities);
}

}  // namespace
