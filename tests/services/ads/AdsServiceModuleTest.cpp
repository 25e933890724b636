/*
 * Builds hosts with different build settings and registrations and checks which ads facade each
 * one yields, by its dynamic type and by its effect on the fake platform, input and music.
 * Settings are changed before the host runs, and the facade is fetched from AdsService::Instance
 * afterwards.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "framework/records/WenGameSettings.h"
#include "services/ads/AdsService.h"
#include "services/ads/AdsServiceModule.h"
#include "services/ads/AdsServiceStub.h"
#include "services/ads/CommonAdsService_DevBuild.h"

using namespace Wendax;
using AdsTestSupport::Recorder;

class AdsServiceModuleTest : public AdsTestSupport::AdsHostTest {
protected:
    // Called before RunHost, so the choice of facade and its simulation flag already see these
    // settings.
    void UseDevelopmentBuild(bool simulate) {
        auto* settings = WenGameSettings<>::Instance();
        settings->SetBuildConfiguration(BuildConfiguration::Development);
        settings->DevelopmentBuildSettings().SetAdsSimulationEnabled(simulate);
    }
};

TEST_F(AdsServiceModuleTest, ADevelopmentBuildSimulatesImpressionsAtOnceWithInputAndMusicOn) {
    UseDevelopmentBuild(true);
    auto host = RunHost([](auto& builder) { AdsServiceModuleExtensions::AddAdsService(builder); });
    auto* ads = AdsService::Instance();
    ASSERT_NE(nullptr, dynamic_cast<CommonAdsService_DevBuild*>(ads));
    bool inputOnDuringShow = false;
    Recorder rewarded, interstitial;
    ads->ShowRewardedVideo("shop", [&](AdsImpressionResultPtr result) {
        // Sampled inside the callback, because a check after the call could not tell whether input
        // or music had been off for a moment.
        inputOnDuringShow = input->enabled && !audio->musicMuted;
        rewarded.results.push_back(result);
    });
    ads->ShowInterstitial("level", interstitial.Callback());
    // Nothing closed an ad here, so the result must have arrived during the show call itself.
    ASSERT_EQ(1u, rewarded.results.size());
    EXPECT_TRUE(rewarded.results[0]->IsWatched());
    EXPECT_TRUE(inputOnDuringShow);
    EXPECT_EQ(AdsImpressionResultCode::Ok, interstitial.LastCode());
    ads->ShowBanner();
    EXPECT_TRUE(platform->shown.empty());
    EXPECT_EQ(0, platform->bannerShows);
}

TEST_F(AdsServiceModuleTest, TheDevelopmentFacadeWithoutSimulationUsesThePlatform) {
    UseDevelopmentBuild(false);
    auto host = RunHost([](auto& builder) { AdsServiceModuleExtensions::AddAdsService(builder); });
    auto* tools = dynamic_cast<IAdsServiceDevTools*>(AdsService::Instance());
    ASSERT_NE(nullptr, tools);
    EXPECT_FALSE(tools->SimulateRewardedVideoImpressions());
    AdsService::Instance()->ShowRewardedVideo("shop", nullptr);
    EXPECT_EQ(1u, platform->shown.size());
    // The real path goes through the platform: input stays off from the show until the ad is
    // closed, even though no callback was given.
    EXPECT_FALSE(input->enabled);
    platform->Close(true);
    EXPECT_TRUE(input->enabled);
}

TEST_F(AdsServiceModuleTest, AReleaseBuildGetsTheRuntimeFacadeConfiguredOnce) {
    int configured = 0;
    auto host = RunHost([&](auto& builder) {
        // The fallback is added after the real service and must not displace it; the counter shows
        // that the configuration ran once for the host.
        AdsServiceModuleExtensions::AddAdsService(builder, [&](AdsServiceConfig&) { ++configured; });
        AdsServiceModuleExtensions::AddAdsServiceFallback(builder);
    });
    auto* ads = AdsService::Instance();
    EXPECT_EQ(1, configured);
    EXPECT_NE(nullptr, dynamic_cast<CommonAdsService_Runtime*>(ads));
    EXPECT_EQ(nullptr, dynamic_cast<IAdsServiceDevTools*>(ads));
}

TEST_F(AdsServiceModuleTest, TheFallbackStubAnswersNotSupported) {
    auto host = RunHost([](auto& builder) { AdsServiceModuleExtensions::AddAdsServiceFallback(builder); });
    auto* ads = AdsService::Instance();
    ASSERT_NE(nullptr, dynamic_cast<AdsServiceStub*>(ads));
    Recorder callback;
    ads->ShowInterstitial("level", callback.Callback());
    ads->ShowRewardedVideo("shop", callback.Callback());
    // Both kinds of show answer at once into the same recorder, without any ad being closed.
    ASSERT_EQ(2u, callback.results.size());
    for (const auto& result : callback.results) EXPECT_EQ(AdsImpressionResultCode::NotSupported, result->ResultCode());
    EXPECT_FALSE(ads->IsBannerAvailable());
    EXPECT_FALSE(ads->IsRewardedVideoAvailable("shop"));
}
