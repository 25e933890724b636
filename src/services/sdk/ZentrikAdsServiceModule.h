#pragma once
// The ads platform module behind the game's ads facade, over the SDK's ads manager.
#include <string>

#include "services/ads/AdsServiceModules.h"

namespace Vornis::Ioc {
class IServiceContainer;
}

namespace ZentrikSdk {

/// Turns the SDK's close callbacks into impression results. No state; main thread.
class ZentrikAdsServiceModule : public Wendax::IInterstitialAdsServiceModule,
                                public Wendax::IRewardedVideoAdsServiceModule,
                                public Wendax::IBannerAdsServiceModule {
public:
    /// One new module in the container, bound exclusively to the three ads module contracts.
    static void Register(Vornis::Ioc::IServiceContainer& container);

    /// False for an empty placement.
    bool IsInterstitialAvailable(const std::string& placement) override;
    /// Ok and watched when the ad closed; Failed when the SDK refused or no ad followed a popup.
    void ShowInterstitial(const std::string& placement, Wendax::AdsImpressionCallback callback) override;
    /// False for an empty placement.
    bool IsRewardedVideoAvailable(const std::string& placement) override;
    /// Ok, watched as the SDK's reward flag says (a refused video arrives as Ok, not watched).
    void ShowRewardedVideo(const std::string& placement, Wendax::AdsImpressionCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    /// Nothing; no caller.
    void OnApplicationFocus(bool) {}
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::ZentrikAdsServiceModule, "ZentrikSdk.ZentrikAdsServiceModule")
