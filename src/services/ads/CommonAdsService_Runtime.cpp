/*
 * Forwards the facade's platform operations to the modules that Run takes from the host's service
 * container. Until then the three pointers are null, so both availability checks answer false and
 * the base class refuses full-screen shows before they get here.
 */
#include "services/ads/CommonAdsService_Runtime.h"

#include "app/AppHost.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"

namespace Wendax {

void CommonAdsService_Runtime::Run() {
    using Vornis::Ioc::ServiceProviderExtensions::GetService;
    // The shared pointers keep the modules alive as long as this facade holds them; a repeated Run
    // replaces them with what the container returns then.
    auto& container = Vornis::AppHost::ServiceContainer();
    _interstitialModule = GetService<IInterstitialAdsServiceModule>(container);
    _rewardedVideoModule = GetService<IRewardedVideoAdsServiceModule>(container);
    _bannerModule = GetService<IBannerAdsServiceModule>(container);
}

bool CommonAdsService_Runtime::IsInterstitialAvailableImpl(const std::string& placement) {
    // The null test comes first, so a placement is looked up only in an existing module.
    return _interstitialModule && _interstitialModule->IsInterstitialAvailable(placement);
}

void CommonAdsService_Runtime::ShowInterstitialImpl(const std::string& placement, AdsImpressionCallback callback) {
    if (_interstitialModule) _interstitialModule->ShowInterstitial(placement, std::move(callback));
}

bool CommonAdsService_Runtime::IsRewardedVideoAvailableImpl(const std::string& placement) {
    return _rewardedVideoModule && _rewardedVideoModule->IsRewardedVideoAvailable(placement);
}

void CommonAdsService_Runtime::ShowRewardedVideoImpl(const std::string& placement, AdsImpressionCallback callback) {
    if (_rewardedVideoModule) _rewardedVideoModule->ShowRewardedVideo(placement, std::move(callback));
}

void CommonAdsService_Runtime::ShowBannerImpl() {
    if (_bannerModule) _bannerModule->ShowBanner();
}

void CommonAdsService_Runtime::HideBannerImpl() {
    if (_bannerModule) _bannerModule->HideBanner();
}

}  // namespace Wendax
