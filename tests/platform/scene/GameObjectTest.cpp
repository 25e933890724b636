/*
 * Builds small object trees and checks how components are found in them and how objects move
 * between parents. Lookups go by type along the tree, and activity and pending destruction decide
 * what they may return. Reparenting tests then look at the consequences: refused cycles, converted
 * transforms, enable and disable hooks, and sibling order. The fixture supplies the journal into
 * which recorders write, and Take() hands over what was written since the last call, so a test
 * empties it before the step it wants to observe.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/core/Errors.h"

namespace SceneTests {

/// Something a component may implement without being one.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual int Priority() const = 0;
};

// Matches lookups for its own type, for Marker and for an interface that is no component. Priority
// is derived from the Id, so the returned number tells which component answered: Id 2 gives 20.
class SaveableMarker : public Marker, public ISaveable {
public:
    using Marker::Marker;
    int Priority() const override { return Id * 10; }
};

}  // namespace SceneTests

// Stands outside the namespace blocks and therefore names the type in full. The lookup test reads
// the whole string back through FullName and the part after its last dot through Name.
PLATFORM_TYPE_NAME(SceneTests::SaveableMarker, "Vornis.Tests.SaveableMarker")

namespace SceneTests {
namespace {

using Platform::GameObject;

class GameObjects : public SceneTest {};

TEST_F(GameObjects, ComponentLookupsFindDerivedTypesAndInterfaces) {
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<Marker>(1);
    auto& saveable = root.AddComponent<SaveableMarker>(2);
    // Both components are Markers, the second by inheritance; the one added first wins, hence Id 1
    // here and a count of 2 below.
    EXPECT_EQ(1, root.GetComponent<Marker>()->Id);
    EXPECT_EQ(&saveable, root.GetComponent<SaveableMarker>());
    EXPECT_EQ(20, root.GetComponent<ISaveable>()->Priority());
    EXPECT_EQ(2u, root.GetComponents<Marker>().size());
    EXPECT_EQ(nullptr, root.GetComponent<Counted>());
    EXPECT_EQ("Vornis.Tests.SaveableMarker", saveable.GetType().FullName());
    EXPECT_EQ("SaveableMarker", saveable.GetType().Name());
    EXPECT_EQ("Root", saveable.Name());
}

TEST_F(GameObjects, ChildAndParentLookupsRespectActivity) {
    GameObject& root = GameObject::Create("Root");
    GameObject& middle = root.CreateChild("Middle");
    GameObject& leaf = middle.CreateChild("Leaf");
    auto& deep = leaf.AddComponent<Marker>(3);
    auto& top = root.AddComponent<Counted>();

    EXPECT_EQ(&deep, root.GetComponentInChildren<Marker>());
    EXPECT_EQ(&top, leaf.GetComponentInParent<Counted>());
    EXPECT_EQ(&deep, deep.GetComponentInParent<Marker>()) << "starts with the object itself";

    middle.SetActive(false);
    // The leaf's own switch was never touched; it is skipped because an ancestor is off.
    EXPECT_EQ(nullptr, root.GetComponentInChildren<Marker>());
    EXPECT_EQ(&deep, root.GetComponentInChildren<Marker>(true));
    EXPECT_EQ(&top, leaf.GetComponentInParent<Counted>()) << "the root is still active";
    EXPECT_EQ(1u, root.GetComponentsInChildren<Marker>(true).size());
    root.SetActive(false);
    EXPECT_EQ(nullptr, leaf.GetComponentInParent<Counted>());
    EXPECT_EQ(&top, leaf.GetComponentInParent<Counted>(true));

    // No frame runs before the next lookup: marking for destruction is enough to hide the
    // component, even from a search that includes inactive objects.
    Platform::Object::Destroy(&deep);
    EXPECT_EQ(nullptr, root.GetComponentInChildren<Marker>(true));
}

TEST_F(GameObjects, SetParentRefusesCycles) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& grandChild = child.CreateChild("GrandChild");
    // An object is refused as its own parent just as its descendants are, so the loop starts with
    // the root itself.
    for (GameObject* parent : {&root, &child, &grandChild}) {
        SCOPED_TRACE(parent->Name());
        EXPECT_THROW(root.SetParent(parent), Platform::InvalidOperationException);
    }
    EXPECT_EQ(nullptr, root.Parent());
    EXPECT_TRUE(grandChild.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(child));
}

TEST_F(GameObjects, ReparentingKeepsWorldOrLocalPlacement) {
    struct Case {
        const char* name;
        bool worldPositionStays;
        Platform::Vector3 expectedLocal;
        Platform::Vector3 expectedWorld;
    };
    // The new parent sits at (10, 0, 0), turned 90 degrees about y and scaled by 2.
    const Case cases[] = {
        {"world stays", true, {-1.5f, 1.0f, -4.5f}, {1.0f, 2.0f, 3.0f}},
        {"local stays", false, {1.0f, 2.0f, 3.0f}, {16.0f, 4.0f, -2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = GameObject::Create("Parent");
        parent.GetTransform().SetPosition({10, 0, 0});
        parent.GetTransform().SetRotation(Platform::Quaternion::Euler(0, 90, 0));
        parent.GetTransform().SetLocalScale({2, 2, 2});
        GameObject& moved = GameObject::Create("Moved");
        moved.GetTransform().SetPosition({1, 2, 3});

        // World stays: (1,2,3) minus (10,0,0) is (-9,2,3); turning back by 90 degrees gives
        // (-3,2,-9), and halving gives (-1.5,1,-4.5). Local stays: (1,2,3) doubled is (2,4,6),
        // turned is (6,4,-2), and adding the parent's position gives (16,4,-2).
        moved.SetParent(&parent, c.worldPositionStays);
        EXPECT_TRUE(c.expectedLocal == moved.GetTransform().LocalPosition());
        EXPECT_TRUE(c.expectedWorld == moved.GetTransform().Position());
        if (c.worldPositionStays) {
            // The parent's turn and scale must be cancelled by the local values, for example a
            // local scale of 0.5 under a scale of 2.
            EXPECT_TRUE(Platform::Vector3::one == moved.GetTransform().LossyScale());
            EXPECT_TRUE(Platform::Quaternion::identity == moved.GetTransform().Rotation());
        }
        Platform::FrameLoop::Reset();
    }
}

TEST_F(GameObjects, ReparentingIntoAnInactiveParentDisablesTheComponents) {
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    GameObject& moved = GameObject::Create("Moved");
    moved.AddComponent<Recorder>("m", journal);
    Take();
    moved.SetParent(&hidden);
    EXPECT_EQ((std::vector<std::string>{"m.OnDisable"}), Take());
    // A null parent makes the object a root again, next to Hidden, which gives the two roots
    // counted below.
    moved.SetParent(nullptr);
    EXPECT_EQ((std::vector<std::string>{"m.OnEnable"}), Take());
    EXPECT_EQ(2u, moved.GetScene().RootCount());
}

TEST_F(GameObjects, FindBySlashPathAndSiblingOrder) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& b = root.CreateChild("B");
    GameObject& c = root.CreateChild("C");
    GameObject& deep = b.CreateChild("Deep");
    EXPECT_EQ(&deep, root.Find("B/Deep"));
    EXPECT_EQ(nullptr, root.Find("B/Missing"));
    EXPECT_EQ(nullptr, root.Find(""));

    c.SetSiblingIndex(0);
    EXPECT_EQ((std::vector<GameObject*>{&c, &a, &b}), root.Children());
    // An index past the end is clamped to the last place, whereas GetChild below throws for an
    // index outside 0 to 2.
    c.SetSiblingIndex(99);
    EXPECT_EQ((std::vector<GameObject*>{&a, &b, &c}), root.Children());
    EXPECT_EQ(1u, b.GetSiblingIndex());
    EXPECT_THROW(root.GetChild(3), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace SceneTests
