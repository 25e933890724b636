/*
 * Checks how local placement values turn into world values and back through a chain of parents,
 * using real game objects. The expected vectors are worked out by hand from quarter turns about y
 * and small scales, with scales of zero as the edge case. The last two tests cover change
 * tracking: a count shared by all transforms, and a flag on each transform that its reader has to
 * clear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "SceneTestSupport.h"

namespace SceneTests {
namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

class Transforms : public SceneTest {};

TEST_F(Transforms, WorldValuesComposeThroughEveryAncestor) {
    GameObject& root = GameObject::Create("Root");
    root.GetTransform().SetLocalPosition({10, 0, 0});
    root.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    root.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = root.CreateChild("Child");
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    GameObject& leaf = child.CreateChild("Leaf");
    leaf.GetTransform().SetLocalPosition({0, 0, 1});

    // The child's local (1, 0, 0) is doubled by the root's scale to (2, 0, 0), turned to (0, 0,
    // -2), then moved by (10, 0, 0).
    EXPECT_TRUE(Vector3(10, 0, -2) == child.GetTransform().Position());
    // The leaf's forward offset is turned by the child (to +x), then by the root (to -z) and scaled.
    EXPECT_TRUE(Vector3(10, 0, -4) == leaf.GetTransform().Position());
    EXPECT_TRUE(Vector3::back == leaf.GetTransform().Forward()) << "two quarter turns";
    EXPECT_TRUE(Vector3(2, 2, 2) == leaf.GetTransform().LossyScale());

    Vector3 point{3, -1, 7};
    EXPECT_TRUE(point == leaf.GetTransform().InverseTransformPoint(leaf.GetTransform().TransformPoint(point)));
    // The position given is a world one, so it has to be converted back through both turned and
    // scaled ancestors before it can read the same again.
    leaf.GetTransform().SetPosition({0, 5, 0});
    EXPECT_TRUE(Vector3(0, 5, 0) == leaf.GetTransform().Position());
}

TEST_F(Transforms, LookAtTurnsForwardTowardsTheTarget) {
    auto& transform = GameObject::Create("Camera").GetTransform();
    transform.SetPosition({0, 0, -5});
    transform.LookAt({5, 0, -5});
    EXPECT_TRUE(Vector3::right == transform.Forward());
    transform.LookAt({0, 0, -5});  // its own position: no direction, no change
    EXPECT_TRUE(Vector3::right == transform.Forward());
}

TEST_F(Transforms, ZeroParentScaleDoesNotPoisonTheChild) {
    GameObject& flat = GameObject::Create("Flat");
    flat.GetTransform().SetLocalScale({1, 0, 1});
    GameObject& child = GameObject::Create("Child");
    child.GetTransform().SetPosition({1, 2, 3});
    // Passing true keeps the world placement: x and z carry over as 1 and 3, but no local y can
    // give world height 2 under a scale of 0, so 0 is expected.
    child.SetParent(&flat, true);
    Vector3 local = child.GetTransform().LocalPosition();
    EXPECT_TRUE(Vector3(1, 0, 3) == local);
    EXPECT_FALSE(std::isnan(child.GetTransform().LocalScale().y));
}

TEST_F(Transforms, VectorsTakeRotationAndScaleButNoPosition) {
    GameObject& root = GameObject::Create("Root");
    root.GetTransform().SetPosition({100, 0, 0});
    root.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    root.GetTransform().SetLocalScale({2, 3, 4});
    GameObject& child = root.CreateChild("Child");
    // Together with the root's scale this gives 2 * 0.5 = 1, 3 * 1 = 3 and 4 * 0 = 0.
    child.GetTransform().SetLocalScale({0.5f, 1, 0});
    const auto& t = child.GetTransform();
    // Scaled (1, 3, 0), then turned a quarter about y: x goes to -z.
    EXPECT_TRUE(Vector3(0, 3, -1) == t.TransformVector({1, 1, 1}));
    // Turned back, the vector is (1, 3, 0); divided by the scales (1, 3, 0) it gives 1 and 1, and
    // the 0 / 0 on z must not come out as NaN.
    EXPECT_TRUE(Vector3(1, 1, 0) == t.InverseTransformVector({0, 3, -1})) << "the zero-scaled axis reads 0";
    EXPECT_TRUE(Vector3(0, 0, -1) == t.TransformDirection({1, 0, 0})) << "directions stay unscaled";
}

TEST_F(Transforms, TheChangeCountMovesWithEveryPlacementChange) {
    GameObject& object = GameObject::Create("Object");
    GameObject& parent = GameObject::Create("Parent");
    auto& t = object.GetTransform();
    const std::function<void()> changes[] = {
        [&] { t.SetLocalPosition({1, 0, 0}); }, [&] { t.SetPosition({2, 0, 0}); },  [&] { t.SetLocalScale({2, 2, 2}); },
        [&] { t.SetRotation(Quaternion::Euler(0, 10, 0)); }, [&] { t.SetLocalEulerAngles({0, 20, 0}); },
        [&] { t.SetParent(&parent.GetTransform(), false); },
    };
    for (const auto& change : changes) {
        // The count is shared and its step size is not fixed here, so it is compared with its
        // value just before each change.
        const auto before = Platform::Transform::ChangeCount();
        change();
        EXPECT_GT(Platform::Transform::ChangeCount(), before);
    }
    const auto before = Platform::Transform::ChangeCount();
    (void)t.Position();
    EXPECT_EQ(before, Platform::Transform::ChangeCount()) << "reading changes nothing";
}

TEST_F(Transforms, HasChangedIsSetByOwnAndAncestorChangesUntilItsReaderClearsIt) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& other = GameObject::Create("Other");
    auto& t = child.GetTransform();
    EXPECT_TRUE(t.HasChanged()) << "a new transform";
    // A new transform starts with the flag set, so it is cleared first; otherwise the checks below
    // could not tell a false alarm from the initial state.
    t.SetHasChanged(false);
    other.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_FALSE(t.HasChanged()) << "another object's move";
    (void)t.Position();
    EXPECT_FALSE(t.HasChanged()) << "reading";

    // The order matters: the root must move while it is still the child's parent, before the child
    // goes to the other object.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"own position", [&] { t.SetLocalPosition({0, 1, 0}); }},
        {"own rotation", [&] { t.SetRotation(Quaternion::Euler(0, 30, 0)); }},
        {"own scale", [&] { t.SetLocalScale({2, 2, 2}); }},
        {"parent's move", [&] { root.GetTransform().SetPosition({3, 0, 0}); }},
        {"new parent", [&] { child.SetParent(&other); }},
        {"set by hand", [&] { t.SetHasChanged(true); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        t.SetHasChanged(false);
        change();
        EXPECT_TRUE(t.HasChanged());
        EXPECT_TRUE(t.HasChanged()) << "stays set while nobody clears it";
    }
}

}  // namespace
}  // namespace SceneTests
