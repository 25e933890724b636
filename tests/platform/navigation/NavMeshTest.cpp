// The navigation mesh on small scenes, stepped frame by frame: arrival, carving, links, paths that
// cannot exist, geometry the bake cannot use, and the same run twice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;
using Platform::NavMeshAgent;
using Platform::NavMeshObstacle;
using Platform::NavMeshPath;
using Platform::NavMeshPathStatus;
using Platform::NavMeshSurface;
using Platform::Vector3;

/// Distance on the ground: the mesh's height is quantised to its cells.
float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

// Loops that wait for an agent stop at this count, so a walk that never ends shows up as a failed
// check and not as a hang.
constexpr int FrameGuard = 3000;  // 50 s of game time: far more than any walk here takes

// Fixture whose helpers build a scene piece by piece. MakeScene comes before AddFloor and AddAgent
// in every test, because the helpers name no scene and rely on the active one.
class NavMeshTest : public TestSupport::FrameLoopTest {
protected:
    /// A scene with a surface and one floor of `size` × `size` centred on `center`.
    /// A new active scene with a surface; the scene made before is unloaded (table cases).
    NavMeshSurface& MakeScene(const std::string& name = "Nav") {
        // On the first call in a test the reference is empty and nothing is unloaded. On later
        // calls the old scene goes first and a frame runs before the next scene exists, so floors
        // and obstacles of one case don't reach the next.
        if (auto* previous = _scene.Get()) {
            Platform::SceneManager::UnloadScene(*previous);
            RunFrames(1);
        }
        Platform::Scene& scene = Platform::SceneManager::CreateScene(name);
        // The scene becomes active before the surface object is created, since GameObject::Create
        // is given only a name.
        Platform::SceneManager::SetActiveScene(scene);
        _scene = &scene;
        return GameObject::Create("Surface").AddComponent<NavMeshSurface>();
    }
    // The sizes are full side lengths: 20 × 20 at the origin spans -10 to 10 on both axes. Each
    // call makes an object of its own, so two calls can give two floors with a gap between them.
    void AddFloor(Vector3 center, float sizeX, float sizeZ) {
        GameObject::Create("Floor").AddComponent<Platform::NavMeshGeometry>().AddQuad(center, sizeX, sizeZ);
    }
    // The position is set before the component is added, so the agent begins at that place. With
    // acceleration 100 a speed of 5 is reached in 0.05 s, which lets the tests reckon distance as
    // speed times time. The stopping distance of 0.1 is why arrival checks allow 0.2.
    NavMeshAgent& AddAgent(Vector3 position, float speed = 5.0f) {
        auto& object = GameObject::Create("Agent");
        object.GetTransform().SetPosition(position);
        auto& agent = object.AddComponent<NavMeshAgent>();
        agent.SetSpeed(speed);
        agent.SetAcceleration(100.0f);
        agent.SetStoppingDistance(0.1f);
        return agent;
    }
    /// Frames until the agent has neither a pending path nor a path; false at the guard.
    bool RunUntilArrived(NavMeshAgent& agent) {
        // The frame runs before the check, and a pending path counts as still walking, so a
        // destination set just before the call isn't mistaken for an arrival. Losing the path for
        // another reason also returns true, which is why callers check the position afterwards.
        for (int frame = 0; frame < FrameGuard; ++frame) {
            RunFrames(1);
            if (!agent.PathPending() && !agent.HasPath()) return true;
        }
        return false;
    }
    // Kept so that the next MakeScene call in the same test can find and unload this scene.
    Platform::ObjectRef<Platform::Scene> _scene;

    static NavMeshPath Path(NavMeshSurface& surface, Vector3 from, Vector3 to) {
        NavMeshPath path;
        // A failed query is recorded but doesn't stop the test; the path is returned as the query
        // left it.
        EXPECT_TRUE(surface.CalculatePath(from, to, path));
        return path;
    }
    static float PathLength(NavMeshSurface& surface, Vector3 from, Vector3 to) { return Path(surface, from, to).Length(); }
};

TEST_F(NavMeshTest, AgentCrossesAFloorAndArrivalDropsThePathButKeepsTheDistance) {
    MakeScene();
    AddFloor({0, 0, 0}, 20, 20);
    NavMeshAgent& agent = AddAgent({-8, 0, -8});
    const Platform::Quaternion facing = agent.GetTransform().Rotation();
    // One frame passes between creating the agent and asking whether it stands on the mesh; the
    // other walking tests do the same before they set a destination.
    RunFrames(1);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));
    EXPECT_TRUE(agent.PathPending()) << "the path is computed by the next crowd step";
    // The diagonal is about 22.6 long, so at speed 5 the walk takes some 4.5 s, or around 270
    // frames of the 3000 allowed.
    ASSERT_TRUE(RunUntilArrived(agent));
    const Vector3 at = agent.GetTransform().Position();
    EXPECT_LT(Vector3::Distance(at, {8, 0, 8}), 0.2f) << at.x << "," << at.z;
    EXPECT_LT(agent.RemainingDistance(), 0.1f) << "the distance that ended the walk stays readable";
    // For unit quaternions the dot product is the cosine of half the angle between them, so 0.9999
    // tolerates a turn of about 1.6 degrees.
    EXPECT_TRUE(Platform::Quaternion::Dot(facing, agent.GetTransform().Rotation()) > 0.9999f)
        << "the agent never turns its object";
    RunFrames(30);
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), at), 0.05f) << "without a path it stays";
}

// No frame runs between a change to the obstacle and the query after it, so these checks hold only
// if the query itself sees the current carving.
TEST_F(NavMeshTest, CarvingBoxesRerouteThePathBeforeTheNextQuery) {
    struct Case {
        const char* name;
        float yawDegrees;
        Vector3 scale;
        bool blocks;
    };
    // A box 1 × 8 along z at the origin leaves the line x = 3 free; turned a quarter it lies
    // across that line. The scale stretches a 1 × 2 box to the same 1 × 8.
    const Case cases[] = {
        {"along z", 0, {1, 1, 4}, false},
        {"turned a quarter", 90, {1, 1, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshSurface& surface = MakeScene();
        AddFloor({0, 0, 0}, 20, 20);
        const Vector3 from{3, 0, -8}, to{3, 0, 8};
        EXPECT_NEAR(PathLength(surface, from, to), 16.0f, 0.05f);
        auto& box = GameObject::Create("Box");
        box.GetTransform().SetLocalEulerAngles({0, c.yawDegrees, 0});
        box.GetTransform().SetLocalScale(c.scale);
        auto& obstacle = box.AddComponent<NavMeshObstacle>();
        // Scaled by 4 along z, the box covers x from -0.5 to 0.5 and z from -4 to 4, clear of the
        // line x = 3. Turned by 90 degrees it covers x from -4 to 4 and cuts that line.
        obstacle.SetSize({1, 2, 2});
        obstacle.SetCarving(true);
        EXPECT_TRUE(obstacle.IsCarved());
        const NavMeshPath around = Path(surface, from, to);
        float widest = 0.0f;
        // Looking at positive x alone is enough: from x = 3 the box's end at 4 is 1 away and the
        // one at -4 is 7 away, so the shorter way round goes through larger x.
        for (const Vector3& corner : around.Corners()) widest = std::max(widest, corner.x);
        if (c.blocks) EXPECT_GT(widest, 4.0f) << "the path passes the box's end";
        else EXPECT_NEAR(around.Length(), 16.0f, 0.05f);
        obstacle.SetEnabled(false);
        EXPECT_NEAR(PathLength(surface, from, to), 16.0f, 0.05f) << "a disabled obstacle carves nothing";
    }
}

// The obstacle appears after the path was requested and the walk begun, so the agent can arrive
// only if its route is renewed on the way.
TEST_F(NavMeshTest, AgentWalksAroundAWallThatIsCarvedWhileItWalks) {
    MakeScene();
    AddFloor({0, 0, 0}, 20, 20);
    NavMeshAgent& agent = AddAgent({-8, 0, 0});
    RunFrames(1);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    // Ten frames at speed 5 cover at most about 0.83, so the agent is still near x = -7 when the
    // wall appears at x = 0.
    RunFrames(10);
    auto& wall = GameObject::Create("Wall");
    auto& obstacle = wall.AddComponent<NavMeshObstacle>();
    // The wall spans z from -6 to 6 on a floor that reaches from -10 to 10, which leaves a way
    // past both ends.
    obstacle.SetSize({1, 2, 12});
    obstacle.SetCarving(true);
    float widest = 0.0f;
    // Waits like RunUntilArrived, but written out here because the position has to be sampled
    // after each frame.
    for (int frame = 0; frame < FrameGuard && (agent.PathPending() || agent.HasPath()); ++frame) {
        RunFrames(1);
        const Vector3 at = agent.GetTransform().Position();
        // Only positions within the wall's thickness count, and either end will do, hence the
        // absolute z. Walking straight through would leave the value near 0, and so would never
        // being seen at the wall; both fail the check for more than 6.
        if (std::abs(at.x) < 0.5f) widest = std::max(widest, std::abs(at.z));
    }
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), {8, 0, 0}), 0.2f);
    EXPECT_GT(widest, 6.0f) << "it passed the wall at one of its ends";
}

TEST_F(NavMeshTest, AManualLinkHoldsTheAgentAtItsStartUntilCompleted) {
    NavMeshSurface& surface = MakeScene();
    // The floors span x from -12 to -2 and from 2 to 12, leaving a gap of 4. The link's ends at -3
    // and 3 lie one unit inside the edges, away from the border that the bake trims.
    AddFloor({-7, 0, 0}, 10, 10);
    AddFloor({7, 0, 0}, 10, 10);
    auto& link = GameObject::Create("Link").AddComponent<Platform::OffMeshLink>();
    link.SetEndPoints({-3, 0, 0}, {3, 0, 0});
    NavMeshPath path;
    ASSERT_TRUE(surface.CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete) << "the floors join only through the link";

    NavMeshAgent& agent = AddAgent({-8, 0, 0});
    // With automatic traversal off, the agent stops at the link and waits for CompleteOffMeshLink.
    agent.SetAutoTraverseOffMeshLink(false);
    RunFrames(1);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    int frame = 0;
    while (frame < FrameGuard && !agent.IsOnOffMeshLink()) {
        RunFrames(1);
        ++frame;
    }
    ASSERT_TRUE(agent.IsOnOffMeshLink());
    const Platform::OffMeshLinkData data = agent.CurrentOffMeshLinkData();
    EXPECT_LT(Vector3::Distance(data.startPos, {-3, 0, 0}), 0.3f);
    EXPECT_LT(Vector3::Distance(data.endPos, {3, 0, 0}), 0.3f);
    // Sixty frames are a second, time for 5 units at this speed, so an agent that didn't hold
    // still would be well away from the start point.
    RunFrames(60);
    EXPECT_TRUE(agent.IsOnOffMeshLink()) << "held until completed";
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(Vector3::Distance(agent.Position(), data.startPos), 0.01f);
    agent.GetTransform().SetPosition(data.endPos);  // whoever crosses moves the object
    // Called after the object was moved, so the rest of the walk, from x = 3 to x = 8, begins on
    // the far floor.
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    ASSERT_TRUE(RunUntilArrived(agent));
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), {8, 0, 0}), 0.2f);
}

// The floor ends at 10, so x = 58 lies 48 beyond its edge. Both directions are tried: a target off
// the mesh through the agent, and a start off the mesh through the surface.
TEST_F(NavMeshTest, PointsFarOffTheMeshHaveNoPath) {
    NavMeshSurface& surface = MakeScene();
    AddFloor({0, 0, 0}, 20, 20);
    NavMeshAgent& agent = AddAgent({0, 0, 0});
    RunFrames(1);
    NavMeshPath path;
    EXPECT_FALSE(agent.CalculatePath({58, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent.SetDestination({58, 0, 0}));
    EXPECT_FALSE(surface.CalculatePath({0, 0, 50}, {0, 0, 0}, path));
    EXPECT_FALSE(AddAgent({50, 0, 50}).IsOnNavMesh());
}

TEST_F(NavMeshTest, GeometryTheBakeCannotUseLeavesAnEmptyMeshAndALine) {
    struct Case {
        const char* name;
        bool walkable;
        bool strayLink;
    };
    // The first case has one upright triangle, all of it at z = 0, so there is nothing to stand
    // on. The second has a good 10 × 10 floor, yet the link's end at x = 40 is expected to leave
    // the whole mesh empty.
    const Case cases[] = {{"only a wall", false, false}, {"a link end off every polygon", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the scene, so the count below covers this case's
        // messages alone.
        Platform::ConsoleCapture log;
        NavMeshSurface& surface = MakeScene("Office");
        auto& geometry = GameObject::Create("Geometry").AddComponent<Platform::NavMeshGeometry>();
        if (c.walkable) geometry.AddQuad({0, 0, 0}, 10, 10);
        else geometry.AddTriangles({{0, 0, 0}, {0, 3, 0}, {5, 0, 0}}, {0, 1, 2});
        if (c.strayLink) GameObject::Create("Link").AddComponent<Platform::OffMeshLink>().SetEndPoints({0, 0, 0}, {40, 0, 0});
        NavMeshAgent& agent = AddAgent({0, 0, 0});
        RunFrames(2);
        EXPECT_TRUE(surface.IsEmpty());
        // Exactly one message after two frames: the failure must not be reported again on each
        // frame.
        EXPECT_EQ(log.Count("The navigation mesh of scene 'Office' is empty"), 1u);
        NavMeshPath path;
        EXPECT_FALSE(surface.CalculatePath({0, 0, 0}, {1, 0, 1}, path));
        EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
        EXPECT_FALSE(agent.IsOnNavMesh());
    }
}

TEST_F(NavMeshTest, MovingTheObjectCarriesTheAgentAndDeactivationDropsItsPath) {
    MakeScene();
    AddFloor({0, 0, 0}, 20, 20);
    NavMeshAgent& agent = AddAgent({-8, 0, 0});
    RunFrames(1);
    agent.GetTransform().SetPosition({0, 0, 6});
    RunFrames(1);
    // Compared on the ground only, because the agent's height follows the mesh and may differ a
    // little from the object's 0.
    EXPECT_LT(Flat(agent.Position(), {0, 0, 6}), 0.05f);

    ASSERT_TRUE(agent.SetDestination({0, 0, -6}));
    // A third of a second covers at most about 1.7 of the 12 units, so the agent is still under
    // way when its object is switched off.
    RunFrames(20);
    // No frame runs between the two calls, so deactivation itself has to drop the path.
    agent.GetGameObject().SetActive(false);
    agent.GetGameObject().SetActive(true);
    const Vector3 at = agent.GetTransform().Position();
    RunFrames(60);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), at), 0.05f) << "the old destination is gone";
}

// Positions are compared as exact floats with no tolerance, so a difference in the order of
// agents, in timing or in leftover state between the runs fails the test.
TEST_F(NavMeshTest, TheSameSceneRunsTheSameWay) {
    auto run = [this] {
        MakeScene();
        AddFloor({0, 0, 0}, 20, 20);
        auto& obstacle = GameObject::Create("Box").AddComponent<NavMeshObstacle>();
        obstacle.SetSize({2, 2, 2});
        obstacle.SetCarving(true);
        // The first two agents walk towards each other past the box, and the third starts on a
        // line straight through it, so avoidance and carving both affect the trace.
        std::vector<NavMeshAgent*> agents = {&AddAgent({-8, 0, -1}), &AddAgent({8, 0, 1}), &AddAgent({0, 0, -8})};
        RunFrames(1);
        agents[0]->SetDestination({8, 0, 1});
        agents[1]->SetDestination({-8, 0, -1});
        agents[2]->SetDestination({0, 0, 8});
        std::vector<float> trace;
        // Four seconds at speed 5 allow up to 20 units, enough for most of each walk of about 16
        // plus the detour.
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            for (NavMeshAgent* agent : agents) {
                const Vector3 at = agent->GetTransform().Position();
                trace.insert(trace.end(), {at.x, at.y, at.z});
            }
        }
        return trace;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    EXPECT_EQ(first, second);
}

}  // namespace

namespace {

// The mesh as triangles: they cover the floor, lie on it, carry the walkable area and leave out
// what a carving box took; a scene without a surface gives none.
TEST_F(NavMeshTest, TheTriangulationCoversTheWalkableFloorWithAnAreaPerTriangle) {
    Platform::NavMeshTriangulation none;
    none.vertices.push_back({1, 2, 3});
    Platform::NavMesh::CalculateTriangulation(none);
    EXPECT_TRUE(none.vertices.empty()) << "cleared, and no surface gives nothing";

    MakeScene();
    AddFloor({0, 0, 0}, 10, 10);
    // Asked without running a frame first, so the new floor must already be taken into account by
    // the call.
    const auto mesh = Platform::NavMesh::CalculateTriangulation();
    ASSERT_FALSE(mesh.areas.empty());
    EXPECT_EQ(mesh.areas.size() * 3, mesh.indices.size());
    float area = 0;
    for (std::size_t t = 0; t < mesh.areas.size(); ++t) {
        EXPECT_EQ(0, mesh.areas[t]) << "walkable";
        // The checked at() turns an index outside the vertex list into an exception instead of a
        // stray read.
        const auto& a = mesh.vertices.at(static_cast<std::size_t>(mesh.indices[3 * t]));
        const auto& b = mesh.vertices.at(static_cast<std::size_t>(mesh.indices[3 * t + 1]));
        const auto& c = mesh.vertices.at(static_cast<std::size_t>(mesh.indices[3 * t + 2]));
        for (const auto* v : {&a, &b, &c}) {
            EXPECT_LE(std::abs(v->x), 5.01f);
            EXPECT_LE(std::abs(v->z), 5.01f);
            EXPECT_NEAR(0.0f, v->y, 0.5f);
        }
        // Half the cross product on the ground plane; the absolute value makes the winding
        // irrelevant. Corners (0,0), (2,0) and (0,2) give 0.5 × |2 × 2 - 0 × 0| = 2.
        area += 0.5f * std::abs((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x));
    }
    // The floor less its border eroded by the agent's radius, rounded up to whole cells: less
    // than 9 × 9, more than 8 × 8.
    EXPECT_GT(area, 64.0f);
    EXPECT_LT(area, 81.0f);

    auto& box = GameObject::Create("Box").AddComponent<NavMeshObstacle>();
    // The box covers 4 × 4 = 16 of the floor. The check below asks for a loss of just over 10,
    // which leaves room for rounding to cells.
    box.SetSize({4, 2, 4});
    box.SetCarving(true);
    RunFrames(2);
    float carved = 0;
    const auto after = Platform::NavMesh::CalculateTriangulation();
    for (std::size_t t = 0; t < after.areas.size(); ++t) {
        const auto& a = after.vertices[static_cast<std::size_t>(after.indices[3 * t])];
        const auto& b = after.vertices[static_cast<std::size_t>(after.indices[3 * t + 1])];
        const auto& c = after.vertices[static_cast<std::size_t>(after.indices[3 * t + 2])];
        carved += 0.5f * std::abs((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x));
    }
    EXPECT_LT(carved, area - 10.0f) << "the carved box is no longer walkable";
}

}  // namespace
