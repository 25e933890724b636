/*
 * Sits between the callers that want ads and the native bridge that shows them. A show request
 * first passes the cached availability check, then either goes to the bridge through ShowNow or
 * opens a popup chosen from the remote configuration. One callback per ad kind is stored before
 * the bridge is asked, and the closed reports take it out again and call it. The interstitial
 * paths that end without an ad meet in AnswerInterstitial or, for an immediate refusal, drop the
 * callback.
 */
#include "sdk/ads/AdsManager.h"

#include <exception>
#include <utility>

#include "platform/core/ProcessState.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikDebug.h"
#include "sdk/ads/ZentrikInterstitialSplashPopup.h"
#include "sdk/ads/ZentrikInterstitialTimerPopup.h"

namespace ZentrikSdk {
namespace {

/// The cached answer while it is fresh, else a new one from `ask`.
template <class Ask>
bool Cached(std::int64_t& lastCheckMs, bool& answer, Ask ask) {
    const auto now = ZTUtils::currentTimestampMs();
    // With a last check at 1000, a call at 1499 still gets the stored answer and one at 1500 asks
    // again.
    if (now - lastCheckMs < AdsManager::CacheMs) return answer;
    lastCheckMs = now;
    answer = ask();
    return answer;
}

bool IsPopupType(EInterstitialPopupType type) {
    return type == EInterstitialPopupType::Splash || type == EInterstitialPopupType::TimerTop ||
           type == EInterstitialPopupType::TimerBottom;
}

}  // namespace

AdsManager& AdsManager::Instance() {
    static AdsManager instance;
    // The reset assigns a fresh object into the same static, so the address handed out by
    // InstallInZTManager stays valid while callbacks and cached answers are dropped.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { instance = AdsManager(); });
    return instance;
}

void AdsManager::InstallInZTManager() { ZTManager::Instance().InstallAdsManager(&Instance()); }

void AdsManager::ShowBanner() { ZTBridgeManager::Instance().ShowBanner(); }
void AdsManager::HideBanner() { ZTBridgeManager::Instance().HideBanner(); }

bool AdsManager::IsInterstitialAvailable(const std::string& place, int countdown) {
    return Cached(_lastInterstitialCheckTimestampMs, _hasInterstitialAd,
                  [&] { return ZTBridgeManager::Instance().IsInterstitialAvailable(place, countdown); });
}

bool AdsManager::IsRewardedAvailable(const std::string& place) {
    return Cached(_lastRewardedCheckTimestampMs, _hasRewardedAd,
                  [&] { return ZTBridgeManager::Instance().IsRewardedAvailable(place); });
}

bool AdsManager::ShowInterstitial(const std::string& place, InterstitialCallback onCloseCallback, bool showPopup,
                                  int countdown) {
    if (!IsInterstitialAvailable(place, countdown)) return false;
    // The replaced caller would otherwise wait for a close that now belongs to someone else.
    AnswerInterstitial(false);
    _interstitialCallback = std::move(onCloseCallback);
    // This remote switch wins over showPopup: with the value 1 the ad is requested directly and no
    // popup opens.
    if (RemoteConfigManager::Instance().Config.runtime.disable_new_interstitial_ads == 1) return ShowNow(place, false);
    const auto type = GetPopupType(place);
    // Without showPopup, the types Disabled and Custom go straight to the ad. With it, they reach
    // the timer popup below, because only Splash is singled out.
    if (!showPopup && !IsPopupType(type)) return ShowNow(place, false);
    if (type == EInterstitialPopupType::Splash)
        ZentrikInterstitialSplashPopup::ShowPopup(countdown, showPopup, place);
    else
        ZentrikInterstitialTimerPopup::ShowPopup(countdown, showPopup, type, place);
    // Only a popup has been started at this point; the kept callback still waits for the ad to
    // close or to be skipped.
    return true;
}

bool AdsManager::ShowInterstitialWithResult(const std::string& place) { return ShowNow(place, true); }

bool AdsManager::ShowNow(const std::string& place, bool answerOnFailure) {
    // Cleared before the bridge is asked, so until the 500 ms window ends availability reads
    // false, whether or not this show succeeds.
    _hasInterstitialAd = false;
    const bool shown = ZTBridgeManager::Instance().ShowInterstitial(place, 0);
    if (!shown) {
        // Straight from ShowInterstitial the caller learns of the failure from its false.
        if (answerOnFailure)
            AnswerInterstitial(false);
        else
            _interstitialCallback = nullptr;
    }
    return shown;
}

void AdsManager::ShowRewarded(const std::string& place, RewardedCallback onCloseCallback) {
    if (IsRewardedAvailable(place)) {
        // Copied rather than moved, because the last line of this method still needs the callback
        // when the bridge refuses. It is stored before the bridge call so that a close report has
        // something to answer.
        _rewardedCallback = onCloseCallback;
        if (ZTBridgeManager::Instance().ShowRewarded(place)) {
            _hasRewardedAd = false;
            return;
        }
        _rewardedCallback = nullptr;
    }
    if (onCloseCallback) onCloseCallback(false);
}

void AdsManager::OnInterstitialSkipped() { AnswerInterstitial(false); }

void AdsManager::AnswerInterstitial(bool shown) {
    // The member is emptied before the call, so a callback that starts another show can store its
    // own callback without losing it here. A second report finds nothing and does nothing.
    auto callback = std::move(_interstitialCallback);
    _interstitialCallback = nullptr;
    if (callback) callback(shown);
}

bool AdsManager::IsPlaceStatusOff(const std::string& place, bool) const {
    const auto& manager = RemoteConfigManager::Instance();
    // Until the remote configuration is initialized no place counts as off; a place without a
    // record is treated the same way afterwards.
    if (!manager.Initialized) return false;
    const auto* record = manager.Config.findAdsPlace(place);
    return record && record->status == ADS_PLACE_STATUS_OFF;
}

// Follows the place to its group and reads the group's show_popup. A missing place, a missing
// group or an exception ends in Disabled, so a lookup failure never reaches the caller.
EInterstitialPopupType AdsManager::GetPopupType(const std::string& place) const {
    try {
        const auto& config = RemoteConfigManager::Instance().Config;
        const auto* record = config.findAdsPlace(place);
        if (!record) return EInterstitialPopupType::Disabled;
        const auto* group = config.findAdsGroup(record->group);
        if (!group) return EInterstitialPopupType::Disabled;
        // The number is cast unchecked: 3 becomes TimerTop, while 7 stays an unnamed value that
        // IsPopupType rejects.
        return static_cast<EInterstitialPopupType>(group->show_popup);
    } catch (...) {
        ZTThreadService::Instance().Report("[AdsManager] GetPopupType message: ", std::current_exception());
        return EInterstitialPopupType::Disabled;
    }
}

bool AdsManager::IsInterstitialPlaceWithPopup(const std::string& place, bool showPopup) const {
    return showPopup || IsPopupType(GetPopupType(place));
}

void AdsManager::OnInterstitialClosed() {
    ZentrikDebug::Log("AdsManager.OnInterstitialClosed");
    AnswerInterstitial(true);
}

void AdsManager::OnRewardedClosed(bool rewarded) {
    ZentrikDebug::Log(std::string("AdsManager.OnRewardedClosed: rewarded=") + (rewarded ? "True" : "False"));
    auto callback = std::move(_rewardedCallback);
    _rewardedCallback = nullptr;
    if (callback) callback(rewarded);
}

}  // namespace ZentrikSdk
