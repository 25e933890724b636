// The gift controllers over the shipped templates: the box's triggers and its open animation's
// events, the completion effects, the gift view's fill material and its fog-free camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogueSceneTypes.h"
#include "catalogue/GiftBoxController.h"
#include "catalogue/GiftItemController.h"
#include "catalogue/UI3DGiftView.h"
#include "platform/animation/AnimationSceneTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTypes.h"
#include "support/ContentFile.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/GiftBox.h"
#include "ui/kit/KitSceneTypes.h"
#include "ui/kit/Vfx.h"

namespace {

using Game::GiftType;
using Platform::GameObject;

// Builds gift scenes by hand, steps them in frames and reads the result back from transforms,
// materials, animator states and particle systems. SetUp registers the scene types and the shipped
// template texts first, because everything a test instantiates or a controller loads by path
// depends on them. MakeBoxScene wires the box controller's fields as a scene would, while the item
// tests add their controller to a bare rectangle. Scene time moves only through Play, Advance and
// RunFrames, so each check holds for a known moment. Warnings raised meanwhile collect in the
// fixture.
class GiftControllersTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::RenderSceneTypes::Register();
        Platform::AnimationSceneTypes::Register();
        Platform::UiSceneTypes::Register();
        Wendax::UI::KitSceneTypes::Register();
        Game::CatalogueSceneTypes::Register();
        // The resource name drops the ".json" of the file, because the controllers look templates
        // up by that bare path. An empty text is a fatal failure that leaves SetUp at once, and
        // googletest then skips the test body.
        for (const char* name : {"GiftBox_TempGift1", "GiftBox_TempGift2", "GiftItem_TempGift1", "GiftItem_TempGift2"}) {
            const auto text = TestSupport::ContentFile(std::string("Gift/") + name + ".json");
            ASSERT_FALSE(text.empty()) << name;
            Platform::Resources::RegisterText(std::string("Gift/") + name, text);
        }
        // The listener captures the fixture, so its subscription is a member. It is declared after
        // the message list and is therefore destroyed before it. Other log types are ignored.
        logged = Platform::Console::AddListener([this](const Platform::ConsoleEntry& entry) {
            if (entry.Type == Platform::LogType::Warning) warnings.push_back(entry.Message);
        });
    }
    /// `seconds` of frames of 10 ms.
    void Play(double seconds) {
        // The small slack absorbs the rounding of repeated 0.01 steps: for 0.45 s the sum after 45
        // frames may lie just under 0.45, and a bare comparison would then run a 46th frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Advance(10);
    }
    static float Float(const Platform::Material& material, const char* name) { return material.GetFloat(Platform::Material::PropertyToID(name)); }

    std::vector<std::string> warnings;
    Platform::Subscription logged;
};

/// A gift box controller over a copy of the shipped box template, as a scene would hold it.
struct BoxScene {
    // These pointers own nothing; the scene's objects do. The box and the animator come from
    // component lookups on the template copy and may be null, so a test asserts them before use.
    Game::GiftBoxController* controller;
    Wendax::UI::GiftBox* box;
    Platform::Animator* animator;
    Wendax::UI::Vfx* openVfx;
    GameObject* holder;
};

BoxScene MakeBoxScene() {
    auto& root = GameObject::Create("GiftScene");
    // A layer is set on the root so that a gift which took over the controller's layer can be told
    // from one that kept its own.
    root.SetLayer(5);
    auto& controller = root.AddComponent<Game::GiftBoxController>();
    auto& box = Platform::Assets::SceneObjectResources::Instantiate("Gift/GiftBox_TempGift1", &root.GetTransform());
    auto& holder = root.CreateChild("Holder");
    // The holder starts hidden, so finding it active later shows that the opening has revealed the
    // gift.
    holder.SetActive(false);
    auto& vfxObject = root.CreateChild("OpenVfx");
    // Stopped and cleared up front, so that a playing effect can only come from the open
    // animation's event.
    vfxObject.AddComponent<Platform::ParticleSystem>().Stop(true, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    auto& vfx = vfxObject.AddComponent<Wendax::UI::Vfx>();
    controller._giftBox = box.GetComponent<Wendax::UI::GiftBox>();
    controller._giftHolder = &holder;
    controller._openGiftBoxVfx = &vfx;
    return {&controller, box.GetComponent<Wendax::UI::GiftBox>(), box.GetComponent<Platform::Animator>(), &vfx, &holder};
}

TEST_F(GiftControllersTest, TheBoxOpensThroughItsAnimationEventsOntoTheTurningGift) {
    const auto scene = MakeBoxScene();
    ASSERT_NE(scene.box, nullptr);
    ASSERT_NE(scene.animator, nullptr);
    // The gift goes under the holder at once, without a frame, while the box stays the visible
    // object until the animation's second event.
    scene.controller->SetGift(GiftType::TempGift2);
    EXPECT_EQ(scene.controller->GiftTitle(), "Second Gift");
    ASSERT_EQ(scene.holder->ChildCount(), 1u);
    EXPECT_EQ(scene.holder->GetChild(0).GetChild(0).Layer(), 5) << "the gift takes the controller's layer, children too";

    int opened = 0;
    scene.controller->OpenGiftBoxWithAnimation([&] { ++opened; });
    // The animator needs a frame before its current state is the open one; the effect must still
    // be silent then, as its event comes later.
    RunFrames(1);
    EXPECT_TRUE(scene.animator->GetCurrentAnimatorStateInfo(0).IsName("Open_Result"));
    EXPECT_FALSE(scene.openVfx->ParticleSystem()->IsPlaying());
    // Growth ends at 0.4 s, so this leaves a margin for the scale check, yet stops short of the
    // second event: the callback count is still 0.
    Play(0.45);
    EXPECT_TRUE(scene.openVfx->ParticleSystem()->IsPlaying()) << "the first event plays the open effect";
    EXPECT_NEAR(scene.box->GetTransform().LocalScale().x, 1.5f, 1e-4f) << "grown after 0.2 s over 0.2 s";
    EXPECT_EQ(opened, 0);
    Play(0.4);
    EXPECT_EQ(opened, 1) << "the second event shows the gift and calls back";
    EXPECT_FALSE(scene.box->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene.holder->ActiveSelf());
    const auto turned = scene.holder->GetTransform().LocalRotation();
    Play(0.5);
    // The dot product of two unit rotations is the cosine of half the angle between them, so it
    // drops below 0.9999 once the gift has turned by about 1.6 degrees.
    EXPECT_LT(Platform::Quaternion::Dot(turned, scene.holder->GetTransform().LocalRotation()), 0.9999f) << "the gift keeps turning";
    Play(1.5);
    EXPECT_EQ(opened, 1) << "each kept action runs once";
}

TEST_F(GiftControllersTest, AnUnreadableBoxTemplateIsAWarningNamingItsPath) {
    const auto scene = MakeBoxScene();
    // MakeBoxScene has already instantiated this path, so loaded templates are dropped before the
    // broken text takes its place; otherwise a kept template could hide it.
    Platform::Assets::SceneObjectResources::UnloadAll();
    Platform::Resources::RegisterText("Gift/GiftBox_TempGift1", "not a document");
    // Only what SetGift itself logs may count towards the single expected warning.
    warnings.clear();
    scene.controller->SetGift(GiftType::TempGift1);
    EXPECT_EQ(scene.holder->ChildCount(), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Gift/GiftBox_TempGift1"), std::string::npos) << warnings[0];
    // The title depends on the gift type, not on the template, so it is right even when no gift
    // could be built.
    EXPECT_EQ(scene.controller->GiftTitle(), "First Gift");
}

TEST_F(GiftControllersTest, CompletingTheBoxFillsItBlinksBouncesAndIdles) {
    const auto scene = MakeBoxScene();
    auto& label = scene.controller->GetGameObject().CreateChild("Progress");
    label.AddComponent<Platform::RectTransform>();
    scene.controller->_progressView = &label.AddComponent<Platform::Text>();
    auto& idleObject = scene.box->GetGameObject().CreateChild("Idle");
    auto& idle = idleObject.AddComponent<Platform::ParticleSystem>();
    idle.Stop(true, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    scene.box->_idleVfx = &idle;
    RunFrames(1);
    // The same material is read through this reference after every step, so the box has to keep
    // writing its fill and overlay values into it.
    const auto& material = *scene.box->_renderer->GetMaterial();

    scene.controller->SetProgressWithAnimation(0.5f, 0, 0.2f);
    // Long enough for the 0.2 s fill and the 0.3 s that the sequence runs on after it.
    Play(0.6);
    EXPECT_FLOAT_EQ(Float(material, "_FillState"), 0.5f);
    EXPECT_FALSE(scene.box->IsFilled());

    scene.controller->SetProgressWithAnimation(1.0f, 0, 0.2f);
    // Blink and bounce both return to where they began, so the end values alone would not show
    // that they happened. The peaks are gathered frame by frame over 1.2 s.
    float highestOverlay = 0, largest = 0;
    for (int i = 0; i < 120; ++i) {
        Advance(10);
        highestOverlay = std::max(highestOverlay, Float(material, "_LerpValue"));
        largest = std::max(largest, scene.box->GetTransform().LocalScale().x);
    }
    EXPECT_FLOAT_EQ(Float(material, "_FillState"), 1.0f);
    EXPECT_TRUE(scene.box->IsFilled());
    EXPECT_EQ(material.GetColor(Platform::Material::PropertyToID("_FillColor")), Platform::Color::white);
    EXPECT_GT(highestOverlay, 0.9f) << "the blink reaches 1";
    EXPECT_FLOAT_EQ(Float(material, "_LerpValue"), 0.0f) << "and comes back";
    // Sampling every 10 ms can step over the exact peak, hence the wide tolerance here and the 0.9
    // limit for the overlay.
    EXPECT_NEAR(largest, 1.6f, 0.05f);
    EXPECT_NEAR(scene.box->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(scene.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(idle.IsPlaying()) << "the idle effect plays 0.1 s after the idle";
    EXPECT_LT(scene.controller->_progressView->GetColor().a, 0.01f) << "the progress view faded out";

    // Called on the box directly with false, this enters "Open", whereas opening through the
    // controller ends up in "Open_Result".
    scene.box->PlayOpen(false, {}, {});
    RunFrames(1);
    EXPECT_TRUE(scene.animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // Emission is what must end; the check says nothing of particles that are already out.
    EXPECT_FALSE(idle.IsEmitting()) << "opening stops the idle effect";
}

TEST_F(GiftControllersTest, TheItemViewIsStretchedOverTheControllerAndCarriesTheFillInItsMaterial) {
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Platform::RectTransform>().SetSizeDelta({300, 300});
    auto& object = canvas.CreateChild("GiftItem");
    object.AddComponent<Platform::RectTransform>().SetSizeDelta({200, 100});
    auto& controller = object.AddComponent<Game::GiftItemController>();
    // Progress is set while there is no view yet, so the controller has to keep it and pass it on
    // when SetGift creates one.
    controller.SetProgress(0.25f);
    controller.SetGift(GiftType::TempGift2);
    EXPECT_TRUE(warnings.empty());
    auto* view = controller.Gift();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(controller.GiftTitle(), "Second Gift");
    EXPECT_FLOAT_EQ(view->Progress(), 0.25f) << "the view takes the controller's progress";
    const auto* rect = view->GetComponent<Platform::RectTransform>();
    // The canvas is 300 by 300, so a view stretched over the wrong parent would not measure 200 by
    // 100.
    EXPECT_EQ(rect->GetRect().Size(), Platform::Vector2(200, 100)) << "stretched over the controller";
    RunFrames(1);
    ASSERT_NE(view->GiftObjectTransform(), nullptr) << "the holder's first child";
    EXPECT_EQ(view->GetTexture(), view->RenderTexture());
    EXPECT_EQ(view->RenderTexture()->Width(), 512);

    view->SetBottomBound(0.2f);
    view->SetTopBound(0.6f);
    view->SetProgress(0.5f);
    const auto& drawn = *view->MaterialForRendering();
    EXPECT_NE(&drawn, view->GetMaterial().get()) << "a copy of its own";
    // The fill runs between the bounds: 0.2 + 0.5 * (0.6 - 0.2) = 0.4. Below, a progress of -0.5
    // is clamped to 0 and gives the bottom bound, 0.2.
    EXPECT_NEAR(Float(drawn, "_FillProgress"), 0.4f, 1e-6f);
    view->SetProgress(-0.5f);
    EXPECT_EQ(view->Progress(), 0.0f);
    EXPECT_NEAR(Float(*view->MaterialForRendering(), "_FillProgress"), 0.2f, 1e-6f);
    auto replaced = std::make_shared<Platform::Material>("Other");
    view->SetMaterial(replaced);
    EXPECT_EQ(view->MaterialForRendering()->Name(), "Other") << "a new copy of the new material";
    EXPECT_FALSE(replaced->HasProperty(Platform::Material::PropertyToID("_FillProgress"))) << "the shared one stays as it was";

    object.SetActive(false);
    EXPECT_EQ(view->GetTexture(), nullptr);
    // ActiveSelf reads the camera object's own flag, so the view must have switched it off itself;
    // an inactive parent would not be enough.
    EXPECT_FALSE(view->_camera->GetGameObject().ActiveSelf());
}

TEST_F(GiftControllersTest, TheItemWithoutAViewTakesTheDefaultAndCompletesWithABounceAndATurn) {
    auto& templates = GameObject::Create("Templates");
    // Under an inactive parent the default gift is a mere template and does not run as a view of
    // its own.
    templates.SetActive(false);
    auto& defaultGift = Platform::Object::Instantiate(
        *Platform::Assets::SceneObjectResources::Load("Gift/GiftItem_TempGift1").GetComponent<Game::UI3DGiftView>(), &templates.GetTransform());
    auto& object = GameObject::Create("GiftItem");
    object.AddComponent<Platform::RectTransform>().SetSizeDelta({100, 100});
    auto& controller = object.AddComponent<Game::GiftItemController>();
    controller._defaultGift = &defaultGift;
    // The default is taken when the controller starts, which needs a frame. No gift type was set,
    // so the title stays empty.
    RunFrames(1);
    auto* view = controller.Gift();
    ASSERT_NE(view, nullptr) << "started without a view";
    EXPECT_EQ(controller.GiftTitle(), "");
    // Lowered first, so that completion raising it to 1 can be seen.
    view->SetTopBound(0.5f);

    controller.SetProgressWithAnimation(1, 0, 0.1f);
    auto* rect = view->GetComponent<Platform::RectTransform>();
    float widest = 0;
    // 0.1 s of fill, then 0.52 s of bounce.
    for (int i = 0; i < 80; ++i) {
        Advance(10);
        // The bounce shows in the rectangle's width: from 100 to about 140 and back.
        widest = std::max(widest, rect->GetRect().width);
    }
    EXPECT_FLOAT_EQ(view->TopBound(), 1.0f);
    EXPECT_FLOAT_EQ(view->Progress(), 1.0f);
    EXPECT_NEAR(widest, 140.0f, 3.0f);
    EXPECT_NEAR(rect->GetRect().width, 100.0f, 1e-3f);
    const auto turned = view->GiftObjectTransform()->LocalRotation();
    Play(0.3);
    EXPECT_LT(Platform::Quaternion::Dot(turned, view->GiftObjectTransform()->LocalRotation()), 0.9999f);

    int called = 0;
    // An item has no box to open, so the callback runs inside the call, before any frame.
    controller.OpenGiftBoxWithAnimation([&] { ++called; });
    EXPECT_EQ(called, 1);
}

/// Records the scene's fog at each camera render.
class FogRecorder final : public Platform::IRenderer {
public:
    // The fog is read during the render because the view puts it back afterwards; a look after the
    // frame would see only the restored value.
    void RenderCamera(const Platform::CameraView&, Platform::RenderTexture*) override { fogAtRender.push_back(Platform::RenderSettings::Fog()); }
    void Blit(const Platform::RenderTexture&, Platform::RenderTexture&, const Platform::Material*, int) override {}
    std::vector<bool> fogAtRender;
};

TEST_F(GiftControllersTest, TheGiftCameraRendersWithoutFogAndRestoresIt) {
    auto recorder = std::make_shared<FogRecorder>();
    Platform::Graphics::SetRenderer(recorder);
    auto& view = Platform::Assets::SceneObjectResources::Instantiate("Gift/GiftItem_TempGift1");
    // Both settings are needed: with fog off alone, restoring it could not be told from leaving it
    // off, and with fog on alone, a view that simply turned it on afterwards would pass.
    for (const bool fog : {true, false}) {
        SCOPED_TRACE(fog);
        recorder->fogAtRender.clear();
        Platform::RenderSettings::SetFog(fog);
        RunFrames(2);
        ASSERT_EQ(recorder->fogAtRender.size(), 2u) << "the view's camera renders every frame";
        EXPECT_FALSE(recorder->fogAtRender[0]);
        EXPECT_FALSE(recorder->fogAtRender[1]);
        EXPECT_EQ(Platform::RenderSettings::Fog(), fog);
    }
    view.SetActive(false);
    recorder->fogAtRender.clear();
    RunFrames(1);
    EXPECT_TRUE(recorder->fogAtRender.empty()) << "a disabled view draws nothing";
    // The renderer was set through a static call and outlives this test's local pointer, so it is
    // taken off again.
    Platform::Graphics::SetRenderer(nullptr);
}

}  // namespace
