#pragma once
// Static conveniences over the SDK facade's ads calls, and the label setter of the SDK's screens.
#include <functional>
#include <string>

namespace Platform {
class Text;
}

namespace ZentrikSdk {

/// Main thread.
class ZentrikAdsHelper {
public:
    static bool IsInterstitialAvailable(const std::string& placement);
    static bool IsRewardedVideoAvailable(const std::string& placement);
    /// The callback is called once: when the shown ad closes (or turns out not to follow), or at
    /// once when none is available or the show was refused.
    static void ShowInterstitial(const std::string& placement, std::function<void()> callback);
    /// The callback is called once with the reward flag; false at once when none is available.
    static void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback);

    /// The remote message of the key on the label, when both exist and the message is not empty.
    static void SetLocalizedText(Platform::Text* label, const char* key);
};

}  // namespace ZentrikSdk
