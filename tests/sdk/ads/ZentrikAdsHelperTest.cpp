/*
 * Drives the ad helper through an ad that is missing, refused or shown, and checks when the
 * caller's callback is answered. The fixture installs a recording ads manager in the `ZTManager`
 * singleton, so requests land in `_ads.calls` and pending callbacks stay in `_ads`. The tests then
 * play the ad's end by invoking the stored callback themselves.
 */
#include "sdk/ads/ZentrikAdsHelper.h"

#include <gtest/gtest.h>

#include <optional>

#include "sdk/RecordingAdsManager.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ZTManager.h"

using ZentrikSdk::ZentrikAdsHelper;

namespace {

class ZentrikAdsHelperTest : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        ZentrikSdk::ZTManager::Instance().InstallAdsManager(&_ads);
    }
    SdkTests::RecordingAdsManager _ads;
};

TEST_F(ZentrikAdsHelperTest, AnInterstitialCallbackIsAnsweredOnceWhateverHappens) {
    struct Case {
        const char* name;
        bool available;
        bool shows;
        int callsAtOnce;
        bool shown;
    };
    const Case cases[] = {
        {"not available", false, true, 1, false},
        {"refused", true, false, 1, true},
        {"shown", true, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _ads.calls.clear();
        _ads.interstitialCallback = nullptr;
        _ads.available = c.available;
        _ads.shows = c.shows;
        int calls = 0;
        ZentrikAdsHelper::ShowInterstitial("level_end", [&] { ++calls; });
        EXPECT_EQ(calls, c.callsAtOnce);
        // A refused ad was still asked for, so its entry is in `calls` although the callback has
        // already been answered.
        EXPECT_EQ(c.shown, !_ads.calls.empty() && _ads.calls.back().starts_with("ShowInterstitial level_end plain"));
        if (c.callsAtOnce == 0) {
            ASSERT_TRUE(_ads.interstitialCallback);
            _ads.interstitialCallback(true);
            EXPECT_EQ(calls, 1);
        }
    }
    _ads.available = false;
    // With no ad the helper answers at once, so a null callback must be tolerated on that path.
    ZentrikAdsHelper::ShowInterstitial("level_end", nullptr);
}

TEST_F(ZentrikAdsHelperTest, ARewardedVideoIsOnlyAskedForWhenAvailable) {
    std::optional<bool> rewarded;
    _ads.available = false;
    ZentrikAdsHelper::ShowRewardedVideo("double", [&](bool value) { rewarded = value; });
    EXPECT_EQ(rewarded, false);
    // The availability question is the sole entry: no show request may follow a negative answer.
    EXPECT_EQ(_ads.calls, std::vector<std::string>{"IsRewardedAvailable double"});

    rewarded.reset();
    _ads.available = true;
    EXPECT_TRUE(ZentrikAdsHelper::IsRewardedVideoAvailable("double"));
    ZentrikAdsHelper::ShowRewardedVideo("double", [&](bool value) { rewarded = value; });
    // The optional tells "not answered yet" from "answered false", which a plain bool could not.
    EXPECT_FALSE(rewarded.has_value());
    ASSERT_TRUE(_ads.rewardedCallback);
    _ads.rewardedCallback(true);
    EXPECT_EQ(rewarded, true);
}

}  // namespace
