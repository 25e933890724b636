/*
 * Sets up the world that the screen tests run in and defines the screen and handler doubles they
 * use. SetUp builds a host with test services, steps frames until it has finished running, then
 * adds a UI camera and installs the built-in screen manager, so that scenes registered by a test
 * can be shown as screens. The doubles keep what they were given and otherwise pass on to the base
 * class.
 */
#include "ScreensTestSupport.h"

#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/host/UICamera.h"
#include "platform/ui/Camera.h"
#include "ui/screens/BuiltInScreenManager.h"
#include "ui/screens/UserInputServiceModule.h"

namespace ScreensTests {

using namespace Wendax;

void ScriptedHandler::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    // Noted before `during` runs, so whatever that function adds to the journal comes after this
    // name.
    _journal.push_back(name);
    if (answer != BackButtonPressedEventResult::None) args.SetResult(answer);
    // Runs once the answer is recorded, so code called from here already meets the final state of
    // `args` from this handler.
    if (during) during();
}

void ResultScreen::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    // A function set here replaces the base's answer entirely; the base is not called as well.
    if (onBack)
        onBack(*this, args);
    else
        UIScreen::OnBackButtonPressed(args);
}

void ResultScreen::OnLoaded(const int& parameters) {
    input = parameters;
    ++loads;
    UIScreen::OnLoaded(parameters);
}

void PlainScreen::OnLoaded(const std::any& parameters) {
    input = parameters;
    UIScreen::OnLoaded(parameters);
}

void OfferScreen::OnLoaded(const Offer& parameters) {
    input = parameters;
    UIScreen::OnLoaded(parameters);
}

void ScreensTest::SetUp() {
    FrameLoopTest::SetUp();
    auto builder = Vornis::AppHost::CreateDefault();
    Vornis::AppHostActionExtensions::AddConfigureAction(*builder, "Doubles", [this](Vornis::IAppHost& host) {
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<RecordingHaptics>(host.ServiceContainer(),
                                                                                        _haptics)
            .ExclusivelyBindTo<IHapticService>()
            .AsSingleton();
    });
    auto config = std::make_shared<UserInputServiceConfig>();
    // The service gets the fixture's own controller, so BackButton() returns the same object that
    // the host uses.
    config->BackButtonController = _backButton;
    UserInputServiceModuleExtensions::AddUserInputService(*builder, config);
    _host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*_host);
    // The run completes only as frames are stepped, so it is pumped and not simply waited for.
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());

    auto& camera = Platform::GameObject::Create("UICamera");
    camera.AddComponent<Platform::Camera>();
    camera.AddComponent<UICamera>();
    UIScreenLayout::SetScreenManager(std::make_shared<BuiltInScreenManager>());
}

HudManager& ScreensTest::CreateHud(float fadeDuration) {
    auto& root = Platform::GameObject::Create("Hud");
    root.SetActive(false);
    auto& canvas = root.AddComponent<Platform::Canvas>();
    auto& hud = root.AddComponent<HudManager>();
    auto& shadowObject = root.CreateChild("Shadow");
    auto& image = shadowObject.AddComponent<Platform::Image>();
    // The shadow starts switched off, which gives tests a clear screen to begin with.
    image.SetEnabled(false);
    auto& shadow = shadowObject.AddComponent<UIShadow>();
    shadow.SetShadow(&image);
    shadow.SetFadeDuration(fadeDuration);
    hud.SetCanvas(&canvas);
    hud.SetShadow(&shadow);
    root.SetActive(true);
    return hud;
}

bool ScreensTest::RunUntil(const std::function<bool()>& done, int limit) {
    // The condition is tested before each frame and once more after the last. The default limit of
    // 600 frames is 10 s of loop time.
    for (int i = 0; i < limit && !done(); ++i) Loop().RunFrame(Platform::TimeSpan::FromSeconds(1.0 / 60.0));
    return done();
}

}  // namespace ScreensTests
