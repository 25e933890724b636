/*
 * Builds and runs a host for each test with the fixture's recording haptics, audio and ads bound
 * in its container, so that controls reach the doubles a test can inspect.
 */
#include "ui/kit/KitTestSupport.h"

#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "platform/tween/TweenEngine.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "services/ads/IAdsService.h"
#include "services/audio/IAudioService.h"

namespace KitTests {

void TickUnscaled(double seconds, double step) {
    // The small slack keeps rounding in the repeated sum from adding a tick: 0.1 s at 0.01 is ten
    // ticks, not eleven.
    for (double t = 0; t < seconds - 1e-9; t += step)
        Platform::Tweening::TweenEngine::Instance().Tick(0.0f, static_cast<float>(step));
}

void FakeAds::Close(bool watched) {
    // Taken out of the list before it runs, so a callback that asks for another video appends to a
    // consistent list. A show must be pending.
    auto callback = std::move(pending.front());
    pending.erase(pending.begin());
    if (callback)
        callback(std::make_shared<Wendax::AdsImpressionResult>(watched));
}

void KitTest::SetUp() {
    FrameLoopTest::SetUp();
    auto builder = Vornis::AppHost::CreateDefault();
    Vornis::AppHostActionExtensions::AddConfigureAction(*builder, "Doubles", [this](Vornis::IAppHost& host) {
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<RecordingHaptics>(host.ServiceContainer(), _haptics)
            .ExclusivelyBindTo<Wendax::IHapticService>()
            .AsSingleton();
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<RecordingAudio>(host.ServiceContainer(), _audio)
            .ExclusivelyBindTo<Wendax::IAudioService>()
            .AsSingleton();
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<FakeAds>(host.ServiceContainer(), _ads)
            .ExclusivelyBindTo<Wendax::IAdsService>()
            .AsSingleton();
    });
    _host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*_host);
    ASSERT_TRUE(PumpUntil([&] { return run.IsCompleted(); }));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
}

void KitTest::TearDown() {
    // The host goes first, while the frame loop it ran on is still set up.
    _host.reset();
    FrameLoopTest::TearDown();
}

}  // namespace KitTests
