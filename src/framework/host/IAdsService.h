#pragma once
// The ads facade: the one door through which the game shows advertising.
#include <string>

namespace Wendax {

/// What can be asked of the facade so far: whether an ad could be shown. Showing impressions,
/// their results and events come with the facade itself.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual bool IsBannerShown() const = 0;
    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
    virtual bool IsBannerAvailable() = 0;
};

}  // namespace Wendax
