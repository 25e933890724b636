#pragma once
// The platform modules that actually show ads behind the ads facade.
#include <string>

#include "platform/core/Type.h"
#include "services/ads/AdsImpressionResult.h"

namespace Wendax {

/// Shows interstitials; the callback is called once, on the main thread, when the ad ends.
class IInterstitialAdsServiceModule {
public:
    virtual ~IInterstitialAdsServiceModule() = default;
    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement, AdsImpressionCallback callback) = 0;
};

/// Shows rewarded videos; IsWatched of the result tells whether the reward is earned.
class IRewardedVideoAdsServiceModule {
public:
    virtual ~IRewardedVideoAdsServiceModule() = default;
    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
    virtual void ShowRewardedVideo(const std::string& placement, AdsImpressionCallback callback) = 0;
};

class IBannerAdsServiceModule {
public:
    virtual ~IBannerAdsServiceModule() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::IInterstitialAdsServiceModule, "Wendax.IInterstitialAdsServiceModule")
PLATFORM_TYPE_NAME(Wendax::IRewardedVideoAdsServiceModule, "Wendax.IRewardedVideoAdsServiceModule")
PLATFORM_TYPE_NAME(Wendax::IBannerAdsServiceModule, "Wendax.IBannerAdsServiceModule")
