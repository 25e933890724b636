// The office's characters: their state machine and clips, teleport, wandering, walking with its
// stand-up, sit-down and turn on a real navigation mesh, the visibility rule, the houses pin's rule
// and click, and their pins on the level canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/GameHudManager.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelCanvasTemplate.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/UiPin.h"
#include "map/MapTestSupport.h"
#include "map/office/NavMeshCharacterAgent.h"
#include "map/office/NavigationController.h"
#include "map/office/OfficeCharacter.h"
#include "map/office/OfficeCharactersController.h"
#include "map/office/OfficeLinks.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/device/Screen.h"
#include "platform/core/Errors.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "state/GameSaveData.h"
#include "state/HouseData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::OfficeCharacter;
using Game::OfficePoint;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;
using State = Game::OfficeCharacter::State;
using PinType = Game::OfficeCharacter::PinType;

// The clip plays once and then ends, so any looping seen in these tests comes from the character
// replaying it.
std::shared_ptr<Platform::AnimationClip> Clip(const std::string& name, float length) {
    return std::make_shared<Platform::AnimationClip>(Platform::AnimationClip{name, length, Platform::WrapMode::Once});
}

/// A character whose random draws are scripted: each wait and each point index in turn.
class ScriptedCharacter final : public OfficeCharacter {
public:
    // Taken from the front, one per draw. Once they run out the wait is 1000 s, longer than the 60
    // s RunUntil allows, so a character goes no further than its script.
    std::vector<float> waits;
    std::vector<int> indexes;
    // Counts the fallback draws too, so 0 proves that no wait was ever asked for.
    int waitsDrawn = 0;

protected:
    float RandomWait() override {
        ++waitsDrawn;
        if (waits.empty()) return 1000.0f;
        const float wait = waits.front();
        waits.erase(waits.begin());
        return wait;
    }
    // The number of points is ignored, so a scripted index has to be valid for the character's own
    // list. Without a script the first point is picked.
    int RandomPointIndex(int) override {
        if (indexes.empty()) return 0;
        const int index = indexes.front();
        indexes.erase(indexes.begin());
        return index;
    }
};

// Characters are created as children of the controller's object. Time passes only when a test
// advances the loop, which lets the tests check state changes to within a few frames.
class OfficeCharacterTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        controllerObject = &GameObject::Create("Characters");
        controller = &controllerObject->AddComponent<Game::OfficeCharactersController>();
    }

    /// The walkable floor (20 × 20 around the origin).
    void AddFloor() {
        // The quad reaches 10 units from the origin on each side, so the points at 60 and 80 used
        // below lie off the mesh. Each test that adds the floor also runs one frame before it
        // relies on the mesh.
        GameObject::Create("Surface").AddComponent<Platform::NavMeshSurface>();
        GameObject::Create("Floor").AddComponent<Platform::NavMeshGeometry>().AddQuad({0, 0, 0}, 20, 20);
    }
    // A yaw of 0 faces +z, 90 faces +x and 180 faces -z. The sitting flag decides whether a
    // character placed here ends up in Sitting or in Idle.
    OfficePoint& Point(const std::string& name, Vector3 at, float yawDegrees, bool sitting = false) {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(Quaternion::Euler(0, yawDegrees, 0));
        auto& point = object.AddComponent<OfficePoint>();
        point._isSittingPoint = sitting;
        return point;
    }
    ScriptedCharacter& Character(const std::string& name = "Main", PinType type = PinType::Levels) {
        auto& object = GameObject::Create(name);
        object.SetParent(controllerObject, false);
        object.AddComponent<Platform::AnimationPlayer>();
        auto& character = object.AddComponent<ScriptedCharacter>();
        // The five lengths all differ, and the timings expected below follow from them: 1.2 s for
        // standing up, 2 s for idle and 3 s for sitting.
        character._idle = Clip("idle", 2.0f);
        character._walk = Clip("walk", 1.0f);
        character._sitDown = Clip("sit_down", 0.8f);
        character._sitting = Clip("sitting", 3.0f);
        character._standUp = Clip("stand_up", 1.2f);
        character._pinType = type;
        return character;
    }
    static Platform::AnimationPlayerState* Playing(OfficeCharacter& character) {
        return character.GetGameObject().GetComponent<Platform::AnimationPlayer>()->CurrentState();
    }
    // An empty name stands for no current animation state, so a comparison fails cleanly instead
    // of reading through null.
    static std::string PlayingClip(OfficeCharacter& character) {
        auto* state = Playing(character);
        return state ? state->Clip().name : std::string();
    }
    /// Frames of 10 ms until `done` or 60 s of game time.
    template <class Done>
    bool RunUntil(Done done) {
        // The condition is asked before each frame, so one that already holds costs no time. It is
        // asked once more after the loop, so a condition that steps a routine must bear one
        // further call after the routine has finished.
        for (int frame = 0; frame < 6000 && !done(); ++frame) Advance(10);
        return done();
    }
    // Distance on the ground plane only, so a height difference between a point and the character
    // does not count.
    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

    GameObject* controllerObject = nullptr;
    Game::OfficeCharactersController* controller = nullptr;
};

TEST_F(OfficeCharacterTest, StatesHaveTheirNumbersAndAnUnknownOneNamesTheArgument) {
    const std::vector<std::pair<State, int>> numbers = {{State::None, -1},   {State::Idle, 0},     {State::Walk, 1},
                                                        {State::SitDown, 2}, {State::Sitting, 3}, {State::StandUp, 4}};
    for (const auto& [state, number] : numbers) EXPECT_EQ(static_cast<int>(state), number);
    auto& character = Character();
    // The cast yields a value outside the enumeration. The refusal must come before the state is
    // stored, which the check after the catch confirms: the character is still in its initial
    // None.
    try {
        character.SetState(static_cast<State>(7));
        ADD_FAILURE() << "state 7 is accepted";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "state");
    }
    EXPECT_EQ(character.ActiveState(), State::None) << "a refused state changes nothing";
}

TEST_F(OfficeCharacterTest, ARepeatedStateCallsBackAtOnceAndAOneShotCallsBackBeforeItsEnd) {
    auto& character = Character();
    character.SetState(State::Walk);
    int calls = 0;
    // Walk is already active, so the callback runs inside this very call, without a frame passing.
    character.SetState(State::Walk, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "the state holds already";

    // StandUp of 1.2 s: the callback at 0.95 s.
    double calledAt = -1;
    // The 1.2 s clip calls back 0.25 s before its end. The tolerance of 0.011 s allows for one
    // frame of 10 ms.
    const double start = Loop().Time();
    character.SetState(State::StandUp, [&] { calledAt = Loop().Time() - start; });
    EXPECT_EQ(PlayingClip(character), "stand_up");
    RunUntil([&] { return calledAt >= 0; });
    EXPECT_NEAR(calledAt, 0.95, 0.011);

    // A later state cancels the pending callback.
    bool cancelled = true;
    // The callback is still pending when Idle takes over after 0.1 s of the 0.8 s clip. The 2 s
    // that follow are more than the whole clip, so a callback that survived would have run by
    // then.
    character.SetState(State::SitDown, [&] { cancelled = false; });
    Advance(100);
    character.SetState(State::Idle);
    for (int i = 0; i < 20; ++i) Advance(100);
    EXPECT_TRUE(cancelled);
}

TEST_F(OfficeCharacterTest, IdleAndSittingLoopTheirClip) {
    auto& character = Character();
    character.SetState(State::Idle);
    // The 2 s idle ends at 2 s and at 4 s and starts again each time.
    for (int i = 0; i < 210; ++i) Advance(10);
    ASSERT_EQ(PlayingClip(character), "idle");
    // Each end restarts the clip at the frame that reaches it (frames of 10 ms).
    EXPECT_NEAR(Playing(character)->Time(), 0.1f, 0.035f) << "replayed at 2 s";
    for (int i = 0; i < 200; ++i) Advance(10);
    EXPECT_NEAR(Playing(character)->Time(), 0.1f, 0.035f) << "replayed at 4 s";
    EXPECT_FALSE(Playing(character)->HasEnded());

    character.SetState(State::Sitting);
    // 3.1 s against a clip of 3 s, so again about 0.1 s into the replay.
    for (int i = 0; i < 310; ++i) Advance(10);
    EXPECT_EQ(PlayingClip(character), "sitting");
    EXPECT_NEAR(Playing(character)->Time(), 0.1f, 0.035f);
    // The clip has about 2.9 s left at this point and 3 s pass below, so it reaches its end, and
    // after the release nothing restarts it.
    character.Release();
    for (int i = 0; i < 300; ++i) Advance(10);
    EXPECT_TRUE(Playing(character)->HasEnded()) << "released: the loop ends";
}

TEST_F(OfficeCharacterTest, TeleportPlacesAndFacesWithoutChangingTheCurrentPoint) {
    auto& character = Character();
    auto& seat = Point("Seat", {3, 0, 4}, 90, true);
    auto& spot = Point("Spot", {-2, 0, 1}, 0);
    character.TeleportToPoint(seat);
    EXPECT_LT(Vector3::Distance(character.GetTransform().Position(), {3, 0, 4}), 1e-4f);
    EXPECT_LT(Vector3::Distance(character.GetTransform().Forward(), {1, 0, 0}), 1e-4f);
    EXPECT_EQ(character.ActiveState(), State::Sitting);
    // A walk to the current point ends at once, as a later test shows. Because a teleport sets no
    // current point, a walk to the same place is still carried out.
    EXPECT_EQ(character.CurrentPoint(), nullptr);
    character.TeleportToPoint(spot);
    EXPECT_EQ(character.ActiveState(), State::Idle);
    EXPECT_EQ(character.CurrentPoint(), nullptr);
}

TEST_F(OfficeCharacterTest, TurnsRunAtThreeHundredDegreesASecond) {
    struct Case {
        float yaw;
        float seconds;
    };
    // The time is the angle divided by 300: 90 degrees take 0.3 s, 180 take 0.6 s and -45 take
    // 0.15 s. No turn takes no time.
    for (const Case c : {Case{90, 0.3f}, Case{180, 0.6f}, Case{-45, 0.15f}, Case{0, 0}}) {
        SCOPED_TRACE(c.yaw);
        auto& character = Character("Turner_" + std::to_string(static_cast<int>(c.yaw)));
        character.GetTransform().SetLocalRotation(Quaternion::identity);
        auto& point = Point("Facing", {0, 0, 0}, c.yaw);
        // The angle has no sign, so -45 is measured as 45. The direction of the turn is checked by
        // the final rotation below.
        EXPECT_NEAR(OfficeCharacter::TurnAngle(Quaternion::identity, Quaternion::Euler(0, c.yaw, 0)), std::abs(c.yaw), 0.05f);
        // The routine is stepped by hand here and not started on the character, so the test can
        // count its steps exactly.
        auto turn = character.TurnRoutine(point, OfficeCharacter::TurnSpeed);
        // Stepped as the frame loop steps routines: a frame, then the routine. The n-th step shows
        // the turn (n - 1) frames of 10 ms in.
        int steps = 0;
        for (;;) {
            Advance(10);
            const bool more = turn();
            // The call that reports the end is not counted, so steps holds only those at which the
            // turn was still running.
            if (!more) break;
            const float seconds = static_cast<float>(steps++) * 0.01f;
            // The window is narrower than half a frame, so at most one step can match. For 90
            // degrees that is the step at 0.15 s, where the angle should be 45.
            if (std::abs(seconds - c.seconds / 2) < 0.004f) {
                EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, character.GetTransform().LocalRotation()), std::abs(c.yaw) / 2, 0.5f)
                    << "halfway through the time, halfway round";
            }
            // Two seconds at most, so a turn that never ends fails the test instead of hanging it.
            ASSERT_LT(steps, 200);
        }
        EXPECT_NEAR(static_cast<float>(steps) * 0.01f, c.seconds, 0.011f);
        EXPECT_NEAR(Quaternion::Angle(character.GetTransform().LocalRotation(), Quaternion::Euler(0, c.yaw, 0)), 0.0f, 0.01f);
    }
}

TEST_F(OfficeCharacterTest, OnePointMeansNoWanderingAndAnInactiveCharacterStaysPut) {
    auto& character = Character();
    auto& only = Point("Only", {1, 0, 1}, 0);
    // With a single point there is nowhere to go. The character is still placed there, but no wait
    // is drawn and no wandering starts.
    character._points = {&only};
    character.MoveToCharacterPoint();
    EXPECT_FALSE(character.IsWandering());
    EXPECT_EQ(character.waitsDrawn, 0);
    EXPECT_LT(Flat(character.GetTransform().Position(), {1, 0, 1}), 1e-4f);

    auto& hidden = Character("Hidden");
    auto& a = Point("A", {4, 0, 4}, 0);
    // Two points would be enough to wander, so being inactive is the only thing that holds this
    // character back.
    hidden._points = {&a, &only};
    hidden.GetGameObject().SetActive(false);
    hidden.MoveToCharacterPoint();
    EXPECT_FALSE(hidden.IsWandering());
    EXPECT_GT(Flat(hidden.GetTransform().Position(), {4, 0, 4}), 1.0f) << "not teleported while inactive";
}

TEST_F(OfficeCharacterTest, AWalkStandsUpFirstThenMovesTurnsAndSitsDown) {
    AddFloor();
    auto& character = Character();
    auto& seat = Point("Seat", {-5, 0, -5}, 0, true);
    auto& desk = Point("Desk", {5, 0, 5}, 180, true);
    character._points = {&seat, &desk};
    // One wait of 0.5 s and then index 1, the desk. The next wait is the fallback of 1000 s, so
    // the character stays at the desk for the rest of the test.
    character.waits = {0.5f};
    character.indexes = {1};
    RunFrames(1);
    character.MoveToCharacterPoint();
    ASSERT_TRUE(character.IsWandering());
    // The character starts at the first of its points, the seat, and is seated there at once
    // without playing the sit-down.
    EXPECT_EQ(character.ActiveState(), State::Sitting);

    // The wait, then the stand-up clip of 1.2 s: no step is taken before 0.95 s of it.
    const double start = Loop().Time();
    // Standing up comes before any movement. Walk is entered by the callback of the stand-up clip,
    // 0.95 s into its 1.2 s.
    ASSERT_TRUE(RunUntil([&] { return character.ActiveState() == State::StandUp; }));
    const double standUpAt = Loop().Time();
    EXPECT_NEAR(standUpAt - start, 0.5, 0.03);
    ASSERT_TRUE(RunUntil([&] { return character.ActiveState() == State::Walk; }));
    EXPECT_NEAR(Loop().Time() - standUpAt, 0.95, 0.03);
    EXPECT_LT(Flat(character.GetTransform().Position(), {-5, 0, -5}), 0.2f) << "still at the seat when the walk starts";

    // Arrival, the turn, SitDown, then Sitting; the desk is the current point.
    ASSERT_TRUE(RunUntil([&] { return character.ActiveState() == State::SitDown; }));
    // Wider than the tolerance at the seat, as a walk ends within a stopping distance of its
    // target and not exactly on it.
    EXPECT_LT(Flat(character.GetTransform().Position(), {5, 0, 5}), 0.3f);
    // Facing -z already when SitDown begins shows that the turn is finished before the character
    // sits. The current point is set by then as well.
    EXPECT_LT(Vector3::Distance(character.GetTransform().Forward(), {0, 0, -1}), 0.01f);
    EXPECT_EQ(character.CurrentPoint(), &desk);
    ASSERT_TRUE(RunUntil([&] { return character.ActiveState() == State::Sitting; }));
}

TEST_F(OfficeCharacterTest, PickingTheCurrentPointEndsThatWalkAtOnce) {
    AddFloor();
    auto& character = Character();
    auto& a = Point("A", {-3, 0, 0}, 0);
    auto& b = Point("B", {3, 0, 0}, 0);
    character._points = {&a, &b};
    RunFrames(1);
    // Places the character without making this its current point, so only the walk to the other
    // point sets one.
    character.TeleportToPoint(a);
    auto walk = character.WalkToPointRoutine(b);
    // Each poll steps the routine once after a 10 ms frame. A true result means that the routine
    // ended by itself within the time limit.
    ASSERT_TRUE(RunUntil([&] { return !walk(); }));
    ASSERT_EQ(character.CurrentPoint(), &b);
    auto again = character.WalkToPointRoutine(b);
    // The very first step reports the end, so the character neither walks nor turns and remains in
    // Idle.
    EXPECT_FALSE(again()) << "already there";
    EXPECT_EQ(character.ActiveState(), State::Idle);
}

TEST_F(OfficeCharacterTest, AWalkWithNoPathEndsWhereTheCharacterStands) {
    AddFloor();
    auto& character = Character();
    auto& start = Point("Start", {0, 0, 0}, 0);
    // Far outside the floor, and a sitting point on purpose: had the walk counted as an arrival,
    // the character would turn and sit down where it stands.
    auto& offMesh = Point("OffMesh", {80, 0, 80}, 90, true);
    character._points = {&start, &offMesh};
    RunFrames(1);
    character.TeleportToPoint(start);
    auto walkStart = character.WalkToPointRoutine(start);
    walkStart();
    auto walk = character.WalkToPointRoutine(offMesh);
    ASSERT_TRUE(RunUntil([&] { return !walk(); }));
    EXPECT_LT(Flat(character.GetTransform().Position(), {0, 0, 0}), 0.2f);
    EXPECT_EQ(character.ActiveState(), State::Idle) << "not seated where it stands";
    // A point that was not reached must not become the current one, or the next walk to it would
    // end at once as already there.
    EXPECT_NE(character.CurrentPoint(), &offMesh);
    // One more second, so that a sit-down still pending from the failed walk would show.
    for (int i = 0; i < 100; ++i) Advance(10);
    EXPECT_EQ(character.ActiveState(), State::Idle);
}

TEST_F(OfficeCharacterTest, ContentFaultsNameTheCharacterAndStopOnlyItsWandering) {
    AddFloor();
    auto& lonely = Character("Lonely");
    auto& lost = Character("Lost");
    auto& fine = Character("Fine");
    auto& a = Point("A", {-3, 0, 0}, 0);
    auto& b = Point("B", {3, 0, 0}, 0);
    auto& away = Point("Away", {60, 0, 0}, 0);
    // The first point is on the mesh and the second is not. The message has to name the faulty
    // point, not just the character.
    lost._points = {&a, &away};
    fine._points = {&a, &b};
    RunFrames(1);
    // Only this part of the message is compared, so the text around it may change. An empty string
    // is the answer for a character without a fault.
    EXPECT_NE(Game::OfficeCharactersController::FindCharacterError(lonely).find("'Lonely' has no points"), std::string::npos);
    EXPECT_NE(Game::OfficeCharactersController::FindCharacterError(lost).find("'Away' is off the navigation mesh"), std::string::npos);
    EXPECT_EQ(Game::OfficeCharactersController::FindCharacterError(fine), "");
}

// --- visibility and the houses pin ---

class OfficeRulesTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Of the three buildings office_b is the default one and h1 and h2 are ordinary houses.
        // The settings must be in place before Build, which creates the controller over them.
        _map = MapBlock(R"({"_defaultBuilding": "office_b", "_houses": [
            {"id": "office_b", "houseScene": "office"}, {"id": "h1", "houseScene": "house_one"},
            {"id": "h2", "houseScene": "house_two"}]})");
        Build();
    }

    class Events final : public Game::IOfficeEventHouses {
    public:
        // Knows a single event house. Any other scene gives an empty id, and IsEventActive refuses
        // that id even while the event is switched on.
        std::string GetEventIdForLevelScene(const std::string& scene) const override { return scene == "event_house" ? "ev" : ""; }
        bool IsEventActive(const std::string& id) const override { return active && id == "ev"; }
        bool active = false;
    };
    std::shared_ptr<Events> _events = std::make_shared<Events>();
};

TEST_F(OfficeRulesTest, VisibilityFollowsEachKindsRule) {
    struct Case {
        PinType type;
        bool recycling;
        int missions;
        bool visible;
    };
    // Recycling follows its availability alone: nine missions do not help it and none are needed.
    // Vizevo needs five completed missions, so 4 hides it and 5 shows it. None stays hidden even
    // when both conditions are met.
    const Case cases[] = {
        {PinType::Levels, false, 0, true},     {PinType::Houses, false, 0, true},  {PinType::Recycling, false, 9, false},
        {PinType::Recycling, true, 0, true},   {PinType::Vizevo, false, 4, false}, {PinType::Vizevo, false, 5, true},
        {PinType::None, true, 9, false},
    };
    auto& object = GameObject::Create("Character");
    auto& character = object.AddComponent<OfficeCharacter>();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.missions);
        character._pinType = c.type;
        _neighbours->recyclingAvailable = c.recycling;
        _neighbours->completedMissions = c.missions;
        EXPECT_EQ(character.IsCharacterShouldBeVisible(), c.visible);
        // Asking to show is still subject to the rule, so a character that should not be visible
        // stays inactive. Asking to hide takes effect in every case.
        character.SetVisible(true);
        EXPECT_EQ(object.ActiveSelf(), c.visible);
        character.SetVisible(false);
        EXPECT_FALSE(object.ActiveSelf());
    }
}

TEST_F(OfficeRulesTest, TheHousesPinFollowsItsFourStepsAndLeadsWhereTheyPoint) {
    using Kind = Game::HousesPinTarget::Kind;
    struct Case {
        const char* name;
        bool renovating, eventHouse, eventActive, unlocked;
        bool enabled;
        Game::HousesPinTarget target;
    };
    // The order of precedence is tested by leaving the lower steps true: a renovated house wins
    // over an active event and an unlocked house, and the event wins over the unlocked house. The
    // first two lead to a house scene, the last only focuses the map.
    const Case cases[] = {
        {"nothing", false, false, false, false, false, {}},
        {"a house being renovated", true, true, true, true, true, {Kind::HouseScene, "house_two"}},
        {"an active event's house, by its scene", false, true, true, true, true, {Kind::HouseScene, "event_house"}},
        {"an event house whose event is over", false, true, false, false, false, {}},
        {"only an unlocked house", false, false, false, true, true, {Kind::MapFocus, "h1"}},
    };
    // Installed once for all the cases. The links share ownership of the same object, so switching
    // its active flag below takes effect at once.
    Game::OfficeLinks::Install({.EventHouses = _events});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save is shared by the cases, so whatever an earlier one added is removed first;
        // otherwise a renovation from the second case would decide all the later ones.
        Data().Buildings.clear();
        Data().Objects.clear();
        Save().GetAllHouseData().erase("event_house");
        if (c.renovating) {
            // The office is marked as renovating too, yet the expected target is the scene of h2:
            // the default building does not count as a house to visit.
            Data().Buildings["office_b"].StateType = Game::MapBuildingStateType::Renovating;
            Data().Buildings["h2"].StateType = Game::MapBuildingStateType::Renovating;
        }
        if (c.eventHouse) Save().GetOrCreateHouseData("event_house");
        _events->active = c.eventActive;
        if (c.unlocked) {
            // Indexing the map creates the entry, and its mere presence counts as unlocked. The
            // office is present as well, but the focus goes to h1.
            Data().Objects["office_b"];
            Data().Objects["h1"];
        }
        // Both answers are checked for the same state, since an enabled pin needs a target to lead
        // to. A disabled one gives the default target.
        EXPECT_EQ(OfficeCharacter::IsHousePinEnabled(), c.enabled);
        EXPECT_EQ(OfficeCharacter::HousesPinClickTarget(), c.target);
    }
}

// --- pins on the level canvas ---

/// A level that only wakes, under the level canvas with its pin manager, as the game installs them.
class HudOnlyLevel final : public Game::Level {
protected:
    void DeferredAwake() override {}
    void DeferredStart() override {}
};

class OfficePinsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
        // The builder has to be registered before Instantiate asks for this path. The pin manager
        // is installed on the same root, so pins have their canvas.
        Platform::Assets::SceneObjectResources::RegisterBuilder(Game::GameHudManager::LevelCanvasPath, [](GameObject& root) {
            Game::LevelCanvasTemplate::Build(root);
            Game::PinManagerTemplate::Install(root);
        });
        auto& scene = Platform::SceneManager::CreateScene("office_pins");
        // Made active before the canvas is instantiated, so that the canvas and the level belong
        // to the same scene.
        Platform::SceneManager::SetActiveScene(scene);
        Platform::Assets::SceneObjectResources::Instantiate(Game::GameHudManager::LevelCanvasPath);
        auto& root = GameObject::Create("Level", scene);
        auto& cameraObject = root.CreateChild("RoomCamera");
        auto& camera = cameraObject.AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(10);
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Game::RoomCamera>();
        // The level component is added last, when the canvas and the room camera are already
        // there.
        root.AddComponent<HudOnlyLevel>();
    }
};

TEST_F(OfficePinsTest, PinsAreNamedAfterTheirCharacterAndFollowTheAnchorOrTheCharacter) {
    struct Case {
        PinType type;
        bool anchor;
        bool hasPin;
        float offset;
    };
    // Levels and Vizevo characters get no pin here. A recycling pin sits 2 units above its anchor
    // or, without an anchor, 12 units above the character's own position.
    const Case cases[] = {{PinType::Levels, false, false, 0}, {PinType::Vizevo, false, false, 0},
                          {PinType::Recycling, true, true, 2}, {PinType::Recycling, false, true, 12}};
    int n = 0;
    for (const auto& c : cases) {
        const auto name = "Character_" + std::to_string(n++);
        SCOPED_TRACE(name);
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition({1, 0, 2});
        auto& character = object.AddComponent<OfficeCharacter>();
        character._pinType = c.type;
        if (c.anchor) {
            auto& anchor = object.CreateChild("Head");
            // The anchor is a child 5 units up, so it moves along when the character's object is
            // moved.
            anchor.GetTransform().SetLocalPosition({0, 5, 0});
            character._pinTransform = &anchor;
        }
        character.CreatePin();
        auto* pin = character.Pin();
        ASSERT_EQ(pin != nullptr, c.hasPin);
        // The checks below concern an existing pin. The cases that expect none are finished here.
        if (!pin) continue;
        EXPECT_EQ(pin->GetGameObject().Name(), name + "_pin");
        character.SetPinVisible(true);
        EXPECT_FALSE(pin->GetGameObject().ActiveSelf()) << "recycling is not available";
        // Shown by hand, it follows its link each frame.
        pin->ShowPin();
        // Moved after the pin was created, so a position taken only once at creation would fail
        // the check after the next frame.
        object.GetTransform().SetPosition({3, 0, 2});
        RunFrames(1);
        // With the anchor the pin is expected at {3, 7, 2}, which is 5 for the anchor plus 2.
        // Without it the place is {3, 12, 2}.
        const Vector3 anchorAt = c.anchor ? Vector3{3, 5, 2} : Vector3{3, 0, 2};
        EXPECT_LT(Vector3::Distance(pin->LinkToPos, anchorAt + Vector3{0, c.offset, 0}), 1e-4f);
    }
}

}  // namespace
