// Characters walking on a real navigation mesh, stepped frame by frame: arrival, their obstacle,
// links, routines cut off by deactivation, and the obstacle creator.
#include <gtest/gtest.h>

#include "map/NavigationTestSupport.h"
#include "map/office/NavMeshCharacterAgent.h"
#include "map/office/NavMeshObstacleCreator.h"
#include "map/office/NavigationController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::NavMeshCharacterAgent;
using MapTests::RecordingCharacter;
using Platform::GameObject;
using Platform::Vector3;

// Distance on the ground plane; height is left out, so an offset between the character and the
// mesh does not count against arrival.
float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

class CharacterNavigationTest : public TestSupport::FrameLoopTest {
protected:
    /// The first floor brings the scene's surface.
    void AddFloor(Vector3 center, float sizeX, float sizeZ) {
        // The pointer doubles as a flag: later floors add their own geometry object but share the
        // one surface, so a link can join them.
        if (!_surface) _surface = &GameObject::Create("Surface").AddComponent<Platform::NavMeshSurface>();
        GameObject::Create("Floor").AddComponent<Platform::NavMeshGeometry>().AddQuad(center, sizeX, sizeZ);
    }
    RecordingCharacter& MakeCharacter(Vector3 at) {
        auto& object = GameObject::Create("Character");
        object.GetTransform().SetPosition(at);
        // The obstacle goes on before the character component, so it is already there when that
        // component starts up.
        auto& obstacle = object.AddComponent<Platform::NavMeshObstacle>();
        obstacle.SetSize({1, 2, 1});
        obstacle.SetCarving(true);
        return object.AddComponent<RecordingCharacter>();
    }
    // The limit of 3000 frames turns a character that never stops into a failed check instead of
    // an endless loop. True means only that it stopped, so callers check the position themselves.
    bool RunWhileMoving(NavMeshCharacterAgent& agent) {
        for (int frame = 0; frame < 3000 && agent.IsAIMoving(); ++frame) RunFrames(1);
        return !agent.IsAIMoving();
    }

    Platform::NavMeshSurface* _surface = nullptr;
    Game::NavigationController& _controller = GameObject::Create("Navigation").AddComponent<Game::NavigationController>();
};

TEST_F(CharacterNavigationTest, ACharacterArrivesByDistanceWithItsObstacleOffOnTheWay) {
    AddFloor({0, 0, 0}, 20, 20);
    RecordingCharacter& character = MakeCharacter({-8, 0, -8});
    RunFrames(1);
    _controller.MoveCharacterTo(character, {8, 0, 8}, -1);
    NavMeshCharacterAgent* agent = character.CharacterAgent();
    ASSERT_NE(agent, nullptr);
    auto* obstacle = character.GetComponent<Platform::NavMeshObstacle>();
    // The way is about 22.6 units long, so after 20 frames the character is still walking and its
    // obstacle can be checked mid-way.
    RunFrames(20);
    EXPECT_TRUE(agent->IsAIMoving());
    EXPECT_FALSE(obstacle->Enabled()) << "it would carve the mesh under the character";
    EXPECT_FALSE(obstacle->IsCarved());
    ASSERT_TRUE(RunWhileMoving(*agent));
    EXPECT_LT(Flat(character.GetTransform().Position(), {8, 0, 8}), 0.2f);
    EXPECT_EQ(agent->Agent()->ObstacleAvoidance(), _controller.ObstacleAvoidanceType())
        << "it arrived: the stuck rescue (avoidance off, then a warp) never ran";
    // The last Stay belongs to the arrival; the deactivation test below expects the same list
    // without it.
    EXPECT_EQ(character.calls, (std::vector<std::string>{"Stay", "Walk", "Stay"}));
    EXPECT_TRUE(obstacle->Enabled());
    EXPECT_TRUE(obstacle->IsCarved());
}

TEST_F(CharacterNavigationTest, ACharacterCrossesALinkOnFoot) {
    // Each floor is 10 wide, so they cover x from -12 to -2 and from 2 to 12, with a gap of 4
    // between them. The link's ends at -3 and 3 lie one unit inside the floors, on the mesh.
    AddFloor({-7, 0, 0}, 10, 10);
    AddFloor({7, 0, 0}, 10, 10);
    GameObject::Create("Link").AddComponent<Platform::OffMeshLink>().SetEndPoints({-3, 0, 0}, {3, 0, 0});
    RecordingCharacter& character = MakeCharacter({-8, 0, 0});
    RunFrames(1);
    _controller.MoveCharacterTo(character, {8, 0, 0}, -1);
    NavMeshCharacterAgent& agent = *character.CharacterAgent();
    float gapDepth = 0.0f;
    // Steps the frames itself instead of using RunWhileMoving, because the position has to be
    // sampled on each one. Samples within 1.5 of the middle lie inside the gap, whose edges are at
    // 2, and the largest sideways drift from z = 0 is kept.
    for (int frame = 0; frame < 3000 && agent.IsAIMoving(); ++frame) {
        RunFrames(1);
        const Vector3 at = character.GetTransform().Position();
        if (std::abs(at.x) < 1.5f) gapDepth = std::max(gapDepth, std::abs(at.z));
    }
    EXPECT_FALSE(agent.IsAIMoving());
    EXPECT_LT(Flat(character.GetTransform().Position(), {8, 0, 0}), 0.2f);
    EXPECT_LT(gapDepth, 0.3f) << "over the gap it walks the straight line of the link";
    // A forward x above 0.9 means facing within about 26 degrees of the x axis.
    EXPECT_GT(character.GetTransform().Forward().x, 0.9f) << "facing along the link";
}

TEST_F(CharacterNavigationTest, ARoutineCutOffByDeactivationNeverResumesItsDestination) {
    AddFloor({0, 0, 0}, 20, 20);
    RecordingCharacter& character = MakeCharacter({-8, 0, 0});
    RunFrames(1);
    auto move = _controller.MoveCharacterToRoutine(character, {8, 0, 0}, -1);
    // The character itself runs the routine, so deactivating its object is what cuts the walk off.
    character.StartRoutine(move);
    RunFrames(30);
    const Vector3 cut = character.GetTransform().Position();
    ASSERT_GT(cut.x, -7.0f) << "it was walking";
    character.GetGameObject().SetActive(false);
    RunFrames(5);
    character.GetGameObject().SetActive(true);
    // Taken after reactivation, so the check below measures only movement since then. 120 frames
    // leave a resumed walk ample time to show, as 30 were enough to cover more than one unit.
    const Vector3 back = character.GetTransform().Position();
    RunFrames(120);
    EXPECT_LT(Flat(character.GetTransform().Position(), back), 0.05f);
    EXPECT_FALSE(character.CharacterAgent()->Agent()->HasPath());
    EXPECT_EQ(character.calls, (std::vector<std::string>{"Stay", "Walk"})) << "nothing is finalised";
}

TEST_F(CharacterNavigationTest, ObstacleCreatorTurnsBoxCollidersIntoCarvingObstacles) {
    auto& single = GameObject::Create("Table");
    auto& table = single.AddComponent<Platform::BoxCollider>();
    table.SetCenter({0, 0.5f, 0});
    table.SetSize({2, 1, 1});
    // Added after the collider has its centre and size, so the creator finds them final.
    single.AddComponent<Game::NavMeshObstacleCreator>();

    auto& multiple = GameObject::Create("Sofa");
    // The centres differ, so the loop below can tell that each child took the box of its own
    // collider, in the order they were added.
    const Vector3 centers[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    for (const Vector3& center : centers) {
        auto& collider = multiple.AddComponent<Platform::BoxCollider>();
        collider.SetCenter(center);
        collider.SetSize({1, 1, 2});
    }
    multiple.AddComponent<Game::NavMeshObstacleCreator>();
    // The creators are given one frame to do their work before the results are read.
    RunFrames(1);

    auto* obstacle = single.GetComponent<Platform::NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr) << "one collider: its own object carries the obstacle";
    EXPECT_TRUE(obstacle->Carving());
    EXPECT_EQ(obstacle->Center(), (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(obstacle->Size(), (Vector3{2, 1, 1}));
    EXPECT_EQ(single.ChildCount(), 0u);

    EXPECT_EQ(multiple.GetComponent<Platform::NavMeshObstacle>(), nullptr);
    ASSERT_EQ(multiple.ChildCount(), 3u) << "several: one \"Obstacle\" child for each";
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& child = multiple.GetChild(i);
        EXPECT_EQ(child.Name(), "Obstacle");
        // The child stays at its parent's origin because the obstacle's own centre already carries
        // the collider's offset; moving the child as well would apply the offset twice.
        EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3::zero);
        auto* carved = child.GetComponent<Platform::NavMeshObstacle>();
        ASSERT_NE(carved, nullptr);
        EXPECT_TRUE(carved->Carving());
        EXPECT_EQ(carved->Center(), centers[i]);
        EXPECT_EQ(carved->Size(), (Vector3{1, 1, 2}));
    }
}

}  // namespace
