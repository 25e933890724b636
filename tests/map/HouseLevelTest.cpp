// A house level of rooms A, B on floor 0 and C on floor 1, built from its components: the rooms'
// locks in order, the house progress and its finish button, finishing a room with its room XP or
// the unlock tutorial, leaving a room before it starts, the outfit choice and the completion on
// the map and in the sale, played twice; the house panel's floors and setup mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/hud/HouseRoomProgress.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "map/HomeRoom.h"
#include "map/HouseOffersController.h"
#include "map/MapTestSupport.h"
#include "map/houses/HomeFloor.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseControls.h"
#include "map/ui/MapHudWidgets.h"
#include "map/houses/HouseEventLinks.h"
#include "map/houses/HouseRoomLock.h"
#include "ui/kit/WenButton.h"
#include "platform/data/RecordSerializer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "state/GameSaveData.h"
#include "state/HouseOffersSettings.h"
#include "state/ProgressSettings.h"
#include "economy/ProgressController.h"

namespace {

using Game::HomeRoom;
using Platform::GameObject;

// Takes the place of the scheduler and only records: no action ever runs or becomes active, so a
// test sees what was asked for and in which order.
class HouseActions final : public Game::IActionsScheduler {
public:
    /// "<kind> <target id> <tutorial step>" (the step left out when empty); the requests kept.
    void AddAction(Game::IngameActionRequest action) override {
        // The text is built before the request is moved below, because the moved-from strings
        // could no longer be relied on. With no step it reads like "HouseOutfitTutorialAction
        // ExteriorButton".
        queued.push_back(action.Name + " " + action.TargetId + (action.TutorialStep.empty() ? "" : " " + action.TutorialStep));
        requests.push_back(std::move(action));
    }
    void SetLocation(Game::IngameLocationType) override {}
    Game::IngameLocationType CurrentLocation() const override { return Game::IngameLocationType::House; }
    bool IsNarrativeActionActive() const override { return false; }
    Platform::Subscription SubscribeActiveActionChanged(std::function<void()>) override { return {}; }
    void Deinit() override {}
    std::vector<std::string> queued;
    std::vector<Game::IngameActionRequest> requests;
};

// Keeps the close callback without calling it, so a result screen counts as open until a test
// closes it, and whatever should follow the closing does not run by itself.
class HouseResults final : public Game::IResultScreenFlow {
public:
    void Open(Game::ResultScreenInput input, std::function<void()> closed) override {
        opened.push_back(std::move(input));
        onClosed = std::move(closed);
    }
    bool IsAdsInformationPopupDue(std::int32_t) const override { return false; }
    std::vector<Game::ResultScreenInput> opened;
    std::function<void()> onClosed;
};

/// Records what a completed level hands to the game controller.
class HouseFlow final : public Game::ILevelGameFlow {
public:
    // There is no current level here, so a house has to complete without one.
    const Game::LevelSettings* CurrentLevel() const override { return nullptr; }
    void CompleteLevel(const Game::LevelCompletion& completion) override { completions.push_back(completion); }
    void CompleteLiveOpsLevel(const Game::LiveOpsEventPtr&, std::shared_ptr<const Game::RoomDesign>, std::shared_ptr<Platform::Sprite>,
                              std::shared_ptr<Platform::Sprite>) override {}
    std::vector<Game::LevelCompletion> completions;
};

/// A wall surface with a box mesh of `size` at `center`.
Game::RedecorWall& AddWall(GameObject& parent, const std::string& name, Platform::Vector3 center, Platform::Vector3 size) {
    auto& object = GameObject::Create(name, parent.GetScene());
    object.SetParent(&parent, false);
    object.GetTransform().SetLocalPosition(center);
    // The size is a full size and the cube has unit edges, so it goes in unchanged as the scale:
    // {4, 3, 0.1} is a wall 4 wide, 3 high and 0.1 thick.
    object.GetTransform().SetLocalScale(size);
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    object.AddComponent<Platform::MeshRenderer>();
    return object.AddComponent<Game::RedecorWall>();
}

// Builds the map and an unstarted house level from bare components. The level is not run in SetUp:
// a test first prepares the save, the tutorials and the controls, and then calls Start.
class HouseLevelTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The links and the level flow are installed before the level's objects exist, so that
        // nothing in the level can look them up too early.
        Game::GameFlowLinks::Install({.Missions = _missions, .Actions = _actions, .Result = _results});
        Game::Level::SetGameFlow(_levelFlow);
        // The map block must be set before Build, which makes the map from it. Its houseScene "h"
        // is the name of the scene created below, and that links the building "map_h" to this
        // level.
        _map = MapBlock(R"({"_houses": [{"id": "map_h", "houseScene": "h"}]})");
        MapTest::Build();
        auto& scene = Platform::SceneManager::CreateScene("h");
        BeforeLevel(scene);
        auto& root = GameObject::Create("Level", scene);
        level = &root.AddComponent<Game::HomeLevel>();
        auto& stageObject = Child(root, "House");
        house = &stageObject.AddComponent<Game::HomeRenovationStage>();
        // Three outfits, of which the first is the look before a choice is made; the other two
        // become the variants on offer. The parts are added before the HouseOutfit component, so
        // they are already there when it is.
        for (int i = 0; i < 3; ++i) {
            auto& outfit = Child(stageObject, "Outfit_" + std::to_string(i));
            for (const char* part : {"foundation", "floor_0", "floor_1"}) Child(outfit, part);
            outfit.AddComponent<Game::HouseOutfit>();
        }
        auto& floor0 = Child(stageObject, "Floor_0");
        floor0.AddComponent<Game::HomeFloor>();
        auto& floor1 = Child(stageObject, "Floor_1");
        floor1.AddComponent<Game::HomeFloor>();
        // The wall counts make the progress easy to read: one wall is all of A, half of B and a
        // tenth of C. Together they make 13.
        a = &Room(floor0, "A", 1);
        b = &Room(floor0, "B", 2);
        c = &Room(floor1, "C", 10);
        controls = &GameObject::Create("HouseControls", scene).AddComponent<Game::HouseControls>();
    }
    void TearDown() override {
        Game::Level::SetGameFlow(nullptr);
        // The flow holds a plain pointer to the controller, so it is cleared before the controller
        // is destroyed.
        _flow.progress = nullptr;
        _roomXp.reset();
        MapTest::TearDown();
    }

    /// What the level's scene holds before the level wakes.
    virtual void BeforeLevel(Platform::Scene&) {}

    static GameObject& Child(GameObject& parent, const std::string& name) {
        auto& object = GameObject::Create(name, parent.GetScene());
        object.SetParent(&parent, false);
        return object;
    }
    /// A room with `walls` one-step walls.
    HomeRoom& Room(GameObject& floor, const std::string& name, int walls) {
        // The object gets its stage first, then the room, then its walls. With `walls` at 0 the
        // room has no surface, which the content check test uses to make an invalid house.
        auto& object = Child(floor, name);
        object.AddComponent<Game::RenovationStage>();
        auto& room = object.AddComponent<HomeRoom>();
        for (int i = 0; i < walls; ++i) AddWall(object, name + "_wall_" + std::to_string(i), {0, 1.5f, 0}, {4, 3, 0.1f});
        return room;
    }
    /// The level's life as the runtime drives it.
    void Start() {
        // The order matters: the stages must exist before the save is loaded into them, and the
        // house runs last, on the loaded state. Whatever a test puts in the save before this call
        // is therefore what the level opens with.
        level->InitStages();
        house->InitStageBeforeLoadFromSave();
        level->LoadLevelFromSave();
        house->RunStage();
    }
    /// `done` of the room's walls completed, and its progress recomputed.
    void Work(HomeRoom& room, int done) {
        auto walls = room.GetGameObject().GetComponentsInChildren<Game::RedecorWall>(true);
        // Counting starts at the first wall each time, so `done` is a total and not a step:
        // Work(b, 1) and then Work(b, 2) leaves two walls done. A number past the walls, such as
        // 100, means all of them, and 0 only recomputes.
        for (int i = 0; i < done && i < static_cast<int>(walls.size()); ++i) walls[static_cast<std::size_t>(i)]->Complete();
        room.RecalculateProgress(true);
    }
    void Finish(HomeRoom& room) {
        // Finishes the room both in the live component and in the save record, so it counts as
        // done whether Start comes before or after.
        Work(room, 100);
        room.MarkAsCompletedRoom();
        Save().GetOrCreateHouseData("h").AddCompletedRoom(room.ID().HashCode());
    }
    /// Enters the room by its pin and presses its finish.
    void EnterAndFinish(HomeRoom& room) {
        Work(room, 100);
        // The room's floor has to be selected first, because only the shown floor's pins are up.
        house->OnSelectFloor(house->FindFloorIndex(room), false);
        room.Pin()->Click();
        // A room starts a moment after its pin is tapped; 0.6 s is long enough for that delay to
        // pass.
        Wait(0.6);
        // A failed ASSERT here leaves only this helper, not the test that called it, so the test's
        // own checks still run afterwards.
        ASSERT_EQ(house->EditRoom(), &room);
        room.RenovationStage()->CallUserPressFinishRoomAndRoomFxFinished();
    }
    /// A finished room gives `xp`.
    Game::ProgressController& UseRoomXp(int xp) {
        // A level takes 100000 XP, so a reward such as 25 never reaches the next one and Xp()
        // grows by just the reward.
        _roomXpSettings = MapTests::ReadBlock<Game::ProgressSettings>(
            R"({"_predefinedLevels": [{"_xp": 100000}], "_infiniteLevels": [{"_xp": 100000, "_fromLevel": 1}],
                "_houseRoomRenovationRewardXp": )" + std::to_string(xp) + "}");
        _roomXp = std::make_unique<Game::ProgressController>(Save().ProgressData, _roomXpSettings);
        _flow.progress = _roomXp.get();
        return *_roomXp;
    }
    /// Game time passing in frames of 0.1 s.
    void Wait(double seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest frame, so a product that falls
        // just short of a whole number does not lose one. 1.9 s gives 19 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i) Advance(100);
    }
    // This is also false when the pin is hidden, so a test must select the room's floor before
    // "not locked" says anything about the lock.
    bool Locked(HomeRoom& room) { return room.Pin()->IsShown() && room.Pin()->IsLocked(); }
    // Asking for the record creates it, so a test that checks that no record exists has to use
    // GetHouseData instead.
    Game::HouseData& Record() { return Save().GetOrCreateHouseData("h"); }

    // Declared before the controller made from them, so they are destroyed after it.
    Game::ProgressSettings _roomXpSettings;
    std::unique_ptr<Game::ProgressController> _roomXp;
    std::shared_ptr<HouseActions> _actions = std::make_shared<HouseActions>();
    std::shared_ptr<HouseResults> _results = std::make_shared<HouseResults>();
    std::shared_ptr<HouseFlow> _levelFlow = std::make_shared<HouseFlow>();
    Game::HomeLevel* level = nullptr;
    Game::HomeRenovationStage* house = nullptr;
    Game::HouseControls* controls = nullptr;
    HomeRoom *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(HouseLevelTest, RoomsUnlockInOrderAcrossFloorsAndAStartedRoomShowsNoLock) {
    // With the unlock tutorial on, finishing the first room takes another path, so tests of the
    // plain lock order and of the rewards switch it off.
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    Finish(*a);
    Start();
    ASSERT_EQ(house->Rooms().size(), 3u);
    EXPECT_EQ(house->Floors().size(), 2u);
    EXPECT_EQ(house->FindFloorIndex(*c), 1);
    EXPECT_FALSE(house->OutsideIsVisible() && house->SelectedFloorIndex() != 0) << "the first floor not ready is shown";

    house->OnSelectFloor(0, false);
    EXPECT_FALSE(Locked(*a));
    EXPECT_FALSE(Locked(*b)) << "A is done";
    house->OnSelectFloor(1, false);
    EXPECT_TRUE(Locked(*c)) << "B is not done";
    EXPECT_FALSE(a->Pin()->IsShown()) << "only the shown floor's pins";

    // One of C's ten walls is enough to open it for good, although B before it is still
    // unfinished.
    Work(*c, 1);
    EXPECT_FLOAT_EQ(c->HomeRoomProgress(), 0.1f);
    // Going to the other floor and back makes the pins refresh, since selecting a floor is what
    // shows them.
    house->OnSelectFloor(0, false);
    house->OnSelectFloor(1, false);
    EXPECT_FALSE(Locked(*c)) << "a started room never shows its lock";

    Finish(*b);
    house->OnSelectFloor(0, false);
    house->OnSelectFloor(1, false);
    EXPECT_FALSE(Locked(*c));
    // Null asks for the first room. From B the order goes on to C across the floors, and after C
    // there is none. C is the current room, as A and B are finished.
    EXPECT_EQ(house->GetNextHomeRoom(nullptr), a);
    EXPECT_EQ(house->GetNextHomeRoom(b), c);
    EXPECT_EQ(house->GetNextHomeRoom(c), nullptr);
    EXPECT_EQ(house->GetCurrentHomeRoom(), c);
}

TEST_F(HouseLevelTest, ProgressWeighsUnfinishedRoomsAndTheFinishButtonNeedsEveryRoom) {
    Start();
    EXPECT_FLOAT_EQ(house->UpdateHomeProgress(), 0.0f);
    // Walls done only add up: each row goes on from the one before.
    struct Case {
        const char* name;
        int aWalls, bWalls, cWalls;
        bool aCompleted;
        float expected;
    } cases[] = {
        {"A at 1 but not finished", 1, 0, 0, false, 0.95f / 3.0f},
        {"A finished, B at 0.5, C at 0", 1, 1, 0, true, 1.475f / 3.0f},
        {"B at 1 but not finished", 1, 2, 0, true, 1.95f / 3.0f},
    };
    // An unfinished room counts for 0.95 of its progress and a finished one for 1, shared over
    // three rooms. So A at 1 but unfinished gives 0.95 / 3; A finished with B at 0.5 gives (1 +
    // 0.475) / 3; B at 1 but unfinished gives (1 + 0.95) / 3.
    for (const auto& row : cases) {
        Work(*a, row.aWalls);
        Work(*b, row.bWalls);
        Work(*c, row.cWalls);
        if (row.aCompleted) a->MarkAsCompletedRoom();
        // Work recomputed A before it was marked as completed, so its progress is computed once
        // more.
        a->RecalculateProgress(true);
        EXPECT_NEAR(house->UpdateHomeProgress(), row.expected, 1e-5f) << row.name;
    }
    EXPECT_FLOAT_EQ(controls->Progress(), 1.95f / 3.0f);
    EXPECT_EQ(controls->ProgressRoomsCount(), 3);
    EXPECT_EQ(Record().RoomsCount, 3);

    // Every room worked through but C not finished: below 1, no button.
    Work(*b, 2);
    // All walls are now done, but C still weighs 0.95, so the house stands at 2.95 / 3, about
    // 0.983. Marking C below is the only thing that lifts it to 1.
    Work(*c, 10);
    b->MarkAsCompletedRoom();
    house->UpdateHomeProgress();
    house->CheckFinishRenovation();
    EXPECT_FALSE(controls->IsVisible(Game::HouseControls::Element::FinishRenovation));
    c->MarkAsCompletedRoom();
    EXPECT_FLOAT_EQ(house->UpdateHomeProgress(), 1.0f);
    house->CheckFinishRenovation();
    EXPECT_TRUE(controls->IsVisible(Game::HouseControls::Element::FinishRenovation));
    EXPECT_EQ(Record().CompletedRoomsCount, 3);
}

TEST_F(HouseLevelTest, AFinishedRoomGivesItsXpThroughTheProgressScreenTwoSecondsLater) {
    auto& progress = UseRoomXp(25);
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    Start();
    EnterAndFinish(*a);
    EXPECT_TRUE(a->IsRoomCompleted());
    EXPECT_EQ(Record().LastRoom, "A");
    EXPECT_EQ(house->EditRoom(), nullptr) << "back to the house";
    EXPECT_FALSE(level->IsUserInputEnable());
    // 1.9 s and then 0.2 s step over the two-second mark, so the screen must open neither early
    // nor late. Input stays off for the whole wait and comes back with the screen.
    Wait(1.9);
    EXPECT_TRUE(_results->opened.empty());
    // Read this late on purpose: as the total must still grow by 25 from here, the XP is given
    // with the screen and not when the room is finished.
    const auto xpBefore = progress.Xp();
    Wait(0.2);
    ASSERT_EQ(_results->opened.size(), 1u);
    const auto& input = _results->opened.front();
    EXPECT_FALSE(input.CloseWithTransition);
    // Asserted because the set is read through the optional on the next line.
    ASSERT_TRUE(input.AvailableStages);
    EXPECT_EQ(*input.AvailableStages, std::set<Game::ResultScreenStageType>{Game::ResultScreenStageType::Progress});
    EXPECT_FLOAT_EQ(input.RewardXp, 25.0f);
    EXPECT_EQ(progress.Xp(), xpBefore + 25);
    EXPECT_TRUE(level->IsUserInputEnable());
    EXPECT_NE(std::find(Record().CompletedRooms.begin(), Record().CompletedRooms.end(), a->ID().HashCode()), Record().CompletedRooms.end());
}

/// Records the points a house level reports; its scene "h" is the house of event "ev_h".
class RecordingEventPoints final : public Game::IHouseEventPoints {
public:
    // Only the scene "h" belongs to the event, so a house that asked under another name would get
    // no event and report nothing.
    std::string ActiveEventOfHouse(const std::string& levelScene) const override { return levelScene == "h" ? running : ""; }
    void AddRoomPoint(const std::string& eventId) override { reports.push_back("point " + eventId); }
    void PlayRoomPointFeedback(const std::string& eventId, Platform::Vector3 position) override {
        reports.push_back("flight " + eventId);
        from = position;
    }
    std::string running = "ev_h";
    std::vector<std::string> reports;
    Platform::Vector3 from;
};

TEST_F(HouseLevelTest, AFinishedRoomOfAnEventsHouseEarnsTheEventAPointThatFliesFromItsPin) {
    auto points = std::make_shared<RecordingEventPoints>();
    Game::HouseEventLinks::Install(points);
    UseRoomXp(0);
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    Start();
    EnterAndFinish(*a);
    // Comparing the whole list checks the order as well as the count: one point is added first,
    // then one flight is played.
    EXPECT_EQ(points->reports, (std::vector<std::string>{"point ev_h", "flight ev_h"}));
    EXPECT_EQ(points->from, a->Pin()->GetTransform().Position());

    // The installed points outlive the test's own objects, so they are removed here and the next
    // house starts without an event.
    Game::HouseEventLinks::Install({});
}

/// Records the progress the house's controls hand it.
class RecordingHouseProgress final : public Game::HouseProgressBase {
public:
    // Both calls go into one list, so the tests see which value was shown last and do not depend
    // on whether it was animated.
    void SetProgressImmediate(float progress, std::int32_t) override { shown.push_back(progress); }
    void SetProgress(float progress, std::int32_t) override { shown.push_back(progress); }
    std::vector<float> shown;

protected:
    // The component base asks for a clone; a plain copy takes the recorded values along.
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RecordingHouseProgress>(*this); }
};

TEST_F(HouseLevelTest, AnEventsHouseShowsItsProgressInTheEventsPanelInsteadOfTheHousesBar) {
    auto points = std::make_shared<RecordingEventPoints>();
    Game::HouseEventLinks::Install(points);
    auto& bar = GameObject::Create("HouseProgress");
    auto& panel = GameObject::Create("EventHouse");
    // Hidden at first, so that seeing it active after Start proves that the controls switched it
    // on.
    panel.SetActive(false);
    auto& eventProgress = panel.AddComponent<RecordingHouseProgress>();
    controls->_houseProgress = &bar;
    controls->_eventHouse = &panel;
    controls->_eventHouseProgress = &eventProgress;
    UseRoomXp(0);
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    Start();
    EXPECT_TRUE(controls->IsEventHouse());
    EXPECT_TRUE(panel.ActiveSelf()) << "outside the rooms, where the house's progress shows";
    EXPECT_FALSE(bar.ActiveSelf());
    // The checks below read the last value, which needs a list that is not empty.
    ASSERT_FALSE(eventProgress.shown.empty());
    EnterAndFinish(*a);
    EXPECT_GT(eventProgress.shown.back(), 0.0f) << "the finished room counts";
    EXPECT_FLOAT_EQ(eventProgress.shown.back(), controls->Progress());

    // Elsewhere the house's own bar shows and the panel stays hidden.
    points->running.clear();
    controls->SetIsEventHouse(false);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(bar.ActiveSelf());
    Game::HouseEventLinks::Install({});
}

TEST_F(HouseLevelTest, AFinishedRoomOfAHouseNoRunningEventOwnsEarnsNothing) {
    auto points = std::make_shared<RecordingEventPoints>();
    // The points are installed as in the earning test, but no event is running, so only the
    // missing event can explain the empty report.
    points->running.clear();
    Game::HouseEventLinks::Install(points);
    UseRoomXp(0);
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    Start();
    EnterAndFinish(*a);
    EXPECT_TRUE(points->reports.empty());
    Game::HouseEventLinks::Install({});
}

TEST_F(HouseLevelTest, WithoutRoomXpTheProgressScreenIsSkipped) {
    UseRoomXp(0);
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    Start();
    EnterAndFinish(*a);
    // Just past the two seconds after which the progress screen opens for a room with XP, so an
    // empty list means it was skipped and not merely late.
    Wait(2.1);
    EXPECT_TRUE(_results->opened.empty()) << "XP 0: straight to the finish check";
}

TEST_F(HouseLevelTest, TheFirstFinishedRoomWithTheUnlockTutorialUnlocksTheNextInstead) {
    auto& progress = UseRoomXp(25);
    // The test relies on the flag being on in a fresh save, so it checks that before starting.
    ASSERT_TRUE(Save().Tutorials().ShowUnlockRoomTutorial);
    Start();
    const auto xpBefore = progress.Xp();
    EnterAndFinish(*a);
    EXPECT_FALSE(Save().Tutorials().ShowUnlockRoomTutorial);
    EXPECT_TRUE(b->Pin()->IsLocked()) << "shown locked until the effect";
    // Long enough for the unlock effect to end, and well past the two seconds of the normal
    // reward, so the missing screen and the unchanged XP show that the tutorial takes the reward's
    // place.
    Wait(6.0);
    EXPECT_TRUE(_results->opened.empty());
    EXPECT_EQ(progress.Xp(), xpBefore);
    EXPECT_FALSE(b->Pin()->IsLocked());
    EXPECT_EQ(b->Pin()->UnlockFxCount, 1);
    // The next room's pin is what the tutorial points at.
    const auto request = std::find_if(_actions->requests.begin(), _actions->requests.end(),
                                      [](const auto& r) { return r.Name == "HouseRoomPinClickTutorialAction"; });
    // The request is read through the iterator below, so it must have been found.
    ASSERT_NE(request, _actions->requests.end());
    // The target id is the name of B's object, followed by the tutorial step; counting to 1 also
    // makes sure the request is not queued twice.
    EXPECT_EQ(std::count(_actions->queued.begin(), _actions->queued.end(), "HouseRoomPinClickTutorialAction " + b->GetGameObject().Name() + " 370_open_bathroom"), 1);
    EXPECT_EQ(request->Target.Get(), b);
}

TEST_F(HouseLevelTest, LeavingARoomBeforeItsDelayedStartCancelsTheStart) {
    Start();
    house->OnSelectFloor(0, false);
    a->Pin()->Click();
    // The room is the edited one right after the tap, while its stage still waits for the delay.
    // The back button is pressed within that gap.
    EXPECT_EQ(house->EditRoom(), a);
    EXPECT_TRUE(controls->IsVisible(Game::HouseControls::Element::Home));
    controls->EmulateBackButtonClick();
    EXPECT_EQ(house->EditRoom(), nullptr);
    // The same wait starts the stage in the second half of the test, so here the stage stays off
    // because the start was cancelled and not because the wait was too short.
    Wait(0.6);
    EXPECT_FALSE(a->RenovationStage()->IsActiveStage) << "the room's stage never ran";
    EXPECT_FALSE(controls->IsVisible(Game::HouseControls::Element::Home));

    // Entering again must work, so the cancelled start may not leave anything behind that blocks
    // the next one.
    house->OnSelectFloor(0, false);
    a->Pin()->Click();
    Wait(0.6);
    EXPECT_TRUE(a->RenovationStage()->IsActiveStage);
}

TEST_F(HouseLevelTest, ALockedRoomsPinTapShakesTheLockedPinAndEntersNothing) {
    Start();
    house->OnSelectFloor(1, false);
    ASSERT_TRUE(Locked(*c));
    // No room is finished, so C is locked. A tap on an open room's pin sets EditRoom at once, so
    // null right after the tap means that nothing was entered.
    c->Pin()->Click();
    EXPECT_EQ(house->EditRoom(), nullptr);
}

/// The level's HUD with its room progress panel, found by the level as it wakes.
class HouseRoomPanelTest : public HouseLevelTest {
protected:
    void BeforeLevel(Platform::Scene& scene) override {
        auto& canvas = GameObject::Create("LevelCanvas", scene);
        ui = &canvas.AddComponent<Game::LevelUI>();
        panel = &Child(canvas, "HouseRoomProgress").AddComponent<Game::HouseRoomProgress>();
        // Only the room progress panel is given; the other four panels stay null, and the level
        // has to run without them.
        ui->SetRoomPanels(nullptr, nullptr, nullptr, nullptr, panel);
    }
    Game::LevelUI* ui = nullptr;
    Game::HouseRoomProgress* panel = nullptr;
};

// The room's lessons read the room stage's own progress (the skip-button lesson waits for it to
// rise above 0): the open room's panel recalculates it as the room's work goes on.
TEST_F(HouseRoomPanelTest, AnOpenedRoomsPanelFollowsItsStageAndItsWorkRaisesTheStagesRoomProgress) {
    // A is finished first because B, the room with two walls, would otherwise be locked and could
    // not be entered.
    Finish(*a);
    Start();
    ASSERT_EQ(level->Hud(), ui);
    house->OnSelectFloor(0, false);
    b->Pin()->Click();
    Wait(0.6);
    ASSERT_EQ(house->EditRoom(), b);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf()) << "shown for the room";
    auto* stage = b->RenovationStage();
    EXPECT_FLOAT_EQ(stage->HomeRoomProgress(), 0.0f);
    auto walls = b->GetGameObject().GetComponentsInChildren<Game::RedecorWall>(true);
    ASSERT_EQ(walls.size(), 2u);
    // The wall is completed directly and not through Work, which would recompute the room's
    // progress itself. The rise to 0.5 must therefore come from the open panel.
    walls[0]->Complete();
    EXPECT_FLOAT_EQ(stage->HomeRoomProgress(), 0.5f) << "one of the room's two walls";
    EXPECT_FLOAT_EQ(c->RenovationStage()->HomeRoomProgress(), 0.0f) << "another room is left alone";

    house->GoFromRoomToHouse();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "hidden outside rooms";
}

class HouseCompletionTest : public HouseLevelTest {
protected:
    // The house gets a single predefined offer and no random ones, so `auction` is the only
    // difference between the tests. It has to be called after SetUp, as the controller works on
    // the save made there.
    void UseOffers(bool auction) {
        const std::string settings = std::string(R"({"_isAuctionEnabled": )") + (auction ? "true" : "false") +
                                     R"(, "_houseOffers": [{"_houseId": "h", "_offersSettings": {"_predefinedOffers": [{"_offerAmountOffset": {"_from": 0, "_to": 0, "_capValue": 1000}, "_waitingTime": 5, "_offerPossibleOwners": [2]}], "_randomOffers": []}}]})";
        auto block = Platform::RecordSerializer::FromJson<Game::HouseOffersSettings>(settings);
        ASSERT_TRUE(block) << settings;
        _offersSettings = std::move(*block);
        // The map controller is passed as a getter, so it is looked up at each use and not fixed
        // when the offers are made.
        _offers = std::make_unique<Game::HouseOffersController>(Save().HouseOffersData, _offersSettings,
                                                                [this] { return _controller.get(); });
    }
    /// Every room finished and the finish button pressed.
    void ReadyAndChoose() {
        // All rooms are finished before the start, so the finish button must already be up once
        // the level has loaded.
        Finish(*a);
        Finish(*b);
        Finish(*c);
        Start();
        ASSERT_TRUE(controls->IsVisible(Game::HouseControls::Element::FinishRenovation));
        controls->OnChooseHouseOutfit.Raise();
    }
    void TearDown() override {
        // The offers use the save and the map controller of the base fixture, so they have to go
        // before the base tears those down.
        _offers.reset();
        HouseLevelTest::TearDown();
    }
    Game::HouseOffersSettings _offersSettings;
    std::unique_ptr<Game::HouseOffersController> _offers;
};

TEST_F(HouseCompletionTest, TheChosenOutfitCompletesTheHouseOnTheMapAndPutsItUpForAuction) {
    UseOffers(true);
    ReadyAndChoose();
    EXPECT_TRUE(controls->IsVisible(Game::HouseControls::Element::OutfitVariants));
    // Three outfits exist but only two are variants, as the first is not offered. Variant 0 is
    // therefore outfit 1, and the chosen number in the save is the outfit's index and not the
    // button's.
    EXPECT_EQ(controls->OutfitVariantsCount(), 2u);
    controls->OnCompleteHouse.Raise();
    EXPECT_FALSE(Record().IsCompleted) << "nothing until a variant is chosen";

    controls->ChooseOutfitVariant(0);
    EXPECT_EQ(house->SelectedOutfitVariant(), 1);
    EXPECT_EQ(house->CurrentOutfit(), house->Outfits()[1].Get());
    EXPECT_TRUE(house->Outfits()[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(house->Outfits()[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(controls->CompleteHouseLabelKey(), "put_up_on_auction_key");

    controls->OnCompleteHouse.Raise();
    EXPECT_EQ(Record().OutfitVariant, 1);
    EXPECT_TRUE(Record().IsCompleted);
    EXPECT_FLOAT_EQ(Record().Progress, 1.0f);
    // The walls of all three rooms: 1 + 2 + 10.
    EXPECT_EQ(Record().PinsCount, 13) << "every wall";
    EXPECT_EQ(_controller->GetBuildingState("map_h"), Game::MapBuildingStateType::Renovated);
    ASSERT_NE(_offers->GetHouseOfferData("h"), nullptr);
    EXPECT_EQ(_offers->GetHouseOfferData("h")->State, Game::HouseOfferState::WaitingOffer);
    // The completion reaches the level flow some frames after the house is recorded as completed,
    // so frames must pass before the list is read.
    RunFrames(2);
    ASSERT_EQ(_levelFlow->completions.size(), 1u);
    EXPECT_TRUE(_levelFlow->completions.front().ShowPutUpOnAuction);
    EXPECT_FALSE(_levelFlow->completions.front().IsLinearLevel);
}

TEST_F(HouseCompletionTest, ARecompletedHouseIsNeitherSoldNorRewardedTwiceAndNoOutfitsAlsoRenovates) {
    UseOffers(false);
    // Set before the level starts, so the finish button completes the house at once and the outfit
    // step is left out.
    level->_noOutfits = true;
    ReadyAndChoose();
    EXPECT_TRUE(Record().IsCompleted) << "no outfits: completed at the finish button";
    EXPECT_EQ(Record().OutfitVariant, 0);
    EXPECT_EQ(_controller->GetBuildingState("map_h"), Game::MapBuildingStateType::Renovated);
    EXPECT_FALSE(controls->IsVisible(Game::HouseControls::Element::OutfitVariants));

    // A room added later reopens the house; its second completion goes straight to the level's
    // completion, without a second reward.
    Record().RoomsCount = 4;
    Record().IsCompleted = false;
    house->CheckFinishRenovation();
    EXPECT_TRUE(controls->IsVisible(Game::HouseControls::Element::FinishRenovation));
    const auto before = _levelFlow->completions.size();
    house->CompleteHouseWithoutOutfits();
    RunFrames(2);
    EXPECT_EQ(_levelFlow->completions.size(), before + 1);
    EXPECT_EQ(_offers->GetHouseOfferData("h"), nullptr) << "no sale record with the auction off";
}

TEST_F(HouseCompletionTest, ACompletedHouseOpensAgainInItsOutfitAndItsRoomsTakeNoMoreWork) {
    UseOffers(false);
    Finish(*a);
    Finish(*b);
    Finish(*c);
    auto& record = Record();
    // The saved state of a completed house: the flag, the outfit and two equal room counts. It is
    // written before Start, as the level reads it while loading.
    record.IsCompleted = true;
    record.OutfitVariant = 2;
    record.RoomsCount = record.CompletedRoomsCount = 3;
    Start();
    EXPECT_FALSE(level->AllowHouseEdit);
    EXPECT_EQ(house->CurrentOutfit(), house->Outfits()[2].Get());
    EXPECT_FALSE(controls->IsVisible(Game::HouseControls::Element::FinishRenovation));

    house->OnSelectFloor(0, false);
    a->Pin()->Click();
    // In an open house this wait would start the stage. Here the room is entered, but its stage
    // must stay off.
    Wait(0.6);
    ASSERT_EQ(house->EditRoom(), a);
    EXPECT_FALSE(a->RenovationStage()->IsActiveStage) << "a room of a completed house is only looked at";
    EXPECT_FLOAT_EQ(a->HomeRoomProgress(), 1.0f);
    // Opening a completed house must not report its completion a second time.
    EXPECT_TRUE(_levelFlow->completions.empty());
}

TEST_F(HouseLevelTest, ARoomWithoutSurfacesOrAStrayLockIsAContentErrorThatLeavesTheSaveAsItWas) {
    EXPECT_EQ(Game::HomeLevel::FindContentError(level->GetGameObject(), "h"), "");
    auto& bare = Room(house->GetGameObject(), "Bare", 0);
    EXPECT_EQ(Game::HomeLevel::FindContentError(level->GetGameObject(), "h"), "The house 'h' is not valid: room 'Bare' has no wall or floor material.");
    // Destroyed at once and not at the end of the frame; otherwise the next check would still find
    // the bare room and report it instead of the lock.
    Platform::Object::DestroyImmediate(&bare.GetGameObject());
    Child(house->GetGameObject(), "StrayLock").AddComponent<Game::HouseRoomLock>();
    EXPECT_EQ(Game::HomeLevel::FindContentError(level->GetGameObject(), "h"), "The house 'h' is not valid: the lock 'StrayLock' is in no room.");
    // The stray lock is still there, so the level must refuse to set up its stage. The save is
    // read with GetHouseData, because Record() would itself create the record that must not exist.
    level->InitStages();
    EXPECT_EQ(level->HomeStage(), nullptr);
    EXPECT_EQ(Save().GetHouseData("h"), nullptr) << "no house record made";
}

// The panel is tested alone, without a level, so its state comes only from the calls made here.
TEST(HouseControlsTest, FloorsSetupModeAndTheViewsButtons) {
    auto& object = GameObject::Create("HouseControls");
    auto& panel = object.AddComponent<Game::HouseControls>();
    auto& selectorObject = GameObject::Create("Floors");
    auto& selector = selectorObject.AddComponent<Game::HouseFloorSelector>();
    std::vector<Game::HouseFloorElement*> elements;
    for (int i = 0; i < 3; ++i) {
        auto& element = GameObject::Create("Floor_" + std::to_string(i)).AddComponent<Game::HouseFloorElement>();
        // The selector always holds three elements, and the floor count set below decides how many
        // of them are used.
        selector._elements.emplace_back(&element);
        elements.push_back(&element);
    }
    panel._floorSelector = &selector;
    using E = Game::HouseControls::Element;

    panel.SetFloorsCount(1);
    panel.UpdateButtonsVisibility(false, false);
    EXPECT_FALSE(panel.IsVisible(E::FloorSelector)) << "one floor";
    EXPECT_TRUE(panel.IsVisible(E::Map));
    EXPECT_TRUE(panel.IsVisible(E::HouseProgress));
    // The first argument says that the player is inside a room; it hides all of the house's own
    // buttons and leaves the way home.
    panel.UpdateButtonsVisibility(true, false);
    for (auto e : {E::Map, E::Exterior, E::InternalWalls, E::FloorSelector, E::HouseProgress, E::Setup})
        EXPECT_FALSE(panel.IsVisible(e)) << static_cast<int>(e);
    EXPECT_TRUE(panel.IsVisible(E::Home)) << "inside a room only home is left";

    panel.SetFloorsCount(2);
    panel.UpdateButtonsVisibility(false, false);
    EXPECT_TRUE(panel.IsVisible(E::FloorSelector));
    std::vector<int> selected;
    auto subscription = selector.FloorSelected().Subscribe([&](int i) { selected.push_back(i); });
    elements[1]->Tap();
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_TRUE(elements[1]->IsActiveState());
    // The selector has only three elements, so index 5 fits none of them and the floor tapped
    // before, 1, stays selected.
    panel.SelectFloor(5);
    EXPECT_EQ(selector.SelectedFloor(), 1) << "a floor past the selector is ignored";
    // The element exists, but with two floors only indexes 0 and 1 are in use.
    EXPECT_FALSE(elements[2]->GetGameObject().ActiveSelf()) << "past the count";

    std::vector<bool> modes;
    auto modeSubscription = panel.OnSetupModeChanged.Subscribe([&](bool mode) { modes.push_back(mode); });
    // True locks the button. A click then neither changes the mode nor raises the event, so the
    // single entry in the list further down comes from the click after unlocking.
    panel.SetSetupButtonStatus(true);
    panel.EmulateToggleSetupModeClick();
    EXPECT_FALSE(panel.SetupMode()) << "locked: the hint only";
    EXPECT_TRUE(modes.empty());
    panel.SetSetupButtonStatus(false);
    panel.OnSetupModeButtonClick();
    EXPECT_TRUE(panel.SetupMode());
    EXPECT_EQ(modes, std::vector<bool>{true});

    // False means no auction, so the label promises the reward; with the auction on, the key is
    // "put_up_on_auction_key".
    panel.UpdateCompleteHouseButton(false);
    EXPECT_EQ(panel.CompleteHouseLabelKey(), "finish_get_reward_key");
}

}  // namespace

TEST_F(HouseLevelTest, TheOutfitTutorialPointsAtTheExteriorButtonAndItsFirstPressAtTheFirstRoomsPin) {
    auto& exterior = Child(controls->GetGameObject(), "ExteriorButton");
    // The button is wired before Start because the outfit tutorial points at it, and its object's
    // name becomes the target id of the request.
    controls->_exteriorButton = &exterior.AddComponent<Wendax::UI::WenButton>();
    Start();
    ASSERT_TRUE(house->OutsideIsVisible());
    // Just past the one second after which the outfit tutorial is asked for.
    Wait(1.1);
    ASSERT_EQ(_actions->requests.size(), 1u) << "one outfit tutorial, a second after the level start";
    EXPECT_EQ(_actions->queued.front(), "HouseOutfitTutorialAction ExteriorButton");
    EXPECT_EQ(_actions->requests.front().Target.Get(), controls->_exteriorButton.Get());

    // Raising the event stands for a press of the button. The pin request comes at once, with no
    // time passing in between.
    controls->OnExteriorButton.Raise();
    ASSERT_EQ(_actions->requests.size(), 2u);
    EXPECT_EQ(_actions->queued.back(), "HouseRoomPinClickTutorialAction " + a->GetGameObject().Name() + " 350_open_kids");
    EXPECT_EQ(_actions->requests.back().Target.Get(), a);
    // Only the first press of the house asks for it.
    controls->OnExteriorButton.Raise();
    controls->OnExteriorButton.Raise();
    EXPECT_EQ(_actions->requests.size(), 2u);
}

TEST_F(HouseLevelTest, AnExteriorPressBeforeTheOutfitTutorialsDelayLeavesItOut) {
    auto& exterior = Child(controls->GetGameObject(), "ExteriorButton");
    controls->_exteriorButton = &exterior.AddComponent<Wendax::UI::WenButton>();
    Start();
    // No time has passed since the start, so the outfit tutorial is still waiting. The 1.5 s below
    // go past its delay, and a single request shows that it was dropped and not only late.
    controls->OnExteriorButton.Raise();
    Wait(1.5);
    ASSERT_EQ(_actions->requests.size(), 1u);
    EXPECT_EQ(_actions->requests.front().Name, "HouseRoomPinClickTutorialAction") << "the first room's pin, no outfit tutorial";
}
