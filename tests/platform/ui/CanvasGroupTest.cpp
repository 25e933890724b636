/*
 * Checks how canvas groups combine their alpha, interactability and raycast blocking along a chain
 * of three objects, and how a change notice travels down that chain. The fixture builds the chain
 * anew for each test, and the tests change the groups on the upper two objects and mostly read the
 * result at the leaf, which has no group of its own. Queries walk upward from the object asked
 * about, while notices go downward from the object given. A second block adds a counting component
 * for the notices and reuses the same fixture.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupNotice.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

/// Root > Middle > Leaf, with a group on each of the upper two.
class CanvasGroups : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        root = &GameObject::Create("Root");
        middle = &root->CreateChild("Middle");
        leaf = &middle->CreateChild("Leaf");
        outer = &root->AddComponent<CanvasGroup>();
        inner = &middle->AddComponent<CanvasGroup>();
    }

    // Plain pointers to objects and components that SetUp creates through the scene calls; the
    // fixture deletes none of them.
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
};

TEST_F(CanvasGroups, NewGroupIsOpaqueInteractableAndBlocksRaycasts) {
    EXPECT_FLOAT_EQ(1.0f, outer->Alpha());
    EXPECT_TRUE(outer->Interactable());
    EXPECT_TRUE(outer->BlocksRaycasts());
    EXPECT_FALSE(outer->IgnoreParentGroups());
    // The leaf has no group, so its values come from the groups above: 1 * 1 for the alpha, and
    // true from both for the flags.
    EXPECT_FLOAT_EQ(1.0f, CanvasGroup::AlphaInHierarchy(*leaf));
    EXPECT_TRUE(CanvasGroup::InteractableInHierarchy(*leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsInHierarchy(*leaf));
}

TEST_F(CanvasGroups, AlphaIsClampedToTheUnitRange) {
    struct Case {
        float set, expected;
    } cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        outer->SetAlpha(c.set);
        EXPECT_FLOAT_EQ(c.expected, outer->Alpha());
    }
}

TEST_F(CanvasGroups, AlphasMultiplyDownTheTree) {
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.4f);
    // 0.5 from the root times 0.4 from the middle gives 0.2 at the leaf. The root sees its own 0.5
    // alone.
    EXPECT_FLOAT_EQ(0.2f, CanvasGroup::AlphaInHierarchy(*leaf));
    EXPECT_FLOAT_EQ(0.5f, CanvasGroup::AlphaInHierarchy(*root)) << "groups below do not reach up";

    // A second group on the root multiplies in beside the first: 0.5 * 0.5 * 0.4 = 0.1.
    root->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(0.1f, CanvasGroup::AlphaInHierarchy(*leaf)) << "every group on an object counts";
}

TEST_F(CanvasGroups, IgnoringParentGroupsCutsTheChain) {
    outer->SetAlpha(0.5f);
    outer->SetInteractable(false);
    outer->SetBlocksRaycasts(false);
    inner->SetAlpha(0.8f);
    // The inner group still allows both, so a single refusal higher up is enough to turn the
    // result false.
    EXPECT_FALSE(CanvasGroup::InteractableInHierarchy(*leaf));
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsInHierarchy(*leaf));

    // From here the walk ends at the middle object: the alpha is 0.8 instead of 0.5 * 0.8 = 0.4,
    // and the root's two refusals no longer count.
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(0.8f, CanvasGroup::AlphaInHierarchy(*leaf));
    EXPECT_TRUE(CanvasGroup::InteractableInHierarchy(*leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsInHierarchy(*leaf));

    inner->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::InteractableInHierarchy(*leaf)) << "the cutting group itself still counts";
}

TEST_F(CanvasGroups, DisabledGroupsHaveNoEffect) {
    outer->SetAlpha(0.5f);
    outer->SetInteractable(false);
    outer->SetBlocksRaycasts(false);
    outer->SetEnabled(false);
    // The flag is set on a group that is then disabled. With the outer group disabled too, nothing
    // counts yet; the flag is put to the test once the outer group comes back.
    inner->SetIgnoreParentGroups(true);
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(1.0f, CanvasGroup::AlphaInHierarchy(*leaf));
    EXPECT_TRUE(CanvasGroup::InteractableInHierarchy(*leaf));

    outer->SetEnabled(true);
    EXPECT_FLOAT_EQ(0.5f, CanvasGroup::AlphaInHierarchy(*leaf)) << "a disabled group does not cut the chain";
    EXPECT_FALSE(CanvasGroup::InteractableInHierarchy(*leaf));
}

TEST_F(CanvasGroups, RaycastsReachAGraphicOnlyWhenEveryPartAllows) {
    auto& image = leaf->AddComponent<Image>();
    EXPECT_TRUE(image.ReceivesRaycasts());
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. Each is handed the
        // group, the parent and the image, and changes one of them.
        void (*block)(CanvasGroup& outer, GameObject& middle, Image& image);
    } cases[] = {
        {"not a raycast target", [](CanvasGroup&, GameObject&, Image& i) { i.SetRaycastTarget(false); }},
        {"group lets raycasts through", [](CanvasGroup& g, GameObject&, Image&) { g.SetBlocksRaycasts(false); }},
        {"disabled", [](CanvasGroup&, GameObject&, Image& i) { i.SetEnabled(false); }},
        {"inactive", [](CanvasGroup&, GameObject& m, Image&) { m.SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.block(*outer, *middle, image);
        EXPECT_FALSE(image.ReceivesRaycasts());
        // All four switches are put back whichever one the case changed, so the check after them
        // also proves that the blocked state was not lasting and the next case starts receptive.
        image.SetRaycastTarget(true);
        image.SetEnabled(true);
        outer->SetBlocksRaycasts(true);
        middle->SetActive(true);
        EXPECT_TRUE(image.ReceivesRaycasts());
    }
}

}  // namespace

namespace {

/// Counts the notices it is given.
class NoticeCounter final : public Component, public ICanvasGroupChangedHandler {
public:
    NoticeCounter() = default;
    // Copies the component base but not the count, so a cloned counter starts at 0.
    NoticeCounter(const NoticeCounter& other) : Component(other) {}
    void OnCanvasGroupChanged() override { ++notices; }
    int notices = 0;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NoticeCounter>(*this); }
};

TEST_F(CanvasGroups, ANoticeReachesTheActiveHandlersAtAndBelowTheObject) {
    auto& atMiddle = middle->AddComponent<NoticeCounter>();
    auto& atLeaf = leaf->AddComponent<NoticeCounter>();
    auto& above = root->AddComponent<NoticeCounter>();
    auto& hidden = middle->CreateChild("Hidden");
    auto& atHidden = hidden.AddComponent<NoticeCounter>();
    // Hidden lies below the notified object, so its inactive state is the one reason left for it
    // to hear nothing.
    hidden.SetActive(false);

    // Starting at the middle separates the directions: the counter on the root stays at 0 while
    // the middle and the leaf each count one.
    CanvasGroupNotice::Notify(*middle);
    EXPECT_EQ(atMiddle.notices, 1);
    EXPECT_EQ(atLeaf.notices, 1);
    EXPECT_EQ(above.notices, 0) << "not above the object";
    EXPECT_EQ(atHidden.notices, 0) << "nor to an inactive one";
}

}  // namespace
