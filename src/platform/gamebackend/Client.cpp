#include "platform/gamebackend/Client.h"

#include <nlohmann/json.hpp>

#include "platform/data/Base64.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Awaitables.h"

namespace Platform::GameBackend {
namespace {

using nlohmann::json;

constexpr const char* Prefix = "/backend/v1";

std::string BytesText(const std::string& bytes) {
    return Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

json ParseAnswer(const std::string& body) {
    auto parsed = json::parse(body, nullptr, false);
    if (!parsed.is_object())
        throw WebTransportException(WebTransportStatus::DataProcessingError, "The server's answer is not a JSON object.");
    return parsed;
}

std::string Text(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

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

std::shared_ptr<ApiAccount> AccountOf(const std::string& body) {
    auto answer = ParseAnswer(body);
    auto account = std::make_shared<ApiAccount>();
    if (auto user = answer.find("user"); user != answer.end() && user->is_object()) {
        account->User = {Text(*user, "id"),        Text(*user, "username"),      Text(*user, "display_name"),
                         Text(*user, "avatar_url"), Text(*user, "lang_tag"),      Text(*user, "location"),
                         Text(*user, "timezone"),   Text(*user, "metadata"),      Text(*user, "google_id"),
                         Text(*user, "gamecenter_id"), Text(*user, "create_time"), Text(*user, "update_time")};
    }
    account->CustomId = Text(answer, "custom_id");
    if (auto devices = answer.find("devices"); devices != answer.end() && devices->is_array()) {
        for (const auto& device : *devices)
            if (device.is_object()) account->Devices.push_back({Text(device, "id")});
    }
    return account;
}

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
    if (!_adapter) throw ArgumentNullException("adapter");
}

std::string Client::BaseUri() const { return _scheme + "://" + _host + ":" + std::to_string(_port); }

std::shared_ptr<Socket> Client::NewSocket(bool useMainThread) const { return std::make_shared<Socket>(useMainThread); }

std::string Client::Escape(const std::string& text) { return Http::HttpClient::EscapeUrl(text); }

std::string Client::Uri(const std::string& path, const Query& query) const {
    std::string uri = BaseUri() + path;
    for (std::size_t i = 0; i < query.size(); ++i)
        uri += (i == 0 ? "?" : "&") + Escape(query[i].first) + "=" + Escape(query[i].second);
    return uri;
}

std::string Client::BasicCredentials() const { return "Basic " + Base64::EncodeText(_serverKey + ":"); }

Task<std::string> Client::SendAsync(Http::HttpMethod method, std::string path, Query query, std::string body,
                                    Credentials credentials, std::shared_ptr<Session> session, Retry retry,
                                    CancellationToken token) {
    const RetryConfiguration configuration = retry ? *retry : _globalRetry;
    for (int attempt = 0;; ++attempt) {
        AdapterRequest request{method, Uri(path, query), {}, body, _timeout};
        request.Headers.emplace_back("Authorization", credentials == Credentials::ServerKey
                                                          ? BasicCredentials()
                                                          : "Bearer " + session->AuthToken());
        std::exception_ptr failure;
        try {
            auto sending = _adapter->SendAsync(std::move(request), token);
            co_return co_await sending;
        } catch (...) {
            failure = std::current_exception();
        }
        if (attempt >= configuration.MaxRetries || !RetryConfiguration::IsTransient(failure))
            std::rethrow_exception(failure);
        if (configuration.Listener) configuration.Listener(attempt + 1, failure);
        auto delay = DelayUnscaled(configuration.DelayBefore(attempt + 1), token);
        co_await delay;
    }
}

Task<void> Client::RefreshIfDueAsync(std::shared_ptr<Session> session, CancellationToken token) {
    const std::int64_t now = Session::UnixNow();
    if (!_autoRefreshSession || !session->HasExpired(now + AutoRefreshMarginSeconds) || session->HasRefreshExpired(now))
        co_return;
    auto refreshing = SessionRefreshAsync(session, std::nullopt, token);
    auto refreshed = co_await refreshing;
    session->Update(refreshed->AuthToken(), refreshed->RefreshToken());
}

Task<std::shared_ptr<Session>> Client::SignInAsync(std::string kind, std::string body, std::string username, bool create,
                                                   Retry retry, CancellationToken token) {
    Query query{{"create", create ? "true" : "false"}};
    if (!username.empty()) query.emplace_back("username", std::move(username));
    auto sending = SendAsync(Http::HttpMethod::Post, std::string(Prefix) + "/auth/" + kind, std::move(query),
                             std::move(body), Credentials::ServerKey, nullptr, std::move(retry), token);
    auto answer = co_await sending;
    co_return SessionOf(answer);
}

Task<void> Client::LinkAsync(std::string kind, std::string body, std::shared_ptr<Session> session, Retry retry,
                             CancellationToken token) {
    RequireSession(session);
    auto refreshing = RefreshIfDueAsync(session, token);
    co_await refreshing;
    auto sending = SendAsync(Http::HttpMethod::Post, std::string(Prefix) + "/account/link/" + kind, {}, std::move(body),
                             Credentials::Session, session, std::move(retry), token);
    co_await sending;
}

Task<std::shared_ptr<Session>> Client::AuthenticateDeviceAsync(std::string id, std::string username, bool create,
                                                               Retry retry, CancellationToken token) {
    return SignInAsync("device", json{{"id", std::move(id)}}.dump(), std::move(username), create, std::move(retry), token);
}

Task<std::shared_ptr<Session>> Client::AuthenticateCustomAsync(std::string id, std::string username, bool create,
                                                               Retry retry, CancellationToken token) {
    return SignInAsync("custom", json{{"id", std::move(id)}}.dump(), std::move(username), create, std::move(retry), token);
}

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

Task<std::shared_ptr<Session>> Client::SessionRefreshAsync(std::shared_ptr<Session> session, Retry retry,
                                                           CancellationToken token) {
    RequireSession(session);
    auto body = json{{"refresh_token", session->RefreshToken()}}.dump();
    auto sending = SendAsync(Http::HttpMethod::Post, std::string(Prefix) + "/auth/refresh", {}, std::move(body),
                             Credentials::ServerKey, nullptr, std::move(retry), token);
    auto answer = co_await sending;
    co_return SessionOf(answer);
}

Task<void> Client::SessionLogoutAsync(std::shared_ptr<Session> session, Retry retry, CancellationToken token) {
    RequireSession(session);
    auto sending = SendAsync(Http::HttpMethod::Post, std::string(Prefix) + "/auth/logout", {}, "{}",
                             Credentials::Session, session, std::move(retry), token);
    co_await sending;
}

Task<std::shared_ptr<ApiAccount>> Client::GetAccountAsync(std::shared_ptr<Session> session, Retry retry,
                                                          CancellationToken token) {
    RequireSession(session);
    auto refreshing = RefreshIfDueAsync(session, token);
    co_await refreshing;
    auto sending = SendAsync(Http::HttpMethod::Get, std::string(Prefix) + "/account", {}, {}, Credentials::Session,
                             session, std::move(retry), token);
    auto answer = co_await sending;
    co_return AccountOf(answer);
}

}  // namespace Platform::GameBackend
