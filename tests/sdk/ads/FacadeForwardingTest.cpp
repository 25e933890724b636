/*
 * Checks that the facade's static ads calls reach the installed ads manager and that native close
 * reports come back to the waiting callbacks. SetUp installs the manager in ZTManager, which
 * receives the close reports and passes them on. Placement queries are answered from the remote
 * configuration.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Console.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikDebug.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/AdsSdkSupport.h"

using namespace ZentrikSdk;

namespace {

/// The facade's ads calls with the SDK's own ads manager installed the way the game does it.
class FacadeForwardingTest : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        AdsManager::InstallInZTManager();
    }
};

TEST_F(FacadeForwardingTest, AdsShownThroughTheFacadeAreAnsweredWhenTheNativeSdkClosesThem) {
    Platform::NativeSdk::NativeSdkSettings settings;
    settings.RewardedGranted = false;
    // The native side is restarted before StartSdk, so the SDK starts against one that closes
    // rewarded videos without granting the reward.
    RestartNative(settings);
    StartSdk();
    std::optional<bool> shown, rewarded;
    ASSERT_TRUE(Zentrik::isInterstitialAvailable("level_end"));
    ASSERT_TRUE(Zentrik::showInterstitial("level_end", [&](bool value) { shown = value; }));
    Zentrik::showRewarded("double", [&](bool value) { rewarded = value; });
    // Tests whether the optionals hold a value, not what it is, so even a false that arrived too
    // early would fail here.
    EXPECT_FALSE(shown || rewarded) << "both wait for the native close";
    Settle();
    EXPECT_EQ(shown, true);
    EXPECT_EQ(rewarded, false);
    EXPECT_EQ(Native().Calls("showInterstitial").size(), 1u);
    EXPECT_EQ(Native().Calls("showRewarded").size(), 1u);
}

TEST_F(FacadeForwardingTest, AClosedReportWithNothingWaitingStillReachesTheAdsManager) {
    // The forwarding is observed only through console lines, so debug logging has to be on before
    // the reports are sent.
    ZentrikDebug::InitDebugLogs(true);
    Platform::ConsoleCapture console;
    ZTManager::Instance().OnRewardedClosed(true);
    ZTManager::Instance().OnInterstitialClosed();
    EXPECT_EQ(console.Count("AdsManager.OnRewardedClosed: rewarded=True"), 1u);
    EXPECT_EQ(console.Count("AdsManager.OnInterstitialClosed"), 1u);
    EXPECT_EQ(console.Count("no ads manager installed."), 0u);
}

TEST_F(FacadeForwardingTest, PlacementQueriesAnswerFromTheRemoteConfiguration) {
    RemoteConfigManager::Instance().Initialized = true;
    // Status "off" blocks the rewarded placement but leaves the custom popup answer true. The
    // unlisted "other" counts as available and has no popup.
    SdkTests::PlaceInGroup("double", "g1", 1, "off");
    EXPECT_FALSE(Zentrik::isRewardedPlacementAvailable("double"));
    EXPECT_TRUE(Zentrik::isRewardedPlacementAvailable("other"));
    EXPECT_TRUE(Zentrik::isInterstitialWithCustomPopup("double"));
    EXPECT_FALSE(Zentrik::isInterstitialWithCustomPopup("other"));
}

}  // namespace
