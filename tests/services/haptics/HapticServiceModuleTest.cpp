/*
 * Builds and runs whole application hosts to check how the haptic service is registered. Each test
 * hands its registrations to RunHost, which pumps frames until the host's run finishes. The
 * assertions then go through HapticService::Instance() and the calls recorded by VibrationManager.
 */
#include "services/haptics/HapticServiceModule.h"

#include <gtest/gtest.h>

#include "HapticsTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "services/haptics/HapticService.h"
#include "services/haptics/HapticServiceModuleExtensions.h"
#include "services/haptics/WenVibrationsModule.h"
#include "services/haptics/WenVibrationsService.h"

namespace {

using namespace Wendax;
using Vornis::IAppHost;
using Vornis::IAppHostBuilder;

class HapticServiceModuleTest : public HapticsTests::HapticsTest {
protected:
    std::shared_ptr<IAppHost> RunHost(const std::function<void(IAppHostBuilder&)>& arrange) {
        auto builder = Vornis::AppHost::CreateDefault();
        arrange(*builder);
        auto host = builder->Build();
        auto run = Vornis::AppHostExtensions::RunAsync(*host);
        // The run may need several frames, so they are pumped one at a time up to 100; a run that
        // hangs then fails below as "still running" instead of blocking the test.
        for (int i = 0; i < 100 && !run.IsCompleted(); ++i) RunFrames(1);
        EXPECT_TRUE(run.IsCompletedSuccessfully()) << (run.Error() ? Platform::FullText(run.Error()) : "still running");
        return host;
    }
};

TEST_F(HapticServiceModuleTest, TheFallbackServiceIsWiredToTheVibrationsBackend) {
    float lock = -1;
    auto host = RunHost([&](IAppHostBuilder& builder) {
        HapticServiceModuleExtensions::AddHapticServiceFallback(builder);
        HapticServiceModuleExtensions::AddHapticService(builder, [&](HapticServiceConfig& config) {
            config.PlayingLockDuration = 0.25f;
            lock = config.PlayingLockDuration;
        });
        WenVibrationsModuleExtensions::AddWenVibrations(builder);
    });
    auto& haptics = HapticService::Instance();
    // The value would still be -1 if the configuration callback had never run.
    EXPECT_EQ(0.25f, lock);
    EXPECT_TRUE(haptics.IsSupported());
    EXPECT_FALSE(haptics.IsEnabled()) << "off until the saved switch is applied";
    auto backend = Vornis::Ioc::ServiceProviderExtensions::GetService<IHapticServiceModule>(host->ServiceContainer());
    EXPECT_EQ(backend.get(), &WenVibrationsService::Instance()) << "one object behind both contracts";
    EXPECT_FALSE(WenVibrationsService::Instance().IsEnabled()) << "the service's switch reaches the backend";

    haptics.SetIsEnabled(true);
    // No frame runs between the two requests, so the second falls inside the 0.25 lock and is
    // dropped, leaving one recorded call.
    haptics.DoFeedback(HapticFeedbackType::HeavyImpact);
    haptics.DoFeedback(HapticFeedbackType::HeavyImpact);
    EXPECT_EQ(1u, Platform::Mobile::VibrationManager::Calls().size()) << "the configured lock applies";
}

TEST_F(HapticServiceModuleTest, WithoutVibrationsTheServiceIsUnsupported) {
    RunHost([](IAppHostBuilder& builder) { HapticServiceModuleExtensions::AddHapticServiceFallback(builder); });
    auto& haptics = HapticService::Instance();
    // Enabled explicitly, so that the missing backend is the only reason left for the silence.
    haptics.SetIsEnabled(true);
    haptics.DoFeedback(HapticFeedbackType::Success);
    EXPECT_FALSE(haptics.IsSupported());
    EXPECT_TRUE(Platform::Mobile::VibrationManager::Calls().empty());
}

}  // namespace
