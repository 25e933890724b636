// Scene, persistent-component and asset singletons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ComponentSingleton.h"
#include "framework/Resources.h"
#include "framework/ScriptableSingleton.h"
#include "framework/Singleton.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

using Platform::GameObject;
using Platform::ObjectRef;

namespace {

class GameController : public Wendax::Singleton<GameController> {
public:
    int destroyHooks = 0;

protected:
    void OnDestroy() override {
        ++destroyHooks;
        // The override hides the base hook, so the base version has to be called by name or its
        // own work on destruction would be skipped.
        Singleton::OnDestroy();
    }
};

// The empty body is enough because registration, the duplicate check and the move to the
// persistent scene all come from the base template, which the component's own type parameterises.
class EventHub : public Tovik::ComponentSingleton<EventHub> {};

class GameSettings : public Wendax::ScriptableSingleton<GameSettings> {
public:
    int value = 0;
};

}  // namespace

// The registered name is qualified, yet the tests below store the asset under plain "GameSettings"
// and Instance() finds it there. The lookup key therefore carries no "Game.Settings." prefix.
PLATFORM_TYPE_NAME(GameSettings, "Game.Settings.GameSettings")

class SingletonTest : public TestSupport::FrameLoopTest {};

// A failed search must not be remembered. The same call gives null twice and then finds the
// component added last, with no reset in between.
TEST_F(SingletonTest, SearchesOnEveryCallUntilAComponentExists) {
    EXPECT_EQ(GameController::Instance(), nullptr);
    EXPECT_FALSE(GameController::IsReady());
    // The object is switched off before the component is added, so a matching component exists but
    // the search has to pass over it.
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    inactive.AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), nullptr);

    auto& controller = GameObject::Create("controller").AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), &controller);
    EXPECT_TRUE(GameController::IsReady());
}

// Once found, a component stays the answer while it lives, even if another one of the type
// appears. Destroying it makes the next call search again, which turns up the second.
TEST_F(SingletonTest, KeepsTheFoundComponentAndSearchesAgainOnceItIsDestroyed) {
    auto& first = GameObject::Create("first").AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), &first);
    auto& second = GameObject::Create("second").AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), &first);

    // Taken before the destruction because the plain reference must not be used once the object is
    // freed. The ObjectRef can still be asked and then reads null.
    ObjectRef<GameController> firstRef = first;
    // The whole game object is destroyed here, and its component goes with it. The test after this
    // one destroys the component alone.
    Platform::Object::Destroy(&first.GetGameObject());
    // Destroyed counts as absent at once, before the object is freed.
    EXPECT_EQ(GameController::Instance(), &second);
    // Destruction is deferred, so a frame has to pass before the reference reads null.
    RunFrames(1);
    EXPECT_EQ(firstRef.Get(), nullptr);
    EXPECT_EQ(GameController::Instance(), &second);
}

// With no second component to fall back on, a stale cached pointer would show up here as a
// non-null result after the frame.
TEST_F(SingletonTest, DestroyingTheCachedComponentClearsTheCache) {
    auto& only = GameObject::Create("only").AddComponent<GameController>();
    ASSERT_EQ(GameController::Instance(), &only);
    ObjectRef<GameController> ref = only;
    Platform::Object::Destroy(&only);
    RunFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(GameController::Instance(), nullptr);
    // An emptied cache has to lead to a fresh search, so a component created later is picked up.
    auto& next = GameObject::Create("next").AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), &next);
}

class ComponentSingletonTest : public TestSupport::FrameLoopTest {};

// Registration happens while the component is being added: no frame is run before Instance()
// returns it. The move to the persistent scene is what lets it outlive a scene load.
TEST_F(ComponentSingletonTest, FirstComponentRegistersAndMovesToThePersistentScene) {
    EXPECT_FALSE(EventHub::IsReady());
    auto& hub = GameObject::Create("hub").AddComponent<EventHub>();
    EXPECT_EQ(EventHub::Instance(), &hub);
    EXPECT_TRUE(EventHub::IsReady());
    EXPECT_TRUE(hub.GetGameObject().GetScene().IsPersistent());

    // The new scene is built empty, so the hub found after the load can only be the one carried
    // over. The load is given a frame to take effect.
    Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
    Platform::SceneManager::LoadScene("Next");
    RunFrames(1);
    EXPECT_EQ(EventHub::Instance(), &hub);
    EXPECT_TRUE(EventHub::IsReady());
}

// A second component loses to the registered one and takes its whole game object down with it, not
// just itself.
TEST_F(ComponentSingletonTest, DuplicateIsDestroyedWithAnErrorAndTheFirstStays) {
    auto& first = GameObject::Create("First Hub").AddComponent<EventHub>();
    // Capturing starts after the first hub exists, so the list holds only what adding the second
    // one logs.
    Platform::ConsoleCapture console;
    GameObject& duplicateObject = GameObject::Create("Second Hub");
    // The reference has to be taken before AddComponent, because the object is already destroyed
    // when that call returns. For the same reason the returned component is not kept.
    ObjectRef<GameObject> duplicate = duplicateObject;
    duplicateObject.AddComponent<EventHub>();

    const std::vector<std::string> expected = {
        "Second Hub was Destroyed because it is a duplicate of First Hub singleton of type T."};
    // Comparing the full list checks the wording and also that exactly one message was logged.
    EXPECT_EQ(console.Messages(), expected);
    EXPECT_EQ(console.Entries().at(0).Type, Platform::LogType::Error);
    EXPECT_FALSE(duplicate.IsAlive());
    RunFrames(1);
    EXPECT_EQ(duplicate.Get(), nullptr);
    EXPECT_EQ(EventHub::Instance(), &first);
}

// No frame runs between the destruction and the new component, so the first hub counts as gone
// while its removal is still pending. Otherwise the second would be rejected as a duplicate and
// log an error.
TEST_F(ComponentSingletonTest, ANewComponentRegistersOnceTheFirstIsDestroyed) {
    auto& first = GameObject::Create("first").AddComponent<EventHub>();
    Platform::Object::Destroy(&first.GetGameObject());
    EXPECT_FALSE(EventHub::IsReady());
    Platform::ConsoleCapture console;
    auto& second = GameObject::Create("second").AddComponent<EventHub>();
    EXPECT_EQ(EventHub::Instance(), &second);
    EXPECT_TRUE(console.Messages().empty());
}

TEST_F(ComponentSingletonTest, InstanceCanBeSetDirectly) {
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    auto& hub = inactive.AddComponent<EventHub>();  // never awoken, so never registered
    EXPECT_EQ(EventHub::Instance(), nullptr);
    // Setting the instance by hand bypasses the awake step, which an inactive object has not gone
    // through. Passing null clears it again.
    EventHub::SetInstance(&hub);
    EXPECT_EQ(EventHub::Instance(), &hub);
    EventHub::SetInstance(nullptr);
    EXPECT_FALSE(EventHub::IsReady());
}

// Needs no frame loop, unlike the component fixtures, since assets are loaded and destroyed within
// the call.
class ScriptableSingletonTest : public ::testing::Test {
protected:
    // The cached instance is static and would leak into the next test, where a first check for
    // null would fail.
    void TearDown() override {
        // The cache outlives the registry entry when a test replaced it.
        Tovik::ScriptableAsset::Destroy(GameSettings::Instance());
    }
};

TEST_F(ScriptableSingletonTest, LoadsTheAssetNamedAfterTheTypeAndKeepsIt) {
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    auto settings = std::make_shared<GameSettings>();
    settings->value = 3;
    Tovik::Resources::Register("GameSettings", settings);
    EXPECT_EQ(GameSettings::Instance(), settings.get());

    // A replacement in the resources is not seen while the cached one is alive.
    Tovik::Resources::Register("GameSettings", std::make_shared<GameSettings>());
    EXPECT_EQ(GameSettings::Instance(), settings.get());
}

// Destroying marks the asset while the local shared pointer still owns its memory, so the null
// result comes from the destroyed state and not from a freed object.
TEST_F(ScriptableSingletonTest, ADestroyedAssetIsLoadedAgain) {
    auto first = std::make_shared<GameSettings>();
    Tovik::Resources::Register("GameSettings", first);
    ASSERT_EQ(GameSettings::Instance(), first.get());
    Tovik::ScriptableAsset::Destroy(first.get());
    EXPECT_EQ(GameSettings::Instance(), nullptr);

    auto second = std::make_shared<GameSettings>();
    Tovik::Resources::Register("GameSettings", second);
    EXPECT_EQ(GameSettings::Instance(), second.get());
}

// The entry exists under the right name but has an unrelated type. The lookup must report it as
// absent instead of handing out a wrongly cast pointer.
TEST_F(ScriptableSingletonTest, AssetOfAnotherTypeAtThePathIsAbsent) {
    class OtherAsset : public Tovik::ScriptableAsset {};
    Tovik::Resources::Register("GameSettings", std::make_shared<OtherAsset>());
    EXPECT_EQ(GameSettings::Instance(), nullptr);
}

TEST_F(ScriptableSingletonTest, LoaderHookProvidesMissingAssetsOnce) {
    int loads = 0;
    Tovik::Resources::SetLoader([&](const std::string& path) -> std::shared_ptr<Tovik::ScriptableAsset> {
        ++loads;
        if (path != "GameSettings") return nullptr;
        return std::make_shared<GameSettings>();
    });
    GameSettings* loaded = GameSettings::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Tovik::Resources::Load<GameSettings>("GameSettings").get(), loaded);
    EXPECT_EQ(Tovik::Resources::Load<GameSettings>("Missing"), nullptr);
    // One call came from Instance() and one from "Missing". The Load of "GameSettings" in between
    // was served from the kept asset, so it adds nothing to the count.
    EXPECT_EQ(loads, 2);
}

// Unregistering only drops the entry: the second attempt returns false, and the asset itself stays
// undestroyed for whoever still holds it.
TEST(Resources, RegisterRefusesNullAndUnregisterForgets) {
    EXPECT_THROW(Tovik::Resources::Register("x", nullptr), Platform::ArgumentNullException);
    auto asset = std::make_shared<GameSettings>();
    Tovik::Resources::Register("x", asset);
    EXPECT_EQ(Tovik::Resources::Load<GameSettings>("x"), asset);
    EXPECT_TRUE(Tovik::Resources::Unregister("x"));
    EXPECT_FALSE(Tovik::Resources::Unregister("x"));
    EXPECT_EQ(Tovik::Resources::Load<GameSettings>("x"), nullptr);
    EXPECT_FALSE(asset->IsDestroyed());
}

// One asset is registered under two names, so a loop that destroyed per entry would count 2
// instead of 1.
TEST(Resources, UnloadAllDestroysEveryAssetOnce) {
    class CountingAsset : public Tovik::ScriptableAsset {
    public:
        // Must be set before the asset is destroyed, because the hook dereferences it without a
        // check. It points at a counter in the test, which outlives the unloading.
        int* destroys = nullptr;

    protected:
        void OnDestroy() override { ++*destroys; }
    };
    int destroys = 0;
    auto asset = std::make_shared<CountingAsset>();
    asset->destroys = &destroys;
    Tovik::Resources::Register("a", asset);
    Tovik::Resources::Register("b", asset);
    Tovik::Resources::UnloadAll();
    EXPECT_EQ(destroys, 1);
    EXPECT_TRUE(asset->IsDestroyed());
    EXPECT_EQ(Tovik::Resources::Load<CountingAsset>("a"), nullptr);
}
