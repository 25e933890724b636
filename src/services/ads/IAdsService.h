#pragma once
// The ads facade: the one door through which the game shows advertising.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "services/ads/AdsImpressionResult.h"

namespace Wendax {

/// Interstitials, rewarded videos and a banner by placement name; one full-screen impression at
/// a time. The callback of a show may be empty; when given it is called exactly once, at once for
/// a refusal or when the impression ends. Main thread.
class IAdsService {
public:
    using ResultEvent = Platform::Event<AdsImpressionResultPtr>;

    virtual ~IAdsService() = default;
    /// Each impression's result, after the show's own callback.
    virtual ResultEvent& InterstitialImpressionCompleted() = 0;
    virtual ResultEvent& RewardedVideoImpressionCompleted() = 0;
    /// Raised when the banner appears and when it goes.
    virtual Platform::Event<>& BannerShown() = 0;
    virtual Platform::Event<>& BannerHidden() = 0;
    virtual bool IsBannerShown() const = 0;
    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement, AdsImpressionCallback callback) = 0;
    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
    virtual void ShowRewardedVideo(const std::string& placement, AdsImpressionCallback callback) = 0;
    virtual bool IsBannerAvailable() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

/// The facade's development switches; the developer console sets all three together.
class IAdsServiceDevTools {
public:
    virtual ~IAdsServiceDevTools() = default;
    virtual bool SimulateInterstitialImpressions() const = 0;
    virtual void SetSimulateInterstitialImpressions(bool value) = 0;
    virtual bool SimulateRewardedVideoImpressions() const = 0;
    virtual void SetSimulateRewardedVideoImpressions(bool value) = 0;
    virtual bool SimulateBannerImpressions() const = 0;
    virtual void SetSimulateBannerImpressions(bool value) = 0;
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::IAdsService, "Wendax.IAdsService")
