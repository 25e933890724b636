/*
 * Sets up the backend connection, keeps the signed-in user's account in step with it and sends
 * requests through it. RunInternalAsync must come first: it creates the library client and the
 * connection, subscribes to status changes and starts opening in the background. When the
 * connection opens, the account is loaded and reloaded until it arrives; when it closes, the
 * account is disposed. Requests are wrapped as actions and handed to the connection, which
 * supplies the client and session they run with. Background work holds this client weakly, so it
 * does not keep it alive.
 */
#include "backend/client/BackendBaseClient.h"

#include "app/storage/StorageService.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "backend/client/Account.h"
#include "backend/connection/BackendServiceUtils.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/gamebackend/Client.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "platform/gamebackend/Logger.h"
#include "platform/runtime/Awaitables.h"

namespace Galvora {
namespace {

using Level = Wendax::Loggers::LogLevel;

// One layer for the whole process, shared by all clients. The registration is made on first use
// and empties the layer when the process state of the Backend layer is reset.
BackendBaseClient::HttpRequestLayer& RequestLayer() {
    static BackendBaseClient::HttpRequestLayer layer;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Backend, [] { layer = {}; });
    return layer;
}

// Made as a pointer so that it can either fail a task or be rethrown on the spot.
std::exception_ptr NoRequestLayer() {
    return std::make_exception_ptr(Platform::InvalidOperationException("The HTTP request layer is not installed."));
}

}  // namespace

BackendBaseClient::BackendBaseClient() = default;

BackendBaseClient::~BackendBaseClient() {
    // Dropped first because the handler captures a plain `this`, which must not be called while
    // the members go away.
    _statusSubscription.Reset();
    if (_account) _account->Dispose();
}

void BackendBaseClient::SetHttpRequestLayer(HttpRequestLayer layer) { RequestLayer() = std::move(layer); }

bool BackendBaseClient::HasHttpRequestLayer() { return static_cast<bool>(RequestLayer()); }

std::string BackendBaseClient::TrimmedServerUrl(const BackendClientConfig& config) {
    std::string url = config.ServerUrl.value_or("");
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// Null means ready. The error is returned, not thrown, so that asynchronous methods can put it
// into their task and GetUrl can throw it.
std::exception_ptr BackendBaseClient::CheckServiceReady() const {
    if (_isReady) return nullptr;
    return std::make_exception_ptr(Platform::InvalidOperationException("Service not ready."));
}

std::exception_ptr BackendBaseClient::CheckHasAccount() const {
    if (_account) return nullptr;
    return std::make_exception_ptr(Platform::InvalidOperationException("No account."));
}

void BackendBaseClient::Log(Level level, const std::string& message) const {
    // No logger exists before set-up, and lines written until then are dropped.
    if (_logger) _logger->Log(level, message);
}

// --- Set-up --------------------------------------------------------------------------------------

Platform::Task<void> BackendBaseClient::RunInternalAsync(std::shared_ptr<BackendClientConfig> config, std::string baseUrl,
                                                         std::shared_ptr<DataProvider> dataProvider,
                                                         Platform::CancellationToken cancellationToken) {
    // All checks come before the first member is written, so a rejected call leaves the client as
    // it was. This method is not a coroutine, so these exceptions are thrown at the call itself
    // and not stored in the returned task.
    if (!config) throw Platform::ArgumentNullException("config");
    if (!dataProvider) throw Platform::ArgumentNullException("dataProvider");
    auto [scheme, host] = BackendServiceUtils::ParseServerUrl(config->ServerUrl);
    if (!scheme || scheme->empty() || !host || host->empty())
        throw Platform::ArgumentException("Server url is invalid '" + config->ServerUrl.value_or("") + "'");
    // Account loading and HTTP requests reach the client through weak_from_this. Without a shared
    // owner those pointers would be empty, and the account would silently never load.
    if (weak_from_this().expired())
        throw Platform::InvalidOperationException("A backend client must be owned by a shared_ptr.");

    _baseUrl = std::move(baseUrl);
    _logger = Wendax::Loggers::LoggerUtils::GetLoggerWrapper(config->Loggers, false);
    Vornis::Storage::StorageService::Instance().AddDataProvider(StorageId, dataProvider,
                                                                Vornis::Storage::DataProviderOptions::Autosave);

    auto adapter = std::make_shared<Platform::GameBackend::HttpAdapter>(config->UseGZip, config->UseGZip, config->Proxy);
    // The connection refreshes its sessions itself.
    _client = std::make_shared<Platform::GameBackend::Client>(*scheme, *host, config->Port, config->ServerKey,
                                                              std::move(adapter), false);
    if (config->EnableHttpLogging) _client->SetLogger(std::make_shared<Platform::GameBackend::EngineLogger>());

    // The default is added to the caller's own config object and must be in place before the
    // connection is created from that list.
    if (config->Authenticators.empty()) {
        Log(Level::Warning, "Missing authenticators. Added DeviceIdAuthenticator by default.");
        config->Authenticators.push_back(std::make_shared<DeviceIdAuthenticator>());
    }
    // The record lives in its provider, which the storage service keeps registered.
    ConnectionDataPtr data(dataProvider, dataProvider->Data());
    // `data` shares ownership of the provider but points at the record inside it, so the record
    // stays valid for as long as the connection holds the pointer.
    _connection = Connection::Create(_client, config->Authenticators, std::move(data), _logger);
    _connection->SetKeepConnected(true);
    // Subscribed before the opening starts; otherwise a quick change to Open could be missed and
    // no account would be loaded.
    _statusSubscription = _connection->StatusChanged.Subscribe(
        [this](Galvora::ConnectionStatus status) { OnConnectionStatusChanged(status); });

    // Not awaited, so set-up ends without waiting for the network. The coroutine takes its own
    // copies of the connection, logger and token and does not touch the client.
    auto opening = TryOpenConnectionAsync(_connection, _logger, config->StartupConnectionMode, cancellationToken);
    (void)opening;
    // Ready means set up, not connected. CheckServiceReady passes from here on even while the
    // opening still runs or after it has failed.
    _isReady = true;
    return Platform::CompletedTask();
}

Platform::Task<void> BackendBaseClient::TryOpenConnectionAsync(std::shared_ptr<Connection> connection, LoggerPtr logger,
                                                               StartupConnectionMode mode,
                                                               Platform::CancellationToken token) {
    std::exception_ptr failure;
    // The modes are ordered, and a higher one includes the lower. Login first tries to open with
    // the stored session and logs in if that did not lead to Open; Open on its own does nothing
    // when no session is stored.
    if (mode >= StartupConnectionMode::Open) {
        // Outside the try blocks, so a cancellation seen here ends the task without the failure
        // line below.
        token.ThrowIfCancellationRequested();
        if (connection->HasSessionData()) {
            try {
                auto open = connection->OpenAsync();
                co_await std::move(open);
            } catch (...) {
                // Kept instead of rethrown so that the login step still gets its turn.
                failure = std::current_exception();
            }
        }
    }
    if (mode >= StartupConnectionMode::Login) {
        token.ThrowIfCancellationRequested();
        if (connection->Status() != Galvora::ConnectionStatus::Open) {
            try {
                auto login = connection->LoginAsync();
                co_await std::move(login);
            } catch (...) {
                // Replaces a failure of the open step, so when both fail the login's error is the
                // one logged.
                failure = std::current_exception();
            }
        }
    }
    // Logged even when the login after a failed open succeeded.
    if (failure && logger)
        logger->Log(Level::Error, "Failed to open connection (Mode = " + ToString(mode) + ").\n" + Platform::FullText(failure));
}

// --- The connection and the account --------------------------------------------------------------

bool BackendBaseClient::Connected() const {
    return _connection && _connection->Status() == Galvora::ConnectionStatus::Open;
}

Galvora::ConnectionStatus BackendBaseClient::ConnectionStatus() const {
    // Before set-up there is no connection, which reads as Closed.
    return _connection ? _connection->Status() : Galvora::ConnectionStatus::Closed;
}

// This and the next three calls go straight to the connection, so RunInternalAsync must have
// succeeded before them.
Platform::Task<void> BackendBaseClient::OpenAsync() { return _connection->OpenAsync(); }
Platform::Task<void> BackendBaseClient::CloseAsync() { return _connection->CloseAsync(); }
Platform::Task<void> BackendBaseClient::LoginAsync() { return _connection->LoginAsync(); }
Platform::Task<void> BackendBaseClient::LogoutAsync() { return _connection->LogoutAsync(); }

AccountPtr BackendBaseClient::Account() const { return _account; }

template <class Event, class Value>
void BackendBaseClient::RaiseSafely(Event& event, const Value& value) {
    // An exception from a subscriber ends here with a console entry. It must not travel back into
    // the connection or interrupt the account change that raised the event.
    try {
        event.Raise(value);
    } catch (...) {
        Platform::Console::LogException(std::current_exception());
    }
}

void BackendBaseClient::OnConnectionStatusChanged(Galvora::ConnectionStatus status) {
    Log(Level::Debug, "ConnectionStatusChanged to '" + ToString(status) + "'");
    if (status == Galvora::ConnectionStatus::Closed) {
        // Done before the status event goes out, so its subscribers no longer find the old user's
        // account when they see Closed.
        ResetAccount();
    } else if (status == Galvora::ConnectionStatus::Open) {
        // Runs alongside the status event, so subscribers that see Open may still find no account
        // and should wait for the account event. The token belongs to this connection and ends the
        // load when it is cancelled.
        auto loading = LoadAccountAsync(weak_from_this(), _connection->ConnectionCancellationToken());
        (void)loading;
    }
    RaiseSafely(_statusChanged, status);
}

Platform::Task<void> BackendBaseClient::LoadAccountAsync(std::weak_ptr<BackendBaseClient> client,
                                                         Platform::CancellationToken token) {
    BackendAccountPtr record;
    for (;;) {
        // Locked anew on each pass, so the loop ends once the client is gone.
        auto self = client.lock();
        if (!self) co_return;
        try {
            auto reading = self->GetAccountAsync(token);
            record = co_await std::move(reading);
        } catch (...) {
            // Asked again after the pause; the connection's own lines tell what went wrong.
        }
        // Released before the pause; holding it would keep the client alive for the whole delay.
        self.reset();
        if (record) break;
        try {
            auto pause = Platform::DelayUnscaled(Platform::TimeSpan::FromMilliseconds(AccountReloadDelayMs), token);
            co_await pause;
        } catch (...) {
            // The way out of the loop on cancellation: a cancelled read leaves no record, and the
            // cancelled pause then throws.
            co_return;
        }
    }
    auto self = client.lock();
    // The connection may have closed while the record was on its way. Setting it anyway would
    // bring back an account that ResetAccount has already cleared.
    if (!self || token.IsCancellationRequested()) co_return;
    self->SetAccount(Account::Create(self->weak_from_this(), std::move(record), self->_logger, token));
}

void BackendBaseClient::SetAccount(std::shared_ptr<Galvora::Account> account) {
    // The old account is disposed before it is replaced, so code still holding it gets an
    // exception from its setters instead of sending stale fields.
    if (_account) _account->Dispose();
    _account = std::move(account);
    Log(Level::Information, "Account loaded. Id = '" + _account->UserId().value_or("") + "', Name = '" +
                                _account->UserName() + "'");
    // Raised last, so a subscriber that asks the client for its account gets the new one.
    RaiseSafely(_accountChanged, AccountPtr(_account));
}

void BackendBaseClient::ResetAccount() {
    // With no account there is nothing to announce, so repeated Closed states raise a single
    // event. The event's null pointer tells subscribers that the account is gone.
    if (!_account) return;
    _account->Dispose();
    _account.reset();
    Log(Level::Information, "Account reset.");
    RaiseSafely(_accountChanged, AccountPtr());
}

// --- The operations ------------------------------------------------------------------------------

Platform::Task<void> BackendBaseClient::Checked(bool needsAccount, Action action, Platform::CancellationToken ct) {
    // Errors come back inside the task, so callers handle "not ready" and "no account" in the same
    // place as a failed request.
    if (auto error = CheckServiceReady()) return Platform::Task<void>::FromException(error);
    if (needsAccount)
        if (auto error = CheckHasAccount()) return Platform::Task<void>::FromException(error);
    return ExecuteAsync(std::move(action), ct);
}

Platform::Task<BackendAccountPtr> BackendBaseClient::GetAccountAsync(Platform::CancellationToken ct) {
    // Passes false because this is the call that loads the account. If it required one,
    // LoadAccountAsync could never get its first record.
    return Checked<BackendAccountPtr>(
        false,
        [](const BackendClientPtr& client, const BackendSessionPtr& session, Platform::CancellationToken token)
            -> Platform::Task<BackendAccountPtr> {
            auto reading = client->GetAccountAsync(session, std::nullopt, token);
            co_return co_await std::move(reading);
        },
        ct);
}

Platform::Task<std::string> BackendBaseClient::GetUserMetadataJsonAsync(Platform::CancellationToken ct) {
    // Reads a fresh record from the server, since the editable account keeps no metadata. It still
    // requires that account to be loaded.
    return Checked<std::string>(
        true,
        [](const BackendClientPtr& client, const BackendSessionPtr& session, Platform::CancellationToken token)
            -> Platform::Task<std::string> {
            auto reading = client->GetAccountAsync(session, std::nullopt, token);
            auto account = co_await std::move(reading);
            co_return account->User.Metadata;
        },
        ct);
}

Platform::Task<BackendUsersPtr> BackendBaseClient::GetUsersAsync(std::vector<std::string> ids,
                                                                 std::vector<std::string> usernames,
                                                                 std::vector<std::string> facebookIds,
                                                                 Platform::CancellationToken ct) {
    // The lists are moved into the action and owned by it, because the connection may run it after
    // this method has returned.
    return Checked<BackendUsersPtr>(
        true,
        [ids = std::move(ids), usernames = std::move(usernames), facebookIds = std::move(facebookIds)](
            const BackendClientPtr& client, const BackendSessionPtr& session, Platform::CancellationToken token) {
            return client->GetUsersAsync(session, ids, usernames, facebookIds, std::nullopt, token);
        },
        ct);
}

Platform::Task<BackendUserPtr> BackendBaseClient::FirstUserAsync(Platform::Task<BackendUsersPtr> reading) {
    auto users = co_await std::move(reading);
    // An answer without users gives null, not an error.
    if (users->Users.empty()) co_return nullptr;
    // Points at the first user but shares ownership of the whole answer. A pointer to the element
    // alone would dangle once `users` goes out of scope.
    co_return BackendUserPtr(users, &users->Users.front());
}

Platform::Task<BackendUserPtr> BackendBaseClient::GetUserAsync(std::string userId, Platform::CancellationToken ct) {
    return Checked<BackendUserPtr>(
        true,
        [userId = std::move(userId)](const BackendClientPtr& client, const BackendSessionPtr& session,
                                     Platform::CancellationToken token) {
            // Asks the list call for a single id and lets FirstUserAsync unwrap the answer.
            return FirstUserAsync(client->GetUsersAsync(session, {userId}, {}, {}, std::nullopt, token));
        },
        ct);
}

std::string BackendBaseClient::GetUrl(const std::string& path) const {
    // Rethrown directly because this method returns a plain string and has no task to carry the
    // error.
    if (auto error = CheckServiceReady()) std::rethrow_exception(error);
    if (path.empty()) return _baseUrl;
    return path.front() == '/' ? _baseUrl + path : _baseUrl + "/" + path;
}

Platform::Task<void> BackendBaseClient::ExecuteAsync(Action action, Platform::CancellationToken ct) {
    // Without a connection the ready flag is still false, since set-up raises it last, so
    // CheckServiceReady returns a real error here and not null.
    if (!_connection) return Platform::Task<void>::FromException(CheckServiceReady());
    return _connection->ExecuteAsync(std::move(action), ct);
}

Platform::Task<HttpResponsePtr> BackendBaseClient::SendHttpRequestAsync(HttpRequestDataPtr requestData,
                                                                        Platform::CancellationToken ct) {
    // Copied from the layer at the time of the call, so replacing the layer later does not affect
    // a request already waiting for the connection.
    auto send = RequestLayer().Send;
    if (!send) return Platform::Task<HttpResponsePtr>::FromException(NoRequestLayer());
    return ExecuteAsync<HttpResponsePtr>(
        [send = std::move(send), requestData = std::move(requestData)](
            const BackendClientPtr& client, const BackendSessionPtr& session, Platform::CancellationToken token) {
            return send(client, session, requestData, token);
        },
        ct);
}

std::shared_ptr<IHttpRequest> BackendBaseClient::CreateHttpRequest() {
    auto create = RequestLayer().CreateGenericRequest;
    // Throws at once, unlike SendHttpRequestAsync, because the caller expects a request object and
    // not a task.
    if (!create) std::rethrow_exception(NoRequestLayer());
    // The request holds the client weakly: one kept past the client's end fails to send.
    return create([client = weak_from_this()](HttpRequestDataPtr data, Platform::CancellationToken token) {
        auto self = client.lock();
        if (!self) return Platform::Task<HttpResponsePtr>::FromException(std::make_exception_ptr(
            Platform::ObjectDisposedException("BackendBaseClient")));
        return self->SendHttpRequestAsync(std::move(data), token);
    });
}

Platform::Task<BackendRpcPtr> BackendBaseClient::RpcAsync(std::string id, Platform::CancellationToken ct) {
    // Goes to ExecuteAsync without the account check, so a call can be made before the account has
    // loaded. The payload is passed as absent.
    return ExecuteAsync<BackendRpcPtr>(
        [id = std::move(id)](const BackendClientPtr& client, const BackendSessionPtr& session,
                             Platform::CancellationToken token) {
            return client->RpcAsync(session, id, std::nullopt, std::nullopt, token);
        },
        ct);
}

Platform::Task<BackendRpcPtr> BackendBaseClient::RpcAsync(std::string id, std::string payload,
                                                          Platform::CancellationToken ct) {
    // An empty payload string is still passed as a payload, which differs from the overload
    // without one.
    return ExecuteAsync<BackendRpcPtr>(
        [id = std::move(id), payload = std::move(payload)](const BackendClientPtr& client,
                                                           const BackendSessionPtr& session,
                                                           Platform::CancellationToken token) {
            return client->RpcAsync(session, id, payload, std::nullopt, token);
        },
        ct);
}

}  // namespace Galvora
