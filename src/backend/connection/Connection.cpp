/*
 * Drives a connection through its statuses: an entry point picks a rule, Enter joins, completes or
 * starts a procedure, and the procedure moves the status on through TrySetStatus. Each status
 * change is raised to the handlers and then checked for reconnection, whose cycle calls the same
 * entry points again. The status, the current token source and the reconnect mode tie these parts
 * together, so the mode has to be set before the change to Closed that reads it. The lock is
 * re-entrant because handlers run inside it and may start another procedure.
 */
#include "backend/connection/Connection.h"

#include "backend/connection/BackendServiceUtils.h"
#include "backend/connection/BackendClientData.h"
#include "framework/LoggerExtensions.h"
#include "platform/core/Console.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/FrameLoop.h"

namespace Galvora {
namespace {

using Status = ConnectionStatus;

// The engine's playing flag: set until the application quits.
bool IsApplicationRunning() { return !Platform::FrameLoop::Instance().IsQuitting(); }

}  // namespace

std::string ToString(ConnectionStatus status) {
    switch (status) {
        case Status::Opening: return "Opening";
        case Status::LoggingIn: return "LoggingIn";
        case Status::Open: return "Open";
        case Status::Closing: return "Closing";
        case Status::LoggingOut: return "LoggingOut";
        case Status::Closed: return "Closed";
    }
    // Reached only by a value outside the enumerators, which is shown as its number.
    return std::to_string(static_cast<std::int32_t>(status));
}

std::shared_ptr<Connection> Connection::Create(BackendClientPtr client, AuthenticatorList authenticators,
                                               ConnectionDataPtr data, LoggerPtr logger) {
    // make_shared needs a public constructor; the Private argument keeps outside code from calling
    // it directly. Shared ownership is required because the procedures call shared_from_this.
    return std::make_shared<Connection>(Private{}, std::move(client), std::move(authenticators), std::move(data),
                                        std::move(logger));
}

Connection::Connection(Private, BackendClientPtr client, AuthenticatorList authenticators, ConnectionDataPtr data,
                       LoggerPtr logger)
    : _client(std::move(client)),
      _data(data ? std::move(data) : std::make_shared<ConnectionDataStub>()),
      _authenticators(std::move(authenticators)),
      _logger(std::move(logger)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_client) throw Platform::ArgumentNullException("client");
}

// Nothing of the connection runs any more (each run keeps it alive); what still waits on its
// tokens learns that it has gone.
Connection::~Connection() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    if (_reconnectingCancellationTokenSource) _reconnectingCancellationTokenSource->Cancel();
}

bool Connection::HasSessionData() const {
    const auto& token = _data->AuthToken();
    return token && !token->empty();
}

Platform::CancellationToken Connection::ConnectionCancellationToken() const {
    std::lock_guard lock(_lock);
    // The lock covers both the test and the use of the pointer, which a status change may reset.
    return _cancellationTokenSource ? _cancellationTokenSource->Token() : GlobalToken();
}

void Connection::Log(Level level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

void Connection::LogFailure(Level level, const std::string& message, const std::exception_ptr& failure) const {
    if (_logger) _logger->Log(level, message + "\n" + Platform::FullText(failure));
}

// --- Entry points --------------------------------------------------------------------------------

// An entry joins the running procedure in the statuses of that procedure, completes at once in
// the status it would end in, and otherwise starts its procedure with its own status.
struct Connection::EntryRule {
    // An entry that joins a single status names it twice, as LoginAsync does with LoggingIn.
    ConnectionStatus joins[2];
    ConnectionStatus completes;
    ConnectionStatus starts;
    Procedure procedure;
};

Platform::Task<void> Connection::Enter(const EntryRule& rule) {
    std::lock_guard lock(_lock);
    // Comes before the status is looked at, so a call that would have joined or completed gets the
    // cancelled task too.
    if (_cancellationTokenSource && _cancellationTokenSource->IsCancellationRequested())
        return Platform::Task<void>::FromCanceled();
    const auto status = _status.load();
    if (status == rule.joins[0] || status == rule.joins[1]) return _connectionTask.Share();
    if (status == rule.completes) return Platform::CompletedTask();
    return Start(rule.starts, rule.procedure);
}

Platform::Task<void> Connection::OpenAsync() {
    return Enter({{Status::Opening, Status::LoggingIn}, Status::Open, Status::Opening, &Connection::OpenProcedureAsync});
}

// Opening is not among the joined statuses: a login during an open replaces it, while an open
// during a login just shares the login's task.
Platform::Task<void> Connection::LoginAsync() {
    return Enter({{Status::LoggingIn, Status::LoggingIn}, Status::Open, Status::LoggingIn,
                  &Connection::LoginProcedureAsync});
}

// The mode is chosen before the lock and whatever the status, so a close that only joins (or
// finds the connection closed) still decides whether it is reopened.
Platform::Task<void> Connection::CloseAsync(bool shouldReopen) {
    _reconnectingMode = shouldReopen ? ReconnectOpen : ReconnectNone;
    return Enter({{Status::Closing, Status::LoggingOut}, Status::Closed, Status::Closing,
                  &Connection::CloseProcedureAsync});
}

Platform::Task<void> Connection::LogoutAsync() {
    // When the connection is already Closed no status change follows, so a waiting cycle is not
    // stopped here; it ends by itself when it reads this mode after its wait.
    _reconnectingMode = ReconnectNone;
    return Enter({{Status::LoggingOut, Status::LoggingOut}, Status::Closed, Status::LoggingOut,
                  &Connection::LogoutProcedureAsync});
}

// Called with the lock held. The procedure runs up to its first real wait before this returns.
Platform::Task<void> Connection::Start(ConnectionStatus status, Procedure procedure) {
    _status = status;
    CallStatusChanged();
    // The new status is in place before the old token is cancelled. An open that ends while the
    // login replacing it runs therefore finds LoggingIn instead of Opening, and its TrySetStatus
    // changes nothing.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    auto source = std::make_shared<Source>();
    _cancellationTokenSource = source;
    // Example: a close takes number 1 and raises Closed, and a handler calls OpenAsync, which
    // takes number 2 and stores its task. Back in the close, 1 no longer equals 2, so the finished
    // close does not replace the task that later callers must join.
    const auto number = ++_procedureCount;
    auto task = (this->*procedure)(source->Token());
    // A status handler of this procedure may have started the next one meanwhile.
    if (number == _procedureCount) _connectionTask = task.Share();
    return task;
}

// --- Procedures ----------------------------------------------------------------------------------

Platform::Task<void> Connection::OpenProcedureAsync(Token token) {
    auto self = shared_from_this();
    Log(Level::Information, "Open connection...");
    std::exception_ptr failure;
    try {
        auto session = LoadSessionData();
        if (!session) throw Platform::Exception("No session to open.");
        // Set only once a stored session was found, so an open with nothing to restore leaves the
        // earlier mode alone and, on a new connection, starts no cycle.
        _reconnectingMode = ReconnectOpen;
        auto validation = ValidateSessionAsync(session, token);
        session = co_await std::move(validation);
        if (!session) {
            auto signIn = ReAuthenticateAsync(token);
            auto again = co_await std::move(signIn);
            session = std::move(again.session);
        }
        if (!session) {
            // Must precede the throw: the failure leads to Closed, and with the mode still at
            // ReconnectOpen that change would start a cycle for a session already lost.
            _reconnectingMode = ReconnectNone;
            throw Platform::Exception("Session lost.");
        }
        // Overtaken while the last answer was on its way: the newer procedure owns the session.
        token.ThrowIfCancellationRequested();
        Log(Level::Information, "Connection open. (User ID = " + session->UserId() + ")");
        SetSession(session);
        // Not awaited, so the connection becomes Open without waiting for the linking to end.
        auto linking = TryLinkAccountsAsync(session, true, token);
        // The source is kept (false), because its token stays the connection token while the
        // connection is Open.
        TrySetStatus(Status::Opening, Status::Open, false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        EndFailedProcedure(Status::Opening, failure, token, "Open connection cancelled.", "Failed to open connection.");
        std::rethrow_exception(failure);
    }
}

Platform::Task<void> Connection::LoginProcedureAsync(Token token) {
    auto self = shared_from_this();
    Log(Level::Information, "Login...");
    std::exception_ptr failure;
    try {
        // Set before the first attempt, unlike in the open, so that a failed sign-in can be
        // repeated by a cycle while KeepConnected is set.
        _reconnectingMode = ReconnectLogin;
        auto signIn = AuthenticateAsync(token);
        auto session = co_await std::move(signIn);
        if (!session) throw Platform::Exception("Failed to start new session.");
        // Without this check a sign-in answered after a logout took over would store its session
        // again, undoing the cleared tokens.
        token.ThrowIfCancellationRequested();
        Log(Level::Information, "Login successful. (User ID = " + session->UserId() + ")");
        SetSession(session);
        auto linking = TryLinkAccountsAsync(session, true, token);
        TrySetStatus(Status::LoggingIn, Status::Open, false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        EndFailedProcedure(Status::LoggingIn, failure, token, "Login cancelled.", "Failed to login.");
        std::rethrow_exception(failure);
    }
}

void Connection::EndFailedProcedure(ConnectionStatus from, const std::exception_ptr& failure, Token token,
                                    const char* cancelledLine, const char* failedLine) {
    // Read before the status change below, which cancels the source; afterwards a real failure
    // would look like a cancellation.
    if (token.IsCancellationRequested())
        Log(Level::Information, cancelledLine);
    else
        LogFailure(Level::Error, failedLine, failure);
    TrySetStatus(from, Status::Closed, true);
}

Platform::Task<void> Connection::CloseProcedureAsync(Token) {
    CloseSocket();
    Log(Level::Information, "Connection closed.");
    // After CloseAsync(true) with KeepConnected this change finds ReconnectOpen and starts a
    // cycle, whose first attempt comes about 100 ms later.
    TrySetStatus(Status::Closing, Status::Closed, true);
    return Platform::CompletedTask();
}

Platform::Task<void> Connection::LogoutProcedureAsync(Token token) {
    auto self = shared_from_this();
    Log(Level::Information, "Logout...");
    CloseSocket();
    // Kept in a local because the server call still needs the session after the member is cleared.
    // Clearing comes before the wait, so it does not depend on the server's answer.
    auto session = _session;
    SetSession(nullptr);
    if (session) {
        try {
            auto logout = _client->SessionLogoutAsync(session, std::nullopt, token);
            co_await std::move(logout);
        } catch (...) {
            // The tokens are gone from the device either way.
        }
    }
    Log(Level::Information, "Logout successful.");
    TrySetStatus(Status::LoggingOut, Status::Closed, true);
}

void Connection::CloseSocket() {
    if (!_socket) return;
    auto closing = _socket->CloseAsync();
    _socket.reset();
}

// --- Status changes ------------------------------------------------------------------------------

bool Connection::TrySetStatus(ConnectionStatus before, ConnectionStatus after, bool cancelSource) {
    std::lock_guard lock(_lock);
    if (_status != before) return false;
    _status = after;
    // The source goes before the handlers run: one that calls OpenAsync on Closed would otherwise
    // meet a cancelled source in Enter and get a cancelled task.
    if (cancelSource) CancelTokenSourceAndRemove();
    CallStatusChanged();
    return true;
}

void Connection::CancelTokenSourceAndRemove() {
    // The member is emptied before the cancel, so code that runs in answer to it already sees a
    // connection without a source.
    auto source = std::move(_cancellationTokenSource);
    _cancellationTokenSource.reset();
    if (source) source->Cancel();
}

void Connection::CallStatusChanged() {
    try {
        StatusChanged.Raise(_status);
    } catch (...) {
        Platform::Console::LogError(Platform::FullText(std::current_exception()));
    }
    // Runs even when a handler threw, and judges the status as the handlers left it: if one has
    // already reopened the connection, no cycle starts.
    StartReconnectingIfRequired();
}

// --- Reconnection --------------------------------------------------------------------------------

void Connection::SetKeepConnected(bool value) {
    if (_keepConnected.exchange(value) == value) return;
    if (value)
        StartReconnectingIfRequired();
    else
        StopReconnecting();
}

void Connection::StartReconnectingIfRequired() {
    if (!IsReconnectingRequired()) {
        StopReconnecting();
        return;
    }
    // In other statuses a running cycle is left alone. Its own attempt raises Opening or LoggingIn
    // through here, and stopping it then would end the cycle at its first try.
    if (_status == Status::Closed) StartReconnecting(_reconnectingMode);
}

void Connection::StartReconnecting(int mode) {
    if (!IsApplicationRunning()) return;
    std::lock_guard lock(_lock);
    // A running cycle keeps the kind of attempt it started with.
    if (_reconnectingTask.Valid() && !_reconnectingTask.IsCompleted()) return;
    if (_reconnectingCancellationTokenSource) _reconnectingCancellationTokenSource->Cancel();
    _reconnectingCancellationTokenSource = std::make_shared<Source>();
    _reconnectingTask = ReconnectingCycleAsync(mode, _reconnectingCancellationTokenSource->Token());
}

void Connection::StopReconnecting() {
    std::lock_guard lock(_lock);
    auto source = std::move(_reconnectingCancellationTokenSource);
    _reconnectingCancellationTokenSource.reset();
    if (source) source->Cancel();
}

Platform::Task<void> Connection::ReconnectingCycleAsync(int mode, Token token) {
    auto self = shared_from_this();
    for (int attempt = 0;; ++attempt) {
        auto delay = Platform::DelayUnscaled(Platform::TimeSpan::FromMilliseconds(GetDelayTime(attempt)), token);
        co_await delay;
        auto reachable = BackendServiceUtils::WaitForInternetReachableAsync(token);
        co_await std::move(reachable);
        // Everything is read again because the waits above can last long, and the user may have
        // connected, logged out or switched KeepConnected off meanwhile.
        if (!IsApplicationRunning() || _status != Status::Closed || !_keepConnected || _reconnectingMode == ReconnectNone)
            co_return;
        // The reachability wait does not look at the token when the device is already reachable,
        // so a stop is caught here before an attempt begins.
        token.ThrowIfCancellationRequested();
        auto reconnect = mode == ReconnectLogin ? LoginAsync() : OpenAsync();
        try {
            co_await std::move(reconnect);
        } catch (...) {
            // The attempt logged its failure; the next one comes after a longer wait.
        }
        // The attempt runs on its procedure's token, not on this one, so StopReconnecting does not
        // interrupt it; the stop takes effect here once the attempt has ended.
        token.ThrowIfCancellationRequested();
        // Success is judged by the status, since the attempt may have been overtaken. If another
        // procedure is still running, the next pass ends at the Closed test.
        if (_status == Status::Open) co_return;
    }
}

std::int32_t Connection::GetDelayTime(int attempt) {
    if (attempt <= 0) return 100;
    if (attempt == 1) return 1'000;
    if (attempt == 2) return 2'500;
    // Doubles from 5,000 ms at attempt 3 to 5,000 << 6 = 320,000 ms at attempt 9; from attempt 10
    // the delay stays at 600,000 ms. The bound also keeps the shift in range, as 5,000 << 19 would
    // no longer fit 32 signed bits.
    if (attempt <= 9) return 5'000 << (attempt - 3);
    return 600'000;
}

}  // namespace Galvora
