/*
 * Exercises the two stock splash views from creation to removal: a template is instantiated, Show
 * prepares the view and the UI camera, and HideAndDestroy gives the camera back and fades the view
 * out before destroying it. Behaviour common to both views is run over a table of template
 * factories, while picture and product name have tests of their own. The remaining cases take
 * something away, such as the camera, the canvas group or the view itself in mid-fade, and check
 * that the sequence still ends properly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "HostSupport.h"
#include "framework/host/DefaultAppSplash.h"
#include "framework/host/TemporaryAppSplash.h"
#include "framework/host/UICamera.h"
#include "framework/host/WenAppSplashConfig.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using namespace Wendax;
using Platform::CameraClearFlags;
using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Sprite;

namespace {

// Width and height matter here because the splash derives its aspect ratio from them.
std::shared_ptr<const Sprite> MakeSprite(const char* name, float width, float height) {
    return std::make_shared<const Sprite>(name, Platform::Rect(0, 0, width, height));
}

/// The screens' camera, as a scene would hold it.
Platform::Camera& CreateUICamera(CameraClearFlags flags) {
    auto& object = GameObject::Create("UICamera");
    auto& camera = object.AddComponent<Platform::Camera>();
    camera.SetClearFlags(flags);
    object.AddComponent<UICamera>();
    return camera;
}

struct StockView {
    const char* name;
    std::function<std::shared_ptr<WenAppSplashTemplate>()> createTemplate;
};

// Tests looping over this table cover both views with the same expectations, so a further stock
// view only needs a row.
const StockView StockViews[] = {
    {"image splash", &DefaultAppSplash::CreateTemplate},
    {"product-name splash", &TemporaryAppSplash::CreateTemplate},
};

}  // namespace

class AppSplashViewsTest : public HostSupport::HostWorldTest {
protected:
    // Passed to both Show and HideAndDestroy. It keeps its defaults except in the picture test,
    // which sets the sprite.
    WenAppSplashConfig config;
};

TEST_F(AppSplashViewsTest, CameraClearsWithSolidColourWhileShownAndGetsItsModeBack) {
    for (const StockView& view : StockViews) {
        SCOPED_TRACE(view.name);
        Platform::FrameLoop::Reset();
        // Starts from a mode other than solid colour, so both the switch and the restoration are
        // visible. The old mode is back as soon as HideAndDestroy returns, without waiting for the
        // fade.
        auto& camera = CreateUICamera(CameraClearFlags::Depth);
        auto* splash = view.createTemplate()->Instantiate();
        splash->Show(config);
        EXPECT_EQ(CameraClearFlags::SolidColor, camera.ClearFlags());
        splash->HideAndDestroy(config);
        EXPECT_EQ(CameraClearFlags::Depth, camera.ClearFlags());
    }
}

// The camera situation is arranged after Show, so hiding meets a scene that differs from the one
// the view was shown in. In each case the splash must still go away.
TEST_F(AppSplashViewsTest, CameraStepsAreSkippedWithoutAUICameraOrCamera) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    for (const Case& c : {Case{"no UI camera", [] {}},
                          Case{"a UI camera without camera", [] { GameObject::Create("UICamera").AddComponent<UICamera>(); }},
                          Case{"a destroyed camera", [] {
                                   auto& camera = CreateUICamera(CameraClearFlags::Skybox);
                                   Platform::Object::Destroy(&camera);
                               }}}) {
        SCOPED_TRACE(c.name);
        Platform::FrameLoop::Reset();
        auto* splash = TemporaryAppSplash::CreateTemplate()->Instantiate();
        splash->Show(config);
        c.arrange();
        // Lets the pending destruction of the camera finish before the splash looks for it.
        RunFrames(1);
        splash->HideAndDestroy(config);
        // Long enough for the fade to end, after which no splash may remain.
        Loop().RunFor(1000);
        EXPECT_TRUE(Platform::SceneManager::FindObjectsByType<WenAppSplash>().empty());
    }
}

// The ratio is width over height of the sprite finally shown: 1024/512 = 2 and 540/1080 = 0.5. A
// height of 0 must give 0 rather than an infinite ratio.
TEST_F(AppSplashViewsTest, ImageSplashShowsTheConfiguredPictureCroppedToCoverTheScreen) {
    struct Case {
        const char* name;
        std::shared_ptr<const Sprite> own;
        std::shared_ptr<const Sprite> configured;
        const char* shown;
        float ratio;
    };
    const Case cases[] = {
        {"the configured sprite replaces the view's own", MakeSprite("own", 100, 100), MakeSprite("wide", 1024, 512), "wide", 2.0f},
        {"without one the view's own is shown", MakeSprite("tall", 540, 1080), nullptr, "tall", 0.5f},
        {"a zero height gives ratio 0", nullptr, MakeSprite("flat", 300, 0), "flat", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* splash = static_cast<DefaultAppSplash*>(DefaultAppSplash::CreateTemplate()->Instantiate());
        splash->SetSprite(c.own);
        auto* fitter = splash->GetAspectRatioFitter();
        // A value no case expects, so a match proves that Show wrote the ratio, including the 0.
        fitter->SetAspectRatio(7.0f);
        // The config is shared by the cases, so assigning null also clears the sprite left by the
        // previous one.
        config.Sprite = c.configured;
        splash->Show(config);

        auto* image = splash->GetImage();
        EXPECT_EQ(c.shown, image->SpriteName());
        EXPECT_TRUE(image->RaycastTarget()) << "nothing behind the splash can be touched";
        EXPECT_FALSE(image->PreserveAspect());
        // Enveloping the parent keeps the picture's proportions and lets it overhang, where
        // fitting inside would leave bars.
        EXPECT_EQ(Platform::AspectRatioFitter::AspectMode::EnvelopeParent, fitter->GetAspectMode());
        EXPECT_FLOAT_EQ(c.ratio, fitter->AspectRatio());
    }
}

TEST_F(AppSplashViewsTest, ProductNameSplashShowsTheApplicationsName) {
    Platform::ApplicationInfo::SetProductName("House Mover");
    auto* splash = static_cast<TemporaryAppSplash*>(TemporaryAppSplash::CreateTemplate()->Instantiate());
    splash->Show(config);
    EXPECT_EQ("House Mover", splash->GetProductNameText()->GetText());
}

// The game's time scale is 0, so a fade on scaled time would never move. After 300 of 600 ms the
// progress is 0.5, where InExpo has reached only about 0.03, leaving alpha near 0.97. At 590 ms
// the object still lives and at 610 ms it is gone.
TEST_F(AppSplashViewsTest, FadesOutOnUnscaledTimeWithEaseInExpoThenDestroysItself) {
    for (const StockView& view : StockViews) {
        SCOPED_TRACE(view.name);
        Platform::FrameLoop::Reset();
        Loop().SetTimeScale(0.0f);
        auto* splash = view.createTemplate()->Instantiate();
        // Held as references because the view destroys itself during the test and the raw pointer
        // is then no longer usable.
        ObjectRef<GameObject> object = &splash->GetGameObject();
        ObjectRef<Platform::CanvasGroup> group = splash->GetComponent<Platform::CanvasGroup>();
        splash->Show(config);
        splash->HideAndDestroy(config);

        Advance(300);
        const float expected = 1.0f - Platform::Tweening::Evaluate(Platform::Tweening::Ease::InExpo, 0.5f);
        EXPECT_NEAR(expected, group->Alpha(), 0.01f) << "half way, a game time scale of 0 notwithstanding";
        Advance(290);
        EXPECT_TRUE(object.IsAlive());
        Advance(20);
        EXPECT_FALSE(object.IsAlive()) << "destroyed when the fade completes";
        RunFrames(1);
        EXPECT_EQ(nullptr, object.Get());
    }
}

// The fade is tied to the view, so destroying the object from outside has to end it too. Running
// on past its normal end checks that nothing still acts on the removed view.
TEST_F(AppSplashViewsTest, AViewDestroyedDuringItsFadeStopsTheFade) {
    auto* splash = DefaultAppSplash::CreateTemplate()->Instantiate();
    splash->Show(config);
    splash->HideAndDestroy(config);
    RunFrames(2);
    // Confirms that the fade was really under way; otherwise the later check would pass without
    // proving anything.
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(splash));
    Platform::Object::Destroy(&splash->GetGameObject());
    RunFrames(1);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(splash));
    Loop().RunFor(1000);
}

// Added straight to an empty object instead of through the template, so there is no canvas group
// to fade. The view is then destroyed within HideAndDestroy, before a frame runs.
TEST_F(AppSplashViewsTest, AViewWithoutCanvasGroupIsDestroyedAtOnce) {
    auto& splash = GameObject::Create("Bare").AddComponent<TemporaryAppSplash>();
    ObjectRef<GameObject> object = &splash.GetGameObject();
    splash.Show(config);
    splash.HideAndDestroy(config);
    EXPECT_FALSE(object.IsAlive());
}
