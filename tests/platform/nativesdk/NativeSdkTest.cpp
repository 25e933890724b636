/*
 * Tests the simulated native SDK the way the game uses it: methods are called by name on a class
 * found by name, and answers come back through a registered proxy. Initialization, ads and tokens
 * run on a separate native thread, so a test makes its call, waits with WaitNative and only then
 * reads what the proxy recorded. The SDK is a single shared instance; the fixture resets it with
 * the settings of each case. Its journal lists the calls made to it, and the proxy lists the
 * callbacks it made.
 */
#include "platform/nativesdk/NativeSdk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/nativesdk/NativeClass.h"
#include "platform/nativesdk/NativeException.h"
#include "platform/nativesdk/NativeProxy.h"
#include "platform/core/Console.h"
#include "platform/storage/FileSystem.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

using namespace Platform::NativeSdk;

namespace {

/// Records the callbacks it receives and the thread each arrived on.
class RecordingProxy final : public NativeProxy {
public:
    RecordingProxy() : NativeProxy(NativeSdk::CallbackInterface) {}
    // Runs on the native thread while the test may be reading, so the list is touched only under
    // the lock.
    void Invoke(const std::string& method, const NativeArgs& args) override {
        std::lock_guard lock(_mutex);
        _calls.push_back({method, args, std::this_thread::get_id() == _mainThread});
    }
    // Returns a copy made under the lock, so a test can walk through it while more callbacks
    // arrive.
    std::vector<NativeCall> Calls() {
        std::lock_guard lock(_mutex);
        return _calls;
    }
    std::vector<std::string> Methods() {
        std::vector<std::string> names;
        // Goes through Calls and takes no lock of its own: the mutex is not recursive, so locking
        // it here as well would deadlock.
        for (auto& call : Calls()) names.push_back(call.Method);
        return names;
    }

private:
    std::mutex _mutex;
    std::vector<NativeCall> _calls;
    // Taken when the proxy is constructed, so a proxy has to be created on the test's main thread
    // for OnMainThread to be right.
    std::thread::id _mainThread = std::this_thread::get_id();
};

// Gives each test a reset SDK, a small configuration document to publish and a new recording
// proxy. Tests that need other settings call Restart again, which also replaces the proxy and so
// begins with no recorded callbacks.
class NativeSdkTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        // Set before Restart, which uses this path when the settings name no source.
        _source = (_folder / "source.json").string();
        std::ofstream(_source) << R"({"game_settings":{"CdnEndpoint":"http://cdn"}})";
        Restart({});
    }

    /// A fresh stand-in with instant timings, writing into the test's folder.
    void Restart(NativeSdkSettings settings) {
        // These delays replace whatever the caller set, so a test that needs a real wait has to
        // call Reset directly.
        settings.StateIntervalMs = 0;
        settings.AdCloseDelayMs = 0;
        settings.CallbackDelayMs = 0;
        // Only an empty source is filled in, so a test can name another file or one that does not
        // exist.
        if (settings.RemoteConfigSource.empty()) settings.RemoteConfigSource = _source;
        settings.DocumentFolder = (_folder / "out").string();
        NativeSdk::Instance().Reset(std::move(settings));
        _proxy = std::make_shared<RecordingProxy>();
        // This call is journaled too, so the journal of each test begins with setCallback.
        Call("setCallback", {std::shared_ptr<NativeProxy>(_proxy)});
    }

    // Looks the class up by name and calls it with loosely typed arguments, so a wrong name or
    // argument kind shows up at run time as a NativeException and not when compiling.
    NativeValue Call(const std::string& method, const NativeArgs& args = {}) {
        return NativeClass::Find(NativeSdk::BridgeClassName)->CallStatic(method, args);
    }

    // A fatal assertion returns only from the function it is in, so after a timeout the test is
    // marked as failed but its body goes on.
    void WaitNative() { ASSERT_TRUE(NativeSdk::Instance().WaitIdle()); }

    TestSupport::TempDataFolder _data;
    // Initialized from _data, so it must stay declared after it.
    std::filesystem::path _folder{_data.Path()};
    std::string _source;
    std::shared_ptr<RecordingProxy> _proxy;
};

TEST_F(NativeSdkTest, InitRunsTheStatesOnItsOwnThreadAndPublishesTheDocumentAfterStateThree) {
    Call("initIfNeeded", {std::string("{}"), std::string("")});
    WaitNative();

    auto calls = _proxy->Calls();
    // Seven state changes, with the document reported between the third and the fourth: eight
    // callbacks in all. Other tests count on the 8, or on 7 when no document is published.
    std::vector<std::string> expected = {"onInitStateChanged",    "onInitStateChanged", "onInitStateChanged",
                                         "onRemoteConfigUpdated", "onInitStateChanged", "onInitStateChanged",
                                         "onInitStateChanged",    "onInitStateChanged"};
    EXPECT_EQ(_proxy->Methods(), expected);
    int number = 0;
    for (auto& call : calls) {
        EXPECT_FALSE(call.OnMainThread) << call.ToString();
        if (call.Method == "onInitStateChanged") {
            // The states arrive as 1 to 7 without a gap; the document callback is left out of the
            // count.
            EXPECT_EQ(call.Int(0), ++number);
        }
    }
    // Index 3 is the document callback. It carries the path of the file and not its text, so the
    // file must be complete by then.
    auto path = calls[3].Text(0);
    EXPECT_EQ(path, NativeSdk::Instance().DocumentPath());
    std::ifstream written(path);
    std::string text((std::istreambuf_iterator<char>(written)), {});
    EXPECT_EQ(text, R"({"game_settings":{"CdnEndpoint":"http://cdn"}})");
    EXPECT_TRUE(AsBoolean(Call("isInitialized")));
    EXPECT_EQ(AsInt(Call("getInitStateNumber")), 7);
    EXPECT_FLOAT_EQ(AsFloat(Call("getInitStateProgress")), 1.0f);
}

TEST_F(NativeSdkTest, WithAServerTheDocumentIsItsAnswerForTheAppKeyElseTheShippedOne) {
    Server::LocalServer server;
    server.Config().SetDocument("housemover", R"({"runtime":{"segment":7}})");
    server.Start();
    struct Case {
        const char* name;
        std::string server;
        const char* appKey;
        std::string document;
        std::size_t warnings;
    };
    // The same text that SetUp writes to the source file.
    const std::string shipped = R"({"game_settings":{"CdnEndpoint":"http://cdn"}})";
    // The last column is the number of warnings. Without a server address nothing is tried, so the
    // shipped document is used silently; an unknown key or a refused connection falls back to it
    // with one warning. The first address ends in a slash to show that this makes no difference.
    const Case cases[] = {
        {"served", server.BaseUrl() + "/", "housemover", R"({"runtime":{"segment":7}})", 0},
        {"unknown app key", server.BaseUrl(), "other", shipped, 1},
        {"no server", "", "housemover", shipped, 0},
        {"server down", "http://127.0.0.1:1", "housemover", shipped, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NativeSdkSettings settings;
        settings.RemoteConfigServer = c.server;
        Restart(settings);
        // Created anew for each row, so warnings of the row before are not counted.
        Platform::ConsoleCapture console;
        // Builds the settings text, for example {"appKey":"housemover"}.
        Call("initIfNeeded", {std::string(R"({"appKey":")") + c.appKey + "\"}", std::string("")});
        WaitNative();
        std::ifstream written(NativeSdk::Instance().DocumentPath());
        std::string text((std::istreambuf_iterator<char>(written)), {});
        EXPECT_EQ(text, c.document);
        EXPECT_EQ(console.Count("using the shipped document"), c.warnings);
        EXPECT_EQ(_proxy->Calls().size(), 8u) << "the document is reported either way";
    }
    // Only the first row reaches this server with this key; the others use another key, no address
    // or another port.
    const auto asked = server.Journal().EntriesFor("/config/housemover");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Status, 200);
}

// A full disk (tests may run as root: the file layer's seam stands in for one) fails the write of
// the next document; the one before stays whole for the next start.
TEST_F(NativeSdkTest, ADocumentThatCannotBeWrittenLeavesThePreviousOneWhole) {
    Call("initIfNeeded", {std::string("{}"), std::string("")});
    WaitNative();
    // Kept from the first run, so the check at the end reads the very file that run wrote.
    const auto path = NativeSdk::Instance().DocumentPath();
    const std::string previous = R"({"game_settings":{"CdnEndpoint":"http://cdn"}})";

    const auto next = (_folder / "next.json").string();
    std::ofstream(next) << R"({"game_settings":{"CdnEndpoint":"http://other"}})";
    NativeSdkSettings settings;
    // A different document, so a file that was overwritten after all would not match the previous
    // text.
    settings.RemoteConfigSource = next;
    Restart(settings);
    const auto out = (_folder / "out").string();
    // The hook sees each step of a write with its path and returns an error number, or 0 to let it
    // go on. Here only writing data below the output folder fails, so other files are unaffected.
    Platform::FileSystem::SetWriteFault([out](Platform::FileSystem::WriteStep step, const std::string& written) {
        return step == Platform::FileSystem::WriteStep::Write && written.starts_with(out) ? ENOSPC : 0;
    });
    Platform::ConsoleCapture console;
    Call("initIfNeeded", {std::string("{}"), std::string("")});
    WaitNative();
    // Removed only after WaitNative: the document is written on the native thread, and clearing
    // the hook earlier could let the write succeed.
    Platform::FileSystem::SetWriteFault(nullptr);

    std::ifstream written(path);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(written)), {}), previous);
    EXPECT_EQ(console.Count("No space left on device"), 1u);
    EXPECT_EQ(_proxy->Methods().size(), 7u) << "no new document is reported";
    // The document must be the only name in the folder, so whatever the failed write had begun has
    // been removed.
    for (const auto& entry : std::filesystem::directory_iterator(out))
        EXPECT_EQ(entry.path().filename().string(), std::filesystem::path(path).filename().string()) << "no partial file left";
}

TEST_F(NativeSdkTest, SecondInitIsJournaledButRunsNothing) {
    Call("initIfNeeded", {std::string("{}"), std::string("")});
    WaitNative();
    Call("initIfNeeded", {std::string("{}"), std::string("")});
    WaitNative();
    // Still the eight callbacks of the first run, while the journal counts both calls.
    EXPECT_EQ(_proxy->Calls().size(), 8u);
    EXPECT_EQ(NativeSdk::Instance().Count("initIfNeeded"), 2u);
}

TEST_F(NativeSdkTest, MissingDocumentSourceSkipsTheConfigCallbackOnly) {
    NativeSdkSettings settings;
    // A source that is named but missing is not replaced by Restart. All seven states still run;
    // only the document callback is left out.
    settings.RemoteConfigSource = (_folder / "missing.json").string();
    Restart(settings);
    Call("initIfNeeded", {std::string("{}"), std::string("")});
    WaitNative();
    EXPECT_EQ(_proxy->Calls().size(), 7u);
    EXPECT_EQ(NativeSdk::Instance().InitStateNumber(), 7);
}

TEST_F(NativeSdkTest, JournalKeepsEveryCallInOrderWithItsThread) {
    // An empty NativeValue is a null and is written as such in the journal, while texts appear in
    // quotes and numbers without.
    Call("trackEvent", {std::string("e"), 1, 2, 3, 4, std::string("x"), NativeValue{}, std::string("t")});
    std::thread worker([&] { Call("setPlayerId", {std::string("p")}); });
    // Joined before the journal is read, which also fixes the order of the last two entries.
    worker.join();
    auto journal = NativeSdk::Instance().Journal();
    ASSERT_EQ(journal.size(), 3u);  // setCallback, trackEvent, setPlayerId
    EXPECT_EQ(journal[1].ToString(), R"(trackEvent("e", 1, 2, 3, 4, "x", null, "t"))");
    EXPECT_TRUE(journal[1].OnMainThread);
    EXPECT_EQ(journal[2].Method, "setPlayerId");
    EXPECT_FALSE(journal[2].OnMainThread);
}

TEST_F(NativeSdkTest, WrongMethodsAndArgumentKindsAreRefusedLikeTheNativeSide) {
    struct Case {
        const char* name;
        std::string method;
        NativeArgs args;
    };
    // A method is found by its name together with the number and kinds of its arguments, with no
    // conversion between them: an int does not pass for a long. Each mismatch is therefore
    // reported as a missing method, with the name in the message.
    std::vector<Case> cases = {
        {"unknown method", "noSuchMethod", {}},
        {"too few arguments", "trackEvent", {std::string("e")}},
        {"int where a String goes", "trackScreen", {1}},
        {"int where a long goes", "trackSoftIncome", {1, 2, std::string(""), std::string("")}},
        {"boolean where an int goes", "overrideTrackLevel", {true}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Call(c.method, c.args);
            ADD_FAILURE() << "no error";
        } catch (const NativeException& e) {
            EXPECT_EQ(e.TypeName(), "java.lang.NoSuchMethodError");
            EXPECT_NE(e.Message().find(c.method), std::string::npos);
        }
    }
}

TEST_F(NativeSdkTest, FailingMethodsThrowARuntimeError) {
    // Starts from the current settings, so only the list of failing methods differs.
    auto settings = NativeSdk::Instance().Settings();
    settings.FailingMethods = {"getSessionId"};
    Restart(settings);
    EXPECT_THROW(Call("getSessionId"), NativeException);
    EXPECT_EQ(AsString(Call("getThermalState")), "nominal");
    // The call is journaled even though it threw.
    EXPECT_EQ(NativeSdk::Instance().Count("getSessionId"), 1u);
}

TEST_F(NativeSdkTest, AdsReportAvailabilityAndCloseLaterFromTheNativeThread) {
    struct Case {
        const char* name;
        bool interstitial, rewarded, granted;
        std::string method;
        bool expectedResult;
        std::vector<std::string> callbacks;
    };
    // The result tells whether an ad was available. If not, the call returns false and no callback
    // follows; if so, four callbacks arrive, and the closing one is named after the kind of ad.
    std::vector<Case> cases = {
        {"interstitial shown",
         true,
         true,
         true,
         "showInterstitial",
         true,
         {"onAdShown", "onAdDisplayed", "onAdRevenuePaid", "onInterstitialClosed"}},
        {"interstitial missing", false, true, true, "showInterstitial", false, {}},
        {"rewarded granted",
         true,
         true,
         true,
         "showRewarded",
         true,
         {"onAdShown", "onAdDisplayed", "onAdRevenuePaid", "onRewardedClosed"}},
        {"rewarded missing", true, false, true, "showRewarded", false, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        NativeSdkSettings settings;
        settings.InterstitialAvailable = c.interstitial;
        settings.RewardedAvailable = c.rewarded;
        settings.RewardedGranted = c.granted;
        Restart(settings);
        // showInterstitial takes a number after the place and showRewarded does not; the wrong
        // count would be refused as an unknown method.
        NativeArgs args =
            c.method == "showRewarded" ? NativeArgs{std::string("place")} : NativeArgs{std::string("place"), 0};
        EXPECT_EQ(AsBoolean(Call(c.method, args)), c.expectedResult);
        WaitNative();
        EXPECT_EQ(_proxy->Methods(), c.callbacks);
        for (auto& call : _proxy->Calls()) EXPECT_FALSE(call.OnMainThread);
    }
    NativeSdkSettings declined;
    declined.RewardedGranted = false;
    Restart(declined);
    Call("showRewarded", {std::string("place")});
    WaitNative();
    // The ad is closed as usual even when no reward is granted; the first argument of that last
    // callback tells the two apart.
    EXPECT_FALSE(AsBoolean(_proxy->Calls().back().Args.at(0)));
}

TEST_F(NativeSdkTest, QueriesAnswerFromTheSettingsAndFromEarlierCalls) {
    NativeSdkSettings settings;
    settings.SystemLanguage = "hi";
    settings.GdprApplicable = true;
    settings.AttributionData = R"({"Status":"paid"})";
    Restart(settings);

    EXPECT_EQ(AsString(Call("getSystemLanguage")), "hi");
    EXPECT_TRUE(AsBoolean(Call("isGdprApplicable")));
    EXPECT_EQ(AsString(Call("getAttributionData")), R"({"Status":"paid"})");
    EXPECT_EQ(AsString(Call("getRuntimeInfoDeviceOs")), "Android 14");
    EXPECT_EQ(AsString(Call("openSupportPage", {std::string("faq")})), "https://publisher.invalid/support?extra=faq");

    EXPECT_EQ(AsInt(Call("getCurrentLanguage")), 10);
    // The override wins over the earlier answer from here on.
    Call("overrideSystemLanguage", {30});
    EXPECT_EQ(AsInt(Call("getCurrentLanguage")), 30);

    EXPECT_TRUE(AsBoolean(Call("getGdprStatus")));
    // Consent reads as given until it is revoked, and the later query sees the change.
    Call("revokeGdprConsent");
    EXPECT_FALSE(AsBoolean(Call("getGdprStatus")));

    EXPECT_FALSE(AsBoolean(Call("getRateAppStatus")));
    // Showing the popup is what turns the rating status from false to true.
    EXPECT_TRUE(AsBoolean(Call("showCustomRateAppPopup", {0})));
    EXPECT_TRUE(AsBoolean(Call("getRateAppStatus")));

    // The token is empty until it is requested. It then arrives from the native thread, both as a
    // callback and as the answer to later queries, hence the wait in between.
    EXPECT_EQ(AsString(Call("getNotificationToken")), "");
    Call("requestNotificationToken");
    WaitNative();
    EXPECT_EQ(AsString(Call("getNotificationToken")), "native-notification-token");
    EXPECT_EQ(_proxy->Calls().back().ToString(), R"(onNotificationTokenReceived("native-notification-token"))");
}

TEST_F(NativeSdkTest, RuntimeInfoMembersAreReadFromAnyJsonLayout) {
    // Reading must be real JSON parsing and not a text search: spaces around the colon are allowed
    // and escaped quotes are resolved. A member that is a number or absent, or text that is not
    // JSON, gives an empty string and no error.
    const struct {
        const char* name;
        const char* runtimeInfo;
        const char* deviceOs;
    } cases[] = {
        {"spaces and escapes", R"({ "deviceOs" : "Android \"15\"", "language": "de" })", R"(Android "15")"},
        {"member is not text", R"({"deviceOs": 14})", ""},
        {"member is absent", R"({"language": "de"})", ""},
        {"not JSON", R"({"deviceOs":"Android)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NativeSdkSettings settings;
        settings.RuntimeInfo = c.runtimeInfo;
        Restart(settings);
        EXPECT_EQ(AsString(Call("getRuntimeInfoDeviceOs")), c.deviceOs);
    }
}

TEST_F(NativeSdkTest, LiveServerAnswersThroughItsOwnProxy) {
    auto result = std::make_shared<RecordingProxy>();
    // The reply goes to the proxy passed with this request, so the one registered by setCallback
    // must stay empty.
    Call("requestLiveServer", {std::string("payer"), NativeValue{}, std::shared_ptr<NativeProxy>(result)});
    WaitNative();
    ASSERT_EQ(result->Calls().size(), 1u);
    EXPECT_EQ(result->Calls()[0].ToString(), R"(invoke("{"request":"payer","status":"ok"}"))");
    EXPECT_TRUE(_proxy->Calls().empty());
}

TEST_F(NativeSdkTest, ResetDropsWorkNotStartedYet) {
    NativeSdkSettings settings;
    settings.StateIntervalMs = 60'000;
    // Calls Reset directly because Restart would set the interval back to 0. With 60 seconds
    // between states the initialization is sure to be pending below.
    NativeSdk::Instance().Reset(settings);
    // Needed by hand here, as Reset was not followed by the registration that Restart does.
    Call("setCallback", {std::shared_ptr<NativeProxy>(_proxy)});
    Call("initIfNeeded", {std::string("{}"), std::string("")});
    // A wait of zero only asks whether work is left, so the test never sits through the interval.
    ASSERT_FALSE(NativeSdk::Instance().WaitIdle(std::chrono::milliseconds(0)));
    NativeSdk::Instance().Reset();
    EXPECT_TRUE(NativeSdk::Instance().WaitIdle(std::chrono::milliseconds(0)));
    EXPECT_EQ(NativeSdk::Instance().InitStateNumber(), 0);
    // The journal is emptied as well, including the setCallback entry.
    EXPECT_TRUE(NativeSdk::Instance().Journal().empty());
}

TEST_F(NativeSdkTest, SystemProxyClassAnswersTheProxySetting) {
    NativeSdkSettings settings;
    settings.ProxyHost = "10.0.0.2";
    settings.ProxyPort = 80;
    Restart(settings);
    // The class object is kept across the next Restart and then answers from the new settings, so
    // it holds no copy of the old ones.
    auto proxy = NativeClass::Find("android.net.Proxy");
    EXPECT_EQ(AsString(proxy->CallStatic("getDefaultHost", {})), "10.0.0.2");
    EXPECT_EQ(AsInt(proxy->CallStatic("getDefaultPort", {})), 80);
    Restart({});
    // A missing host is a null, which is different from an empty text.
    EXPECT_EQ(AsString(proxy->CallStatic("getDefaultHost", {})), std::nullopt);
    try {
        NativeClass::Find("galvora.bridge.engine.Missing");
        ADD_FAILURE() << "found a class that does not exist";
    } catch (const NativeException& e) {
        EXPECT_EQ(e.TypeName(), "java.lang.ClassNotFoundException");
    }
}

}  // namespace

namespace {

// The application's proxy helper: the proxy setting as "host:port" with "null" for a missing
// part, a scripted reply as it is, and a failure when listed.
TEST_F(NativeSdkTest, TheProxyHelperAnswersTheSettingAScriptedReplyOrAFailure) {
    struct Case {
        const char* name;
        std::string host;
        int port;
        // A separate flag, because a scripted reply may itself be null and so cannot show by its
        // absence that nothing was scripted.
        bool scripted;
        std::optional<std::string> reply;
        std::optional<std::string> expected;
    };
    // An empty host and a port of -1 mean not set, and each becomes the word null in the joined
    // text. A scripted reply wins over host and port, as in the row that answers "h" despite
    // 10.0.0.2.
    const Case cases[] = {
        {"host and port", "10.0.0.2", 8888, false, {}, "10.0.0.2:8888"},
        {"no port", "10.0.0.2", -1, false, {}, "10.0.0.2:null"},
        {"no proxy", "", -1, false, {}, "null:null"},
        {"scripted text", "10.0.0.2", 80, true, "h", "h"},
        {"scripted null", "10.0.0.2", 80, true, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NativeSdkSettings settings;
        settings.ProxyHost = c.host;
        settings.ProxyPort = c.port;
        settings.SystemProxyScripted = c.scripted;
        settings.SystemProxyReply = c.reply;
        Restart(settings);
        auto helper = NativeClass::Find("com.tellurin.wendax.proxy.ProxyUtils");
        // Both sides are optional, so a null answer is not mistaken for the text "null".
        EXPECT_EQ(c.expected, AsString(helper->CallStatic("GetSystemProxy", {})));
    }
    NativeSdkSettings failing;
    failing.FailingMethods = {"GetSystemProxy"};
    Restart(failing);
    auto helper = NativeClass::Find("com.tellurin.wendax.proxy.ProxyUtils");
    try {
        helper->CallStatic("GetSystemProxy", {});
        ADD_FAILURE() << "a failing call answered";
    } catch (const NativeException& e) {
        EXPECT_EQ(e.TypeName(), "java.lang.RuntimeException");
    }
    try {
        // The method is still listed as failing, yet the error is the one for an unknown method:
        // arguments are checked before the failure is raised.
        helper->CallStatic("GetSystemProxy", {std::string("extra")});
        ADD_FAILURE() << "a call with arguments answered";
    } catch (const NativeException& e) {
        EXPECT_EQ(e.TypeName(), "java.lang.NoSuchMethodError");
    }
}

// The device log of a tracked event: the name and the numbers that are set, never its texts, as a
// debug line (shown with the game's debug log level only).
TEST_F(NativeSdkTest, EachTrackedEventIsADebugLineOfWhatIsSet) {
    Platform::ConsoleCapture console;
    // All four numbers are 0, which counts as not set, so the line holds the name alone although
    // two texts are given.
    Call("trackEvent", {std::string("cross_downloaded"), std::int32_t{0}, std::int32_t{0}, std::int32_t{0}, std::int32_t{0},
                        std::string("Tiny Town"), std::string("42"), std::string("")});
    // Only the first and fourth numbers are not 0, and a negative one counts as set: param1=7
    // param4=-1.
    Call("trackEvent", {std::string("zt_version_engine"), std::int32_t{7}, std::int32_t{0}, std::int32_t{0}, std::int32_t{-1},
                        Platform::NativeSdk::NativeValue{}, std::string(""), std::string("t")});
    std::vector<std::string> lines;
    // The console also holds other messages, so only the lines of tracked events are collected
    // before comparing.
    for (const auto& entry : console.Entries())
        if (entry.Message.starts_with("[Native] trackEvent")) {
            EXPECT_TRUE(entry.Debug) << entry.Message;
            lines.push_back(entry.Message);
        }
    EXPECT_EQ(lines, (std::vector<std::string>{"[Native] trackEvent cross_downloaded",
                                               "[Native] trackEvent zt_version_engine param1=7 param4=-1"}));
}

}  // namespace
