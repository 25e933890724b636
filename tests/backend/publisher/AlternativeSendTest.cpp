// The alternative send: straight through the platform client, with the answer's status and ETag,
// three attempts a second apart on the frame clock.
#include "backend/publisher/AlternativeHttpClient.h"

#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "backend/publisher/ClientExtensions.h"
#include "backend/publisher/HttpRequestExtensions.h"
#include "framework/RecordingLogger.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonValue.h"

namespace {

using namespace Galvora;
using namespace PublisherTests;

// Runs the alternative send against the local server's scripted route and checks both sides: what
// the caller gets back and what the server received. A test scripts the answers, starts a send,
// and moves the frame clock by hand, because the waits between tries run on that clock and not on
// real time. Received() keeps growing for the whole test, so a second send in the same test
// continues the count of the first. Two tests at the end call AlternativeHttpClient directly,
// without a library client or session.
class AlternativeSend : public PublisherServerTest {
protected:
    std::shared_ptr<Platform::GameBackend::Client> client = MakeClient();

    // The path is set before `fill` runs, so a test can add to or change any part of the request
    // just before it goes out. Without a session the request is made for a null one.
    HttpResponseTask Send(std::function<void(IHttpRequest&)> fill = nullptr,
                          std::shared_ptr<Platform::GameBackend::Session> session = nullptr) {
        auto request = ClientExtensions::CreateAlternativeHttpRequest(client, std::move(session));
        request->SetPath(ProbePath);
        if (fill) fill(*request);
        return request->SendAsync();
    }
    /// The tries that reached the server after each step of the frame clock, the first at 0.
    std::vector<std::size_t> TriesAt(std::initializer_list<double> steps) {
        // Settling before the first count lets the first try arrive while the clock still stands
        // at 0. The list therefore has one entry more than there are steps, and its counts are
        // totals for the test, not for the latest send.
        std::vector<std::size_t> tries;
        Settle();
        tries.push_back(Received().size());
        for (double step : steps) {
            Advance(step);
            Settle();
            tries.push_back(Received().size());
        }
        return tries;
    }
};

TEST_F(AlternativeSend, SuccessAndNotModifiedAnswersCarryTheirStatusAndETag) {
    struct Case {
        ScriptedAnswer answer;
        int status;
        std::optional<std::string> eTag;
        std::string content;
    };
    // A 304 is a result here and not a failure, although its body is empty. Its header is scripted
    // as "etag" in lower case, so the lookup has to ignore case, and the 201 without the header
    // must give no ETag at all instead of an empty one.
    const Case cases[] = {
        {{200, R"([{"id":"lb"}])", {{"ETag", "\"v2\""}}}, 200, "\"v2\"", R"([{"id":"lb"}])"},
        {{304, "", {{"etag", "\"v1\""}}}, 304, "\"v1\"", ""},
        {{201, "{}"}, 201, std::nullopt, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Script({c.answer});
        // The value carries its own quotes, and the server must receive them unchanged: an entity
        // tag is a quoted string in HTTP.
        auto sending = Send([](IHttpRequest& r) { HttpRequestExtensions::SetIfNoneMatch(r, "\"v1\""); });
        auto response = Result(sending);
        EXPECT_EQ(response->StatusCode(), c.status);
        EXPECT_EQ(response->ETag(), c.eTag);
        EXPECT_EQ(response->Content(), c.content);
        EXPECT_EQ(Received().back().Header("If-None-Match"), "\"v1\"");
        EXPECT_EQ(Received().back().Header("Accept"), "application/json");
    }
}

// A client error is the player's or the session's: a second try would get the same, and a 401
// must reach the connection at once so that it restores the session.
TEST_F(AlternativeSend, ClientErrorsEndAtOnceWithTheApiError) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        int code;
        std::string message;
    };
    // A code of -1 with an empty message is what the caller sees when the body offers neither.
    // "[1]" is valid JSON but no object, and {"other":1} is an object without the two members;
    // both must end the same way as an empty or unreadable body, with the HTTP status still
    // intact.
    const Case cases[] = {
        {"a JSON error", {404, R"({"message":"m","code":5})"}, 5, "m"},
        {"an empty body", {401, ""}, -1, ""},
        {"a body that is not JSON", {400, "<html>bad</html>"}, -1, ""},
        {"a JSON array", {403, "[1]"}, -1, ""},
        {"an object without either", {409, R"({"other":1})"}, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script({c.answer});
        const auto before = Received().size();
        auto sending = Send();
        // The two steps of a second each cover the moments when a second and a third try would be
        // due, so three equal counts show that nothing followed the first try.
        EXPECT_EQ(TriesAt({1000, 1000}), (std::vector<std::size_t>{before + 1, before + 1, before + 1}));
        auto error = ApiErrorOf(FailureOf(sending));
        EXPECT_EQ(error.StatusCode(), c.answer.Status);
        EXPECT_EQ(error.GrpcStatusCode(), c.code);
        EXPECT_EQ(error.Message(), c.message);
    }
}

TEST_F(AlternativeSend, OtherFailuresAreTriedThreeTimesASecondApart) {
    Script({{503, R"({"message":"busy","code":14})"}});
    auto busy = Send();
    // Traced on the clock: the first try goes at 0, nothing more by 999, the second at 1000, still
    // two at 1999, the third at 2000, and none in the 5000 ms after it. The single scripted answer
    // serves all three tries.
    EXPECT_EQ(TriesAt({999, 1, 999, 1, 5000}), (std::vector<std::size_t>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(ApiErrorOf(FailureOf(busy)).Message(), "busy");

    Script({{502, "<html>Bad gateway</html>"}});
    auto gateway = Send();
    // The counts go on from the three tries above: 4 at once, then 5 and 6, and no seventh. An
    // HTML body under a 502 surfaces as a serialization error, unlike the 400 with HTML, which
    // still gives an API error; the tries are the same in number either way.
    EXPECT_EQ(TriesAt({1000, 1000, 5000}), (std::vector<std::size_t>{4, 5, 6, 6}));
    EXPECT_THROW(std::rethrow_exception(FailureOf(gateway)), Platform::SerializationException);

    // Both the empty body and the empty object under a 500 must lead to another try. The 200 comes
    // on the third and last try, so its text is the result and the earlier failures leave no trace
    // for the caller.
    Script({{500, ""}, {500, "{}"}, {200, "fine"}});
    auto recovering = Send();
    EXPECT_EQ(TriesAt({1000, 1000}), (std::vector<std::size_t>{7, 8, 9}));
    EXPECT_EQ(Result(recovering)->Content(), "fine");
}

TEST_F(AlternativeSend, TheErrorMembersOfAnAnswerBecomeTheErrorsData) {
    Script({{404, R"({"message":"gone","code":5,"error":{"reason":"deleted","id":7}})"}});
    auto sending = Send();
    auto error = ApiErrorOf(FailureOf(sending));
    // This has to stop the test when it fails, since at() below would throw for a missing key. The
    // casts also fix the stored type: any_cast by value succeeds only if the entry holds exactly a
    // JsonValue, for the text as well as for the number.
    ASSERT_EQ(error.Data().count("reason"), 1u);
    EXPECT_EQ(std::any_cast<Platform::JsonValue>(error.Data().at("reason")), "deleted");
    EXPECT_EQ(std::any_cast<Platform::JsonValue>(error.Data().at("id")), 7);
}

TEST_F(AlternativeSend, ABodyGoesRawGzipCompressedForPostAndPut) {
    struct Case {
        HttpMethod method;
        bool compressed;
    };
    for (const auto& c : {Case{HttpMethod::Post, true}, Case{HttpMethod::Put, true}, Case{HttpMethod::Patch, false}}) {
        SCOPED_TRACE(HttpMethodText(c.method));
        auto sending = Send([&](IHttpRequest& r) { r.SetMethod(c.method).SetBody(R"({"name":"G"})"); });
        Result(sending);
        const auto received = Received().back();
        EXPECT_EQ(received.Method, HttpMethodText(c.method));
        // The body compares equal to the plain text even where the header below says gzip, so the
        // recorded request shows the body after unpacking; only Content-Encoding tells whether it
        // travelled compressed. PATCH goes without it.
        EXPECT_EQ(received.Body, R"({"name":"G"})");
        EXPECT_EQ(received.Header("Content-Type"), std::nullopt) << "raw bytes carry no content type";
        EXPECT_EQ(received.Header("Content-Encoding").value_or(""), c.compressed ? "gzip" : "");
    }
}

TEST_F(AlternativeSend, AnswersAreAskedForCompressedAndDecoded) {
    const std::string list = R"([{"id":"lb","name":"Weekly league with a long enough name to be worth packing"}])";
    Script({{200, list}});
    auto sending = Send();
    EXPECT_EQ(Result(sending)->Content(), list);
    // A missing header becomes an empty text, in which "gzip" isn't found, so its absence fails
    // the check instead of reading an empty optional.
    EXPECT_NE(Received().back().Header("Accept-Encoding").value_or("").find("gzip"), std::string::npos);
}

// An ETag the server sent back into a header must not let it write further headers.
TEST_F(AlternativeSend, AHeaderWithALineBreakOrNulFailsBeforeSending) {
    // The third value needs its length of 9 spelled out: built from the literal alone, the string
    // would end at the NUL and hold only the four characters before it.
    for (const std::string& eTag : {std::string("\"v1\"\r\nX-Injected: 1"), std::string("\"v1\"\nX: 1"),
                                    std::string("\"v1\0X: 1\"", 9)}) {
        auto sending = Send([&](IHttpRequest& r) { HttpRequestExtensions::SetIfNoneMatch(r, eTag); });
        EXPECT_THROW(std::rethrow_exception(FailureOf(sending)), Platform::ArgumentException);
    }
    // Five seconds is well past the two waits of a second, so a retry of the refused request would
    // have shown up by now.
    Advance(5000);
    Settle();
    EXPECT_TRUE(Received().empty()) << "nothing went out, and nothing was tried again";
}

TEST_F(AlternativeSend, ASessionsTokenGoesUnlessTheCallerSetOne) {
    auto session = SignIn(*client);
    auto sending = Send(nullptr, session);
    Result(sending);
    EXPECT_EQ(Received().back().Header("Authorization"), "Bearer " + session->AuthToken());
    // The header is set on the request before the send, and the session is passed as well, so both
    // sources of a token compete here and the caller's must win.
    auto own = Send([](IHttpRequest& r) { r.SetHeader("Authorization", "Custom mine"); }, session);
    Result(own);
    EXPECT_EQ(Received().back().Header("Authorization"), "Custom mine");
}

// After a refresh the renewed token replaces even the caller's own header.
TEST_F(AlternativeSend, ARefreshedSessionSetsItsTokenAgain) {
    auto refreshing = MakeClient(true);
    auto session = SignIn(*refreshing);
    // Moves the session close enough to its expiry that a client refreshing by itself renews it
    // before sending. The session object is updated in place, which is why its token can be read
    // after the send for the comparison.
    AdvanceClocks(std::chrono::seconds(3400));
    auto request = ClientExtensions::CreateAlternativeHttpRequest(refreshing, session);
    request->SetPath(ProbePath).SetHeader("Authorization", "Bearer stale");
    auto sending = request->SendAsync();
    Result(sending);
    EXPECT_EQ(Received().at(0).Header("Authorization"), "Bearer " + session->AuthToken());
    EXPECT_NE(session->AuthToken(), "stale");
}

TEST_F(AlternativeSend, TheLoggerGetsEachRequestAndAnswer) {
    Script({{503, R"({"code":14})"}, {200, R"({"ok":1})"}});
    auto logger = std::make_shared<TestSupport::RecordingLogger>();
    AlternativeHttpClient alternative;
    const auto uri = BaseUrl() + ProbePath + "?k=1";
    auto sending = alternative.SendAsync("POST", uri, {}, R"({"a":1})", 20, logger);
    // The first try has to reach the server and get its 503 before the clock moves; the wait of
    // 1000 ms for the second try starts only after that answer.
    Settle();
    Advance(1000);
    Result(sending);
    const std::string send = "Send: method='POST', uri='" + uri + "', body='{\"a\":1}'";
    // Each try logs its own pair of lines, so the same send line appears twice. Contents are
    // logged as received, and the 503 is written at the same level as the 200.
    EXPECT_EQ(logger->Messages(), (std::vector<std::string>{send, "Received: status=503, contents='{\"code\":14}'", send,
                                                           "Received: status=200, contents='{\"ok\":1}'"}));
    for (const auto& line : logger->lines) EXPECT_EQ(line.level, Wendax::Loggers::LogLevel::Information);
}

TEST_F(AlternativeSend, AnUnknownMethodIsRefusedUnsent) {
    AlternativeHttpClient alternative;
    auto sending = alternative.SendAsync("BREW", BaseUrl() + ProbePath, {}, std::nullopt, 20, nullptr);
    // The refusal arrives through the task and not as an exception from the call itself, so a
    // caller sees it on awaiting. No logger is passed, which the send must accept.
    EXPECT_THROW(std::rethrow_exception(FailureOf(sending)), Platform::NotSupportedException);
    Settle();
    EXPECT_TRUE(Received().empty());
}

}  // namespace
