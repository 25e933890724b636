#pragma once
// The ads facade of a development build: impressions can be simulated.
#include "services/ads/CommonAdsService_Runtime.h"

namespace Wendax {

/// A simulated interstitial or rewarded video completes at once as watched, without touching
/// input or music; a simulated banner shows nothing. All three switches start from the
/// development build's ads-simulation setting.
class CommonAdsService_DevBuild : public CommonAdsService_Runtime, public IAdsServiceDevTools {
public:
    CommonAdsService_DevBuild(const AdsServiceConfig& config, bool simulate);

    bool SimulateInterstitialImpressions() const override { return _simulateInterstitial; }
    void SetSimulateInterstitialImpressions(bool value) override { _simulateInterstitial = value; }
    bool SimulateRewardedVideoImpressions() const override { return _simulateRewardedVideo; }
    void SetSimulateRewardedVideoImpressions(bool value) override { _simulateRewardedVideo = value; }
    bool SimulateBannerImpressions() const override { return _simulateBanner; }
    void SetSimulateBannerImpressions(bool value) override { _simulateBanner = value; }

protected:
    bool IsInterstitialAvailableImpl(const std::string& placement) override;
    void ShowInterstitialImpl(const std::string& placement, AdsImpressionCallback callback) override;
    bool IsRewardedVideoAvailableImpl(const std::string& placement) override;
    void ShowRewardedVideoImpl(const std::string& placement, AdsImpressionCallback callback) override;
    void ShowBannerImpl() override;
    bool ControlInputAndMusic() const override { return !_simulateInterstitial && !_simulateRewardedVideo; }

private:
    bool _simulateInterstitial;
    bool _simulateRewardedVideo;
    bool _simulateBanner;
};

}  // namespace Wendax
