// The level's physics helpers: masks from the named layers, visibility through see-through
// panels, the area test's check points, and items standing against bounds.
#include "game/input/PhysicsHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::PhysicsHelper;
using Platform::GameObject;
using Platform::LayerMask;
using Platform::Vector3;

class PhysicsHelperTest : public TestSupport::FrameLoopTest {
protected:
    /// A wall across the ray up (+y) at height `y`.
    Platform::BoxCollider& Panel(float y, bool seeThrough, const char* layer = "Default") {
        auto& object = GameObject::Create("Panel" + std::to_string(y));
        object.GetTransform().SetPosition({0, y, 0});
        object.SetLayer(LayerMask::NameToLayer(layer));
        auto& box = object.AddComponent<Platform::BoxCollider>();
        // The plate is 0.05 thick and centred on `y`, so a ray from below meets its underside at y
        // - 0.025. The expected hit heights in the tests come from this.
        box.SetSize({10, 0.05f, 10});
        if (seeThrough) box.SetSharedMaterial(_glass);
        return box;
    }
    // One material shared by every see-through panel of a test; an opaque panel gets no shared
    // material at all.
    std::shared_ptr<Platform::PhysicsMaterial> _glass = std::make_shared<Platform::PhysicsMaterial>(
        Platform::PhysicsMaterial{"Glass", 0.0f, 0.0f, 0.0f});
};

TEST_F(PhysicsHelperTest, MasksJoinTheirNamedLayers) {
    const auto bit = [](const char* name) { return 1 << LayerMask::NameToLayer(name); };
    EXPECT_EQ(bit("Shelf") | bit("Stuff") | bit("Box"), PhysicsHelper::StuffLookForShelfMask());
    EXPECT_EQ(bit("Default") | bit("DynamicObjects") | bit("Box") | bit("Furniture"), PhysicsHelper::IsPointVisibleLayerMask());
    EXPECT_EQ(bit("RoomButtons"), PhysicsHelper::Input_LookForRoomButtonMask());
    const int tappable = PhysicsHelper::Input_LookForTappableMask();
    // Both checks cut the mask down to the layers they name, so the tappable mask may change on
    // other layers without failing here.
    EXPECT_EQ(0, tappable & (bit("Shelf") | bit("Furniture") | bit("OnlyPhysics")));
    EXPECT_EQ(bit("Stuff") | bit("Default"), tappable & (bit("Stuff") | bit("Default")));
    // Compared as a whole, unlike the mask above: every layer bit except this one has to be set.
    EXPECT_EQ(~bit("OnlyPhysics"), PhysicsHelper::Input_LookForStuffMask());
    EXPECT_EQ(128u, PhysicsHelper::RequestColliders().size());
    EXPECT_EQ(16u, PhysicsHelper::RequestHits().size());
}

TEST_F(PhysicsHelperTest, RaysSeeThroughAtMostThreePanels) {
    struct Case {
        const char* name;
        std::vector<bool> panels;  // from the point upwards; true: see-through
        bool visible;
    };
    const Case cases[] = {
        {"nothing in the way", {}, true},
        {"one opaque wall", {false}, false},
        {"a panel, then a wall", {true, false}, false},
        {"three panels", {true, true, true}, true},
        {"four panels", {true, true, true, true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> made;
        // Panels stand at y = 1, 2, 3 and so on, in list order, so the last one of a case is at a
        // height equal to the panel count. In each hidden case that last panel is the blocker:
        // with four panels the hit is at 4 - 0.025 = 3.975.
        for (std::size_t i = 0; i < c.panels.size(); ++i) made.push_back(&Panel(1.0f + static_cast<float>(i), c.panels[i]).GetGameObject());
        Platform::RaycastHit hit;
        EXPECT_EQ(c.visible, PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, {0, 5, 0}, hit));
        if (!c.visible) {
            EXPECT_NEAR(static_cast<float>(c.panels.size()) - 0.025f, hit.point.y, 1e-3f) << "the blocking surface";
        }
        // No frame runs between the cases, so the panels must be gone at once or they would stand
        // in the next case's ray.
        for (auto* object : made) GameObject::DestroyImmediate(object);
    }
}

TEST_F(PhysicsHelperTest, OnlyTheVisibilityLayersBlockAndANearZeroDirectionSeesAll) {
    Panel(1, false, "Stuff");
    EXPECT_TRUE(PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, Vector3::up)) << "items do not hide the spot";
    Panel(2, false, "Furniture");
    EXPECT_FALSE(PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, Vector3::up));
    // The furniture panel still stands overhead, so this passes because of the tiny direction and
    // not because the way is clear.
    EXPECT_TRUE(PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, {0, 1e-6f, 0}));
}

TEST_F(PhysicsHelperTest, TriggerCollidersBlockByDefault) {
    auto& zone = Panel(1, false);
    zone.SetIsTrigger(true);
    EXPECT_FALSE(PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, Vector3::up)) << "queries find triggers by default";
    Platform::Physics::SetQueriesHitTriggers(false);
    EXPECT_TRUE(PhysicsHelper::IsPointVisibleToUser({0, 0, 0}, Vector3::up));
    // The setting is static and outlives this test's objects, so it goes back to the default the
    // other tests expect.
    Platform::Physics::SetQueriesHitTriggers(true);
}

TEST_F(PhysicsHelperTest, AreasCountTheirVisibleCheckPoints) {
    // A roof over x < 0 hides the two left corners of a 2 x 2 area at the origin.
    auto& roof = Panel(3, false);
    // The panel object is at x = 0, so a centre of -10.5 and a width of 20 cover x from -20.5 to
    // -0.5. The origin itself stays clear.
    roof.SetCenter({-10.5f, 0, 0});
    roof.SetSize({20, 0.05f, 20});
    // The last argument is how many of the five check points (centre and four corners) must be
    // visible. The centre and the two right corners are, so 3 passes and 4 fails.
    EXPECT_TRUE(PhysicsHelper::IsVisibleToUser({0, 0, 0}, 2, 2, Vector3::up, 0.5f, 3));
    EXPECT_FALSE(PhysicsHelper::IsVisibleToUser({0, 0, 0}, 2, 2, Vector3::up, 0.5f, 4));
    EXPECT_TRUE(PhysicsHelper::IsVisibleToUser({0, 0, 0}, 2, 2, Vector3::up, 0.0f, 5)) << "tolerance 0 tests the centre five times";
    // With tolerance 0 all five points fall on x = -1, under the roof, so even a demand for one
    // visible point fails.
    EXPECT_FALSE(PhysicsHelper::IsVisibleToUser({-1, 0, 0}, 2, 2, Vector3::up, 0.0f, 1));

    // Three placeholder entries go in so that the size check afterwards can tell a cleared list
    // from an appended one.
    std::vector<Game::RayHit> blocked{{}, {}, {}};
    // This overload is satisfied by one clear point and stops there. The centre at x = -0.75 is
    // under the roof and gets noted, then the first corner is clear. The left corners are blocked
    // too, yet they never reach the list.
    EXPECT_TRUE(PhysicsHelper::IsVisibleToUser({-0.75f, 0, 0}, {2, 1, 2}, Vector3::up, 0.5f, blocked)) << "the first corner is clear";
    ASSERT_EQ(1u, blocked.size()) << "the centre was blocked, the list cleared first";
    EXPECT_TRUE(Vector3(-0.75f, 0, 0) == blocked.front().origin);
    EXPECT_NEAR(2.975f, blocked.front().hitPoint.y, 1e-3f);
    // Here the whole area lies under the roof, so no point ends the search early and all five are
    // noted.
    EXPECT_FALSE(PhysicsHelper::IsVisibleToUser({-5, 0, 0}, {2, 1, 2}, Vector3::up, 0.5f, blocked));
    EXPECT_EQ(5u, blocked.size());
}

// The item has no collider of its own, so each result depends on the colliders placed below it.
// The bounds are 1 wide and 2 deep, which is why the spots tested are 2 away along z and 1 away
// along x.
TEST_F(PhysicsHelperTest, ItemNearBoundsCountsAChildColliderButNotAGrandchild) {
    const Platform::Bounds bounds({0, 0, 0}, {1, 1, 2});
    auto& item = GameObject::Create("Pair");
    auto& child = item.CreateChild("Leg");
    child.GetTransform().SetPosition({0, 0, 2});  // one depth in front of the centre
    auto& childCollider = child.AddComponent<Platform::SphereCollider>();
    childCollider.SetRadius(0.1f);
    EXPECT_TRUE(PhysicsHelper::StuffIsNearBounds(bounds, item.GetTransform()));

    // With the child's collider off, the grandchild's is the only one left under the item. The
    // same collider counts once the child is passed as the item, since it is then one level down.
    childCollider.SetEnabled(false);
    auto& grandchild = child.CreateChild("Foot");
    grandchild.GetTransform().SetPosition({-1, 0, 0});  // one width to the left
    grandchild.AddComponent<Platform::SphereCollider>().SetRadius(0.1f);
    EXPECT_FALSE(PhysicsHelper::StuffIsNearBounds(bounds, item.GetTransform()));
    EXPECT_TRUE(PhysicsHelper::StuffIsNearBounds(bounds, child.GetTransform()));
    auto& other = GameObject::Create("Other");
    other.GetTransform().SetPosition({1, 0, 0});
    other.AddComponent<Platform::SphereCollider>().SetRadius(0.1f);
    // The stranger stands one width to the right of the centre, but it is not under the item's
    // transform.
    EXPECT_FALSE(PhysicsHelper::StuffIsNearBounds(bounds, item.GetTransform())) << "someone else's collider";
}

}  // namespace
