/*
 * Adapts the SDK's ads manager to the game's three ads contracts, with one object registered for
 * all of them. Calls go to AdsManager::Instance(), and its close callbacks are translated into
 * impression results. When the game gives no callback, the manager receives an empty one instead
 * of a wrapper around nothing.
 */
#include "services/sdk/ZentrikAdsServiceModule.h"

#include "sdk/ads/AdsManager.h"

#include "app/ioc/ServiceFluentDescriptorExtensions.h"

namespace ZentrikSdk {

void ZentrikAdsServiceModule::Register(Vornis::Ioc::IServiceContainer& container) {
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<ZentrikAdsServiceModule>(
        container, std::make_shared<ZentrikAdsServiceModule>())
        .ExclusivelyBindTo<Wendax::IInterstitialAdsServiceModule>()
        .ExclusivelyBindTo<Wendax::IRewardedVideoAdsServiceModule>()
        .ExclusivelyBindTo<Wendax::IBannerAdsServiceModule>()
        .AsSingleton();
}

namespace {

Wendax::AdsImpressionResultPtr Failed() {
    return std::make_shared<Wendax::AdsImpressionResult>(Wendax::AdsImpressionResultCode::Failed);
}

}  // namespace

bool ZentrikAdsServiceModule::IsInterstitialAvailable(const std::string& placement) {
    // The empty check comes first, so the manager is not asked about a nameless placement.
    return !placement.empty() && AdsManager::Instance().IsInterstitialAvailable(placement, 0);
}

void ZentrikAdsServiceModule::ShowInterstitial(const std::string& placement, Wendax::AdsImpressionCallback callback) {
    AdsManager::InterstitialCallback onClose;
    if (callback) {
        onClose = [callback](bool shown) {
            callback(shown ? std::make_shared<Wendax::AdsImpressionResult>(true) : Failed());
        };
    }
    // The wrapper holds its own copy of callback, so callback is still usable after onClose is
    // moved. A false return is reported here as Failed; the game gets a single result as long as
    // the manager does not also call onClose for it.
    if (!AdsManager::Instance().ShowInterstitial(placement, std::move(onClose), false, 0) && callback) callback(Failed());
}

bool ZentrikAdsServiceModule::IsRewardedVideoAvailable(const std::string& placement) {
    return !placement.empty() && AdsManager::Instance().IsRewardedAvailable(placement);
}

void ZentrikAdsServiceModule::ShowRewardedVideo(const std::string& placement, Wendax::AdsImpressionCallback callback) {
    AdsManager::RewardedCallback onClose;
    if (callback)
        onClose = [callback](bool rewarded) { callback(std::make_shared<Wendax::AdsImpressionResult>(rewarded)); };
    // Unlike the interstitial path, nothing is reported from here: the game hears only through
    // onClose, and an unrewarded close gives a result built with false, not a Failed one.
    AdsManager::Instance().ShowRewarded(placement, std::move(onClose));
}

void ZentrikAdsServiceModule::ShowBanner() { AdsManager::Instance().ShowBanner(); }
void ZentrikAdsServiceModule::HideBanner() { AdsManager::Instance().HideBanner(); }

}  // namespace ZentrikSdk
