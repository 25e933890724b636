// The SDK manager's ads calls, forwarded to the installed ads manager unless the debug service
// switched that kind off.
#include "sdk/ZTManager.h"

#include <string>
#include <utility>

#include "platform/core/Console.h"
#include "sdk/DebugService.h"

namespace ZentrikSdk {

// Callers must test the result, since null comes back after the error is written. The pointer is
// only borrowed.
IZentrikAdsManager* ZTManager::Ads(const char* operation) const {
    // A wiring fault of the program rather than of the SDK: the engine log shows it even while
    // the SDK's own log is off.
    if (!_ads) Platform::Console::LogError(std::string("[ZTManager] ") + operation + ": no ads manager installed.");
    return _ads;
}

void ZTManager::ShowBanner() {
    // Both conditions come before Ads, so a call that is ignored writes no error about a missing
    // manager.
    if (!IsInitialized() || DebugService::Instance().BannerDisabled) return;
    if (auto* ads = Ads("ShowBanner")) ads->ShowBanner();
}

void ZTManager::HideBanner() {
    // BannerDisabled is not consulted, so a banner shown before the switch was set can still be
    // hidden.
    if (!IsInitialized()) return;
    if (auto* ads = Ads("HideBanner")) ads->HideBanner();
}

bool ZTManager::IsInterstitialAvailable(const std::string& place, int countdown) {
    // The switch wins over a missing manager: the answer is true, with no error written.
    if (DebugService::Instance().InterstitialDisabled) return true;
    auto* ads = Ads("IsInterstitialAvailable");
    return ads && ads->IsInterstitialAvailable(place, countdown);
}

bool ZTManager::IsInterstitialWithCustomPopup(const std::string& place) {
    auto* ads = Ads("IsInterstitialWithCustomPopup");
    return ads && ads->IsInterstitialWithCustomPopup(place);
}

bool ZTManager::ShowInterstitial(const std::string& place, bool showPopup, int countdown,
                                 InterstitialCloseCallback onClose) {
    if (DebugService::Instance().InterstitialDisabled) {
        // The callback runs before this method returns, so the caller must be ready for it before
        // making the call.
        if (onClose) onClose(true);
        return true;
    }
    auto* ads = Ads("ShowInterstitial");
    // Without a manager the callback is dropped and false is the only signal, unlike ShowRewarded,
    // which has no result and answers through its callback. The manager takes the callback second
    // and the popup flag before the countdown, a different order from this method.
    return ads && ads->ShowInterstitial(place, std::move(onClose), showPopup, countdown);
}

bool ZTManager::IsRewardedAvailable(const std::string& place) {
    if (DebugService::Instance().RewardedDisabled) return true;
    auto* ads = Ads("IsRewardedAvailable");
    return ads && ads->IsRewardedAvailable(place);
}

bool ZTManager::IsRewardedPlacementAvailable(const std::string& place) {
    if (DebugService::Instance().RewardedDisabled) return true;
    auto* ads = Ads("IsRewardedPlacementAvailable");
    return ads && ads->IsRewardedPlacementAvailable(place);
}

void ZTManager::ShowRewarded(const std::string& place, RewardedCloseCallback onClose) {
    if (DebugService::Instance().RewardedDisabled) {
        if (onClose) onClose(true);
        return;
    }
    // Returning here keeps the fallback below for the case without a manager, and the moved
    // callback is not touched again.
    if (auto* ads = Ads("ShowRewarded")) return ads->ShowRewarded(place, std::move(onClose));
    if (onClose) onClose(false);
}

void ZTManager::OnInterstitialClosed() {
    if (auto* ads = Ads("OnInterstitialClosed")) ads->OnInterstitialClosed();
}

void ZTManager::OnRewardedClosed(bool rewarded) {
    if (auto* ads = Ads("OnRewardedClosed")) ads->OnRewardedClosed(rewarded);
}

}  // namespace ZentrikSdk
