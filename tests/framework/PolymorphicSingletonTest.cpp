#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/PolymorphicComponentSingleton.h"
#include "framework/PolymorphicScriptableSingleton.h"
#include "framework/PolymorphicSingleton.h"
#include "framework/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/FrameLoopFixture.h"

using Platform::GameObject;
using Platform::ObjectRef;

namespace {

class HudManager : public Wendax::PolymorphicComponentSingleton<HudManager> {};
class GameHud : public HudManager {};
class LobbyHud : public HudManager {};

struct IOverlay {
    virtual ~IOverlay() = default;
};
class StrayOverlay : public Platform::Component, public IOverlay {};

class Catalog : public Wendax::PolymorphicScriptableSingleton<Catalog> {};
class ShopCatalog : public Catalog {};

class Tracker : public Wendax::PolymorphicSingleton<Tracker> {};
class LocalTracker : public Tracker {};
class RemoteTracker : public Tracker {};

class Reporter : public Wendax::PolymorphicSingleton<Reporter> {};
class FileReporter : public Reporter {};

class Analytics : public Wendax::PolymorphicSingleton<Analytics> {};
class ServiceAnalytics : public Analytics {};

std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::NullReferenceException& error) {
        return error.Message();
    }
    return "no error";
}

}  // namespace

PLATFORM_TYPE_NAME(GameHud, "Game.Hud.GameHud")
PLATFORM_TYPE_NAME(ShopCatalog, "Game.Shop.ShopCatalog")
PLATFORM_TYPE_NAME(RemoteTracker, "Game.Tracking.RemoteTracker")

class PolymorphicComponentSingletonTest : public TestSupport::FrameLoopTest {};

TEST_F(PolymorphicComponentSingletonTest, SceneSearchWithoutComponentFailsOrGivesNull) {
    EXPECT_EQ(MessageOf([] { HudManager::GetInstanceOnScene<GameHud>(); }),
              "Failed to create singleton instance of Game.Hud.GameHud.");
    EXPECT_EQ(HudManager::GetInstanceOnScene<GameHud>(true), nullptr);
    EXPECT_FALSE(HudManager::HasInstance());
}

TEST_F(PolymorphicComponentSingletonTest, CachesTheFoundComponentAndHandsItOutAsRequested) {
    auto& hud = GameObject::Create("hud").AddComponent<GameHud>();
    EXPECT_EQ(HudManager::GetInstanceOnScene<GameHud>(), &hud);
    EXPECT_EQ(HudManager::GetInstanceOnScene<HudManager>(), &hud);
    // A sibling type gets nothing and does not replace the cache.
    GameObject::Create("lobby").AddComponent<LobbyHud>();
    EXPECT_EQ(HudManager::GetInstance<LobbyHud>(true), nullptr);
    EXPECT_EQ(HudManager::GetInstance<GameHud>(), &hud);
}

TEST_F(PolymorphicComponentSingletonTest, CreatesAPersistentObjectNamedAfterTheType) {
    GameHud* created = HudManager::GetInstance<GameHud>(true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Name(), "GameHud");
    EXPECT_TRUE(created->GetGameObject().GetScene().IsPersistent());
    EXPECT_EQ(HudManager::GetInstance<GameHud>(true), created);
}

TEST_F(PolymorphicComponentSingletonTest, DestroyedComponentStaysCachedUntilFreed) {
    auto& hud = GameObject::Create("hud").AddComponent<GameHud>();
    ASSERT_EQ(HudManager::GetInstanceOnScene<GameHud>(), &hud);
    Platform::Object::Destroy(&hud.GetGameObject());
    EXPECT_TRUE(HudManager::HasInstance());
    EXPECT_EQ(HudManager::GetInstanceOnScene<GameHud>(), &hud);
    RunFrames(1);
    EXPECT_FALSE(HudManager::HasInstance());
}

TEST_F(PolymorphicComponentSingletonTest, DestroyActsOnlyOnTheCachedComponent) {
    auto& cached = GameObject::Create("cached").AddComponent<GameHud>();
    auto& other = GameObject::Create("other").AddComponent<GameHud>();
    ASSERT_EQ(HudManager::GetInstanceOnScene<GameHud>(), &cached);
    ObjectRef<GameHud> otherRef = other;
    other.Destroy();
    EXPECT_TRUE(otherRef.IsAlive());
    ObjectRef<GameHud> cachedRef = cached;
    cached.Destroy();
    EXPECT_FALSE(HudManager::HasInstance());
    EXPECT_FALSE(cachedRef.IsAlive());
}

TEST_F(PolymorphicComponentSingletonTest, FactoryResultIsCheckedAndCached) {
    EXPECT_EQ(MessageOf([] { HudManager::GetInstance<GameHud>([]() -> GameHud* { return nullptr; }); }),
              "Failed to create singleton instance of Game.Hud.GameHud.");
    auto& destroyed = GameObject::Create("gone").AddComponent<GameHud>();
    Platform::Object::Destroy(&destroyed);
    EXPECT_THROW(HudManager::GetInstance<GameHud>([&] { return &destroyed; }), Platform::NullReferenceException);

    auto& hud = GameObject::Create("hud").AddComponent<GameHud>();
    int calls = 0;
    auto factory = [&] {
        ++calls;
        return &hud;
    };
    EXPECT_EQ(HudManager::GetInstance<GameHud>(factory), &hud);
    EXPECT_EQ(HudManager::GetInstance<GameHud>(factory), &hud);
    EXPECT_EQ(calls, 1);
}

TEST_F(PolymorphicComponentSingletonTest, ObjectThatIsNotTheBaseTypeIsACastError) {
    auto& stray = GameObject::Create("stray").AddComponent<StrayOverlay>();
    EXPECT_THROW(HudManager::GetInstance<IOverlay>([&]() -> IOverlay* { return &stray; }),
                 Platform::InvalidCastException);
    EXPECT_FALSE(HudManager::HasInstance());
}

class PolymorphicScriptableSingletonTest : public ::testing::Test {
protected:
    void TearDown() override { Tovik::ScriptableAsset::Destroy(Catalog::GetInstance<Catalog>(false, true)); }
};

TEST_F(PolymorphicScriptableSingletonTest, LoadsByTypeNameOrCreatesInMemory) {
    EXPECT_EQ(MessageOf([] { Catalog::GetInstance<ShopCatalog>(); }),
              "Failed to create singleton instance of Game.Shop.ShopCatalog.");
    EXPECT_FALSE(Catalog::HasInstance());
    auto registered = std::make_shared<ShopCatalog>();
    Tovik::Resources::Register("ShopCatalog", registered);
    EXPECT_EQ(Catalog::GetInstance<ShopCatalog>(), registered.get());
    Tovik::ScriptableAsset::Destroy(registered.get());
    EXPECT_FALSE(Catalog::HasInstance());

    Tovik::Resources::UnloadAll();
    ShopCatalog* created = Catalog::GetInstance<ShopCatalog>(true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Catalog::GetInstance<ShopCatalog>(), created);
}

TEST_F(PolymorphicScriptableSingletonTest, FromResourcesUsesTheAssetItself) {
    auto registered = std::make_shared<ShopCatalog>();
    Tovik::Resources::Register("Shop/Catalog", registered);
    EXPECT_EQ(Catalog::GetInstanceFromResources<ShopCatalog>("Shop/Missing", true), nullptr);
    EXPECT_EQ(Catalog::GetInstanceFromResources<ShopCatalog>("Shop/Catalog"), registered.get());
    EXPECT_EQ(Catalog::GetInstance<Catalog>(), registered.get());
}

TEST(PolymorphicSingleton, CreatesOnceAndGivesNothingForASibling) {
    LocalTracker* local = Tracker::GetInstance<LocalTracker>();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(Tracker::GetInstance<LocalTracker>(), local);
    EXPECT_EQ(Tracker::GetInstance<RemoteTracker>(), nullptr);
    EXPECT_EQ(Tracker::GetInstance<Tracker>(), local);
}

TEST(PolymorphicSingleton, AssertionNamesTheRequestedType) {
    EXPECT_EQ(MessageOf([] { Tracker::AssertInstanceExists<RemoteTracker>(static_cast<Tracker*>(nullptr), false); }),
              "Failed to create singleton instance of Game.Tracking.RemoteTracker.");
    EXPECT_NO_THROW(Tracker::AssertInstanceExists<RemoteTracker>(static_cast<Tracker*>(nullptr), true));
}

TEST(PolymorphicSingleton, FactoryFillsTheCacheOnce) {
    auto none = [] { return std::shared_ptr<FileReporter>(); };
    EXPECT_THROW(Reporter::GetInstance<FileReporter>(none), Platform::NullReferenceException);
    EXPECT_EQ(Reporter::GetInstance<FileReporter>(none, true), nullptr);
    EXPECT_FALSE(Reporter::HasInstance());
    int calls = 0;
    auto make = [&] {
        ++calls;
        return std::make_shared<FileReporter>();
    };
    FileReporter* made = Reporter::GetInstance<FileReporter>(make);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Reporter::GetInstance<FileReporter>(make), made);
    EXPECT_EQ(calls, 1);
}

class PolymorphicSingletonServiceTest : public TestSupport::FrameLoopTest {};

TEST_F(PolymorphicSingletonServiceTest, TakesTheServiceOfTheAttachedHost) {
    auto host = Vornis::AppHost::CreateDefault()->Build();
    Vornis::AppHost::AttachAppHost(host);
    EXPECT_THROW(Analytics::GetInstanceFromServiceContainer<ServiceAnalytics>(), Platform::NullReferenceException);
    EXPECT_FALSE(Analytics::HasInstance());

    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<ServiceAnalytics>(host->ServiceContainer())
        .ExclusivelyBindTo<ServiceAnalytics>()
        .AsSingleton();
    ServiceAnalytics* service = Analytics::GetInstanceFromServiceContainer<ServiceAnalytics>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Analytics::GetInstance<ServiceAnalytics>(), service);
    Vornis::AppHost::ResetForTests();
    EXPECT_FALSE(Analytics::HasInstance());
}
