/*
 * Runs sign-in, re-sign-in, account check and linking for methods that present their id as the
 * account's custom id. A derived class supplies the id through SignInId and may keep it through
 * Remember; the texts passed to the constructor supply the log lines. Both sign-in entry points go
 * through SignInAsync and differ in whether an account may be created.
 */
#include "backend/authenticators/CustomIdSignIn.h"

#include "backend/authenticators/AuthenticatorSupport.h"

namespace Galvora {

using Authenticators::Log;
using Authenticators::MaskId;
using Wendax::Loggers::LogLevel;

// Turns an empty id into none, so the callers have a single case to test.
std::optional<std::string> CustomIdSignIn::Id(IConnectionData& data) {
    auto id = SignInId(data);
    if (id && id->empty()) return std::nullopt;
    return id;
}

Platform::Task<bool> CustomIdSignIn::IsAppropriateAccountAsync(BackendAccountPtr account, ConnectionDataPtr data,
                                                               LoggerPtr logger, Platform::CancellationToken) {
    auto id = Id(*data);
    // With nothing to compare, the account passes: a missing account, a missing id or an account
    // without a custom id is no mismatch.
    if (!account || !id || account->CustomId.empty() || account->CustomId == *id) co_return true;
    Log(logger, LogLevel::Warning, _texts.mismatchPrefix + ("'" + MaskId(*id) + "'"));
    co_return false;
}

Platform::Task<BackendSessionPtr> CustomIdSignIn::SignInAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                              LoggerPtr logger, bool create,
                                                              Platform::CancellationToken token) {
    auto id = Id(*data);
    // Without an id the client is not called; the null session tells the caller that this method
    // did not apply.
    if (!id) {
        Log(logger, LogLevel::Information, create ? _texts.skipped : _texts.skippedAgain);
        co_return nullptr;
    }
    Log(logger, LogLevel::Information, (create ? _texts.signInPrefix : _texts.signInAgainPrefix) + MaskId(*id));
    auto signIn = client->AuthenticateCustomAsync(*id, {}, create, std::nullopt, token);
    auto session = co_await signIn;
    // An id that gave no session is not remembered.
    if (session) Remember(*data, *id);
    co_return session;
}

Platform::Task<BackendSessionPtr> CustomIdSignIn::AuthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                                    LoggerPtr logger, Platform::CancellationToken token) {
    return SignInAsync(std::move(client), std::move(data), std::move(logger), true, token);
}

Platform::Task<BackendSessionPtr> CustomIdSignIn::ReauthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                                      LoggerPtr logger,
                                                                      Platform::CancellationToken token) {
    // False here keeps a re-sign-in from creating an account for an id the backend does not know.
    return SignInAsync(std::move(client), std::move(data), std::move(logger), false, token);
}

Platform::Task<void> CustomIdSignIn::LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                               BackendAccountPtr account, ConnectionDataPtr data, LoggerPtr logger,
                                               Platform::CancellationToken token) {
    auto id = SignInId(*data);
    // A missing id compares as an empty string, so an account without a custom id ends here
    // without a log line when there is no id either. An account that has one goes on to the skip
    // message.
    if (account && account->CustomId == id.value_or(std::string())) co_return;
    if (!id || id->empty()) {
        Log(logger, LogLevel::Information, _texts.linkSkipped);
        co_return;
    }
    Log(logger, LogLevel::Information, _texts.linkPrefix + MaskId(*id));
    auto link = client->LinkCustomAsync(session, *id, std::nullopt, token);
    co_await link;
    // Reached only when the link did not throw, so a failed link leaves the remembered id as it
    // was.
    Remember(*data, *id);
}

}  // namespace Galvora
