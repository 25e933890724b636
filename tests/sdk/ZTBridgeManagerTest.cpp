/*
 * Exercises the bridge singleton from the game's side and checks what the recording native side
 * receives and answers. Most tests make one bridge call, run frames if the answer or the call
 * itself is queued, then read the recorded native calls or the reported events. RestartNative
 * gives a case its own native settings and an empty record. The later tests follow data the other
 * way, from native callbacks to a listener, and cover the text form of crash reports together with
 * the parser that produces their frames.
 */
#include "sdk/ZTBridgeManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SdkTestSupport.h"
#include "sdk/IZentrikBridgeCallbacks.h"
#include "sdk/ZentrikStackTraceParser.h"

using namespace ZentrikSdk;
using Platform::NativeSdk::KindOf;
using Platform::NativeSdk::NativeKind;

namespace {

class ZTBridgeManagerTest : public SdkTests::SdkTest {
protected:
    ZTBridgeManager& Bridge() { return ZTBridgeManager::Instance(); }
};

// Each case leaves its optional texts unset. A text may be absent on the game's side, but the
// native side must still receive a text, so the check looks at the kind of each recorded argument
// and not at its content.
TEST_F(ZTBridgeManagerTest, NullTextsReachTheNativeSideAsEmptyTexts) {
    struct Case {
        const char* method;
        std::function<void()> call;
    };
    std::vector<Case> cases = {
        {"trackEvent",
         [&] { Bridge().TrackEvent(std::nullopt, 1, 2, 3, 4, std::nullopt, std::nullopt, std::nullopt); }},
        {"trackInterstitialOffer", [&] { Bridge().TrackInterstitialOffer(std::nullopt, std::nullopt); }},
        {"trackLevelStarted", [&] { Bridge().TrackLevelStarted(1, 2, 3, std::nullopt, "x", std::nullopt); }},
        {"setPlayerId", [&] { Bridge().SetPlayerId(std::nullopt); }},
        {"getLocalizedString",
         [&] {
             (void)Bridge().GetLocalizedString("k", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                               std::nullopt);
         }},
        {"openSupportPage", [&] { (void)Bridge().OpenSupportPage(std::nullopt); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.method);
        // A fresh native side for each case, so that the count of one below covers this case's
        // call alone.
        RestartNative({});
        c.call();
        auto calls = Native().Calls(c.method);
        ASSERT_EQ(calls.size(), 1u);
        // Numbers pass this check as well, because it rules out only the Null kind. The recorded
        // call is printed on failure to show which argument was null.
        for (auto& arg : calls[0].Args) EXPECT_NE(KindOf(arg), NativeKind::Null) << calls[0].ToString();
    }
}

// This request is the exception to the empty-text rule: its unset second text arrives as Null. The
// answer comes later through the callback, which must run on the main thread.
TEST_F(ZTBridgeManagerTest, LiveServerRequestsKeepNullTextsAndAnswerOnTheMainThread) {
    std::vector<std::pair<std::string, std::thread::id>> results;
    Bridge().RequestLiveServer("payer", std::nullopt, [&](const std::string& result) {
        results.emplace_back(result, std::this_thread::get_id());
    });
    // The request is recorded before any frame has run, since it was made on the main thread. Only
    // the answer needs frames.
    auto call = Native().Calls("requestLiveServer").at(0);
    EXPECT_EQ(KindOf(call.Args[1]), NativeKind::Null);
    // Runs frames until the callback has stored an answer. The assertion stops the test here if
    // none arrives, because the lines below index the first result.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results[0].first, R"({"request":"payer","status":"ok"})");
    EXPECT_EQ(results[0].second, std::this_thread::get_id());
}

// A call posted from a worker does not reach the native side until the main thread runs a frame,
// and one frame then delivers all the posts in the order they were made.
TEST_F(ZTBridgeManagerTest, PostedCallsFromWorkersKeepTheirOrder) {
    std::thread worker([&] {
        for (int level = 1; level <= 3; ++level) Bridge().OverrideTrackLevel(level);
    });
    // Joining first guarantees that all three posts are queued before the single frame runs.
    // Without it the frame could see only some of them.
    worker.join();
    EXPECT_EQ(Native().Count("overrideTrackLevel"), 0u);
    RunFrames(1);
    auto calls = Native().Calls("overrideTrackLevel");
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Call i must carry level i + 1, so the levels 1, 2 and 3 sit at positions 0, 1 and 2.
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].Int(0), i + 1);
        EXPECT_TRUE(calls[static_cast<std::size_t>(i)].OnMainThread);
    }
}

TEST_F(ZTBridgeManagerTest, ResultsAreConvertedFromTheNativeTypes) {
    Platform::NativeSdk::NativeSdkSettings settings;
    // Only the banner size is set here. The other answers checked below come from the default
    // settings, which is why the runtime text is compared with the settings object itself.
    settings.BackgroundBannerSize = 90;
    RestartNative(settings);
    EXPECT_FLOAT_EQ(Bridge().GetBackgroundBannerSize(), 90.0f);
    EXPECT_EQ(Bridge().GetRuntimeInfo(), settings.RuntimeInfo);
    EXPECT_EQ(Bridge().GetDeviceModel(), "Headless");
    EXPECT_EQ(Bridge().GetATTStatus(), "None");
    EXPECT_TRUE(Bridge().IsAppStoreAvailable());
    EXPECT_FALSE(Bridge().IsAppInstalled("com.other.game"));
}

// Tells apart two ways to get the "error" status: an empty native text is an ordinary absence and
// is not reported, while a text that can't be parsed also raises one exception event.
TEST_F(ZTBridgeManagerTest, AttributionDataReadsTheNativeRecordOrAnswersError) {
    struct Case {
        const char* name;
        std::string text;
        std::string status;
        // Number of exception events the read is expected to raise.
        std::size_t reports;
    };
    std::vector<Case> cases = {
        {"readable", R"({"Status":"paid","Creative":"c1","Campaign":"spring"})", "paid", 0},
        {"empty", "", "error", 0},
        {"unreadable", "{not json", "error", 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::NativeSdk::NativeSdkSettings settings;
        settings.AttributionData = c.text;
        RestartNative(settings);
        auto data = Bridge().GetAttributionData();
        EXPECT_EQ(data.Status, c.status);
        if (c.status == "error") {
            // The joined text is empty only when both fields are empty, so one comparison covers
            // the pair.
            EXPECT_EQ(data.Creative + data.Campaign, "");
        }
        // Must follow the read, because the read is what raises the report. The native side was
        // restarted for this case, so earlier cases don't add to the count.
        EXPECT_EQ(Events("zt_engine_exception").size(), c.reports);
    }
}

TEST_F(ZTBridgeManagerTest, SystemProxyNeedsAHostAndAPositivePort) {
    struct Case {
        std::string host;
        int port;
        std::string expected;
    };
    for (auto& c :
         std::vector<Case>{{"10.0.0.2", 80, "10.0.0.2:80"}, {"", 80, ""}, {"10.0.0.2", 0, ""}, {"10.0.0.2", -1, ""}}) {
        SCOPED_TRACE(c.host + ":" + std::to_string(c.port));
        Platform::NativeSdk::NativeSdkSettings settings;
        settings.ProxyHost = c.host;
        settings.ProxyPort = c.port;
        RestartNative(settings);
        EXPECT_EQ(Bridge().GetSystemProxy(), c.expected);
    }
}

/// Counts the listener calls the callback proxy forwards.
struct CountingListener : IZentrikBridgeCallbacks {
    // One entry for each forwarded call in order of arrival, made of the callback's name and the
    // arguments the test compares.
    std::vector<std::string> calls;
    void OnAdShown(const std::string& type, const std::string&, const std::string& network,
                   const std::string&) override {
        // The second and fourth texts are left out, so the expected list does not depend on them.
        calls.push_back("OnAdShown " + type + " " + network);
    }
    void OnAdRevenuePaid(const std::string& type, const std::string&) override {
        calls.push_back("OnAdRevenuePaid " + type);
    }
    void OnAdDisplayed(const std::string& type, const std::string&) override {
        calls.push_back("OnAdDisplayed " + type);
    }
    void OnInitStateChanged(int number, float) override {
        calls.push_back("OnInitStateChanged " + std::to_string(number));
    }
    void OnNotificationTokenReceived(const std::string& token) override {
        calls.push_back("OnNotificationTokenReceived " + token);
    }
    void OnRemoteConfigUpdated(const std::string&) override { calls.push_back("OnRemoteConfigUpdated"); }
    void OnInterstitialClosed() override { calls.push_back("OnInterstitialClosed"); }
    void OnRewardedClosed(bool rewarded) override {
        // The flag is written as 1 or 0, so a granted reward reads "OnRewardedClosed 1".
        calls.push_back(std::string("OnRewardedClosed ") + (rewarded ? "1" : "0"));
    }
    void OnQorCatalogueShown(const std::string& placement) override {
        calls.push_back("OnQorCatalogueShown " + placement);
    }
};

TEST_F(ZTBridgeManagerTest, TheCallbackProxyForwardsEachNativeCallbackByName) {
    auto listener = std::make_shared<CountingListener>();
    // The test keeps its own shared pointer, so the recorded calls can be read after the bridge
    // has used the listener.
    Bridge().SetZentrikBridgeCallbacks(listener);
    EXPECT_TRUE(Bridge().ShowRewarded("double_reward"));
    Bridge().ShowQorCatalogue("shop", "{}");
    // Both shows have been requested by now. Their callbacks are let through here, and the
    // catalogue entry comes last because it was requested after the rewarded ad.
    Settle();
    EXPECT_EQ(listener->calls,
              (std::vector<std::string>{"OnAdShown rewarded headless", "OnAdDisplayed rewarded",
                                        "OnAdRevenuePaid rewarded", "OnRewardedClosed 1", "OnQorCatalogueShown shop"}));
}

// The message and the frames may come from different errors in one chain: the text is that of the
// outermost error, the frames are those of the first error that carries a stack trace.
TEST_F(ZTBridgeManagerTest, CrashReportsCarryTheFramesOfTheFirstErrorWithAStackTrace) {
    auto withTrace = [](std::string message, std::string trace, std::exception_ptr inner = nullptr) {
        Platform::InvalidOperationException error(std::move(message), inner);
        // An empty trace leaves the entry unset, which is how a case says that the error has no
        // stack trace.
        if (!trace.empty()) error.Data()["StackTrace"] = std::move(trace);
        return std::make_exception_ptr(error);
    };
    auto inner =
        withTrace("inner", "Game.Box.Open () (at /src/Game/Box.cs:42)\nGame.Level.Start () <filename unknown>");
    Bridge().LogCrashlyticsException(withTrace("outer", "", inner));
    auto call = Native().Calls("logCrashlyticsException").at(0);
    EXPECT_EQ(call.Text(0), "outer");
    // For the first line the path is cut to its last part, so "/src/Game/Box.cs:42" gives file
    // "Box.cs" and line "42". The second line names no file, so the class name takes the file's
    // place and the line is "0".
    EXPECT_EQ(call.Text(1), R"([{"class":"Game.Box","method":"Open","file":"Box.cs","line":"42"},)"
                            R"({"class":"Game.Level","method":"Start","file":"Game.Level","line":"0"}])");

    Bridge().LogCrashlyticsException(withTrace("bare", ""));
    // The second report is at index 1 because the native side was not restarted. Without a trace
    // anywhere in the chain the frames are an empty list, not an empty text.
    EXPECT_EQ(Native().Calls("logCrashlyticsException").at(1).Text(1), "[]");
}

TEST(ZentrikStackTraceParser, FramesWithAndWithoutAFile) {
    struct Case {
        const char* line;
        std::optional<std::vector<std::string>> frame;  // class, method, file, line
    };
    // The file is reduced to its last path part for both slash directions. Frames whose file is
    // unknown fall back to the class name and line "0", even where the text ends in ":0". Lines
    // without a method call are not frames.
    std::vector<Case> cases = {
        {"Foo.Bar.Baz (int x) <filename unknown>", std::vector<std::string>{"Foo.Bar", "Baz", "Foo.Bar", "0"}},
        {"Foo.Bar.Baz () [0x0001] in /work/Foo/Bar.cs:17", std::vector<std::string>{"Foo.Bar", "Baz", "Bar.cs", "17"}},
        {"Foo.Bar.Baz () [0x0001] in C:\\work\\Bar.cs:9", std::vector<std::string>{"Foo.Bar", "Baz", "Bar.cs", "9"}},
        {"Foo.Bar.Baz () (at <filename unknown>:0)", std::vector<std::string>{"Foo.Bar", "Baz", "Foo.Bar", "0"}},
        {"no frame here", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto frame = ZentrikStackTraceParser::ParseFrame(c.line);
        ASSERT_EQ(frame.has_value(), c.frame.has_value());
        // The assertion above has shown that both sides agree, so for a line that is no frame
        // there is nothing left to compare.
        if (!frame) continue;
        std::vector<std::string> values;
        for (auto& [key, value] : *frame) values.push_back(value);
        EXPECT_EQ(values, *c.frame);
        // Joining the four keys checks their names and their order in one comparison.
        EXPECT_EQ((*frame)[0].first + (*frame)[1].first + (*frame)[2].first + (*frame)[3].first, "classmethodfileline");
    }
    // Of the four lines, the blank one and "nothing" are skipped without ending the parse, which
    // leaves two frames.
    EXPECT_EQ(ZentrikStackTraceParser::ParseStackTrace("A.B ()\n\nnothing\nC.D ()").size(), 2u);
}

}  // namespace
