/*
 * Runs whole hosts with the fallback service modules and checks when a fallback takes effect and
 * when it gives way. Own services are queued with RegisterOwn as ordinary configure steps, read
 * back from the host's container with Resolve, and compared by pointer, so identity tells whose
 * registration won. The missing-sound-manager warning on the captured console shows how often the
 * audio stub was built. The last test also looks at a builder's queues without running a host.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/AppHostExtensions.h"
#include "app/HostModuleSteps.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "bootstrap/WendaxModuleExtensions.h"
#include "framework/host/HostSupport.h"
#include "platform/core/Console.h"
#include "services/ads/AdsServiceModule.h"
#include "services/ads/AdsServiceStub.h"
#include "services/audio/AudioServiceModule.h"
#include "services/audio/IAudioService.h"
#include "services/haptics/HapticServiceModuleExtensions.h"
#include "services/localization/LocalizationService.h"
#include "services/review/AppReviewServiceModuleExtensions.h"
#include "ui/screens/AlertsServiceModule.h"
#include "ui/screens/IAlertsService.h"
#include "ui/screens/UserInputServiceModule.h"

using namespace Wendax;
using Vornis::IAppHost;
using Vornis::IAppHostBuilder;

namespace {

// The tests compare just the address of this object, so its answers are fillers that satisfy the
// interface. The same holds for the other Own types below.
struct OwnUserInput : IUserInputService {
    bool IsEnabled() const override { return false; }
    void SetIsEnabled(bool) override {}
    ITouchesController* TouchesController() const override { return nullptr; }
    IBackButtonController* BackButtonController() const override { return nullptr; }
};
struct OwnAlerts : IAlertsService {
    // The return type is a reference, so there is no null to hand back; throwing makes an
    // unexpected call visible.
    IAlert& ShowAlert(const AlertOptions&) override { throw Platform::NotSupportedException(); }
    void CloseAlert(IAlert*) override {}
    void CloseAlert(const std::optional<std::string>&) override {}
};
struct OwnAudio : IAudioService {
    bool MuteMusic() const override { return true; }
    void SetMuteMusic(bool) override {}
    bool MuteSfx() const override { return true; }
    void SetMuteSfx(bool) override {}
    void PlayMusic(std::shared_ptr<Platform::AudioClip>) override {}
    void PlaySfx(std::shared_ptr<Platform::AudioClip>) override {}
    void StopMusic() override {}
};
// Derives from the stub, so it is also an AdsServiceStub by type; the pointer comparison, not a
// type check, is what tells it from the fallback's service.
struct OwnAds : AdsServiceStub {
    bool IsInterstitialAvailable(const std::string&) override { return true; }
    bool IsRewardedVideoAvailable(const std::string&) override { return true; }
    bool IsBannerAvailable() override { return true; }
};
struct OwnHaptics : IHapticService {
    bool IsEnabled() const override { return false; }
    void SetIsEnabled(bool) override {}
    bool IsSupported() const override { return true; }
    void DoFeedback(HapticFeedbackType) override {}
    void DoMultipleFeedback(const HapticMultipleFeedbackOptions&) override {}
    void StopMultipleFeedback(const std::string&) override {}
    bool IsEmphasisSupported() const override { return false; }
    void DoCustomFeedback(const HapticEmphasisOptions&, HapticFeedbackType) override {}
    void StartContinuousFeedback(const HapticEmphasisContinuousOptions&) override {}
    void UpdateContinuousFeedback(const HapticEmphasisOptions&) override {}
    void StopContinuousFeedback() override {}
};
struct OwnAppReview : IAppReviewService {
    bool IsEnabled() const override { return true; }
    bool IsReady() const override { return true; }
    bool HasReviewRequests() const override { return false; }
    bool IsReviewRequestAllowed() const override { return true; }
    void OpenApplicationPage() override {}
    void SetReviewed() override {}
    bool TryRequestReview() override { return true; }
};

/// A main-queue configure step, as a regular module has, registering `own` as I.
template <class I, class T>
std::function<void(IAppHostBuilder&)> RegisterOwn(std::shared_ptr<T> own) {
    return [own](IAppHostBuilder& builder) {
        // Calling the outer function only queues a step; the registration itself happens when the
        // host runs its configure actions.
        Vornis::AppHostActionExtensions::AddConfigureAction(
            builder, "Own", [own](IAppHost& host) { Vornis::HostModuleSteps::RegisterInstance<I>(host, own); });
    };
}

template <class I>
std::shared_ptr<I> Resolve(IAppHost& host) {
    // Comparing the result with a pointer to the derived type works because shared_ptr equality
    // converts both to a common pointer type before comparing addresses.
    return Vornis::Ioc::ServiceProviderExtensions::GetService<I>(host.ServiceContainer());
}

}  // namespace

class FallbackServiceModulesTest : public HostSupport::HostWorldTest {};

TEST_F(FallbackServiceModulesTest, AServiceRegisteredByAnotherModuleWins) {
    struct Case {
        const char* name;
        std::function<void(IAppHostBuilder&)> registerOwn;
        std::function<bool(IAppHost&)> ownIsResolved;
    };
    // The services are created ahead of the table because the ownIsResolved lambdas capture these
    // variables by reference and run inside the loop below.
    auto userInput = std::make_shared<OwnUserInput>();
    auto alerts = std::make_shared<OwnAlerts>();
    auto audio = std::make_shared<OwnAudio>();
    auto ads = std::make_shared<OwnAds>();
    auto haptics = std::make_shared<OwnHaptics>();
    // The one localization service: registered by another module, the fallback must not register it
    // again (a second registration of the type would fail the run).
    auto localization = Localization::LocalizationService::SharedInstance();
    auto review = std::make_shared<OwnAppReview>();
    const Case cases[] = {
        {"user input", RegisterOwn<IUserInputService>(userInput),
         [&](IAppHost& h) { return Resolve<IUserInputService>(h) == userInput; }},
        {"alerts", RegisterOwn<IAlertsService>(alerts), [&](IAppHost& h) { return Resolve<IAlertsService>(h) == alerts; }},
        {"audio", RegisterOwn<IAudioService>(audio), [&](IAppHost& h) { return Resolve<IAudioService>(h) == audio; }},
        {"ads", RegisterOwn<IAdsService>(ads), [&](IAppHost& h) { return Resolve<IAdsService>(h) == ads; }},
        {"haptics", RegisterOwn<IHapticService>(haptics),
         [&](IAppHost& h) { return Resolve<IHapticService>(h) == haptics; }},
        {"localization", RegisterOwn<Localization::ILocalizationService>(localization),
         [&](IAppHost& h) { return Resolve<Localization::ILocalizationService>(h) == localization; }},
        {"app review", RegisterOwn<IAppReviewService>(review),
         [&](IAppHost& h) { return Resolve<IAppReviewService>(h) == review; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop runs seven hosts within one test body, while the fixture's SetUp runs once, so
        // the host is reset here before each of them.
        Vornis::AppHost::ResetForTests();
        // Declared inside the loop and before RunHost: a fresh capture for each case keeps the
        // counts from adding up, and it is already listening when the modules are configured.
        Platform::ConsoleCapture console;
        // The framework module first: its fallbacks must still give way to a later main module.
        auto host = RunHost([&](IAppHostBuilder& builder) {
            WendaxModuleExtensions::AddWendax(builder);
            c.registerOwn(builder);
        });
        EXPECT_TRUE(c.ownIsResolved(*host));
        // AddWendax brings the audio fallback with it. In the "audio" case OwnAudio takes its
        // place and 0 warnings are expected; in the other six nobody else offers audio, so the
        // stub is built and warns once.
        const std::size_t warnings = std::string(c.name) == "audio" ? 0u : 1u;
        EXPECT_EQ(warnings, console.Count(AudioServiceModule::MissingSoundManagerWarning)) << "only the stub warns";
    }
}

// Two modules may each ask for the same fallback. The second request has to be harmless, since
// registering a type twice fails the run; for audio the count would also be 2 instead of 1 if the
// stub were built again.
TEST_F(FallbackServiceModulesTest, AFallbackAddedTwiceRegistersOnce) {
    Platform::ConsoleCapture console;
    RunHost([](IAppHostBuilder& builder) {
        AudioServiceModuleExtensions::AddAudioServiceFallback(builder);
        AudioServiceModuleExtensions::AddAudioServiceFallback(builder);
        AlertsServiceModuleExtensions::AddAlertsServiceFallback(builder);
        AlertsServiceModuleExtensions::AddAlertsServiceFallback(builder);
        AdsServiceModuleExtensions::AddAdsServiceFallback(builder);
        AdsServiceModuleExtensions::AddAdsServiceFallback(builder);
        UserInputServiceModuleExtensions::AddUserInputServiceFallback(builder);
        UserInputServiceModuleExtensions::AddUserInputServiceFallback(builder);
    });
    EXPECT_EQ(1u, console.Count(AudioServiceModule::MissingSoundManagerWarning));
}

TEST_F(FallbackServiceModulesTest, ModulesThatAreNoFallbackOnlyActWhenTheyBuildAService) {
    // The capturing builder lets the test look at the queues the modules fill, without a host run.
    // Built with false, both modules must leave the two queues empty.
    HostSupport::CapturingBuilder builder;
    builder.AddModule(std::make_shared<AudioServiceModule>(false), Vornis::AddModuleOptions::None);
    builder.AddModule(std::make_shared<AlertsServiceModule>(false), Vornis::AddModuleOptions::None);
    EXPECT_TRUE(builder.configureActions.empty());
    EXPECT_TRUE(builder.runActions.empty());

    // Lives outside the lambda that counts into it, as the configure callback runs later, during
    // RunHost.
    int configured = 0;
    // The test holds on to the module so that it can ask for its Service() after the run and
    // compare it with the resolved one.
    auto module = std::make_shared<HapticServiceModule>(nullptr, [&](HapticServiceConfig&) { ++configured; }, false);
    auto host = RunHost([&](IAppHostBuilder& b) {
        // Main module and fallback meet in one host: the callback must run once, and the container
        // must hold the main module's service.
        b.AddModule(module);
        HapticServiceModuleExtensions::AddHapticServiceFallback(b);
    });
    EXPECT_EQ(1, configured);
    EXPECT_EQ(module->Service(), Resolve<IHapticService>(*host)) << "the main module's service, not the fallback's";
}
