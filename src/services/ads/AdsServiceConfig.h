#pragma once
// Configuration of the ads facade.
#include <memory>

#include "services/ads/AdsFilters.h"
#include "services/ads/AdsImpressionHandlerContext.h"

namespace Wendax {

/// A missing filter allows everything; a missing handler lets every allowed interstitial show.
struct AdsServiceConfig {
    std::shared_ptr<IInterstitialAdsFilter> InterstitialFilter;
    std::shared_ptr<IInterstitialImpressionsHandler> InterstitialImpressionsHandler;
    std::shared_ptr<IRewardedVideoAdsFilter> RewardedVideoFilter;
    std::shared_ptr<IBannerAdsFilter> BannerFilter;
};

}  // namespace Wendax
