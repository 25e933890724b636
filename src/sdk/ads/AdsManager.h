#pragma once
// The SDK-side owner of banner, interstitial and rewarded-video requests.
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/IZentrikAdsManager.h"

namespace ZentrikSdk {

/// The `show_popup` of an ads group.
enum class EInterstitialPopupType : std::int32_t { Disabled = 0, Custom = 1, Splash = 2, TimerTop = 3, TimerBottom = 4 };

/// Caches availability answers for 500 ms, decides whether a pre-interstitial popup comes first
/// and keeps the caller's close callback until the native SDK reports the ad closed. A kept
/// callback is always answered: with true when the ad closed, with false when no ad will follow
/// (a popup that does not show one, a failed show after a popup, a newer show replacing it).
/// Main thread.
class AdsManager final : public IZentrikAdsManager {
public:
    static constexpr const char* ADS_PLACE_STATUS_OFF = "off";
    static constexpr std::int64_t CacheMs = 500;
    using InterstitialCallback = InterstitialCloseCallback;
    using RewardedCallback = RewardedCloseCallback;

    static AdsManager& Instance();
    /// Makes the SDK manager (and so the facade and the native closed reports) use this manager.
    static void InstallInZTManager();

    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterstitialAvailable(const std::string& place, int countdown) override;
    bool IsRewardedAvailable(const std::string& place) override;
    /// True when an interstitial or its popup was started; false leaves `onCloseCallback` uncalled.
    bool ShowInterstitial(const std::string& place, InterstitialCallback onCloseCallback, bool showPopup,
                          int countdown) override;
    /// Asks the native SDK to show the interstitial now; when it refuses, the kept callback is
    /// answered with false.
    bool ShowInterstitialWithResult(const std::string& place);
    /// The callback is called exactly once (false at once when nothing can be shown).
    void ShowRewarded(const std::string& place, RewardedCallback onCloseCallback) override;
    /// A popup closed without showing an ad: the kept callback is answered with false.
    void OnInterstitialSkipped();

    bool IsPlaceStatusOff(const std::string& place, bool isRewarded) const;
    bool IsRewardedPlacementAvailable(const std::string& place) const override { return !IsPlaceStatusOff(place, true); }
    EInterstitialPopupType GetPopupType(const std::string& place) const;
    bool IsInterstitialWithCustomPopup(const std::string& place) const override {
        return GetPopupType(place) == EInterstitialPopupType::Custom;
    }
    bool IsInterstitialPlaceWithPopup(const std::string& place, bool showPopup) const;

    void OnInterstitialClosed() override;
    void OnRewardedClosed(bool rewarded) override;

private:
    AdsManager() = default;
    bool ShowNow(const std::string& place, bool answerOnFailure);
    void AnswerInterstitial(bool shown);

    InterstitialCallback _interstitialCallback;
    RewardedCallback _rewardedCallback;
    std::int64_t _lastInterstitialCheckTimestampMs = 0;
    std::int64_t _lastRewardedCheckTimestampMs = 0;
    bool _hasInterstitialAd = false;
    bool _hasRewardedAd = false;
};

}  // namespace ZentrikSdk
