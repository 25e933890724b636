// Queries of the physics world: layer masks and triggers, rays that start inside a collider,
// the capped result buffers, capsules, closest points, penetration, and a world that keeps up
// with moved, resized and switched-off colliders.
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::BoxCollider;
using Platform::Collider;
using Platform::GameObject;
using Platform::Physics;
using Platform::QueryTriggerInteraction;
using Platform::Quaternion;
using Platform::RaycastHit;
using Platform::Vector3;

// Tests share the static trigger setting of Physics, so the fixture puts it back after each one.
class PhysicsQueries : public TestSupport::FrameLoopTest {
protected:
    void TearDown() override {
        // A test may stop at a failed ASSERT with the setting still off; restoring it here keeps
        // that from reaching the next test.
        Physics::SetQueriesHitTriggers(true);
        TestSupport::FrameLoopTest::TearDown();
    }
    // The collider keeps its default size, a unit cube: centred at z = 5, it has its near face at
    // 4.5. Tests that need another size set it on the returned collider.
    static BoxCollider& Box(const std::string& name, Vector3 position, const char* layer = "Default") {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(Platform::LayerMask::NameToLayer(layer));
        return object.AddComponent<BoxCollider>();
    }
};

TEST_F(PhysicsQueries, RoomLayersAreNamedAndMasksJoinThem) {
    for (const char* name : {"DynamicObjects", "Shelf", "Box", "Furniture", "RoomButtons"}) {
        SCOPED_TRACE(name);
        const int layer = Platform::LayerMask::NameToLayer(name);
        // A negative index ends the test here, before it is used as a layer or, further down, as a
        // shift count.
        ASSERT_GE(layer, 0);
        EXPECT_EQ(name, Platform::LayerMask::LayerToName(layer));
    }
    const int shelf = Platform::LayerMask::NameToLayer("Shelf"), stuff = Platform::LayerMask::NameToLayer("Stuff");
    // A mask has one bit per layer. The unknown name adds no bit and does not spoil the two known
    // ones.
    EXPECT_EQ((1 << shelf) | (1 << stuff), Platform::LayerMask::GetMask({"Shelf", "Stuff", "No such layer"}));
}

TEST_F(PhysicsQueries, RaysTakeTheLayerMaskAndTheTriggerRule) {
    // The three boxes stand in line along z, with the trigger nearest, then the wall, then the
    // shelf. Whichever one the ray reports therefore tells which of those before it were filtered
    // out.
    auto& wall = Box("Wall", {0, 0, 5}, "Furniture");
    auto& trigger = Box("Zone", {0, 0, 3});
    trigger.SetIsTrigger(true);
    auto& shelf = Box("Shelf", {0, 0, 8}, "Shelf");

    const int furniture = Platform::LayerMask::GetMask({"Furniture"});
    const int shelves = Platform::LayerMask::GetMask({"Shelf"});
    struct Case {
        const char* name;
        int mask;
        QueryTriggerInteraction triggers;
        bool globalTriggers;
        Collider* expected;
    };
    // Ignore and Collide override the global setting, while UseGlobal follows it. The mask applies
    // as well: with mask 0 nothing is found even when triggers are asked for.
    const Case cases[] = {
        {"triggers found by default", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, &trigger},
        {"global setting off", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, &wall},
        {"ignored triggers", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, &wall},
        {"asked for triggers", Physics::AllLayers, QueryTriggerInteraction::Collide, false, &trigger},
        {"furniture only", furniture, QueryTriggerInteraction::UseGlobal, true, &wall},
        {"shelves only", shelves, QueryTriggerInteraction::UseGlobal, true, &shelf},
        {"nothing", 0, QueryTriggerInteraction::Collide, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, since the value would otherwise carry over from the case before.
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, c.mask, c.triggers);
        EXPECT_EQ(c.expected != nullptr, found);
        // The hit is read only after a success; after a miss its content is not relied on.
        EXPECT_EQ(c.expected, found ? hit.collider : nullptr);
    }
    Physics::SetQueriesHitTriggers(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, furniture));
    // The wall's near face is at 5 - 0.5 = 4.5, and its normal points back towards the ray's
    // origin. The reach of 4.0 further down ends short of that face.
    EXPECT_NEAR(4.5f, hit.distance, 1e-4f);
    EXPECT_TRUE(Vector3(0, 0, 4.5f) == hit.point);
    EXPECT_TRUE(Vector3(0, 0, -1) == hit.normal);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f, furniture)) << "beyond the reach";
}

TEST_F(PhysicsQueries, ARayStartingInsideAColliderDoesNotReportIt) {
    auto& inside = Box("Around", {0, 0, 0});
    // Spans -2 to 2 on each axis, so the ray starts inside and leaves through the face at z = 2.
    // Neither the start nor that exit counts as a hit.
    inside.SetSize({4, 4, 4});
    auto& ahead = Box("Ahead", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(&ahead, hit.collider);
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ(&ahead, all[0].collider);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero, hit)) << "no direction";
}

TEST_F(PhysicsQueries, RaycastAllListsEveryColliderOnceInJoiningOrder) {
    // The farther box is created first, so joining order and order by distance differ and the list
    // shows which of them is used.
    auto& far = Box("Far", {0, 0, 9});
    auto& near = Box("Near", {0, 0, 3});
    Box("Aside", {5, 0, 3});
    // The direction has length 2, yet the distance comes out as 9 - 0.5 = 8.5 world units.
    // Measured in multiples of the direction it would be 4.25.
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2});
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ(&far, hits[0].collider);
    EXPECT_EQ(&near, hits[1].collider);
    EXPECT_NEAR(8.5f, hits[0].distance, 1e-4f);

    std::array<RaycastHit, 1> one;
    // A full buffer is not sorted by distance: the nearer box is left out because it joined later.
    // Callers that want the nearest hit need Raycast.
    ASSERT_EQ(1, Physics::RaycastNonAlloc(Platform::Ray({0, 0, 0}, {0, 0, 1}), one));
    EXPECT_EQ(&far, one[0].collider) << "the earliest collider keeps the only place";
}

TEST_F(PhysicsQueries, OverlapBuffersKeepTheEarliestCollidersUpToTheirSize) {
    std::vector<Collider*> made;
    // The centres lie between x = 0 and 0.06, so the probe of radius 0.5 meets all 130 boxes and
    // only the buffer limits the result.
    for (int i = 0; i < 130; ++i) made.push_back(&Box("Item" + std::to_string(i), {0.01f * static_cast<float>(i % 7), 0, 0}));
    std::array<Collider*, 128> buffer{};
    // The return value is the number of entries written, not the number of colliders met, so a
    // full buffer may mean there were more.
    ASSERT_EQ(128, Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.5f, buffer));
    for (int i = 0; i < 128; ++i) EXPECT_EQ(made[static_cast<std::size_t>(i)], buffer[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(130u, Physics::OverlapSphere({0, 0, 0}, 0.5f).size()) << "the list form has no cap";
    EXPECT_EQ(0, Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.5f, buffer, Platform::LayerMask::GetMask({"Shelf"})));
}

TEST_F(PhysicsQueries, OverlapBoxesAreOrientedAndCountTouchingAndContainment) {
    auto& thin = Box("Thin", {0, 0, 0});
    thin.SetSize({4, 0.2f, 0.2f});
    auto& big = Box("Big", {20, 0, 0});
    big.SetSize({10, 10, 10});
    std::array<Collider*, 4> buffer{};
    // A probe at (0, 0, 1.5) misses the rod unless turned so its long side reaches across it.
    EXPECT_EQ(0, Physics::OverlapBoxNonAlloc({0, 0, 1.5f}, {2, 0.1f, 0.1f}, buffer));
    EXPECT_EQ(1, Physics::OverlapBoxNonAlloc({0, 0, 1.5f}, {2, 0.1f, 0.1f}, buffer, Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(&thin, buffer[0]);
    // The big box spans x from 15 to 25, so the small probe touches none of its faces: containment
    // alone has to count.
    EXPECT_EQ(1, Physics::OverlapBoxNonAlloc({20, 0, 0}, {0.1f, 0.1f, 0.1f}, buffer)) << "probe inside a collider";
    EXPECT_EQ(2, Physics::OverlapSphereNonAlloc({20, 0, 0}, 50.0f, buffer)) << "colliders inside the probe";
}

// A box probe's half extents count by their size: a negative one spans as far as its positive value,
// both for the list and the buffer form.
TEST_F(PhysicsQueries, ANegativeHalfExtentOfABoxProbeCountsByItsSize) {
    Box("Right", {1.0f, 0, 0}).SetSize({0.2f, 0.2f, 0.2f});  // faces at x 0.9 and 1.1
    std::array<Collider*, 4> buffer{};
    struct Case {
        const char* name;
        Vector3 halfExtents;
        int found;
    };
    // The collider's near face is at x = 0.9, so a reach of 0.95 meets it and 0.85 does not,
    // whatever the sign.
    const Case cases[] = {
        {"reaching the collider", {0.95f, 0.1f, 0.1f}, 1},
        {"the same, negative along x", {-0.95f, 0.1f, 0.1f}, 1},
        {"negative on every axis", {-0.95f, -0.1f, -0.1f}, 1},
        {"short of it, negative", {-0.85f, 0.1f, 0.1f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, Physics::OverlapBoxNonAlloc({0, 0, 0}, c.halfExtents, buffer));
        EXPECT_EQ(static_cast<std::size_t>(c.found), Physics::OverlapBox({0, 0, 0}, c.halfExtents).size());
    }
}

// Each change is followed directly by a query, with no frame or simulation step between, so the
// query itself has to notice it.
TEST_F(PhysicsQueries, TheWorldFollowsMovesResizesAndSwitchedOffColliders) {
    auto& box = Box("Box", {0, 0, 0});
    std::array<Collider*, 4> buffer{};
    ASSERT_EQ(1, Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, buffer));
    box.GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(0, Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, buffer)) << "moved away";
    // Centred at x = 10 and 30 long, the box now spans -5 to 25 and covers the origin again.
    box.SetSize({30, 1, 1});
    EXPECT_EQ(1, Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, buffer)) << "grown back over the origin";
    box.SetEnabled(false);
    EXPECT_EQ(0, Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, buffer));
    // Switched on again before the parent moves, so the empty result below comes from the move and
    // not from the switch.
    box.SetEnabled(true);
    auto& parent = GameObject::Create("Parent");
    box.GetTransform().SetParent(&parent.GetTransform());
    // Only the parent's transform changes; the box, with its own local position untouched, has to
    // rise to y = 50 with it.
    parent.GetTransform().SetPosition({0, 50, 0});
    EXPECT_EQ(0, Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, buffer)) << "moved with its parent";

    auto mesh = std::make_shared<Platform::Mesh>();
    auto& meshObject = GameObject::Create("Mesh");
    auto& meshCollider = meshObject.AddComponent<Platform::MeshCollider>();
    meshCollider.SetSharedMesh(mesh);
    // Set after the collider has been given the mesh, so the collider must read the mesh anew.
    // There are no triangles: what counts is the box spanned by the vertices.
    mesh->SetVertices({{-1, -1, -1}, {1, 1, 1}});
    // The probe covers x from 0.85 to 0.95, inside the first box, which ends at 1, and outside the
    // second, which ends at 0.5.
    ASSERT_EQ(1, Physics::OverlapSphereNonAlloc({0.9f, 0, 0}, 0.05f, buffer));
    mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(0, Physics::OverlapSphereNonAlloc({0.9f, 0, 0}, 0.05f, buffer)) << "a mesh changed under its collider";
}

TEST_F(PhysicsQueries, CapsulesAreFoundAlongTheirAxis) {
    auto& object = GameObject::Create("Pole");
    object.GetTransform().SetLocalScale({2, 1, 1});
    auto& capsule = object.AddComponent<Platform::CapsuleCollider>();
    // Direction 0 lays the capsule along x, the axis that is scaled by 2.
    capsule.SetDirection(0);
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2.0f);  // 4 end to end once scaled; its radius takes the larger other scale (1)
    const auto bounds = capsule.Bounds();
    EXPECT_TRUE(Vector3(2, 0.5f, 0.5f) == bounds.extents);
    // The ends reach x = 2 and the radius is 0.5, so the straight part ends at x = 1.5. The point
    // (5, 0, 0) maps to the tip, and (1, 3, 0) to the side at height 0.5.
    EXPECT_TRUE(Vector3(2, 0, 0) == capsule.ClosestPoint({5, 0, 0}));
    EXPECT_TRUE(Vector3(1, 0.5f, 0) == capsule.ClosestPoint({1, 3, 0}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1.8f, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(&capsule, hit.collider);
    // At x = 1.8 the ray is 0.3 beyond the centre of the rounded end, where the surface is
    // sqrt(0.25 - 0.09) = 0.4 high, so the distance is 4.6.
    EXPECT_NEAR(5.0f - std::sqrt(0.25f - 0.3f * 0.3f), hit.distance, 1e-3f) << "on the rounded end";
}

TEST_F(PhysicsQueries, ClosestPointAndPenetrationTakeTheGivenPoses) {
    // The objects stand 200 apart, so results near the origin can come only from the poses passed
    // in, not from the transforms.
    auto& a = Box("A", {100, 0, 0});
    auto& b = Box("B", {-100, 0, 0});
    EXPECT_TRUE(Vector3(0.5f, 0, 0) == Physics::ClosestPoint({3, 0, 0}, a, Vector3::zero, Quaternion::identity));
    // Turned by 45 degrees about z, the box's corner points straight up.
    const Vector3 corner = Physics::ClosestPoint({0, 3, 0}, a, Vector3::zero, Quaternion::Euler(0, 0, 45));
    EXPECT_NEAR(0.0f, corner.x, 1e-5f);
    EXPECT_NEAR(std::sqrt(0.5f), corner.y, 1e-5f);

    Vector3 direction;
    float distance = 0;
    // Unit boxes 0.75 apart along x overlap by 1 - 0.75 = 0.25 there and by 1 on the other axes,
    // so x is the shortest way out. The direction is the one in which the first collider has to
    // move.
    ASSERT_TRUE(Physics::ComputePenetration(a, {0, 0, 0}, Quaternion::identity, b, {0.75f, 0, 0}, Quaternion::identity, direction, distance));
    EXPECT_TRUE(Vector3(-1, 0, 0) == direction);
    EXPECT_NEAR(0.25f, distance, 1e-3f);
    ASSERT_TRUE(Physics::ComputePenetration(b, {0.75f, 0, 0}, Quaternion::identity, a, {0, 0, 0}, Quaternion::identity, direction, distance));
    EXPECT_TRUE(Vector3(1, 0, 0) == direction) << "the first one moves out the other way";
    EXPECT_FALSE(Physics::ComputePenetration(a, {0, 0, 0}, Quaternion::identity, b, {3, 0, 0}, Quaternion::identity, direction, distance));
    // Differs from the overlap queries, where touching counts.
    EXPECT_FALSE(Physics::ComputePenetration(a, {0, 0, 0}, Quaternion::identity, b, {1, 0, 0}, Quaternion::identity, direction, distance))
        << "touching faces do not overlap";

    auto& ball = GameObject::Create("Ball").AddComponent<Platform::SphereCollider>();
    // The ball's lowest point is at 0.8 - 0.5 = 0.3 and the box's top at 0.5, so the ball has to
    // rise by 0.2.
    ASSERT_TRUE(Physics::ComputePenetration(ball, {0, 0.8f, 0}, Quaternion::identity, a, {0, 0, 0}, Quaternion::identity, direction, distance));
    EXPECT_TRUE(Vector3(0, 1, 0) == direction);
    EXPECT_NEAR(0.2f, distance, 1e-3f);
}

}  // namespace
