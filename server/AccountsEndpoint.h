#pragma once
// The game backend's sign-in, session and account routes, with the switches tests use to make
// the server refuse, fail, revoke, ban or forget.
//   POST /backend/v1/auth/{device|custom|gameservice|gamecenter}?create=true|false[&username=U]
//        server key (HTTP Basic, the key as user name); body {"id"} for device and custom,
//        {"token"} (a code of /gameservices/v1/code below) or the game-center fields; answers
//        {"token","refresh_token","created"}
//   POST /backend/v1/auth/refresh    server key; body {"refresh_token"}; a new pair of tokens
//   POST /backend/v1/auth/logout     bearer auth token; ends the session
//   GET  /backend/v1/account         bearer; {"user":{...},"custom_id","devices":[{"id"}]}
//   PUT  /backend/v1/account         bearer; body {"username","display_name","avatar_url","lang_tag",
//        "location","timezone"}, each optional: the given fields replace the stored ones
//   GET  /backend/v1/user?ids=I&usernames=U&facebook_ids=F   bearer; {"users":[{...}]}, the public
//        fields of each user found, at most 100 names in all
//   POST /backend/v1/rpc/{id}        bearer; body {"payload"} (optional text); {"id","payload"}.
//        Functions: "echo" answers the payload it was given, "fail" always fails (500/13)
//   POST /backend/v1/account/link/{device|custom|gameservice|gamecenter}   bearer; body as above
//   POST /gameservices/v1/code       the platform's game service, played by this server: body
//        {"player_key"}, the key a device keeps for its player (GameServiceCodes); answers
//        {"code","player_id"}, a code naming the key's player that one sign-in or link takes
//        within GameServiceCodes::Lifetime; no other code is accepted (401/16)
// Failures answer {"code","message"} with the HTTP status (codes as gRPC numbers them) and
// write nothing; a request that does not fit its route answers 400/3. Sign-in ids travel in bodies only, so no id, key or token reaches the journal.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/AccountStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Server {

class GameServiceCodes;
class ServerClock;
class SessionTokens;

struct BackendSettings {
    /// The key clients present to sign in and refresh; empty: every sign-in is refused.
    std::string ServerKey;
    std::chrono::seconds AuthTokenLifetime{3600};
    std::chrono::seconds RefreshTokenLifetime{7 * 24 * 3600};
};

/// Handlers run on the server's threads; the switches may be used from any thread.
class AccountsEndpoint {
public:
    static constexpr const char* Prefix = "/backend/v1";
    static constexpr const char* GameServicesCodePath = "/gameservices/v1/code";

    AccountsEndpoint(ServerClock& clock, BackendSettings settings);
    ~AccountsEndpoint();

    void Register(httplib::Server& server);
    /// Opens the store (SqliteAccountStore on `databaseFile`, in memory when empty); the routes
    /// answer 503 before. Throws what the store throws.
    void Open(const std::filesystem::path& databaseFile);
    /// The open store; InvalidOperationException before Open.
    IAccountStore& Store();
    /// The user of the request's bearer token when it is valid for a session still open (and
    /// noted for the journal); none otherwise, and before Open. For the other routes that need
    /// a live session.
    std::optional<std::string> AuthorizedUser(const httplib::Request& request);

    /// Who sent the request: the bearer of a valid auth token of an open session of an active
    /// user (noted in the journal); none for anyone else.
    struct Caller {
        std::string UserId;
        std::string SessionId;
        std::string Username;
    };
    std::optional<Caller> Authorize(const httplib::Request& request);
    /// Answers the request with the fault FailNext set for its path; false when there is none.
    bool TakeFault(const std::string& route, httplib::Response& response);

    // Switches for tests.
    /// The next `count` requests of `route` (a path, such as "/backend/v1/account" or
    /// "/backend/v1/rpc/echo") answer the status and {"code","message"} and do nothing else.
    void FailNext(const std::string& route, int count, int status, int code, std::string message);
    /// A code the game-services stand-in would give the player's device.
    std::string IssueGameServiceCode(const std::string& playerId);
    /// Ends every session of the user: their tokens are refused from now on.
    std::size_t RevokeSessions(const std::string& userId);
    bool SetBanned(const std::string& userId, bool banned);
    bool DeleteUser(const std::string& userId);

private:
    struct Fault {
        int remaining = 0;
        int status = 0;
        int code = 0;
        std::string message;
    };
    class Routes;

    ServerClock& _clock;
    BackendSettings _settings;
    std::mutex _mutex;
    std::unique_ptr<IAccountStore> _store;
    std::unique_ptr<SessionTokens> _tokens;
    std::unique_ptr<GameServiceCodes> _codes;
    std::map<std::string, Fault> _faults;
    std::shared_ptr<Routes> _routes;
};

}  // namespace Server
