/*
 * Wraps the SDK facade's ad calls with an availability check first and answers the callback itself
 * when no ad can start.
 */
#include "sdk/ads/ZentrikAdsHelper.h"

#include <utility>

#include "platform/ui/Text.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {

bool ZentrikAdsHelper::IsInterstitialAvailable(const std::string& placement) {
    return Zentrik::isInterstitialAvailable(placement);
}

bool ZentrikAdsHelper::IsRewardedVideoAvailable(const std::string& placement) {
    return Zentrik::isRewardedAvailable(placement);
}

void ZentrikAdsHelper::ShowInterstitial(const std::string& placement, std::function<void()> callback) {
    if (IsInterstitialAvailable(placement)) {
        // The lambda holds its own copy, which leaves the original usable after a refusal. It
        // discards the flag, so the caller cannot tell a closed ad from a skipped one.
        auto onClose = [callback](bool) {
            if (callback) callback();
        };
        // A refused show never calls onClose, so the callback below is its only answer.
        if (Zentrik::showInterstitial(placement, std::move(onClose))) return;
    }
    if (callback) callback();
}

void ZentrikAdsHelper::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) {
    // Moving is fine here because this branch returns and never touches the callback again.
    if (IsRewardedVideoAvailable(placement)) return Zentrik::showRewarded(placement, std::move(callback));
    if (callback) callback(false);
}

void ZentrikAdsHelper::SetLocalizedText(Platform::Text* label, const char* key) {
    if (!label) return;
    auto text = Zentrik::getLocalizedString(key);
    // An empty message leaves the text the label already has.
    if (!text.empty()) label->SetText(std::move(text));
}

}  // namespace ZentrikSdk
