/*
 * Shows a countdown bar over the running game and ends in the interstitial. Show picks the bar's
 * side, loads its texts and sets timeRemaining; while the bar is active, Update lowers that value
 * and rewrites timerText through ShowTime. Time running out and the button both end in the base
 * class's Close, which needs no override here since game time was not stopped.
 */
#include "sdk/ads/ZentrikInterstitialTimerPopup.h"

#include <cmath>

#include "sdk/RemoteConfigManager.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {

ZentrikInterstitialTimerPopup& ZentrikInterstitialTimerPopup::GetInstance() {
    static ZentrikInterstitialTimerPopup instance;
    return instance;
}

void ZentrikInterstitialTimerPopup::ShowPopup(int countdown, bool showPopup, EInterstitialPopupType popupType,
                                              const std::string& place) {
    GetInstance().Show(countdown, showPopup, popupType, place);
}

// Adding 1 before the floor keeps 1 on show through the last second; a final tick at -0.01 gives
// floor(0.99), which is 0.
int ZentrikInterstitialTimerPopup::DisplayedSeconds(float timeRemaining) {
    // No wrap at a minute: a 60-second countdown must not start by showing 0.
    return static_cast<int>(std::floor(timeRemaining + 1));
}

void ZentrikInterstitialTimerPopup::Show(int countdown, bool showPopup, EInterstitialPopupType popupType,
                                         const std::string& place) {
    const auto& settings = RemoteConfigManager::Instance().Config.ads_settings;
    if (!settings) {
        ShowWithoutSetUp(place);
        return;
    }
    _popupType = popupType;
    // A type other than TimerBottom ends up at the top.
    bottomPopupActive = popupType == EInterstitialPopupType::TimerBottom;
    topPopupActive = !bottomPopupActive;
    watchAdButtonText = Zentrik::getLocalizedString(WatchAdKey);
    // Once per show: the message is the same every frame, and a code with alternatives must not
    // switch between them while the bar counts down.
    _timerLabel = Zentrik::getLocalizedString(TimerKey);
    timeRemaining = static_cast<float>(countdown != 0 ? countdown : settings->interstitial_timeout);
    // Fills timerText now, so the bar does not open with the text of an earlier show.
    ShowTime();
    ReportShow(showPopup, countdown);
    timerIsRunning = true;
    Activate(place);
}

void ZentrikInterstitialTimerPopup::ShowTime() {
    timerText = _timerLabel + " " + std::to_string(DisplayedSeconds(timeRemaining));
}

void ZentrikInterstitialTimerPopup::Update() {
    if (!IsActive() || !timerIsRunning) return;
    if (timeRemaining > 0) {
        timeRemaining -= Platform::FrameLoop::Instance().UnscaledDeltaTime();
        ShowTime();
        return;
    }
    timeRemaining = 0;
    timerIsRunning = false;
    Close(false);
}

void ZentrikInterstitialTimerPopup::OnClicked() {
    timerIsRunning = false;
    Close(true);
}

}  // namespace ZentrikSdk
