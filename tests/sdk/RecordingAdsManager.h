/*
 * Stands in for the ads manager and turns each forwarded call into one line of text, so a test can
 * compare names, arguments and order in a single list. Methods with an answer go through Record,
 * which returns one of two flags that a test may change beforehand. No ad is shown and no close
 * callback runs here: the show methods keep the callback in a public field for the test to invoke.
 */
#pragma once
// An ads manager that writes down every call the SDK manager forwards, with answers a test sets.
#include <string>
#include <utility>
#include <vector>

#include "sdk/IZentrikAdsManager.h"

namespace SdkTests {

class RecordingAdsManager final : public ZentrikSdk::IZentrikAdsManager {
public:
    // Written from the const queries too: the record is the fake's whole point.
    mutable std::vector<std::string> calls;
    // Shared answer of the four bool queries, interstitial and rewarded alike; `shows` answers
    // ShowInterstitial alone.
    bool available = true;
    bool shows = true;
    ZentrikSdk::InterstitialCloseCallback interstitialCallback;
    ZentrikSdk::RewardedCloseCallback rewardedCallback;

    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    bool IsInterstitialAvailable(const std::string& place, int countdown) override {
        return Record("IsInterstitialAvailable " + place + " " + std::to_string(countdown), available);
    }
    bool IsInterstitialWithCustomPopup(const std::string& place) const override {
        return Record("IsInterstitialWithCustomPopup " + place, available);
    }
    bool ShowInterstitial(const std::string& place, ZentrikSdk::InterstitialCloseCallback onClose, bool showPopup,
                          int countdown) override {
        // Kept even when `shows` is false, and replaced by the next call, so only the newest
        // callback can be invoked. With place "level", a popup and countdown 3 the line reads
        // "ShowInterstitial level popup 3".
        interstitialCallback = std::move(onClose);
        return Record("ShowInterstitial " + place + (showPopup ? " popup " : " plain ") + std::to_string(countdown),
                      shows);
    }
    bool IsRewardedAvailable(const std::string& place) override {
        return Record("IsRewardedAvailable " + place, available);
    }
    bool IsRewardedPlacementAvailable(const std::string& place) const override {
        return Record("IsRewardedPlacementAvailable " + place, available);
    }
    void ShowRewarded(const std::string& place, ZentrikSdk::RewardedCloseCallback onClose) override {
        rewardedCallback = std::move(onClose);
        calls.push_back("ShowRewarded " + place);
    }
    void OnInterstitialClosed() override { calls.push_back("OnInterstitialClosed"); }
    void OnRewardedClosed(bool rewarded) override {
        calls.push_back(std::string("OnRewardedClosed ") + (rewarded ? "true" : "false"));
    }

private:
    bool Record(std::string call, bool answer) const {
        calls.push_back(std::move(call));
        return answer;
    }
};

}  // namespace SdkTests
