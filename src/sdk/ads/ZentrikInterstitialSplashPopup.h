#pragma once
// The full-screen pre-interstitial splash with a progress bar; game time stands still meanwhile.
#include <string>

#include "sdk/ads/ZentrikInterstitialPopup.h"

namespace ZentrikSdk {

/// Counts down in unscaled time (game time is frozen while it is shown) and closes itself when
/// the time is up; the continue button closes it at once. Time scale 1 comes back on every close.
class ZentrikInterstitialSplashPopup : public ZentrikInterstitialPopup {
public:
    static constexpr const char* HeaderKey = "zt_interstitial_popup_wo_noads_text";
    static constexpr const char* ContinueKey = "zt_interstitial_popup_continue_btn";
    enum class ClosePopupParam { Automatically = 0, Continue = 1 };

    static ZentrikInterstitialSplashPopup& GetInstance();
    static void ShowPopup(int countdown, bool showPopup, const std::string& place);

    std::string headerText;
    std::string continueLabel;
    bool progressBarVisible = true;
    float progressBar = 1;  // 0..1
    float timeLeft = 0;
    float maxTime = 0;
    bool startTimer = false;

    void Update() override;

protected:
    void Close(bool byPlayer) override;

private:
    void Show(int countdown, bool showPopup, const std::string& place);
    void OnClicked() override;
};

}  // namespace ZentrikSdk
