#pragma once
// The ads manager as the SDK manager sees it. The ads library sits above this one and installs
// its manager (ZTManager::InstallAdsManager); until then ads are not available.
#include <functional>
#include <string>

namespace ZentrikSdk {

/// Called once per accepted interstitial: true when it was shown and closed, false when no ad
/// follows after all.
using InterstitialCloseCallback = std::function<void(bool shown)>;
using RewardedCloseCallback = std::function<void(bool rewarded)>;

/// Banner, interstitial and rewarded-video requests, and the native SDK's closed reports.
/// Main thread.
class IZentrikAdsManager {
public:
    virtual ~IZentrikAdsManager() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialAvailable(const std::string& place, int countdown) = 0;
    virtual bool IsInterstitialWithCustomPopup(const std::string& place) const = 0;
    /// True when an interstitial or its popup was started; false leaves the callback uncalled.
    virtual bool ShowInterstitial(const std::string& place, InterstitialCloseCallback onCloseCallback, bool showPopup,
                                  int countdown) = 0;
    virtual bool IsRewardedAvailable(const std::string& place) = 0;
    virtual bool IsRewardedPlacementAvailable(const std::string& place) const = 0;
    /// The callback is called exactly once.
    virtual void ShowRewarded(const std::string& place, RewardedCloseCallback onCloseCallback) = 0;

    virtual void OnInterstitialClosed() = 0;
    virtual void OnRewardedClosed(bool rewarded) = 0;
};

}  // namespace ZentrikSdk
