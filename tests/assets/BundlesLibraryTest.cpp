/*
 * Checks the bundle library, which is read from a JSON text registered as a resource, and the
 * conditions that decide whether a bundle should be fetched. Tests that need a library pass their
 * JSON to Library(), which registers it before asking for the instance. Answers about downloaded
 * bundles come from the running asset service and are then kept in the bundle entry. The
 * conditions read process-wide providers for save data and events, so a test that installs one has
 * to have it removed afterwards.
 */
#include "assets/BundlesLibrary.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "platform/core/Console.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"

namespace {

using namespace Game;

// Plays the events controller with content to fetch for "spring" alone, so a condition that lists
// several events can be tested for a partial match.
class EventsContent : public IGameEventsContent {
public:
    bool IsEventContentShouldBeDownloaded(const std::string& eventId) const override { return eventId == "spring"; }
};

class BundlesLibraryTest : public AssetsTests::AssetServiceTest {
protected:
    void TearDown() override {
        // The provider is static and its lambda refers to a controller local to one test body.
        // Left installed, it would hand a destroyed object to the next condition that asks.
        DownloadCondition::SetGameEventsContent(nullptr);
        AssetServiceTest::TearDown();
    }
    BundlesLibrary& Library(const std::string& json) {
        Platform::Resources::RegisterText(BundlesLibrary::ResourceName, json);
        auto* library = BundlesLibrary::Instance();
        EXPECT_NE(nullptr, library);
        return *library;
    }
};

// The tests expect id 2 to be Music, at index 0, and id 50 to be Event_1. Music has neither scenes
// nor a condition, so scene lookups can match just the second entry.
const char* TwoBundles = R"({"_bundles": [
    {"BundleID": 2, "AddressableGroup": "Remote_Content", "AddressableTag": "Music", "Scenes": []},
    {"BundleID": 50, "AddressableGroup": "Remote_Content", "AddressableTag": "Rooms", "Scenes": ["Event_1_Map"],
     "_downloadCondition": {"_levelCompleted": 3}}]})";

TEST_F(BundlesLibraryTest, ABundleIsDownloadedWhenTheServiceSaysSoAndTheAnswerIsKept) {
    StartService();
    auto& library = Library(TwoBundles);
    EXPECT_TRUE(library.IsBundleDownloaded(BundleID::Local)) << "without an entry";
    EXPECT_FALSE(library.IsBundleDownloaded(BundleID::Scenes_1)) << "no entry";
    Platform::ConsoleCapture console;
    EXPECT_FALSE(library.IsBundleDownloaded(BundleID::Music));
    // One question that reaches the service logs two lines. The questions about Local and Scenes_1
    // came before the capture began, so they cannot appear here.
    EXPECT_EQ((std::vector<std::string>{"Music check is downloaded", "Music is downloaded False"}), console.Messages());
    Preload("music_map");
    EXPECT_FALSE(library.IsBundleDownloaded(BundleID::Music)) << "kept until the next download attempt";
    // This flag marks the answer as already found. Clearing it makes the library ask the service
    // again, which now sees the preloaded bundle.
    library.Bundles()[0]._isCheckDownloaded = false;
    EXPECT_TRUE(library.IsBundleDownloaded(BundleID::Music));

    EXPECT_EQ(BundleID::Event_1, library.GetSceneBundleID("Event_1_Map"));
    EXPECT_EQ(BundleID::Unknown, library.GetSceneBundleID("event_1_map")) << "exact names";
    EXPECT_FALSE(library.IsEventDataDownloaded("Event_1_Map"));
    EXPECT_TRUE(library.IsEventDataDownloaded("Office")) << "a scene in no bundle";
    EXPECT_FALSE(library.IsBuiltInScene("Office"));
}

TEST_F(BundlesLibraryTest, ScenesOfTheLocalBundleAreBuiltIn) {
    auto& library = Library(R"({"_bundles": [
        {"BundleID": 1, "AddressableGroup": "Local_Content", "AddressableTag": "Local", "Scenes": ["Bedroom_M_Contest"]},
        {"BundleID": 70, "AddressableGroup": "Remote_Content", "AddressableTag": "Scenes_1", "Scenes": ["Level_1"]}]})");
    EXPECT_TRUE(library.IsBuiltInScene("Bedroom_M_Contest"));
    EXPECT_FALSE(library.IsBuiltInScene("Level_1")) << "a downloaded scene";
    EXPECT_FALSE(library.IsBuiltInScene("bedroom_m_contest"));
}

TEST_F(BundlesLibraryTest, ConditionsAreTestedInTheirOrderAndTheDefaultsNeverHold) {
    GameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    auto* save = GameSaveData::Instance();
    ASSERT_NE(nullptr, save);
    DownloadCondition defaults;
    EXPECT_FALSE(defaults.IsMeetConditions());
    EXPECT_FALSE(defaults.DownloadJustInCase());

    DownloadCondition levels;
    levels._levelCompleted = 3;
    // The threshold is inclusive: with _levelCompleted at 3, a count of 2 fails and a count of 3
    // passes.
    save->CompletedLevelsCount = 2;
    EXPECT_FALSE(levels.IsMeetConditions());
    save->CompletedLevelsCount = 3;
    EXPECT_TRUE(levels.IsMeetConditions());

    DownloadCondition events;
    events._events = {"winter", "spring"};
    EXPECT_FALSE(events.IsMeetConditions()) << "no events controller yet";
    EventsContent controller;
    DownloadCondition::SetGameEventsContent([&controller] { return &controller; });
    // One matching event is enough: the controller refuses "winter" but accepts "spring". With
    // "winter" alone the condition fails again.
    EXPECT_TRUE(events.IsMeetConditions());
    events._events = {"winter"};
    EXPECT_FALSE(events.IsMeetConditions());
    // TearDown() resets the events provider but not this one, so the test takes its own save data
    // provider away.
    GameSaveData::SetDataProvider(nullptr);
}

TEST_F(BundlesLibraryTest, ANewBundleHasItsIdsNameAsTagAndItsGroup) {
    AssetBundle local(BundleID::Local);
    EXPECT_EQ("Local_Content", local.AddressableGroup);
    EXPECT_TRUE(local.IsDownloaded()) << "never downloaded";
    AssetBundle redecor(BundleID::Redecor_3);
    EXPECT_EQ("Remote_Content", redecor.AddressableGroup);
    EXPECT_EQ("Redecor_3", redecor.AddressableTag);
    EXPECT_TRUE(redecor.Scenes.empty());
    EXPECT_FALSE(redecor.DownloadConditionsMeet());
    // A value without a name is printed as its number, so an unknown id still gives readable text.
    EXPECT_EQ("99", ToString(static_cast<BundleID>(99)));
    EXPECT_EQ(BundleID::Scenes_1, ParseBundleID("Scenes_1"));
}

TEST_F(BundlesLibraryTest, TheEventIsRaisedOnlyWithSubscribers) {
    auto& library = Library(TwoBundles);
    // Raising without subscribers has to do nothing. The single entry expected at the end also
    // shows that this first raise is not replayed to a later subscriber.
    library.RaiseOnNewBundleDownloaded(BundleID::Music);
    std::vector<BundleID> raised;
    auto recording = library.OnNewBundleDownloaded().Subscribe([&](BundleID id) { raised.push_back(id); });
    library.RaiseOnNewBundleDownloaded(BundleID::Music);
    EXPECT_EQ(std::vector<BundleID>{BundleID::Music}, raised);
}

}  // namespace
