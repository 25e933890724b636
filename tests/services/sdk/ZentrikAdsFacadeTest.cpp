/*
 * Runs the game's ads service over the SDK's ads, with a native side whose calls are recorded. The
 * facade fixture starts the SDK and then runs a host that binds input and audio doubles and the
 * SDK-backed module, so showing an ad switches input and music off and its result switches them
 * back on. The second fixture calls the module without that host, to see how closes and refusals
 * become result codes. The last test checks what the SDK's host module registers in a container.
 */
#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/core/Errors.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ZentrikModule.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/AdsSdkSupport.h"
#include "sdk/ads/ZentrikInterstitialSplashPopup.h"
#include "services/ads/AdsService.h"
#include "services/ads/AdsServiceModule.h"
#include "services/ads/AdsTestSupport.h"
#include "services/sdk/ZentrikAdsServiceModule.h"
#include "services/sdk/ZentrikServices.h"

using namespace ZentrikSdk;
using Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService;

namespace {

/// The game's facade over the SDK's ads, with player input and music that can be watched.
class ZentrikAdsFacadeTest : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        AdsManager::InstallInZTManager();
        StartSdk();
        // The emplace call gives the optional ads_settings a value, which the popup test relies on
        // when it reaches through it with an arrow.
        RemoteConfigManager::Instance().Config.ads_settings.emplace().interstitial_timeout = 3;
        RunHost();
    }
    void TearDown() override {
        // The splash popup is a singleton, so it is reset before the base fixture goes down; a
        // popup left open by one test could otherwise reach into the next.
        ZentrikInterstitialSplashPopup::GetInstance().OnLoopReset();
        SdkTest::TearDown();
    }

    void RunHost() {
        auto builder = Vornis::AppHost::CreateDefault();
        Vornis::AppHostActionExtensions::AddConfigureAction(*builder, "Doubles", [this](Vornis::IAppHost& host) {
            auto& container = host.ServiceContainer();
            // The container gets the fixture's own objects, so the tests can watch the switches
            // the service makes through input and audio.
            CreateService<AdsTestSupport::FakeInput>(container, input)
                .ExclusivelyBindTo<Wendax::IUserInputService>()
                .AsSingleton();
            CreateService<AdsTestSupport::FakeAudio>(container, audio).ExclusivelyBindTo<Wendax::IAudioService>().AsSingleton();
            ZentrikAdsServiceModule::Register(container);
        });
        Wendax::AdsServiceModuleExtensions::AddAdsService(*builder);
        _host = builder->Build();
        auto run = Vornis::AppHostExtensions::RunAsync(*_host);
        // The run needs frames to move on. The cap of 100 turns a host that does not finish into a
        // failed assertion instead of an endless loop.
        for (int i = 0; i < 100 && !run.IsCompleted(); ++i) RunFrames(1);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    }

    bool PlayerStateOn() const { return input->enabled && !audio->musicMuted; }

    std::shared_ptr<AdsTestSupport::FakeInput> input = std::make_shared<AdsTestSupport::FakeInput>();
    std::shared_ptr<AdsTestSupport::FakeAudio> audio = std::make_shared<AdsTestSupport::FakeAudio>();

private:
    std::shared_ptr<Vornis::IAppHost> _host;
};

TEST_F(ZentrikAdsFacadeTest, InputAndMusicComeBackWhenTheNativeSdkClosesTheAd) {
    auto& ads = *Wendax::AdsService::Instance();
    Wendax::AdsImpressionResultPtr result;
    ads.ShowRewardedVideo("shop", [&](auto r) { result = r; });
    EXPECT_FALSE(input->enabled);
    EXPECT_TRUE(audio->musicMuted);
    Wendax::AdsImpressionResultPtr denied;
    // No frame has run since the rewarded video was opened, so it is still showing and this call
    // is denied at once through its callback, without Settle.
    ads.ShowInterstitial("level_end", [&](auto r) { denied = r; });
    ASSERT_TRUE(denied);
    EXPECT_EQ(Wendax::AdsImpressionResultCode::ConcurentOperationDenied, denied->ResultCode());
    Settle();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsWatched());
    EXPECT_TRUE(PlayerStateOn());
}

TEST_F(ZentrikAdsFacadeTest, InputAndMusicComeBackAfterThePopupTimesOutWithoutAnAd) {
    SdkTests::PlaceInGroup("level_end", "splash", 2);
    RemoteConfigManager::Instance().Config.ads_settings->interstitial_autoshow_disabled = 1;

    auto& ads = *Wendax::AdsService::Instance();
    Wendax::AdsImpressionResultPtr result;
    ads.ShowInterstitial("level_end", [&](auto r) { result = r; });
    EXPECT_FALSE(input->enabled);
    // Eight steps of half a second make four seconds, which has to be enough for the popup to give
    // up with interstitial_timeout at 3.
    for (int i = 0; i < 8; ++i) Advance(500);
    ASSERT_TRUE(result) << "no close arrives, yet the caller is answered";
    EXPECT_FALSE(result->IsWatched());
    EXPECT_TRUE(PlayerStateOn());
    EXPECT_TRUE(Native().Calls("showInterstitial").empty());
    Wendax::AdsImpressionResultPtr next;
    // A facade still marked busy would answer with ConcurentOperationDenied, so a watched video
    // shows that the timeout released it.
    ads.ShowRewardedVideo("shop", [&](auto r) { next = r; });
    Settle();
    ASSERT_TRUE(next) << "the facade is idle again";
    EXPECT_TRUE(next->IsWatched());
}

/// The SDK-backed ads module alone, over the SDK's ads manager.
class ZentrikAdsModuleTest : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        AdsManager::InstallInZTManager();
        StartSdk();
        auto& manager = RemoteConfigManager::Instance();
        manager.Initialized = true;
        manager.Config.ads_settings.emplace().interstitial_timeout = 3;
        SdkTests::PlaceInGroup("level_end", "g1", 0);
    }
};

TEST_F(ZentrikAdsModuleTest, TheModuleTurnsClosesIntoResults) {
    ZentrikAdsServiceModule module;
    EXPECT_FALSE(module.IsInterstitialAvailable(""));
    EXPECT_FALSE(module.IsRewardedVideoAvailable(""));

    Wendax::AdsImpressionResultPtr interstitial, rewarded;
    module.ShowInterstitial("level_end", [&](auto result) { interstitial = result; });
    // The two shows overlap and both are answered. The rule of one ad at a time is kept by the
    // service above this module.
    module.ShowRewardedVideo("shop", [&](auto result) { rewarded = result; });
    Settle();
    ASSERT_TRUE(interstitial && rewarded);
    EXPECT_EQ(Wendax::AdsImpressionResultCode::Ok, interstitial->ResultCode());
    EXPECT_TRUE(interstitial->IsWatched());
    EXPECT_TRUE(rewarded->IsWatched());

    // After the restart neither format is available. The results are then checked without a
    // Settle, so the callbacks have to run inside the show calls.
    Platform::NativeSdk::NativeSdkSettings refusing;
    refusing.InterstitialAvailable = false;
    refusing.RewardedAvailable = false;
    RestartNative(refusing);
    Advance(1000);
    module.ShowInterstitial("level_end", nullptr);  // nothing to tell
    module.ShowInterstitial("level_end", [&](auto result) { interstitial = result; });
    module.ShowRewardedVideo("shop", [&](auto result) { rewarded = result; });
    // The two formats report a refusal differently: the interstitial gives Failed, the rewarded
    // video gives Ok with IsWatched false. A caller that grants a reward must therefore look at
    // IsWatched, not at the code alone.
    EXPECT_EQ(Wendax::AdsImpressionResultCode::Failed, interstitial->ResultCode());
    EXPECT_EQ(Wendax::AdsImpressionResultCode::Ok, rewarded->ResultCode());
    EXPECT_FALSE(rewarded->IsWatched());
}

}  // namespace

TEST(ZentrikAdsModulesRegistration, TheSdkHostModuleRegistersOneModuleForTheThreeContracts) {
    auto host = Vornis::AppHost::CreateDefault()->Build();
    Vornis::AppHost::AttachAppHost(host);
    // The host is built but not run, so calling Configure directly has to put the bindings in
    // place.
    ZentrikModule module(ZentrikServices::Adapters());
    module.Configure(*host);
    using Vornis::Ioc::ServiceProviderExtensions::GetService;
    auto& container = host->ServiceContainer();
    auto interstitial = GetService<Wendax::IInterstitialAdsServiceModule>(container);
    auto rewarded = GetService<Wendax::IRewardedVideoAdsServiceModule>(container);
    ASSERT_NE(interstitial, nullptr);
    ASSERT_NE(rewarded, nullptr);
    // The two interface pointers have unrelated types and may point at different base subobjects
    // of one object, so both are cast back to the concrete class before they are compared.
    EXPECT_EQ(dynamic_cast<ZentrikAdsServiceModule*>(interstitial.get()),
              dynamic_cast<ZentrikAdsServiceModule*>(rewarded.get()));
    EXPECT_NE(GetService<Wendax::IBannerAdsServiceModule>(container), nullptr);
}
