/*
 * Requests ads from the service and checks what it reports and what it does to input and music. A
 * typical test brings up a host through Ads(), makes a request, then calls platform->Close on the
 * fake platform, which ends the ad and sets off the callback and the completion event. Platform,
 * input and audio belong to the fixture base, so tests prepare them before a request and read them
 * after it. Recorders collect results for callbacks and listeners alike. The last two tests need
 * no host.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AdsTestSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "services/ads/AdsService.h"
#include "services/ads/AdsServiceModule.h"

using namespace Wendax;
using AdsTestSupport::Recorder;

namespace {

/// Hands every interstitial context to the test, to decide later.
struct DeferringHandler : IInterstitialImpressionsHandler {
    // Holding the context keeps a request answerable after the handler has returned. A later
    // request overwrites it.
    std::shared_ptr<IAdsImpressionHandlerContext> last;
    // Empty by default, which leaves the request open. When set, it answers inside
    // ShowInterstitial, before that call returns to the test.
    std::function<void(IAdsImpressionHandlerContext&)> decide;
    void HandleInterstitialImpression(std::shared_ptr<IAdsImpressionHandlerContext> context) override {
        last = context;
        if (decide) decide(*context);
    }
};

}  // namespace

class CommonAdsServiceTest : public AdsTestSupport::AdsHostTest {
protected:
    // Starts a host, keeps it in _host so that the service outlives this call, and returns the
    // static instance. With withPlatform false the platform module is left out, though the
    // fixture's platform object still exists. configAction is captured by reference, so the
    // builder step must run before RunHost returns.
    IAdsService& Ads(AdsServiceModule::ConfigAction configAction = nullptr, bool withPlatform = true) {
        _host = RunHost([&](auto& builder) { AdsServiceModuleExtensions::AddAdsService(builder, configAction); },
                        withPlatform);
        return *AdsService::Instance();
    }

private:
    std::shared_ptr<Vornis::IAppHost> _host;
};

TEST_F(CommonAdsServiceTest, ASecondFullScreenRequestWhileOnePlaysIsDenied) {
    struct Case {
        const char* name;
        bool secondIsRewarded;
    };
    // gtest has already run SetUp once before the body, so a pass runs it again and pairs it with
    // its own TearDown. The fixture has to bear that: two passes here mean three SetUps and three
    // TearDowns.
    for (const Case& c : {Case{"rewarded then rewarded", true}, Case{"rewarded then interstitial", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto& ads = Ads();
        Recorder first, second;
        ads.ShowRewardedVideo("shop", first.Callback());
        if (c.secondIsRewarded)
            ads.ShowRewardedVideo("shop", second.Callback());
        else
            ads.ShowInterstitial("level", second.Callback());
        EXPECT_EQ(AdsImpressionResultCode::ConcurentOperationDenied, second.LastCode());
        EXPECT_TRUE(first.results.empty());
        EXPECT_EQ(1u, platform->shown.size()) << "the refused request never reaches the platform";

        platform->Close(true);
        ASSERT_EQ(1u, first.results.size());
        EXPECT_EQ(AdsImpressionResultCode::Ok, first.LastCode());
        EXPECT_TRUE(first.results.back()->IsWatched());
        // A third request proves the service is idle again: it raises the shown count from 1 to 2,
        // where the refused one had left it at 1.
        ads.ShowRewardedVideo("shop", second.Callback());
        EXPECT_EQ(2u, platform->shown.size()) << "idle again after the close";
        TearDown();
    }
}

TEST_F(CommonAdsServiceTest, InputAndMusicAreOffWhilePlayingAndComeBackAsTheyWere) {
    struct Case {
        const char* name;
        bool inputEnabled;
        bool musicMuted;
    };
    // The second row matters most: a service that simply switched input and music on at the end
    // would pass the first row and fail there. The third mixes the two, so both values have to be
    // remembered separately.
    const Case cases[] = {{"both on", true, false}, {"both already off", false, true}, {"only input on", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        input->enabled = c.inputEnabled;
        audio->musicMuted = c.musicMuted;
        auto& ads = Ads();
        bool restoredBeforeCallback = false;
        // The comparison runs inside the callback, so it succeeds only if the restore comes before
        // the caller is told. The flag starts false, which also catches a callback that never
        // runs.
        ads.ShowInterstitial("level", [&](AdsImpressionResultPtr) {
            restoredBeforeCallback = input->enabled == c.inputEnabled && audio->musicMuted == c.musicMuted;
        });
        EXPECT_FALSE(input->enabled);
        EXPECT_TRUE(audio->musicMuted);
        platform->Close(false);
        EXPECT_TRUE(restoredBeforeCallback);
        EXPECT_EQ(c.inputEnabled, input->enabled);
        EXPECT_EQ(c.musicMuted, audio->musicMuted);
        TearDown();
    }
}

TEST_F(CommonAdsServiceTest, AThrowingListenerIsLoggedAfterInputAndMusicAreRestored) {
    auto& ads = Ads();
    Platform::ConsoleCapture console;
    Recorder callback;
    bool restoredForListener = false;
    bool laterListenerCalled = false;
    auto subscription1 = ads.RewardedVideoImpressionCompleted().Subscribe([&](AdsImpressionResultPtr) {
        restoredForListener = input->enabled && !audio->musicMuted;
        throw std::runtime_error("listener broke");
    });
    auto subscription2 = ads.RewardedVideoImpressionCompleted().Subscribe([&](AdsImpressionResultPtr) { laterListenerCalled = true; });
    ads.ShowRewardedVideo("shop", callback.Callback());
    platform->Close(true);

    EXPECT_EQ(1u, callback.results.size());
    EXPECT_TRUE(restoredForListener);
    // One throw ends the round of listeners, so the one subscribed later is not called.
    EXPECT_FALSE(laterListenerCalled);
    EXPECT_EQ(1u, console.Count(CommonAdsService::SuppressedExceptionMessage));
    EXPECT_EQ(1u, console.Count("listener broke"));
    // A null callback is accepted, and the request going through shows that the throw did not
    // leave the service stuck in its playing state.
    ads.ShowRewardedVideo("shop", nullptr);
    EXPECT_EQ(2u, platform->shown.size()) << "idle again";
}

TEST_F(CommonAdsServiceTest, AThrowingCallbackDoesNotStopTheEvent) {
    auto& ads = Ads();
    Platform::ConsoleCapture console;
    Recorder listener;
    auto subscription3 = ads.InterstitialImpressionCompleted().Subscribe(listener.Callback());
    // Caller and event are guarded separately: the caller's exception is caught and logged once,
    // and the listener still gets its result.
    ads.ShowInterstitial("level", [](AdsImpressionResultPtr) { throw std::runtime_error("caller broke"); });
    platform->Close(true);
    EXPECT_EQ(1u, listener.results.size());
    EXPECT_EQ(1u, console.Count(CommonAdsService::SuppressedExceptionMessage));
}

TEST_F(CommonAdsServiceTest, RefusalsReachOnlyTheCaller) {
    struct Case {
        const char* name;
        AdsServiceModule::ConfigAction configure;
        bool withPlatform;
        bool platformHasAd;
    };
    const Case cases[] = {
        {"filters refuse",
         [](AdsServiceConfig& config) {
             config.InterstitialFilter =
                 std::make_shared<InterstitialAdsFilterFunc>([](const std::string&) { return false; });
             config.RewardedVideoFilter =
                 std::make_shared<RewardedVideoAdsFilterFunc>([](const std::string&) { return false; });
         },
         true, true},
        {"platform has no ad", nullptr, true, false},
        {"no platform module", nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        platform->available = c.platformHasAd;
        auto& ads = Ads(c.configure, c.withPlatform);
        // One recorder listens to both completion events, so a single empty list shows that
        // neither fired. A refusal goes to the callback alone, unlike a skip by the impressions
        // handler, which the event reports too.
        Recorder callback, listener;
        auto subscription4 = ads.InterstitialImpressionCompleted().Subscribe(listener.Callback());
        auto subscription5 = ads.RewardedVideoImpressionCompleted().Subscribe(listener.Callback());
        EXPECT_FALSE(ads.IsInterstitialAvailable("level"));
        EXPECT_FALSE(ads.IsRewardedVideoAvailable("shop"));
        ads.ShowInterstitial("level", callback.Callback());
        EXPECT_EQ(AdsImpressionResultCode::AdsNotAvailable, callback.LastCode());
        ads.ShowRewardedVideo("shop", callback.Callback());
        EXPECT_EQ(AdsImpressionResultCode::AdsNotAvailable, callback.LastCode());
        EXPECT_EQ(2u, callback.results.size());
        EXPECT_TRUE(listener.results.empty());
        EXPECT_TRUE(platform->shown.empty());
        EXPECT_TRUE(input->enabled);
        TearDown();
    }
}

TEST_F(CommonAdsServiceTest, TheImpressionsHandlerDecidesShowOrSkip) {
    auto handler = std::make_shared<DeferringHandler>();
    auto& ads = Ads([&](AdsServiceConfig& config) { config.InterstitialImpressionsHandler = handler; });
    Recorder callback, listener;
    auto subscription6 = ads.InterstitialImpressionCompleted().Subscribe(listener.Callback());

    // The handler has no decision yet, so the request stays open after this call. It already
    // counts as playing, although the platform has not been asked to show anything.
    ads.ShowInterstitial("level", callback.Callback());
    ASSERT_NE(nullptr, handler->last);
    EXPECT_EQ("level", handler->last->Placement());
    Recorder denied;
    ads.ShowRewardedVideo("shop", denied.Callback());
    EXPECT_EQ(AdsImpressionResultCode::ConcurentOperationDenied, denied.LastCode()) << "playing while undecided";

    handler->last->SetResult(AdsImpressionHandlerResult::Show);
    EXPECT_EQ(1u, platform->shown.size());
    EXPECT_FALSE(input->enabled);
    platform->Close(true);
    EXPECT_EQ(AdsImpressionResultCode::Ok, callback.LastCode());
    EXPECT_EQ(AdsImpressionResultCode::Ok, listener.LastCode());
    EXPECT_TRUE(input->enabled);

    // From here the handler answers at once. A skip ends the request with Aborted for both the
    // caller and the event.
    handler->decide = [](IAdsImpressionHandlerContext& context) { context.SetResult(AdsImpressionHandlerResult::Skip); };
    ads.ShowInterstitial("level", callback.Callback());
    EXPECT_EQ(AdsImpressionResultCode::Aborted, callback.LastCode());
    EXPECT_EQ(AdsImpressionResultCode::Aborted, listener.LastCode());
    EXPECT_EQ(1u, platform->shown.size()) << "a skipped interstitial never reaches the platform";
    EXPECT_TRUE(input->enabled);
    EXPECT_FALSE(audio->musicMuted);

    // The first SetResult wins: Show starts the ad, taking the count from 1 to 2, and the Skip
    // after it is ignored.
    handler->decide = [](IAdsImpressionHandlerContext& context) {
        context.SetResult(AdsImpressionHandlerResult::Show);
        context.SetResult(AdsImpressionHandlerResult::Skip);
    };
    ads.ShowInterstitial("level", callback.Callback());
    EXPECT_EQ(2u, platform->shown.size());
    // Aborted is still the code from the skipped request before; this request gets its Ok when the
    // platform closes.
    EXPECT_EQ(AdsImpressionResultCode::Aborted, callback.LastCode()) << "a second choice does nothing";
    platform->Close(true);
    EXPECT_EQ(AdsImpressionResultCode::Ok, callback.LastCode());
}

TEST_F(CommonAdsServiceTest, BannerEventsFireOnChangeOnly) {
    auto& ads = Ads();
    int shownEvents = 0, hiddenEvents = 0;
    auto subscription7 = ads.BannerShown().Subscribe([&] { ++shownEvents; });
    auto subscription8 = ads.BannerHidden().Subscribe([&] { ++hiddenEvents; });
    // Platform calls and events are counted apart. This hide reaches the platform but changes no
    // state, so no event fires; likewise the two ShowBanner calls below give 2 platform shows and
    // 1 event.
    ads.HideBanner();
    EXPECT_EQ(1, platform->bannerHides) << "hiding asks the platform even when nothing is shown";
    EXPECT_EQ(0, hiddenEvents);
    ads.ShowBanner();
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerShown());
    EXPECT_EQ(2, platform->bannerShows);
    EXPECT_EQ(1, shownEvents);
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerShown());
    EXPECT_EQ(1, hiddenEvents);
}

TEST_F(CommonAdsServiceTest, ARefusingBannerFilterShowsNothing) {
    auto& ads = Ads([](AdsServiceConfig& config) {
        config.BannerFilter = std::make_shared<BannerAdsFilterFunc>([] { return false; });
    });
    EXPECT_FALSE(ads.IsBannerAvailable());
    ads.ShowBanner();
    EXPECT_FALSE(ads.IsBannerShown());
    EXPECT_EQ(0, platform->bannerShows);
}

TEST(AdsFilterFunc, AMissingPredicateIsRejected) {
    const std::function<void()> makers[] = {
        [] { InterstitialAdsFilterFunc filter(nullptr); },
        [] { RewardedVideoAdsFilterFunc filter(nullptr); },
        [] { BannerAdsFilterFunc filter(nullptr); },
    };
    // Null is refused in the constructor, not at first use. An exception of another type is not
    // caught here and fails the test.
    for (const auto& make : makers) {
        try {
            make();
            ADD_FAILURE() << "no error";
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_NE(std::string::npos, std::string(error.what()).find("predicate"));
        }
    }
}

TEST(AdsImpressionResult, TextNamesTheCodeAndTheFlag) {
    // Built from true, the result is Ok and watched; built from a refusal code, it is not watched.
    // The enum's spelling appears in the text and has to match.
    EXPECT_EQ("AdsImpressionResult: ResultCode = Ok, IsWatched = True", AdsImpressionResult(true).ToString());
    EXPECT_EQ("AdsImpressionResult: ResultCode = ConcurentOperationDenied, IsWatched = False",
              AdsImpressionResult(AdsImpressionResultCode::ConcurentOperationDenied).ToString());
}
