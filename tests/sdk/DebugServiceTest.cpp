/*
 * Checks the debug service in two settings: on its own with a simulated gyroscope, console and
 * clock, and against a local HTTP server. Time moves only when a test advances it, so the shake
 * checks, the exception limit and the reload interval can be tested close to their edges. Work
 * that finishes on the main thread needs frames to be run before its result is read. Server tests
 * look at both ends, the service's state and the requests or bindings the server recorded.
 */
#include "sdk/DebugService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SdkTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/http/HttpClient.h"
#include "platform/input/Gyroscope.h"
#include "platform/scene/SceneManager.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikDebug.h"
#include "server/LocalServer.h"

namespace {

using namespace ZentrikSdk;
using Platform::Quaternion;

// Counts how often the debug menu is opened. A test has to call BecomeDebugDevice() before shaking
// has any effect, since a device without the debug flag in its configuration leaves the gyroscope
// off.
class DebugServiceTest : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        DebugService::SetDebugMenuOpener([this] { ++_opened; });
    }
    // Hands the manager a configuration as if one had just arrived. The debug flag in it is what
    // makes the service switch the gyroscope on.
    static void BecomeDebugDevice() { RemoteConfigManager::Instance().ConfigInitialized(R"({"runtime":{"debug":1}})"); }
    /// One shake check a second later: a strong move turns the device over, a quiet one leaves it.
    void Check(bool strong) {
        // Alternates between two attitudes. Setting the same one twice would be no movement on the
        // second check, so two strong checks in a row have to turn the device there and back.
        if (strong) {
            _turned = !_turned;
            Platform::Gyroscope::Device().SetAttitude(_turned ? Quaternion(0.7f, 0.7f, 0, 0) : Quaternion());
        }
        // The time has to pass before Update(), which looks at the gyroscope only once the
        // interval since the last check is over.
        Advance(DebugService::GyroscopeCheckIntervalMs);
        DebugService::Instance().Update();
    }
    int _opened = 0;
    bool _turned = false;
};

TEST_F(DebugServiceTest, ThreeStrongTurnsOpenTheMenuAndOneQuietCheckIsForgiven) {
    BecomeDebugDevice();
    ASSERT_TRUE(DebugService::Instance().HasGyroscope());
    EXPECT_TRUE(Platform::Gyroscope::Device().Enabled());
    struct Case {
        const char* name;
        std::vector<bool> checks;
        int opened;
        int count;
    };
    // Opening the menu sets the count back to 0, so the first row ends with 1 opening and count 0.
    // One quiet check leaves the count as it is: strong, quiet, strong, strong goes 1, 1, 2, 3 and
    // opens. A second quiet check in a row clears it, so the last row goes 1, 1, 0, 1, 2 and does
    // not open.
    const Case cases[] = {
        {"three strong", {true, true, true}, 1, 0},
        {"strong, quiet, strong, strong", {true, false, true, true}, 1, 0},
        {"strong, quiet, quiet", {true, false, false}, 0, 0},
        {"strong, quiet, quiet, strong, strong", {true, false, false, true, true}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After the reset the opener and the debug flag are set again, so that each row starts
        // from the same state with nothing counted.
        DebugService::Instance().ResetForTests();
        DebugService::SetDebugMenuOpener([this] { ++_opened; });
        BecomeDebugDevice();
        _opened = 0;
        _turned = false;
        // Has to match _turned being false, otherwise the first strong check might set the
        // attitude the device already has.
        Platform::Gyroscope::Device().SetAttitude(Quaternion());
        for (bool strong : c.checks) Check(strong);
        EXPECT_EQ(_opened, c.opened);
        EXPECT_EQ(DebugService::Instance().RotateCount(), c.count);
    }
}

TEST_F(DebugServiceTest, ChecksComeAtMostOnceASecondAndOnlyOnDebugDevices) {
    DebugService::Instance().InitDebugService();
    EXPECT_FALSE(DebugService::Instance().HasGyroscope()) << "not a debug device";
    EXPECT_FALSE(Platform::Gyroscope::Device().Enabled());
    BecomeDebugDevice();
    Check(true);
    // Turns the device back between two checks. The check at 500 ms must not take place, but the
    // turn is not lost: the next one, 1001 ms after the last, still finds the attitude changed and
    // counts it.
    Platform::Gyroscope::Device().SetAttitude(Quaternion());
    Advance(500);
    DebugService::Instance().Update();
    EXPECT_EQ(DebugService::Instance().RotateCount(), 1) << "half a second later: no check";
    Advance(501);
    DebugService::Instance().Update();
    EXPECT_EQ(DebugService::Instance().RotateCount(), 2);
}

// Exception entries of the console reach analytics from the main thread, at most one per 6 s,
// named with the active scene and the context the game set.
TEST_F(DebugServiceTest, ExceptionsAreReportedAtMostOncePerSixSeconds) {
    // The report names the active scene, so the test gives it a known one.
    Platform::SceneManager::SetActiveScene(Platform::SceneManager::CreateScene("Main"));
    auto listening = Platform::Console::AddListener(&DebugService::OnConsoleEntry);
    Zentrik::SetEngineExceptionContext("level 3");
    // Moves the clock on by more than the 6 s limit before the first exception.
    Advance(10'000);
    Platform::Console::LogException("System.Exception: boom", "Game.Level.Update ()");
    Platform::Console::LogError("an error is no exception");
    // Reports leave from the main thread, so pending work has to run before the events are read.
    // Only the exception may show up; the logged error is filtered out by its type.
    Settle();
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Text(5),
              "EngineExceptionContext: level 3 \n[DebugService]: exception: {\"scene\":\"Main\",\"exception\":\"System.Exception: boom\"}");
    EXPECT_EQ(reports[0].Text(6), "Game.Level.Update ()");

    // 3 s after the first report this exception is dropped, not held back for later.
    Advance(3'000);
    Platform::Console::LogException(std::make_exception_ptr(Platform::InvalidOperationException("again")));
    Settle();
    EXPECT_EQ(Events("zt_engine_exception").size(), 1u) << "3 s later";
    // Now 7 s have passed since the first report but only 4 s since the dropped one. That this
    // exception gets through shows that a dropped entry does not start the 6 s again.
    Advance(4'000);
    Platform::Console::LogException(std::make_exception_ptr(Platform::InvalidOperationException("later")));
    Settle();
    reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 2u) << "7 s after the first";
    // The exception was logged as an object this time, and the text carries its type name before
    // the message.
    EXPECT_NE(reports[1].Text(5).find("System.InvalidOperationException: later"), std::string::npos) << reports[1].Text(5);

    Zentrik::SetEngineExceptionContext("");
    Advance(7'000);
    // Calls the callback directly to pass an extra text. The extra then takes the field that held
    // the stack trace, and the trace moves to the end of the message. No context line stands
    // before the message any more.
    DebugService::Instance().LogExceptionCallbackBase("boom", "trace", Platform::LogType::Exception, std::string(4000, 'x'));
    Settle();
    reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].Text(5), "[DebugService]: exception: {\"scene\":\"Main\",\"exception\":\"boom\"}, stackTrace: trace");
    EXPECT_EQ(reports[2].Text(6), std::string(3000, 'x')) << "the extra cut to 3000 characters";
}

TEST_F(DebugServiceTest, TheAdRingKeepsTheLatestHundredOldestFirst) {
    auto& ring = DebugService::Instance().ZentrikAdsInfoBuffer;
    // One more than the ring holds: ads 2 to 101 remain, and iteration runs from the oldest to the
    // newest.
    for (int ad = 1; ad <= 101; ++ad) DebugService::Instance().AddAdInfo(std::to_string(ad), "rewarded", "net", "c");
    EXPECT_EQ(ring.Count(), 100u);
    EXPECT_EQ(ring.begin()->adTime, "2") << "the 101st dropped the oldest";
    EXPECT_EQ(std::prev(ring.end())->adTime, "101");
}

/// The debug server is the local server; the device's facts come from the native stand-in.
class DebugServiceServerTest : public DebugServiceTest {
protected:
    void SetUp() override {
        DebugServiceTest::SetUp();
        // The server starts before its base address is read for the settings below.
        _server.Start();
        _server.DebugConfigs().SetFixture(
            R"({"housemover":{"versions":[{"version":"1.0.0","comment":"shipped","enabled":1,"binded":""},)"
            R"({"version":"1.0.1-qa","comment":"qa","enabled":1,"binded":""}]}})");
        // Changes only the debug endpoint in a copy of the current settings, so whatever else the
        // base fixture set up is kept.
        ZentrikAppSettings settings = ZentrikAppSettings::Current();
        settings.DebugEndpoint = _server.BaseUrl();
        ZentrikAppSettings::Set(settings);
        DebugService::SetConfigUpdatedHandler([this](bool updated) { _updated.push_back(updated); });
    }
    // The base teardown runs while the server is still up, and only then is the server stopped,
    // the reverse of the order in SetUp().
    void TearDown() override {
        DebugServiceTest::TearDown();
        _server.Stop();
    }
    template <class T>
    void Await(const Platform::Task<T>& task) {
        // Keeps pumping while it waits, since the task needs the main loop to run on before it can
        // complete.
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    }
    /// The decoded query of the latest request to `path`.
    httplib::Params LastQuery(const std::string& path) {
        // Reads what the server really received and decodes it, so a test compares plain values.
        // Without any request to the path the result is empty.
        auto entries = _server.Journal().EntriesFor(path);
        httplib::Params query;
        if (!entries.empty()) httplib::detail::parse_query_text(entries.back().Query, query);
        return query;
    }
    // Replaces the native settings as a whole and restarts the native side with them, so it has to
    // be called before the service asks for the device's facts.
    void WithDevice(const std::string& runtimeInfo) {
        Platform::NativeSdk::NativeSdkSettings native;
        native.RuntimeInfo = runtimeInfo;
        RestartNative(native);
    }

    Server::LocalServer _server;
    // One entry for each call of the handler: true for a version that was bound, false for a
    // refused one.
    std::vector<bool> _updated;
};

// The raw values of the device travel as URL data, whatever they hold.
TEST_F(DebugServiceServerTest, TheVersionListIsAskedForWithTheDevicesFactsEscaped) {
    // These values hold characters with a meaning in a URL. Unescaped, "&x=1" would become a
    // parameter of its own, "+" would be read as a space and "#" would cut off the rest.
    WithDevice(R"({"version":"1.0 beta&x=1","idfa":"a+b","idfv":"dev/1?#","deviceOs":"","deviceModel":"Pixel 8","language":"en"})");
    auto& service = DebugService::Instance();
    Await(service.DownloadVersionList());
    ASSERT_EQ(service.VersionList.size(), 2u);
    EXPECT_EQ(service.VersionList[1].version, "1.0.1-qa");
    EXPECT_EQ(service.VersionList[1].comment, "qa");
    const auto query = LastQuery("/debug/configs/housemover");
    EXPECT_EQ(query.find("version")->second, "1.0 beta&x=1");
    // The device id sent to the server is the idfv value, while idfa travels under its own name.
    EXPECT_EQ(query.find("device_id")->second, "dev/1?#");
    EXPECT_EQ(query.find("idfa")->second, "a+b");
    EXPECT_EQ(query.find("zentrik")->second, "2025033100");
    // No parameter named x means that the version arrived as one value.
    EXPECT_EQ(query.count("x"), 0u);
}

TEST_F(DebugServiceServerTest, AnAnswerThatIsNoListLeavesTheVersions) {
    auto& service = DebugService::Instance();
    // Loads a good list first, so that there is something a bad answer could destroy.
    Await(service.DownloadVersionList());
    ASSERT_EQ(service.VersionList.size(), 2u);
    Platform::ConsoleCapture console;
    ZentrikDebug::InitDebugLogs(true);
    // The two faults fail at different points and leave different messages. A garbage answer
    // arrives but cannot be read as a list, while an error answer is reported by the download
    // itself. In both cases the two known versions stay.
    _server.DebugConfigs().SetFault(Server::DebugConfigEndpoint::Route::Configs, {Server::FaultMode::Garbage});
    Await(service.DownloadVersionList());
    EXPECT_EQ(service.VersionList.size(), 2u);
    EXPECT_EQ(console.Count("[DebugService] GetVersionList message: "), 1u);
    _server.DebugConfigs().SetFault(Server::DebugConfigEndpoint::Route::Configs, {Server::FaultMode::Error});
    Await(service.DownloadVersionList());
    EXPECT_EQ(service.VersionList.size(), 2u);
    EXPECT_EQ(console.Count("DebugService.DownloadVersionList: "), 1u);
}

// A bind answered 200 asks the native SDK for a new configuration and tells the menu; a refused
// one asks for nothing.
TEST_F(DebugServiceServerTest, ABoundVersionAsksForANewConfiguration) {
    auto& service = DebugService::Instance();
    EXPECT_EQ(service.GetVersion(), "1.0.0 (1)") << "the build version until one is chosen";
    service.ChangeConfigVersion("1.0.1-qa");
    // ChangeConfigVersion gives the test no task to await, so the handler's call is the sign that
    // the bind has finished.
    ASSERT_TRUE(PumpUntil([&] { return !_updated.empty(); }));
    EXPECT_EQ(_updated, std::vector<bool>{true});
    EXPECT_EQ(service.GetVersion(), "1.0.1-qa");
    // The server keeps the binding per game and device, so the id has to be the one the native
    // side reports.
    EXPECT_EQ(_server.DebugConfigs().BoundVersion("housemover", "native-device-1"), "1.0.1-qa");
    Settle();
    EXPECT_EQ(Native().Calls("requestRemoteConfigUpdate").size(), 1u);

    _server.DebugConfigs().SetFault(Server::DebugConfigEndpoint::Route::Bind, {Server::FaultMode::Error});
    service.ChangeConfigVersion("1.0.0");
    ASSERT_TRUE(PumpUntil([&] { return _updated.size() == 2; }));
    EXPECT_EQ(_updated[1], false);
    Settle();
    // Still the one call from the successful bind, so the refusal asked for nothing, and the
    // server keeps the earlier version.
    EXPECT_EQ(Native().Calls("requestRemoteConfigUpdate").size(), 1u);
    EXPECT_EQ(_server.DebugConfigs().BoundVersion("housemover", "native-device-1"), "1.0.1-qa");
}

// Every 15 s of real time while switched on: the configuration becomes the SDK's and is kept in
// the data folder under the game's key and the device's version.
TEST_F(DebugServiceServerTest, TheReloadLoopTakesTheConfigurationEveryFifteenSeconds) {
    BecomeDebugDevice();
    // The hash contains a space and comes back to the server in the next request, which checks its
    // escaping as well.
    _server.Config().SetDocument("housemover", R"({"runtime":{"debug":1,"country":"DE","hash":"h 1"}})");
    auto& service = DebugService::Instance();
    const auto requests = [&] { return _server.Journal().EntriesFor("/config/housemover").size(); };
    service.StartReload();
    ASSERT_TRUE(PumpUntil([&] { return RemoteConfigManager::Instance().Config.runtime.country == "DE"; }));
    // The first request goes out as soon as the loop starts, without waiting for the first 15 s.
    EXPECT_EQ(requests(), 1u);
    const auto saved = std::filesystem::path(Platform::Application::PersistentDataPath()) / "zentrik_housemover_1.0.0";
    std::ifstream file(saved);
    std::stringstream text;
    text << file.rdbuf();
    // The file holds the very text the server sent, not a version written again from the parsed
    // values.
    EXPECT_EQ(text.str(), R"({"runtime":{"debug":1,"country":"DE","hash":"h 1"}})");

    // After 14 s there must be no second request. Waiting for the HTTP client and running frames
    // first gives a request sent too early the chance to reach the journal.
    Advance(14'000);
    Platform::Http::HttpClient::WaitIdle();
    RunFrames(2);
    EXPECT_EQ(requests(), 1u);
    // 14 s and 1.1 s make 15.1 s since the loop's start, just past the interval. This request also
    // carries the hash of the configuration received before.
    Advance(1'100);
    ASSERT_TRUE(PumpUntil([&] { return requests() == 2; }));
    EXPECT_EQ(LastQuery("/config/housemover").find("hash")->second, "h 1");
    EXPECT_EQ(LastQuery("/config/housemover").find("device_name")->second, "Headless");

    service.StopReload();
    EXPECT_FALSE(service.ReloadConfigEnabled);
    // Three separate steps, each longer than the interval, would give a loop that still runs three
    // chances to send. The count has to stay at 2.
    for (int wait = 0; wait < 3; ++wait) Advance(15'100);
    Platform::Http::HttpClient::WaitIdle();
    RunFrames(2);
    EXPECT_EQ(requests(), 2u);
}

}  // namespace
