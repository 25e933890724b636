// The connection's session operations: the stored session, its validation and refresh, the
// sign-in loops, account linking and the shared restore.
#include "backend/connection/Connection.h"

#include "platform/gamebackend/Session.h"

namespace Galvora {

BackendSessionPtr Connection::LoadSessionData() {
    if (!HasSessionData()) return nullptr;
    auto session = Platform::GameBackend::Session::Restore(*_data->AuthToken(), _data->RefreshToken().value_or(""));
    if (!session) return nullptr;
    Log(Level::Information, "Session loaded from data. (User Id = " + session->UserId() +
                                "; Expired = " + (session->IsExpired() ? "True" : "False") + ")");
    return session;
}

void Connection::SetSession(BackendSessionPtr session) {
    _session = std::move(session);
    _data->SetAuthToken(_session ? std::optional<std::string>(_session->AuthToken()) : std::nullopt);
    _data->SetRefreshToken(_session ? std::optional<std::string>(_session->RefreshToken()) : std::nullopt);
    _data->Save(false);
}

Platform::Task<BackendSessionPtr> Connection::ValidateSessionAsync(BackendSessionPtr session, Token token) {
    auto self = shared_from_this();
    Log(Level::Information, "Validate session.");
    auto reading = GetAccountAsync(session, token);
    auto account = co_await std::move(reading);
    if (!account) {
        Log(Level::Warning, "Session invalid.");
        auto refreshing = RefreshTokenAsync(session, token);
        session = co_await std::move(refreshing);
        if (!session) co_return nullptr;
        Log(Level::Information, "Validate session again.");
        auto again = GetAccountAsync(session, token);
        account = co_await std::move(again);
        if (!account) co_return nullptr;
    }
    Log(Level::Information, "Validate user account.");
    auto judging = IsAppropriateAccountAsync(account, token);
    if (!co_await std::move(judging)) co_return nullptr;
    co_return session;
}

Platform::Task<BackendAccountPtr> Connection::GetAccountAsync(BackendSessionPtr session, Token token) {
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        auto reading = _client->GetAccountAsync(session, std::nullopt, token);
        co_return co_await std::move(reading);
    } catch (...) {
        failure = std::current_exception();
    }
    if (IsAuthTokenInvalidException(failure) || IsUserNotFoundException(failure) || IsUserBannedException(failure))
        co_return nullptr;
    std::rethrow_exception(failure);
}

Platform::Task<bool> Connection::IsAppropriateAccountAsync(BackendAccountPtr account, Token token) {
    auto self = shared_from_this();
    for (const auto& authenticator : _authenticators) {
        std::exception_ptr failure;
        bool appropriate = false;
        try {
            auto judging = authenticator->IsAppropriateAccountAsync(account, _data, _logger, token);
            appropriate = co_await std::move(judging);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            token.ThrowIfCancellationRequested();
            LogFailure(Level::Error, "Failed validate user account via '" + authenticator->TypeName() + "'.", failure);
            co_return false;
        }
        if (!appropriate) co_return false;
        token.ThrowIfCancellationRequested();
    }
    co_return true;
}

Platform::Task<BackendSessionPtr> Connection::RefreshTokenAsync(BackendSessionPtr session, Token token) {
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        auto refreshing = _client->SessionRefreshAsync(session, std::nullopt, token);
        auto refreshed = co_await std::move(refreshing);
        if (refreshed) Log(Level::Information, "Token refreshed. (User ID = " + refreshed->UserId() + ")");
        co_return refreshed;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!token.IsCancellationRequested()) LogFailure(Level::Warning, "Failed to refresh token.", failure);
    if (IsRefreshTokenInvalidException(failure) || IsUserNotFoundException(failure) || IsUserBannedException(failure))
        co_return nullptr;
    std::rethrow_exception(failure);
}

Platform::Task<Connection::SignInAttempt> Connection::SignInWithAsync(
    const std::shared_ptr<IBackendAuthenticator>& authenticator, bool again, Token token) {
    auto self = shared_from_this();
    SignInAttempt attempt;
    try {
        auto signIn = again ? authenticator->ReauthenticateAsync(_client, _data, _logger, token)
                            : authenticator->AuthenticateAsync(_client, _data, _logger, token);
        attempt.session = co_await std::move(signIn);
    } catch (...) {
        attempt.failure = std::current_exception();
    }
    co_return attempt;
}

Platform::Task<BackendSessionPtr> Connection::AuthenticateAsync(Token token) {
    auto self = shared_from_this();
    BackendSessionPtr session;
    bool userLost = false;
    for (const auto& authenticator : _authenticators) {
        const std::string name = authenticator->TypeName();
        auto signIn = SignInWithAsync(authenticator, false, token);
        auto attempt = co_await std::move(signIn);
        session = std::move(attempt.session);
        const auto failure = attempt.failure;
        if (session) {
            userLost = false;
            Log(Level::Information, "Authenticated via '" + name + "'.");
            break;
        }
        if (failure && !token.IsCancellationRequested()) {
            LogFailure(Level::Error, "Failed to authenticate via '" + name + "'.", failure);
            if (IsUserBannedException(failure) || IsUserNotFoundException(failure)) userLost = true;
        }
        token.ThrowIfCancellationRequested();
    }
    if (userLost) _reconnectingMode = ReconnectNone;
    co_return session;
}

Platform::Task<Connection::SignInAgain> Connection::ReAuthenticateAsync(Token token) {
    auto self = shared_from_this();
    BackendSessionPtr session;
    bool banned = false;
    bool notFound = false;
    for (const auto& authenticator : _authenticators) {
        const std::string name = authenticator->TypeName();
        auto signIn = SignInWithAsync(authenticator, true, token);
        auto attempt = co_await std::move(signIn);
        session = std::move(attempt.session);
        const auto failure = attempt.failure;
        if (session) {
            banned = notFound = false;
            Log(Level::Information, "Re-authenticated via '" + name + "'.");
            break;
        }
        if (failure && !token.IsCancellationRequested()) {
            const std::string line = "Failed to re-authenticate via '" + name + "'.";
            if (IsUserNotFoundException(failure)) {
                Log(Level::Information, line + " User not found.");
                notFound = true;
            } else if (IsUserBannedException(failure)) {
                Log(Level::Information, line + " User banned.");
                banned = true;
            } else {
                LogFailure(Level::Error, line, failure);
            }
        }
        token.ThrowIfCancellationRequested();
    }
    if (banned || notFound) _reconnectingMode = ReconnectNone;
    // A user the server no longer knows takes the stored tokens with it: the next start signs in.
    if (!banned && notFound) SetSession(nullptr);
    co_return SignInAgain{session, banned || notFound};
}

Platform::Task<void> Connection::TryLinkAccountsAsync(BackendSessionPtr session, bool save, Token token) {
    if (!session) co_return;
    auto self = shared_from_this();
    BackendAccountPtr account;
    try {
        auto reading = _client->GetAccountAsync(session, std::nullopt, token);
        account = co_await std::move(reading);
    } catch (...) {
        if (!token.IsCancellationRequested())
            LogFailure(Level::Warning, "Failed to get account for selective linking.", std::current_exception());
    }
    int linked = 0;
    for (const auto& authenticator : _authenticators) {
        try {
            auto linking = authenticator->LinkAsync(_client, session, account, _data, _logger, token);
            co_await std::move(linking);
            ++linked;
        } catch (...) {
            if (!token.IsCancellationRequested())
                LogFailure(Level::Warning, "Failed to link '" + authenticator->TypeName() + "'.",
                           std::current_exception());
        }
        token.ThrowIfCancellationRequested();
    }
    if (save && linked > 0) _data->Save(false);
}

Platform::Task<BackendSessionPtr> Connection::RestoreSessionAsync(BackendSessionPtr session, Token token) {
    std::lock_guard lock(_lock);
    if (!_restoreSessionTask.Valid() || _restoreSessionTask.IsCompleted())
        _restoreSessionTask = RestoreProcedureAsync(std::move(session), token);
    return _restoreSessionTask.Share();
}

Platform::Task<BackendSessionPtr> Connection::RestoreProcedureAsync(BackendSessionPtr session, Token token) {
    auto self = shared_from_this();
    std::exception_ptr failure;
    bool userLost = false;
    try {
        Log(Level::Information, "Try refresh token.");
        auto refreshing = RefreshTokenAsync(session, token);
        if (auto refreshed = co_await std::move(refreshing)) {
            SetSession(refreshed);
            co_return refreshed;
        }
        Log(Level::Information, "Try re-authenticate.");
        auto signIn = ReAuthenticateAsync(token);
        auto again = co_await std::move(signIn);
        if (!again.session) {
            userLost = again.userLost;
            throw Platform::Exception("Session lost.");
        }
        SetSession(again.session);
        co_return again.session;
    } catch (...) {
        failure = std::current_exception();
    }
    if (token.IsCancellationRequested())
        Log(Level::Information, "Restore session cancelled.");
    else
        LogFailure(Level::Error, "Failed to restore session.", failure);
    token.ThrowIfCancellationRequested();
    // Reopening would undo the end of reconnection for a user the server reported banned or gone.
    auto closing = CloseAsync(!userLost);
    co_await std::move(closing);
    std::rethrow_exception(failure);
}

}  // namespace Galvora
