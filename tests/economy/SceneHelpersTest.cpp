// The scene helpers: named layers and the recursive setter, the scene's template objects, and the
// display names of the timer formats.
#include <gtest/gtest.h>

#include "economy/CustomEnumNameAttribute.h"
#include "economy/Layers.h"
#include "economy/PrefabTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;

class SceneHelpersTest : public TestSupport::FrameLoopTest {};

TEST_F(SceneHelpersTest, LayersResolveByNameAndAMissingOneGivesAnEmptyMask) {
    EXPECT_EQ(Game::Layers::UI(), 5);
    EXPECT_EQ(Game::Layers::Default(), 0);
    EXPECT_EQ(Game::Layers::Render3Dto2D(), Platform::LayerMask::NameToLayer("3D to 2D"));
    EXPECT_GE(Game::Layers::OnlyPhysics(), 8);
    EXPECT_EQ(Platform::LayerMask::NameToLayer("No such layer"), -1);
    EXPECT_EQ(Game::Layers::Mask(Game::Layers::UI()), 1u << 5);
    EXPECT_EQ(Game::Layers::Mask(-1), 0u);
    EXPECT_EQ(Game::Layers::Mask(32), 0u);
}

TEST_F(SceneHelpersTest, SetLayerReachesEveryDescendantAndClonesKeepIt) {
    auto& root = GameObject::Create("root");
    auto& child = root.CreateChild("child");
    auto& grandChild = child.CreateChild("grand child");
    auto& deepest = grandChild.CreateChild("deepest");
    auto& sibling = root.CreateChild("sibling");
    Game::Layers::SetLayer(root, Game::Layers::Render3Dto2D());
    for (GameObject* object : {&root, &child, &grandChild, &deepest, &sibling}) {
        SCOPED_TRACE(object->Name());
        EXPECT_EQ(object->Layer(), Game::Layers::Render3Dto2D());
    }
    auto& copy = Platform::Object::Instantiate(child);
    EXPECT_EQ(copy.GetChild(0).GetChild(0).Layer(), Game::Layers::Render3Dto2D());
}

class PrefabTemplatesTest : public TestSupport::FrameLoopTest {
protected:
    Game::PrefabTemplates& MakeTemplates(const std::vector<std::string>& names) {
        auto& holder = GameObject::Create("templates");
        for (const auto& name : names) {
            auto& child = holder.CreateChild(name);
            child.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
            child.CreateChild("part");
        }
        return holder.AddComponent<Game::PrefabTemplates>();
    }
};

TEST_F(PrefabTemplatesTest, TemplatesAreHiddenAndClonesAreActiveUnderTheirParent) {
    auto& templates = MakeTemplates({"StuffHint", "RedecorBoxL"});
    RunFrames(1);
    ASSERT_EQ(Game::PrefabTemplates::Instance(), &templates);
    for (auto* child : templates.GetGameObject().Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();

    auto& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    auto* clone = templates.InstantiatePrefab("RedecorBoxL", &parent.GetTransform());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->ActiveInHierarchy());
    EXPECT_EQ(clone->Parent(), &parent);
    EXPECT_EQ(clone->GetTransform().LocalPosition().y, 2.0f);
    EXPECT_EQ(clone->ChildCount(), 1u);
    EXPECT_FALSE(templates.FindTemplate("RedecorBoxL")->ActiveSelf());
    EXPECT_EQ(templates.InstantiatePrefab("NoSuchTemplate", &parent.GetTransform()), nullptr);
}

TEST_F(PrefabTemplatesTest, ARepeatedNameKeepsTheFirstAndRegistersTheLaterChildren) {
    auto& templates = MakeTemplates({"DecorationBox", "DecorationBox", "UnpackingBox"});
    auto* first = &templates.GetGameObject().GetChild(0);
    EXPECT_EQ(templates.FindTemplate("DecorationBox"), first);
    ASSERT_NE(templates.FindTemplate("UnpackingBox"), nullptr);
    for (auto* child : templates.GetGameObject().Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

TEST(CustomEnumNameAttribute, TimerFormatsCarryTheirDisplayNames) {
    using Wendax::UI::TimerFormat;
    EXPECT_EQ(Game::TimerFormatDisplayName(TimerFormat::Full).DisplayName(), "Full (D | H M | M S | S)");
    EXPECT_EQ(Game::TimerFormatDisplayName(TimerFormat::FreePaid).DisplayName(), "Free Paid (d+h | HH:MM | MM:SS | s)");
    EXPECT_EQ(Game::TimerFormatDisplayName(TimerFormat::Seconds).DisplayName(), "Seconds (SS)");
    EXPECT_EQ(Game::TimerFormatDisplayName(static_cast<TimerFormat>(42)).DisplayName(), "");
}

}  // namespace
