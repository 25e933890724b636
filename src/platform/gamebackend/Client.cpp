/*
 * Turns each backend operation into an HTTP request with a JSON body and its answer into a record.
 * Signing in and refreshing go straight to SendAsync with the server key; account, link, user and
 * remote calls go through SessionCallAsync, which first renews a session close to expiry and then
 * sends its bearer token. SendAsync is the one way out to the adapter and wraps each request in
 * the retry logic. Sessions are shared objects renewed in place, so whoever holds one sees the new
 * tokens.
 */
#include "platform/gamebackend/Client.h"

#include <nlohmann/json.hpp>

#include "platform/data/Base64.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/ApiJson.h"
#include "platform/gamebackend/RetryInvoker.h"
#include "platform/http/HttpClient.h"

namespace Platform::GameBackend {
namespace {

using nlohmann::json;
using namespace ApiJson;

// Used for sign-in, refresh and logout, whose paths are given without a version.
constexpr const char* Prefix = "/backend/v1";
/// Calls of the signed-in user name their path below it, version first ("/v1/account").
constexpr const char* Root = "/backend";

// JSON strings must be valid UTF-8 and dump throws on anything else, so raw bytes travel as Base64
// text.
std::string BytesText(const std::string& bytes) {
    return Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// An answer without a usable token is reported as unreadable data, the same failure ParseAnswer
// gives for a body that is no JSON object, so callers handle one exception type for both. A
// missing "created" counts as false.
std::shared_ptr<Session> SessionOf(const std::string& body) {
    auto answer = ParseAnswer(body);
    try {
        auto session = Session::Restore(Text(answer, "token"), Text(answer, "refresh_token"));
        if (!session) throw FormatException("The answer holds no session token.");
        auto created = answer.find("created");
        session->SetCreated(created != answer.end() && created->is_boolean() && created->get<bool>());
        return session;
    } catch (const FormatException& error) {
        throw WebTransportException(WebTransportStatus::DataProcessingError, error.Message());
    }
}

// Tolerates gaps: a missing or mistyped user leaves an empty record, and device entries that are
// not objects are skipped. Only a body that is no JSON object throws.
std::shared_ptr<ApiAccount> AccountOf(const std::string& body) {
    auto answer = ParseAnswer(body);
    auto account = std::make_shared<ApiAccount>();
    if (auto user = answer.find("user"); user != answer.end() && user->is_object()) account->User = UserOf(*user);
    account->CustomId = Text(answer, "custom_id");
    if (auto devices = answer.find("devices"); devices != answer.end() && devices->is_array()) {
        for (const auto& device : *devices)
            if (device.is_object()) account->Devices.push_back({Text(device, "id")});
    }
    return account;
}

std::shared_ptr<ApiUsers> UsersOf(const std::string& body) {
    auto answer = ParseAnswer(body);
    auto users = std::make_shared<ApiUsers>();
    if (auto list = answer.find("users"); list != answer.end() && list->is_array()) {
        for (const auto& user : *list)
            if (user.is_object()) users->Users.push_back(UserOf(user));
    }
    return users;
}

std::shared_ptr<ApiRpc> RpcOf(const std::string& body) {
    auto answer = ParseAnswer(body);
    return std::make_shared<ApiRpc>(ApiRpc{Text(answer, "id"), Text(answer, "payload")});
}

// Takes salt and signature as raw bytes and encodes them itself, so callers must not encode them
// beforehand. Every inner pair starts with a string, which is what makes the JSON library build an
// object here and not an array of arrays.
json GameCenterBody(std::string bundleId, std::string playerId, std::string publicKeyUrl, const std::string& salt,
                    const std::string& signature, std::uint64_t timestampSeconds) {
    return {{"bundle_id", std::move(bundleId)},       {"player_id", std::move(playerId)},
            {"public_key_url", std::move(publicKeyUrl)}, {"salt", BytesText(salt)},
            {"signature", BytesText(signature)},      {"timestamp_seconds", timestampSeconds}};
}

void RequireSession(const std::shared_ptr<Session>& session) {
    if (!session) throw ArgumentNullException("session");
}

}  // namespace

Client::Client(std::string scheme, std::string host, int port, std::string serverKey, std::shared_ptr<IHttpAdapter> adapter,
               bool autoRefreshSession)
    : _scheme(std::move(scheme)),
      _host(std::move(host)),
      _port(port),
      _serverKey(std::move(serverKey)),
      _adapter(std::move(adapter)),
      _autoRefreshSession(autoRefreshSession) {
    // Tests the member because the parameter has been moved from. SetLogger and SendAsync use the
    // adapter without a check and rely on this one.
    if (!_adapter) throw ArgumentNullException("adapter");
}

void Client::SetLogger(std::shared_ptr<ILogger> logger) {
    _logger = std::move(logger);
    _adapter->SetLogger(_logger);
}

std::string Client::BaseUri() const { return _scheme + "://" + _host + ":" + std::to_string(_port); }

// The socket gets the logger set at this moment; a later SetLogger is passed on to the adapter
// only.
std::shared_ptr<Socket> Client::NewSocket(bool useMainThread) const {
    return std::make_shared<Socket>(BaseUri(), useMainThread, _logger);
}

std::string Client::Escape(const std::string& text) { return Http::HttpClient::EscapeUrl(text); }

// Escapes the query but takes the path as it is, so a caller that puts free text into the path
// must escape it first, as RpcAsync does. Order and repeated keys are kept: ids a and b give
// "?ids=a&ids=b".
std::string Client::Uri(const std::string& path, const Query& query) const {
    std::string uri = BaseUri() + path;
    for (std::size_t i = 0; i < query.size(); ++i)
        uri += (i == 0 ? "?" : "&") + Escape(query[i].first) + "=" + Escape(query[i].second);
    return uri;
}

// HTTP Basic credentials with the server key as user name and an empty password, hence the
// trailing colon: the key "ab" becomes "ab:" and is sent as "Basic YWI6".
std::string Client::BasicCredentials() const { return "Basic " + Base64::EncodeText(_serverKey + ":"); }

// Builds the address once, then gives the retry logic a function that makes one attempt. That
// function holds a plain pointer to this client, so the client must outlive the returned task. The
// session may be null only with server-key credentials, since the other kind dereferences it.
Task<std::string> Client::SendAsync(Http::HttpMethod method, std::string path, Query query, std::string body,
                                    Credentials credentials, std::shared_ptr<Session> session, Retry retry,
                                    CancellationToken token) {
    // Each attempt builds its request anew, with the session's token as it is then.
    auto attempt = [this, method, uri = Uri(path, query), body = std::move(body), credentials, session = std::move(session),
                    token] {
        // The address and body are copied, not moved, because a further attempt needs them again.
        AdapterRequest request{method, uri, {}, body, _timeout};
        request.Headers.emplace_back("Authorization", credentials == Credentials::ServerKey
                                                          ? BasicCredentials()
                                                          : "Bearer " + session->AuthToken());
        return _adapter->SendAsync(std::move(request), token);
    };
    // Retry settings given for the call replace the client's global ones.
    return RetryInvoker::InvokeAsync(std::move(attempt), retry ? *retry : _globalRetry, token);
}

// Renews the session when its token would have expired by now plus the margin. Were the margin 60,
// a token ending at 1000 would be left alone at 900 and renewed at 950. Once the refresh token
// itself has expired nothing is tried, and the call goes on with the token it has.
Task<void> Client::RefreshIfDueAsync(std::shared_ptr<Session> session, CancellationToken token) {
    const std::int64_t now = Session::UnixNow();
    if (!_autoRefreshSession || !session->HasExpired(now + AutoRefreshMarginSeconds) || session->HasRefreshExpired(now))
        co_return;
    // Uses the global retry settings, not those of the call that triggered the refresh.
    auto refreshing = SessionRefreshAsync(session, std::nullopt, token);
    auto refreshed = co_await refreshing;
    // Copies the new tokens into the caller's object instead of replacing it, so every holder of
    // this session goes on with them. A refresh that throws never gets here and leaves the old
    // tokens in place.
    session->Update(refreshed->AuthToken(), refreshed->RefreshToken());
}

// Shared by all the sign-in methods; `kind` becomes the last part of the path, unescaped, and is a
// fixed word in each caller. The "create" flag is sent whether true or false, the user name only
// when it is not empty.
Task<std::shared_ptr<Session>> Client::SignInAsync(std::string kind, std::string body, std::string username, bool create,
                                                   Retry retry, CancellationToken token) {
    Query query{{"create", create ? "true" : "false"}};
    if (!username.empty()) query.emplace_back("username", std::move(username));
    auto sending = SendAsync(Http::HttpMethod::Post, std::string(Prefix) + "/auth/" + kind, std::move(query),
                             std::move(body), Credentials::ServerKey, nullptr, std::move(retry), token);
    auto answer = co_await sending;
    co_return SessionOf(answer);
}

// The common path of calls made for a signed-in user. The refresh has to finish before sending,
// because the first attempt reads the token from the session. Paths carry their own version:
// "/v1/account" is sent as "/backend/v1/account".
Task<std::string> Client::SessionCallAsync(Http::HttpMethod method, std::string path, Query query, std::string body,
                                           std::shared_ptr<Session> session, Retry retry, CancellationToken token) {
    RequireSession(session);
    auto refreshing = RefreshIfDueAsync(session, token);
    co_await refreshing;
    auto sending = SendAsync(method, std::string(Root) + path, std::move(query), std::move(body), Credentials::Session,
                             session, std::move(retry), token);
    co_return co_await std::move(sending);
}

// Drops the body of the answer: a link that completes without an exception has succeeded.
Task<void> Client::LinkAsync(std::string kind, std::string body, std::shared_ptr<Session> session, Retry retry,
                             CancellationToken token) {
    auto sending = SessionCallAsync(Http::HttpMethod::Post, "/v1/account/link/" + kind, {}, std::move(body),
                                    std::move(session), std::move(retry), token);
    co_await sending;
}

Task<std::shared_ptr<Session>> Client::AuthenticateDeviceAsync(std::string id, std::string username, bool create,
                                                               Retry retry, CancellationToken token) {
    // The double braces matter: they give the object {"id": ...}, where single ones would give a
    // two-element array. This is no coroutine, so an id that is not valid UTF-8 makes dump throw
    // straight from the call, before there is a task.
    return SignInAsync("device", json{{"id", std::move(id)}}.dump(), std::move(username), create, std::move(retry), token);
}

Task<std::shared_ptr<Session>> Client::AuthenticateCustomAsync(std::string id, std::string username, bool create,
                                                               Retry retry, CancellationToken token) {
    return SignInAsync("custom", json{{"id", std::move(id)}}.dump(), std::move(username), create, std::move(retry), token);
}

// Here `token` is the credential sent to the server, and `cancellation` is what the other methods
// call `token`.
Task<std::shared_ptr<Session>> Client::AuthenticateGoogleAsync(std::string token, std::string username, bool create,
                                                               Retry retry, CancellationToken cancellation) {
    return SignInAsync("gameservice", json{{"token", std::move(token)}}.dump(), std::move(username), create,
                       std::move(retry), cancellation);
}

Task<std::shared_ptr<Session>> Client::AuthenticateGameCenterAsync(std::string bundleId, std::string playerId,
                                                                   std::string publicKeyUrl, std::string salt,
                                                                   std::string signature, std::uint64_t timestampSeconds,
                                                                   std::string username, bool create, Retry retry,
                                                                   CancellationToken token) {
    // Salt and signature are passed on unmoved because the helper only reads them to encode them.
    auto body = GameCenterBody(std::move(bundleId), std::move(playerId), std::move(publicKeyUrl), salt, signature,
                               timestampSeconds);
    return SignInAsync("gamecenter", body.dump(), std::move(username), create, std::move(retry), token);
}

Task<void> Client::LinkDeviceAsync(std::shared_ptr<Session> session, std::string id, Retry retry, CancellationToken token) {
    return LinkAsync("device", json{{"id", std::move(id)}}.dump(), std::move(session), std::move(retry), token);
}

Task<void> Client::LinkCustomAsync(std::shared_ptr<Session> session, std::string id, Retry retry, CancellationToken token) {
    return LinkAsync("custom", json{{"id", std::move(id)}}.dump(), std::move(session), std::move(retry), token);
}

// As in the matching sign-in, `token` is the credential and `cancellation` stops the call; the
// path word must be the same in both.
Task<void> Client::LinkGoogleAsync(std::shared_ptr<Session> session, std::string token, Retry retry,
                                   CancellationToken cancellation) {
    return LinkAsync("gameservice", json{{"token", std::move(token)}}.dump(), std::move(session), std::move(retry),
                     cancellation);
}

Task<void> Client::LinkGameCenterAsync(std::shared_ptr<Session> session, std::string bundleId, std::string playerId,
                                       std::string publicKeyUrl, std::string salt, std::string signature,
                                       std::uint64_t timestampSeconds, Retry retry, CancellationToken token) {
    auto body = GameCenterBody(std::move(bundleId), std::move(playerId), std::move(publicKeyUrl), salt, signature,
                               timestampSeconds);
    return LinkAsync("gamecenter", body.dump(), std::move(session), std::move(retry), token);
}

// Returns a new session and leaves the given one untouched; RefreshIfDueAsync is what copies the
// tokens over. It authenticates with the server key, so it works after the session token has
// expired. It must call SendAsync directly, because SessionCallAsync would start another refresh
// and come back here.
Task<std::shared_ptr<Session>> Client::SessionRefreshAsync(std::shared_ptr<Session> session, Retry retry,
                                                           CancellationToken token) {
    RequireSession(session);
    auto body = json{{"refresh_token", session->RefreshToken()}}.dump();
    auto sending = SendAsync(Http::HttpMethod::Post, std::string(Prefix) + "/auth/refresh", {}, std::move(body),
                             Credentials::ServerKey, nullptr, std::move(retry), token);
    auto answer = co_await sending;
    co_return SessionOf(answer);
}

// Bypasses SessionCallAsync, so the session is ended with the token it has and is not renewed
// first. The local object keeps its tokens afterwards.
Task<void> Client::SessionLogoutAsync(std::shared_ptr<Session> session, Retry retry, CancellationToken token) {
    RequireSession(session);
    auto sending = SendAsync(Http::HttpMethod::Post, std::string(Prefix) + "/auth/logout", {}, "{}",
                             Credentials::Session, session, std::move(retry), token);
    co_await sending;
}

Task<std::shared_ptr<ApiAccount>> Client::GetAccountAsync(std::shared_ptr<Session> session, Retry retry,
                                                          CancellationToken token) {
    auto sending = SessionCallAsync(Http::HttpMethod::Get, "/v1/account", {}, {}, std::move(session), std::move(retry), token);
    auto answer = co_await sending;
    co_return AccountOf(answer);
}

// Sends only the fields that are set, so an absent one is left out while an empty text is sent as
// such. With just the display name "Ann" the body is {"display_name":"Ann"}; with nothing set it
// is {} and the request is still made.
Task<void> Client::UpdateAccountAsync(std::shared_ptr<Session> session, AccountUpdate update, Retry retry,
                                      CancellationToken token) {
    json body = json::object();
    // Points into `update`, which is this coroutine's own copy, so the texts can be moved out of
    // it.
    const std::pair<const char*, std::optional<std::string>*> fields[] = {
        {"username", &update.Username}, {"display_name", &update.DisplayName}, {"avatar_url", &update.AvatarUrl},
        {"lang_tag", &update.LangTag},  {"location", &update.Location},         {"timezone", &update.Timezone}};
    for (auto& [name, value] : fields)
        if (*value) body[name] = std::move(**value);
    auto sending = SessionCallAsync(Http::HttpMethod::Put, "/v1/account", {}, body.dump(), std::move(session),
                                    std::move(retry), token);
    co_await sending;
}

Task<std::shared_ptr<ApiUsers>> Client::GetUsersAsync(std::shared_ptr<Session> session, std::vector<std::string> ids,
                                                      std::vector<std::string> usernames,
                                                      std::vector<std::string> facebookIds, Retry retry,
                                                      CancellationToken token) {
    Query query;
    // Each value becomes its own pair under a repeated key: ids a and b with user name c give
    // "?ids=a&ids=b&usernames=c". Three empty lists give a request without a query.
    const std::pair<const char*, std::vector<std::string>*> lists[] = {
        {"ids", &ids}, {"usernames", &usernames}, {"facebook_ids", &facebookIds}};
    for (auto& [key, list] : lists)
        for (auto& value : *list) query.emplace_back(key, std::move(value));
    auto sending = SessionCallAsync(Http::HttpMethod::Get, "/v1/user", std::move(query), {}, std::move(session),
                                    std::move(retry), token);
    auto answer = co_await sending;
    co_return UsersOf(answer);
}

Task<std::shared_ptr<ApiRpc>> Client::RpcAsync(std::shared_ptr<Session> session, std::string id,
                                               std::optional<std::string> payload, Retry retry, CancellationToken token) {
    json body = json::object();
    // The payload travels as a JSON string, not as nested JSON: the text {"a":1} arrives as a
    // quoted and escaped value. No payload leaves the member out, which differs from an empty one.
    if (payload) body["payload"] = std::move(*payload);
    // The id is escaped because it forms one part of the path; a slash in it would otherwise start
    // another part.
    auto sending = SessionCallAsync(Http::HttpMethod::Post, "/v1/rpc/" + Escape(id), {}, body.dump(), std::move(session),
                                    std::move(retry), token);
    auto answer = co_await sending;
    co_return RpcOf(answer);
}

}  // namespace Platform::GameBackend
