/*
 * Calls the native-side callbacks directly and checks their effect on the configuration, the debug
 * list of ads, the game's handlers and the ads manager. The callbacks are made on a separate
 * thread and their work is done in the next frame on the main thread, so the checks come after
 * that frame. Input that is empty is mostly dropped in silence, while input that is present but
 * unusable is reported as an exception event. The last test lets the native side raise the
 * callbacks itself by showing ads.
 */
#include "sdk/ZentrikBridgeCallbacks.h"

#include <gtest/gtest.h>

#include <thread>

#include "RecordingAdsManager.h"
#include "SdkTestSupport.h"
#include "sdk/DebugService.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"

using namespace ZentrikSdk;

namespace {

/// The callbacks as the native side makes them: from a thread of its own, then the frame that
/// runs their work.
class ZentrikBridgeCallbacksTest : public SdkTests::SdkTest {
protected:
    template <class F>
    void FromNative(F&& callback) {
        // The callback may make several calls. They are all queued once the thread is joined, so
        // the single frame after it does the work of all of them in order.
        std::thread native([&] { callback(ZentrikBridgeCallbacks::Instance()); });
        native.join();
        RunFrames(1);
    }
};

TEST_F(ZentrikBridgeCallbacksTest, RemoteConfigUpdatedReadsTheFileItNames) {
    // Only the file's path is passed in the callback. The new endpoint can reach the game
    // configuration only if the file itself is read.
    auto path = WriteFile("doc.json", R"({"game_settings":{"CdnEndpoint":"http://file"}})");
    FromNative([&](auto& callbacks) { callbacks.OnRemoteConfigUpdated(path); });
    EXPECT_EQ(Zentrik::gameConfig().CdnEndpoint, "http://file");
    EXPECT_TRUE(Events("zt_engine_exception").empty());
}

// An empty path is ignored without any native call, but a path to a file that does not exist is
// reported with that path. In both cases the configuration must stay uninitialised.
TEST_F(ZentrikBridgeCallbacksTest, RemoteConfigUpdatedWithoutAFileKeepsTheConfiguration) {
    FromNative([](auto& callbacks) { callbacks.OnRemoteConfigUpdated(""); });
    EXPECT_TRUE(Native().Journal().empty());
    EXPECT_FALSE(RemoteConfigManager::Instance().Initialized);

    auto missing = (_folder / "missing.json").string();
    FromNative([&](auto& callbacks) { callbacks.OnRemoteConfigUpdated(missing); });
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Text(5), "[OnRemoteConfigUpdated] file not found " + missing);
    EXPECT_FALSE(RemoteConfigManager::Instance().Initialized);
}

TEST_F(ZentrikBridgeCallbacksTest, AdRowsAreListedForDebugUsersOnly) {
    // Reads the list afresh at each call and joins four fields of a row, so that a whole row is
    // compared as one text.
    const auto rows = [] {
        std::vector<std::string> listed;
        for (const auto& ad : DebugService::Instance().ZentrikAdsInfoBuffer)
            listed.push_back(ad.adTime + "|" + ad.adType + "|" + ad.adNetwork + "|" + ad.creativeId);
        return listed;
    };
    FromNative([](auto& callbacks) { callbacks.OnAdShown("rewarded", "100", "", "c1"); });
    EXPECT_TRUE(rows().empty());
    // From here on the user counts as a debug user. The ad shown before is not added afterwards,
    // so the list ends up with one row.
    RemoteConfigManager::Instance().ConfigInitialized(R"({"runtime":{"debug":1}})");
    FromNative([](auto& callbacks) { callbacks.OnAdShown("rewarded", "100", "", ""); });
    // The empty network and creative id are both listed as "unknown".
    EXPECT_EQ(rows(), std::vector<std::string>{"100|rewarded|unknown|unknown"});
}

TEST_F(ZentrikBridgeCallbacksTest, AdRecordsReachTheGameAndBadOnesAreReported) {
    std::vector<std::string> seen;
    ZTManager::Instance().Config.adRevenuePaid = [&](const std::string& type, const AdRevenueInfo& info) {
        seen.push_back(type + " " + info.ID + " " + std::to_string(info.Amount));
    };
    // Four calls with three outcomes: the first record is delivered, the one with an empty type is
    // dropped without a report, and the last two are reported. The text "[1]" is valid JSON but an
    // array, so it fails as a record just as the broken text does.
    FromNative([](auto& callbacks) {
        callbacks.OnAdRevenuePaid("rewarded", R"({"ID":"unit","SubID":"s","Amount":0.5})");
        callbacks.OnAdRevenuePaid("", R"({"ID":"ignored"})");
        callbacks.OnAdRevenuePaid("rewarded", "{broken");
        callbacks.OnAdDisplayed("rewarded", "[1]");
    });
    // The amount 0.5 reads "0.500000" because the conversion to text writes six decimals.
    EXPECT_EQ(seen, std::vector<std::string>{"rewarded unit 0.500000"});
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 2u);
    // Only the start of the report is compared. It must contain the rejected text, and the
    // exception's own wording after it is left open.
    EXPECT_EQ(reports[0].Text(5).rfind(
                  "[ZentrikBridgeCallbacks] OnAdRevenuePaid Failed to parse AdRevenueInfo {broken with exception: ", 0),
              0u);
    EXPECT_EQ(reports[1].Text(5).rfind(
                  "[ZentrikBridgeCallbacks] OnAdDisplayed Failed to parse AdInfo [1] with exception: ", 0),
              0u);
}

TEST_F(ZentrikBridgeCallbacksTest, NotificationTokensAndCatalogueRewardsAreDelivered) {
    std::vector<std::string> tokens;
    ZTManager::Instance().Config.notificationTokenReceived = [&](const std::string& token) { tokens.push_back(token); };
    std::vector<std::string> rewards;
    ZentrikBridgeCallbacks::CatalogueRewardUser = [&](const std::string& placement) { rewards.push_back(placement); };
    FromNative([](auto& callbacks) {
        callbacks.OnNotificationTokenReceived("");
        callbacks.OnNotificationTokenReceived("t1");
        callbacks.OnQorCatalogueShown("shop");
        // The second showing of the same placement must not reward the player again, so one reward
        // is expected from two calls.
        callbacks.OnQorCatalogueShown("shop");
    });
    EXPECT_EQ(tokens, std::vector<std::string>{"t1"});
    EXPECT_EQ(rewards, std::vector<std::string>{"shop"});
}

TEST_F(ZentrikBridgeCallbacksTest, AdsClosedByTheNativeSideReachTheInstalledAdsManager) {
    // This recorder lives only in the test body, so it must be uninstalled before the body ends.
    // Otherwise the manager would keep the address of a destroyed object.
    SdkTests::RecordingAdsManager ads;
    ZTManager::Instance().InstallAdsManager(&ads);
    auto& closes = ads.calls;
    Platform::NativeSdk::NativeSdkSettings settings;
    // Makes the rewarded ad close without a reward, which is the "false" expected in the list.
    settings.RewardedGranted = false;
    RestartNative(settings);
    StartSdk();
    EXPECT_TRUE(ZTBridgeManager::Instance().ShowInterstitial("level_complete", 0));
    EXPECT_TRUE(ZTBridgeManager::Instance().ShowRewarded("double_reward"));
    // Both shows have been accepted, but the closing reports come only once the frames have run.
    EXPECT_TRUE(closes.empty());
    Settle();
    EXPECT_EQ(closes, (std::vector<std::string>{"OnInterstitialClosed", "OnRewardedClosed false"}));
    ZTManager::Instance().InstallAdsManager(nullptr);
}

}  // namespace
