/*
 * Chains two sign-in methods so that an existing account is looked for before a new one is made.
 * Each finding step runs with creation turned off and passes through NoneOnErrorAnswer, which
 * turns a server's error answer into a null session and so lets the next step run. The last step
 * of each chain is not wrapped, so its error is the one the caller sees. Linking goes to the
 * game-service method alone.
 */
#include "backend/authenticators/GameSocialMigrationAuthenticator.h"

#include "platform/gamebackend/ApiErrors.h"

namespace Galvora {

namespace {

// A server that answers "no such account" (or any other error) in a finding step only means the
// next step is tried.
Platform::Task<BackendSessionPtr> NoneOnErrorAnswer(Platform::Task<BackendSessionPtr> signIn) {
    // The await has to sit inside the try, since the exception surfaces there and not where the
    // task was made. Exceptions of other types, such as the one for an empty user token, pass
    // through and stop the chain.
    try {
        co_return co_await signIn;
    } catch (const Platform::GameBackend::ApiResponseException&) {
    }
    co_return nullptr;
}

}  // namespace

Platform::Task<bool> GameSocialMigrationAuthenticator::IsAppropriateAccountAsync(BackendAccountPtr account,
                                                                                 ConnectionDataPtr data, LoggerPtr logger,
                                                                                 Platform::CancellationToken token) {
    auto gameSocial = _gameSocial.IsAppropriateAccountAsync(account, data, logger, token);
    // One method's approval is enough, and the second is not asked after a yes. The account is
    // turned down when both answer false.
    if (co_await gameSocial) co_return true;
    auto engineSocial = _engineSocial.IsAppropriateAccountAsync(account, data, logger, token);
    co_return co_await engineSocial;
}

Platform::Task<BackendSessionPtr> GameSocialMigrationAuthenticator::AuthenticateAsync(BackendClientPtr client,
                                                                                      ConnectionDataPtr data,
                                                                                      LoggerPtr logger,
                                                                                      Platform::CancellationToken token) {
    // `create` is false here and in the next step. With true, the server could make an empty
    // account for a player whose progress sits in the legacy one, and the legacy step would not be
    // reached.
    auto findGameSocial = NoneOnErrorAnswer(_gameSocial.AuthenticateInternalAsync(client, data, logger, false, token));
    if (auto session = co_await findGameSocial) co_return session;
    auto findLegacy = NoneOnErrorAnswer(_engineSocial.AuthenticateInternalAsync(client, data, logger, false, token));
    if (auto session = co_await findLegacy) co_return session;
    // Reached when neither step found a session. The result can still be null, for example when
    // the game service has no account.
    auto create = _gameSocial.AuthenticateInternalAsync(client, data, logger, true, token);
    co_return co_await create;
}

Platform::Task<BackendSessionPtr> GameSocialMigrationAuthenticator::ReauthenticateAsync(BackendClientPtr client,
                                                                                        ConnectionDataPtr data,
                                                                                        LoggerPtr logger,
                                                                                        Platform::CancellationToken token) {
    // Neither step creates an account. The first one's error answer is dropped in favour of the
    // second method's result, be it a session, null or an exception.
    auto gameSocial = NoneOnErrorAnswer(_gameSocial.ReauthenticateAsync(client, data, logger, token));
    if (auto session = co_await gameSocial) co_return session;
    auto engineSocial = _engineSocial.ReauthenticateAsync(client, data, logger, token);
    co_return co_await engineSocial;
}

Platform::Task<void> GameSocialMigrationAuthenticator::LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                                                 BackendAccountPtr account, ConnectionDataPtr data,
                                                                 LoggerPtr logger, Platform::CancellationToken token) {
    return _gameSocial.LinkAsync(std::move(client), std::move(session), std::move(account), std::move(data),
                                 std::move(logger), token);
}

}  // namespace Galvora
