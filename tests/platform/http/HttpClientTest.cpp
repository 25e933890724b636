/*
 * Drives HttpClient against an in-process server and checks both what the server received and what
 * the caller got back. SetUp adds the routes, fixes the clock and starts the server; a test then
 * sends, waits with WaitIdle for the transfers to end and runs a frame so that awaiters resume on
 * the main thread. The server's journal is the second witness: it shows which requests arrived, in
 * what order, and that refused ones were not sent. A derived fixture adds large, chunked and
 * stalling bodies for downloads to a file, and the last tests check URL escaping without a server.
 */
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>
#include <thread>
#include <zlib.h>

#include "platform/runtime/FrameLoop.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using namespace Platform;
using namespace Platform::Http;
using Server::FaultMode;
using nlohmann::json;

using TestSupport::HangGuard;

// Answers with what it received, so tests see the request as it went over the wire.
void Echo(const httplib::Request& request, httplib::Response& response) {
    json headers = json::object();
    // A JSON object holds one value per name, so of a header sent twice the echo shows just the
    // last one read.
    for (const auto& [name, value] : request.headers) headers[name] = value;
    json params = json::object();
    for (const auto& [name, value] : request.params) params[name] = value;
    json echo = {{"method", request.method}, {"body", request.body}, {"headers", headers}, {"params", params}};
    response.set_header("X-Reply", "echo");
    response.set_content(echo.dump(), "application/json");
}

void AddTestRoutes(httplib::Server& http) {
    // The verbs share one handler through member pointers. HEAD needs no entry, as httplib answers
    // it from the GET routes.
    for (auto add : {&httplib::Server::Get, &httplib::Server::Post, &httplib::Server::Put, &httplib::Server::Patch,
                     &httplib::Server::Delete})
        (http.*add)("/echo", Echo);
    http.Get("/bytes", [](const httplib::Request&, httplib::Response& response) {
        // Every byte value once, zero included, so a body cut at a zero byte or altered as text
        // would show.
        std::string bytes;
        for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
        response.set_content(bytes, "application/octet-stream");
    });
    http.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/runtime", 302); });
    http.Post("/see-other", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/echo", 303); });
    // A web address that leads to a local file, for the test that such a redirect is not followed.
    http.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/hostname", 302); });
    // Always deflated (the zlib format HTTP names "deflate"), whatever the request accepts.
    http.Get("/deflated", [](const httplib::Request&, httplib::Response& response) {
        const std::string plain = R"({"packed":"deflate"})";
        // compressBound gives room for the worst case; compress2 takes that capacity in size and
        // writes the real length back, hence the resize before sending.
        std::string packed(compressBound(plain.size()), '\0');
        uLongf size = packed.size();
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()), plain.size(),
                  Z_BEST_COMPRESSION);
        packed.resize(size);
        response.set_header("Content-Encoding", "deflate");
        response.set_content(packed, "application/json");
    });
}

// Gives each test a server of its own, so faults, documents and journal entries do not carry over
// from one test to the next.
class HttpClientTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        AddTestRoutes(_server.Http());
        // The tests compare /runtime's answer with this exact moment, 2026-03-14T15:09:26, so
        // changing it here means changing their expected bodies.
        _server.Clock().Set(sys_days(year(2026) / March / 14) + hours(15) + minutes(9) + seconds(26));
        _server.Start();
    }
    std::string Url(const std::string& path) const { return _server.BaseUrl() + path; }
    /// Lets every request end, then runs the frame that resumes their awaiters.
    void Finish() {
        HttpClient::WaitIdle();
        RunFrames(1);
    }
    // A transport failure comes back as a response with status 0; a request refused as invalid
    // throws from Result instead.
    HttpResponse Send(HttpRequest request) {
        auto task = HttpClient::SendAsync(std::move(request));
        Finish();
        return task.Result();
    }
    HttpResponse Get(const std::string& path) {
        auto task = HttpClient::GetAsync(Url(path));
        Finish();
        return task.Result();
    }

    Server::LocalServer _server;
};

TEST_F(HttpClientTest, GetReadsTextStatusAndHeaders) {
    auto response = Get("/runtime");
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Body, R"({"timestamp":"2026-03-14T15:09:26.000Z"})");
    // The lookup ignores case, here with a lower-case and an upper-case name, and an absent header
    // reads as an empty string.
    EXPECT_EQ(response.Header("content-type"), "application/json");
    EXPECT_EQ(response.Header("CONTENT-LENGTH"), std::to_string(response.Body.size()));
    EXPECT_EQ(response.Header("X-Absent"), "");
}

TEST_F(HttpClientTest, GetReadsBinaryBodiesWhole) {
    auto response = Get("/bytes");
    ASSERT_EQ(response.Body.size(), 256u);
    // Where char is signed, byte 200 would compare as -56 without the cast.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(static_cast<unsigned char>(response.Body[i]), i);
}

TEST_F(HttpClientTest, PostJsonSendsTheBodyWithItsType) {
    auto task = HttpClient::PostJsonAsync(Url("/echo"), R"({"name":"Ünïcode ✓"})");
    Finish();
    auto echo = json::parse(task.Result().Body);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["body"], R"({"name":"Ünïcode ✓"})");
    EXPECT_EQ(echo["headers"]["Content-Type"], "application/json");
    // "Expect: 100-continue" would have the client hold the body back until the server gave its
    // go-ahead.
    EXPECT_FALSE(echo["headers"].contains("Expect"));
}

TEST_F(HttpClientTest, PostFormEscapesFieldsSoTheServerReadsThemBack) {
    // Each value would break an unescaped form: "a=b&c=d" would arrive as the field's value "a=b"
    // and a further field c, and a bare plus sign would be read back as a space.
    std::vector<std::pair<std::string, std::string>> fields = {
        {"scene", "Main Menu"}, {"exception", "a=b&c=d; 100% ✓"}, {"empty", ""}, {"key+plus", "x/y?z#"}};
    auto task = HttpClient::PostFormAsync(Url("/echo"), fields);
    Finish();
    auto echo = json::parse(task.Result().Body);
    EXPECT_EQ(echo["headers"]["Content-Type"], "application/x-www-form-urlencoded");
    for (const auto& [name, value] : fields) {
        SCOPED_TRACE(name);
        EXPECT_EQ(echo["params"][name], value);
    }
}

TEST_F(HttpClientTest, EveryMethodGoesOutAsAsked) {
    struct Case {
        HttpMethod method;
        const char* name;
        const char* body;
    };
    // DELETE is tried with and without a body and POST with an empty one, since a body must not
    // change the method, nor a missing one.
    const Case cases[] = {
        {HttpMethod::Get, "GET", ""},
        {HttpMethod::Put, "PUT", R"({"put":1})"},
        {HttpMethod::Patch, "PATCH", R"({"key": "value"})"},
        {HttpMethod::Delete, "DELETE", ""},
        {HttpMethod::Delete, "DELETE", "with body"},
        {HttpMethod::Post, "POST", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " '" + c.body + "'");
        HttpRequest request{.Method = c.method, .Url = Url("/echo"), .Body = c.body, .ContentType = "text/plain"};
        auto response = Send(request);
        ASSERT_EQ(response.StatusCode, 200);
        auto echo = json::parse(response.Body);
        EXPECT_EQ(echo["method"], c.name);
        EXPECT_EQ(echo["body"], c.body);
    }
    // HEAD stands apart because its answer has no body to parse; the X-Reply header proves that
    // the echo route ran.
    auto head = Send({.Method = HttpMethod::Head, .Url = Url("/echo")});
    EXPECT_EQ(head.StatusCode, 200);
    EXPECT_EQ(head.Body, "");
    EXPECT_EQ(head.Header("X-Reply"), "echo");
}

TEST_F(HttpClientTest, RequestHeadersGoOutAndOverrideTheContentType) {
    HttpRequest request{.Method = HttpMethod::Post, .Url = Url("/echo"), .Body = "<x/>", .ContentType = "text/plain"};
    // The explicit header must win over the ContentType field, which says text/plain.
    request.Headers = {{"X-Device", "phone 1"}, {"Content-Type", "application/xml"}};
    auto echo = json::parse(Send(request).Body);
    EXPECT_EQ(echo["headers"]["X-Device"], "phone 1");
    EXPECT_EQ(echo["headers"]["Content-Type"], "application/xml");
}

TEST_F(HttpClientTest, HeadersThatCouldForgeOthersAreRefusedUnsent) {
    // Line breaks, spaces, colons, zero bytes and an empty name are covered. The lengths 17 and 6
    // keep the embedded zero bytes, at which a plain C string would end and leave a harmless
    // header to test.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"X-Evil", "a\r\nX-Injected: 1"}, {"X Space", "v"}, {"", "v"}, {"X-Colon:", "v"}, {"X-Lf", "a\nb"},
        {"X-Cr", "a\rb"}, {"ETag", std::string("\"a\0X-Injected: 1\"", 17)}, {std::string("X-\0Nul", 6), "v"}};
    for (const auto& header : bad) {
        SCOPED_TRACE(header.first);
        auto task = HttpClient::SendAsync({.Url = Url("/echo"), .Headers = {header}});
        // Checked before any wait or frame: the task is already faulted when SendAsync returns.
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), ArgumentException);
    }
    Finish();
    // Finish comes first, so a request wrongly sent would have reached the journal by now.
    EXPECT_TRUE(_server.Journal().Entries().empty());
}

TEST_F(HttpClientTest, ARawBodyGoesWithoutAnyContentType) {
    // No ContentType is given, and the client must not fill in a default such as the form type.
    auto echo = json::parse(Send({.Method = HttpMethod::Post, .Url = Url("/echo"), .Body = "raw bytes"}).Body);
    EXPECT_EQ(echo["body"], "raw bytes");
    EXPECT_FALSE(echo["headers"].contains("Content-Type")) << echo["headers"].dump();
}

// The server inflates a gzip request body before the echo sees it, so an echoed plain body and
// its "Content-Encoding" show that the bytes went out compressed.
TEST_F(HttpClientTest, CompressedBodiesGoOutForPostAndPutOnly) {
    struct Case {
        HttpMethod method;
        const char* body;
        bool compressed;
    };
    // Asking for compression is not enough: PATCH and DELETE bodies go out plain, and so does an
    // empty POST body.
    const Case cases[] = {
        {HttpMethod::Post, R"({"post":"gzip ✓"})", true}, {HttpMethod::Put, R"({"put":1})", true},
        {HttpMethod::Patch, R"({"patch":1})", false},      {HttpMethod::Delete, "gone", false},
        {HttpMethod::Post, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.body) + " " + std::to_string(static_cast<int>(c.method)));
        auto response = Send({.Method = c.method, .Url = Url("/echo"), .Body = c.body, .CompressBody = true});
        ASSERT_EQ(response.StatusCode, 200) << response.Error;
        auto echo = json::parse(response.Body);
        EXPECT_EQ(echo["body"], c.body);
        // A request without the header reads as "" here, which is what an uncompressed case
        // expects.
        EXPECT_EQ(echo["headers"].value("Content-Encoding", ""), c.compressed ? "gzip" : "");
    }
}

TEST_F(HttpClientTest, AnswersAreDecodedWhenAskedAndLeftAsSentOtherwise) {
    // The server gzips a JSON answer only for a client that accepts it.
    auto gzipped = Send({.Url = Url("/echo"), .DecompressAnswers = true});
    // The header still says gzip although Body is already decoded, so a caller must not take it as
    // a reason to decode again.
    EXPECT_EQ(gzipped.Header("Content-Encoding"), "gzip");
    auto echo = json::parse(gzipped.Body);
    EXPECT_EQ(echo["method"], "GET");
    // The echoed request shows that deflate was offered to the server as well as gzip being
    // accepted.
    EXPECT_NE(echo["headers"].value("Accept-Encoding", "").find("deflate"), std::string::npos);
    EXPECT_EQ(Send({.Url = Url("/deflated"), .DecompressAnswers = true}).Body, R"({"packed":"deflate"})");

    // Without the option no Accept-Encoding goes out, so the server has no reason to compress.
    auto plain = Send({.Url = Url("/echo")});
    EXPECT_EQ(plain.Header("Content-Encoding"), "");
    EXPECT_FALSE(json::parse(plain.Body)["headers"].contains("Accept-Encoding"));
    // This route compresses regardless of the request, which is how an undecoded answer can be had
    // without asking for one.
    auto raw = Send({.Url = Url("/deflated")});
    EXPECT_EQ(raw.Header("Content-Encoding"), "deflate");
    EXPECT_NE(raw.Body, R"({"packed":"deflate"})") << "not asked to decode, the bytes stay as sent";
}

TEST_F(HttpClientTest, TheBlockingFormAnswersOnTheCallingThreadWithoutFrames) {
    // Written on the other thread and read after join, which orders the two, so no lock is needed.
    HttpResponse answer, refused;
    bool forged = false;
    // No frame runs meanwhile: the blocking form needs none.
    std::thread([&] {
        answer = HttpClient::Send({.Url = Url("/runtime")});
        // A port where nothing is expected to listen; the time-out bounds the wait should the
        // refusal not come.
        refused = HttpClient::Send({.Url = "http://127.0.0.1:1/none", .Timeout = TimeSpan::FromSeconds(5)});
        try {
            // The asynchronous form puts this error in the task; the blocking form has no task and
            // throws it to the caller.
            HttpClient::Send({.Url = Url("/echo"), .Headers = {{"X Space", "v"}}});
        } catch (const ArgumentException&) {
            forged = true;
        }
    }).join();
    EXPECT_EQ(answer.StatusCode, 200);
    EXPECT_EQ(answer.Body, R"({"timestamp":"2026-03-14T15:09:26.000Z"})");
    EXPECT_EQ(refused.StatusCode, 0);
    EXPECT_FALSE(refused.Error.empty());
    EXPECT_TRUE(forged) << "a request that cannot be sent throws";
}

TEST_F(HttpClientTest, RedirectsAreFollowedToTheFinalAnswer) {
    auto moved = Get("/moved");
    EXPECT_EQ(moved.StatusCode, 200);
    EXPECT_EQ(moved.Body, R"({"timestamp":"2026-03-14T15:09:26.000Z"})");
    EXPECT_EQ(moved.Header("Location"), "");  // headers are those of the last answer only

    // A POST answered "see other" becomes a GET, as a default client does.
    auto task = HttpClient::PostJsonAsync(Url("/see-other"), "{}");
    Finish();
    EXPECT_EQ(json::parse(task.Result().Body)["method"], "GET");

    // The journal shows each hop as a request of its own, so it proves the order and the change
    // from POST to GET, which the final answers alone could not.
    std::vector<std::string> seen;
    for (const auto& entry : _server.Journal().Entries()) seen.push_back(entry.ToString());
    EXPECT_EQ(seen, (std::vector<std::string>{"GET /moved -> 302", "GET /runtime -> 200", "POST /see-other -> 303",
                                              "GET /echo -> 200"}));
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    // The first is a file address asked for directly, the second a web address on the server that
    // redirects to one; both must fail alike.
    for (const char* path : {"file:///etc/hostname", "/to-file"}) {
        SCOPED_TRACE(path);
        auto task = HttpClient::GetAsync(path[0] == '/' ? Url(path) : path);
        Finish();
        // For the redirect this also means that the 302 is not handed out as the answer.
        EXPECT_EQ(task.Result().StatusCode, 0);
        EXPECT_NE(task.Result().Error, "");
        EXPECT_EQ(task.Result().Body, "");
    }
}

TEST_F(HttpClientTest, ErrorStatusesAreAnswersNotTransportFailures) {
    // The fault makes /runtime answer 500, while /missing has no route and gives 404, so both a
    // broken and an absent page are covered.
    _server.SetRuntimeFault({FaultMode::Error});
    for (const char* path : {"/missing", "/runtime"}) {
        SCOPED_TRACE(path);
        auto response = Get(path);
        // One side is made a std::string so that the text is compared and not two pointers.
        EXPECT_EQ(response.StatusCode, path == std::string("/missing") ? 404 : 500);
        // Error is for transport failures; a caller who checks it alone would take a 404 for
        // success, so IsSuccess or the status must be checked too.
        EXPECT_EQ(response.Error, "");
        EXPECT_FALSE(response.IsSuccess());
    }
}

TEST_F(HttpClientTest, TimeOutEndsWithStatusZeroAndAnError) {
    // Far beyond the time-out, however slow the machine; the server's stop ends the delay.
    _server.SetRuntimeFault({FaultMode::Delay, 600'000ms});
    auto response = Send({.Url = Url("/runtime"), .Timeout = TimeSpan::FromMilliseconds(200)});
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_EQ(response.Error, "Request timeout");
    EXPECT_FALSE(response.IsSuccess());
}

TEST_F(HttpClientTest, RefusedConnectionEndsWithStatusZeroAndAnError) {
    std::string url;
    {
        // Starting a server and letting it go yields an address that was just in use and now has
        // no listener, so the connection is refused and not timed out.
        Server::LocalServer gone;
        gone.Start();
        url = gone.BaseUrl() + "/runtime";
    }
    auto task = HttpClient::GetAsync(url);
    Finish();
    EXPECT_EQ(task.Result().StatusCode, 0);
    EXPECT_EQ(task.Result().Error, "Cannot connect to destination host");
}

// Records how an awaited request ended and on which thread the coroutine went on. The outcome and
// the flag are references, so the caller's variables must outlive the coroutine; the task is taken
// by value and lives in its frame.
Task<void> AwaitInto(Task<HttpResponse> task, std::string& outcome, bool& onMain) {
    try {
        auto response = co_await std::move(task);
        outcome = "answer " + std::to_string(response.StatusCode);
    } catch (const OperationCanceledException&) {
        outcome = "cancelled";
    }
    // Stands after the catch so that answers and cancellations both record their thread.
    onMain = IsMainThread();
}

TEST_F(HttpClientTest, AwaitersResumeOnTheMainThreadAtTheNextFrame) {
    std::string outcome;
    bool onMain = false;
    auto awaiter = AwaitInto(HttpClient::GetAsync(Url("/runtime")), outcome, onMain);
    // Waits for the transfer without running a frame, which separates the end of the request from
    // the resumption of its awaiter.
    HttpClient::WaitIdle();
    EXPECT_EQ(outcome, "");  // finished on the transfer thread; nothing ran there
    RunFrames(1);
    EXPECT_EQ(outcome, "answer 200");
    EXPECT_TRUE(onMain);
}

TEST_F(HttpClientTest, CancellingMidRequestAbortsTheTransfer) {
    _server.SetRuntimeFault({FaultMode::Delay, 600'000ms});
    CancellationTokenSource source;
    std::string outcome;
    bool onMain = false;
    auto task = HttpClient::GetAsync(Url("/runtime"), source.Token());
    // Share gives the coroutine a handle of its own, so the test can still ask the original task
    // how it ended.
    auto awaiter = AwaitInto(task.Share(), outcome, onMain);
    // Waits until the server has the request; cancelling earlier might stop it before it was sent,
    // which is the case of the next test.
    ASSERT_TRUE(_server.Journal().WaitForArrivals("/runtime", 1, HangGuard));

    source.Cancel();
    // Returns long before the server would answer: the transfer was dropped, not waited out.
    HttpClient::WaitIdle();
    EXPECT_TRUE(task.IsCanceled());
    // The request did arrive, as seen above, but an entry carries the status of an answer, and
    // none was given.
    EXPECT_TRUE(_server.Journal().EntriesFor("/runtime").empty());
    RunFrames(1);
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_TRUE(onMain);
}

TEST_F(HttpClientTest, AnAlreadyCancelledTokenSendsNothing) {
    CancellationTokenSource source;
    source.Cancel();
    auto task = HttpClient::GetAsync(Url("/runtime"), source.Token());
    // Checked before Finish: the task is cancelled as soon as the call returns.
    EXPECT_TRUE(task.IsCanceled());
    Finish();
    EXPECT_TRUE(_server.Journal().Entries().empty());
}

TEST_F(HttpClientTest, ASlowRequestDoesNotHoldUpOthers) {
    _server.SetRuntimeFault({FaultMode::Delay, 600'000ms});
    _server.Config().SetDocument("game", "{}");
    CancellationTokenSource slowSource;
    auto slow = HttpClient::GetAsync(Url("/runtime"), slowSource.Token());
    // The slow request must be held in the server before the fast one starts, or the test would
    // not show them overlapping.
    ASSERT_TRUE(_server.Journal().WaitForArrivals("/runtime", 1, HangGuard));
    auto fast = HttpClient::GetAsync(Url("/config/game"));
    ASSERT_TRUE(_server.Journal().WaitForArrivals("/config/game", 1, HangGuard));

    // Finish waits for all requests, so the slow one has to be dropped first or its ten-minute
    // delay would hold up the test.
    slowSource.Cancel();
    Finish();
    EXPECT_EQ(fast.Result().Body, "{}");
    EXPECT_TRUE(slow.IsCanceled());
}

TEST_F(HttpClientTest, ALoopResetAbortsTransfersAndDropsTheirAwaiters) {
    _server.SetRuntimeFault({FaultMode::Delay, 600'000ms});
    std::string outcome;
    bool onMain = false;
    auto task = HttpClient::GetAsync(Url("/runtime"));
    auto awaiter = AwaitInto(task.Share(), outcome, onMain);
    ASSERT_TRUE(_server.Journal().WaitForArrivals("/runtime", 1, HangGuard));

    // No token is involved: the reset itself cancels the running transfer, and the task shows it
    // at once.
    FrameLoop::Reset();
    EXPECT_TRUE(task.IsCanceled());
    RunFrames(2);
    EXPECT_EQ(outcome, "");  // the awaiting coroutine belonged to the old loop: never resumed
}

TEST_F(HttpClientTest, TheProxySettingRoutesRequestsThroughTheProxy) {
    // The local server plays the proxy. Names under .invalid do not resolve, so an answer can only
    // have come by way of the proxy.
    HttpClient::SetProxy("127.0.0.1:" + std::to_string(_server.Port()));
    EXPECT_EQ(HttpClient::Proxy(), "127.0.0.1:" + std::to_string(_server.Port()));
    auto task = HttpClient::GetAsync("http://publisher.invalid/runtime?app_key=k");
    Finish();
    // The server got the request as a proxy does: with the full address as its target.
    EXPECT_EQ(task.Result().StatusCode, 404);
    ASSERT_EQ(_server.Journal().Entries().size(), 1u);
    EXPECT_EQ(_server.Journal().Entries()[0].Path, "http://publisher.invalid/runtime");
    // The journal masks the key's value, so the expected text is the mask and not the "k" that was
    // sent.
    EXPECT_EQ(_server.Journal().Entries()[0].Query, "app_key=***");
}

/// Routes for the downloads to a file: a body of 300,000 known bytes, and one whose server sends
/// 1,000 bytes and then nothing until the test ends.
class HttpFileDownloadTest : public HttpClientTest {
protected:
    static constexpr std::size_t BodySize = 300'000;

    void SetUp() override {
        // The letters run from a to z and start again, so byte 27 is 'b'; a lost, repeated or
        // shifted piece makes the file differ from the body, which a single repeated letter would
        // hide unless the length changed.
        for (std::size_t i = 0; i < BodySize; ++i) _body += static_cast<char>('a' + i % 26);
        // These routes are added before the base SetUp, because that is where the server starts.
        _server.Http().Get("/big", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(_body, "application/octet-stream");
        });
        // No Content-Length: chunks of the body, 10 MB in all, unless the client hangs up first.
        _server.Http().Get("/chunked", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream", [this](std::size_t offset, httplib::DataSink& sink) {
                // The offset grows by 65,536 with each full write, so the limit is passed after
                // 153 chunks, at 10,027,008 bytes. The chunk is taken from the start of _body,
                // which at 300,000 bytes is long enough.
                if (offset >= 10'000'000) {
                    sink.done();
                    return true;
                }
                return sink.write(_body.data(), 64 * 1024);
            });
        });
        _server.Http().Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(BodySize, "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // httplib calls the provider again with the offset
                                              // it has reached: at 0 it gets 1,000 bytes, at 1,000
                                              // it comes to the wait below.
                                              if (offset == 0) return sink.write(_body.data(), 1000);
                                              std::unique_lock lock(_mutex);
                                              // The predicate covers a release made before the
                                              // wait began; the 60 seconds keep the thread from
                                              // waiting for good if no release comes. Returning
                                              // false then ends the transfer short of its
                                              // announced length.
                                              _released.wait_for(lock, 60s, [this] { return _release; });
                                              return false;
                                          });
        });
        HttpClientTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _folder = std::filesystem::temp_directory_path() / ("http-file-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        {
            // The flag is set under the lock so that a provider about to wait cannot miss it. The
            // release comes before the server's stop, so a stalled provider can return and does
            // not keep its thread for the rest of the 60 seconds.
            std::lock_guard lock(_mutex);
            _release = true;
        }
        _released.notify_all();
        _server.Stop();
        std::filesystem::remove_all(_folder);
        HttpClientTest::TearDown();
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
        // string, so an empty result does not prove that the file exists.
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    std::string _body;
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
};

TEST_F(HttpFileDownloadTest, TheBodyStreamsToTheFileWithItsProgress) {
    auto progress = std::make_shared<HttpProgress>();
    auto file = _folder / "big.bin";
    auto response = Send({.Url = Url("/big"), .ResponseFile = file.string(), .Progress = progress});
    EXPECT_TRUE(response.IsSuccess()) << response.Error;
    EXPECT_EQ(response.Body, "") << "the body went to the file";
    EXPECT_EQ(ReadFile(file), _body);
    // With a Content-Length both counts end at 300,000; the total comes from the server, the
    // received count from the bytes that arrived.
    EXPECT_EQ(progress->ReceivedBytes, static_cast<std::int64_t>(BodySize));
    EXPECT_EQ(progress->TotalBytes, static_cast<std::int64_t>(BodySize));
}

TEST_F(HttpFileDownloadTest, AnErrorAnswerIsWrittenToTheFileToo) {
    auto file = _folder / "missing.bin";
    auto response = Send({.Url = Url("/missing"), .ResponseFile = file.string()});
    // A 404 still counts as a completed transfer, so the file may hold an error page: check the
    // status before using it.
    EXPECT_EQ(response.StatusCode, 404);
    EXPECT_EQ(response.Error, "");
    EXPECT_TRUE(std::filesystem::exists(file)) << "the caller decides what to keep";
}

TEST_F(HttpFileDownloadTest, AFileThatCannotBeWrittenFailsTheRequestUnsent) {
    // The parent folder does not exist and the client does not create it; the file is tried before
    // anything is sent, hence the empty journal.
    auto file = (_folder / "no-such-folder" / "big.bin").string();
    auto response = Send({.Url = Url("/big"), .ResponseFile = file});
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_EQ(response.Error, "Cannot write to file '" + file + "'.");
    EXPECT_TRUE(_server.Journal().Entries().empty());
}

TEST_F(HttpFileDownloadTest, AStalledBodyFailsAtTheStallTimeOut) {
    auto progress = std::make_shared<HttpProgress>();
    auto file = _folder / "stall.bin";
    // The wait ends with the transfer itself, given up a second or so after the last byte.
    auto response = Send({.Url = Url("/stall"), .Timeout = TimeSpan(), .StallTimeout = TimeSpan::FromSeconds(1),
                          .ResponseFile = file.string(), .Progress = progress});
    EXPECT_EQ(response.StatusCode, 0);
    // The text is the same as for the overall time-out, so it does not tell a caller which of the
    // two limits was reached.
    EXPECT_EQ(response.Error, "Request timeout");
    // Progress keeps its last counts after a failure: 1,000 bytes received of the 300,000
    // announced.
    EXPECT_EQ(progress->ReceivedBytes, 1000);
    EXPECT_EQ(progress->TotalBytes, static_cast<std::int64_t>(BodySize));
}

// A body over the limit is cut off as soon as it shows: at a Content-Length above it, or at the
// first byte beyond it when the server sends no length; the file keeps nothing past the limit.
TEST_F(HttpFileDownloadTest, AnAnswerLargerThanItsLimitEndsTheTransferAtOnce) {
    struct Case {
        const char* name;
        const char* path;
        std::int64_t limit;
        std::string error;  // empty: the whole body
    } cases[] = {
        {"a Content-Length above the limit", "/big", 1000, "The answer is larger than 1000 bytes"},
        {"no Content-Length, the bytes beyond the limit", "/chunked", 100'000, "The answer is larger than 100000 bytes"},
        {"exactly the limit", "/big", static_cast<std::int64_t>(BodySize), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto progress = std::make_shared<HttpProgress>();
        // The cases share one file name, so each download must replace what the last one left; the
        // final case compares the whole file and would show remains.
        auto file = _folder / "limited.bin";
        auto response = Send({.Url = Url(c.path), .ResponseFile = file.string(), .Progress = progress, .MaxBodyBytes = c.limit});
        EXPECT_EQ(response.Error, c.error);
        // The count obeys the limit as well as the file, so a progress display does not run past
        // it.
        EXPECT_LE(progress->ReceivedBytes, c.limit);
        EXPECT_LE(static_cast<std::int64_t>(std::filesystem::file_size(file)), c.limit);
        if (c.error.empty()) {
            EXPECT_EQ(ReadFile(file), _body);
        }
    }
}

TEST(HttpClientEscaping, EscapesAllButUnreservedCharacters) {
    struct Case {
        const char* plain;
        const char* escaped;
    };
    // Escaping works on UTF-8 bytes, so the check mark becomes three sequences, %E2%9C%93. A space
    // becomes %20 and not a plus sign, and each pair must also turn back into its plain form.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b+c", "a%20b%2Bc"},
        {"/?#[]@!$&'()*,;=%", "%2F%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2C%3B%3D%25"},
        {"Ünï ✓", "%C3%9Cn%C3%AF%20%E2%9C%93"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(HttpClient::EscapeUrl(c.plain), c.escaped);
        EXPECT_EQ(HttpClient::UnescapeUrl(c.escaped), c.plain);
    }
    // The explicit length keeps the leading zero byte; from the literal alone the string would be
    // empty.
    const std::string controls("\0\x7f", 2);
    EXPECT_EQ(HttpClient::EscapeUrl(controls), "%00%7F");
    EXPECT_EQ(HttpClient::UnescapeUrl("%00%7F"), controls);
}

TEST(HttpClientEscaping, UnescapeLeavesBrokenSequencesAlone) {
    struct Case {
        const char* escaped;
        const char* plain;
    };
    // A percent sign without two hex digits after it stays as it is: in "%%41" the first is
    // followed by "%4" and is kept, then %41 gives "A". Hex digits count in either case, and a
    // plus sign is not read as a space.
    const Case cases[] = {
        {"%", "%"}, {"%4", "%4"}, {"%G1", "%G1"}, {"100%", "100%"}, {"%41%4a%4A", "AJJ"}, {"a+b", "a+b"}, {"%%41", "%A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(HttpClient::UnescapeUrl(c.escaped), c.plain);
    }
}

}  // namespace
