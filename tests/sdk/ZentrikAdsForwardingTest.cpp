/*
 * Follows ad calls from the static facade through the SDK manager to an installed ads manager that
 * records them, and follows its answers and callbacks back. The tests differ in three conditions
 * that decide the path: whether an ads manager is installed, whether the SDK has been started, and
 * whether the debug service has switched off a kind of ad. Where a call must not get through, the
 * recorded list or the console shows it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RecordingAdsManager.h"
#include "SdkTestSupport.h"
#include "platform/core/Console.h"
#include "sdk/DebugService.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"

using namespace ZentrikSdk;

namespace {

class ZentrikAdsForwardingTest : public SdkTests::SdkTest {
protected:
    // The manager is handed over by address, so the recorder is a member of the fixture and
    // outlives the test body. Installing is a separate step because some tests need the state
    // without a manager.
    void Install() { ZTManager::Instance().InstallAdsManager(&_ads); }
    SdkTests::RecordingAdsManager _ads;
};

TEST_F(ZentrikAdsForwardingTest, FacadeCallsReachTheInstalledManagerWithTheirArguments) {
    Install();
    StartSdk();
    EXPECT_TRUE(Zentrik::isInterstitialAvailable("level_end"));
    EXPECT_TRUE(Zentrik::isInterstitialAvailable("level_end", 4));
    EXPECT_TRUE(Zentrik::isInterstitialWithCustomPopup("shop"));
    EXPECT_TRUE(Zentrik::showInterstitial("level_end"));
    EXPECT_TRUE(Zentrik::showInterstitialWithPopup("level_end", 5));
    EXPECT_TRUE(Zentrik::isRewardedAvailable("double"));
    EXPECT_TRUE(Zentrik::isRewardedPlacementAvailable("double"));
    Zentrik::showRewarded("double", [](bool) {});
    Zentrik::showBanner();
    Zentrik::hideBanner();
    // The list fixes order as well as arguments. A call without a number is passed on with 0, and
    // the popup form differs from the plain one by the word "popup" and its number, here 5.
    EXPECT_EQ(_ads.calls, (std::vector<std::string>{
                              "IsInterstitialAvailable level_end 0", "IsInterstitialAvailable level_end 4",
                              "IsInterstitialWithCustomPopup shop", "ShowInterstitial level_end plain 0",
                              "ShowInterstitial level_end popup 5", "IsRewardedAvailable double",
                              "IsRewardedPlacementAvailable double", "ShowRewarded double", "ShowBanner",
                              "HideBanner"}));
}

// The debug menu's switches: a kind switched off is never shown; its calls answer as an ad seen
// (available, shown, rewarded) at once, without the ads manager.
TEST_F(ZentrikAdsForwardingTest, AKindTheDebugServiceSwitchedOffIsAnsweredAtOnce) {
    Install();
    StartSdk();
    // The manager would now answer no, so each yes below must come from the debug switch.
    _ads.available = false;
    auto& debug = DebugService::Instance();
    debug.RewardedDisabled = debug.InterstitialDisabled = debug.BannerDisabled = true;
    EXPECT_TRUE(Zentrik::isRewardedAvailable("double"));
    EXPECT_TRUE(Zentrik::isRewardedPlacementAvailable("double"));
    std::optional<bool> rewarded, shown;
    Zentrik::showRewarded("double", [&](bool value) { rewarded = value; });
    // The callback has already run when the call returns, with no frame in between.
    EXPECT_EQ(rewarded, true);
    EXPECT_TRUE(Zentrik::isInterstitialAvailable("level_end"));
    EXPECT_TRUE(Zentrik::showInterstitial("level_end", [&](bool value) { shown = value; }));
    EXPECT_EQ(shown, true);
    EXPECT_TRUE(Zentrik::showInterstitial("level_end")) << "without a callback";
    Zentrik::showBanner();
    Zentrik::hideBanner();
    EXPECT_EQ(_ads.calls, std::vector<std::string>{"HideBanner"}) << "only the banner's hiding goes through";

    // The switch is read at each call. With it off again the question reaches the manager, which
    // still answers no.
    debug.RewardedDisabled = false;
    EXPECT_FALSE(Zentrik::isRewardedAvailable("double")) << "switched on again: the manager answers";
}

// The SDK is not started here: interstitial and rewarded calls reach the manager without it,
// unlike banner calls.
TEST_F(ZentrikAdsForwardingTest, ManagerAnswersAndCallbacksComeBackThroughTheFacade) {
    Install();
    _ads.available = false;
    _ads.shows = false;
    EXPECT_FALSE(Zentrik::isInterstitialAvailable("level_end"));
    EXPECT_FALSE(Zentrik::isRewardedAvailable("double"));
    EXPECT_FALSE(Zentrik::showInterstitial("level_end"));

    std::optional<bool> shown, rewarded;
    _ads.shows = true;
    ASSERT_TRUE(Zentrik::showInterstitial("level_end", [&](bool value) { shown = value; }));
    Zentrik::showRewarded("double", [&](bool value) { rewarded = value; });
    // Showing only hands the callbacks over, and the recorder keeps them. Both must be set,
    // because calling an empty function object would throw.
    ASSERT_TRUE(_ads.interstitialCallback && _ads.rewardedCallback);
    // The test plays the part of the manager that reports an ad as finished. The values must
    // arrive at the callbacks given to the facade.
    _ads.interstitialCallback(true);
    _ads.rewardedCallback(true);
    EXPECT_EQ(shown, true);
    EXPECT_EQ(rewarded, true);
}

// Banner calls made before the start are dropped, not kept for later: only the hide made after the
// start appears in the list.
TEST_F(ZentrikAdsForwardingTest, BannerCallsWaitForTheSdk) {
    Install();
    Zentrik::showBanner();
    Zentrik::hideBanner();
    EXPECT_TRUE(_ads.calls.empty());
    StartSdk();
    Zentrik::hideBanner();
    EXPECT_EQ(_ads.calls, std::vector<std::string>{"HideBanner"});
}

TEST_F(ZentrikAdsForwardingTest, WithoutAManagerNothingIsAvailableAndEachCallIsLogged) {
    StartSdk();
    // Starts after the SDK has been started, so the counts below cover only the calls made here.
    Platform::ConsoleCapture console;
    EXPECT_FALSE(Zentrik::isInterstitialAvailable("level_end"));
    EXPECT_FALSE(Zentrik::isInterstitialWithCustomPopup("level_end"));
    EXPECT_FALSE(Zentrik::isRewardedAvailable("double"));
    EXPECT_FALSE(Zentrik::isRewardedPlacementAvailable("double"));
    bool interstitialAnswered = false;
    EXPECT_FALSE(Zentrik::showInterstitial("level_end", [&](bool) { interstitialAnswered = true; }));
    EXPECT_FALSE(Zentrik::showInterstitialWithPopup("level_end", 3));
    std::optional<bool> rewarded;
    Zentrik::showRewarded("double", [&](bool value) { rewarded = value; });
    // A null callback must be accepted too, and the refusal is still logged.
    Zentrik::showRewarded("double", nullptr);
    Zentrik::showBanner();

    EXPECT_FALSE(interstitialAnswered) << "a refused interstitial leaves its callback uncalled";
    // The rewarded callback is answered with false, while the refused interstitial tells its
    // caller only through the return value.
    EXPECT_EQ(rewarded, false);
    // Four questions, two interstitial shows, two rewarded shows and one banner show make nine
    // lines.
    EXPECT_EQ(console.Count("no ads manager installed."), 9u);
    EXPECT_EQ(console.Count("[ZTManager] ShowRewarded: no ads manager installed."), 2u);
}

// Neither report may fail when no manager is there to take it. Each leaves one line that names its
// method.
TEST_F(ZentrikAdsForwardingTest, ClosedReportsWithoutAManagerAreLoggedAndDropped) {
    Platform::ConsoleCapture console;
    ZTManager::Instance().OnInterstitialClosed();
    ZTManager::Instance().OnRewardedClosed(true);
    EXPECT_EQ(console.Count("[ZTManager] OnInterstitialClosed: no ads manager installed."), 1u);
    EXPECT_EQ(console.Count("[ZTManager] OnRewardedClosed: no ads manager installed."), 1u);
}

TEST_F(ZentrikAdsForwardingTest, ResettingTheManagerUninstallsTheAdsManager) {
    Install();
    ASSERT_TRUE(ZTManager::Instance().HasAdsManager());
    ZTManager::Instance().ResetForTests();
    EXPECT_FALSE(ZTManager::Instance().HasAdsManager());
    EXPECT_FALSE(Zentrik::isRewardedAvailable("double"));
    // The question asked after the reset must not reach the old manager, whose recorder therefore
    // stays empty.
    EXPECT_TRUE(_ads.calls.empty());
}

}  // namespace
