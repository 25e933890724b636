/*
 * Drives the splash controller frame by frame against a view that records its calls, and checks
 * which view is picked, when it appears and how long it stays. A configuration goes into the
 * controller, showing finds the view and puts it on screen, and hiding first waits out what is
 * left of the minimum duration. The view destroys itself when hidden, so tests that look at calls
 * after a hide hold the shared call record and not the view. Times come from the loop's real-time
 * clock, which makes one frame the natural tolerance. The last test runs the same path through a
 * whole host.
 */
#include "framework/host/WenAppSplashController.h"

#include <gtest/gtest.h>

#include <functional>

#include "HostSupport.h"
#include "framework/host/DefaultAppSplash.h"
#include "framework/host/TemporaryAppSplash.h"
#include "framework/host/WenAppSplashExtensions.h"
#include "platform/core/Console.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/SceneManager.h"

using namespace Wendax;
using HostSupport::RecordingSplash;
using HostSupport::SplashCalls;
using Platform::GameObject;

namespace {

/// One frame of the loop's default step, in seconds.
constexpr double Frame = 1.0 / 60.0;

// The view sits on a new object in the scene, where the controller's scene search can also find
// it. The returned reference is good until that object is destroyed, which HideAndDestroy does.
RecordingSplash& CreateSceneSplash(const std::string& name = "Splash") {
    return GameObject::Create(name).AddComponent<RecordingSplash>();
}

// The factory adds the view to the root object it is handed, so a view made from this template is
// a separate object. The tests recognise it by the "(Clone)" added to the name.
std::shared_ptr<WenAppSplashTemplate> RecordingTemplate(const std::string& name) {
    return std::make_shared<WenAppSplashTemplate>(
        name, [](GameObject& root) -> WenAppSplash& { return root.AddComponent<RecordingSplash>(); });
}

std::shared_ptr<WenAppSplashConfig> ConfigWithReference(WenAppSplashReference reference) {
    auto config = std::make_shared<WenAppSplashConfig>();
    config->ReferenceToSplash = std::move(reference);
    return config;
}

}  // namespace

class WenAppSplashControllerTest : public HostSupport::HostWorldTest {
protected:
    /// Shows and runs frames until the show has completed.
    void ShowFully(WenAppSplashController& controller) {
        // The default token is never cancelled, so the show can end only by completing or failing.
        auto show = controller.ShowAsync({});
        RunUntil([&] { return show.IsCompleted(); });
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(show.IsCompletedSuccessfully());
    }
};

// A null configuration is replaced by a default one, so Config() can be read without a check.
TEST_F(WenAppSplashControllerTest, NullConfigGivesTheDefaults) {
    WenAppSplashController controller(nullptr);
    EXPECT_FLOAT_EQ(1.2f, controller.Config().MinDuration);
    EXPECT_FALSE(controller.Config().ReferenceToSplash.IsSet());
    EXPECT_TRUE(controller.Config().PathToSplashResource.empty());
    EXPECT_FALSE(controller.Config().CanUseDefaultSplash());
}

TEST_F(WenAppSplashControllerTest, HidesNoSoonerThanTheMinimumDurationAfterShowing) {
    struct Case {
        const char* name;
        double startupSeconds;
        bool waits;
    };
    // With the 1.2 s default, hiding at 0.3 s leaves about 0.9 s to wait, while at 5.0 s nothing
    // is left and the hide must finish at once.
    for (const Case& c : {Case{"a fast start-up keeps the splash up", 0.3, true},
                          Case{"a slow start-up hides it at once", 5.0, false}}) {
        SCOPED_TRACE(c.name);
        auto& view = CreateSceneSplash();
        // Taken before hiding, because `view` refers to a destroyed object once HideAndDestroy has
        // run.
        auto calls = view.calls;
        auto controller = std::make_shared<WenAppSplashController>(ConfigWithReference(view));
        ShowFully(*controller);
        // Showing has already used three frames, so only the rest of the start-up time is run: for
        // 0.3 s that is about 0.3 - 0.05 = 0.25 s, or 250 ms.
        Loop().RunFor((c.startupSeconds - (Now() - calls->shownAt)) * 1000.0);

        auto hide = controller->HideAsync({});
        // No frame runs between the call and this check, so the slow case has to complete inside
        // HideAsync itself.
        EXPECT_EQ(c.waits, !hide.IsCompleted());
        RunUntil([&] { return hide.IsCompleted(); });
        ASSERT_TRUE(hide.IsCompletedSuccessfully());
        EXPECT_EQ(1, calls->hides);
        const double shownFor = calls->hiddenAt - calls->shownAt;
        if (c.waits) {
            EXPECT_GE(shownFor, 1.2 - 0.001) << "the wait is whole milliseconds, truncated";
            // The end of the wait is noticed on a frame, so the view can stay up to one frame
            // longer than the minimum.
            EXPECT_LT(shownFor, 1.2 + Frame);
        } else {
            EXPECT_NEAR(c.startupSeconds, shownFor, Frame);
        }
        EXPECT_EQ(nullptr, controller->Splash()) << "the controller forgets the view";
    }
}

TEST_F(WenAppSplashControllerTest, ShowCompletesAfterThreeFramesAndObservesCancellation) {
    auto& view = CreateSceneSplash();
    auto calls = view.calls;
    auto controller = std::make_shared<WenAppSplashController>(ConfigWithReference(view));
    auto show = controller->ShowAsync({});
    EXPECT_EQ(1, calls->shows) << "shown before the first frame";
    // The show is still pending after two frames and completes on the third, which gives the view
    // time on screen before start-up goes on.
    RunFrames(2);
    EXPECT_FALSE(show.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(show.IsCompletedSuccessfully());

    Platform::CancellationTokenSource source;
    // A second show on the same controller. It is cancelled after one of its three frames, so the
    // frame that follows cannot be the one that completes it normally.
    auto cancelled = controller->ShowAsync(source.Token());
    RunFrames(1);
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(WenAppSplashControllerTest, CancellingTheMinimumWaitLeavesTheViewOnScreen) {
    auto& view = CreateSceneSplash();
    auto calls = view.calls;
    auto controller = std::make_shared<WenAppSplashController>(ConfigWithReference(view));
    ShowFully(*controller);
    Platform::CancellationTokenSource source;
    auto hide = controller->HideAsync(source.Token());
    // Eight frames have passed since the view appeared, three for the show and these five, about
    // 0.13 s. The cancellation therefore falls well inside the 1.2 s wait.
    RunFrames(5);
    source.Cancel();
    RunUntil([&] { return hide.IsCompleted(); });
    EXPECT_TRUE(hide.IsCanceled());
    EXPECT_EQ(0, calls->hides);
    // The view was never told to hide, so its object still exists and the controller keeps hold of
    // it.
    EXPECT_EQ(&view, controller->Splash());
    // Two more seconds go past the 1.2 s minimum, so a wait that had survived the cancellation
    // would show up as a hide.
    Loop().RunFor(2000);
    EXPECT_EQ(0, calls->hides) << "nothing hides it later";
}

TEST_F(WenAppSplashControllerTest, FindsTheViewInOrderOfPreference) {
    using Platform::SceneManager;
    struct Case {
        const char* name;
        std::function<void(WenAppSplashConfig&)> arrange;
        std::function<void(WenAppSplash*)> check;
    };
    const auto stockSprite = std::make_shared<const Platform::Sprite>("logo", Platform::Rect(0, 0, 200, 100));
    // The cases go down the order of preference: reference, resource path, scene search, then a
    // stock view chosen by whether there is a sprite. Where a later source is also set up, it is a
    // decoy that must lose.
    const std::vector<Case> cases{
        {"a reference in the scene is used as it is, before path and scene search",
         [](WenAppSplashConfig& config) {
             CreateSceneSplash("Other");
             config.ReferenceToSplash = CreateSceneSplash("Referenced");
             config.PathToSplashResource = "Splashes/Custom";
             Tovik::Resources::Register("Splashes/Custom", RecordingTemplate("Custom"));
         },
         [](WenAppSplash* splash) {
             EXPECT_EQ("Referenced", splash->Name());
             // The count covers the decoy and the referenced view. A copy of the reference would
             // make it three.
             EXPECT_EQ(2u, SceneManager::FindObjectsByType<WenAppSplash>().size()) << "nothing copied";
         }},
        {"a referenced template is copied",
         [](WenAppSplashConfig& config) { config.ReferenceToSplash = RecordingTemplate("Game"); },
         [](WenAppSplash* splash) {
             EXPECT_EQ("Game(Clone)", splash->Name());
             EXPECT_NE(nullptr, dynamic_cast<RecordingSplash*>(splash));
         }},
        {"a resource path is instantiated",
         [](WenAppSplashConfig& config) {
             // This view would be found by the scene search, so it proves that the path is tried
             // first.
             CreateSceneSplash("InScene");
             config.PathToSplashResource = "Splashes/Custom";
             Tovik::Resources::Register("Splashes/Custom", RecordingTemplate("Custom"));
         },
         [](WenAppSplash* splash) { EXPECT_EQ("Custom(Clone)", splash->Name()); }},
        {"a missing resource falls through to a splash in the scene",
         [](WenAppSplashConfig& config) {
             config.PathToSplashResource = "Splashes/Missing";
             CreateSceneSplash("InScene");
         },
         [](WenAppSplash* splash) { EXPECT_EQ("InScene", splash->Name()); }},
        {"with a sprite and nothing else the image splash is made",
         [stockSprite](WenAppSplashConfig& config) {
             // The controller is built directly here and not through SetWenApplicationSplash, so
             // the stock views have to be registered by hand.
             WenAppSplashController::RegisterStockSplashes();
             config.Sprite = stockSprite;
         },
         [](WenAppSplash* splash) {
             EXPECT_EQ("DefaultWenAppSplash(Clone)", splash->Name());
             EXPECT_NE(nullptr, dynamic_cast<DefaultAppSplash*>(splash));
         }},
        {"without a sprite the product-name splash is made",
         [](WenAppSplashConfig&) { WenAppSplashController::RegisterStockSplashes(); },
         [](WenAppSplash* splash) {
             EXPECT_EQ("TemporaryWenAppSplash(Clone)", splash->Name());
             EXPECT_NE(nullptr, dynamic_cast<TemporaryAppSplash*>(splash));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the scene and the loaded resources, so that a view left by one case cannot be
        // found by the next.
        Platform::FrameLoop::Reset();
        Tovik::Resources::UnloadAll();
        auto config = std::make_shared<WenAppSplashConfig>();
        c.arrange(*config);
        auto controller = std::make_shared<WenAppSplashController>(config);
        auto show = controller->ShowAsync({});
        // No frame has run yet: the view must already be chosen when ShowAsync returns. The
        // assertion also protects the checks, which dereference the pointer.
        ASSERT_NE(nullptr, controller->Splash());
        c.check(controller->Splash());
    }
}

TEST_F(WenAppSplashControllerTest, WithoutAnyViewLogsTheErrorAndStillShowsAndHides) {
    Platform::ConsoleCapture console;
    // There is no reference, path, scene view or registered stock view here, so the search comes
    // up empty.
    auto controller = std::make_shared<WenAppSplashController>(nullptr);
    auto show = controller->ShowAsync({});
    EXPECT_EQ(1u, console.Count("Failed to create application splash"));
    // A missing view must not hold up start-up: show and hide still complete successfully with
    // nothing to display.
    RunUntil([&] { return show.IsCompleted(); });
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    auto hide = controller->HideAsync({});
    RunUntil([&] { return hide.IsCompleted(); });
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_EQ(nullptr, controller->Splash());
}

TEST_F(WenAppSplashControllerTest, CoversTheHostRunUntilTheMinimumDurationHasPassed) {
    auto& view = CreateSceneSplash();
    auto calls = view.calls;
    // Starts at -1 so that a step that never ran differs from one that ran before the splash was
    // shown, which would give 0.
    int showsAtFirstStep = -1;
    double stepEnded = -1;
    RunHost([&](Vornis::IAppHostBuilder& builder) {
        WenAppSplashExtensions::SetWenApplicationSplash(builder, WenAppSplashReference(view));
        Vornis::AppHostActionAsyncExtensions::AddRunAction(
            builder, "Startup", [&](Vornis::IAppHost&, Platform::CancellationToken token) -> Platform::Task<void> {
                showsAtFirstStep = calls->shows;
                // The step takes 0.3 s, far less than the 1.2 s minimum, so the splash has to
                // outlast it by about 0.9 s.
                co_await Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(300), token);
                stepEnded = Now();
            });
    });
    EXPECT_EQ(1, showsAtFirstStep) << "shown before the first step";
    EXPECT_EQ(1, calls->hides);
    EXPECT_LT(stepEnded, calls->hiddenAt);
    EXPECT_NEAR(1.2, calls->hiddenAt - calls->shownAt, Frame);
}
