// The recycling vehicles of the shipped map document: parked while loading, the departure and the
// arrival from the time the map opens at, the processing watch's waits, staggered departures, a
// skip that brings the vehicle back at once, and a map with fewer vehicles than objects.
#include "recycling/RecyclingMapObjects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RecyclingTestSupport.h"
#include "economy/EconomyLinks.h"
#include "gameplay/GameplaySceneTypes.h"
#include "platform/animation/AnimationSceneTypes.h"
#include "platform/assets/Asset.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "recycling/RecyclingVehiclesContent.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using namespace Game;
using State = RecyclingObjectState;

// The key the scene resources know the timeline by; SetUp reads the file below and registers it
// under this key before a map is built.
constexpr const char* TimelineKey = "recycling_vehicle_timeline";
constexpr const char* TimelineFile = "assets/Local/Timelines/recycling_vehicle_timeline.json";

// Runs the shipped vehicles document against an installed recycling of three objects. A test first
// puts the objects into their states, then opens the map, and from there moves the clock and looks
// at the vehicles' timelines.
class RecyclingMapObjectsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        TestSupport::TempDataFolder::UseShippedContent();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        GameplaySceneTypes::RegisterWithLowerLayers();
        RecyclingVehiclesContent::RegisterSceneTypes();
        // The shipped timeline, as the asset store would give it.
        const auto text = Platform::Resources::LoadText(TimelineFile);
        // A fatal failure here leaves SetUp early and skips the test body; teardown still runs and
        // copes, since resetting an empty pointer does nothing.
        ASSERT_TRUE(text);
        Platform::SceneResources::Register("Timeline", TimelineKey,
                                           Platform::TimelineAssetFile::Read(TimelineKey, {text->begin(), text->end()}));
        auto settings = RecyclingTests::TutorialSettings();
        settings._recyclingObjectsSettings = {{"recycling_object_0"}, {"recycling_object_1"}, {"recycling_object_2"}};
        recycling = std::make_unique<RecyclingTests::InstalledRecycling>(std::move(settings));
    }
    void TearDown() override {
        recycling.reset();
        EconomyLinks::Reset();
        FrameLoopTest::TearDown();
    }

    RecyclingObject& Record(int index) { return recycling->_data.RecyclingObjects.at("recycling_object_" + std::to_string(index)); }
    void Loading(int index) { recycling->Controller().UnlockRecyclingObject("recycling_object_" + std::to_string(index)); }
    /// Processing for `duration` seconds, begun `elapsed` seconds ago.
    void Processing(int index, double elapsed, std::int32_t duration) {
        // The fields are set directly and not through the controller, so this belongs before Open,
        // where the vehicles read the record as they start.
        auto& object = Record(index);
        object.State = State::Processing;
        object.RecyclingDuration = duration;
        // The start is dated back from the controller's own clock: with 117 s elapsed of 120, the
        // order has 3 s left.
        object.RecyclingStartTime = recycling->Controller().GetCurrentDateTime() - Platform::TimeSpan::FromSeconds(elapsed);
    }
    /// Every slot of the loading object filled: its processing starts.
    void LoadAll(int index) {
        // Goes through the controller, unlike Processing above, so the change of state reaches an
        // open map. The object must be loading already.
        auto& object = *recycling->Controller().FindRecyclingObject("recycling_object_" + std::to_string(index));
        for (std::size_t slot = 0; slot < object.TargetResources.size(); ++slot)
            recycling->Controller().LoadResources(object, static_cast<std::int32_t>(slot), object.TargetResources[slot].count);
        EXPECT_EQ(object.State, State::Processing);
    }
    /// The shipped vehicles in a scene of their own, started.
    RecyclingMapObjectsController& Open() {
        auto& scene = Platform::SceneManager::CreateScene("Map");
        EXPECT_TRUE(RecyclingVehiclesContent::Build(scene));
        RunFrames(1);
        auto* controller = Platform::SceneManager::FindFirstObjectByType<RecyclingMapObjectsController>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    RecyclingMapObject& Vehicle(RecyclingMapObjectsController& controller, int index) {
        auto* vehicle = controller.VehicleOf("recycling_object_" + std::to_string(index));
        EXPECT_NE(vehicle, nullptr);
        return *vehicle;
    }
    static Platform::TimelinePlayer& Player(RecyclingMapObject& vehicle) { return *vehicle.TimelinePlayer(); }
    static bool Muted(RecyclingMapObject& vehicle, const std::string& group) {
        for (auto& track : Player(vehicle).GetRootTracks())
            if (track.Name() == group) return track.IsMuted();
        // False also means an unmuted group, so a name that matches no track is made a failure and
        // cannot pass for an answer.
        ADD_FAILURE() << "no group " << group;
        return false;
    }
    /// One frame after that many seconds.
    void Seconds(double seconds) { Advance(seconds * 1000.0); }

    std::unique_ptr<RecyclingTests::InstalledRecycling> recycling;
};

TEST_F(RecyclingMapObjectsTest, ParkedWhileLoadingReturnedWhileReadyHiddenWhileLocked) {
    Loading(0);
    auto& ready = Record(1);
    Loading(1);
    ready.State = State::ReadyToClaim;
    auto& controller = Open();
    ASSERT_EQ(controller.VehiclesCount(), 3u);

    auto& parked = Vehicle(controller, 0);
    EXPECT_TRUE(parked._view->ActiveSelf());
    EXPECT_FALSE(Player(parked).IsPlaying());
    EXPECT_FLOAT_EQ(Player(parked).Time(), 0.0f);
    EXPECT_TRUE(Muted(parked, "Arrival"));
    // The whole list is compared, so it also shows the muted arrival adding no pose of its own.
    EXPECT_EQ(Player(parked).EvaluatedPose(), (std::vector<Platform::TimelinePose>{{"DepartureDrive", "View", {0, 0, 0}}}))
        << "at the start of the departure";
    EXPECT_EQ(parked._view->GetTransform().LocalPosition(), Platform::Vector3(0, 0, 0));

    auto& returned = Vehicle(controller, 1);
    EXPECT_FALSE(Player(returned).IsPlaying());
    // The arrival ends at 5 s, so a returned vehicle stands at that last moment instead of playing
    // up to it.
    EXPECT_FLOAT_EQ(Player(returned).Time(), 5.0f);
    EXPECT_FALSE(Muted(returned, "Departure"));
    EXPECT_EQ(Player(returned).PoseOf("ArrivalDrive"), std::optional(Platform::Vector3(0, 0, 0))) << "at the end of the arrival";

    auto& locked = Vehicle(controller, 2);
    EXPECT_TRUE(locked.GetGameObject().ActiveSelf()) << "it has an object";
    EXPECT_FALSE(locked._view->ActiveSelf()) << "but shows nothing while locked";
}

TEST_F(RecyclingMapObjectsTest, TheMapOpenedDuringAnOrderPlaysTheDepartureOrArrivalFromWhereTheOrderIs) {
    struct Case {
        const char* name;
        double elapsed;
        bool playing;
        float time;
        bool arrivalMuted;
        double watch;
    };
    // Departure and arrival both take 5 s. At 6 s the departure is over and 114 s remain, so
    // nothing plays and the watch waits 60 s. At 3 s the departure is still under way and is
    // joined at 3. At 117 s there are 3 s left, so the arrival is joined at 5 - 3 = 2 and no watch
    // is needed, which a wait of 0 stands for.
    const Case cases[] = {
        {"6 s after it began: no departure, the watch", 6, false, 0.0f, false, 60},
        {"3 s after: the departure from 3 s", 3, true, 3.0f, true, 60},
        {"3 s left: the arrival from 2 s", 117, true, 2.0f, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Processing(0, c.elapsed, 120);
        auto& controller = Open();
        auto& vehicle = Vehicle(controller, 0);
        EXPECT_EQ(Player(vehicle).IsPlaying(), c.playing);
        EXPECT_NEAR(Player(vehicle).Time(), c.time, 0.05);
        if (c.playing) EXPECT_EQ(Muted(vehicle, "Arrival"), c.arrivalMuted);
        EXPECT_EQ(vehicle.ProcessingWatchWait(), c.watch);
        // Open looks up the first controller it finds in the loaded scenes, so the old map has to
        // be gone, one frame included, before the next case opens its own.
        Platform::SceneManager::UnloadScene(controller.GetGameObject().GetScene());
        RunFrames(1);
    }
}

TEST_F(RecyclingMapObjectsTest, TheWatchOfATwoHourOrderWaitsAnHourThenMinutesThenSecondsAndTheArrivalStartsFromZero) {
    Processing(0, 0, 7200);
    // The map opens 10 s into the order, which fixes the watch's checks at +10, +3610 and then
    // each 60 s from there.
    Seconds(10);
    auto& controller = Open();
    auto& vehicle = Vehicle(controller, 0);
    EXPECT_EQ(vehicle.ProcessingWatchWait(), 3600) << "checked at +10: 7190 s left";
    Seconds(3599.5);
    EXPECT_EQ(vehicle.ProcessingWatchWait(), 3600);
    Seconds(0.5);
    EXPECT_EQ(vehicle.ProcessingWatchWait(), 60) << "checked at +3610: 3590 s left";
    int minuteChecks = 0;
    // The bound of 100 ends the loop if the wait does not drop. The last wait of a minute is
    // chosen at +7090 with 110 s left; the check at +7150 finds 50 s left and goes over to one
    // second.
    while (vehicle.ProcessingWatchWait() == 60 && minuteChecks < 100) {
        Seconds(60);
        ++minuteChecks;
    }
    EXPECT_EQ(minuteChecks, 59) << "every 60 s to +7150";
    EXPECT_EQ(vehicle.ProcessingWatchWait(), 1) << "50 s left";
    EXPECT_FALSE(Player(vehicle).IsPlaying());
    // Up to +7194 at least 6 s remain, more than the 5 s the arrival takes, so the watch goes on
    // by the second.
    for (int second = 7151; second < 7195; ++second) {
        Seconds(1);
        ASSERT_EQ(vehicle.ProcessingWatchWait(), 1) << "+" << second;
    }
    Seconds(1);
    // With 5 s left the arrival fills the rest of the order: it starts at 5 - 5 = 0, and the watch
    // has done its work.
    EXPECT_EQ(vehicle.ProcessingWatchWait(), 0) << "+7195: 5 s left";
    EXPECT_TRUE(Player(vehicle).IsPlaying());
    EXPECT_NEAR(Player(vehicle).Time(), 0.0f, 0.05) << "the arrival from its start";
    EXPECT_FALSE(Muted(vehicle, "Arrival"));
}

TEST_F(RecyclingMapObjectsTest, OrdersStartedInOneFrameDepartHalfASecondApart) {
    Loading(0);
    Loading(1);
    auto& controller = Open();
    auto& first = Vehicle(controller, 0);
    auto& second = Vehicle(controller, 1);
    LoadAll(0);
    LoadAll(1);
    EXPECT_TRUE(Player(first).IsPlaying()) << "at once";
    EXPECT_TRUE(Muted(first, "Arrival"));
    EXPECT_FALSE(Player(second).IsPlaying()) << "waits its turn";
    Seconds(0.45);
    EXPECT_FALSE(Player(second).IsPlaying());
    Seconds(0.1);
    EXPECT_TRUE(Player(second).IsPlaying()) << "0.5 s later";
    // The wait does not push the departure back: about 0.55 s after its order began, the second
    // vehicle joins near that time instead of at 0.
    EXPECT_GT(Player(second).Time(), 0.45f) << "from the time since its order began";
    EXPECT_LT(Player(second).Time(), 0.75f);
    // The timeline plays on game time, a frame at a time.
    for (int frame = 0; frame < 50; ++frame) Seconds(0.1);
    // The first vehicle had played about 0.55 s and gets 5 s more in steps of 0.1, which takes it
    // past the 5 s of the departure.
    EXPECT_FALSE(Player(first).IsPlaying()) << "the departure ends";
    EXPECT_EQ(first._view->GetTransform().LocalPosition(), Platform::Vector3(0, 0, 14)) << "away";
}

TEST_F(RecyclingMapObjectsTest, ASkippedOrderStopsTheWatchAndShowsTheVehicleReturnedAtOnce) {
    // 30 s in, the departure is over and 570 s remain, so the vehicle is away with the watch at 60
    // s.
    Processing(0, 30, 600);
    auto& controller = Open();
    auto& vehicle = Vehicle(controller, 0);
    ASSERT_EQ(vehicle.ProcessingWatchWait(), 60);
    recycling->Controller().RecyclingObjectProcessingCompleted(*recycling->Controller().FindRecyclingObject("recycling_object_0"), true);
    EXPECT_EQ(vehicle.ProcessingWatchWait(), 0);
    EXPECT_FALSE(Player(vehicle).IsPlaying());
    EXPECT_FLOAT_EQ(Player(vehicle).Time(), 5.0f);
    EXPECT_EQ(vehicle._view->GetTransform().LocalPosition(), Platform::Vector3(0, 0, 0)) << "returned";
    // Runs past the 570 s the order still had, when a watch left running would have begun an
    // arrival.
    Seconds(600);
    EXPECT_FALSE(Player(vehicle).IsPlaying()) << "no late arrival";
}

TEST_F(RecyclingMapObjectsTest, AMapWithFewerVehiclesThanObjectsLogsOnceAndDrivesTheVehiclesItHas) {
    // The shipped document without its third vehicle.
    const auto text = Platform::Resources::LoadText(RecyclingVehiclesContent::Document);
    ASSERT_TRUE(text);
    auto document = Platform::JsonText::Parse(*text);
    auto& vehicles = document["Roots"][0]["Children"];
    // The erase below takes the last entry, so the count is checked first: three vehicles with the
    // third removed leave the first two for objects 0 and 1.
    ASSERT_EQ(vehicles.size(), 3u);
    vehicles.erase(vehicles.size() - 1);
    const auto written = Platform::JsonText::Write(document);
    Loading(0);
    Loading(1);
    Loading(2);
    Platform::ConsoleCapture console;
    auto& scene = Platform::SceneManager::CreateScene("Map");
    Platform::Assets::SceneAsset("two_vehicles", {written.begin(), written.end()}).CreateRoots(scene);
    RunFrames(1);
    auto* controller = Platform::SceneManager::FindFirstObjectByType<RecyclingMapObjectsController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->VehiclesCount(), 2u);
    EXPECT_EQ(console.Count("Recycling vehicles: the map holds 2 vehicles for 3 recycling objects; recycling_object_2 get none."), 1u);
    EXPECT_EQ(controller->VehicleOf("recycling_object_2"), nullptr);
    // Object 2 begins first and has no vehicle. If it took a turn in the staggered departures,
    // vehicle 1 would wait half a second and not be playing after 0.1 s.
    LoadAll(2);
    LoadAll(1);
    Seconds(0.1);
    EXPECT_TRUE(Player(Vehicle(*controller, 1)).IsPlaying()) << "the object without a vehicle is passed over";
}

TEST_F(RecyclingMapObjectsTest, AVehiclesDocumentThatDoesNotFitIsLoggedByNameAndTheSceneGetsNone) {
    Platform::ConsoleCapture console;
    auto& scene = Platform::SceneManager::CreateScene("Map");
    EXPECT_FALSE(RecyclingVehiclesContent::Build(scene, "map/NoSuchVehicles.json"));
    EXPECT_EQ(console.Count("The recycling vehicles map/NoSuchVehicles.json could not be added to the map"), 1u);
    EXPECT_EQ(Platform::SceneManager::FindFirstObjectByType<RecyclingMapObjectsController>(), nullptr);
}

}  // namespace
