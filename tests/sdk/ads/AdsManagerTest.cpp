/*
 * Drives the ads manager from an availability query or show request, through an optional splash or
 * timer popup, to the native SDK and back to the caller's callback. The placement's group in the
 * remote configuration selects the popup, and while one is open the native show waits for its
 * time-out or a click. Popups, configuration and the game's time scale are shared through
 * singletons, so cases that run in a loop put them back themselves. Advance moves simulated time,
 * and Settle lets native closes and events arrive before results are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "AdsSdkSupport.h"
#include "platform/runtime/FrameLoop.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ZentrikInterstitialSplashPopup.h"
#include "sdk/ads/ZentrikInterstitialTimerPopup.h"

using namespace ZentrikSdk;
using SdkTests::PlaceInGroup;

namespace {

class AdsManagerTest : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The manager is installed ahead of StartSdk, so it is already in place when the SDK comes
        // up.
        AdsManager::InstallInZTManager();
        StartSdk();
        auto& manager = RemoteConfigManager::Instance();
        // The flag is set by hand because the tests write the configuration values directly.
        manager.Initialized = true;
        // The ads settings are optional and emplace creates them. The 3 is the popup's time-out in
        // seconds when a show call passes 0.
        manager.Config.ads_settings.emplace().interstitial_timeout = 3;
        PlaceInGroup("level_end", "g1", 0);
    }
    void TearDown() override {
        // The popups are singletons, so one left open by a test would still be active in the next.
        ZentrikInterstitialSplashPopup::GetInstance().OnLoopReset();
        ZentrikInterstitialTimerPopup::GetInstance().OnLoopReset();
        SdkTest::TearDown();
    }

    // A running total, so cases in a loop subtract the value they took before acting.
    std::size_t NativeShows() { return Native().Calls("showInterstitial").size(); }
    static AdsManager& Ads() { return AdsManager::Instance(); }
};

TEST_F(AdsManagerTest, AvailabilityAnswersAreCachedForHalfASecond) {
    struct Case {
        const char* name;
        double gapMs;
        std::size_t queries;
    };
    // Fresh for less than half a second: a query exactly 500 ms later asks again.
    for (const Case& c : {Case{"200 ms apart", 200, 1}, Case{"499 ms apart", 499, 1}, Case{"500 ms apart", 500, 2},
                          Case{"600 ms apart", 600, 2}}) {
        SCOPED_TRACE(c.name);
        // A full second outlasts the answer cached by the previous case, so the first query of
        // each round reaches the native SDK.
        Advance(1000);
        const auto before = Native().Calls("isInterstitialAvailable").size();
        const auto rewardedBefore = Native().Calls("isRewardedAvailable").size();
        // This first pair fills the cache at the cost of one native query each. The pair after the
        // gap adds a second query only if the cached answers have expired.
        EXPECT_TRUE(Ads().IsInterstitialAvailable("level_end", 0));
        EXPECT_TRUE(Ads().IsRewardedAvailable("shop"));
        Advance(c.gapMs);
        EXPECT_TRUE(Ads().IsInterstitialAvailable("level_end", 0));
        EXPECT_TRUE(Ads().IsRewardedAvailable("shop"));
        EXPECT_EQ(c.queries, Native().Calls("isInterstitialAvailable").size() - before);
        EXPECT_EQ(c.queries, Native().Calls("isRewardedAvailable").size() - rewardedBefore);
    }
}

TEST_F(AdsManagerTest, AShownAdMarksTheCachedAnswerFalse) {
    struct Case {
        const char* name;
        const char* nativeQuery;
        std::function<bool()> isAvailable;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"interstitial", "isInterstitialAvailable", [] { return Ads().IsInterstitialAvailable("level_end", 0); },
         [] { EXPECT_TRUE(Ads().ShowInterstitialWithResult("level_end")); }},
        {"rewarded video", "isRewardedAvailable", [] { return Ads().IsRewardedAvailable("shop"); },
         [] { Ads().ShowRewarded("shop", nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Advance(1000);
        // A true answer has to be in the cache before the show; otherwise the false below would
        // not prove that showing the ad overwrote it.
        EXPECT_TRUE(c.isAvailable());
        c.show();
        // 200 ms lies within the 500 ms cache window, so the false comes from the cache, and the
        // unchanged query count confirms that the native side was not asked.
        Advance(200);
        const auto before = Native().Calls(c.nativeQuery).size();
        EXPECT_FALSE(c.isAvailable());
        EXPECT_EQ(before, Native().Calls(c.nativeQuery).size());
    }
}

TEST_F(AdsManagerTest, TheGroupDecidesWhichPopupComesFirst) {
    struct Case {
        const char* name;
        int showPopup;
        bool callerAsksForPopup;
        bool newAdsDisabled;
        bool splash, top, bottom;
    };
    // The group's value picks the popup: 2 is the splash, 3 the timer at the top, 4 the timer at
    // the bottom, 0 none. Disabling new interstitials overrides a group's splash, and a caller
    // that asks for a popup where the group has none gets the timer at the top.
    const Case cases[] = {
        {"splash group", 2, false, false, true, false, false},
        {"no popup group", 0, false, false, false, false, false},
        {"new interstitials disabled", 2, false, true, false, false, false},
        {"timer at the top", 3, false, false, false, true, false},
        {"timer at the bottom", 4, false, false, false, false, true},
        {"caller asks, group has none", 0, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Advance(1000);  // past the availability cache
        // Popups opened by the previous case are still active at this point and would spoil the
        // IsActive checks.
        ZentrikInterstitialSplashPopup::GetInstance().OnLoopReset();
        ZentrikInterstitialTimerPopup::GetInstance().OnLoopReset();
        PlaceInGroup("level_end", "g1", c.showPopup);
        RemoteConfigManager::Instance().Config.runtime.disable_new_interstitial_ads = c.newAdsDisabled ? 1 : 0;
        const auto shows = NativeShows();
        // The result is true both when the ad is shown at once and when a popup comes first, so it
        // does not mean that an ad is on screen.
        EXPECT_TRUE(Ads().ShowInterstitial("level_end", nullptr, c.callerAsksForPopup, 0));
        auto& timer = ZentrikInterstitialTimerPopup::GetInstance();
        const bool popup = c.splash || c.top || c.bottom;
        EXPECT_EQ(c.splash, ZentrikInterstitialSplashPopup::GetInstance().IsActive());
        EXPECT_EQ(c.top || c.bottom, timer.IsActive());
        if (timer.IsActive()) {
            EXPECT_EQ(c.bottom, timer.bottomPopupActive);
        }
        EXPECT_EQ(popup ? 0u : 1u, NativeShows() - shows) << "the ad waits for the popup";
        // An open splash holds game time at 0 and this loop never lets it run out, so the scale is
        // put back for the next case.
        Platform::FrameLoop::Instance().SetTimeScale(1);
    }
}

TEST_F(AdsManagerTest, TheSplashClosesItselfAfterTheTimeOut) {
    struct Case {
        const char* name;
        int autoshowDisabled;
        std::size_t adsShown;
    };
    for (const Case& c : {Case{"then shows the ad", 0, 1}, Case{"autoshow disabled", 1, 0}}) {
        SCOPED_TRACE(c.name);
        Advance(1000);
        PlaceInGroup("level_end", "g1", 2);
        // The settings can be dereferenced because SetUp created them. A 1 suppresses the ad that
        // would otherwise follow the time-out.
        RemoteConfigManager::Instance().Config.ads_settings->interstitial_autoshow_disabled = c.autoshowDisabled;
        std::optional<bool> answered;
        const auto shows = NativeShows();
        ASSERT_TRUE(Ads().ShowInterstitial("level_end", [&](bool shown) { answered = shown; }, false, 0));
        EXPECT_EQ(0.0f, Platform::FrameLoop::Instance().TimeScale()) << "game time stands still";
        // Five steps of 500 ms make 2.5 s, short of the 3 s time-out; the three further steps
        // below make 4 s, past it. The countdown has to advance although the time scale is 0, so
        // it cannot rely on scaled game time.
        for (int i = 0; i < 5; ++i) Advance(500);
        EXPECT_TRUE(ZentrikInterstitialSplashPopup::GetInstance().IsActive()) << "2.5 s of 3";
        for (int i = 0; i < 3; ++i) Advance(500);
        EXPECT_FALSE(ZentrikInterstitialSplashPopup::GetInstance().IsActive());
        EXPECT_EQ(1.0f, Platform::FrameLoop::Instance().TimeScale());
        EXPECT_EQ(c.adsShown, NativeShows() - shows);
        Settle();
        ASSERT_TRUE(answered.has_value()) << "the caller is always answered";
        // The callback gets true only if an ad followed; with autoshow disabled it still fires,
        // with false.
        EXPECT_EQ(c.adsShown == 1, *answered);
    }
}

TEST_F(AdsManagerTest, WithoutAdsSettingsThePopupIsSkippedAndTheAdShownAtOnce) {
    for (int showPopup : {2, 3, 4}) {
        SCOPED_TRACE(showPopup);
        Advance(1000);
        PlaceInGroup("level_end", "g1", showPopup);
        // The group still asks for a popup, but the settings holding its time-out are gone, so the
        // request must go straight to the native show.
        RemoteConfigManager::Instance().Config.ads_settings.reset();
        std::optional<bool> answered;
        const auto shows = NativeShows();
        EXPECT_TRUE(Ads().ShowInterstitial("level_end", [&](bool shown) { answered = shown; }, false, 0));
        EXPECT_FALSE(ZentrikInterstitialSplashPopup::GetInstance().IsActive());
        EXPECT_FALSE(ZentrikInterstitialTimerPopup::GetInstance().IsActive());
        EXPECT_EQ(1.0f, Platform::FrameLoop::Instance().TimeScale()) << "game time is not frozen";
        EXPECT_EQ(1u, NativeShows() - shows) << "the ad itself is still shown";
        Settle();
        EXPECT_TRUE(Events("interstitial_popup_show").empty());
        EXPECT_TRUE(Events("interstitial_popup_close").empty());
        EXPECT_EQ(std::optional<bool>(true), answered) << "closed by the native side";
    }
}

TEST_F(AdsManagerTest, TheTimerPopupContinuesOnClickAndCountsInWholeSeconds) {
    PlaceInGroup("level_end", "g1", 3);
    std::optional<bool> answered;
    ASSERT_TRUE(Ads().ShowInterstitial("level_end", [&](bool shown) { answered = shown; }, false, 60));
    auto& timer = ZentrikInterstitialTimerPopup::GetInstance();
    // The 60 passed by the caller wins over the configured 3. A full 60 is displayed as 61, which
    // fits whole seconds plus one; plain rounding up would give 60.
    EXPECT_NE(std::string::npos, timer.timerText.find(" 61"));
    timer.Click();
    // The second click finds the popup already closed and must not show another ad, so the total
    // stays at 1.
    timer.Click();
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(1u, NativeShows());
    Settle();
    EXPECT_EQ(std::optional<bool>(true), answered);

    struct Case {
        float remaining;
        int shown;
    };
    // A started second counts in full: 4.3 gives 5 and 0.2 gives 1, so the display does not fall
    // to 0 while time remains.
    for (const Case& c : {Case{4.3f, 5}, Case{59.5f, 60}, Case{0.2f, 1}}) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(c.shown, ZentrikInterstitialTimerPopup::DisplayedSeconds(c.remaining));
    }
}

TEST_F(AdsManagerTest, AKeptCallbackIsAnsweredWhenNoAdFollows) {
    PlaceInGroup("level_end", "g1", 2);
    std::optional<bool> first, second;
    ASSERT_TRUE(Ads().ShowInterstitial("level_end", [&](bool shown) { first = shown; }, false, 0));
    Advance(1000);
    // Closes the popup by a reset and not by a click, so the first callback is still waiting when
    // the next show takes its place.
    ZentrikInterstitialSplashPopup::GetInstance().OnLoopReset();
    ASSERT_TRUE(Ads().ShowInterstitial("level_end", [&](bool shown) { second = shown; }, false, 0));
    EXPECT_EQ(std::optional<bool>(false), first) << "replaced by the newer show";
    EXPECT_FALSE(second.has_value());

    Platform::NativeSdk::NativeSdkSettings refusing;
    refusing.InterstitialAvailable = false;
    // The native side starts refusing while the second popup is open. The click therefore leads to
    // a show that fails, and the waiting callback must get false instead of being dropped.
    RestartNative(refusing);
    ZentrikInterstitialSplashPopup::GetInstance().Click();
    Settle();
    EXPECT_EQ(std::optional<bool>(false), second) << "the show after the popup failed";
    EXPECT_EQ(1.0f, Platform::FrameLoop::Instance().TimeScale());
}

TEST_F(AdsManagerTest, AnUnavailableRewardedVideoAnswersFalseAtOnce) {
    Platform::NativeSdk::NativeSdkSettings settings;
    settings.RewardedAvailable = false;
    RestartNative(settings);
    std::optional<bool> rewarded;
    Ads().ShowRewarded("shop", [&](bool value) { rewarded = value; });
    // Read without settling first, because the answer has to arrive within the ShowRewarded call
    // itself.
    EXPECT_EQ(std::optional<bool>(false), rewarded);
    EXPECT_TRUE(Native().Calls("showRewarded").empty());
}

TEST_F(AdsManagerTest, PlaceStatusOffIsCaseSensitive) {
    struct Case {
        const char* status;
        bool off;
    };
    // Only the exact text "off" switches a placement off; "Off" leaves it available.
    for (const Case& c : {Case{"off", true}, Case{"Off", false}, Case{"on", false}}) {
        SCOPED_TRACE(c.status);
        PlaceInGroup("shop", "g1", 0, c.status);
        EXPECT_EQ(c.off, Ads().IsPlaceStatusOff("shop", true));
        EXPECT_EQ(!c.off, Ads().IsRewardedPlacementAvailable("shop"));
    }
    // A placement that the configuration does not list does not count as off.
    EXPECT_FALSE(Ads().IsPlaceStatusOff("unknown", true));
}

}  // namespace
