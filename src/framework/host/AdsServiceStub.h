#pragma once
// The ads service when the game registered none.
#include "framework/host/IAdsService.h"

namespace Wendax {

/// Reports that nothing is shown and nothing is available.
class AdsServiceStub : public IAdsService {
public:
    bool IsBannerShown() const override { return false; }
    bool IsInterstitialAvailable(const std::string&) override { return false; }
    bool IsRewardedVideoAvailable(const std::string&) override { return false; }
    bool IsBannerAvailable() override { return false; }
};

}  // namespace Wendax
