#pragma once
// The four events of the ads facade, shared by its implementations.
#include "platform/core/Event.h"
#include "services/ads/IAdsService.h"

namespace Wendax {

/// Holds the listeners of IAdsService's events; the derived service decides when they fire.
class AdsServiceEvents : public IAdsService {
public:
    ResultEvent& InterstitialImpressionCompleted() override { return _interstitialImpressionCompleted; }
    ResultEvent& RewardedVideoImpressionCompleted() override { return _rewardedVideoImpressionCompleted; }
    Platform::Event<>& BannerShown() override { return _bannerShown; }
    Platform::Event<>& BannerHidden() override { return _bannerHidden; }

protected:
    ResultEvent _interstitialImpressionCompleted;
    ResultEvent _rewardedVideoImpressionCompleted;
    Platform::Event<> _bannerShown;
    Platform::Event<> _bannerHidden;
};

}  // namespace Wendax
