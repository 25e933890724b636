/*
 * Checks the support service from its start to the stored feedback: settings, form parts, the
 * save's copy, the icon, failures and retries. The fixture runs the service singleton against a
 * CaptureServer, which keeps the form as it was sent, or, in SupportServerTest, against a
 * LocalServer that checks the token and stores the feedback. Sends are asynchronous, so a test
 * pumps frames until the task completes and only then looks at its result or error. Where the
 * retry handler waits between tries, the test has to move the manual clock as well.
 */
#include "devconsole/support/SupportService.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/support/CaptureServerSupport.h"
#include "devconsole/support/HttpRetryMessageHandler.h"
#include "devconsole/support/SupportModule.h"
#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/device/SystemInfo.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/MemoryStream.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"
#include "support/UnprivilegedFiles.h"

namespace {

namespace WS = Wendax::Support;
namespace SupportModuleExtensions = WS::SupportModuleExtensions;
using WS::HttpRetryMessageHandler;
using WS::IUploadIconView;
using WS::SupportService;
using WS::SupportServiceConfig;
using WS::UriFormatException;
using Platform::Http::HttpRequestException;
using SupportTests::CaptureServer;

// Both sides use this one value: ConfigFor gives it to the service, and SupportServerTest puts it
// in the environment for the server.
constexpr const char* Token = "tok-3c9a";

// A complete configuration that starts the service as it stands; tests clear or change single
// settings to get their case.
SupportServiceConfig ConfigFor(const std::string& endpoint) {
    SupportServiceConfig config;
    config.Endpoint = endpoint;
    config.AppId = "com.example.game";
    config.AppVersion = "1.2.3";
    config.AppToken = Token;
    return config;
}

/// Records what the service does with its icon.
class RecordingIcon final : public IUploadIconView {
public:
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

class SupportServiceTest : public ConsoleTests::ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // Fixed before any service starts, because the form test expects these strings back as
        // "Device.Model" and "Device.OS".
        Platform::SystemInfo::SetDeviceModel("Pixel Test");
        Platform::SystemInfo::SetOperatingSystem("Android OS 14");
    }
    SupportService& Start(const std::string& endpoint, std::shared_ptr<IUploadIconView> icon = nullptr) {
        auto config = ConfigFor(endpoint);
        config.UploadIcon = std::move(icon);
        SupportService::Instance().Run(config);
        return SupportService::Instance();
    }
    template <class T>
    T Await(Platform::Task<T> task) {
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // and the result is still asked for. This is for tasks expected to succeed; tests of
        // failing sends pump by themselves and look at the task.
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    /// Waits for a task whose retries wait on real time: the manual clock moves meanwhile.
    template <class T>
    bool AwaitAdvancing(const Platform::Task<T>& task) {
        // The guard runs on the steady clock and not on the loop's, which this function moves
        // itself; a task that never completes still ends the wait.
        const auto guard = std::chrono::steady_clock::now() + TestSupport::HangGuard;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < guard) {
            // Ten rounds move the manual clock by a second, enough for one wait between tries,
            // while the short sleep gives the transfer real time to get on.
            Advance(100);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.IsCompleted();
    }
    std::string WriteSave(const std::string& bytes) {
        const auto path = (_folder.Path() / "save.json").string();
        // The unnamed stream is destroyed at the end of the statement, so the bytes are written
        // out and the file closed before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Copies are told by the start of their file name, so the test's own "save.json" in the same
    // folder does not count.
    std::vector<std::string> CopiesLeft() const {
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            if (entry.path().filename().string().starts_with("support-service.")) left.push_back(entry.path().string());
        return left;
    }

    TestSupport::TemporaryFolder _folder{"support-service-test-"};
};

// Start: each of the four settings must be there, in order; a disabled or failed start leaves
// the service not ready, and a not-ready service refuses every request.
TEST_F(SupportServiceTest, StartChecksItsSettingsInOrderAndStaysNotReadyWhenOneIsMissing) {
    // The name is both the label and the parameter the error must carry. The AppId row clears the
    // token too: the error must still name AppId, which shows that the id is checked before the
    // token.
    struct Case {
        const char* name;
        void (*clear)(SupportServiceConfig&);
    } cases[] = {
        {"Endpoint", [](SupportServiceConfig& c) { c.Endpoint.clear(); }},
        {"AppId", [](SupportServiceConfig& c) { c.AppId.clear(), c.AppToken.clear(); }},
        {"AppVersion", [](SupportServiceConfig& c) { c.AppVersion.clear(); }},
        {"AppToken", [](SupportServiceConfig& c) { c.AppToken.clear(); }},
    };
    auto& service = SupportService::Instance();
    for (const auto& c : cases) {
        // Built anew for each case, so a setting cleared in one does not stay missing in the next.
        auto config = ConfigFor("http://127.0.0.1:9/support/");
        c.clear(config);
        try {
            service.Run(config);
            ADD_FAILURE() << c.name;
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.name);
        }
        EXPECT_FALSE(service.IsReady()) << c.name;
    }
    // All four settings are there, but the endpoint has no scheme, which is a different error from
    // a missing one.
    EXPECT_THROW(service.Run(ConfigFor("support.example/api")), UriFormatException);
    auto disabled = ConfigFor("http://127.0.0.1:9/support/");
    disabled.Enabled = false;
    // Turning the service off is not an error: Run returns normally and the service just stays not
    // ready.
    service.Run(disabled);
    EXPECT_FALSE(service.IsReady());

    try {
        service.SendFeedbackRequest();
        ADD_FAILURE();
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Service is not ready.");
    }
    EXPECT_THROW(service.GetFeedbackRequest("x"), Platform::InvalidOperationException);
    // The two calls that create a request throw at once, while this one reports the same state
    // through a faulted task, so a caller has to look at the task.
    auto prune = service.PruneFeedbacksAsync();
    ASSERT_TRUE(prune.IsFaulted());

    // The failed and disabled starts above do not use up the service: a later start with good
    // settings still works.
    service.Run(ConfigFor("http://127.0.0.1:9/support/"));
    EXPECT_TRUE(service.IsReady());
    EXPECT_THROW(service.GetFeedbackRequest(""), Platform::ArgumentNullException);
    // A second start changes nothing.
    service.Run(ConfigFor("http://other.example/"));
    EXPECT_EQ(service.HttpClient()->BaseAddress(), "http://127.0.0.1:9/support/");
}

// The module's one run step starts the service with the configuration its action completed.
TEST_F(SupportServiceTest, TheModuleStartsTheServiceWithTheActionsConfiguration) {
    auto builder = Vornis::AppHost::CreateDefault();
    auto config = ConfigFor("http://127.0.0.1:9/support/");
    // Without a token Run would refuse this configuration, so a ready service shows that the
    // action ran before the start.
    config.AppToken.clear();
    SupportModuleExtensions::AddSupportService(*builder, config, [](SupportServiceConfig& c) { c.AppToken = "from-action"; });
    auto run = RunHost(*builder);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());
    EXPECT_TRUE(SupportService::Instance().IsReady());
    EXPECT_EQ(SupportService::Instance().AppId(), "com.example.game");
}

// The form: the seven identifiers always, in order; a full feedback adds the id and message
// first, the user ids after, and the save last as "gamesave.json". The token goes as a header.
TEST_F(SupportServiceTest, SendsThePartsInOrderWithTheBoundaryAndTheToken) {
    CaptureServer server;
    RecordingIcon icon;
    auto& service = Start(server.BaseUrl());
    auto bare = Await(service.SendFeedbackRequest()->SendAsync());
    EXPECT_EQ(bare.Id, "fb-1");
    EXPECT_EQ(bare.Timestamp, 1700000000);

    const auto save = WriteSave(R"({"level":12})");
    auto full = service.SendFeedbackRequest();
    full->SetId("my-id").SetMessage("Stuck on level 12").SetIdfa("idfa-1").SetBackendUserId("user-7").SetGameSavePath(save);
    Await(full->SendAsync());

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::vector<std::string> seven = {"App.Id", "App.Version", "App.EngineVersion", "Device.Platform",
                                            "Device.Model", "Device.OSFamily", "Device.OS"};
    // The whole list is compared, so this also shows that a feedback without id, message, user ids
    // or save sends no empty parts for them.
    EXPECT_EQ(requests[0].PartNames(), seven);
    std::vector<std::string> all = {"Id", "Message"};
    // Two parts, then the seven, then three more make the twelve expected, in this order.
    all.insert(all.end(), seven.begin(), seven.end());
    all.insert(all.end(), {"uids.Idfa", "uids.BackendUserId", "GameSaveFile"});
    EXPECT_EQ(requests[1].PartNames(), all);
    for (const auto& request : requests) {
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Target, "/support/Feedback");
        // The boundary is fixed, not made up for each request; a change to it in the service has
        // to be made here as well.
        EXPECT_EQ(request.Header("Content-Type"), "multipart/form-data; boundary=NyVR810");
        EXPECT_EQ(request.Header("app-token"), Token);
    }
    const auto& sent = requests[1];
    EXPECT_EQ(sent.Part("Device.Platform"), "GooglePlay");
    EXPECT_EQ(sent.Part("Device.OSFamily"), "Android");
    EXPECT_EQ(sent.Part("Device.Model"), "Pixel Test");
    EXPECT_EQ(sent.Part("Device.OS"), "Android OS 14");
    EXPECT_EQ(sent.Part("Message"), "Stuck on level 12");
    EXPECT_EQ(sent.Part("GameSaveFile"), R"({"level":12})");
    // The file name stands in the part's headers and not in its content, so it is looked for in
    // the raw body. It is "gamesave.json" although the file on disk is "save.json".
    EXPECT_NE(sent.Body.find("filename=\"gamesave.json\""), std::string::npos);
    EXPECT_TRUE(CopiesLeft().empty());
}

// The save copy: a missing save is logged once and the feedback goes without it; a copy never
// outlives its send, answered or refused; a caller's stream goes once and is closed.
TEST_F(SupportServiceTest, TheSaveCopyGoesWithTheSendAndNeverOutlivesIt) {
    CaptureServer server;
    auto& service = Start(server.BaseUrl());
    {
        Platform::ConsoleCapture log;
        const auto missing = (_folder.Path() / "absent.json").string();
        Await(service.SendFeedbackRequest()->SetGameSavePath(missing).SendAsync());
        EXPECT_EQ(log.Count("Failed to make copy of " + missing + ".\n"), 1u);
        EXPECT_EQ(server.Requests().back().Part("GameSaveFile"), "");
        // Part gives "" for a missing part and an empty one alike; the count of seven shows that
        // the part is left out.
        EXPECT_EQ(server.Requests().back().PartNames().size(), 7u);
    }
    const auto save = WriteSave(std::string(25'000, 'g'));
    for (int status : {200, 500}) {
        // Only the refusal is queued; for 200 the server's default answer serves.
        if (status != 200) server.QueueAnswer(status, "{}");
        auto task = service.SendFeedbackRequest()->SetGameSavePath(save).SendAsync();
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        EXPECT_EQ(task.IsFaulted(), status != 200);
        EXPECT_EQ(server.Requests().back().Part("GameSaveFile"), std::string(25'000, 'g')) << status;
        EXPECT_TRUE(CopiesLeft().empty()) << status;
    }
    // Only the copy is deleted, never the save it was made from.
    EXPECT_TRUE(std::filesystem::exists(save));

    auto stream = std::make_shared<Platform::MemoryStream>(std::vector<std::uint8_t>{'o', 'k'});
    auto request = service.SendFeedbackRequest();
    request->SetGameSaveStream(stream, true);
    Await(request->SendAsync());
    EXPECT_EQ(server.Requests().back().Part("GameSaveFile"), "ok");
    EXPECT_TRUE(stream->IsClosed());
    // The same request sent again: its stream was used up and closed by the first send, so no save
    // content goes this time.
    Await(request->SendAsync());
    EXPECT_EQ(server.Requests().back().Part("GameSaveFile"), "");
}

// A copy that was made but could not be opened is deleted too.
TEST_F(SupportServiceTest, ACopyThatCannotBeOpenedIsDeletedToo) {
    CaptureServer server;
    auto& service = Start(server.BaseUrl());
    const auto save = WriteSave(R"({"level":3})");
    // Root can open a file whatever its modes, so taking them away would not make the opening
    // fail; where that cannot be arranged, the test is skipped.
    TestSupport::UnprivilegedFiles files(_folder.Path().string());
    if (!files.Arranged()) GTEST_SKIP() << files.Reason();
    // Right after the copy is renamed into place, before it is opened, it loses its modes.
    Platform::FileSystem::SetObserver([](Platform::FileSystem::Step step, const std::string& path) {
        // The dot matters: the test folder's own name starts with "support-service-test-", so a
        // search without the dot would match every path in it.
        if (step == Platform::FileSystem::Step::Rename && path.find("support-service.") != std::string::npos) ::chmod(path.c_str(), 0);
    });
    Platform::ConsoleCapture log;
    Await(service.SendFeedbackRequest()->SetGameSavePath(save).SendAsync());
    // Taken off again so that the observer does not change the modes of files renamed later.
    Platform::FileSystem::SetObserver({});
    EXPECT_EQ(log.Count("Failed to make copy of "), 1u);
    EXPECT_EQ(server.Requests().back().Part("GameSaveFile"), "");
    EXPECT_TRUE(CopiesLeft().empty());
}

// The icon shows for the send and hides after it, answered or failed; a request may go without it.
TEST_F(SupportServiceTest, TheUploadIconShowsWhileSendingUnlessTheRequestSaysNo) {
    CaptureServer server;
    // The test keeps its own pointer to the icon, to read the calls while the service uses it.
    auto icon = std::make_shared<RecordingIcon>();
    auto& service = Start(server.BaseUrl(), icon);
    Await(service.SendFeedbackRequest()->SendAsync());
    EXPECT_EQ(icon->calls, (std::vector<std::string>{"show", "hide"}));
    server.QueueAnswer(500, "{}");
    auto failed = service.SendFeedbackRequest()->SendAsync();
    EXPECT_TRUE(PumpUntil([&] { return failed.IsCompleted(); }));
    // Two calls from the first send and two from this refused one: the icon is hidden after a
    // failure too.
    EXPECT_EQ(icon->calls.size(), 4u);
    icon->calls.clear();
    Await(service.SendFeedbackRequest()->SetShowUploadIcon(false).SendAsync());
    EXPECT_TRUE(icon->calls.empty());
}

// Failures: a status outside 200-299 and an answer that is not JSON fail the send; TrySendAsync
// logs them and gives none.
TEST_F(SupportServiceTest, FailedSendsFailTheTaskAndTrySendLogsThem) {
    CaptureServer server;
    auto& service = Start(server.BaseUrl());
    server.QueueAnswer(401, R"({"error":"invalid app token"})");
    // Pumped here and not passed to Await, because the task is expected to fault and its error is
    // what the test needs.
    auto refused = service.SendFeedbackRequest()->SendAsync();
    EXPECT_TRUE(PumpUntil([&] { return refused.IsCompleted(); }));
    ASSERT_TRUE(refused.IsFaulted());
    try {
        std::rethrow_exception(refused.Error());
    } catch (const HttpRequestException& error) {
        EXPECT_EQ(error.StatusCode(), 401);
    }
    // The status is a success, so it is the body that makes this send fail.
    server.QueueAnswer(200, "<html>");
    Platform::ConsoleCapture log;
    auto tried = Await(service.SendFeedbackRequest()->TrySendAsync());
    // The task itself completes without a fault; the failure shows only as an empty result and in
    // the log.
    EXPECT_FALSE(tried);
    EXPECT_EQ(log.Count("Failed to send feedback due to exception\n"), 1u);
}

/// Answers 500 each time and notes when each send came, in real time.
class Always500 final : public Platform::Http::IHttpMessageHandler {
public:
    Platform::Task<Platform::Http::HttpResponse> SendAsync(Platform::Http::HttpRequest, Platform::CancellationToken) override {
        // The time is noted on entry and the answer is ready at once, so the gaps between sends
        // are the retry handler's waits alone.
        sends.push_back(Platform::FrameLoop::Instance().RealtimeSinceStartup());
        Platform::Http::HttpResponse response;
        response.StatusCode = 500;
        return Platform::FromResult(std::move(response));
    }
    std::vector<double> sends;
};

// Three 500 answers: three sends a second apart, and the last answer after a third second, in
// frames of 10 ms of real time.
TEST_F(SupportServiceTest, TheRetryHandlerSendsThreeTimesASecondApartAndGivesTheLastAnswer) {
    auto inner = std::make_shared<Always500>();
    HttpRetryMessageHandler retry(inner);
    const double started = Loop().RealtimeSinceStartup();
    auto task = retry.SendAsync({}, {});
    // At most 1000 frames of 10 ms, ten seconds on the loop's clock where three are needed; a
    // handler that never finishes ends the loop and fails the check below.
    for (int frame = 0; frame < 1000 && !task.IsCompleted(); ++frame) Advance(10);
    ASSERT_TRUE(task.IsCompleted());
    const double ended = Loop().RealtimeSinceStartup();
    EXPECT_EQ(task.Result().StatusCode, 500);
    ASSERT_EQ(inner->sends.size(), 3u);
    // The sends are due at 0, 1000 and 2000 ms from the start, give or take two frames.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR((inner->sends[i] - started) * 1000, 1000.0 * i, 20) << i;
    EXPECT_NEAR((ended - started) * 1000, 3000, 20);
}

// An inner handler that gets no answer at all ends the tries at once.
TEST_F(SupportServiceTest, TheRetryHandlerStopsAtATransportFailure) {
    // Started only to get a port that was free a moment ago; once the server is gone, a connection
    // to its address is refused.
    auto server = std::make_unique<CaptureServer>();
    const auto url = server->BaseUrl() + "Feedback";
    server.reset();  // nothing listens there any more
    // The real client handler is used so that the failure is an exception from the transport and
    // not a response with an error status, which would be tried again.
    HttpRetryMessageHandler retry(std::make_shared<Platform::Http::HttpClientHandler>());
    Platform::Http::HttpRequest request;
    request.Url = url;
    auto task = retry.SendAsync(request, {});
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsFaulted());
}

// Adds a LocalServer in this process to the service's fixture, with the token in the environment
// and a data folder of its own, so a feedback can be sent, stored and read back over real
// connections.
class SupportServerTest : public SupportServiceTest {
protected:
    void SetUp() override {
        SupportServiceTest::SetUp();
        ::setenv(Server::SupportEndpoint::TokenVariable, Token, 1);
        // The token variable is set before the server is built, so it is there whenever the server
        // reads it. Port 0 lets the system pick a free port, which is why Endpoint asks the server
        // for its address.
        _server = std::make_unique<Server::LocalServer>(Server::LocalServerOptions{.port = 0, .dataDir = _serverFolder.Path()});
        _server->Start();
    }
    void TearDown() override {
        // The reverse of SetUp: the server stops while its token is still set, and the base
        // fixture is torn down last.
        _server->Stop();
        ::unsetenv(Server::SupportEndpoint::TokenVariable);
        SupportServiceTest::TearDown();
    }
    std::string Endpoint() const { return _server->BaseUrl() + "/support/"; }

    // Declared before the server, so it is destroyed after it, and the data folder outlives the
    // server that uses it.
    TestSupport::TemporaryFolder _serverFolder{"support-server-test-"};
    std::unique_ptr<Server::LocalServer> _server;
};

// Against the support server: the feedback is stored and read back by its id; an unknown id
// fails the query with 404; prune is accepted.
TEST_F(SupportServerTest, AFeedbackIsStoredAndReadBackByItsId) {
    auto& service = Start(Endpoint());
    const auto save = WriteSave(R"({"gems":40})");
    auto sent = Await(service.SendFeedbackRequest()->SetMessage("Hello").SetBackendUserId("u-1").SetGameSavePath(save).SendAsync());
    ASSERT_FALSE(sent.Id.empty());
    auto stored = Await(service.GetFeedbackRequest(sent.Id)->SendAsync());
    EXPECT_EQ(stored.Id, sent.Id);
    EXPECT_EQ(stored.Timestamp, sent.Timestamp);
    EXPECT_EQ(stored.Application.Id, "com.example.game");
    EXPECT_EQ(stored.Application.Version, "1.2.3");
    EXPECT_EQ(stored.Device.Platform, "GooglePlay");
    EXPECT_EQ(stored.Device.OSFamily, "Android");
    EXPECT_EQ(stored.UserIdentifiers.BackendUserId, "u-1");
    EXPECT_EQ(stored.Message, "Hello");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    ASSERT_EQ(stored.GameSaveFileUri.rfind("file://", 0), 0u);
    std::ifstream file(stored.GameSaveFileUri.substr(7), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), R"({"gems":40})");

    // An unknown id is not noticed when the request is created; only the server's answer to the
    // send shows it.
    auto unknown = service.GetFeedbackRequest("no-such-id")->SendAsync();
    EXPECT_TRUE(PumpUntil([&] { return unknown.IsCompleted(); }));
    ASSERT_TRUE(unknown.IsFaulted());
    try {
        std::rethrow_exception(unknown.Error());
    } catch (const HttpRequestException& error) {
        EXPECT_EQ(error.StatusCode(), 404);
    }
    auto prune = service.PruneFeedbacksAsync();
    EXPECT_TRUE(PumpUntil([&] { return prune.IsCompleted(); }));
    EXPECT_FALSE(prune.IsFaulted());
}

// Through the retry handler, two 500 answers and then the stored feedback: each try sends the
// whole body, the save read again from its first byte.
TEST_F(SupportServerTest, EachRetrySendsTheWholeBodyAgain) {
    auto& service = Start(Endpoint());
    // Set after Start, since it goes on the running service's client. The real client handler sits
    // inside the retry handler, so each try is a transfer of its own.
    service.HttpClient()->SetHandler(std::make_shared<HttpRetryMessageHandler>(std::make_shared<Platform::Http::HttpClientHandler>()));
    // Two faults are one fewer than the handler's three tries, so the third reaches the endpoint's
    // normal handling.
    _server->Support().SetFault(Server::SupportEndpoint::Route::Feedback, {.Count = 2, .Status = 500});
    std::string bytes;
    // The letters run through the alphabet, so bytes that are missing, shifted or read from the
    // wrong place show up in the comparison; a run of one letter would hide a shift.
    for (int i = 0; i < 30'000; ++i) bytes += static_cast<char>('a' + i % 26);
    const auto save = WriteSave(bytes);
    auto task = service.SendFeedbackRequest()->SetGameSavePath(save).SendAsync();
    // The retries wait on the manual clock, so the clock has to be moved along with the frames.
    ASSERT_TRUE(AwaitAdvancing(task));
    ASSERT_FALSE(task.IsFaulted());
    // Three requests reached the server but one feedback was stored: the two answered with 500
    // left nothing behind.
    EXPECT_EQ(_server->Journal().EntriesFor("/support/Feedback").size(), 3u);
    EXPECT_EQ(_server->Support().Count(), 1u);
    auto stored = Await(service.GetFeedbackRequest(task.Result().Id)->SendAsync());
    std::ifstream file(stored.GameSaveFileUri.substr(7), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), bytes);
    // The copy has to last through all three tries, since each reads it again, and is deleted only
    // after the last.
    EXPECT_TRUE(CopiesLeft().empty());
}

// A wrong token is refused by the server and the service's send fails; the server's journal
// shows the header redacted.
TEST_F(SupportServerTest, AWrongTokenIsRefusedAndNeverJournaled) {
    auto config = ConfigFor(Endpoint());
    config.AppToken = "wrong-token-77";
    SupportService::Instance().Run(config);
    auto task = SupportService::Instance().SendFeedbackRequest()->SendAsync();
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsFaulted());
    // The token is looked for in the entry's text and in each header's value, not only under the
    // header that carries it, so a copy of it elsewhere would be found too.
    for (const auto& entry : _server->Journal().Entries()) {
        EXPECT_EQ(entry.Status, 401);
        EXPECT_EQ(entry.ToString().find("wrong-token-77"), std::string::npos);
        for (const auto& [name, value] : entry.Headers) EXPECT_EQ(value.find("wrong-token-77"), std::string::npos);
    }
}

}  // namespace
