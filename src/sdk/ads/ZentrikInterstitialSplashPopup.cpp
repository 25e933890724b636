/*
 * Freezes the game behind a splash and hands over to the interstitial when the countdown or the
 * continue button ends it. Show fills the public fields, stops game time and activates the popup;
 * Update then drains timeLeft, and both ways out meet in Close.
 */
#include "sdk/ads/ZentrikInterstitialSplashPopup.h"

#include "sdk/RemoteConfigManager.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {

ZentrikInterstitialSplashPopup& ZentrikInterstitialSplashPopup::GetInstance() {
    static ZentrikInterstitialSplashPopup instance;
    return instance;
}

void ZentrikInterstitialSplashPopup::ShowPopup(int countdown, bool showPopup, const std::string& place) {
    GetInstance().Show(countdown, showPopup, place);
}

void ZentrikInterstitialSplashPopup::Show(int countdown, bool showPopup, const std::string& place) {
    const auto& settings = RemoteConfigManager::Instance().Config.ads_settings;
    if (!settings) {
        ShowWithoutSetUp(place);
        return;
    }
    headerText = Zentrik::getLocalizedString(HeaderKey);
    // With the timer hidden the countdown does not start either, and the splash waits for the
    // continue button.
    progressBarVisible = settings->interstitial_timeout_hidden != 1;
    startTimer = progressBarVisible;
    if (startTimer) {
        // A countdown of 0 means the configured timeout: 0 with a timeout of 5 starts at 5.
        maxTime = timeLeft = static_cast<float>(countdown != 0 ? countdown : settings->interstitial_timeout);
        progressBar = 1;
    }
    continueLabel = Zentrik::getLocalizedString(ContinueKey);
    ReportShow(showPopup, countdown);
    Platform::FrameLoop::Instance().SetTimeScale(0);
    Activate(place);
}

void ZentrikInterstitialSplashPopup::Update() {
    if (!IsActive() || !startTimer) return;
    // The frame that uses up the time still returns here; the close comes on the next one.
    if (timeLeft > 0) {
        timeLeft -= Platform::FrameLoop::Instance().UnscaledDeltaTime();
        progressBar = maxTime > 0 ? timeLeft / maxTime : 0;
        return;
    }
    timeLeft = 0;
    startTimer = false;
    Close(false);
}

void ZentrikInterstitialSplashPopup::OnClicked() {
    Zentrik::trackEvent("interstitial_popup_click", std::string("continue"));
    Close(true);
}

void ZentrikInterstitialSplashPopup::Close(bool byPlayer) {
    if (!IsActive()) return;
    startTimer = false;
    // Must precede the base Close, which may open the ad: game time runs again by then.
    Platform::FrameLoop::Instance().SetTimeScale(1);
    ZentrikInterstitialPopup::Close(byPlayer);
}

}  // namespace ZentrikSdk
