/*
 * Answers the backend's HTTP requests for sign-in, sessions, profiles, identity links, a small
 * remote call and game-service codes. Register hangs the Routes handlers on the server, and each
 * request passes through the wrapper built in Add: a planned fault first, then the check for an
 * open store, then the handler, whose ApiError becomes the refusal sent back. Handlers check the
 * server key or the bearer token before they touch accounts in the store. Open must have run
 * before requests can be served, and both Open and Register before the endpoint can name the
 * caller of a request for other code.
 */
#include "server/AccountsEndpoint.h"

#include <httplib.h>
#include <openssl/crypto.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <tuple>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/SecureRandom.h"
#include "platform/data/Base64.h"
#include "server/BackendRefusals.h"
#include "server/GameServiceCodes.h"
#include "server/JournalNotes.h"
#include "server/ServerClock.h"
#include "server/SessionTokens.h"
#include "server/SqliteAccountStore.h"

namespace Server {
namespace {

using nlohmann::json;

using namespace GrpcCode;

// Counted in bytes, not characters, and shared by identity ids, user names, function names and the
// text fields read with Field.
constexpr std::size_t MaxIdLength = 128;
/// Names one users request may carry in all.
constexpr std::size_t MaxUsersPerRequest = 100;

// Refusals used by several handlers, each an HTTP status with the gRPC code and message that go
// into the answer. A throw copies them, so the constants themselves never change.
const ApiError AuthTokenInvalid{401, Unauthenticated, "Auth token invalid"};
const ApiError RefreshTokenInvalid{401, Unauthenticated, "Refresh token invalid or expired."};
const ApiError UserNotFound{404, NotFound, "User not found"};
const ApiError UserBanned{403, PermissionDenied, "User account banned."};
const ApiError ServerKeyInvalid{401, Unauthenticated, "Server key invalid."};
const ApiError BodyInvalid{400, InvalidArgument, "Request body could not be parsed."};
const ApiError CodeInvalid{401, Unauthenticated, "Game service code invalid."};
const ApiError GameCenterUnverifiable{501, Unimplemented, "Game center identities cannot be verified by this server."};
const ApiError IdentityTaken{409, AlreadyExists, "Identity is linked to another account."};

// Compares in a time that doesn't depend on where the texts first differ. The sizes are compared
// first because CRYPTO_memcmp reads the same number of bytes from both.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A header that is absent reads as empty, which then fails the callers' check of the scheme.
std::string Header(const httplib::Request& request, const char* name) {
    return request.has_header(name) ? request.get_header_value(name) : std::string();
}

std::string IsoTime(UnixSeconds seconds) {
    return ServerClock::ToIso8601(std::chrono::system_clock::time_point(std::chrono::seconds(seconds)));
}

/// What anyone may read of a user.
json PublicUserJson(const AccountRow& account) {
    return {{"id", account.UserId},          {"username", account.Username},
            {"display_name", account.DisplayName}, {"avatar_url", account.AvatarUrl},
            {"lang_tag", account.LangTag},   {"location", account.Location},
            {"timezone", account.Timezone},  {"metadata", account.Metadata},
            {"create_time", IsoTime(account.CreateTime)}, {"update_time", IsoTime(account.UpdateTime)}};
}

// The account as its owner sees it: the public fields plus the linked identities. Answers about
// other users are built from PublicUserJson alone, so a private field belongs here and not there.
json AccountJson(const AccountRow& account) {
    json devices = json::array();
    for (const auto& id : account.DeviceIds) devices.push_back({{"id", id}});
    json user = PublicUserJson(account);
    user["google_id"] = account.GameServiceId;
    user["gamecenter_id"] = account.GameCenterId;
    return {{"user", user}, {"custom_id", account.CustomId}, {"devices", devices}};
}

/// A function name of a remote call: letters, digits, '_', '.' and '-'.
bool IsRpcId(const std::string& id) {
    // The cast in the loop is needed because isalnum is undefined for negative values, which a
    // plain char may hold for bytes above 127.
    if (id.empty() || id.size() > MaxIdLength) return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

}  // namespace

/// The handlers: each answers from the store or throws an ApiError.
class AccountsEndpoint::Routes {
    friend class AccountsEndpoint;

public:
    explicit Routes(AccountsEndpoint& endpoint) : _e(endpoint) {}

    using Handler = std::function<void(Routes&, const httplib::Request&, httplib::Response&)>;
    enum class Method { Get, Post, Put };

    /// `route` may be a pattern; a fault is looked up by the request's path.
    void Add(httplib::Server& server, Method method, const std::string& route, Handler handler) {
        // The wrapper keeps a plain pointer to this Routes object, so the object must live as long
        // as the server can call it; the endpoint holds it in _routes for that.
        auto run = [this, handler](const httplib::Request& request, httplib::Response& response) {
            // Comes before the check of the store, so a planned fault is answered even while the
            // store is closed.
            if (_e.TakeFault(request.path, response)) return;
            // Only an ApiError is turned into a refusal here. Other exceptions, such as a database
            // failure, go on to the HTTP library.
            try {
                if (!_e._store) throw ApiError{503, Unavailable, "The backend store is not open."};
                handler(*this, request, response);
            } catch (const ApiError& error) {
                Refuse(response, error.status, error.code, error.message);
            }
        };
        switch (method) {
            case Method::Get: server.Get(route, run); break;
            case Method::Post: server.Post(route, run); break;
            case Method::Put: server.Put(route, run); break;
        }
    }

    // Finds the account the identity names, or makes it when the request says create=true, and
    // opens a new session for it. The server key, the flag and the user name are checked before
    // Identity runs, because Identity uses up a one-time code: a request with a malformed
    // parameter leaves its code unspent.
    void SignIn(IdentityKind kind, const httplib::Request& request, httplib::Response& response) {
        RequireServerKey(request);
        bool create = CreateFlag(request);
        std::string username = request.has_param("username") ? request.get_param_value("username") : std::string();
        // An absent user name is fine and leads to a generated one for a new account; one that is
        // present but empty is refused.
        if (request.has_param("username") && (username.empty() || username.size() > MaxIdLength))
            throw ApiError{400, InvalidArgument, "Invalid username."};
        std::string id = Identity(kind, Body(request));
        auto& store = *_e._store;
        auto userId = store.FindUser(kind, id);
        bool created = false;
        if (!userId) {
            if (!create) throw UserNotFound;
            userId = CreateAccount(kind, id, username);
            created = true;
        }
        // Reads the stored row for old and new accounts alike. It can be missing if the account
        // was deleted after the lookup above.
        auto account = store.FindAccount(*userId);
        if (!account) throw UserNotFound;
        // Checked before NewSession, so a banned user leaves no session row behind.
        if (account->Banned) throw UserBanned;
        auto tokens = NewSession(*account);
        tokens["created"] = created;
        JournalNotes::SetUserId(account->UserId);
        response.set_content(tokens.dump(), "application/json");
    }

    // Trades a refresh token for a new pair of tokens within the same session. The token must be
    // of the refresh kind, unexpired, and belong to an open session of the same user.
    void Refresh(const httplib::Request& request, httplib::Response& response) {
        RequireServerKey(request);
        auto body = Body(request);
        auto token = body.find("refresh_token");
        if (token == body.end() || !token->is_string()) throw RefreshTokenInvalid;
        auto claims = _e._tokens->Verify(token->get<std::string>(), SessionTokens::RefreshKind);
        // The second of expiry itself no longer counts: a token that expires at 1000 is refused at
        // 1000.
        if (!claims || claims->Expires <= Now()) throw RefreshTokenInvalid;
        auto account = ActiveAccount(claims->UserId);
        auto session = _e._store->FindSession(claims->SessionId);
        if (!session || session->Revoked || session->UserId != claims->UserId) throw RefreshTokenInvalid;
        std::string refreshId = Platform::Guid::NewGuid();
        // The full lifetime starts again from now, so a session that keeps refreshing doesn't run
        // out. The same value goes into the store and into the new token.
        UnixSeconds refreshExpires = Now() + _e._settings.RefreshTokenLifetime.count();
        // A refresh token is good once: the rotation fails for one used before.
        if (!_e._store->RotateRefresh(session->SessionId, claims->RefreshId, refreshId, refreshExpires))
            throw RefreshTokenInvalid;
        JournalNotes::SetUserId(account.UserId);
        response.set_content(Tokens(account, session->SessionId, refreshId, refreshExpires).dump(), "application/json");
    }

    // Closes the session of this token only; the user's other sessions stay open. Its unexpired
    // tokens stop working too, since Authorize and Refresh both look at the session.
    void Logout(const httplib::Request& request, httplib::Response& response) {
        auto claims = Authorize(request);
        _e._store->RevokeSession(claims.SessionId);
        response.set_content("{}", "application/json");
    }

    void GetAccount(const httplib::Request& request, httplib::Response& response) {
        auto claims = Authorize(request);
        // The account is read separately from the session check in Authorize, so it is tested once
        // more: it may have been deleted or banned between the two calls.
        response.set_content(AccountJson(ActiveAccount(claims.UserId)).dump(), "application/json");
    }

    // Gathers the changes and sends them to the store in one call, after all the fields have
    // passed, so one invalid field means nothing is written.
    void UpdateAccount(const httplib::Request& request, httplib::Response& response) {
        auto claims = Authorize(request);
        auto body = Body(request);
        AccountChanges changes;
        // Name in the request, where the value goes, the largest size in bytes, and whether it may
        // be empty. An empty "location" clears the stored one, while an empty "username" is
        // refused.
        const std::tuple<const char*, std::optional<std::string>*, std::size_t, bool> fields[] = {
            {"username", &changes.Username, MaxIdLength, false},  {"display_name", &changes.DisplayName, 255, true},
            {"avatar_url", &changes.AvatarUrl, 512, true},        {"lang_tag", &changes.LangTag, 18, true},
            {"location", &changes.Location, 255, true},           {"timezone", &changes.Timezone, 255, true}};
        for (const auto& [name, field, limit, mayBeEmpty] : fields) {
            auto it = body.find(name);
            // A field that is absent or null leaves its optional unset, which tells the store to
            // keep the old value.
            if (it == body.end() || it->is_null()) continue;
            // The type is tested first because get<std::string>() on another type throws the JSON
            // library's own exception, which the wrapper in Add doesn't turn into a refusal.
            if (!it->is_string() || it->get<std::string>().size() > limit || (!mayBeEmpty && it->get<std::string>().empty()))
                throw ApiError{400, InvalidArgument, std::string("Invalid field '") + name + "'."};
            *field = it->get<std::string>();
        }
        switch (_e._store->UpdateAccount(claims.UserId, changes, Now())) {
            case UpdateResult::Updated: break;
            case UpdateResult::NotFound: throw UserNotFound;
            case UpdateResult::UsernameTaken: throw ApiError{409, AlreadyExists, "Username is already in use."};
        }
        response.set_content("{}", "application/json");
    }

    void GetUsers(const httplib::Request& request, httplib::Response& response) {
        // Called for its checks alone: it throws unless the caller is signed in.
        Authorize(request);
        std::vector<std::string> ids, usernames;
        // This server keeps no social network's ids: those find nobody.
        const std::pair<const char*, std::vector<std::string>*> lists[] = {
            {"ids", &ids}, {"usernames", &usernames}, {"facebook_ids", nullptr}};
        std::size_t names = 0;
        for (auto [key, list] : lists) {
            const auto count = request.get_param_value_count(key);
            // The limit is on the sum over the three lists, and is tested before the values of a
            // list are read: 60 ids with 41 user names make 101 and are refused.
            names += count;
            if (names > MaxUsersPerRequest) throw ApiError{400, InvalidArgument, "Too many users requested."};
            for (std::size_t i = 0; i < count; ++i) {
                auto value = request.get_param_value(key, i);
                if (value.empty() || value.size() > MaxIdLength)
                    throw ApiError{400, InvalidArgument, std::string("Invalid value of '") + key + "'."};
                // The values of a list without a target are still counted and checked, then
                // dropped.
                if (list) list->push_back(std::move(value));
            }
        }
        json users = json::array();
        for (const auto& account : _e._store->FindAccounts(ids, usernames)) users.push_back(PublicUserJson(account));
        response.set_content(json{{"users", users}}.dump(), "application/json");
    }

    // Knows two functions: "echo" returns the payload it was given, and "fail" always answers with
    // an internal error. Other well-formed names get 404.
    void Rpc(const httplib::Request& request, httplib::Response& response) {
        Authorize(request);
        // The first group of the route's pattern holds the function name.
        const std::string id = request.matches.size() > 1 ? request.matches[1].str() : std::string();
        if (!IsRpcId(id)) throw ApiError{400, InvalidArgument, "Invalid function id."};
        auto body = Body(request);
        auto payload = body.find("payload");
        if (payload != body.end() && !payload->is_string()) throw ApiError{400, InvalidArgument, "Invalid field 'payload'."};
        if (id == "fail") throw ApiError{500, Internal, "The remote call failed."};
        if (id != "echo") throw ApiError{404, NotFound, "RPC function not found"};
        json answer = {{"id", id}};
        // Without a payload in the request the answer holds the id alone.
        if (payload != body.end()) answer["payload"] = *payload;
        response.set_content(answer.dump(), "application/json");
    }

    /// The game-services stand-in: a code for the player of the key the device keeps.
    void IssueGameServiceCode(const httplib::Request& request, httplib::Response& response) {
        auto body = Body(request);
        auto key = body.find("player_key");
        // A key that is missing, is not a string or names no player ends in the same refusal.
        auto player = key != body.end() && key->is_string() ? GameServiceCodes::PlayerOf(key->get<std::string>()) : std::nullopt;
        if (!player) throw ApiError{400, InvalidArgument, "Invalid field 'player_key'."};
        response.set_content(json{{"code", _e._codes->Issue(*player, Now())}, {"player_id", *player}}.dump(), "application/json");
    }

    // Authorize runs before Identity, so a request that isn't signed in can't use up a one-time
    // code. An identity already linked to this same account counts as success; only one owned by
    // another account is refused.
    void Link(IdentityKind kind, const httplib::Request& request, httplib::Response& response) {
        auto claims = Authorize(request);
        std::string id = Identity(kind, Body(request));
        if (_e._store->Link(claims.UserId, kind, id) == LinkResult::OwnedByAnother) throw IdentityTaken;
        response.set_content("{}", "application/json");
    }

private:
    // Whole seconds on the endpoint's clock, the unit of the store's times and of the expiry times
    // in tokens.
    UnixSeconds Now() const {
        return std::chrono::duration_cast<std::chrono::seconds>(_e._clock.Now().time_since_epoch()).count();
    }

    // Reads the key from HTTP Basic credentials, as the part before the first colon: "abc:" and
    // "abc:xyz" both give "abc", and text without a colon is taken whole.
    void RequireServerKey(const httplib::Request& request) const {
        const std::string header = Header(request, "Authorization");
        constexpr std::string_view scheme = "Basic ";
        // With no key configured, every request that needs one is refused. This also keeps
        // credentials that can't be decoded, which become an empty text below, from ever equalling
        // the configured key.
        if (_e._settings.ServerKey.empty() || header.compare(0, scheme.size(), scheme) != 0) throw ServerKeyInvalid;
        auto decoded = Platform::Base64::TryDecode(header.substr(scheme.size()));
        std::string credentials = decoded ? std::string(decoded->begin(), decoded->end()) : std::string();
        std::string key = credentials.substr(0, credentials.find(':'));
        if (!SameText(key, _e._settings.ServerKey)) throw ServerKeyInvalid;
    }

    // Absent means false. Only the exact texts "true" and "false" are accepted, so "1" or "True"
    // is refused.
    static bool CreateFlag(const httplib::Request& request) {
        if (!request.has_param("create")) return false;
        auto value = request.get_param_value("create");
        if (value != "true" && value != "false") throw ApiError{400, InvalidArgument, "Invalid create flag."};
        return value == "true";
    }

    static json Body(const httplib::Request& request) {
        // Parsing with exceptions off gives a discarded value for bad text. That isn't an object,
        // so malformed, empty and non-object bodies all end in the same refusal.
        auto body = json::parse(request.body, nullptr, false);
        if (!body.is_object()) throw BodyInvalid;
        return body;
    }

    // A required text field, neither empty nor longer than MaxIdLength. Identity also calls it
    // just for the check and ignores the result.
    static std::string Field(const json& body, const char* name) {
        auto it = body.find(name);
        if (it == body.end() || !it->is_string() || it->get<std::string>().empty() ||
            it->get<std::string>().size() > MaxIdLength)
            throw ApiError{400, InvalidArgument, std::string("Invalid field '") + name + "'."};
        return it->get<std::string>();
    }

    /// The id the request signs in or links with.
    std::string Identity(IdentityKind kind, const json& body) {
        switch (kind) {
            case IdentityKind::Device:
            case IdentityKind::Custom: return Field(body, "id");
            case IdentityKind::GameService: {
                // Only a code this server issued names a player, and only once.
                auto token = body.find("token");
                auto code = token != body.end() && token->is_string() ? _e._codes->Verify(token->get<std::string>(), Now())
                                                                       : std::nullopt;
                // The order matters: a nonce is recorded only for a code that has passed Verify.
                // It is kept for the lifetime of a code, so a second use within that time is
                // found.
                if (!code || !_e._store->UseOneTimeCode(code->Nonce, Now(), GameServiceCodes::Lifetime.count()))
                    throw CodeInvalid;
                // The player comes from the verified code, not from a field the request could set
                // freely.
                return code->PlayerId;
            }
            case IdentityKind::GameCenter:
                // Malformed requests get 400 here, so the 501 below is left for those with all
                // their fields in place.
                for (const char* name : {"bundle_id", "player_id", "public_key_url", "salt", "signature"}) Field(body, name);
                if (!body.contains("timestamp_seconds") || !body["timestamp_seconds"].is_number_integer())
                    throw ApiError{400, InvalidArgument, "Invalid field 'timestamp_seconds'."};
                // Checking the signature needs the other platform's key service, which this
                // server cannot reach: no account is ever made or linked from unverified fields.
                throw GameCenterUnverifiable;
        }
        // Reached only by a kind that has no case above.
        throw BodyInvalid;
    }

    // Makes the account under a fresh id and returns that id. Each pass of the loop tries a new id
    // and, when no name was asked for, a new random name.
    std::string CreateAccount(IdentityKind kind, const std::string& id, const std::string& username) {
        auto& store = *_e._store;
        // An early answer for the common case. The name can still be taken before the insert, so
        // the result of the store's CreateAccount decides.
        if (!username.empty() && store.UsernameTaken(username))
            throw ApiError{409, AlreadyExists, "Username is already in use."};
        for (;;) {
            AccountRow account;
            account.UserId = Platform::Guid::NewGuid();
            account.Username = username.empty() ? "player" + Platform::SecureRandom::HexText(5) : username;
            account.CreateTime = account.UpdateTime = Now();
            if (kind == IdentityKind::Custom) account.CustomId = id;
            if (store.CreateAccount(account, kind, id)) return account.UserId;
            // A name the user chose can't be swapped for another, so the request is refused; a
            // generated one that collided is simply drawn again.
            if (!username.empty()) throw ApiError{409, AlreadyExists, "Username is already in use."};
        }
    }

    // The account, on condition that it exists and isn't banned; throws the matching refusal
    // otherwise.
    AccountRow ActiveAccount(const std::string& userId) {
        auto account = _e._store->FindAccount(userId);
        if (!account) throw UserNotFound;
        if (account->Banned) throw UserBanned;
        return *account;
    }

public:
    /// The claims of the request's bearer token, a valid one of a session still open.
    TokenClaims Authorize(const httplib::Request& request) {
        const std::string header = Header(request, "Authorization");
        constexpr std::string_view scheme = "Bearer ";
        if (header.compare(0, scheme.size(), scheme) != 0) throw AuthTokenInvalid;
        // Asking for the auth kind keeps a refresh token, which is signed by the same object, from
        // being accepted as a bearer token.
        auto claims = _e._tokens->Verify(std::string_view(header).substr(scheme.size()), SessionTokens::AuthKind);
        if (!claims || claims->Expires <= Now()) throw AuthTokenInvalid;
        // One look at the store: every signed-in request of the server asks it.
        auto check = _e._store->CheckSession(claims->UserId, claims->SessionId);
        // Because the store is asked each time, a ban, a deletion or a revoked session takes
        // effect on the next request, even though the token itself hasn't expired.
        if (!check) throw UserNotFound;
        if (check->Banned) throw UserBanned;
        if (!check->SessionOpen) throw AuthTokenInvalid;
        JournalNotes::SetUserId(claims->UserId);
        return *claims;
    }

private:

    // Issues the two tokens of a session. The auth token has no refresh id and expires after its
    // own lifetime from now. The refresh token carries the id and expiry given, which must be
    // those the store holds for the session, or the next refresh fails.
    json Tokens(const AccountRow& account, const std::string& sessionId, const std::string& refreshId,
                UnixSeconds refreshExpires) const {
        TokenClaims auth{SessionTokens::AuthKind, sessionId, account.UserId, account.Username, {},
                         Now() + _e._settings.AuthTokenLifetime.count()};
        TokenClaims refresh{SessionTokens::RefreshKind, sessionId, account.UserId, account.Username, refreshId,
                            refreshExpires};
        return {{"token", _e._tokens->Issue(auth)}, {"refresh_token", _e._tokens->Issue(refresh)}};
    }

    json NewSession(const AccountRow& account) {
        // The fields follow the order of SessionRow: session id, user id, refresh id, refresh
        // expiry, not revoked, creation time. The row is stored before its tokens are issued, so a
        // token never names a session the store doesn't know.
        SessionRow session{Platform::Guid::NewGuid(), account.UserId, Platform::Guid::NewGuid(),
                           Now() + _e._settings.RefreshTokenLifetime.count(), false, Now()};
        _e._store->CreateSession(session);
        return Tokens(account, session.SessionId, session.RefreshId, session.RefreshExpires);
    }

    AccountsEndpoint& _e;
};

AccountsEndpoint::AccountsEndpoint(ServerClock& clock, BackendSettings settings)
    : _clock(clock), _settings(std::move(settings)) {}

// Defined here because a unique_ptr needs the complete type to destroy what it holds, and this
// file includes those types.
AccountsEndpoint::~AccountsEndpoint() = default;

// Opens the store and builds what depends on it, in order: the token signer needs the secret kept
// in the store, and the codes need the signer. Since the secret stays with the store, tokens
// issued earlier still verify after the same file is opened again. _store is set last, because the
// handlers take it as the sign that the endpoint is open.
void AccountsEndpoint::Open(const std::filesystem::path& databaseFile) {
    auto store = std::make_unique<SqliteAccountStore>(databaseFile);
    _tokens = std::make_unique<SessionTokens>(store->SigningSecret());
    _codes = std::make_unique<GameServiceCodes>(*_tokens);
    _store = std::move(store);
}

// For callers inside the program, so a closed store is an InvalidOperationException here and not
// an HTTP refusal.
IAccountStore& AccountsEndpoint::Store() {
    if (!_store) throw Platform::InvalidOperationException("The backend store is not open.");
    return *_store;
}

// The id of the signed-in user, or none for whatever reason the request was refused. Failures of
// the database aren't caught and still reach the caller.
std::optional<std::string> AccountsEndpoint::AuthorizedUser(const httplib::Request& request) {
    if (!_store || !_routes) return std::nullopt;
    try {
        return _routes->Authorize(request).UserId;
    } catch (const ApiError&) {
        return std::nullopt;
    }
}

// Adds all the routes to the server, whose wrappers point at the Routes object and, through it, at
// this endpoint. The endpoint must therefore outlive the server's use of them.
void AccountsEndpoint::Register(httplib::Server& server) {
    auto routes = std::make_shared<Routes>(*this);
    const std::string p = Prefix;
    const std::pair<const char*, IdentityKind> kinds[] = {{"device", IdentityKind::Device},
                                                          {"custom", IdentityKind::Custom},
                                                          {"gameservice", IdentityKind::GameService},
                                                          {"gamecenter", IdentityKind::GameCenter}};
    using Method = Routes::Method;
    // Each kind gets two routes, one to sign in and one to link, eight in all. The lambdas copy
    // `kind`, since the loop variable is gone when a request arrives.
    for (auto [name, kind] : kinds) {
        routes->Add(server, Method::Post, p + "/auth/" + name,
                    [kind](Routes& r, const httplib::Request& q, httplib::Response& a) { r.SignIn(kind, q, a); });
        routes->Add(server, Method::Post, p + "/account/link/" + name,
                    [kind](Routes& r, const httplib::Request& q, httplib::Response& a) { r.Link(kind, q, a); });
    }
    routes->Add(server, Method::Post, p + "/auth/refresh", &Routes::Refresh);
    routes->Add(server, Method::Post, p + "/auth/logout", &Routes::Logout);
    routes->Add(server, Method::Get, p + "/account", &Routes::GetAccount);
    routes->Add(server, Method::Put, p + "/account", &Routes::UpdateAccount);
    routes->Add(server, Method::Get, p + "/user", &Routes::GetUsers);
    // The group matches a single path segment: "/rpc/echo" gives "echo", while "/rpc/a/b" doesn't
    // match.
    routes->Add(server, Method::Post, p + R"(/rpc/([^/]+))", &Routes::Rpc);
    routes->Add(server, Method::Post, GameServicesCodePath, &Routes::IssueGameServiceCode);
    // Kept for the calls to Authorize from outside the routes as well, which answer none until
    // this is set.
    _routes = routes;
}

// Answers with the fault planned for this path, if one is left, and counts it down. With a count
// of 2, two requests are refused and the third is served as usual. The lock keeps requests on
// different threads from taking the same one twice.
bool AccountsEndpoint::TakeFault(const std::string& route, httplib::Response& response) {
    std::lock_guard lock(_mutex);
    auto it = _faults.find(route);
    if (it == _faults.end() || it->second.remaining <= 0) return false;
    --it->second.remaining;
    Refuse(response, it->second.status, it->second.code, it->second.message);
    return true;
}

// Plans refusals for the next `count` requests to this exact path, replacing an earlier plan for
// it; a count of 0 cancels one. For a route with a pattern, give the path as requested, with the
// function name filled in.
void AccountsEndpoint::FailNext(const std::string& route, int count, int status, int code, std::string message) {
    std::lock_guard lock(_mutex);
    _faults[route] = Fault{count, status, code, std::move(message)};
}

std::optional<AccountsEndpoint::Caller> AccountsEndpoint::Authorize(const httplib::Request& request) {
    if (!_store || !_routes) return std::nullopt;
    try {
        auto claims = _routes->Authorize(request);
        // The user name comes from the token, so after a rename it stays the old one until new
        // tokens are issued.
        return Caller{claims.UserId, claims.SessionId, claims.Username};
    } catch (const ApiError&) {
        return std::nullopt;
    }
}

// Issues a code for a player id given directly, without the player key the route asks for. It
// reads the same clock as the handlers, so the code's age is measured consistently when it is
// used.
std::string AccountsEndpoint::IssueGameServiceCode(const std::string& playerId) {
    if (!_codes) throw Platform::InvalidOperationException("The backend store is not open.");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(_clock.Now().time_since_epoch()).count();
    return _codes->Issue(playerId, now);
}

// These three go through Store(), so they throw while the store isn't open.
std::size_t AccountsEndpoint::RevokeSessions(const std::string& userId) { return Store().RevokeSessions(userId); }
bool AccountsEndpoint::SetBanned(const std::string& userId, bool banned) { return Store().SetBanned(userId, banned); }
bool AccountsEndpoint::DeleteUser(const std::string& userId) { return Store().DeleteUser(userId); }

}  // namespace Server
