/*
 * Lets each kind of ad be simulated by its own switch and otherwise passes the call on to the
 * runtime facade. A simulated impression runs its completion inside the Impl call, so the callback
 * and the listeners have been served before that call returns.
 */
#include "services/ads/CommonAdsService_DevBuild.h"

namespace Wendax {
namespace {

void CompleteWatched(const AdsImpressionCallback& callback) {
    if (callback) callback(std::make_shared<AdsImpressionResult>(true));
}

}  // namespace

CommonAdsService_DevBuild::CommonAdsService_DevBuild(const AdsServiceConfig& config, bool simulate)
    : CommonAdsService_Runtime(config),
      _simulateInterstitial(simulate),
      _simulateRewardedVideo(simulate),
      _simulateBanner(simulate) {}

bool CommonAdsService_DevBuild::IsInterstitialAvailableImpl(const std::string& placement) {
    // The switch answers before any module is asked, but the base class has already applied its
    // filters.
    return _simulateInterstitial || CommonAdsService_Runtime::IsInterstitialAvailableImpl(placement);
}

void CommonAdsService_DevBuild::ShowInterstitialImpl(const std::string& placement, AdsImpressionCallback callback) {
    if (_simulateInterstitial)
        CompleteWatched(callback);
    else
        CommonAdsService_Runtime::ShowInterstitialImpl(placement, std::move(callback));
}

bool CommonAdsService_DevBuild::IsRewardedVideoAvailableImpl(const std::string& placement) {
    return _simulateRewardedVideo || CommonAdsService_Runtime::IsRewardedVideoAvailableImpl(placement);
}

void CommonAdsService_DevBuild::ShowRewardedVideoImpl(const std::string& placement, AdsImpressionCallback callback) {
    if (_simulateRewardedVideo)
        CompleteWatched(callback);
    else
        CommonAdsService_Runtime::ShowRewardedVideoImpl(placement, std::move(callback));
}

void CommonAdsService_DevBuild::ShowBannerImpl() {
    // Hiding has no simulated counterpart here and still reaches the banner module.
    if (!_simulateBanner) CommonAdsService_Runtime::ShowBannerImpl();
}

}  // namespace Wendax
