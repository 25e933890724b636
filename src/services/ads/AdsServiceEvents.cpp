/*
 * Implements adding and removing listeners by id on top of the four event objects. The accessors
 * expose those same objects, so listeners added by id and direct subscribers hang on one event.
 */
#include "services/ads/AdsServiceEvents.h"

namespace Wendax {

// The returned id belongs to this event: pass it to the Remove method of the same event, not to
// that of another.
IAdsService::ListenerId AdsServiceEvents::AddInterstitialImpressionCompleted(ResultListener listener) {
    return _interstitialImpressionCompleted.Add(std::move(listener));
}
void AdsServiceEvents::RemoveInterstitialImpressionCompleted(ListenerId id) { _interstitialImpressionCompleted.Remove(id); }
IAdsService::ListenerId AdsServiceEvents::AddRewardedVideoImpressionCompleted(ResultListener listener) {
    return _rewardedVideoImpressionCompleted.Add(std::move(listener));
}
void AdsServiceEvents::RemoveRewardedVideoImpressionCompleted(ListenerId id) {
    _rewardedVideoImpressionCompleted.Remove(id);
}
IAdsService::ListenerId AdsServiceEvents::AddBannerShown(Listener listener) { return _bannerShown.Add(std::move(listener)); }
void AdsServiceEvents::RemoveBannerShown(ListenerId id) { _bannerShown.Remove(id); }
IAdsService::ListenerId AdsServiceEvents::AddBannerHidden(Listener listener) {
    return _bannerHidden.Add(std::move(listener));
}
void AdsServiceEvents::RemoveBannerHidden(ListenerId id) { _bannerHidden.Remove(id); }

}  // namespace Wendax
