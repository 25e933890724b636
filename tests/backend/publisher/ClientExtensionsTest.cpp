// The standard send of the publisher's requests through the library client, against the local
// server's scripted route.
#include "backend/publisher/ClientExtensions.h"

#include <gtest/gtest.h>

#include <chrono>

#include "PublisherTestSupport.h"
#include "backend/publisher/HttpRequestExtensions.h"
#include "platform/gamebackend/ApiErrors.h"

namespace {

using namespace Galvora;
using namespace PublisherTests;
using Platform::GameBackend::RetryConfiguration;

// Checks how requests made by ClientExtensions go through the library client: address, headers,
// errors, retries, time-out, cancellation and session refresh. Some tests run the standard and the
// alternative send through the same steps, since the two share these rules. Requests are scripted
// and counted on the local server, while the delays and the time-out run on a frame clock that the
// tests move by hand. Settling in between lets work that is already due finish before the counts
// are read.
class StandardSend : public PublisherServerTest {
protected:
    std::shared_ptr<Platform::GameBackend::Client> client = MakeClient();

    std::shared_ptr<ClientSessionHttpRequest> Probe(const std::shared_ptr<Platform::GameBackend::Session>& session,
                                                    std::optional<RetryConfiguration> retry = std::nullopt) {
        // Leaving out `retry` passes nullopt, which keeps the client's own retry settings in force
        // for this request.
        auto request = ClientExtensions::CreateHttpRequest(client, session, std::move(retry));
        request->SetPath(ProbePath);
        return request;
    }
};

TEST_F(StandardSend, GoesToTheClientsServerWithPathQueryAndBody) {
    Script({{200, R"({"ok":true})"}});
    auto session = SignIn(*client);
    auto request = Probe(session);
    // The query value is given raw and arrives as "a%20b": with `true` the request escapes it, and
    // a space becomes %20 and not a plus sign.
    request->SetMethod(HttpMethod::Put).AddQueryValue("q", "a b", true).SetBody(R"({"put":1})");
    auto sending = request->SendAsync();
    auto response = Result(sending);
    EXPECT_EQ(response->StatusCode(), 200);
    EXPECT_EQ(response->ETag(), std::nullopt);
    EXPECT_EQ(response->Content(), R"({"ok":true})");

    auto bare = ClientExtensions::CreateHttpRequest(client);
    bare->SetPath(ProbePath);
    auto plain = bare->SendAsync();
    Result(plain);

    // Both requests are looked at together, in order of arrival: index 0 is the PUT with a
    // session, index 1 the bare GET. The size check must stop the test first, or the indexing
    // could run past the end.
    auto received = Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Method, "PUT");
    EXPECT_EQ(received[0].Path, ProbePath);
    EXPECT_EQ(received[0].Query, "q=a%20b");
    EXPECT_EQ(received[0].Body, R"({"put":1})");
    EXPECT_EQ(received[0].Header("Authorization"), "Bearer " + session->AuthToken());
    EXPECT_EQ(received[1].Method, "GET");
    EXPECT_EQ(received[1].Query, "") << "no pair, no '?'";
    EXPECT_EQ(received[1].Header("Authorization"), std::nullopt) << "no session, no bearer token";
}

TEST_F(StandardSend, ACallersOwnAuthorizationIsKept) {
    auto session = SignIn(*client);
    auto request = Probe(session);
    request->SetHeader("Authorization", "Custom mine");
    auto sending = request->SendAsync();
    Result(sending);
    EXPECT_EQ(Received().at(0).Header("Authorization"), "Custom mine");
}

TEST_F(StandardSend, AnUnsuccessfulStatusIsTheLibrarysApiError) {
    Script({{404, R"({"message":"Not here","code":5})"}});
    auto sending = Probe(nullptr)->SendAsync();
    auto error = ApiErrorOf(FailureOf(sending));
    EXPECT_EQ(error.StatusCode(), 404);
    EXPECT_EQ(error.GrpcStatusCode(), 5);
    EXPECT_EQ(error.Message(), "Not here");
}

// The library retries 503 answers; the waits double from the base delay (500 ms here).
TEST_F(StandardSend, TheRequestsRetriesReplaceTheClientsUnlessBothAreBelowOne) {
    // With a base of 500 ms and two retries the waits are 500 and then 1000 ms, which is the first
    // case below.
    client->SetGlobalRetryConfiguration({Platform::TimeSpan::FromMilliseconds(500), 2, {}});
    struct Case {
        const char* name;
        std::optional<RetryConfiguration> retry;
        std::vector<double> waits;  // the frame clock's steps between the tries
    };
    // An empty `retry` falls back to the client's settings. One that is given replaces them as a
    // whole: zero delay with zero retries means a single try and not the client's three, and zero
    // delay with two retries means three tries without waiting.
    const Case cases[] = {
        {"the client's", std::nullopt, {500, 1000}},
        {"the request's", RetryConfiguration{Platform::TimeSpan::FromMilliseconds(100), 1, {}}, {100}},
        {"base delay 0 and no retries: one try", RetryConfiguration{Platform::TimeSpan::Zero(), 0, {}}, {}},
        {"retries alone still count", RetryConfiguration{Platform::TimeSpan::Zero(), 2, {}}, {0, 0}},
    };
    // Scripted once for the whole loop: the one 503 answers every try of every case, so each send
    // must run out of retries.
    Script({{503, R"({"message":"busy","code":14})"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's record isn't cleared between the cases, so every count below is taken
        // relative to this one.
        const auto before = Received().size();
        auto sending = Probe(nullptr, c.retry)->SendAsync();
        Settle();
        for (double wait : c.waits) {
            // Retries without a delay are not held by the clock: several may arrive within one
            // frame, so only their number is checked, once the send has failed.
            if (wait == 0) continue;
            const auto tries = Received().size() - before;
            // Stops one millisecond short of the delay and then steps over it. For a wait of 500
            // that is 499 with no new try, then 500 with exactly one more, which pins the delay
            // from both sides.
            Advance(wait - 1);
            Settle();
            EXPECT_EQ(Received().size() - before, tries) << "no try before the delay";
            Advance(1);
            // A due retry may take a few frames to be sent (the resumed awaiter, then its delay of
            // no time, on a busy machine more); the clock stays where it is. A minute is the hang guard.
            const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (Received().size() - before == tries && std::chrono::steady_clock::now() < guard) Settle();
            EXPECT_EQ(Received().size() - before, tries + 1);
        }
        EXPECT_EQ(ApiErrorOf(FailureOf(sending)).StatusCode(), 503);
        // One first try plus one for each wait: {500, 1000} gives three, the empty list one. This
        // is also the check that covers the retries without a delay.
        EXPECT_EQ(Received().size() - before, c.waits.size() + 1);
    }
}

// The client's retries would try a passing failure again; a time-out is not one, in either send.
TEST_F(StandardSend, ATimeOutEndsEitherSendAfterTwentySecondsAndIsNeverRetried) {
    client->SetGlobalRetryConfiguration({Platform::TimeSpan::FromMilliseconds(500), 4, {}});
    // The answer is held back, so the request arrives at the server but the send can only end
    // through its time-out.
    Script({{200, "{}", {}, true}});
    const std::pair<const char*, std::shared_ptr<ClientSessionHttpRequest>> requests[] = {
        {"standard", Probe(nullptr)}, {"alternative", ClientExtensions::CreateAlternativeHttpRequest(client, nullptr)}};
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        request->SetPath(ProbePath);
        // Arrivals are counted as requests come in; a held one may reach the route's handler later.
        const auto before = LocalServer().Journal().Arrivals(ProbePath);
        auto sending = request->SendAsync();
        // The clock may move only once the request is under way; otherwise the step below could
        // pass before the send had begun, and the time-out would fall later than the test expects.
        ASSERT_TRUE(LocalServer().Journal().WaitForArrivals(ProbePath, before + 1, TestSupport::HangGuard));
        // One millisecond before the limit the send must still be open; the next step makes it
        // 20,000 ms and ends it.
        Advance(19'999);
        EXPECT_FALSE(sending.IsCompleted());
        Advance(1);
        auto failure = FailureOf(sending);
        // A time-out has the form of a cancellation, so the type alone can't tell it from a
        // caller's cancel. The message is what sets them apart, which is why it is compared word
        // for word.
        EXPECT_TRUE(Platform::IsCancellation(failure));
        EXPECT_EQ(Platform::ErrorMessage(failure),
                  "The request was canceled due to the configured Timeout of 20 seconds elapsing.");
        // Long enough for the standard send's 500 ms delay and the alternative's second to fall
        // due, so a retry after the time-out would be counted as a new arrival.
        Advance(5000);
        Settle();
        EXPECT_EQ(LocalServer().Journal().Arrivals(ProbePath), before + 1);
    }
}

TEST_F(StandardSend, TheCallersCancellationIsNotTakenForTheTimeOut) {
    Script({{200, "{}", {}, true}});
    Platform::CancellationTokenSource source;
    auto sending = Probe(nullptr)->SendAsync(source.Token());
    // Waiting for the arrival makes sure that the cancel hits a request in flight and not one that
    // hasn't been sent yet.
    ASSERT_TRUE(LocalServer().Journal().WaitForArrivals(ProbePath, 1, TestSupport::HangGuard));
    source.Cancel();
    auto failure = FailureOf(sending);
    EXPECT_TRUE(Platform::IsCancellation(failure));
    EXPECT_NE(Platform::ErrorMessage(failure).find("canceled"), std::string::npos);
    EXPECT_EQ(Platform::ErrorMessage(failure).find("Timeout"), std::string::npos);
}

TEST_F(StandardSend, MissingArgumentsFailBeforeAnythingIsSent) {
    auto request = Probe(nullptr);
    // Both sends have the same signature, so one table of function pointers can hold them to the
    // same argument checks.
    const std::pair<const char*, HttpResponseTask (*)(LibraryClient, LibrarySession, std::shared_ptr<IHttpRequestData>,
                                                      Platform::CancellationToken)>
        sends[] = {{"standard", &ClientExtensions::SendHttpRequestAsync},
                   {"alternative", &ClientExtensions::SendAlternativeHttpRequestAsync}};
    for (const auto& [name, send] : sends) {
        SCOPED_TRACE(name);
        // The error is read straight from the returned task without settling first, so the check
        // has to fail the task before the call returns. It must not throw from the call either, as
        // nothing here would catch that.
        auto noClient = send(nullptr, nullptr, request, {});
        EXPECT_THROW(std::rethrow_exception(noClient.Error()), Platform::ArgumentNullException);
        try {
            std::rethrow_exception(noClient.Error());
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), "client");
        }
        auto noData = send(client, nullptr, nullptr, {});
        try {
            std::rethrow_exception(noData.Error());
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), "requestData");
        }
    }
    Settle();
    EXPECT_TRUE(Received().empty());
}

// A client that refreshes by itself renews a session within five minutes of its expiry first.
TEST_F(StandardSend, ASessionAboutToExpireIsRefreshedFirstWhenTheClientRefreshesByItself) {
    auto refreshing = MakeClient(true);
    auto session = SignIn(*refreshing);
    // A copy taken before the send: the refresh changes this same session object, and afterwards
    // the old token can't be read from it any more.
    const auto oldToken = session->AuthToken();
    AdvanceClocks(std::chrono::seconds(3400));
    auto request = ClientExtensions::CreateHttpRequest(refreshing, session);
    request->SetPath(ProbePath);
    auto sending = request->SendAsync();
    Result(sending);
    EXPECT_NE(session->AuthToken(), oldToken) << "renewed in place";
    EXPECT_EQ(Received().at(0).Header("Authorization"), "Bearer " + session->AuthToken());
    // The probe carries the new token and exactly one refresh was made, so the renewal came before
    // the request and wasn't repeated for it.
    EXPECT_EQ(LocalServer().Journal().EntriesFor("/backend/v1/auth/refresh").size(), 1u);

    // Without the client's own refresh, the session goes as it is.
    auto plain = ClientExtensions::CreateHttpRequest(client, session);
    plain->SetPath(ProbePath);
    auto again = plain->SendAsync();
    Result(again);
    EXPECT_EQ(LocalServer().Journal().EntriesFor("/backend/v1/auth/refresh").size(), 1u);
}

}  // namespace
