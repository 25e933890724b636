/*
 * Runs the life of a pre-interstitial popup from show to ad. A derived popup calls Activate, which
 * stores the place and puts the popup on the frame loop; its Update or the player's Click then
 * ends in Close, which reports the outcome and goes on to AdsManager. The flags _active and
 * _clicked guard that path, so one show yields at most one click and one close.
 */
#include "sdk/ads/ZentrikInterstitialPopup.h"

#include "sdk/RemoteConfigManager.h"
#include "sdk/Zentrik.h"
#include "sdk/ads/AdsManager.h"

namespace ZentrikSdk {

void ZentrikInterstitialPopup::OnLoopReset() {
    // The loop forgot its systems; a popup left open there shows nothing any more.
    _registered = false;
    _active = false;
}

void ZentrikInterstitialPopup::Click() {
    if (!_active || _clicked) return;
    _clicked = true;
    OnClicked();
}

void ZentrikInterstitialPopup::ReportShow(bool showPopup, int countdown) {
    const auto& s = *RemoteConfigManager::Instance().Config.ads_settings;
    const std::string extra = "[timeout: " + std::to_string(s.interstitial_timeout) +
                              ", timeout_hidden: " + std::to_string(s.interstitial_timeout_hidden) +
                              ", noads_hidden: " + std::to_string(s.interstitial_noads_hidden) +
                              ", autoshow_disabled: " + std::to_string(s.interstitial_autoshow_disabled) + "]";
    Zentrik::trackEvent("interstitial_popup_show", showPopup ? 1 : 0, countdown, extra);
}

void ZentrikInterstitialPopup::ShowWithoutSetUp(const std::string& place) {
    AdsManager::Instance().ShowInterstitialWithResult(place);
}

void ZentrikInterstitialPopup::Activate(const std::string& place) {
    _place = place;
    _clicked = false;
    _active = true;
    // The popup stays on the loop after a close, so a later show must not add it a second time.
    if (!_registered) Platform::FrameLoop::Instance().AddSystem(this);
    _registered = true;
}

void ZentrikInterstitialPopup::Close(bool byPlayer) {
    if (!_active) return;
    // Cleared before the report and the ad call, so a Close made from within either returns at the
    // check above.
    _active = false;
    Zentrik::trackEvent("interstitial_popup_close", byPlayer ? 1 : 0);
    const auto& settings = RemoteConfigManager::Instance().Config.ads_settings;
    // Missing settings count as autoshow enabled, so the ad still follows.
    const bool autoshowDisabled = settings && settings->interstitial_autoshow_disabled == 1;
    if (!byPlayer && autoshowDisabled)
        AdsManager::Instance().OnInterstitialSkipped();
    else
        AdsManager::Instance().ShowInterstitialWithResult(_place);
}

}  // namespace ZentrikSdk
