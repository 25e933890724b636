/*
 * Takes the SDK from its first initialisation to the ready state and checks what crosses the
 * bridge on the way. Initialising registers the native listener and sends the game configuration.
 * Native state numbers then move the manager through its states, run the registered steps, send
 * the startup events and bring in the remote configuration. Further tests cover the state before
 * that point, repeated initialisation, and the argument order in which the facade's tracking calls
 * reach the bridge.
 */
#include <gtest/gtest.h>

#include <thread>

#include "SdkTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikApp.h"

using namespace ZentrikSdk;

namespace {

class ZentrikStartupTest : public SdkTests::SdkTest {};

// Compared as plain text, so the order of the keys and the lack of spaces count as well as the
// values. A change to the serialised configuration must be repeated here.
constexpr const char* GameConfigJson =
    R"({"appKey":"housemover","bannerAdUnitId":"","interstitialAdUnitId":"","rewardedAdUnitId":"",)"
    R"("attributionConfigUpdate":true,"overrideSystemLanguage":10,"overrideAnalyticSegment":-1,)"
    R"("disableAutoBanner":true,"disableAutoBannerTimeouts":true,"disableInterstitial":false,)"
    R"("customNotificationRequest":false,"enableSmartInterstitials":true,"disableBanner":false})";

TEST_F(ZentrikStartupTest, RegistersTheListenerThenSendsTheGameConfiguration) {
    ZentrikApp::init();
    auto journal = Native().Journal();
    // No frame has run, so both calls were made directly. The listener is registered first, so
    // that it is in place before initialisation can cause callbacks.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].Method, "setCallback");
    EXPECT_EQ(journal[1].Method, "initIfNeeded");
    EXPECT_EQ(journal[1].Text(0), GameConfigJson);
    EXPECT_EQ(journal[1].Text(1), "");
    // The sorting order is not part of the text sent to the native side, so it is checked on the
    // configuration itself.
    EXPECT_EQ(Zentrik::config().canvasSortingOrder, 2000);
}

TEST_F(ZentrikStartupTest, SendsThePlatformDefinesWhenTheResourceExists) {
    // The content path is shared by the whole process. It is saved here and put back before the
    // first assertion, because a failed assertion leaves the test at once and later tests would
    // look for their files in the wrong folder.
    auto content = Platform::Application::ContentPath();
    std::filesystem::create_directories(_folder / "content" / "sdk");
    WriteFile("content/sdk/zentrik_platform_defines.txt", "ZENTRIK_ANDROID;HEADLESS");
    Platform::Application::SetContentPath((_folder / "content").string());
    ZentrikApp::init();
    Platform::Application::SetContentPath(content);
    ASSERT_EQ(Native().Count("initIfNeeded"), 1u);
    EXPECT_EQ(Native().Calls("initIfNeeded")[0].Text(1), "ZENTRIK_ANDROID;HEADLESS");
}

TEST_F(ZentrikStartupTest, NativeStatesEndInDoneAfterTheThreeStartupEventsOnce) {
    StartSdk();
    EXPECT_EQ(Zentrik::GetInitState(), EInitState::Done);
    EXPECT_FLOAT_EQ(Zentrik::initializedProgress(), 1.0f);
    // The exact list shows that each startup event is sent once and in this order.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"engine_engine", "zt_version_engine", "zt_smart_flow"}));
    EXPECT_EQ(Events("engine_engine")[0].Text(5), ZTManager::EngineVersion);
    EXPECT_EQ(Events("zt_version_engine")[0].Int(1), 2025033100);
}

TEST_F(ZentrikStartupTest, NativeCallbacksDoTheirWorkOnTheMainThread) {
    std::vector<std::thread::id> ranOn;
    ZTManager::Instance().AddInitializedStep([&] { ranOn.push_back(std::this_thread::get_id()); });
    StartSdk();
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
    // The native side called from another thread, yet the step above ran on this one. Together the
    // two checks show that the work was moved, not that it happened to start on the main thread.
    for (auto& callback : Native().Callbacks()) EXPECT_FALSE(callback.OnMainThread) << callback.ToString();
}

// State numbers 1 to 7 stand one above the state they set, so 1 gives the first state, None, and
// moves the manager back. The numbers 0 and 8 lie outside the range: the state stays IDFA, but the
// progress is still taken over.
TEST_F(ZentrikStartupTest, StateNumbersMapOneBelowAndOthersOnlyMoveTheProgress) {
    struct Case {
        int number;
        EInitState state;
    };
    auto& manager = ZTManager::Instance();
    for (auto c : std::vector<Case>{{2, EInitState::Platform},
                                    {5, EInitState::IDFA},
                                    {0, EInitState::IDFA},
                                    {8, EInitState::IDFA},
                                    {1, EInitState::None}}) {
        SCOPED_TRACE(c.number);
        manager.UpdateInitState(c.number, 0.25f * static_cast<float>(c.number));
        EXPECT_EQ(manager.InitState(), c.state);
        // The progress is stored as given, without a limit: number 8 comes with 2.0 and must read
        // 2.0.
        EXPECT_FLOAT_EQ(manager.InitializedProgress, 0.25f * static_cast<float>(c.number));
    }
    // Number 7 is not among the cases, so no startup event may have been sent.
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(ZentrikStartupTest, StateSevenAgainRunsTheInitialisedStepsAgain) {
    int initialized = 0, done = 0;
    auto& manager = ZTManager::Instance();
    std::vector<EInitState> seenByStep;
    // Notes the state at the time the step runs. These steps run before the state becomes Done, so
    // they still see Gdpr, set by number 6, while the done steps below already see Done.
    manager.AddInitializedStep([&] {
        ++initialized;
        seenByStep.push_back(manager.InitState());
    });
    manager.AddDoneStep([&] {
        ++done;
        EXPECT_EQ(manager.InitState(), EInitState::Done);
    });
    manager.UpdateInitState(6, 0);
    manager.UpdateInitState(7, 0);
    EXPECT_EQ(EventNames().size(), 3u);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(seenByStep, std::vector<EInitState>{EInitState::Gdpr});
    // Number 7 a second time runs both lists of steps again, but the startup events stay at three.
    // Steps must therefore bear being run more than once.
    manager.UpdateInitState(7, 0);
    EXPECT_EQ(initialized, 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(EventNames().size(), 3u);
}

// Only the first initialisation counts. Later ones are logged at once, but their report has to
// wait until the SDK is ready, so the exception list is still empty before the frames run.
TEST_F(ZentrikStartupTest, RepeatedInitIsRefusedAndReportedOnceTheSdkIsReady) {
    Platform::ConsoleCapture console;
    ZentrikConfig first;
    first.appKey = "first";
    Zentrik::init(first);
    ZentrikConfig other;
    other.appKey = "other";
    Zentrik::init(other);
    Zentrik::init(other);
    EXPECT_EQ(console.Count("Zentrik Initialize method has already been called."), 2u);
    EXPECT_EQ(Native().Count("initIfNeeded"), 1u);
    EXPECT_EQ(Zentrik::config().appKey, "first");
    EXPECT_TRUE(Events("zt_engine_exception").empty());

    ASSERT_TRUE(RunUntil([] { return Zentrik::isInitialized(); }));
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 1u);
    // One report covers all the calls, and the number includes the accepted first one: 1 + 2 = 3.
    EXPECT_EQ(reports[0].Text(5), "Zentrik.init() method was called 3 times.");
}

// The configuration can be read before the SDK is started. It then holds default numbers, and the
// endpoint is unset, not an empty text.
TEST_F(ZentrikStartupTest, GameConfigBeforeAnyDocumentIsTheDefaultBlock) {
    const auto& game = Zentrik::gameConfig();
    EXPECT_EQ(game.ShowInterstitialsAfterLevel, 2);
    EXPECT_EQ(game.ShowInterstitialsAfterLevel2, 5);
    EXPECT_FALSE(game.CdnEndpoint.has_value());
}

TEST_F(ZentrikStartupTest, TheNativeDocumentReplacesTheConfigurationBeforeDone) {
    StartSdk();
    const auto& game = Zentrik::gameConfig();
    EXPECT_EQ(game.CdnEndpoint, "http://127.0.0.1:8080/cdn/android");
    EXPECT_EQ(game.EnergySettings, R"({"MaxEnergy":5,"RestoreMinutes":20})");
    // This setting is itself a JSON document kept as text, so it is compared as text.
    EXPECT_EQ(game.ShowInterstitialsAfterLevel, 3);
    // The interstitial level has changed from its default of 2 to 3, and the timestamp and the ad
    // places come from the same received document.
    EXPECT_EQ(Zentrik::GetRequestConfigTimestamp(), 1767225600);
    EXPECT_NE(Zentrik::remoteConfig().findAdsPlace("double_reward"), nullptr);
}

// Before the start an offer makes no native call at all. Afterwards it does, and a detail that was
// not given arrives as an empty text.
TEST_F(ZentrikStartupTest, OfferTrackingWaitsForTheSdk) {
    Zentrik::trackInterstitialOffer("level_complete");
    EXPECT_EQ(Native().Count("trackInterstitialOffer"), 0u);
    StartSdk();
    Zentrik::trackInterstitialOffer("level_complete");
    Zentrik::trackRewardedOffer("double_reward", "x2");
    EXPECT_EQ(Native().Calls("trackInterstitialOffer").at(0).ToString(),
              R"(trackInterstitialOffer("level_complete", ""))");
    EXPECT_EQ(Native().Calls("trackRewardedOffer").at(0).ToString(), R"(trackRewardedOffer("double_reward", "x2"))");
}

// Each case pairs a facade call with the exact bridge call it must become. Numbers that were not
// given are filled with 0 and texts with "". Nothing is started first, so these forms are not held
// back as the offers are.
TEST_F(ZentrikStartupTest, EventFormsFillTheBridgeArgumentsInOrder) {
    struct Case {
        std::function<void()> send;
        std::string expected;
    };
    // The order often differs between the two sides. The tag comes first in the facade but last in
    // the bridge, and a failed stage given as 3 with score 50 is sent as 50, 3. Check both
    // positions when adding a form, since swapped numbers would still compile.
    std::vector<Case> cases = {
        {[] { Zentrik::trackEvent("a"); }, R"(trackEvent("a", 0, 0, 0, 0, "", "", ""))"},
        {[] { Zentrik::trackEvent("a", 1, 2); }, R"(trackEvent("a", 1, 2, 0, 0, "", "", ""))"},
        {[] { Zentrik::trackEvent("a", 1, "x"); }, R"(trackEvent("a", 1, 0, 0, 0, "x", "", ""))"},
        {[] { Zentrik::trackEvent("a", 1, 2, 3); }, R"(trackEvent("a", 1, 2, 3, 0, "", "", ""))"},
        {[] { Zentrik::trackEvent("a", "x", "y"); }, R"(trackEvent("a", 0, 0, 0, 0, "x", "y", ""))"},
        {[] { Zentrik::trackEvent("a", 1, 2, "x", "y"); }, R"(trackEvent("a", 1, 2, 0, 0, "x", "y", ""))"},
        {[] { Zentrik::trackTagEvent("a", "t", 1, 2, 3, 4, "x", "y"); },
         R"(trackEvent("a", 1, 2, 3, 4, "x", "y", "t"))"},
        {[] { Zentrik::trackLevelStarted(4); }, R"(trackLevelStarted(4, 0, 0, "", "", ""))"},
        {[] { Zentrik::trackLevelCompleted("t", 4, 900, "e1", 2, "e2"); },
         R"(trackLevelCompleted(4, 900, 2, "e1", "e2", "t"))"},
        {[] { Zentrik::trackLevelExtraStarted("t", "e1"); }, R"(trackLevelExtraStarted(0, "e1", "", "t"))"},
        {[] { Zentrik::trackLevelStageFailed(3, 50); }, R"(trackLevelStageFailed(50, 3, "", "", ""))"},
        {[] {
             // The parameters are sent as compact JSON. The recorded call prints texts without
             // escaping, which is why quotes appear inside quotes in the expected line.
             Zentrik::trackChunkStarted("c", 2, Zentrik::Params{{"k", 1}});
         },
         R"(trackChunkStarted("c", 2, "{"k":1}"))"},
        {[] { Zentrik::trackChunkCompleted(); }, R"(trackChunkCompleted(""))"},
        {[] { Zentrik::trackItem("sofa"); }, R"(trackItem("sofa", 0, 0, ""))"},
        {[] { Zentrik::trackItemLoss("sofa", 3, "{}", ZentrikItemSource::HardCurrency); },
         R"(trackItemLoss("sofa", 3, 3, "{}"))"},
        {[] { Zentrik::trackSoftIncome(10, 110); }, R"(trackSoftIncome(10, 110, "", ""))"},
        {[] { Zentrik::logFirebaseEvent("f", "level_7"); }, R"(logFirebaseEvent("f", 0, "{"extra":"level_7"}"))"},
        {[] { Zentrik::logFirebaseEvent("f", "", "v"); }, R"(logFirebaseEvent("f", 0, ""))"},
        {[] { Zentrik::logFBAppEvent("fb", 1.5f); }, R"(logFacebookEvent("fb", 1.5, ""))"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.expected);
        RestartNative({});
        c.send();
        // The record was emptied for this case, so exactly one entry shows that the form makes a
        // single native call and no other.
        ASSERT_EQ(Native().Journal().size(), 1u);
        EXPECT_EQ(Native().Journal()[0].ToString(), c.expected);
    }
}

}  // namespace
