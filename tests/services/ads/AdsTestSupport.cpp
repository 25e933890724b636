/*
 * Implements the ads doubles and the host start-up they are plugged into. A show is recorded and
 * its callback queued; Close later takes the oldest callback and delivers a result, so a test
 * decides when an ad ends.
 */
#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "platform/core/Errors.h"

namespace AdsTestSupport {

using Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService;

void FakePlatform::ShowInterstitial(const std::string& placement, Wendax::AdsImpressionCallback callback) {
    shown.push_back("interstitial:" + placement);
    pending.push_back(std::move(callback));
}

void FakePlatform::ShowRewardedVideo(const std::string& placement, Wendax::AdsImpressionCallback callback) {
    shown.push_back("rewarded:" + placement);
    pending.push_back(std::move(callback));
}

void FakePlatform::Close(bool watched) {
    ASSERT_FALSE(pending.empty());
    // The entry leaves the queue before the callback runs, so a callback that shows another ad can
    // append to the queue without disturbing this one.
    auto callback = std::move(pending.front());
    pending.erase(pending.begin());
    // A show without a callback still takes its place in the queue, so closing it only removes the
    // entry.
    if (callback) callback(std::make_shared<Wendax::AdsImpressionResult>(watched));
}

Wendax::AdsImpressionResultCode Recorder::LastCode() const {
    // None stands for no result so far.
    return results.empty() ? Wendax::AdsImpressionResultCode::None : results.back()->ResultCode();
}

void AdsHostTest::SetUp() {
    input = std::make_shared<FakeInput>();
    audio = std::make_shared<FakeAudio>();
    platform = std::make_shared<FakePlatform>();
}

std::shared_ptr<Vornis::IAppHost> AdsHostTest::RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange,
                                                       bool withPlatform) {
    auto builder = Vornis::AppHost::CreateDefault();
    Vornis::AppHostActionExtensions::AddConfigureAction(*builder, "Doubles", [=, this](Vornis::IAppHost& host) {
        auto& container = host.ServiceContainer();
        CreateService<FakeInput>(container, input).ExclusivelyBindTo<Wendax::IUserInputService>().AsSingleton();
        CreateService<FakeAudio>(container, audio).ExclusivelyBindTo<Wendax::IAudioService>().AsSingleton();
        if (!withPlatform) return;
        // One object serves all three interfaces, so a test sees interstitials, videos and banners
        // in the same double.
        CreateService<FakePlatform>(container, platform)
            .BindTo<Wendax::IInterstitialAdsServiceModule>()
            .BindTo<Wendax::IRewardedVideoAdsServiceModule>()
            .BindTo<Wendax::IBannerAdsServiceModule>()
            .AsSingleton();
    });
    arrange(*builder);
    auto host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    // Starting needs frames to go on, so they are run by hand; the limit of 1000 turns a start
    // that never ends into a failure.
    for (int i = 0; i < 1000 && !run.IsCompleted(); ++i) RunFrames(1);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    if (run.IsFaulted()) ADD_FAILURE() << Platform::FullText(run.Error());
    return host;
}

}  // namespace AdsTestSupport
