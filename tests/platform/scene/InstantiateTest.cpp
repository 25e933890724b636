/*
 * Copies objects and single components through Object::Instantiate and checks what the copy shares
 * with its original. A copy is built from each component's Clone, then RemapReferences redirects
 * references that point into the copied tree, and after that the copy wakes. The helper components
 * make this order visible by noting in Awake what they see at that moment. Further tests cover
 * placement under a parent, types that can't be cloned, and marks that a copy carries until it
 * wakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstantiationMark.h"
#include "platform/scene/SceneManager.h"

namespace {

using namespace Platform;
using SceneTests::SceneTest;

/// A copyable component with a setting and a reference; on waking it notes what its reference
/// points at, so a test sees whether references were mended before the copy woke.
class Holder : public Component {
public:
    Holder(std::vector<std::string>& journal, int value) : setting(value), _journal(&journal) {}
    // Copies the journal pointer too, so original and copy write into the same journal.
    Holder(const Holder&) = default;

    int setting;
    ObjectRef<GameObject> target;

protected:
    // Runs at once when the component is added to an active object, so an original notes "none":
    // its target is assigned after that. A copy has its target by then and notes, for example,
    // "Icon@Untitled".
    void Awake() override {
        auto* object = target.Get();
        _journal->push_back(Name() + " wakes -> " +
                            (object ? object->Name() + "@" + object->GetScene().Name() : "none"));
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Holder>(*this); }
    // The copy constructor leaves target pointing at the original's object; without this call a
    // copied panel would keep referring to the original's icon. The setting is a plain value and
    // needs no remapping.
    void RemapReferences(const ObjectRemap& remap) override { remap.Remap(target); }

private:
    std::vector<std::string>* _journal;
};

/// Derives from a copyable type without copying itself: a copy would come back as a Holder.
class ForgetfulHolder : public Holder {
public:
    using Holder::Holder;
};

class Instantiate : public SceneTest {};

TEST_F(Instantiate, CopiesTheTreeWithSettingsAndReferencesIntoTheCopy) {
    auto& outside = GameObject::Create("Outside");
    auto& original = GameObject::Create("Panel");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    auto& icon = original.CreateChild("Icon");
    // Keeps the Holder on the icon from waking, in the original and in the copy, so the journal
    // ends up with one line for the whole copied tree.
    icon.SetActive(false);
    icon.GetTransform().SetLocalScale({2, 2, 2});
    auto& holder = original.AddComponent<Holder>(journal, 7);
    holder.target = &icon;
    auto& far = icon.AddComponent<Holder>(journal, 8);
    far.target = &outside;
    // Being disabled doesn't hold back Awake, which is why the copy still reports its waking
    // below.
    holder.SetEnabled(false);
    // Drops the line the original wrote when its Holder was added, leaving just what the copying
    // causes.
    Take();

    GameObject& copy = Object::Instantiate(original);

    EXPECT_EQ("Panel(Clone)", copy.Name());
    EXPECT_EQ(Vector3(1, 2, 3), copy.GetTransform().Position()) << "a root copy stands where the original stands";
    ASSERT_EQ(1u, copy.ChildCount());
    GameObject& iconCopy = copy.GetChild(0);
    EXPECT_EQ("Icon", iconCopy.Name()) << "children keep their names";
    EXPECT_FALSE(iconCopy.ActiveSelf());
    EXPECT_EQ(Vector3(2, 2, 2), iconCopy.GetTransform().LocalScale());

    auto* holderCopy = copy.GetComponent<Holder>();
    ASSERT_NE(nullptr, holderCopy);
    EXPECT_NE(&holder, holderCopy);
    EXPECT_EQ(7, holderCopy->setting);
    EXPECT_FALSE(holderCopy->Enabled()) << "the enabled switch is a setting";
    EXPECT_EQ(&iconCopy, holderCopy->target.Get()) << "a reference into the tree follows the copy";
    EXPECT_EQ(&outside, iconCopy.GetComponent<Holder>()->target.Get()) << "one leaving the tree stays";
    EXPECT_EQ(&icon, holder.target.Get()) << "the original is untouched";
    EXPECT_EQ(std::vector<std::string>{"Panel(Clone) wakes -> Icon@Untitled"}, Take())
        << "the copy wakes once complete; the inactive child sleeps";
}

TEST_F(Instantiate, AComponentCopyUnderAParentKeepsLocalOrWorldPlacement) {
    auto& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    auto& original = GameObject::Create("Item");
    original.GetTransform().SetPosition({1, 0, 0});
    auto& holder = original.AddComponent<Holder>(journal, 3);
    // A reference to the root of the copied tree, the counterpart to the child reference in the
    // test above.
    holder.target = &original;

    // Copying a component copies its whole object and returns the matching component of the copy.
    // Without the third argument the local position is kept: (1,0,0) under a parent at (10,0,0)
    // lands at (11,0,0) in the world.
    Holder& local = Object::Instantiate(holder, &parent.GetTransform());
    EXPECT_EQ(&parent, local.GetGameObject().Parent());
    EXPECT_EQ(parent.ChildCount() - 1, local.GetGameObject().GetSiblingIndex()) << "added as the last child";
    EXPECT_EQ(Vector3(11, 0, 0), local.GetTransform().Position());
    EXPECT_EQ(&local.GetGameObject(), local.target.Get()) << "a reference to the copied object itself follows it";

    // With true the world position (1,0,0) is kept instead, which makes the local position
    // (-9,0,0).
    Holder& world = Object::Instantiate(holder, &parent.GetTransform(), true);
    EXPECT_EQ(Vector3(1, 0, 0), world.GetTransform().Position());
    EXPECT_EQ(3, world.setting);
}

TEST_F(Instantiate, AComponentThatCannotBeCopiedLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
    };
    // One type has no Clone at all; the other has one that yields an object of the wrong type, and
    // sits on a child, so a failure deeper in the tree must undo the root's copy as well.
    const Case cases[] = {
        {"a type without Clone", [](GameObject& o) { o.AddComponent<SceneTests::Marker>(); }},
        {"a derived type that inherits its base's Clone",
         [this](GameObject& o) { o.CreateChild("Deep").AddComponent<ForgetfulHolder>(journal, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& original = GameObject::Create("Original");
        // This component can be copied, so it would write to the journal if the copy woke before
        // the failure was noticed.
        original.AddComponent<Holder>(journal, 1);
        c.add(original);
        Take();
        const auto roots = SceneManager::GetActiveScene()->RootCount();
        EXPECT_THROW(Object::Instantiate(original), NotSupportedException);
        // Compared before any frame runs: the failed copy must be out of the scene when the
        // exception arrives, not at the end of the frame.
        EXPECT_EQ(roots, SceneManager::GetActiveScene()->RootCount());
        EXPECT_TRUE(Take().empty()) << "no part of the half-made copy woke";
        Object::Destroy(&original);
        // Destroy just marks the original; the frame removes it before the next case counts roots.
        RunFrames(1);
    }
}

/// Notes the instantiation mark its object carries when it wakes.
class MarkReader : public Component {
public:
    MarkReader() = default;
    // Passes on the base alone, so seen starts again at "not awake" in a copy. A defaulted
    // constructor would carry over what the original read when it woke, and the test could no
    // longer tell whether the copy had woken.
    MarkReader(const MarkReader& other) : Component(other) {}
    std::string seen = "not awake";

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MarkReader>(*this); }
    void Awake() override { seen = InstantiationMark::Of(GetGameObject()); }
};

TEST_F(Instantiate, AMarkedCopyIsReadAsMarkedWhenItWakesLaterAndOnlyItsOwnTreeIs) {
    auto& original = GameObject::Create("Item");
    original.CreateChild("Part").AddComponent<MarkReader>();
    auto& parked = GameObject::Create("Parked");
    parked.SetActive(false);
    GameObject* marked = nullptr;
    {
        const InstantiationMark::Scope scope("icon");
        EXPECT_EQ(InstantiationMark::Current(), "icon");
        // The inactive parent delays Awake, which leaves time to set the mark on the finished
        // copy.
        marked = &Object::Instantiate(original, &parked.GetTransform());
        // Stores the mark on the copy itself; the scope's current mark is gone once the block
        // closes, as the next check shows. The mark is set on the root, yet the reader on the
        // child Part finds it.
        InstantiationMark::Set(*marked, InstantiationMark::Current());
    }
    EXPECT_TRUE(InstantiationMark::Current().empty());
    auto& plain = Object::Instantiate(original);
    auto* reader = marked->Find("Part")->GetComponent<MarkReader>();
    EXPECT_EQ(reader->seen, "not awake") << "under an inactive parent";
    parked.SetActive(true);
    EXPECT_EQ(reader->seen, "icon") << "it wakes after the scope closed and still reads its mark";
    EXPECT_EQ(plain.Find("Part")->GetComponent<MarkReader>()->seen, "") << "a copy made without a mark";
    EXPECT_TRUE(InstantiationMark::Has(*marked->Find("Part"), "icon"));
    EXPECT_FALSE(InstantiationMark::Has(plain, "icon"));
    EXPECT_FALSE(InstantiationMark::Has(plain, ""));
}

}  // namespace
