/*
 * Signs in and links through one platform wrapper, and turns each reason for not trying into a log
 * line and an empty result instead of an error. Both public sign-in methods run the same coroutine
 * and differ in the `create` flag they hand it. The checks go from cheap to costly: is there a
 * wrapper, is there an account, does it validate, and then the request. The wrapper is set at
 * construction and is the sole state. Nothing is caught here, so an exception from the wrapper
 * reaches the caller.
 */
#include "backend/authenticators/GameSocialAuthenticator.h"

#include "backend/authenticators/AuthenticatorSupport.h"
#include "backend/authenticators/GooglePlayGamesAuthenticatorWrapper.h"

namespace Galvora {
namespace {

using Authenticators::Log;
using Authenticators::MaskId;
using Wendax::Loggers::LogLevel;

// Shared by sign-in and link, which both end early when the wrapper is null.
constexpr const char* NotSupported = "Authentication skipped. GameSocialService not supported on this platform.";

}  // namespace

GameSocialAuthenticator::GameSocialAuthenticator() : _wrapper(std::make_shared<GooglePlayGamesAuthenticatorWrapper>()) {}

GameSocialAuthenticator::GameSocialAuthenticator(std::shared_ptr<IGameSocialAuthenticatorWrapper> wrapper)
    : _wrapper(std::move(wrapper)) {}

// A null session stands for "skipped", while a failed request arrives as an exception; callers
// that try several methods in turn rely on that difference. `create` picks the wording of the log
// lines and goes on to the wrapper unchanged.
Platform::Task<BackendSessionPtr> GameSocialAuthenticator::AuthenticateInternalAsync(BackendClientPtr client,
                                                                                     ConnectionDataPtr, LoggerPtr logger,
                                                                                     bool create,
                                                                                     Platform::CancellationToken token) {
    if (!_wrapper) {
        Log(logger, LogLevel::Information, NotSupported);
        co_return nullptr;
    }
    const char* skipped = create ? "Authentication skipped. " : "Re-authentication skipped. ";
    auto account = _wrapper->GetServiceAccount();
    if (!account) {
        Log(logger, LogLevel::Information, std::string(skipped) + "GameSocialService has no account.");
        co_return nullptr;
    }
    std::string reason;
    // Runs before the request because the reason it gives completes the log line: `skipped` ends
    // with a space and `reason` is appended as it is.
    if (!_wrapper->Validate(*account, reason)) {
        Log(logger, LogLevel::Information, skipped + reason);
        co_return nullptr;
    }
    Log(logger, LogLevel::Information,
        (create ? "Authenticate with GameSocialService user ID: " : "Re-authentication with GameSocialService account ID: ") +
            MaskId(account->Id()));
    auto signIn = _wrapper->AuthenticateAsync(client, account, create, token);
    co_return co_await signIn;
}

Platform::Task<BackendSessionPtr> GameSocialAuthenticator::AuthenticateAsync(BackendClientPtr client,
                                                                             ConnectionDataPtr data, LoggerPtr logger,
                                                                             Platform::CancellationToken token) {
    return AuthenticateInternalAsync(std::move(client), std::move(data), std::move(logger), true, token);
}

Platform::Task<BackendSessionPtr> GameSocialAuthenticator::ReauthenticateAsync(BackendClientPtr client,
                                                                               ConnectionDataPtr data, LoggerPtr logger,
                                                                               Platform::CancellationToken token) {
    return AuthenticateInternalAsync(std::move(client), std::move(data), std::move(logger), false, token);
}

Platform::Task<bool> GameSocialAuthenticator::IsAppropriateAccountAsync(BackendAccountPtr account, ConnectionDataPtr,
                                                                        LoggerPtr logger, Platform::CancellationToken) {
    if (!_wrapper) co_return true;
    auto serviceId = _wrapper->GetServiceAccountId();
    auto linkedId = _wrapper->GetPlatformAccountId(account.get());
    // A mismatch needs two known ids, so a missing or empty one on either side lets the account
    // pass. Service "g1" with nothing linked gives true, "g1" with "g1" gives true, and "g1" with
    // "g2" gives false.
    if (serviceId && linkedId && !serviceId->empty() && !linkedId->empty() && *serviceId != *linkedId) {
        Log(logger, LogLevel::Warning,
            "Backend account doesn't match to GameSocialService account (Id = " + MaskId(*serviceId) + ").");
        co_return false;
    }
    co_return true;
}

Platform::Task<void> GameSocialAuthenticator::LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                                        BackendAccountPtr account, ConnectionDataPtr, LoggerPtr logger,
                                                        Platform::CancellationToken token) {
    if (!_wrapper) {
        Log(logger, LogLevel::Information, NotSupported);
        co_return;
    }
    auto serviceAccount = _wrapper->GetServiceAccount();
    if (!serviceAccount) {
        Log(logger, LogLevel::Information, "Link skipped. GameSocialService has no account.");
        co_return;
    }
    // Already linked to this very id, so there is nothing to send and nothing is logged. An empty
    // optional never equals a string, so an account without a link goes on to the request, and so
    // does a null account, for which the link state is unknown.
    if (account && _wrapper->GetPlatformAccountId(account.get()) == serviceAccount->Id()) co_return;
    std::string reason;
    if (!_wrapper->Validate(*serviceAccount, reason)) {
        Log(logger, LogLevel::Information, "Link skipped. " + reason);
        co_return;
    }
    Log(logger, LogLevel::Information, "Link GameSocialService account ID: " + MaskId(serviceAccount->Id()));
    // The session names the backend account that receives the link. A refusal by the server is not
    // caught and ends this task with its exception.
    auto link = _wrapper->LinkAsync(client, session, serviceAccount, token);
    co_await link;
}

}  // namespace Galvora
