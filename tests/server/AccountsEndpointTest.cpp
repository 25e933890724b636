/*
 * Runs a real local server on a temporary folder and talks to its account routes over HTTP,
 * checking statuses, error codes and texts as well as what is stored. Calls go through `Send`,
 * which the small helpers wrap with the server key for sign-ins and refreshes or with a bearer
 * token for account routes. The server's clock is set by hand, so expiry is tested without
 * waiting. Tests also reach into the server through `Accounts()` to ban, delete, count and issue
 * codes, and restart it on the same database to prove what lasts.
 */
#include "server/AccountsEndpoint.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/AsciiText.h"
#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/data/DataErrors.h"
#include "server/GameServiceCodes.h"
#include "server/LocalServer.h"
#include "server/SqliteAccountStore.h"
#include "support/FileModes.h"
#include "support/HangGuard.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using nlohmann::json;
using Server::LocalServer;

constexpr const char* ServerKey = "test-server-key";
// The instant, 08:00 UTC, at which each server of the fixture starts. A restart sets the clock
// back to it, so time advanced before a restart does not age tokens afterwards.
const auto NewYear = sys_days(year(2026) / January / 1) + hours(8);
const std::string Device = "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e";

std::string Hex(const std::string& text) { return Platform::AsciiText::Hex(text); }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The result of one request. Status 0 means that no response came. `Code` and `Message` need a
// body that is a JSON object, since `value` throws on any other kind, so after status 0 only the
// status may be read.
struct Answer {
    int status = 0;
    // Null when there was no response, and a discarded value when the response was no JSON.
    json body;
    /// {"code","message"} of a refusal.
    int Code() const { return body.value("code", -1); }
    std::string Message() const { return body.value("message", std::string()); }
};

class AccountsEndpointTest : public ::testing::Test {
protected:
    AccountsEndpointTest() { Start(); }

    // Every server built from these options opens the same folder, which is what makes restarts
    // and prepared database files work. An auth token lives 60 s and a refresh token 600 s; the
    // expiry test depends on both numbers.
    Server::LocalServerOptions Options() const {
        Server::LocalServerOptions options;
        options.dataDir = _folder.Path() / "server";
        options.backend = {ServerKey, 60s, 600s};
        return options;
    }
    void Start() {
        _server = std::make_unique<LocalServer>(Options());
        // The clock is set before the server starts, so nothing it does while starting is stamped
        // with another time.
        _server->Clock().Set(NewYear);
        _server->Start();
    }
    // The old server is stopped and destroyed before the next one is made, so the two never hold
    // the database file at the same time. The new server may listen on another port, which `Send`
    // asks for at each call.
    void Restart() {
        _server->Stop();
        _server.reset();
        Start();
    }
    Server::AccountsEndpoint& Accounts() { return _server->Accounts(); }
    std::filesystem::path DatabaseFile() const { return _folder.Path() / "server" / Server::SqliteAccountStore::FileName; }

    /// A request as the client library sends it: the server key or a bearer token.
    Answer Send(const std::string& method, const std::string& path, const std::string& body,
                const std::string& authorization, httplib::Headers extra = {}) {
        // A new client for every request, so no connection is carried over a restart or a refused
        // connection.
        httplib::Client client("127.0.0.1", _server->Port());
        // Bounds the wait for an answer, so a server that hangs fails the test instead of blocking
        // it.
        client.set_read_timeout(TestSupport::HangGuard);
        httplib::Headers headers = std::move(extra);
        // An empty text sends no header at all, which is how the cases without a key or token are
        // made.
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        // Any method other than GET and PUT is sent as POST, and the body is dropped for a GET.
        auto result = method == "GET"   ? client.Get(path, headers)
                      : method == "PUT" ? client.Put(path, headers, body, "application/json")
                                        : client.Post(path, headers, body, "application/json");
        if (!result) return {};
        // Parsing with exceptions off turns a malformed body into a discarded value, so the status
        // can still be checked.
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    // HTTP Basic with the server key as the user name and an empty password, hence the colon at
    // the end.
    static std::string KeyAuth(const std::string& key = ServerKey) {
        return "Basic " + Platform::Base64::EncodeText(key + ":");
    }
    static std::string Bearer(const std::string& token) { return "Bearer " + token; }

    // `kind` is the last part of the route, such as "device" or "custom", and `body` holds the
    // fields that kind expects.
    Answer SignIn(const std::string& kind, const json& body, bool create) {
        return Send("POST", "/backend/v1/auth/" + kind + "?create=" + (create ? "true" : "false"), body.dump(), KeyAuth());
    }
    Answer SignInDevice(const std::string& id, bool create = true) { return SignIn("device", {{"id", id}}, create); }
    Answer GetAccount(const std::string& token) { return Send("GET", "/backend/v1/account", {}, Bearer(token)); }
    Answer Refresh(const std::string& refreshToken) {
        return Send("POST", "/backend/v1/auth/refresh", json{{"refresh_token", refreshToken}}.dump(), KeyAuth());
    }
    Answer Link(const std::string& token, const std::string& kind, const json& body) {
        return Send("POST", "/backend/v1/account/link/" + kind, body.dump(), Bearer(token));
    }
    /// The user id of a signed-in session, as the account says.
    std::string UserOf(const Answer& signIn) {
        // This is a request of its own: it needs a token that still holds, and it adds an entry to
        // the server's journal.
        auto account = GetAccount(signIn.body.value("token", ""));
        EXPECT_EQ(200, account.status) << account.body.dump();
        return account.body["user"].value("id", "");
    }
    // Moves the server's clock only; no real time passes.
    void Advance(seconds delta) { _server->Clock().Advance(duration_cast<milliseconds>(delta)); }
    /// What the game service answers a device showing `key`.
    Answer RequestCode(const std::string& key) {
        // The empty last argument means no authorization: a device asks for a code before it has
        // signed in.
        return Send("POST", "/gameservices/v1/code", json{{"player_key", key}}.dump(), {});
    }
    // Asks the server object directly and not over HTTP, so a test can name any player without
    // knowing a key for it.
    std::string ServerCode(const std::string& player) { return Accounts().IssueGameServiceCode(player); }

    TestSupport::TemporaryFolder _folder{"accounts-endpoint-"};
    // Declared after the folder, so it is destroyed first and has closed its database before the
    // folder goes.
    std::unique_ptr<LocalServer> _server;
};

TEST_F(AccountsEndpointTest, SignInMakesAnAccountOnlyWhenAskedAndFindsItAgain) {
    auto refused = SignInDevice(Device, false);
    EXPECT_EQ(404, refused.status);
    EXPECT_EQ(5, refused.Code());
    EXPECT_EQ("User not found", refused.Message());
    EXPECT_EQ(0u, Accounts().Store().AccountCount());

    auto created = SignInDevice(Device, true);
    ASSERT_EQ(200, created.status) << created.body.dump();
    EXPECT_TRUE(created.body.value("created", false));
    auto again = SignInDevice(Device, false);
    ASSERT_EQ(200, again.status);
    // The fallback is the wrong answer on purpose: a missing `created` field fails the check as
    // well.
    EXPECT_FALSE(again.body.value("created", true));
    EXPECT_EQ(UserOf(created), UserOf(again));
    EXPECT_NE(created.body["token"], again.body["token"]) << "a session of its own";
    EXPECT_EQ(1u, Accounts().Store().AccountCount());

    auto custom = SignIn("custom", {{"id", "legacy-player"}}, true);
    ASSERT_EQ(200, custom.status);
    auto account = GetAccount(custom.body["token"]).body;
    EXPECT_EQ("legacy-player", account.value("custom_id", ""));
    // A custom id is an identity of its own, so it made a second account and did not join the
    // device's.
    EXPECT_NE(UserOf(created), account["user"].value("id", ""));
}

// Whatever is refused leaves the store as it was: no account, no session, no used code.
TEST_F(AccountsEndpointTest, RefusalsCarryTheirStatusCodeAndTextAndWriteNothing) {
    auto signedIn = SignInDevice(Device);
    std::string token = signedIn.body["token"];
    std::string tampered = token;
    // The third character after the first dot lies in the claims part; header and signature stay
    // as they were.
    tampered[tampered.find('.') + 3] ^= 1;  // a changed claim under the old signature
    // Keeps header and claims, with the dot that follows them, and replaces the signature alone.
    std::string resigned = token.substr(0, token.rfind('.') + 1) + "AAAA";
    struct Case {
        const char* name;
        std::string method, path, body, authorization;
        int status, code;
        std::string message;
    };
    const std::string auth = "/backend/v1/auth/device?create=true";
    // Each row has one thing wrong with it. Among them the two tokens are swapped: each is
    // genuine, but neither may do the other's work, and a bearer token does not stand in for the
    // server key.
    const Case cases[] = {
        {"wrong server key", "POST", auth, R"({"id":"other-device"})", KeyAuth("guessed"), 401, 16, "Server key invalid."},
        {"no server key", "POST", auth, R"({"id":"other-device"})", "", 401, 16, "Server key invalid."},
        {"a bearer token is no server key", "POST", auth, R"({"id":"other-device"})", Bearer(token), 401, 16,
         "Server key invalid."},
        {"body that does not parse", "POST", auth, R"({"id":)", KeyAuth(), 400, 3, "Request body could not be parsed."},
        {"body that is no object", "POST", auth, R"(["other-device"])", KeyAuth(), 400, 3,
         "Request body could not be parsed."},
        {"id of the wrong kind", "POST", auth, R"({"id":5})", KeyAuth(), 400, 3, "Invalid field 'id'."},
        {"empty id", "POST", auth, R"({"id":""})", KeyAuth(), 400, 3, "Invalid field 'id'."},
        {"id too long", "POST", auth, json{{"id", std::string(129, 'd')}}.dump(), KeyAuth(), 400, 3, "Invalid field 'id'."},
        {"create flag neither true nor false", "POST", "/backend/v1/auth/device?create=yes", R"({"id":"d2"})", KeyAuth(),
         400, 3, "Invalid create flag."},
        {"tampered token", "GET", "/backend/v1/account", "", Bearer(tampered), 401, 16, "Auth token invalid"},
        {"token signed by another secret", "GET", "/backend/v1/account", "", Bearer(resigned), 401, 16,
         "Auth token invalid"},
        {"refresh token as auth token", "GET", "/backend/v1/account", "", Bearer(signedIn.body["refresh_token"]), 401, 16,
         "Auth token invalid"},
        {"no token", "GET", "/backend/v1/account", "", "", 401, 16, "Auth token invalid"},
        {"auth token as refresh token", "POST", "/backend/v1/auth/refresh", json{{"refresh_token", token}}.dump(),
         KeyAuth(), 401, 16, "Refresh token invalid or expired."},
        {"link body that does not parse", "POST", "/backend/v1/account/link/device", "{", Bearer(token), 400, 3,
         "Request body could not be parsed."},
        {"game-center fields cannot be verified", "POST", "/backend/v1/auth/gamecenter?create=true",
         R"({"bundle_id":"b","player_id":"G:1","public_key_url":"https://k","salt":"c2FsdA==","signature":"c2ln","timestamp_seconds":1})",
         KeyAuth(), 501, 12, "Game center identities cannot be verified by this server."},
        {"game-service code that is no code", "POST", "/backend/v1/auth/gameservice?create=true",
         R"({"token":"4/0AX-code"})", KeyAuth(), 401, 16, "Game service code invalid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Send(c.method, c.path, c.body, c.authorization);
        EXPECT_EQ(c.status, answer.status);
        EXPECT_EQ(c.code, answer.Code());
        EXPECT_EQ(c.message, answer.Message());
        // One account is there from the sign-in at the top. Any more would mean that a refused
        // request had created one, although most of these ask for `create=true`.
        EXPECT_EQ(1u, Accounts().Store().AccountCount());
        EXPECT_FALSE(Accounts().Store().FindUser(Server::IdentityKind::Device, "other-device"));
    }
    auto account = GetAccount(token).body;
    EXPECT_EQ(1u, account["devices"].size()) << "nothing linked by the refused link";
}

// The profile the client edits is the server's: kept across a restart, and what others see.
TEST_F(AccountsEndpointTest, AnAccountUpdateKeepsTheGivenFieldsAndUsersAreFoundByIdOrName) {
    auto ann = SignInDevice(Device);
    auto bob = SignIn("custom", {{"id", "bob-custom"}}, true);
    const std::string annToken = ann.body["token"], bobToken = bob.body["token"];
    const std::string annId = UserOf(ann), bobId = UserOf(bob);

    auto updated = Send("PUT", "/backend/v1/account",
                        json{{"username", "ann"}, {"display_name", "Ann"}, {"lang_tag", "de"}, {"timezone", "Europe/Bern"}}.dump(),
                        Bearer(annToken));
    ASSERT_EQ(200, updated.status) << updated.body.dump();
    // Ten seconds separate the second update from the sign-in, so that `create_time` and
    // `update_time` can differ below.
    Advance(10s);
    ASSERT_EQ(200, Send("PUT", "/backend/v1/account",
                        json{{"avatar_url", "a.png"}, {"display_name", ""}, {"timezone", nullptr}}.dump(), Bearer(annToken))
                       .status);
    // After the restart the values can only come from the database file, and the token issued
    // before it is still accepted.
    Restart();
    auto user = GetAccount(annToken).body["user"];
    EXPECT_EQ("ann", user.value("username", ""));
    EXPECT_EQ("", user.value("display_name", "?")) << "an empty text is a value";
    EXPECT_EQ("a.png", user.value("avatar_url", ""));
    EXPECT_EQ("de", user.value("lang_tag", ""));
    EXPECT_EQ("Europe/Bern", user.value("timezone", "")) << "null and a missing field keep the stored value";
    EXPECT_NE(user.value("create_time", ""), user.value("update_time", ""));

    // The location in this request is valid by itself. It must still not be stored, because the
    // taken user name refuses the update as a whole.
    auto taken = Send("PUT", "/backend/v1/account", json{{"username", "ann"}, {"location", "Bern"}}.dump(), Bearer(bobToken));
    EXPECT_EQ(409, taken.status);
    EXPECT_EQ(6, taken.Code());
    EXPECT_EQ("Username is already in use.", taken.Message());
    // The "?" fallback tells a missing field from one that is present and empty.
    EXPECT_EQ("", GetAccount(bobToken).body["user"].value("location", "?")) << "a refused update writes nothing";

    // Two names here match nobody, "unknown" and the `facebook_ids` value; they are left out of
    // the answer and cause no error. Ann is named by user name and by id and is listed once, after
    // Bob, whose id comes first.
    auto found = Send("GET", "/backend/v1/user?ids=" + bobId + "&ids=unknown&usernames=ann&ids=" + annId + "&facebook_ids=f1",
                      {}, Bearer(bobToken));
    ASSERT_EQ(200, found.status) << found.body.dump();
    ASSERT_EQ(2u, found.body["users"].size());
    EXPECT_EQ(bobId, found.body["users"][0].value("id", ""));
    EXPECT_EQ(annId, found.body["users"][1].value("id", "")) << "once, though named twice";
    EXPECT_EQ("a.png", found.body["users"][1].value("avatar_url", ""));
    EXPECT_FALSE(found.body["users"][1].contains("google_id")) << "another user's identities are not shown";
}

TEST_F(AccountsEndpointTest, RemoteCallsRunTheServersFunctionsByName) {
    const std::string token = SignInDevice(Device).body["token"];
    struct Case {
        const char* name;
        std::string path, body;
        int status;
        // The whole body is compared, so an echo without a payload must leave the field out and
        // not send it empty.
        json answer;
    };
    const Case cases[] = {
        {"echo with a payload", "/backend/v1/rpc/echo", R"({"payload":"{\"n\":1}"})", 200,
         {{"id", "echo"}, {"payload", R"({"n":1})"}}},
        {"echo without one", "/backend/v1/rpc/echo", "{}", 200, {{"id", "echo"}}},
        {"fail", "/backend/v1/rpc/fail", "{}", 500, {{"code", 13}, {"message", "The remote call failed."}}},
        {"unknown function", "/backend/v1/rpc/other", "{}", 404, {{"code", 5}, {"message", "RPC function not found"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Send("POST", c.path, c.body, Bearer(token));
        EXPECT_EQ(c.status, answer.status);
        // The payload is a text that happens to hold JSON. It comes back as the same text, not as
        // an object.
        EXPECT_EQ(c.answer, answer.body);
    }
    EXPECT_EQ(401, Send("POST", "/backend/v1/rpc/echo", "{}", "").status) << "signed-in users only";
}

TEST_F(AccountsEndpointTest, ProfileUsersAndRemoteCallsRefuseWhatDoesNotFitTheirRouteAndWriteNothing) {
    const std::string token = SignInDevice(Device).body["token"];
    // One id, 50 user names and 50 `facebook_ids` values make 101. No single kind goes above 50,
    // so the limit has to count all three together.
    std::string many = "/backend/v1/user?ids=a";
    for (int i = 0; i < 50; ++i) many += "&usernames=u" + std::to_string(i) + "&facebook_ids=f" + std::to_string(i);
    struct Case {
        const char* name;
        std::string method, path, body;
        // Status 400 and code 3 are common to all rows, so a row names its message alone.
        std::string message;
    };
    const std::string account = "/backend/v1/account";
    const Case cases[] = {
        {"update body that does not parse", "PUT", account, "{", "Request body could not be parsed."},
        {"update body that is no object", "PUT", account, R"(["ann"])", "Request body could not be parsed."},
        {"field of the wrong kind", "PUT", account, R"({"display_name":7})", "Invalid field 'display_name'."},
        {"empty user name", "PUT", account, R"({"username":""})", "Invalid field 'username'."},
        {"language tag too long", "PUT", account, json{{"lang_tag", std::string(19, 'x')}}.dump(),
         "Invalid field 'lang_tag'."},
        {"101 users", "GET", many, "", "Too many users requested."},
        {"empty user id", "GET", "/backend/v1/user?ids=", "", "Invalid value of 'ids'."},
        {"function name with a space", "POST", "/backend/v1/rpc/ec%20ho", "{}", "Invalid function id."},
        {"payload that is no text", "POST", "/backend/v1/rpc/echo", R"({"payload":{"n":1}})", "Invalid field 'payload'."},
        {"call body that does not parse", "POST", "/backend/v1/rpc/echo", "payload", "Request body could not be parsed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Send(c.method, c.path, c.body, Bearer(token));
        EXPECT_EQ(400, answer.status);
        EXPECT_EQ(3, answer.Code());
        EXPECT_EQ(c.message, answer.Message());
    }
    auto user = GetAccount(token).body["user"];
    // Both times were set at sign-in and no update has moved the second, which shows that nothing
    // was written even where the body held a known field.
    EXPECT_EQ(user.value("create_time", ""), user.value("update_time", "")) << "no update was written";
    EXPECT_EQ("", user.value("display_name", "?"));
}

TEST_F(AccountsEndpointTest, BannedAndDeletedUsersAreRefusedWithTheirOwnErrors) {
    auto signedIn = SignInDevice(Device);
    const std::string user = UserOf(signedIn);
    const std::string token = signedIn.body["token"];

    ASSERT_TRUE(Accounts().SetBanned(user, true));
    // The ban is checked on each way in: an existing token, a new sign-in and a refresh.
    for (const auto& answer : {GetAccount(token), SignInDevice(Device, false), Refresh(signedIn.body["refresh_token"])}) {
        EXPECT_EQ(403, answer.status);
        EXPECT_EQ(7, answer.Code());
        EXPECT_EQ("User account banned.", answer.Message());
    }
    ASSERT_TRUE(Accounts().SetBanned(user, false));
    // The token issued before the ban works again, so a ban blocks the sessions without ending
    // them.
    EXPECT_EQ(200, GetAccount(token).status);

    ASSERT_TRUE(Accounts().DeleteUser(user));
    // The token has not expired and its signature still holds, yet its user is gone. The answer is
    // therefore 404 and not the 401 of an invalid token.
    for (const auto& answer : {GetAccount(token), SignInDevice(Device, false)}) {
        EXPECT_EQ(404, answer.status);
        EXPECT_EQ(5, answer.Code());
        EXPECT_EQ("User not found", answer.Message());
    }
    EXPECT_EQ(0u, Accounts().Store().AccountCount());
    // Deleting a user who no longer exists reports false and does not throw.
    EXPECT_FALSE(Accounts().DeleteUser(user));
}

TEST_F(AccountsEndpointTest, ATokenExpiredOnTheServersClockIsRefreshedOnceWithItsRefreshToken) {
    auto signedIn = SignInDevice(Device);
    const std::string refreshToken = signedIn.body["refresh_token"];
    const std::string user = UserOf(signedIn);
    Advance(59s);
    EXPECT_EQ(200, GetAccount(signedIn.body["token"]).status);
    // The clock now stands exactly 60 s after the sign-in. The token is refused at that instant,
    // so its lifetime excludes the last second's end.
    Advance(1s);
    auto expired = GetAccount(signedIn.body["token"]);
    EXPECT_EQ(401, expired.status);
    EXPECT_EQ(16, expired.Code());
    EXPECT_EQ("Auth token invalid", expired.Message());

    // The auth token has expired, but the refresh token has its own longer lifetime and is sent
    // with the server key.
    auto refreshed = Refresh(refreshToken);
    ASSERT_EQ(200, refreshed.status) << refreshed.body.dump();
    EXPECT_EQ(user, UserOf(refreshed));
    // The first use replaced the refresh token, so the same text is refused although its 600 s are
    // not over.
    auto reused = Refresh(refreshToken);
    EXPECT_EQ(401, reused.status) << "a refresh token is good once";
    EXPECT_EQ("Refresh token invalid or expired.", reused.Message());

    // The second refresh token was issued at 60 s and lives 600 s, so at 661 s it is one second
    // too late.
    Advance(601s);
    auto late = Refresh(refreshed.body["refresh_token"]);
    EXPECT_EQ(401, late.status);
    EXPECT_EQ(16, late.Code());
    EXPECT_EQ("Refresh token invalid or expired.", late.Message());
}

TEST_F(AccountsEndpointTest, RevokedAndLoggedOutSessionsAreRefused) {
    auto first = SignInDevice(Device);
    auto second = SignInDevice(Device);
    // Two sign-ins of one device are two sessions, and both are counted. The checks below take the
    // auth token of one and the refresh token of the other, so both sessions must have ended.
    EXPECT_EQ(2u, Accounts().RevokeSessions(UserOf(first)));
    EXPECT_EQ(401, GetAccount(first.body["token"]).status);
    EXPECT_EQ(401, Refresh(second.body["refresh_token"]).status);

    // Revoking ends the sessions that exist and does not keep the user from signing in again.
    auto third = SignInDevice(Device);
    EXPECT_EQ(200, Send("POST", "/backend/v1/auth/logout", "{}", Bearer(third.body["token"])).status);
    EXPECT_EQ(401, GetAccount(third.body["token"]).status);
    // Logging out with the auth token also ends the refresh token of that session; otherwise the
    // client could renew it.
    EXPECT_EQ(401, Refresh(third.body["refresh_token"]).status);
}

TEST_F(AccountsEndpointTest, LinksAddIdentitiesOnceAndRefuseThoseOfAnotherAccount) {
    auto signedIn = SignInDevice(Device);
    const std::string token = signedIn.body["token"];
    EXPECT_EQ(200, Link(token, "device", {{"id", "second-device"}}).status);
    EXPECT_EQ(200, Link(token, "device", {{"id", "second-device"}}).status) << "already linked";
    EXPECT_EQ(200, Link(token, "custom", {{"id", "custom-7"}}).status);
    EXPECT_EQ(200, Link(token, "gameservice", {{"token", ServerCode("player-1")}}).status);
    auto account = GetAccount(token).body;
    // The first device leads, and the one linked twice appears once: repeating a link succeeds but
    // adds nothing.
    EXPECT_EQ(json::array({{{"id", Device}}, {{"id", "second-device"}}}), account["devices"]);
    EXPECT_EQ("custom-7", account.value("custom_id", ""));
    // The player named by the service's code is kept and shown under `google_id`.
    EXPECT_EQ("player-1", account["user"].value("google_id", ""));
    // `create=false` proves that the linked device leads to the existing account, since no account
    // could be made for it.
    EXPECT_EQ(UserOf(signedIn), UserOf(SignInDevice("second-device", false)));

    auto other = SignInDevice("other-device");
    // The identity belongs to the first account and is not moved, even though the caller holds a
    // valid token of its own.
    auto taken = Link(other.body["token"], "device", {{"id", Device}});
    EXPECT_EQ(409, taken.status);
    EXPECT_EQ(6, taken.Code());
    EXPECT_EQ("Identity is linked to another account.", taken.Message());
}

// The server stands in for the platform's game service: a device shows the key it keeps for
// its player and gets a code naming that player, which one sign-in takes before it expires.
TEST_F(AccountsEndpointTest, OnlyACodeTheServiceIssuedForTheKeysPlayerSignsInAndOnlyOnce) {
    const std::string key(64, 'a');
    auto issued = RequestCode(key);
    ASSERT_EQ(200, issued.status) << issued.body.dump();
    const std::string player = issued.body.value("player_id", "");
    // The player follows from the key alone, so a device that keeps its key is the same player
    // each time.
    EXPECT_EQ(Server::GameServiceCodes::PlayerOf(key), player);
    EXPECT_NE(player, RequestCode(std::string(64, 'b')).body.value("player_id", "")) << "another key, another player";
    const std::string code = issued.body.value("code", "");
    auto first = SignIn("gameservice", {{"token", code}}, true);
    ASSERT_EQ(200, first.status) << first.body.dump();
    EXPECT_EQ(player, GetAccount(first.body["token"]).body["user"].value("google_id", ""));
    // The account exists by now, so the refusal can only come from the used code.
    auto reused = SignIn("gameservice", {{"token", code}}, false);
    EXPECT_EQ(401, reused.status);
    EXPECT_EQ(16, reused.Code());
    EXPECT_EQ("Game service code invalid.", reused.Message());
    // A fresh code for the same key names the same player and leads back to the same account.
    EXPECT_EQ(UserOf(first), UserOf(SignIn("gameservice", {{"token", RequestCode(key).body.value("code", "")}}, false)));

    auto late = RequestCode(key).body.value("code", "");
    // One second past the code's lifetime. The code was never used, so its age is the only reason
    // to refuse it.
    Advance(seconds(Server::GameServiceCodes::Lifetime) + 1s);
    EXPECT_EQ(401, SignIn("gameservice", {{"token", late}}, false).status) << "expired";
    // A key is refused when it is empty, too short with 31 characters, too long with 129, holds a
    // letter that is no hexadecimal digit, or is written in capitals. The 64 lower-case characters
    // used above pass.
    for (const auto& bad : {std::string(), std::string(31, 'a'), std::string(64, 'g'), std::string(129, 'a'), std::string(64, 'A')}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(400, RequestCode(bad).status);
    }
    EXPECT_EQ(1u, Accounts().Store().AccountCount());
}

// A code made by the client, in the old form or forged in the new one, takes no account over.
TEST_F(AccountsEndpointTest, AClientMadeCodeIsRefusedAndReadsNoOnesSave) {
    auto victim = SignIn("gameservice", {{"token", ServerCode("victim-42")}}, true);
    ASSERT_EQ(200, victim.status);
    // Puts a save under the first player's account, so there is something that taking over the
    // account would reach.
    auto save = Send("PUT", "/backend/v2/storage",
                     json{{"objects", {{{"collection", "game_saves"}, {"key", "s1-header"}, {"value", R"({"level":9})"}}}}}.dump(),
                     Bearer(victim.body["token"]));
    ASSERT_EQ(200, save.status) << save.body.dump();

    std::string genuine = ServerCode("victim-42");
    std::string tampered = genuine;
    // Swaps one character in the middle and picks the replacement by what stands there, so the
    // code is certain to change.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    // The first two are put together without the server; the next two start from a genuine code
    // and spoil its middle or its last part; the last one is empty.
    const std::vector<std::string> forged = {
        "gsc1." + Hex("victim-42") + "." + std::string(32, 'a'),
        "gsc1." + Hex("victim-42") + ".0123456789abcdef0123456789abcdef",
        tampered,
        genuine.substr(0, genuine.rfind('.') + 1) + std::string(43, 'A'),
        "",
    };
    for (const auto& code : forged) {
        SCOPED_TRACE(code);
        // With `create=false` a forged code must not find the player's account, and with
        // `create=true` it must not make one.
        for (bool create : {false, true}) {
            auto refused = SignIn("gameservice", {{"token", code}}, create);
            EXPECT_EQ(401, refused.status);
            EXPECT_EQ(16, refused.Code());
        }
    }
    auto attacker = SignInDevice(Device);
    // Linking is the other route that takes such codes and has to verify them in the same way as
    // signing in.
    EXPECT_EQ(401, Link(attacker.body["token"], "gameservice", {{"token", forged[0]}}).status);
    EXPECT_EQ(2u, Accounts().Store().AccountCount()) << "the victim's and the attacker's own";
}

TEST_F(AccountsEndpointTest, AccountsAndTheSigningSecretSurviveARestartInAnOwnerOnlyFile) {
    auto signedIn = SignInDevice(Device);
    const std::string user = UserOf(signedIn);
    Restart();
    auto again = SignInDevice(Device, false);
    ASSERT_EQ(200, again.status);
    EXPECT_EQ(user, UserOf(again));
    // Tokens are checked against the signing secret, so this holds only if the secret was stored
    // and not made anew at the start.
    EXPECT_EQ(200, GetAccount(signedIn.body["token"]).status) << "tokens from before the restart still hold";
    // 0600 lets the owner read and write and gives no one else access; the file holds the signing
    // secret.
    EXPECT_EQ(0600, TestSupport::PermissionsOf(DatabaseFile().string()));
}

// The server stops rather than take over (or damage) a file it does not know.
TEST_F(AccountsEndpointTest, AFileThatIsNotThisServersDatabaseStopsItNamedAndUntouched) {
    // The running server has the database open, so it is stopped before the file is replaced.
    _server->Stop();
    // Builds a valid SQLite file with foreign content in place of the server's own. Closing the
    // handle releases the file before the server tries to open it.
    auto makeForeign = [&](const char* sql) {
        std::filesystem::remove(DatabaseFile());
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(DatabaseFile().c_str(), &db));
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
        sqlite3_close(db);
    };
    struct Case {
        const char* name;
        // Runs inside the loop, just before its case is checked: all cases use the same path, so
        // each one has to replace the file the last one left.
        std::function<void()> arrange;
        std::string message;
    };
    const std::string file = DatabaseFile().string();
    const Case cases[] = {
        {"text", [&] { std::ofstream(DatabaseFile()) << "player notes"; },
         "The file '" + file + "' is not a backend database of this server (file is not a database); it is left as it is."},
        {"another program's database", [&] { makeForeign("CREATE TABLE notes (text VARCHAR(10))"); },
         "The file '" + file + "' is not a backend database of this server (it holds other tables); it is left as it is."},
        {"a newer schema", [&] {
             makeForeign("CREATE TABLE backend_meta (name VARCHAR(64) PRIMARY KEY, value VARCHAR(512));"
                         "INSERT INTO backend_meta VALUES ('schema_version', '2')");
         },
         "The backend database '" + file + "' has schema version 2, newer than this server's 1; it is left as it is."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Content and permissions are recorded before the start, so even a change that the server
        // makes before it refuses would show.
        const std::string before = ReadFile(DatabaseFile());
        const int mode = TestSupport::PermissionsOf(file);
        // A server separate from the fixture's, which stays stopped. Constructing it must not
        // fail; the refusal is expected from `Start`.
        LocalServer server(Options());
        try {
            server.Start();
            ADD_FAILURE() << "started";
        } catch (const Platform::InvalidDataException& error) {
            EXPECT_EQ(c.message, error.Message());
        }
        EXPECT_EQ(before, ReadFile(DatabaseFile()));
        EXPECT_EQ(mode, TestSupport::PermissionsOf(file));
        // SQLite puts this file next to a database while it writes, so finding it would mean that
        // a write had begun.
        EXPECT_FALSE(std::filesystem::exists(file + "-journal"));
    }
}

TEST_F(AccountsEndpointTest, AnEmptyFileBecomesTheDatabase) {
    _server->Stop();
    std::filesystem::remove(DatabaseFile());
    // A file of length zero holds nothing that could be lost, so unlike the foreign files above it
    // is taken over and filled.
    std::ofstream(DatabaseFile()).close();
    Start();
    EXPECT_EQ(200, SignInDevice(Device).status);
}

// The journal shows who and how, never with what: no token, key or sign-in id in any entry.
TEST_F(AccountsEndpointTest, TheJournalNamesTheUserAndGzipButNoTokenKeyOrSignInId) {
    auto signedIn = SignInDevice(Device);
    const std::string token = signedIn.body["token"];
    const std::string user = UserOf(signedIn);
    // The header makes this the one request that asks for a compressed answer, and its journal
    // entry is expected to say "gzip".
    Send("POST", "/backend/v1/account/link/custom", R"({"id":"custom-secret-id"})", Bearer(token),
         {{"Accept-Encoding", "gzip"}});
    Refresh(signedIn.body["refresh_token"]);
    Send("POST", "/backend/v1/auth/device?create=false&username=ann", json{{"id", "unknown-device"}}.dump(), KeyAuth());

    auto entries = _server->Journal().Entries();
    // The sign-in, the account read inside `UserOf`, the link, the refresh and the refused sign-in
    // make five. The indexes below follow this order, so a further request above would shift them.
    ASSERT_EQ(5u, entries.size());
    for (const auto& entry : entries) {
        std::string all = entry.ToString();
        // The headers are added to the entry's own line, so a key or token left in a header is
        // found as well.
        for (const auto& [name, value] : entry.Headers) all += "\n" + name + ": " + value;
        SCOPED_TRACE(all);
        // The server key is searched for in plain form and as it travels in the Basic header,
        // because the encoded text gives the key away just as well.
        const std::vector<std::string> secrets = {token, signedIn.body["refresh_token"], ServerKey,
                                                  Platform::Base64::EncodeText(std::string(ServerKey) + ":"), Device,
                                                  "custom-secret-id", "unknown-device"};
        for (const auto& secret : secrets)
            EXPECT_EQ(std::string::npos, all.find(secret));
    }
    EXPECT_EQ("POST /backend/v1/auth/device?create=true -> 200 user " + user, entries[0].ToString());
    EXPECT_EQ("GET /backend/v1/account -> 200 user " + user, entries[1].ToString());
    EXPECT_EQ("POST /backend/v1/account/link/custom -> 200 gzip user " + user, entries[2].ToString());
    // The refresh request carries the server key and no bearer token, yet its entry names the user
    // to whom the refresh token belongs.
    EXPECT_EQ(user, entries[3].Details.UserId);
    // No user was found, so the line ends with the status. The query stays visible, but the device
    // id from the body does not.
    EXPECT_EQ("POST /backend/v1/auth/device?create=false&username=ann -> 404", entries[4].ToString());
}

TEST_F(AccountsEndpointTest, SwitchesFailARoutesNextCallsOrRefuseEveryConnection) {
    // The next two calls of this route get status 503, code 14 and this text; the third one is
    // served normally again.
    Accounts().FailNext("/backend/v1/auth/device", 2, 503, 14, "Try later.");
    for (int i = 0; i < 2; ++i) {
        auto failed = SignInDevice(Device);
        EXPECT_EQ(503, failed.status);
        EXPECT_EQ(14, failed.Code());
        EXPECT_EQ("Try later.", failed.Message());
    }
    EXPECT_EQ(0u, Accounts().Store().AccountCount()) << "a failed call does nothing";
    EXPECT_EQ(200, SignInDevice(Device).status);

    _server->SetRefuseConnections(true);
    // `Send` reports a failed connection as status 0. The body is then null, so only the status is
    // read.
    EXPECT_EQ(0, SignInDevice(Device).status) << "no answer at all";
    _server->SetRefuseConnections(false);
    EXPECT_EQ(200, SignInDevice(Device).status);
}

}  // namespace
