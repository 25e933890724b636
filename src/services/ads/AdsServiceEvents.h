#pragma once
// The four events of the ads facade, shared by its implementations.
#include "platform/core/Event.h"
#include "services/ads/IAdsService.h"

namespace Wendax {

/// Holds the listeners of IAdsService's events; the derived service decides when they fire.
class AdsServiceEvents : public IAdsService {
public:
    ListenerId AddInterstitialImpressionCompleted(ResultListener listener) override;
    void RemoveInterstitialImpressionCompleted(ListenerId id) override;
    ListenerId AddRewardedVideoImpressionCompleted(ResultListener listener) override;
    void RemoveRewardedVideoImpressionCompleted(ListenerId id) override;
    ListenerId AddBannerShown(Listener listener) override;
    void RemoveBannerShown(ListenerId id) override;
    ListenerId AddBannerHidden(Listener listener) override;
    void RemoveBannerHidden(ListenerId id) override;

protected:
    using ResultEvent = Tovik::Event<AdsImpressionResultPtr>;

    ResultEvent _interstitialImpressionCompleted;
    ResultEvent _rewardedVideoImpressionCompleted;
    Tovik::Event<> _bannerShown;
    Tovik::Event<> _bannerHidden;
};

}  // namespace Wendax
