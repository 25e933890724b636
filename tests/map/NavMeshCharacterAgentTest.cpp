// The character agent's timing over a scripted engine agent: set-up, speeds, the Walk and Stay
// calls, facing, the stuck rescue, link crossing and the kinematic flag.
#include "map/office/NavMeshCharacterAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "map/NavigationTestSupport.h"
#include "map/office/NavigationController.h"
#include "map/office/PathGenerators.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::NavMeshCharacterAgent;
using MapTests::RecordingCharacter;
using Platform::ObstacleAvoidanceType;
using Platform::Vector3;

// Reads the frame loop's clock, so the tests compare recorded stamps by subtracting a start taken
// the same way.
double Now() { return Platform::FrameLoop::Instance().Time(); }

/// An engine agent that walks straight to its destination at `walkSpeed` units per second
/// (independent of its speed setting), arrives within its stopping distance, and stands on a link
/// until completed when `linkEnd` is set. It records what the character agent sets.
class ScriptedAgent final : public Platform::NavMeshAgent {
public:
    // The answer CalculatePath gives. False leads a move to end without a Walk call.
    bool pathExists = true;
    // Kept apart from Speed(), so a test can make the agent crawl while its speed setting stays at
    // the character's value.
    float walkSpeed = 6.0f;
    Vector3 walkDirection;  // when set, walks this way instead of to the destination
    std::optional<Vector3> linkEnd;
    std::vector<std::pair<double, ObstacleAvoidanceType>> avoidance;
    // The set-up warps the agent once, so entry 0 belongs to set-up and a rescue shows up as entry
    // 1.
    std::vector<std::pair<double, Vector3>> warps;
    std::vector<double> linksCompleted;
    std::vector<float> speeds;

    float Speed() const override { return _speed; }
    void SetSpeed(float value) override {
        _speed = value;
        speeds.push_back(value);
    }
    float Acceleration() const override { return _acceleration; }
    void SetAcceleration(float value) override { _acceleration = value; }
    float StoppingDistance() const override { return _stopping; }
    void SetStoppingDistance(float value) override { _stopping = value; }
    float Radius() const override { return _radius; }
    void SetRadius(float value) override { _radius = value; }
    float Height() const override { return _height; }
    void SetHeight(float value) override { _height = value; }
    ObstacleAvoidanceType ObstacleAvoidance() const override { return _avoidance; }
    void SetObstacleAvoidance(ObstacleAvoidanceType value) override {
        _avoidance = value;
        avoidance.emplace_back(Now(), value);
    }
    bool IsOnNavMesh() const override { return true; }
    Vector3 Position() const override { return _position; }
    bool PathPending() const override { return false; }
    bool HasPath() const override { return _hasPath; }
    // With a path the distance is measured live. After the path ends it is the last distance
    // walked to, or 0 after a warp.
    float RemainingDistance() const override { return _hasPath ? Vector3::Distance(_position, _destination) : _remaining; }
    // The link is tied to no place: it holds from SetDestination until the first completion. The
    // list of completions is never cleared, so one agent meets one link at most.
    bool IsOnOffMeshLink() const override { return _hasPath && linkEnd && linksCompleted.empty(); }
    Platform::OffMeshLinkData CurrentOffMeshLinkData() const override {
        return {IsOnOffMeshLink(), _position, linkEnd.value_or(Vector3{})};
    }
    bool CalculatePath(Vector3, Platform::NavMeshPath&) override { return pathExists; }
    bool SetDestination(Vector3 target) override {
        _destination = target;
        _hasPath = true;
        return true;
    }
    void ResetPath() override { _hasPath = false; }
    // Drops the path and zeroes the remaining distance, so the agent reads as arrived. Only the
    // agent's own position changes here; the transform is left to others.
    bool Warp(Vector3 position) override {
        warps.emplace_back(Now(), position);
        _position = position;
        _hasPath = false;
        _remaining = 0.0f;
        return true;
    }
    // Needs linkEnd to be set. Recording the time also ends the link, since IsOnOffMeshLink looks
    // for an empty list, and Update can walk again from the far end.
    void CompleteOffMeshLink() override {
        linksCompleted.push_back(Now());
        _position = *linkEnd;
    }

protected:
    void OnEnable() override {}
    void OnDisable() override {}
    void Update() override {
        if (!_hasPath || IsOnOffMeshLink()) return;
        // At the default 6 units per second a 60th of a second gives 0.1 units, so a walk of 3
        // units takes about 30 frames.
        const float step = walkSpeed * Platform::FrameLoop::Instance().DeltaTime();
        _position = walkDirection.SqrMagnitude() > 0 ? _position + walkDirection * step
                                                     : Vector3::MoveTowards(_position, _destination, step);
        _remaining = Vector3::Distance(_position, _destination);
        // The comparison is strict, so a stopping distance of 0 would never end the path; the
        // set-up's 0.1 does. The final position is still written to the transform below.
        if (_remaining < _stopping) _hasPath = false;
        GetTransform().SetPosition(_position);
    }

private:
    float _speed = 3.5f, _acceleration = 8.0f, _stopping = 0.0f, _radius = 0.5f, _height = 2.0f, _remaining = 0.0f;
    ObstacleAvoidanceType _avoidance = ObstacleAvoidanceType::High;
    Vector3 _position, _destination;
    bool _hasPath = false;
};

// Each MakeCharacter call points _character, _obstacle and _scripted at the newest character,
// while one controller serves the whole test. Tests that loop over cases destroy the character at
// the end of each case.
class NavMeshCharacterAgentTest : public TestSupport::FrameLoopTest {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        FrameLoopTest::SetUp();
        RunFrames(1);  // frame time is a 60th from here on
    }
    /// A character with a scripted engine agent (and a rigid body when asked), its agent attached
    /// by the controller.
    NavMeshCharacterAgent& MakeCharacter(bool withBody = false) {
        // The character, obstacle and engine agent go on the object before the controller is asked
        // for an agent, because the character agent is expected to take up those very components.
        auto& object = Platform::GameObject::Create("Character");
        _character = &object.AddComponent<RecordingCharacter>();
        if (withBody) object.AddComponent<Platform::Rigidbody>();
        _obstacle = &object.AddComponent<Platform::NavMeshObstacle>();
        _scripted = &object.AddComponent<ScriptedAgent>();
        NavMeshCharacterAgent* agent = _controller.GetAgent(*_character, true);
        _controller.SetupAgent(*agent);
        return *agent;
    }
    void Frames(int count) { Loop().RunFrames(count); }
    // Steps frame by frame until the move ends. The guard of 600 frames is ten seconds of game
    // time; a false result means the agent was still moving when it ran out.
    bool RunUntilStopped(NavMeshCharacterAgent& agent, int guard = 600) {
        for (int i = 0; i < guard && agent.IsAIMoving(); ++i) Frames(1);
        return !agent.IsAIMoving();
    }
    // Degrees about the vertical axis: 0 faces +z and 90 faces +x.
    float Yaw() const { return _character->GetTransform().EulerAngles().y; }

    Game::NavigationController& _controller = Platform::GameObject::Create("Navigation").AddComponent<Game::NavigationController>();
    std::shared_ptr<Game::IPathGenerator> _paths = std::make_shared<Game::SimplePathGenerator>();
    RecordingCharacter* _character = nullptr;
    Platform::NavMeshObstacle* _obstacle = nullptr;
    ScriptedAgent* _scripted = nullptr;
};

// The expected values differ from the scripted agent's own defaults (speed 3.5, acceleration 8,
// stopping distance 0, radius 0.5, height 2), so each check fails if the set-up skips that
// setting. Speed, radius and height come from RecordingCharacter.
TEST_F(NavMeshCharacterAgentTest, SetUpGivesTheEngineAgentTheCharactersValuesAndPlace) {
    NavMeshCharacterAgent& agent = MakeCharacter();
    EXPECT_EQ(_character->CharacterAgent(), &agent);
    EXPECT_EQ(agent.Agent(), _scripted);
    EXPECT_EQ(agent.AgentObstacle(), _obstacle);
    EXPECT_FALSE(_obstacle->Enabled()) << "the controller switches a new agent's obstacle off";
    EXPECT_FLOAT_EQ(_scripted->Acceleration(), 100.0f);
    EXPECT_FLOAT_EQ(_scripted->StoppingDistance(), 0.1f);
    EXPECT_FLOAT_EQ(_scripted->Speed(), 5.0f);
    EXPECT_FLOAT_EQ(_scripted->Radius(), 0.8f);
    EXPECT_FLOAT_EQ(_scripted->Height(), 6.0f);
    ASSERT_EQ(_scripted->warps.size(), 1u);
    EXPECT_EQ(_scripted->warps[0].second, _character->GetTransform().Position());
    EXPECT_EQ(_controller.GetAgent(*_character, true), &agent) << "kept";
}

TEST_F(NavMeshCharacterAgentTest, MoveSpeedIsTheCharactersOwnOrScaledByTheMultiplier) {
    struct Case {
        float speed, multiplier, expected;
    };
    // A multiplier within the float tolerance of 1 leaves the speed; a zero result is not set.
    const Case cases[] = {{-1, 1, 5}, {3, 2, 6}, {3, 1.0000005f, 3}, {3, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " x " << c.multiplier);
        NavMeshCharacterAgent& agent = MakeCharacter();
        agent.MoveTo(_paths, {3, 0, 0}, c.speed, c.multiplier);
        EXPECT_FLOAT_EQ(_scripted->Speed(), c.expected);
        // The character receives the multiplier as it was passed, even where it did not alter the
        // engine agent's speed.
        EXPECT_FLOAT_EQ(_character->SpeedMultiplier(), c.multiplier);
        agent.StopMoving();
        Platform::Object::Destroy(&_character->GetGameObject());
    }
}

TEST_F(NavMeshCharacterAgentTest, AMoveCallsStayWalkStayAndTheObstacleIsOffMeanwhile) {
    struct Case {
        const char* name;
        bool pathExists;
        std::vector<std::string> calls;
    };
    // The first Stay comes before the path is known and the last one from the end of the move, so
    // a move without a path still gives two Stay calls with no Walk between.
    const Case cases[] = {{"a path", true, {"Stay", "Walk", "Stay"}}, {"no path", false, {"Stay", "Stay"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshCharacterAgent& agent = MakeCharacter();
        _scripted->pathExists = c.pathExists;
        agent.MoveTo(_paths, {3, 0, 0}, -1, 1);
        if (c.pathExists) {
            EXPECT_TRUE(agent.IsAIMoving());
            EXPECT_FALSE(_obstacle->Enabled());
            // The engine must neither cross links nor turn the character by itself, because the
            // character agent does both; the facing and link tests below depend on it.
            EXPECT_FALSE(_scripted->AutoTraverseOffMeshLink());
            EXPECT_FALSE(_scripted->UpdateRotation());
        }
        EXPECT_TRUE(RunUntilStopped(agent));
        EXPECT_EQ(_character->calls, c.calls);
        // The controller had switched the obstacle off, so finding it on shows that ending a move
        // enables it, with or without a path.
        EXPECT_TRUE(_obstacle->Enabled());
        EXPECT_FLOAT_EQ(_character->SpeedMultiplier(), 1.0f);
        EXPECT_EQ(agent.Direction(), Vector3{}) << "finalising resets the direction";
        Platform::Object::Destroy(&_character->GetGameObject());
    }
}

TEST_F(NavMeshCharacterAgentTest, TargetDirectionIsHorizontalAndNormalised) {
    NavMeshCharacterAgent& agent = MakeCharacter();
    struct Case {
        Vector3 vector, expected;
    };
    // The height is dropped before normalising: {3, 0, 4} has length 5 and gives {0.6, 0, 0.8},
    // and {-2, 7, 0} gives {-1, 0, 0}. A horizontal length of 2e-5 still counts as a direction
    // while 3e-6 becomes zero, so the cut-off lies between them.
    const Case cases[] = {
        {{0, 3, 0}, {0, 0, 0}},     {{3, 0, 4}, {0.6f, 0, 0.8f}}, {{2e-5f, 0, 0}, {1, 0, 0}},
        {{3e-6f, 5, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}},       {{-2, 7, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vector.x << "," << c.vector.y << "," << c.vector.z);
        agent.SetTargetDirection(c.vector);
        EXPECT_NEAR(agent.TargetDirection().x, c.expected.x, 1e-6f);
        EXPECT_NEAR(agent.TargetDirection().y, c.expected.y, 1e-6f);
        EXPECT_NEAR(agent.TargetDirection().z, c.expected.z, 1e-6f);
    }
}

TEST_F(NavMeshCharacterAgentTest, FacingFollowsTheWalkAFractionPerFrameAndNeverATinyDirection) {
    NavMeshCharacterAgent& agent = MakeCharacter();
    _scripted->walkDirection = {1, 0, 0};
    // The target is 30 units off, so the walk cannot finish within the few frames checked here.
    agent.MoveTo(_paths, {30, 0, 0}, -1, 1);
    Frames(1);
    // The blend is along a straight line, not along the arc: 8/60 of the way from {0, 0, 1} to {1,
    // 0, 0} is about {0.133, 0, 0.867}, which is a yaw of 8.75 degrees. Blending the angle itself
    // would give 12.
    EXPECT_NEAR(Yaw(), 8.75f, 0.02f) << "a 60th of a second moves the facing 8 / 60 of the way from +z to +x";
    agent.StopMoving();

    // Upwards only: no facing to take, and none is lost.
    _character->GetTransform().SetEulerAngles({0, 40, 0});
    _scripted->walkDirection = {0, 1, 0};
    agent.MoveTo(_paths, {30, 0, 0}, -1, 1);
    Frames(20);
    EXPECT_NEAR(Yaw(), 40.0f, 0.01f);
    agent.StopMoving();
    agent.ResetDirection();
    // Called directly with a zero direction, for which no look rotation exists; the checks for NaN
    // catch a rotation computed from it anyway.
    agent.UpdateDirection();
    const Platform::Quaternion rotation = _character->GetTransform().Rotation();
    EXPECT_FALSE(std::isnan(rotation.x) || std::isnan(rotation.w));
    EXPECT_NEAR(Yaw(), 40.0f, 0.01f) << "a zero direction leaves the facing as it is";
}

TEST_F(NavMeshCharacterAgentTest, AStuckCharacterLosesAvoidanceThenIsWarpedToItsDestination) {
    NavMeshCharacterAgent& agent = MakeCharacter();
    // Covers just 0.05 units in 0.3 s. At this pace the 10 units would take a minute, so within
    // the guard of 120 frames (2 s) the move can end only through the rescue.
    _scripted->walkSpeed = 0.05f / 0.3f;
    const double start = Now();
    agent.MoveTo(_paths, {10, 0, 0}, -1, 1);
    ASSERT_TRUE(RunUntilStopped(agent, 120));
    // The avoidance set-ups of the move, then the rescue.
    ASSERT_FALSE(_scripted->avoidance.empty());
    // The rescue has two stages: avoidance goes off after about 0.3 s, and the warp follows at
    // about 0.6 s. Since this is the last entry, nothing sets avoidance again afterwards.
    const auto rescue = _scripted->avoidance.back();
    EXPECT_EQ(rescue.second, ObstacleAvoidanceType::None);
    EXPECT_NEAR(rescue.first - start, 0.3, 2 * Frame);
    ASSERT_EQ(_scripted->warps.size(), 2u);
    EXPECT_NEAR(_scripted->warps[1].first - start, 0.6, 2 * Frame);
    EXPECT_EQ(_scripted->warps[1].second, (Vector3{10, 0, 0}));
    // The rescue ends the move like an ordinary arrival, with a single final Stay.
    EXPECT_EQ(_character->calls, (std::vector<std::string>{"Stay", "Walk", "Stay"}));
}

TEST_F(NavMeshCharacterAgentTest, ALinkIsCrossedInAStraightLineAtTheAgentsSpeed) {
    NavMeshCharacterAgent& agent = MakeCharacter();
    // The link ends at the destination itself, so once it is completed the remaining distance is 0
    // and the next Update of the scripted agent ends the path.
    _scripted->linkEnd = Vector3{10, 0, 0};
    const double start = Now();
    agent.MoveTo(_paths, {10, 0, 0}, 5, 1);
    // About one second at speed 5, hence x near 5. The scripted agent stands still on the link, so
    // this position comes from the character agent alone.
    Frames(60);
    const Vector3 halfway = _character->GetTransform().Position();
    EXPECT_NEAR(halfway.x, 5.0f, 0.2f);
    EXPECT_NEAR(halfway.z, 0.0f, 1e-5f);
    EXPECT_TRUE(_scripted->linksCompleted.empty());
    ASSERT_TRUE(RunUntilStopped(agent));
    ASSERT_EQ(_scripted->linksCompleted.size(), 1u);
    EXPECT_NEAR(_scripted->linksCompleted[0] - start, 2.0, 2 * Frame) << "10 units at speed 5";
    EXPECT_EQ(_character->GetTransform().Position(), (Vector3{10, 0, 0}));
    // The crossing lasts 2 s, well beyond the 0.6 s after which a stuck character is warped. The
    // one warp is the set-up's.
    EXPECT_EQ(_scripted->warps.size(), 1u) << "no stuck rescue while crossing";
    EXPECT_EQ(_character->calls, (std::vector<std::string>{"Stay", "Walk", "Stay"}));
}

TEST_F(NavMeshCharacterAgentTest, AStandingAgentCompletesALinkAtOnceInsteadOfNever) {
    NavMeshCharacterAgent& agent = MakeCharacter();
    _scripted->linkEnd = Vector3{10, 0, 0};
    // Replaces the 5 from the set-up. The move below asks for 3 times 0, which is not set, so the
    // agent's speed is still 0 when it meets the link.
    _scripted->SetSpeed(0.0f);
    const double start = Now();
    agent.MoveTo(_paths, {10, 0, 0}, 3, 0);  // a speed of 0 is not set: the agent stands
    // Checked before a single frame runs: the completion has to happen inside MoveTo, which is why
    // its time equals the start exactly.
    ASSERT_EQ(_scripted->linksCompleted.size(), 1u);
    EXPECT_EQ(_scripted->linksCompleted[0], start);
    EXPECT_TRUE(RunUntilStopped(agent));
    // A crossing time of distance divided by speed has no usable value at speed 0, so the position
    // is checked for NaN.
    const Vector3 at = _character->GetTransform().Position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.z));
}

TEST_F(NavMeshCharacterAgentTest, FinalisingRestoresOnlyAKinematicFlagTheMoveChanged) {
    struct Case {
        const char* name;
        bool enableKinematic;
        bool before;
        bool setDuringMove;
        bool whileMoving;
        bool after;
    };
    // The columns after the name are: the move may set the flag, the flag before, a change from
    // outside during the move, the flag while moving, and the flag afterwards. Only the first case
    // has the move itself change the flag, so only there is it put back to false.
    const Case cases[] = {
        {"made kinematic for the move", true, false, false, true, false},
        {"already kinematic", true, true, false, true, true},
        {"left alone, changed by someone else meanwhile", false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshCharacterAgent& agent = MakeCharacter(true);
        auto* body = _character->Rigidbody();
        // Set before MoveTo, because the move has to find the earlier value in order to restore
        // it.
        body->SetIsKinematic(c.before);
        agent.SetEnableKinematicWhenMove(c.enableKinematic);
        agent.MoveTo(_paths, {3, 0, 0}, -1, 1);
        if (c.setDuringMove) body->SetIsKinematic(true);
        EXPECT_EQ(body->IsKinematic(), c.whileMoving);
        ASSERT_TRUE(RunUntilStopped(agent));
        EXPECT_EQ(body->IsKinematic(), c.after);
        Platform::Object::Destroy(&_character->GetGameObject());
    }
}

}  // namespace
