// Calls through the connection, and the kinds of failure the connection tells apart.
#include "backend/connection/BackendServiceUtils.h"
#include "backend/connection/Connection.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/Client.h"
#include "platform/runtime/Awaitables.h"

namespace Galvora {
namespace {

using Platform::GameBackend::ApiResponseException;
using Platform::GameBackend::SocketException;
using Platform::GameBackend::WebTransportException;

/// The verdict on the first failure of kind E along the chain of inner failures; none when the
/// chain holds no E. An aggregate's link is its first inner failure.
template <class E, class Verdict>
std::optional<bool> JudgeInner(std::exception_ptr error, Verdict verdict) {
    // Chains are short; the bound only keeps a self-referencing one from looping.
    for (int depth = 0; error && depth < 64; ++depth) {
        try {
            std::rethrow_exception(error);
        } catch (const E& found) {
            return verdict(found);
        } catch (const Platform::Exception& other) {
            error = other.InnerException();
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

template <class Verdict>
bool JudgeApiError(const std::exception_ptr& error, Verdict verdict) {
    return JudgeInner<ApiResponseException>(error, verdict).value_or(false);
}

}  // namespace

bool Connection::IsAuthTokenInvalidException(const std::exception_ptr& error) {
    return JudgeApiError(error, [](const ApiResponseException& e) {
        return e.StatusCode() == 401 || e.GrpcStatusCode() == 16 || e.Message() == "Auth token invalid";
    });
}

bool Connection::IsRefreshTokenInvalidException(const std::exception_ptr& error) {
    return JudgeApiError(error, [](const ApiResponseException& e) {
        return e.StatusCode() == 401 || e.GrpcStatusCode() == 16 || e.Message() == "Refresh token invalid or expired.";
    });
}

bool Connection::IsUserNotFoundException(const std::exception_ptr& error) {
    return JudgeApiError(error, [](const ApiResponseException& e) {
        return (e.StatusCode() == 404 && e.Message() == "User not found") || e.Message() == "repo user. user: not found";
    });
}

bool Connection::IsUserBannedException(const std::exception_ptr& error) {
    return JudgeApiError(error, [](const ApiResponseException& e) {
        return e.StatusCode() == 403 && e.Message() == "User account banned.";
    });
}

bool Connection::IsConnectionRefusedException(const std::exception_ptr& error) {
    if (auto transport = JudgeInner<WebTransportException>(
            error, [](const WebTransportException& e) { return e.Status() != Platform::GameBackend::WebTransportStatus::Success; }))
        return *transport;
    if (auto socket = JudgeInner<SocketException>(error, [](const SocketException& e) { return e.ErrorCode() != 0; }))
        return *socket;
    return !BackendServiceUtils::IsInternetReachable();
}

Platform::Task<Connection::OpenSession> Connection::WaitForConnectionOpenAsync(Token cancellationToken) {
    auto self = shared_from_this();
    const Token connectionToken = ConnectionCancellationToken();
    for (;;) {
        cancellationToken.ThrowIfCancellationRequested();
        connectionToken.ThrowIfCancellationRequested();
        const auto status = _status.load();
        if (status == ConnectionStatus::Opening || status == ConnectionStatus::LoggingIn) {
            auto pass = Platform::NextFrame();
            co_await pass;
            continue;
        }
        if (status != ConnectionStatus::Open)
            throw Platform::InvalidOperationException("Connection has invalid state (" + ToString(status) + ").");
        std::optional<OpenSession> open;
        {
            std::lock_guard lock(_lock);
            if (_status == ConnectionStatus::Open) open = OpenSession{_session, ConnectionCancellationToken()};
        }
        if (open) co_return std::move(*open);
    }
}

Platform::Task<void> Connection::ExecuteInvocationAsync(Invocation invoke, Token cancellationToken) {
    auto self = shared_from_this();
    auto waiting = WaitForConnectionOpenAsync(cancellationToken);
    auto open = co_await std::move(waiting);
    auto session = std::move(open.Session);
    const Token connectionToken = open.Token;
    std::optional<Platform::CancellationTokenSource> linked;
    Token callToken = connectionToken;
    if (cancellationToken.CanBeCanceled()) {
        linked = Platform::CancellationTokenSource::CreateLinkedTokenSource({connectionToken, cancellationToken});
        callToken = linked->Token();
    }
    for (bool retried = false;; retried = true) {
        std::exception_ptr failure;
        try {
            auto call = invoke(session, callToken);
            co_await std::move(call);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        // A cancelled call is the caller's (or the connection's) doing, never a lost server.
        if (Platform::IsCancellation(failure)) std::rethrow_exception(failure);
        if (!retried && IsAuthTokenInvalidException(failure)) {
            Log(Level::Warning, "Session token invalid.");
            connectionToken.ThrowIfCancellationRequested();
            // Shared with the other calls that met the rejection: copied, never moved out.
            auto restoring = RestoreSessionAsync(session, connectionToken);
            session = co_await restoring;
            callToken.ThrowIfCancellationRequested();
            continue;
        }
        if (IsConnectionRefusedException(failure)) {
            Log(Level::Warning, "Connection closed.");
            connectionToken.ThrowIfCancellationRequested();
            auto closing = CloseAsync(true);
            co_await std::move(closing);
        }
        std::rethrow_exception(failure);
    }
}

BackendSocketPtr Connection::TakeSocket() {
    if (!_socket) _socket = _client->NewSocket(true);
    return _socket;
}

}  // namespace Galvora
