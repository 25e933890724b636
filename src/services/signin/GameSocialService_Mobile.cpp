/*
 * Runs the sign-in sequence common to the mobile platforms and leaves the platform calls to
 * virtual methods. Start-up sets the switch and the logger, starts the platform, tries a silent
 * restore and may follow with an interactive sign-in; only then does the service count as ready.
 * Later sign-ins by request depend on that flag. Both routes log their outcome, and they differ in
 * whether a failure reaches the caller.
 */
#include "services/signin/GameSocialService_Mobile.h"

#include "framework/LoggerExtensions.h"
#include "framework/LoggerUtils.h"
#include "platform/core/Errors.h"

namespace Wendax {

using AccountPtr = std::shared_ptr<IGameSocialAccount>;
using Platform::CancellationToken;
using Platform::Task;

Task<void> GameSocialService_Mobile::RunImplAsync(const GameSocialServiceConfig&, CancellationToken) {
    return Platform::CompletedTask();
}

Task<void> GameSocialService_Mobile::RunAsync(GameSocialServiceConfig config, CancellationToken cancellation) {
    // Holds the service alive across the waits, even if the other owners release it meanwhile.
    auto self = shared_from_this();
    _isEnabled = config.Enabled;
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, false);
    // Awaited tasks are named: GCC 12 destroys argument temporaries of an awaited call twice when
    // the await throws.
    auto start = RunImplAsync(config, cancellation);
    // An exception here leaves the coroutine before the ready flag is set, so later sign-in
    // requests are refused as not ready.
    co_await start;
    // A disabled service still starts the platform and becomes ready, so a later request is
    // refused with the disabled message instead.
    if (_isEnabled) {
        auto restore = RestoreLastSessionAsync(cancellation);
        _account = co_await restore;
        if (!_account && config.AuthenticateOnStart) {
            // False keeps a failed sign-in from ending start-up: it gives null, and the service
            // becomes ready without an account.
            auto signIn = AuthenticateInternalAsync(false, cancellation);
            _account = co_await signIn;
        }
    }
    _isReady = true;
}

Task<void> GameSocialService_Mobile::AuthenticateAsync(CancellationToken cancellation) {
    auto self = shared_from_this();
    if (!_isReady) throw Platform::InvalidOperationException(NotReadyMessage);
    if (!_isEnabled) throw Platform::InvalidOperationException(DisabledMessage);
    // An account already held makes the request succeed without showing the sign-in again.
    if (_account) co_return;
    auto signIn = AuthenticateInternalAsync(true, cancellation);
    auto account = co_await signIn;
    // Two overlapping sign-ins may both finish: one without an account must not drop the other's.
    if (account) _account = std::move(account);
}

Task<AccountPtr> GameSocialService_Mobile::RestoreLastSessionAsync(CancellationToken cancellation) {
    auto self = shared_from_this();
    const auto platform = SocialPlatformName();
    Log(Loggers::LogLevel::Information, "Trying to restore last session in " + platform + "...");
    std::exception_ptr failure;
    try {
        auto restore = RestoreLastSessionImplAsync(cancellation);
        auto account = co_await restore;
        // Logging is inside the try block, so an exception thrown while reporting also counts as a
        // failed restore.
        LogOutcome(account, "User has no active session in " + platform + ".");
        co_return account;
    } catch (...) {
        // Cancellation during the wait is caught like any other exception: it is logged and
        // answered with null.
        failure = std::current_exception();
    }
    LogFailure(failure);
    co_return nullptr;
}

Task<AccountPtr> GameSocialService_Mobile::AuthenticateInternalAsync(bool throwExceptions,
                                                                     CancellationToken cancellation) {
    auto self = shared_from_this();
    const auto platform = SocialPlatformName();
    Log(Loggers::LogLevel::Information, "Authenticating to " + platform + "...");
    std::exception_ptr failure;
    try {
        auto signIn = AuthenticateImplAsync(cancellation);
        auto account = co_await signIn;
        LogOutcome(account, "Failed to authenticate to " + platform + " for unknown reason.");
        co_return account;
    } catch (...) {
        failure = std::current_exception();
    }
    LogFailure(failure);
    // AuthenticateAsync passes true, so its caller receives the original exception after it was
    // logged.
    if (throwExceptions) std::rethrow_exception(failure);
    co_return nullptr;
}

void GameSocialService_Mobile::Log(Loggers::LogLevel level, const std::string& message) const {
    // The logger is unset until RunAsync, and the public sign-in methods can be called before
    // that.
    if (_logger) _logger->Log(level, message);
}

void GameSocialService_Mobile::LogFailure(const std::exception_ptr& error) const {
    if (_logger)
        Loggers::LoggerExtensions::LogError(*_logger, "Failed to authenticate to " + SocialPlatformName() + ".", error);
}

void GameSocialService_Mobile::LogOutcome(const AccountPtr& account, const std::string& noAccountMessage) const {
    if (account)
        Log(Loggers::LogLevel::Information,
            "Successfully authenticated to " + SocialPlatformName() + ". Account Id = " + account->Id());
    else
        Log(Loggers::LogLevel::Information, noAccountMessage);
}

}  // namespace Wendax
