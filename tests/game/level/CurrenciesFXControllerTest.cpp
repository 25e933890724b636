// The currency effect of the level HUD: the "+amount$" label placed over its world point and kept
// there while the camera moves, its rise on unscaled time, and the effects kept for reuse.
#include "game/level/CurrenciesFXController.h"

#include <gtest/gtest.h>

#include "game/level/CurrencyFX.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CurrenciesFXController;
using Game::CurrencyFX;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

const Platform::Color Outline{0.1f, 0.2f, 0.3f, 1.0f};
const Platform::Color LabelColour{1.0f, 0.9f, 0.2f, 1.0f};

// A 1080 x 1920 screen; an orthographic room camera of size 10 looking along +z from (0, 0, -10);
// an overlay canvas whose effect area is centred on the screen, so the screen's centre is its
// local (0, 0).
class CurrenciesFXControllerTest : public TestSupport::FrameLoopTest {
protected:
    // Builds the scene from the outside in. The template must be complete, with its label and
    // outline colour set, before the controller is given it.
    CurrenciesFXControllerTest() {
        roomCamera.SetOrthographic(true);
        roomCamera.SetOrthographicSize(10.0f);
        roomCamera.GetTransform().SetPosition({0, 0, -10});
        auto& canvasObject = GameObject::Create("LevelCanvas");
        canvasObject.AddComponent<Platform::RectTransform>();
        canvasObject.AddComponent<Platform::Canvas>();
        auto& area = GameObject::Create("CurrenciesFX");
        area.SetParent(&canvasObject);
        area.AddComponent<Platform::RectTransform>();
        area.GetTransform().SetPosition({540, 960, 0});

        auto& templateObject = GameObject::Create("CurrencyFX");
        templateObject.SetParent(&area);
        templateObject.AddComponent<Platform::RectTransform>();
        auto& labelObject = GameObject::Create("Value");
        labelObject.SetParent(&templateObject);
        // The offset here and the 0.3 alpha below are deliberately not the values of a label at
        // rest, so the first test can tell that playing an effect resets them to (0, 0) and 1.
        labelObject.AddComponent<Platform::RectTransform>().SetAnchoredPosition({7, 7});
        auto& label = labelObject.AddComponent<Platform::Text>();
        label.SetColor(LabelColour.WithAlpha(0.3f));
        // Two outlines, so that a controller colouring just the first one found would fail the
        // loops over them.
        labelObject.AddComponent<Platform::Outline>();
        labelObject.AddComponent<Platform::Outline>();
        auto& effectTemplate = templateObject.AddComponent<CurrencyFX>();
        effectTemplate.SetValue(&label);
        effectTemplate.SetOutlineColor(Outline);
        // The template itself stays hidden, so an effect made from it has to be activated when it
        // is played.
        templateObject.SetActive(false);

        controller = &area.AddComponent<CurrenciesFXController>(&effectTemplate);
        controller->SetWorldCamera(&roomCamera);
    }

    static Platform::Text& LabelOf(const CurrencyFX& effect) { return *effect.Value(); }
    // The component must sit on an object with a RectTransform; the pointer is used unchecked.
    static Vector2 Anchored(const Platform::Component& c) { return c.GetComponent<Platform::RectTransform>()->AnchoredPosition(); }

    // Created by its member initialiser, so it already exists when the constructor body sets it
    // up.
    Platform::Camera& roomCamera = GameObject::Create("RoomCamera").AddComponent<Platform::Camera>();
    CurrenciesFXController* controller = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(CurrenciesFXControllerTest, TheLabelShowsTheAmountOverItsWorldPointAndFollowsTheCamera) {
    // The view is 11.25 units wide and 20 high on a 1080 x 1920 screen. That puts the point at 2 /
    // 11.25 × 1080 = 192 and 3 / 20 × 1920 = 288 from the centre.
    CurrencyFX* effect = controller->PlayFx({2, 3, 0}, 25);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    EXPECT_EQ(effect->GetTransform().Parent(), &controller->GetTransform());
    auto& label = LabelOf(*effect);
    EXPECT_EQ(label.GetText(), "+25$");
    // 2 units right of a view 2 × 10 × 0.5625 wide, 3 up of one 20 high.
    ExpectNear(Anchored(*effect), {192.0f, 288.0f});

    // Prepared: the label at rest, opaque, its outlines in the effect's colour.
    ExpectNear(Anchored(label), {0, 0});
    EXPECT_EQ(label.GetTransform().LocalScale(), Vector3::one);
    EXPECT_FLOAT_EQ(label.GetColor().a, 1.0f);
    for (auto* outline : label.GetComponents<Platform::Outline>()) EXPECT_EQ(outline->EffectColor(), Outline);

    // The point now lies 1 right and 5 up of the camera, which gives 1 / 11.25 × 1080 = 96 and 5 /
    // 20 × 1920 = 480. One frame must be enough for the effect to catch up.
    roomCamera.GetTransform().SetPosition({1, -2, -10});
    RunFrames(1);
    ExpectNear(Anchored(*effect), {96.0f, 480.0f});
}

// Looks at one effect at 150, 400 and 600 ms: rising and opaque, then partly faded and still
// running, then finished and cached.
TEST_F(CurrenciesFXControllerTest, TheLabelRisesGrowsAndFadesOnUnscaledTimeThenTheEffectIsCached) {
    Platform::FrameLoop::Instance().SetTimeScale(0.0f);  // a paused game still shows its rewards
    CurrencyFX* effect = controller->PlayFx({0, 0, 0}, 7);
    ASSERT_NE(effect, nullptr);
    auto& label = LabelOf(*effect);
    Advance(150);
    EXPECT_GT(Anchored(label).y, 0.0f);
    EXPECT_LT(Anchored(label).y, CurrencyFX::RiseHeight);
    EXPECT_FLOAT_EQ(label.GetColor().a, 1.0f) << "the fade is in the second half";
    Advance(250);
    EXPECT_GT(label.GetColor().a, 0.0f);
    EXPECT_LT(label.GetColor().a, 1.0f);
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    // A running effect is not counted as cached, so it cannot be handed out again before its rise
    // has ended.
    EXPECT_EQ(controller->CachedCount(), 0u);

    Advance(200);
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    EXPECT_EQ(controller->CachedCount(), 1u);
    // The label is left as the animation ended, raised, scaled and transparent. It is the next
    // play that must put it back at rest.
    ExpectNear(Anchored(label), {0, CurrencyFX::RiseHeight});
    EXPECT_EQ(label.GetTransform().LocalScale(), Vector3::one * CurrencyFX::RiseScale);
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.0f);
    // The outlines do not end in their own colour: they have gone over to the label's colour and
    // faded out with it.
    for (auto* outline : label.GetComponents<Platform::Outline>()) EXPECT_EQ(outline->EffectColor(), LabelColour.WithAlpha(0.0f));
}

TEST_F(CurrenciesFXControllerTest, FinishedEffectsAreReusedMostRecentFirst) {
    CurrencyFX* first = controller->PlayFx({0, 0, 0}, 1);
    Advance(100);
    CurrencyFX* second = controller->PlayFx({0, 0, 0}, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "a running effect is not taken";
    // The second effect started 100 ms after the first. The first step brings the first to 550 ms
    // and the next brings the second there, so the first is cached before the second.
    Advance(450);
    Advance(100);
    EXPECT_EQ(controller->CachedCount(), 2u);

    CurrencyFX* again = controller->PlayFx({1, 1, 0}, 3);
    // The effect cached last comes out first, like a stack; the older one follows on the next
    // call.
    EXPECT_EQ(again, second);
    EXPECT_TRUE(again->GetGameObject().ActiveSelf());
    EXPECT_EQ(LabelOf(*again).GetText(), "+3$");
    // This effect had faded to nothing when it finished, so full alpha shows that a reused one is
    // prepared again and not just reactivated.
    EXPECT_FLOAT_EQ(LabelOf(*again).GetColor().a, 1.0f);
    EXPECT_EQ(controller->CachedCount(), 1u);
    EXPECT_EQ(controller->PlayFx({1, 1, 0}, 4), first);
    EXPECT_EQ(controller->CachedCount(), 0u);
}

TEST_F(CurrenciesFXControllerTest, AnEffectDestroyedWhileRisingStopsItsTweensAndIsNotCached) {
    CurrencyFX* effect = controller->PlayFx({0, 0, 0}, 5);
    ASSERT_NE(effect, nullptr);
    // The tweens are registered with the effect as their target, which is what lets them be found
    // and stopped when it is destroyed.
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(effect));
    Platform::Object::Destroy(&effect->GetGameObject());
    // Destruction is deferred, so a frame has to run before the object is really gone.
    RunFrames(1);
    // Well past the length of a rise. A tween that had survived would have ended by now and put
    // the destroyed effect into the cache.
    Advance(1000);
    EXPECT_EQ(controller->CachedCount(), 0u);
    CurrencyFX* fresh = controller->PlayFx({0, 0, 0}, 6);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(LabelOf(*fresh).GetText(), "+6$");
}

TEST_F(CurrenciesFXControllerTest, APointTheCanvasCannotSeeLeavesTheEffectWhereItIs) {
    // A canvas camera looking along the canvas plane never meets it.
    auto& uiCamera = GameObject::Create("UICamera").AddComponent<Platform::Camera>();
    // Turned a quarter about y, the camera looks along x, parallel to the canvas plane, so no
    // position can be worked out for the label.
    uiCamera.GetTransform().SetRotation(Platform::Quaternion::Euler(0, 90, 0));
    controller->GetComponentInParent<Platform::Canvas>()->SetWorldCamera(&uiCamera);
    // The failed placement does not cancel the effect. It is still returned with its text set, at
    // the (0, 0) it was created with.
    CurrencyFX* effect = controller->PlayFx({2, 3, 0}, 9);
    ASSERT_NE(effect, nullptr);
    ExpectNear(Anchored(*effect), {0, 0});
    EXPECT_EQ(LabelOf(*effect).GetText(), "+9$");
}

TEST_F(CurrenciesFXControllerTest, WithoutATemplateNothingIsShown) {
    // With a null template there is nothing to copy, and the caller gets null and must be ready
    // for it.
    auto& bare = GameObject::Create("bare").AddComponent<CurrenciesFXController>(nullptr);
    EXPECT_EQ(bare.PlayFx({0, 0, 0}, 1), nullptr);
}

}  // namespace
