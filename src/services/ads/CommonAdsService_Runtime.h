#pragma once
// The ads facade over the platform modules registered in the host's container.
#include <memory>

#include "services/ads/AdsServiceModules.h"
#include "services/ads/CommonAdsService.h"

namespace Wendax {

/// Reports nothing available until Run has fetched the modules; a missing module shows nothing.
class CommonAdsService_Runtime : public CommonAdsService {
public:
    using CommonAdsService::CommonAdsService;

    /// Fetches the three modules from the running host's container (each may be none).
    void Run() override;

protected:
    bool IsInterstitialAvailableImpl(const std::string& placement) override;
    void ShowInterstitialImpl(const std::string& placement, AdsImpressionCallback callback) override;
    bool IsRewardedVideoAvailableImpl(const std::string& placement) override;
    void ShowRewardedVideoImpl(const std::string& placement, AdsImpressionCallback callback) override;
    void ShowBannerImpl() override;
    void HideBannerImpl() override;

private:
    std::shared_ptr<IInterstitialAdsServiceModule> _interstitialModule;
    std::shared_ptr<IRewardedVideoAdsServiceModule> _rewardedVideoModule;
    std::shared_ptr<IBannerAdsServiceModule> _bannerModule;
};

}  // namespace Wendax
