// The scene helpers: named layers and the recursive setter, the scene's template objects, and the
// display names of the timer formats.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "economy/CustomEnumNameAttribute.h"
#include "economy/Layers.h"
#include "economy/MatrixEffect.h"
#include "economy/PrefabTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;

// Checks helpers that shape a scene: layer lookup and the setter that walks a hierarchy, template
// objects that are hidden and cloned by name, a camera effect that feeds noise to shaders, and the
// display names of timer formats. The scene tests build real objects, run frames where the code
// needs them, and read back the state. The template tests share a fixture that builds a holder
// with named children, while the display names are checked without a frame loop.
class SceneHelpersTest : public TestSupport::FrameLoopTest {};

TEST_F(SceneHelpersTest, LayersResolveByNameAndAMissingOneGivesAnEmptyMask) {
    EXPECT_EQ(Game::Layers::UI(), 5);
    EXPECT_EQ(Game::Layers::Default(), 0);
    EXPECT_EQ(Game::Layers::Render3Dto2D(), Platform::LayerMask::NameToLayer("3D to 2D"));
    // A lower bound of 8 also fails when the name is not found, because a missing layer resolves
    // to -1.
    EXPECT_GE(Game::Layers::OnlyPhysics(), 8);
    EXPECT_EQ(Platform::LayerMask::NameToLayer("No such layer"), -1);
    EXPECT_EQ(Game::Layers::Mask(Game::Layers::UI()), 1u << 5);
    // -1 is what a failed name lookup gives. Shifting a 32-bit one by -1 or by 32 is undefined in
    // C++, so the helper must answer both with an empty mask before it shifts.
    EXPECT_EQ(Game::Layers::Mask(-1), 0u);
    EXPECT_EQ(Game::Layers::Mask(32), 0u);
}

TEST_F(SceneHelpersTest, SetLayerReachesEveryDescendantAndClonesKeepIt) {
    auto& root = GameObject::Create("root");
    auto& child = root.CreateChild("child");
    auto& grandChild = child.CreateChild("grand child");
    auto& deepest = grandChild.CreateChild("deepest");
    auto& sibling = root.CreateChild("sibling");
    // The one call comes after the whole tree is built and names only the root, so the layers read
    // below on three deeper levels and on a second branch come from the recursion.
    Game::Layers::SetLayer(root, Game::Layers::Render3Dto2D());
    for (GameObject* object : {&root, &child, &grandChild, &deepest, &sibling}) {
        SCOPED_TRACE(object->Name());
        EXPECT_EQ(object->Layer(), Game::Layers::Render3Dto2D());
    }
    // The clone is taken from the middle of the tree, so its first grandchild is the copy of the
    // deepest object.
    auto& copy = Platform::Object::Instantiate(child);
    EXPECT_EQ(copy.GetChild(0).GetChild(0).Layer(), Game::Layers::Render3Dto2D());
}

class PrefabTemplatesTest : public TestSupport::FrameLoopTest {
protected:
    // Builds one child per name, each with a known local position and one nested part, so that a
    // clone can be checked for both. A name may be repeated.
    Game::PrefabTemplates& MakeTemplates(const std::vector<std::string>& names) {
        auto& holder = GameObject::Create("templates");
        for (const auto& name : names) {
            auto& child = holder.CreateChild(name);
            child.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
            child.CreateChild("part");
        }
        // The component is added last, so the children are already there when it looks for them.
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
    // The clone keeps the template's local position under its new parent.
    EXPECT_EQ(clone->GetTransform().LocalPosition().y, 2.0f);
    EXPECT_EQ(clone->ChildCount(), 1u);
    // Only the clone is switched on; the template stays inactive for the next use.
    EXPECT_FALSE(templates.FindTemplate("RedecorBoxL")->ActiveSelf());
    EXPECT_EQ(templates.InstantiatePrefab("NoSuchTemplate", &parent.GetTransform()), nullptr);
}

TEST_F(PrefabTemplatesTest, ARepeatedNameKeepsTheFirstAndRegistersTheLaterChildren) {
    auto& templates = MakeTemplates({"DecorationBox", "DecorationBox", "UnpackingBox"});
    auto* first = &templates.GetGameObject().GetChild(0);
    // No frame is run before this lookup, so the templates are registered by the time the
    // component has been added.
    EXPECT_EQ(templates.FindTemplate("DecorationBox"), first);
    ASSERT_NE(templates.FindTemplate("UnpackingBox"), nullptr);
    // The second child of the same name is hidden too, although a lookup by that name gives the
    // first.
    for (auto* child : templates.GetGameObject().Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

TEST_F(SceneHelpersTest, TheMatrixEffectBindsItsNoiseAndRenewsTheSeedSixTimesASecond) {
    auto& object = GameObject::Create("effect");
    auto& camera = object.AddComponent<Platform::Camera>();
    auto& effect = object.AddComponent<Game::MatrixEffect>();
    // The inputs are assigned before the first frame; the noise, the bindings and the command
    // buffer are read after it.
    effect._camera = &camera;
    effect._fontTexture = std::make_shared<Platform::Texture2D>(8, 8);
    effect._whiteNoiseGenerator = std::make_shared<Platform::ComputeShader>("white_noise_generator");
    RunFrames(1);

    const auto& noise = effect.WhiteNoise();
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(noise->Width(), 512);
    EXPECT_EQ(noise->Depth(), 0);
    EXPECT_TRUE(noise->enableRandomWrite && noise->IsCreated());
    EXPECT_EQ(noise->filterMode, Platform::FilterMode::Point);
    EXPECT_EQ(effect._whiteNoiseGenerator->GetTexture(0, "_white_noise"), noise);
    EXPECT_EQ(Platform::Shader::GetGlobalTexture(Platform::Shader::PropertyToID("global_white_noise")), noise);
    EXPECT_EQ(Platform::Shader::GetGlobalTexture(Game::MatrixEffect::GlobalFontTexture()), effect._fontTexture);
    const auto buffers = camera.GetCommandBuffers(Platform::CameraEvent::AfterEverything);
    ASSERT_EQ(buffers.size(), 1u);
    EXPECT_EQ(buffers[0]->name, "ScreenSpaceMatrixPass");
    ASSERT_EQ(buffers[0]->Commands().size(), 1u);
    EXPECT_EQ(buffers[0]->Commands()[0].x, 64);
    EXPECT_EQ(buffers[0]->Commands()[0].z, 1);

    // Frames of 1/60 s: the seed is ceil(time x 6), so it holds for ten frames and then moves on.
    std::vector<int> seeds;
    // The loop covers one second, in which time x 6 grows by 0.1 a frame. Starting at 0 the
    // samples give 1 to 6, six values; starting just after a step they touch a seventh.
    for (int frame = 0; frame < 60; ++frame) {
        Advance(1000.0 / 60.0);
        seeds.push_back(effect._whiteNoiseGenerator->GetInt("_session_rand_seed"));
    }
    std::set<int> distinct(seeds.begin(), seeds.end());
    EXPECT_GE(distinct.size(), 6u);
    EXPECT_LE(distinct.size(), 7u);
    // A step of 0.1 cannot lift the ceiling by two, so a larger jump would mean a skipped seed.
    for (std::size_t i = 1; i < seeds.size(); ++i) EXPECT_LE(seeds[i] - seeds[i - 1], 1);
}

TEST(CustomEnumNameAttribute, TimerFormatsCarryTheirDisplayNames) {
    using Wendax::UI::TimerFormat;
    EXPECT_EQ(Game::TimerFormatDisplayName(TimerFormat::Full).DisplayName(), "Full (D | H M | M S | S)");
    EXPECT_EQ(Game::TimerFormatDisplayName(TimerFormat::FreePaid).DisplayName(), "Free Paid (d+h | HH:MM | MM:SS | s)");
    EXPECT_EQ(Game::TimerFormatDisplayName(TimerFormat::Seconds).DisplayName(), "Seconds (SS)");
    // A value outside the enum gives an empty name.
    EXPECT_EQ(Game::TimerFormatDisplayName(static_cast<TimerFormat>(42)).DisplayName(), "");
}

}  // namespace
