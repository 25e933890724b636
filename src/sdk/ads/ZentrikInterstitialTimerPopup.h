#pragma once
// The small pre-interstitial timer bar at the top or bottom of the screen; the game goes on.
#include <string>

#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ZentrikInterstitialPopup.h"

namespace ZentrikSdk {

/// Counts down in unscaled time and closes itself when the time is up; its button ("watch ad")
/// closes it at once.
class ZentrikInterstitialTimerPopup : public ZentrikInterstitialPopup {
public:
    static constexpr const char* WatchAdKey = "zt_interstitial_timer_watch_ad_btn";
    static constexpr const char* TimerKey = "zt_interstitial_timer_text";
    enum class ClosePopupParam { Automatically = 0, WatchAds = 1 };

    static ZentrikInterstitialTimerPopup& GetInstance();
    static void ShowPopup(int countdown, bool showPopup, EInterstitialPopupType popupType, const std::string& place);
    /// The whole seconds shown for the time left: 4.3 shows 5, 59.5 shows 60, 0.2 shows 1.
    static int DisplayedSeconds(float timeRemaining);

    bool topPopupActive = false;
    bool bottomPopupActive = false;
    std::string watchAdButtonText;
    std::string timerText;
    float timeRemaining = 0;
    bool timerIsRunning = false;

    void Update() override;

private:
    void Show(int countdown, bool showPopup, EInterstitialPopupType popupType, const std::string& place);
    void OnClicked() override;
    void ShowTime();

    EInterstitialPopupType _popupType = EInterstitialPopupType::Disabled;
    /// The "zt_interstitial_timer_text" message of the current show.
    std::string _timerLabel;
};

}  // namespace ZentrikSdk
