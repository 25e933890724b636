// The SDK layer's infrastructure: time stamps, files, HTTP requests and the event logger.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "HttpTestSupport.h"
#include "SdkTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/storage/FileStepRecorder.h"
#include "sdk/FileSystemService.h"
#include "sdk/NetworkService.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikDebug.h"
#include "sdk/ZentrikLogger.h"
#include "sdk/ZentrikRemoteSettings.h"
#include "sdk/ZentrikWebRequest.h"
#include "support/HangGuard.h"

using namespace ZentrikSdk;
using Wendax::Loggers::LogLevel;

namespace {

// Adds waiting for real network traffic to the SDK fixture. Tests start a request, let
// AwaitCallback run frames until a flag is set, and then check what the callback stored in their
// locals.
class SdkServicesTest : public SdkTests::SdkTest {
protected:
    /// Frames until the callback ran. The request itself travels in real time on the HTTP
    /// client's thread, so only the hang guard bounds the wait; frames yield to let it run.
    void AwaitCallback(const bool& called) {
        // `called` is a reference to the caller's flag, so the loop sees the change the callback
        // makes while frames run; a copy would keep its first value.
        auto guard = std::chrono::steady_clock::now() + TestSupport::HangGuard;
        while (!called && std::chrono::steady_clock::now() < guard) {
            RunFrames(1);
            if (!called) std::this_thread::yield();
        }
        ASSERT_TRUE(called);
    }
    /// Seconds a request that gets its answer may take: as long as the hang guard.
    static constexpr int Patient = static_cast<int>(TestSupport::HangGuard.count());
};

TEST_F(SdkServicesTest, TimestampsRoundToTheNearestSecondWithTiesToEven) {
    struct Case {
        double seconds;
        std::int64_t expected;
    };
    // 2.5 giving 2 while 3.5 gives 4 is what tells ties-to-even from rounding half up, which would
    // give 3 and 4.
    for (auto c : std::vector<Case>{{1.5, 2}, {2.5, 2}, {2.4, 2}, {2.6, 3}, {3.5, 4}, {0.0, 0}}) {
        SCOPED_TRACE(c.seconds);
        Platform::Clock::SetDeviceUtcTicks(Platform::Clock::UnixEpochTicks +
                                           static_cast<std::int64_t>(c.seconds * Platform::TimeSpan::TicksPerSecond));
        EXPECT_EQ(ZTUtils::currentTimestamp(), c.expected);
    }
    // There are 10,000 ticks in a millisecond, so 12,345,000 ticks are 1234.5 ms. Rounding half up
    // would give 1235.
    Platform::Clock::SetDeviceUtcTicks(Platform::Clock::UnixEpochTicks + 12'345'000);
    EXPECT_EQ(ZTUtils::currentTimestampMs(), 1234);  // 1234.5 ms, ties to even
}

TEST_F(SdkServicesTest, FilesAreCreatedReadAndMissingOnesReported) {
    FileSystemService file("sdk-state.json");
    EXPECT_FALSE(file.IsFileExist());
    // Reading a missing file yields nullopt and also sends one exception event, while IsFileExist
    // above sends none.
    EXPECT_EQ(file.ReadFile(), std::nullopt);
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 1u);
    // Only the part up to the separator is fixed; what follows describes the failure and is left
    // open.
    EXPECT_EQ(reports[0].Text(5).rfind("[FileSystemService]: ReadFile from " + file.FilePath() + " ; ", 0), 0u);

    file.SaveFile("first");
    EXPECT_TRUE(file.IsFileExist());
    EXPECT_EQ(file.ReadFile(), "first");
    AttributionResponseData record{"paid", "c", "k"};
    // Writes the record as compact JSON in place of the earlier text, so nothing of "first"
    // remains.
    file.SaveData(record);
    EXPECT_EQ(file.ReadFile(), R"({"Status":"paid","Creative":"c","Campaign":"k"})");
    EXPECT_EQ(file.FilePath(), (_folder / "sdk-state.json").string());
}

TEST_F(SdkServicesTest, AFileIsReplacedWholeOrNotAtAll) {
    FileSystemService file("sdk-state.json");
    file.SaveFile("first");
    // This read waits for the first save, so the recorder created next sees the steps of the
    // second save only.
    EXPECT_EQ(file.ReadFile(), "first");
    StorageTests::FileStepRecorder recorder(_folder.string());
    file.SaveFile("second");
    // A read waits for the writes asked before it, which the save worker does.
    EXPECT_EQ(file.ReadFile(), "second");
    // The order matters: syncing the .part file before the rename means the final name never
    // points at content that has not reached the disk, and syncing the folder afterwards makes the
    // rename itself last.
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"sync sdk-state.json.part", "rename to sdk-state.json", "sync folder"}))
        << "staged beside the file, synced, then swapped in";
    // The file steps must run on a thread other than the one calling SaveFile, so a save does not
    // hold up the frame.
    for (auto thread : recorder.TakeThreads()) EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_FALSE(std::filesystem::exists(_folder / "sdk-state.json.part"));
}

TEST_F(SdkServicesTest, ALoggerSendsLinesAtOrAboveItsThreshold) {
    // Without a second argument the threshold is Error: of the four levels logged below, Exception
    // and Error become events while Warning and Debug are dropped.
    ZentrikLogger logger("date_time_service");
    for (auto level : {LogLevel::Exception, LogLevel::Error, LogLevel::Warning, LogLevel::Debug})
        logger.Log(level, "line " + Wendax::Loggers::ToString(level));
    auto events = Events("date_time_service");
    ASSERT_EQ(events.size(), 2u);
    // The logger's name is the event name; the level sits at index 5 and the line at index 6,
    // which is why the next check reads Text(5).
    EXPECT_EQ(events[0].ToString(),
              R"(trackEvent("date_time_service", 0, 0, 0, 0, "Exception", "line Exception", ""))");
    EXPECT_EQ(events[1].Text(5), "Error");

    ZentrikLogger verbose("music_loader", LogLevel::Warning);
    verbose.Log(LogLevel::Warning, "slow");
    verbose.Log(LogLevel::Information, "fine");
    EXPECT_EQ(Events("music_loader").size(), 1u);
}

TEST_F(SdkServicesTest, SdkLogLinesAreGatedAndUseTheLevelsChannel) {
    Platform::ConsoleCapture console;
    ZentrikDebug::Log("hidden");
    EXPECT_EQ(console.Count("hidden"), 0u);
    ZentrikDebug::InitDebugLogs(true);
    // This picks the console channel and is not a filter: the error below keeps its [Error] tag in
    // the text but arrives with the type Warning.
    ZentrikDebug::SetLogLevel(ZentrikDebug::LogLevel::Warning);
    ZentrikDebug::LogError("shown");
    auto entries = console.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Message, "[Zentrik Engine][Error]: shown");
    EXPECT_EQ(entries[0].Type, Platform::LogType::Warning);
    ZentrikDebug::DisableZentrikLogs();
    // Enabling the logs again has no effect after DisableZentrikLogs, so the line that follows
    // must not reach the console.
    ZentrikDebug::InitDebugLogs(true);
    ZentrikDebug::Log("after the kill switch");
    EXPECT_EQ(console.Count("after the kill switch"), 0u);
}

TEST_F(SdkServicesTest, FailedStatusesReachTheCallbackWithTheStatusInTheError) {
    SdkTests::TinyHttpServer server(404, "missing");
    bool textDone = false, formDone = false;
    // The start values differ from the expected results, so the empty text and the status 0 below
    // can only come from the callbacks.
    std::string text = "unset", textError, formError;
    int status = -1;
    NetworkService::GetAsString(server.Url() + "/config/x", Patient, [&](const std::string& t, const std::string& e) {
        text = t;
        textError = e;
        textDone = true;
    });
    AwaitCallback(textDone);
    EXPECT_EQ(text, "");
    EXPECT_EQ(textError, "Request failed. Error status code: 404.");

    // The Form argument selects the overload that sends url-encoded fields and hands back a
    // status. That status is 0 here although the server answered 404, and the error names the code
    // as "NotFound" where GetAsString prints the number.
    NetworkService::Post(server.Url() + "/form", Patient, NetworkService::Form{{"a", "1 2"}},
                         [&](int s, const std::string& e) {
                             status = s;
                             formError = e;
                             formDone = true;
                         });
    AwaitCallback(formDone);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(formError, "Request failed. Error status code: NotFound.");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The blank line ends the headers, so the match proves that the fields are the start of the
    // body. The space is sent as %20, not as a plus sign.
    EXPECT_NE(requests[1].find("\r\n\r\na=1%202"), std::string::npos);
}

TEST_F(SdkServicesTest, SuccessfulRequestsHandTheBodyOver) {
    SdkTests::TinyHttpServer server(200, "{\"ok\":1}");
    bool done = false, bytesDone = false;
    std::string body, error = "unset";
    std::optional<std::vector<std::uint8_t>> bytes;
    // A string argument is sent as it stands with the JSON content type, and its callback receives
    // the answer's text and an empty error on success.
    NetworkService::Post(server.Url() + "/promo", Patient, R"({"q":1})", [&](const std::string& t, const std::string& e) {
        body = t;
        error = e;
        done = true;
    });
    AwaitCallback(done);
    EXPECT_EQ(body, "{\"ok\":1}");
    EXPECT_EQ(error, "");
    EXPECT_NE(server.Requests().at(0).find("application/json"), std::string::npos);

    NetworkService::GetAsByteArray(server.Url() + "/icon", Patient, [&](auto& b, auto&) {
        bytes = b;
        bytesDone = true;
    });
    AwaitCallback(bytesDone);
    ASSERT_TRUE(bytes.has_value());
    // The body {"ok":1} is eight characters long, and the bytes arrive without a terminator.
    EXPECT_EQ(bytes->size(), 8u);
}

TEST_F(SdkServicesTest, UnreachableHostsGiveTheExceptionText) {
    std::string url;
    {
        // The server lives only inside this block. Its address stays in `url`, so the request
        // below goes to a port where it no longer listens.
        SdkTests::TinyHttpServer closed(200, "");
        url = closed.Url();
    }
    bool done = false;
    std::string error;
    NetworkService::GetAsString(url + "/x", Patient, [&](const std::string&, const std::string& e) {
        error = e;
        done = true;
    });
    AwaitCallback(done);
    // A failed connection is not thrown at the caller: it arrives through the callback as text
    // with a fixed prefix and a closing full stop.
    EXPECT_EQ(error.rfind("NetworkService GetAsString method exception: ", 0), 0u) << error;
    EXPECT_EQ(error.back(), '.');
}

TEST_F(SdkServicesTest, TheDirectDownloadReplacesAndCachesTheDocument) {
    SdkTests::TinyHttpServer server(200,
                                    R"({"runtime":{"disable_rc_v2":1},"game_settings":{"CdnEndpoint":"http://dl"}})");
    ZentrikAppSettings settings;
    settings.AppKey = "housemover";
    settings.ConfigEndpoint = server.Url();
    // The settings must be in place before the request, which takes its address and app key from
    // them.
    ZentrikAppSettings::Set(settings);
    auto download = RemoteConfigManager::Instance().RequestRemoteConfigUpdate();
    bool done = false;
    download.OnCompleted([&] { done = true; });
    AwaitCallback(done);
    EXPECT_TRUE(download.IsCompletedSuccessfully());
    EXPECT_EQ(RemoteConfigManager::Instance().Config.game_settings.CdnEndpoint, "http://dl");
    auto loaded = Events("config_loaded");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].Int(1), 1);
    EXPECT_EQ(loaded[0].Text(5), "network");
    // The downloaded document is also stored under a path made from the app key and the app
    // version.
    EXPECT_TRUE(ZTUtils::ReadAllText(RemoteConfigManager::GetCachePath("housemover", "1.0.0")).has_value());
    auto request = server.Requests().at(0);
    // A prefix test, because the value of the last parameter is left open.
    EXPECT_EQ(request.rfind("GET /config/housemover?version=1.0.0&zentrik=2025033100&embedded=1&_=", 0), 0u) << request;
}

TEST_F(SdkServicesTest, TheLauncherRequestNeedsASecretAndAProtectedEndpointAndNeverLogsIt) {
    Platform::ConsoleCapture console;
    ZentrikDebug::InitDebugLogs(true);
    ZentrikAppSettings settings;
    settings.AppKey = "housemover";
    settings.LauncherEndpoint = "https://launcher.invalid";
    ZentrikRemoteSettings withoutSecret(settings, "1.0.0", "device");
    EXPECT_EQ(console.Count("no application secret is configured"), 1u);

    settings.AppSecret = "0123456789abcdef0123456789ABCDEF";
    settings.LauncherEndpoint = "http://launcher.invalid";
    ZentrikRemoteSettings plainHttp(settings, "1.0.0", "device");
    EXPECT_EQ(console.Count("the launcher endpoint must use https"), 1u);
    // Covers the lines of both constructions, the one refused for its missing secret and the one
    // refused for its endpoint.
    for (auto& line : console.Messages()) EXPECT_EQ(line.find(settings.AppSecret), std::string::npos) << line;

    // Values are percent-encoded: the space becomes %20 and the ampersand %26, as a bare ampersand
    // in the device id would begin a new parameter.
    auto url = ZentrikRemoteSettings::GetRemoteURL(settings, "1.0 beta", "id&x");
    EXPECT_EQ(url,
              "http://launcher.invalid/zentrik/configure?app_key=housemover&app_secret=" + settings.AppSecret +
                  "&zentrik_platform=android&app_version=1.0%20beta&zentrik=2025033100&place=default&device_id=id%26x");
}

TEST_F(SdkServicesTest, TheLauncherAnswerFillsTheIdentifiers) {
    SdkTests::TinyHttpServer server(
        200,
        R"({"Version":1,"Configuration":[{"Name":"facebook_app_id","Data":"fb1"},{"Name":"facebook_app_name","Data":"House"},)"
        R"({"Name":"facebook_client_token","Data":"tok"},{"Name":"admob_app_id","Data":"ad1"},{"Name":"store_id","Data":"st1"}]})");
    Platform::ConsoleCapture console;
    ZentrikDebug::InitDebugLogs(true);
    ZentrikAppSettings settings;
    settings.AppKey = "housemover";
    settings.AppSecret = "secret-value-that-must-not-appear";
    settings.LauncherEndpoint = server.Url();
    ZentrikRemoteSettings remote(settings, "1.0.0", "device");
    // Read straight after construction with no frame in between, so the constructor has to finish
    // the request before it returns.
    EXPECT_EQ(remote.facebook_app_id, "fb1");
    EXPECT_EQ(remote.store_id, "st1");
    EXPECT_EQ(console.Count("zentrik_settings is successfully initialized."), 1u);
    for (auto& line : console.Messages()) {
        EXPECT_EQ(line.find("secret-value-that-must-not-appear"), std::string::npos) << line;
        // A substring test on the client token's value: a line that merely contains the word
        // "token" fails as well.
        EXPECT_EQ(line.find("tok"), std::string::npos) << line;
    }
}

}  // namespace
