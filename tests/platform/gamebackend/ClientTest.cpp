/*
 * Drives the client against an in-process server and checks both ends: what a call returns or
 * throws, and which requests the server's journal holds. Most tests sign in to get a session, pass
 * it to later calls, and take the outcome of each task through Result, ApiErrorOf or Rethrow. Time
 * is moved by the tests themselves: the device clock and the server clock decide when tokens
 * expire, while the frame clock releases waiting retries. The URI redaction cases at the end need
 * neither server nor fixture.
 */
#include "platform/gamebackend/Client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "GameBackendTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/Logger.h"
#include "platform/http/HttpClient.h"

namespace {

using namespace Platform::GameBackend;
using namespace std::chrono_literals;

// The logger test expects a request body of 45 bytes that includes these 36 characters, so an id
// of another length changes that number.
const std::string Device = "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e";

class GameBackendClient : public GameBackendTests::GameBackendTest {
protected:
    std::shared_ptr<Client> client = MakeClient();

    /// A code the game service issues for the player (each one new).
    std::string ServerCode(const std::string& player) { return LocalServer().Accounts().IssueGameServiceCode(player); }
    std::shared_ptr<ApiAccount> AccountOf(const std::shared_ptr<Session>& session) {
        auto task = client->GetAccountAsync(session);
        return Result(task);
    }
    /// Moves the device's clock and the server's together.
    void AdvanceClocks(std::chrono::seconds delta) {
        // The client judges a session's expiry by the device clock and the server has its own
        // clock. Moving just one would leave them disagreeing about how long a token still holds.
        Platform::Clock::SetDeviceUtcTicks(Platform::Clock::UtcNowTicks() + delta.count() * Platform::TimeSpan::TicksPerSecond);
        LocalServer().Clock().Advance(delta);
    }
    // Paths come in the journal's order with repeats kept, so a comparison checks the order and
    // the number of requests as well as their targets.
    std::vector<std::string> JournalPaths() {
        std::vector<std::string> paths;
        for (const auto& entry : LocalServer().Journal().Entries()) paths.push_back(entry.Path);
        return paths;
    }
};

TEST_F(GameBackendClient, EachSignInMakesAnAccountOnlyWithTheCreateFlagAndFindsItAgain) {
    struct Case {
        const char* name;
        std::function<Platform::Task<std::shared_ptr<Session>>(bool create)> signIn;
    };
    // The lambdas hold references to this test's objects and serve only within it. Each takes just
    // the create flag, so one loop can put all three kinds of sign-in through the same steps.
    const Case cases[] = {
        {"device", [&](bool create) { return client->AuthenticateDeviceAsync(Device, {}, create); }},
        {"custom", [&](bool create) { return client->AuthenticateCustomAsync("legacy-player-1", {}, create); }},
        {"game service", [&](bool create) {
             // A new code is issued on every call, so the account has to be found by the player
             // behind the code and not by the code itself.
             return client->AuthenticateGoogleAsync(ServerCode("player-1"), {}, create);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sign-in without the flag has to run first, while the identity is still unknown. It
        // is refused with 404 and gRPC code 5 (not found).
        auto missing = c.signIn(false);
        auto error = ApiErrorOf(missing);
        EXPECT_EQ(404, error.StatusCode());
        EXPECT_EQ(5, error.GrpcStatusCode());
        EXPECT_EQ("User not found", error.Message());

        auto created = c.signIn(true);
        auto session = Result(created);
        ASSERT_NE(nullptr, session);
        EXPECT_TRUE(session->Created());
        EXPECT_FALSE(session->UserId().empty());
        auto found = c.signIn(false);
        auto again = Result(found);
        EXPECT_FALSE(again->Created());
        EXPECT_EQ(session->UserId(), again->UserId());
    }
    // One account for each of the three identities: the refused sign-ins left none behind and the
    // repeated ones added none.
    EXPECT_EQ(3u, Accounts().Store().AccountCount());
}

// A user name is sent in the query: escaped, it arrives whole and cannot add a parameter.
TEST_F(GameBackendClient, WhatGoesIntoAQueryIsEscaped) {
    // Unescaped, the & would end the parameter and the # would cut off the rest of the query. The
    // last two bytes are the UTF-8 form of one accented letter, so multi-byte text is covered as
    // well.
    const std::string name = "ann & co/?create=false#1 \xC3\xA9";
    auto task = client->AuthenticateDeviceAsync(Device, name, true);
    auto session = Result(task);
    EXPECT_TRUE(session->Created());
    EXPECT_EQ(name, session->Username());
    EXPECT_EQ(name, AccountOf(session)->User.Username);
    // A space becomes %20 and not the + of form encoding, and the separators / ? & = are escaped
    // too.
    EXPECT_EQ("a%20b%2Fc%3Fd%26e%3D", Client::Escape("a b/c?d&e="));
}

TEST_F(GameBackendClient, LinksAddTheirIdentitiesToTheSignedInAccount) {
    auto session = SignInDevice(*client, Device);
    auto linkDevice = client->LinkDeviceAsync(session, "second-device");
    Result(linkDevice);
    auto linkCustom = client->LinkCustomAsync(session, "custom-7");
    Result(linkCustom);
    auto linkGoogle = client->LinkGoogleAsync(session, ServerCode("player-1"));
    Result(linkGoogle);
    auto account = AccountOf(session);
    // An ASSERT, because the next lines index the list. The device used to sign in comes first and
    // the linked one after it.
    ASSERT_EQ(2u, account->Devices.size());
    EXPECT_EQ(Device, account->Devices[0].Id);
    EXPECT_EQ("second-device", account->Devices[1].Id);
    EXPECT_EQ("custom-7", account->CustomId);
    // The account keeps the player the code was issued for, not the code.
    EXPECT_EQ("player-1", account->User.GoogleId);
    EXPECT_EQ(session->UserId(), account->User.Id);
    EXPECT_FALSE(account->User.CreateTime.empty());

    auto gameCenter = client->LinkGameCenterAsync(session, "com.example.game", "G:1", "https://keys", "salt", "sig", 1);
    EXPECT_THROW(Rethrow(gameCenter), ApiResponseException) << "the local server cannot verify these";
}

TEST_F(GameBackendClient, RefreshGivesANewSessionAndLogoutEndsIt) {
    auto session = SignInDevice(*client, Device);
    auto refreshing = client->SessionRefreshAsync(session);
    auto refreshed = Result(refreshing);
    EXPECT_EQ(session->UserId(), refreshed->UserId());
    // The two refresh tokens can differ only because the refresh returns a separate object and
    // leaves the given session as it was. Auto-refresh, tested below, renews the given session in
    // place instead.
    EXPECT_NE(session->RefreshToken(), refreshed->RefreshToken());

    auto logout = client->SessionLogoutAsync(refreshed);
    Result(logout);
    // The refreshed session still carries its tokens after the logout; it is the server that no
    // longer accepts them.
    auto after = client->GetAccountAsync(refreshed);
    auto error = ApiErrorOf(after);
    EXPECT_EQ(401, error.StatusCode());
    EXPECT_EQ(16, error.GrpcStatusCode());
    EXPECT_EQ("Auth token invalid", error.Message());
}

// The stored tokens say who and until when; restoring them asks nobody.
TEST_F(GameBackendClient, ASessionIsRestoredFromStoredTokensWithoutTheServer) {
    auto session = SignInDevice(*client, Device);
    // With the server stopped, whatever Restore returns has to come from the two tokens alone.
    LocalServer().Stop();
    auto restored = Session::Restore(session->AuthToken(), session->RefreshToken());
    ASSERT_NE(nullptr, restored);
    EXPECT_EQ(session->UserId(), restored->UserId());
    EXPECT_EQ(session->Username(), restored->Username());
    // The exact match holds only while the device clock has not moved on by a second since the
    // sign-in.
    EXPECT_EQ(Session::UnixNow() + GameBackendTests::AuthTokenLifetime.count(), restored->ExpireTime());
    EXPECT_EQ(Session::UnixNow() + GameBackendTests::RefreshTokenLifetime.count(), restored->RefreshExpireTime());
    EXPECT_FALSE(restored->IsExpired());
    // Moving by the whole lifetime makes the time now equal to ExpireTime, so a session counts as
    // expired from that very second. The refresh token lives longer and still holds.
    Platform::Clock::SetDeviceUtcTicks(Platform::Clock::UtcNowTicks() +
                                       GameBackendTests::AuthTokenLifetime.count() * Platform::TimeSpan::TicksPerSecond);
    EXPECT_TRUE(restored->IsExpired()) << "by the device clock";
    EXPECT_FALSE(restored->IsRefreshExpired());

    // A missing token gives null while a malformed one throws, so a caller has to be ready for
    // both. The malformed ones are a text without dots, three parts that do not decode, and three
    // parts with an empty middle.
    EXPECT_EQ(nullptr, Session::Restore("", session->RefreshToken()));
    for (const std::string& token : {std::string("not-a-token"), std::string("a.b.c"), std::string("a..c")}) {
        SCOPED_TRACE(token);
        EXPECT_THROW(Session::Restore(token, ""), Platform::FormatException);
    }
}

TEST_F(GameBackendClient, RefusalsAreApiErrorsAndNoAnswerIsAWebTransportFailure) {
    auto stranger = std::make_shared<Client>("http", "127.0.0.1", LocalServer().Port(), "guessed-key",
                                             HttpAdapter::WithGzip(true));
    // Without retries the first failure ends the task, so no wait on the frame clock has to be
    // played out.
    stranger->SetGlobalRetryConfiguration(RetryConfiguration::None());
    auto refused = stranger->AuthenticateDeviceAsync(Device);
    auto error = ApiErrorOf(refused);
    EXPECT_EQ(401, error.StatusCode());
    EXPECT_EQ(16, error.GrpcStatusCode());
    EXPECT_EQ("Server key invalid.", error.Message());

    // Here no HTTP answer arrives at all, so there is no status code to report and the failure is
    // of the transport's type rather than an API error.
    LocalServer().SetRefuseConnections(true);
    auto unanswered = client->AuthenticateDeviceAsync(Device);
    try {
        Rethrow(unanswered);
        FAIL() << "answered";
    } catch (const WebTransportException& failure) {
        EXPECT_EQ(WebTransportStatus::ConnectionError, failure.Status());
        EXPECT_FALSE(failure.Message().empty());
    }
}

// Retries wait on the frame loop's clock: nothing is sent again until that much time has passed.
TEST_F(GameBackendClient, PassingFailuresAreRetriedAfterGrowingWaitsOnTheFrameClock) {
    // The next two requests to the route fail with 503 and gRPC code 14 (unavailable), so the
    // third is the one that can succeed.
    Accounts().FailNext("/backend/v1/auth/device", 2, 503, 14, "Busy.");
    std::vector<int> retries;
    // The listener writes into retries by reference, so the vector has to outlive both tasks that
    // use this configuration.
    RetryConfiguration retry{Platform::TimeSpan::FromMilliseconds(1000), 3,
                             [&](int n, const std::exception_ptr& failure) {
                                 retries.push_back(n);
                                 EXPECT_TRUE(RetryConfiguration::IsTransient(failure));
                             }};
    auto task = client->AuthenticateDeviceAsync(Device, {}, true, retry);
    const std::string route = "/backend/v1/auth/device";
    // The listener runs when a failure comes in, before the wait it announces. One entry in
    // retries therefore means one request sent and the first wait of 1000 ms still ahead.
    ASSERT_TRUE(PumpUntil([&] { return retries.size() == 1; }));
    // Frame times are summed in floating point: the steps past a deadline carry a little more.
    Advance(999);
    EXPECT_EQ(1u, LocalServer().Journal().EntriesFor(route).size()) << "still waiting";
    // 999 + 1.5 = 1000.5 ms, just past the first wait, so the second request goes out and meets
    // the second failure.
    Advance(1.5);
    ASSERT_TRUE(PumpUntil([&] { return retries.size() == 2; }));
    EXPECT_EQ(2u, LocalServer().Journal().EntriesFor(route).size());
    // 1998 ms stays short of the doubled wait of 2000 ms; the 2 ms after it complete the wait and
    // let the third request go.
    Advance(1998);
    EXPECT_EQ(2u, LocalServer().Journal().EntriesFor(route).size()) << "the second wait is twice the first";
    Advance(2);
    auto session = Result(task);
    EXPECT_TRUE(session->Created());
    EXPECT_EQ((std::vector<int>{1, 2}), retries);

    // 500 with gRPC code 13 (internal) is not transient, so the task fails at once and the
    // listener is not called: retries keeps its two entries from before.
    Accounts().FailNext(route, 1, 500, 13, "Broken.");
    auto broken = client->AuthenticateDeviceAsync(Device, {}, true, retry);
    EXPECT_THROW(Rethrow(broken), ApiResponseException) << "a server fault is not a passing one";
    EXPECT_EQ(2u, retries.size());
}

TEST_F(GameBackendClient, GzipIsSwitchedForRequestBodiesAndAnswersTogether) {
    for (bool gzip : {true, false}) {
        SCOPED_TRACE(gzip ? "gzip" : "plain");
        // The journal outlives each pass, so it is emptied to make the count of one mean this
        // client's request.
        LocalServer().Journal().Clear();
        auto switched = MakeClient(gzip);
        auto task = switched->AuthenticateDeviceAsync(Device);
        Result(task);
        auto entries = LocalServer().Journal().EntriesFor("/backend/v1/auth/device");
        ASSERT_EQ(1u, entries.size());
        EXPECT_EQ(gzip, entries[0].Details.Gzip);
        // The header is present only on a compressed request, so finding it or reaching the end is
        // compared directly with the switch. The name is matched with its exact case.
        auto sent = std::find_if(entries[0].Headers.begin(), entries[0].Headers.end(),
                                 [](const auto& h) { return h.first == "Content-Encoding"; });
        EXPECT_EQ(gzip, sent != entries[0].Headers.end());
    }
}

TEST_F(GameBackendClient, TheAdaptersProxyOverridesTheDevicesSetting) {
    // A loopback address where no proxy is expected to answer: a request sent through it fails,
    // which shows whether the proxy was used.
    const std::string deadProxy = "127.0.0.1:1";
    struct Case {
        const char* name;
        std::string deviceProxy;
        std::optional<std::string> adapterProxy;
        bool reaches;
    };
    // The adapter's optional has three states: unset follows the device's setting, set but empty
    // connects directly, and an address replaces the device's setting.
    const Case cases[] = {
        {"direct although the device has a proxy", deadProxy, "", true},
        {"the device's proxy", deadProxy, std::nullopt, false},
        {"the adapter's own proxy", "", deadProxy, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device's proxy is set through a static call and outlasts the pass, so each row sets
        // its own. The last row has none, which leaves the setting cleared after the loop.
        Platform::Http::HttpClient::SetProxy(c.deviceProxy);
        Client proxied("http", "127.0.0.1", LocalServer().Port(), GameBackendTests::ServerKey,
                       std::make_shared<HttpAdapter>(true, true, c.adapterProxy));
        proxied.SetGlobalRetryConfiguration(RetryConfiguration::None());
        auto task = proxied.AuthenticateDeviceAsync(Device);
        // Await rather than Result, since two of the rows are meant to fail.
        Await(task);
        EXPECT_EQ(c.reaches, task.IsCompletedSuccessfully());
        if (!c.reaches) {
            EXPECT_THROW(Rethrow(task), WebTransportException);
        }
    }
}

TEST_F(GameBackendClient, AutoRefreshRenewsASessionNearItsExpiryBeforeTheCall) {
    for (bool autoRefresh : {true, false}) {
        SCOPED_TRACE(autoRefresh ? "auto-refresh" : "no auto-refresh");
        auto refreshing = MakeClient(true, autoRefresh);
        auto session = SignInDevice(*refreshing, Device);
        // A copy, because the client renews the session object in place and the old token would
        // otherwise be gone by the time of the comparison.
        const std::string oldToken = session->AuthToken();
        // Leaves 100 s of the token's life on both clocks: near enough to the end to trigger the
        // refresh, yet still valid for the client that does not refresh.
        AdvanceClocks(GameBackendTests::AuthTokenLifetime - 100s);
        LocalServer().Journal().Clear();
        auto task = refreshing->GetAccountAsync(session);
        Await(task);
        EXPECT_EQ(autoRefresh, oldToken != session->AuthToken());
        const std::vector<std::string> refreshed{"/backend/v1/auth/refresh", "/backend/v1/account"};
        const std::vector<std::string> plain{"/backend/v1/account"};
        // The journal shows the refresh ahead of the account request, so the call already goes out
        // with the new token. Without auto-refresh the account request is the only one.
        EXPECT_EQ(autoRefresh ? refreshed : plain, JournalPaths());
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << "the old token still holds for 100 s";
    }
}

TEST_F(GameBackendClient, AnAccountUpdateChangesTheGivenFieldsAndUsersAreFoundByIdOrName) {
    auto ann = SignInDevice(*client, Device);
    auto bob = SignInDevice(*client, "second-device");
    AccountUpdate update;
    update.Username = "ann";
    update.DisplayName = "Ann";
    update.LangTag = "fr";
    auto updating = client->UpdateAccountAsync(ann, update);
    Result(updating);
    auto user = AccountOf(ann)->User;
    EXPECT_EQ("ann", user.Username);
    EXPECT_EQ("Ann", user.DisplayName);
    EXPECT_EQ("fr", user.LangTag);

    // The same update asks for the user name "ann" a second time, which is answered with 409 and
    // gRPC code 6 (already exists).
    auto taking = client->UpdateAccountAsync(bob, update);
    auto taken = ApiErrorOf(taking);
    EXPECT_EQ(409, taken.StatusCode());
    EXPECT_EQ(6, taken.GrpcStatusCode());

    // Two ids and one user name are asked for. The unknown id is left out without an error, so two
    // users come back, here the one found by id before the one found by name.
    auto finding = client->GetUsersAsync(bob, {ann->UserId(), "no-such-user"}, {AccountOf(bob)->User.Username});
    auto found = Result(finding);
    ASSERT_EQ(2u, found->Users.size());
    EXPECT_EQ(ann->UserId(), found->Users[0].Id);
    EXPECT_EQ("Ann", found->Users[0].DisplayName);
    EXPECT_EQ(bob->UserId(), found->Users[1].Id);
    EXPECT_TRUE(found->Users[0].GoogleId.empty());
}

TEST_F(GameBackendClient, RemoteCallsAnswerThePayloadOrTheServersRefusal) {
    auto session = SignInDevice(*client, Device);
    auto echo = client->RpcAsync(session, "echo", std::string(R"({"a":[1,2]})"));
    auto answered = Result(echo);
    EXPECT_EQ("echo", answered->Id);
    EXPECT_EQ(R"({"a":[1,2]})", answered->Payload);
    // A call without a payload is accepted, and echo answers it with an empty one.
    auto bare = client->RpcAsync(session, "echo");
    EXPECT_EQ("", Result(bare)->Payload);

    auto failing = client->RpcAsync(session, "fail", std::string("x"));
    auto failed = ApiErrorOf(failing);
    EXPECT_EQ(500, failed.StatusCode());
    EXPECT_EQ(13, failed.GrpcStatusCode());
    // Unescaped, the slash would split the id into two path segments and the space would not fit
    // in a URL.
    auto unknown = client->RpcAsync(session, "no/such call");
    EXPECT_EQ(404, ApiErrorOf(unknown).StatusCode()) << "the id is one path segment, escaped";
}

// Keeps the lines in the order they were logged, so the test can address them by index.
class RecordingHttpLogger final : public ILogger {
public:
    void Info(const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
};

// The copy in the log hides what would let a reader act as the player or the game; the server
// still gets every credential it needs.
TEST_F(GameBackendClient, TheHttpLoggerShowsEachRequestWithoutItsCredentials) {
    auto logger = std::make_shared<RecordingHttpLogger>();
    client->SetLogger(logger);
    // The client hands the logger on to its adapter.
    EXPECT_EQ(logger, client->Adapter()->Logger());
    auto session = SignInDevice(*client, Device);
    AccountUpdate update;
    update.DisplayName = "Ann";
    auto updating = client->UpdateAccountAsync(session, update);
    Result(updating);
    EXPECT_EQ("Ann", AccountOf(session)->User.DisplayName) << "sent as it was";

    const std::string base = "http://127.0.0.1:" + std::to_string(LocalServer().Port()) + "/backend/v1";
    // Three requests (sign-in, update, account) with a Send and a Received line each make six. An
    // ASSERT, because the lines are indexed below.
    ASSERT_EQ(6u, logger->lines.size());
    EXPECT_EQ("Send: POST " + base + "/auth/device?create=true, headers: Authorization: ***, body 45 bytes",
              logger->lines[0]);
    // rfind with position 0 can match only at the start, so this checks a prefix and leaves the
    // size of the answer's body open.
    EXPECT_EQ(0u, logger->lines[1].rfind("Received: 200 for POST " + base + "/auth/device?create=true, body ", 0))
        << logger->lines[1];
    EXPECT_EQ(0u, logger->lines[2].rfind("Send: PUT " + base + "/account, headers: Authorization: ***, body ", 0));
    EXPECT_EQ(0u, logger->lines[3].rfind("Received: 200 for PUT " + base + "/account", 0));
    // The encoded entry is the server key with a colon, the form HTTP Basic authorization sends.
    // Searching for the plain key alone would miss it.
    const std::string secrets[] = {session->AuthToken(), session->RefreshToken(), GameBackendTests::ServerKey,
                                   Platform::Base64::EncodeText(std::string(GameBackendTests::ServerKey) + ":"), Device};
    for (const auto& line : logger->lines)
        for (const auto& secret : secrets) EXPECT_EQ(std::string::npos, line.find(secret)) << line;

    // A null logger turns logging off: the request after it goes through and the count stays at
    // six.
    client->SetLogger(nullptr);
    auto quiet = client->GetAccountAsync(session);
    Result(quiet);
    EXPECT_EQ(6u, logger->lines.size());
}

TEST(GameBackendHttpLog, UrisKeepEverythingButTheirCredentialsAndIds) {
    struct Case {
        const char* uri;
        const char* logged;
    };
    // Names are matched whatever their case (Auth, Socket_Id) and as whole words, so valid keeps
    // its value although it ends in id. A name without a value stays as it is, user and password
    // before the @ become one ***, and the fragment after # is left alone.
    const Case cases[] = {
        {"http://h:1/backend/v1/account", "http://h:1/backend/v1/account"},
        {"ws://h:1/ws?lang=en&status=true&token=eyJ.a.b", "ws://h:1/ws?lang=en&status=true&token=***"},
        {"http://h/p?server_key=k&Auth=x&apikey=y&name=key", "http://h/p?server_key=***&Auth=***&apikey=***&name=key"},
        {"https://user:pass@h/p?x=1#token=t", "https://***@h/p?x=1#token=t"},
        {"http://h/p?flag&token", "http://h/p?flag&token"},
        // Ids of users, devices and objects are the player's too.
        {"http://h/s?collection=c&user_id=u1&limit=5", "http://h/s?collection=c&user_id=***&limit=5"},
        {"http://h/s?idfa=a&device_id=d&ids=1&owner_ids=2&Socket_Id=3&valid=4",
         "http://h/s?idfa=***&device_id=***&ids=***&owner_ids=***&Socket_Id=***&valid=4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(c.logged, HttpLog::RedactUri(c.uri));
    }
}

}  // namespace
