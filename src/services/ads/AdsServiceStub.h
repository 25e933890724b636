#pragma once
// The ads service when the game registered none.
#include "services/ads/AdsServiceEvents.h"

namespace Wendax {

/// Nothing available, nothing shown; shows answer NotSupported at once. Its events are kept
/// but never raised.
class AdsServiceStub : public AdsServiceEvents {
public:
    bool IsBannerShown() const override { return false; }
    bool IsInterstitialAvailable(const std::string&) override { return false; }
    void ShowInterstitial(const std::string& placement, AdsImpressionCallback callback) override;
    bool IsRewardedVideoAvailable(const std::string&) override { return false; }
    void ShowRewardedVideo(const std::string& placement, AdsImpressionCallback callback) override;
    bool IsBannerAvailable() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::AdsServiceStub, "Wendax.AdsServiceStub")
