#pragma once
// The one signed-in connection of a backend client to the game-backend server.
//   Sections: construction and state; the four procedures (open, login, close, logout) and
//   reconnection; the kinds of server failure; calls through the connection (the generic forms
//   are at the end of the file); the session operations the procedures and calls share.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/EngineCancellationTokenSource.h"
#include "backend/connection/ConnectionStatus.h"
#include "backend/connection/IBackendAuthenticator.h"
#include "backend/connection/IConnectionData.h"
#include "framework/LogLevel.h"
#include "platform/core/Event.h"
#include "platform/gamebackend/Socket.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

using BackendSocketPtr = std::shared_ptr<Platform::GameBackend::Socket>;
using AuthenticatorList = std::vector<std::shared_ptr<IBackendAuthenticator>>;

/// Runs one procedure at a time — open (restore the stored session), login (sign in through the
/// sign-in methods in order), close, logout — raises StatusChanged after every change and, while
/// KeepConnected, reconnects after a loss with growing delays. Whether a session is good is left
/// to the server: a rejected one is refreshed, and one that cannot be refreshed is replaced by
/// signing in again. Log lines go to the logger only when there is one.
///
/// Main thread: every procedure, call and wait resumes there. The connection is owned by a
/// shared_ptr (Create); a running procedure, cycle or call keeps it alive. Entry points, status
/// changes and StatusChanged handlers run under one re-entrant lock; handlers may call back in.
class Connection : public std::enable_shared_from_this<Connection> {
    struct Private {};

public:
    /// `data` may be null: the tokens and values are then kept for the run only. `logger` may be
    /// null. ArgumentNullException without a client.
    static std::shared_ptr<Connection> Create(BackendClientPtr client, AuthenticatorList authenticators,
                                              ConnectionDataPtr data, LoggerPtr logger);
    Connection(Private, BackendClientPtr client, AuthenticatorList authenticators, ConnectionDataPtr data,
               LoggerPtr logger);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // --- State -------------------------------------------------------------------------------
    ConnectionStatus Status() const { return _status; }
    /// A stored session exists (the record's auth token is not empty).
    bool HasSessionData() const;
    bool HasSession() const { return _session != nullptr; }
    bool KeepConnected() const { return _keepConnected; }
    /// True checks at once whether a reconnect cycle is due; false stops a running one.
    void SetKeepConnected(bool value);
    /// KeepConnected and a reconnect mode other than none.
    bool IsReconnectingRequired() const { return _keepConnected && _reconnectingMode != ReconnectNone; }
    /// The current procedure's token; the global token while there is no procedure source
    /// (Closed after a close, a logout or a failure). Cancelled when the procedure is replaced or
    /// ends the connection.
    Platform::CancellationToken ConnectionCancellationToken() const;
    /// Raised with the new status after every change, on the changing thread with the lock held.
    /// A handler that throws is written to the engine's error log; the change stands.
    Platform::ConcurrentEvent<ConnectionStatus> StatusChanged;

    // --- Procedures --------------------------------------------------------------------------
    // Each starts its procedure, joins the running one, or completes at once (see the entry
    // table in Connection.cpp). An entry whose current source was cancelled from outside fails at
    // once with the cancellation error. A failed open or login ends Closed with its failure; a
    // procedure overtaken by another ends with the cancellation error and leaves the status alone.
    Platform::Task<void> OpenAsync();
    Platform::Task<void> LoginAsync();
    /// Closed before it returns; the session and the stored tokens stay.
    Platform::Task<void> CloseAsync() { return CloseAsync(false); }
    /// `shouldReopen`: a reconnect cycle reopens the session afterwards (while KeepConnected).
    Platform::Task<void> CloseAsync(bool shouldReopen);
    /// Clears the stored tokens at once, then ends the session on the server (whose failure is
    /// ignored); always ends Closed.
    Platform::Task<void> LogoutAsync();

    // --- Failure kinds -----------------------------------------------------------------------
    // Each looks at the failure and its inner failures one link at a time (an aggregate's link is
    // its first inner failure) and judges the first of the wanted kind. Messages compare exactly.
    /// An API error with HTTP 401, gRPC 16 or the message "Auth token invalid".
    static bool IsAuthTokenInvalidException(const std::exception_ptr& error);
    /// An API error with HTTP 401, gRPC 16 or the message "Refresh token invalid or expired.".
    static bool IsRefreshTokenInvalidException(const std::exception_ptr& error);
    /// An API error with HTTP 404 and "User not found", or "repo user. user: not found" (any status).
    static bool IsUserNotFoundException(const std::exception_ptr& error);
    /// An API error with HTTP 403 and "User account banned.".
    static bool IsUserBannedException(const std::exception_ptr& error);
    /// A web transport failure of any status but success, else a socket failure of any code but
    /// success; with neither in the chain, whether the device reports no internet reachability.
    static bool IsConnectionRefusedException(const std::exception_ptr& error);

    // --- Calls through the connection --------------------------------------------------------
    // ExecuteAsync waits while the connection opens or logs in (checking once per main-loop
    // pass), hands the action the session and the call token (the connection token, linked with
    // the caller's when that can be cancelled), restores the session once and retries after an
    // invalid auth token, and closes the connection for reconnection when the server cannot be
    // reached. The caller gets the action's own failure. In Closing, LoggingOut or Closed the call
    // fails at once with InvalidOperationException "Connection has invalid state (Closed)." and
    // the action never runs; an open or login that fails (or is replaced) under a waiting call
    // ends it with the cancellation error. Actions are copyable callables returning a Task.

    /// An action of (library client, session, call token) returning Task<void> or Task<T>.
    template <class Action>
        requires std::invocable<Action&, const BackendClientPtr&, const BackendSessionPtr&, Platform::CancellationToken>
    auto ExecuteAsync(Action action, Platform::CancellationToken cancellationToken = {});
    /// An action of the realtime socket alone returning Task<void>, or of (socket, session, call
    /// token) returning Task<void> or Task<T>. The socket is made by the first socket call and
    /// shared until a close or logout drops it.
    template <class Action>
        requires std::invocable<Action&, const BackendSocketPtr&>
    auto ExecuteAsync(Action action, Platform::CancellationToken cancellationToken = {});
    template <class Action>
        requires std::invocable<Action&, const BackendSocketPtr&, const BackendSessionPtr&, Platform::CancellationToken>
    auto ExecuteAsync(Action action, Platform::CancellationToken cancellationToken = {});
    /// Runs the action of (library client, token) at once, whatever the status: with the caller's
    /// token, or the global token when none is given. No session, no retry.
    template <class Action>
        requires std::invocable<Action&, const BackendClientPtr&, Platform::CancellationToken>
    auto ExecuteUnauthorizedAsync(Action action, Platform::CancellationToken cancellationToken = {}) {
        return action(_client, cancellationToken.IsNone() ? GlobalToken() : cancellationToken);
    }

    /// The session and the connection token once the connection is Open (see ExecuteAsync).
    struct OpenSession {
        BackendSessionPtr Session;
        Platform::CancellationToken Token;
    };
    Platform::Task<OpenSession> WaitForConnectionOpenAsync(Platform::CancellationToken cancellationToken = {});
    /// Refreshes the session, else signs in again, and stores the one it gets. Concurrent callers
    /// share one restore, made with the first caller's session and token. A failed restore closes
    /// the connection (for reopening, unless the server no longer knows or has banned the user)
    /// and ends with its failure.
    Platform::Task<BackendSessionPtr> RestoreSessionAsync(BackendSessionPtr session, Platform::CancellationToken token);

private:
    using Level = Wendax::Loggers::LogLevel;
    using Token = Platform::CancellationToken;
    using Source = Vornis::Threading::EngineCancellationTokenSource;
    using Procedure = Platform::Task<void> (Connection::*)(Token);

    /// What a cycle does to reconnect: nothing, reopen the stored session, or sign in again.
    static constexpr int ReconnectNone = 0;
    static constexpr int ReconnectOpen = 1;
    static constexpr int ReconnectLogin = 2;

    static Token GlobalToken() { return Source::GlobalToken(); }

    // Procedures (Connection.cpp).
    struct EntryRule;
    Platform::Task<void> Enter(const EntryRule& rule);
    Platform::Task<void> Start(ConnectionStatus status, Procedure procedure);
    Platform::Task<void> OpenProcedureAsync(Token token);
    Platform::Task<void> LoginProcedureAsync(Token token);
    Platform::Task<void> CloseProcedureAsync(Token token);
    Platform::Task<void> LogoutProcedureAsync(Token token);
    /// Ends a failed or overtaken open or login: its line, then `from` → Closed.
    void EndFailedProcedure(ConnectionStatus from, const std::exception_ptr& failure, Token token,
                            const char* cancelledLine, const char* failedLine);
    void CloseSocket();
    bool TrySetStatus(ConnectionStatus before, ConnectionStatus after, bool cancelSource);
    void CancelTokenSourceAndRemove();
    void CallStatusChanged();

    // Reconnection (Connection.cpp).
    void StartReconnectingIfRequired();
    void StartReconnecting(int mode);
    void StopReconnecting();
    Platform::Task<void> ReconnectingCycleAsync(int mode, Token token);
    static std::int32_t GetDelayTime(int attempt);

    // Session operations (ConnectionSession.cpp).
    struct SignInAgain {
        BackendSessionPtr session;
        /// The server reported the user banned or not found (reconnection has ended).
        bool userLost = false;
    };
    BackendSessionPtr LoadSessionData();
    void SetSession(BackendSessionPtr session);
    Platform::Task<BackendSessionPtr> ValidateSessionAsync(BackendSessionPtr session, Token token);
    Platform::Task<BackendAccountPtr> GetAccountAsync(BackendSessionPtr session, Token token);
    Platform::Task<bool> IsAppropriateAccountAsync(BackendAccountPtr account, Token token);
    Platform::Task<BackendSessionPtr> RefreshTokenAsync(BackendSessionPtr session, Token token);
    struct SignInAttempt {
        BackendSessionPtr session;
        std::exception_ptr failure;
    };
    /// One method's sign-in (`again`: without making an account); its failure is returned.
    Platform::Task<SignInAttempt> SignInWithAsync(const std::shared_ptr<IBackendAuthenticator>& authenticator, bool again,
                                                  Token token);
    Platform::Task<BackendSessionPtr> AuthenticateAsync(Token token);
    Platform::Task<SignInAgain> ReAuthenticateAsync(Token token);
    Platform::Task<void> TryLinkAccountsAsync(BackendSessionPtr session, bool save, Token token);
    Platform::Task<BackendSessionPtr> RestoreProcedureAsync(BackendSessionPtr session, Token token);

    // Calls (ConnectionCalls.cpp).
    using Invocation = std::function<Platform::Task<void>(const BackendSessionPtr& session, Token callToken)>;
    Platform::Task<void> ExecuteInvocationAsync(Invocation invoke, Token cancellationToken);
    BackendSocketPtr TakeSocket();
    template <class R, class Invoke>
    Platform::Task<R> Execute(Invoke invoke, Token cancellationToken);
    template <class R, class Invoke>
    static Platform::Task<R> ExecuteWithResultAsync(std::shared_ptr<Connection> self, Invoke invoke,
                                                    Token cancellationToken);
    template <class R>
    static Platform::Task<void> StoreResultAsync(Platform::Task<R> task, std::shared_ptr<std::optional<R>> into) {
        *into = co_await std::move(task);
    }

    void Log(Level level, const std::string& message) const;
    /// "{message}\n{the failure's full text}".
    void LogFailure(Level level, const std::string& message, const std::exception_ptr& failure) const;

    std::atomic<ConnectionStatus> _status{ConnectionStatus::Closed};
    Platform::Task<void> _connectionTask;
    Platform::Task<void> _reconnectingTask;
    Platform::Task<BackendSessionPtr> _restoreSessionTask;
    std::shared_ptr<Source> _cancellationTokenSource;
    std::shared_ptr<Source> _reconnectingCancellationTokenSource;
    std::atomic<bool> _keepConnected{false};
    std::atomic<int> _reconnectingMode{ReconnectNone};
    BackendSessionPtr _session;
    BackendSocketPtr _socket;
    BackendClientPtr _client;
    ConnectionDataPtr _data;
    AuthenticatorList _authenticators;
    LoggerPtr _logger;
    /// Counts started procedures, so a procedure started from a status handler while another one
    /// starts keeps its place as the running one.
    std::uint64_t _procedureCount = 0;
    mutable std::recursive_mutex _lock;
};

// --- The generic call forms ---------------------------------------------------------------------

namespace ConnectionDetail {
template <class T>
struct TaskResult;
template <class T>
struct TaskResult<Platform::Task<T>> {
    using type = T;
};
template <class Action, class... Args>
using ResultOf = typename TaskResult<std::invoke_result_t<Action&, Args...>>::type;
}  // namespace ConnectionDetail

template <class R, class Invoke>
Platform::Task<R> Connection::Execute(Invoke invoke, Token cancellationToken) {
    if constexpr (std::is_void_v<R>)
        return ExecuteInvocationAsync(Invocation(std::move(invoke)), cancellationToken);
    else
        return ExecuteWithResultAsync<R>(shared_from_this(), std::move(invoke), cancellationToken);
}

template <class R, class Invoke>
Platform::Task<R> Connection::ExecuteWithResultAsync(std::shared_ptr<Connection> self, Invoke invoke,
                                                      Token cancellationToken) {
    auto result = std::make_shared<std::optional<R>>();
    auto run = self->ExecuteInvocationAsync(
        [invoke = std::move(invoke), result](const BackendSessionPtr& session, Token callToken) mutable {
            return StoreResultAsync<R>(invoke(session, callToken), result);
        },
        cancellationToken);
    co_await std::move(run);
    co_return std::move(**result);
}

template <class Action>
    requires std::invocable<Action&, const BackendClientPtr&, const BackendSessionPtr&, Platform::CancellationToken>
auto Connection::ExecuteAsync(Action action, Platform::CancellationToken cancellationToken) {
    using R = ConnectionDetail::ResultOf<Action, const BackendClientPtr&, const BackendSessionPtr&, Token>;
    return Execute<R>([this, action = std::move(action)](const BackendSessionPtr& session, Token callToken) mutable {
        return action(_client, session, callToken);
    }, cancellationToken);
}

template <class Action>
    requires std::invocable<Action&, const BackendSocketPtr&>
auto Connection::ExecuteAsync(Action action, Platform::CancellationToken cancellationToken) {
    static_assert(std::is_same_v<std::invoke_result_t<Action&, const BackendSocketPtr&>, Platform::Task<void>>,
                  "a socket action of the socket alone returns Task<void>");
    return Execute<void>([this, action = std::move(action)](const BackendSessionPtr&, Token) mutable {
        return action(TakeSocket());
    }, cancellationToken);
}

template <class Action>
    requires std::invocable<Action&, const BackendSocketPtr&, const BackendSessionPtr&, Platform::CancellationToken>
auto Connection::ExecuteAsync(Action action, Platform::CancellationToken cancellationToken) {
    using R = ConnectionDetail::ResultOf<Action, const BackendSocketPtr&, const BackendSessionPtr&, Token>;
    return Execute<R>([this, action = std::move(action)](const BackendSessionPtr& session, Token callToken) mutable {
        return action(TakeSocket(), session, callToken);
    }, cancellationToken);
}

}  // namespace Galvora
