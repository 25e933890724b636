// Reward cells, their modifiers, the template scripts (pack fan, button frame), the tier shine and
// the reward container with its gift box.
#include "economy/RewardViews.h"

#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityViews.h"
#include "economy/PrefabTemplates.h"
#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"

namespace {

using Game::EntityType;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

// Feeds pack sizes, icons and template names in as JSON, builds reward cells, modifiers, fans,
// frames and containers by hand, and checks what they show. A reward setting becomes an entity,
// the entity goes to a view, and the view picks an icon or clones a template by name. Settings,
// library and templates are in place before a view is initialised. Layout and the gift box delay
// move on with frames, so those tests advance time between checks.
constexpr const char* SettingsJson = R"({
  "_resourcesSettings": {"_resourcesSettings": [{"resourceType": 0, "packsSettings": [{"packType": 0, "value": 100000}]}]}
})";

// The gems' shine has alpha 0 and the pack's has alpha 1, so one must hide the shine image and the
// other show it. The object names have to match the templates created in SetUp.
constexpr const char* ResourcesJson = R"({
  "_resourceDescriptors": [{"resourceType": 0, "packDescriptors": [
    {"packType": 0, "bigIcon": "gems_big", "resource3DObject": "Gems3D", "shineColor": {"r": 1, "g": 1, "b": 0, "a": 0}}]}],
  "_inventoryPackDescriptors": [
    {"inventoryPackType": 15, "bigIcon": "pack_gold", "resource2DObject": "PackFan", "shineColor": {"r": 0, "g": 1, "b": 0, "a": 1}}]
})";

// The caller owns the entity, and the tests that pass it to a cell or container keep it in a local
// while that view is checked.
std::unique_ptr<Game::IEntity> Entity(EntityType type, const std::string& id, std::int32_t value) {
    return Game::EntitiesHelper::GetEntity(Game::RewardSettings::Create(type, id, value));
}

RectTransform& UiObject(GameObject& parent, const std::string& name, Vector2 size = {100.0f, 100.0f}) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

class RewardViewsTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        UseSettings(SettingsJson);
        Platform::Resources::RegisterText("ResourcesLibrary", ResourcesJson);
        // The templates are children of one holder, and PrefabTemplates is added last, when they
        // already exist.
        auto& holder = GameObject::Create("templates");
        UiObject(holder, "PackFan").GetGameObject().AddComponent<Game::ItemsPackRewardView>();
        holder.CreateChild("Gems3D").CreateChild("mesh");
        holder.AddComponent<Game::PrefabTemplates>();
    }
    // Without an icon the _icon field stays unset, which makes the cell refuse a view that has
    // nothing but an icon.
    Game::RewardItem& MakeCell(bool withIcon) {
        auto& root = UiObject(GameObject::Create("canvas"), "cell").GetGameObject();
        auto& cell = root.AddComponent<Game::RewardItem>();
        cell._view = &UiObject(root, "view");
        if (withIcon) cell._icon = &UiObject(root, "icon").GetGameObject().AddComponent<Platform::Image>();
        cell._amount = &UiObject(root, "amount").GetGameObject().AddComponent<Platform::Text>();
        cell._shine = &UiObject(root, "shine").GetGameObject().AddComponent<Platform::Image>();
        return cell;
    }
};

TEST_F(RewardViewsTest, ACellShowsTheIconAndTheLargerAmount) {
    auto gems = Entity(EntityType::Resource, "Gems", 250);
    auto& cell = MakeCell(true);
    // A second argument of -1 sets no minimum, so the entity's own 250 is shown. With 1000 the
    // larger number wins.
    cell.Initialize(*gems, -1);
    EXPECT_EQ(cell._amount->GetText(), "x250");
    EXPECT_EQ(cell._icon->SpriteName(), "gems_big");
    EXPECT_TRUE(cell._icon->PreserveAspect());
    EXPECT_FALSE(cell._shine->GetGameObject().ActiveSelf()) << "a shine colour of alpha 0 hides the shine";

    auto& minimum = MakeCell(true);
    minimum.Initialize(*gems, 1000);
    EXPECT_EQ(minimum._amount->GetText(), "x1000");
}

TEST_F(RewardViewsTest, ACellRefusesAViewItCannotShow) {
    auto experience = Entity(EntityType::Experience, "", 30);
    auto& cell = MakeCell(true);
    // Caught by hand, because the message text, which names the entity's class, is checked as
    // well.
    try {
        cell.Initialize(*experience, -1);
        FAIL() << "no exception";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "RewardItem doesn't support ExperienceEntity");
    }
    auto gems = Entity(EntityType::Resource, "Gems", 5);
    EXPECT_THROW(MakeCell(false).Initialize(*gems, -1), Platform::ArgumentException) << "an icon-only view needs the icon image";
}

TEST_F(RewardViewsTest, APackCellClonesItsTemplateWhoseFanLaysOutTheIcons) {
    auto pack = Entity(EntityType::ItemsPack, "Furniture_Gold", 3);
    auto& cell = MakeCell(true);
    cell.Initialize(*pack, -1);
    EXPECT_FALSE(cell._icon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cell._shine->GetGameObject().ActiveSelf());
    ASSERT_EQ(cell._view->GetGameObject().ChildCount(), 1u);
    auto& fan = cell._view->GetGameObject().GetChild(0);
    EXPECT_TRUE(fan.ActiveSelf());
    const auto& fanRect = *fan.GetComponent<RectTransform>();
    // Anchors at the corners with no size difference make the clone fill the cell's view.
    EXPECT_EQ(fanRect.AnchorMin(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(fanRect.AnchorMax(), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(fanRect.SizeDelta(), (Vector2{0.0f, 0.0f}));

    ASSERT_EQ(fan.ChildCount(), 3u);
    // Each icon takes 1 / 1.136, about 0.88, of the fan's height. Three icons step by 0.192, so
    // the last starts 0.384 after the first. Centred, the first starts at (1 - 0.88 - 0.384) / 2,
    // about -0.13, which lies outside the left edge.
    const float h = 1.0f / 1.136f;
    // Each later icon goes first among the siblings, so the first lies in front (last).
    const auto& first = *fan.GetChild(2).GetComponent<RectTransform>();
    EXPECT_EQ(fan.GetChild(2).Name(), "item_0");
    EXPECT_NEAR(first.AnchorMax().y - first.AnchorMin().y, h, 1e-5f);
    EXPECT_NEAR(first.AnchorMin().y, 0.0f, 1e-6f);
    EXPECT_NEAR(first.AnchorMin().x, (1.0f - h - 0.192f * 2) / 2, 1e-5f);
    const auto& last = *fan.GetChild(0).GetComponent<RectTransform>();
    EXPECT_NEAR(last.AnchorMin().x - first.AnchorMin().x, 0.384f, 1e-5f);
    EXPECT_EQ(fan.GetChild(0).GetComponent<Platform::Image>()->SpriteName(), "pack_gold");
}

TEST_F(RewardViewsTest, APackFanHoldsAtMostItsMaximum) {
    struct Case {
        std::int32_t amount;
        std::size_t icons;
    };
    const Game::ItemsPackEntityView view("Furniture_Gold");
    // Nine items are cut to five icons, smaller amounts get one icon each, and zero leaves the fan
    // empty.
    for (const auto& c : {Case{9, 5}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.amount);
        auto& fan = UiObject(GameObject::Create("root"), "fan").GetGameObject().AddComponent<Game::ItemsPackRewardView>();
        fan.Initialize(&view, c.amount);
        EXPECT_EQ(fan.GetGameObject().ChildCount(), c.icons);
    }
}

TEST_F(RewardViewsTest, TheResizeModifierGrowsTheCellPerExtraItem) {
    struct Case {
        std::int32_t amount;
        float width;
    };
    // Each item after the first adds 10 percent of the width: 3 items give 100 + 2 x 10 = 120. Ten
    // items count as the maximum of 4 and give 130, and a single item changes nothing.
    for (const auto& c : {Case{3, 120.0f}, Case{10, 130.0f}, Case{1, 100.0f}}) {
        SCOPED_TRACE(c.amount);
        auto& rect = UiObject(GameObject::Create("root"), "cell", {100.0f, 50.0f});
        auto& modifier = rect.GetGameObject().AddComponent<Game::RewardItemResizeModifier>();
        modifier._maxItemsCount = 4;
        // A zero for y keeps the height at 50 for each amount.
        modifier._expandValue = {0.1f, 0.0f};
        auto entity = Entity(EntityType::Resource, "Gems", c.amount);
        modifier.Modify(*entity, -1);
        EXPECT_FLOAT_EQ(rect.SizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, 50.0f);
    }
}

TEST_F(RewardViewsTest, TheScaleModifierScalesByTheRewardType) {
    auto& root = GameObject::Create("cell");
    auto& modifier = root.AddComponent<Game::RewardItemScaleModifier>();
    modifier._view = &root.CreateChild("view");
    modifier._defaultScale = {0.5f, 0.5f, 0.5f};
    modifier._scales = {{EntityType::ItemsPack, {2.0f, 2.0f, 1.0f}}};
    modifier.Modify(*Entity(EntityType::ItemsPack, "Furniture_Gold", 1), -1);
    EXPECT_FLOAT_EQ(modifier._view->GetTransform().LocalScale().x, 2.0f);
    // Gems have no entry in the list and take the default. The scale is replaced, not multiplied:
    // after 2.0 the view is at 0.5, not 1.0.
    modifier.Modify(*Entity(EntityType::Resource, "Gems", 1), -1);
    EXPECT_FLOAT_EQ(modifier._view->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(RewardViewsTest, TheButtonFrameScalesItsOffsetsAndRadiiWithItsRectangle) {
    struct Case {
        const char* name;
        Vector2 initialisedAt;  // the rectangle when the view is initialised; it then grows to 300 x 100
    } cases[] = {{"initialised at its size", {300.0f, 100.0f}}, {"initialised at 0 x 0", {0.0f, 0.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect = UiObject(GameObject::Create("root"), "frame", c.initialisedAt);
        auto& frame = rect.GetGameObject().AddComponent<Game::SmartButtonRewardView>();
        // The size the offsets and radii were laid out for. At 300 x 100 the horizontal factor is
        // 1.5 and the vertical one is 1.
        frame._size = {200.0f, 100.0f};
        auto& top = UiObject(rect.GetGameObject(), "top", {20.0f, 10.0f});
        top.SetAnchorMin({0.0f, 0.0f});
        top.SetAnchorMax({1.0f, 1.0f});
        top.SetAnchoredPosition({5.0f, 0.0f});  // offsets (-5, -5) to (15, 5)
        auto& image = top.GetGameObject().AddComponent<Wendax::UI::RoundedRectImage>();
        image.SetRadius(10.0f);
        frame._top = &image;
        frame.Initialize(nullptr, 1);
        rect.SetSizeDelta({300.0f, 100.0f});
        RunFrames(1);
        // Offsets -5 and 15 become -7.5 and 22.5, rounded to -8 and 22: the width is 30 and the
        // centre lies at 7.
        EXPECT_FLOAT_EQ(top.SizeDelta().x, 30.0f);  // (-8, -5) to (22, 5): -7.5 rounds to even
        EXPECT_FLOAT_EQ(top.AnchoredPosition().x, 7.0f);
        EXPECT_FLOAT_EQ(top.SizeDelta().y, 10.0f);
        EXPECT_FLOAT_EQ(image.Radius(), 15.0f);
        // A second pass has to start from the original values; scaling the current radius again
        // would give 22.5.
        frame.UpdateLayout();
        RunFrames(1);
        EXPECT_FLOAT_EQ(image.Radius(), 15.0f) << "laid out again at the same size, nothing changes";
    }
}

// Adds containers with a gift box to the reward fixture, reusing its templates so that a container
// can show the gems' object.
class RewardContainerTest : public RewardViewsTest {
protected:
    // The delay is in seconds, while Advance takes milliseconds.
    Game::RewardContainerHandler& MakeContainer(float delay) {
        auto& root = GameObject::Create("container");
        auto& container = root.AddComponent<Game::RewardContainerHandler>();
        container._rewardRoot = &root.CreateChild("reward root");
        container._rewardImage = &root.CreateChild("image").AddComponent<Platform::Image>();
        container._amountText = &root.CreateChild("amount").AddComponent<Platform::Text>();
        container._animator = &root.CreateChild("gift box").AddComponent<Platform::Animator>();
        container._callbackDelay = delay;
        return container;
    }
};

TEST_F(RewardContainerTest, OpeningCallsBackAfterTheDelayOfGameTime) {
    auto& container = MakeContainer(0.6f);
    container.ShowGiftBox();
    EXPECT_FALSE(container._animator->GetBool("IsOpening"));
    int calls = 0;
    container.OpenGiftBox([&] { ++calls; });
    EXPECT_TRUE(container._animator->GetBool("IsOpening"));
    // Five steps bring the opening to 500 of its 600 ms.
    for (int i = 0; i < 5; ++i) Advance(100);
    Platform::FrameLoop::Instance().SetTimeScale(0.0f);
    // At time scale 0 these 500 ms do not count. The next 50 reach 550 and the last 60 reach 610,
    // which passes the delay.
    Advance(500);
    EXPECT_EQ(calls, 0) << "paused game time holds the opening";
    Platform::FrameLoop::Instance().SetTimeScale(1.0f);
    Advance(50);
    EXPECT_EQ(calls, 0);
    Advance(60);
    EXPECT_EQ(calls, 1);
    // Further frames must not repeat the callback.
    RunFrames(5);
    EXPECT_EQ(calls, 1);
}

// Hidden while it opens and shown again, the container still calls back once, on time.
TEST_F(RewardContainerTest, AHiddenAndShownContainerStillCallsBack) {
    auto& container = MakeContainer(0.6f);
    container.ShowGiftBox();
    int calls = 0;
    container.OpenGiftBox([&] { ++calls; });
    Advance(200);
    // Hiding comes 200 ms into the opening and lasts 200 ms. At 500 ms in total no call may have
    // come, and by 800 ms there must be exactly one.
    container.Hide();
    Advance(200);
    container.ShowGiftBox();
    Advance(100);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 3; ++i) Advance(100);
    EXPECT_EQ(calls, 1);
    RunFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardContainerTest, NoCallbackAfterTheContainerGoesOrWithoutTheBox) {
    auto& container = MakeContainer(0.6f);
    container.ShowGiftBox();
    int calls = 0;
    container.OpenGiftBox([&] { ++calls; });
    Advance(300);
    // Destroyed halfway through the delay, the container must drop its pending callback even
    // though a full second follows.
    Platform::Object::Destroy(&container.GetGameObject());
    for (int i = 0; i < 10; ++i) Advance(100);
    EXPECT_EQ(calls, 0);

    auto& unopened = MakeContainer(0.1f);
    // With the animator disabled the box cannot open, so the callback stays out although 500 ms
    // pass a delay of 100 ms.
    unopened._animator->SetEnabled(false);
    unopened.OpenGiftBox([&] { ++calls; });
    for (int i = 0; i < 5; ++i) Advance(100);
    EXPECT_EQ(calls, 0);
}

TEST_F(RewardContainerTest, ShowPrefersTheObjectAndHidingTheRewardKeepsTheBox) {
    auto& container = MakeContainer(0.0f);
    auto gems = Entity(EntityType::Resource, "Gems", 250);
    // The gems have both an icon and an object template; the true asks for the object, which is
    // placed under the reward root.
    container.Show(gems.get(), true);
    ASSERT_NE(container.RewardObject(), nullptr);
    EXPECT_TRUE(container.RewardObject()->ActiveInHierarchy());
    EXPECT_EQ(container.RewardObject()->Parent(), container._rewardRoot.Get());
    EXPECT_EQ(container._amountText->GetText(), "x250");
    EXPECT_TRUE(container._amountText->Enabled());
    container.HideReward();
    EXPECT_FALSE(container.RewardObject()->ActiveSelf());
    EXPECT_FALSE(container._amountText->Enabled());
    // This reference turns false once its object is destroyed, which shows that the object is gone
    // and not merely forgotten by the container.
    Platform::ObjectRef<GameObject> first(container.RewardObject());
    container.Hide();
    // The destruction is checked after one more frame.
    RunFrames(1);
    EXPECT_EQ(container.RewardObject(), nullptr) << "disabling the container destroys its reward object";
    EXPECT_FALSE(first);
    // With no entity to show, the container stays hidden.
    container.Show(nullptr, true);
    EXPECT_FALSE(container.GetGameObject().ActiveSelf());
}

TEST_F(RewardContainerTest, TheTierShineTakesTheConfigColourKeepingEachAlpha) {
    auto& root = GameObject::Create("shine");
    auto& shine = root.AddComponent<Game::RewardContainerTierShine>();
    auto& rays = root.CreateChild("rays").AddComponent<Platform::Image>();
    // The rays start at alpha 0.5 and the config colour has alpha 1, so a plain copy of the colour
    // would be noticed.
    rays.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    shine._rays = &rays;
    shine._backgroundSpot = &root.CreateChild("back").AddComponent<Platform::Image>();
    shine._foregroundSpot = &root.CreateChild("front").AddComponent<Platform::Image>();
    shine._configs = {{Game::RewardContainerTier::Tier2, {0.2f, 0.4f, 0.6f, 1.0f}}};
    auto& container = MakeContainer(0.0f);
    container._tierShine = &shine;
    // The tier can be given as a number or as the enum; 2 selects the Tier2 config.
    container.SetTier(2);
    EXPECT_FLOAT_EQ(rays.GetColor().g, 0.4f);
    EXPECT_FLOAT_EQ(rays.GetColor().a, 0.5f);
    container.SetTier(Game::RewardContainerTier::Tier3);
    EXPECT_FLOAT_EQ(rays.GetColor().b, 0.6f) << "a tier without a config leaves the colours";
}

}  // namespace
