// The shipped event ev_a from the built content: its house bundle names it in the bundle registry,
// its view content and the prefabs it names load from that bundle and build the HUD's views, and
// its house of two rooms opens and earns the event a point for a finished room.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/BundlesLibrary.h"
#include "events/EventsSceneTypes.h"
#include "events/GameEventsHud.h"
#include "events/GameEventsViewLibrary.h"
#include "framework/DeferredBehaviour.h"
#include "framework/records/WenGameSaveData.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "map/HomeRoom.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseEventLinks.h"
#include "map/scene/MapSceneTypes.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

constexpr const char* EventId = "ev_a";
// Serves both as the name of the house's scene and as the key its bundle is downloaded by.
constexpr const char* HouseScene = "event_house_ev_a";

/// The house of ev_a runs its event; the points it earns are recorded.
class RecordingPoints final : public Game::IHouseEventPoints {
public:
    // Only the house of ev_a has an event running; any other scene gets no event id, so a wrong
    // scene name would show up as missing reports.
    std::string ActiveEventOfHouse(const std::string& levelScene) const override { return levelScene == HouseScene ? EventId : ""; }
    // Points and flights go into one list, so a test can check their order as well as their
    // number.
    void AddRoomPoint(const std::string& eventId) override { reports.push_back("point " + eventId); }
    void PlayRoomPointFeedback(const std::string& eventId, Platform::Vector3) override { reports.push_back("flight " + eventId); }
    std::vector<std::string> reports;
};

class ShippedEventContentTest : public ShelvesTest::BuiltContentTest {
protected:
    // The type has to be known before the asset system starts. SetUp would be too late, because
    // its own lines run after the base class has set up.
    void BeforeAssetsStart() override { Game::GameEventViewContent::RegisterAssetType(); }
    // Scene types, generators and the save's data provider are registered before any scene or
    // prefab is loaded, as the tests load them straight from the bundles.
    void SetUp() override {
        BuiltContentTest::SetUp();
        Game::MapSceneTypes::Register();
        Game::EventsSceneTypes::Register();
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        // Fetches the house's bundle and the shared prefab templates with what they depend on. A
        // failed assertion in SetUp keeps the test body from running, so the tests can take both
        // as present.
        for (const char* key : {HouseScene, "PrefabTemplates"}) {
            auto download = AssetSystem::DownloadDependenciesAsync(key);
            Pump(download);
            ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << key;
            AssetSystem::Release(download);
        }
    }
    // The links are static and hold the test's points recorder; they are emptied before the base
    // class takes its own setup down.
    void TearDown() override {
        Game::HouseEventLinks::Install({});
        Game::RenovationLinks::Install({});
        BuiltContentTest::TearDown();
    }
    /// The view content with its prefabs, as the game loads it from the bundle.
    std::shared_ptr<Game::GameEventViewContent> LoadViewContent(const std::string& key) {
        // Loads in two steps: first the content, then each prefab it names, stored under the same
        // name so that Instantiate can find it. The checks are EXPECT because ASSERT cannot be
        // used in a function that returns a value; a content that fails to load comes back as
        // null, and the caller asserts on it.
        auto load = AssetSystem::LoadAssetAsync<Game::GameEventViewContent>(key);
        Pump(load);
        EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << key;
        auto content = load.Result();
        if (!content) return nullptr;
        for (const auto& name : content->TemplateKeys()) {
            auto prefab = AssetSystem::LoadAssetAsync<Platform::Assets::PrefabAsset>(name);
            Pump(prefab);
            EXPECT_EQ(prefab.Status(), AsyncOperationStatus::Succeeded) << name;
            content->templates[name] = prefab.Result();
        }
        return content;
    }
};

// Follows the links from one shipped table to the next: the event's settings give its house scene,
// the registry gives that scene's bundle, and the view library gives the key of the content to
// load.
TEST_F(ShippedEventContentTest, TheHouseBundleOfEvAIsDueForItAndHoldsItsViewContent) {
    const auto& events = Game::GameSettings::Instance()->GameEventsSettings();
    const auto& level = events.EventLevelsSettingsById();
    ASSERT_TRUE(level.contains(EventId));
    EXPECT_EQ(level.at(EventId)->levelScene, HouseScene);
    ASSERT_TRUE(events.EventSettingsById().contains(EventId));
    EXPECT_TRUE(events.EventSettingsById().at(EventId)->ContainsDownloadableContent());

    auto* bundles = Game::BundlesLibrary::Instance();
    ASSERT_NE(bundles, nullptr);
    EXPECT_EQ(bundles->GetSceneBundleID(HouseScene), Game::BundleID::Event_1);
    const auto& list = bundles->Bundles();
    const auto bundle = std::find_if(list.begin(), list.end(), [](const Game::AssetBundle& b) { return b.BundleID == Game::BundleID::Event_1; });
    ASSERT_NE(bundle, list.end());
    // The number behind the enum value is checked too, so renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(bundle->BundleID), 50);
    EXPECT_EQ(bundle->_downloadCondition._events, std::vector<std::string>{EventId}) << "due while its event wants it";

    const auto* view = Game::GameEventsViewLibrary::Instance()->Find(EventId);
    ASSERT_NE(view, nullptr);
    const auto content = LoadViewContent(view->_uiContent);
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->resourceView.empty()) << "the point sprite";
    // These five must be among the loaded prefabs: `at` throws if TemplateKeys left one out. The
    // point sprite is not a prefab, so it is only checked for having a name.
    for (const auto* name : {&content->hudEventLevelControl, &content->hudEventButtonView, &content->hudEventStoreButtonView,
                             &content->inboxMessageView, &content->resourceView3D}) {
        SCOPED_TRACE(*name);
        ASSERT_FALSE(name->empty());
        EXPECT_NE(content->templates.at(*name), nullptr);
    }

    // The location button's view from the content shows the house's progress and counts down.
    auto& parent = Platform::GameObject::Create("Parent");
    auto& control = content->Instantiate(content->hudEventLevelControl, parent.GetTransform());
    auto* levelView = control.GetComponent<Game::ActiveGameEventControlView>();
    ASSERT_NE(levelView, nullptr);
    // The fill and the text are asserted because they are dereferenced below; the timer is only
    // expected, as nothing here reads it.
    ASSERT_NE(levelView->_progressFill.Get(), nullptr);
    ASSERT_NE(levelView->_progressValue.Get(), nullptr);
    EXPECT_NE(levelView->_timerView.Get(), nullptr);
    // The text is rounded, 37.5 to "38%", but the fill keeps the exact 0.375.
    levelView->SetProgress(0.375f);
    EXPECT_EQ(levelView->_progressValue.Get()->GetText(), "38%");
    EXPECT_FLOAT_EQ(levelView->_progressFill.Get()->Fill(), 0.375f);
    // For the other views it is enough that each can be built and lands directly under the given
    // parent.
    for (const auto* name : {&content->hudEventButtonView, &content->hudEventStoreButtonView, &content->resourceView3D})
        EXPECT_EQ(&content->Instantiate(*name, parent.GetTransform()).GetTransform().Parent()->GetGameObject(), &parent) << *name;
}

TEST_F(ShippedEventContentTest, TheHouseOfEvAHasTwoRoomsAndAFinishedRoomEarnsTheEventAPoint) {
    auto points = std::make_shared<RecordingPoints>();
    Game::HouseEventLinks::Install(points);
    auto& save = *Game::GameSaveData::Instance();
    // Switched off before the scene loads, so that this tutorial does not come between the test
    // and its click on the pin.
    save.Tutorials().ShowUnlockRoomTutorial = false;
    auto scene = LoadLevelScene(HouseScene);
    ASSERT_NE(scene.root, nullptr);
    auto* level = scene.root->GetComponent<Game::HomeLevel>();
    ASSERT_NE(level, nullptr);
    // Comparing the error text, not a flag, puts the problem found into the failure message.
    EXPECT_EQ(Game::HomeLevel::FindContentError(*scene.root, HouseScene), "");
    // The deferred events and two frames let the loaded level start before its house is asked for.
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    RunFrames(2);
    auto* house = level->HomeStage();
    ASSERT_NE(house, nullptr);
    ASSERT_EQ(house->Floors().size(), 1u);
    ASSERT_EQ(house->Rooms().size(), 2u);

    // The floor is selected first, then the pin of a room on it is clicked. The 600 ms after the
    // click cover the way into the room, which must be the edited one before it can be finished.
    house->OnSelectFloor(0, false);
    auto& first = *house->Rooms()[0];
    first.Pin()->Click();
    for (int i = 0; i < 6; ++i) Advance(100);
    ASSERT_EQ(house->EditRoom(), &first);
    // Calls the finish handler directly, so the room counts as finished without its steps being
    // played. The three seconds after it cover what follows, up to the point's flight.
    first.RenovationStage()->CallUserPressFinishRoomAndRoomFxFinished();
    for (int i = 0; i < 30; ++i) Advance(100);
    EXPECT_TRUE(first.IsRoomCompleted());
    // The whole list is compared: exactly one point, recorded before its flight, and nothing
    // reported twice.
    EXPECT_EQ(points->reports, (std::vector<std::string>{"point ev_a", "flight ev_a"}));
    ASSERT_NE(save.GetHouseData(HouseScene), nullptr);
    EXPECT_EQ(save.GetHouseData(HouseScene)->RoomsCount, 2);
}

}  // namespace
