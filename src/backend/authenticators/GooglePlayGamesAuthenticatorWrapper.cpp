/*
 * Turns the game service's account into backend requests by way of a server code. Sign-in and link
 * follow the same path: cast the account to the Android kind, ask it for a code, then pass that
 * code to the client library. No code is stored between calls, so each operation asks for its own.
 */
#include "backend/authenticators/GooglePlayGamesAuthenticatorWrapper.h"

#include "backend/authenticators/AuthenticatorSupport.h"
#include "platform/core/Errors.h"
#include "services/signin/IGameSocialService.h"
#include "services/signin/IGooglePlayGamesAccount.h"

namespace Galvora {
namespace {

// A null pointer fails the cast as well, so it throws the same exception as an account of another
// kind.
std::shared_ptr<Wendax::IGooglePlayGamesAccount> AsGooglePlayGames(std::shared_ptr<Wendax::IGameSocialAccount> account) {
    auto google = std::dynamic_pointer_cast<Wendax::IGooglePlayGamesAccount>(account);
    if (!google) throw Platform::ArgumentException("The account is not one of the Android game service.", "account");
    return google;
}

}  // namespace

std::shared_ptr<Wendax::IGameSocialAccount> GooglePlayGamesAuthenticatorWrapper::GetServiceAccount() const {
    auto* service = Authenticators::GameSocialService();
    // An account of another kind comes out as null, just like a missing service or nobody signed
    // in. Callers therefore see "no account" and skip, and AsGooglePlayGames does not throw for a
    // pointer obtained here.
    return service ? std::dynamic_pointer_cast<Wendax::IGooglePlayGamesAccount>(service->Account()) : nullptr;
}

std::optional<std::string> GooglePlayGamesAuthenticatorWrapper::GetServiceAccountId() const { return Authenticators::GameSocialAccountId(); }

std::optional<std::string> GooglePlayGamesAuthenticatorWrapper::GetPlatformAccountId(
    const Platform::GameBackend::ApiAccount* account) const {
    // The record marks "not linked" with an empty string; it becomes an empty optional so that it
    // cannot be compared as if it were an id.
    if (!account || account->User.GoogleId.empty()) return std::nullopt;
    return account->User.GoogleId;
}

Platform::Task<std::string> GooglePlayGamesAuthenticatorWrapper::RequestUserTokenAsync(
    std::shared_ptr<Wendax::IGooglePlayGamesAccount> account, Platform::CancellationToken token) {
    auto request = account->RequestUserTokenAsync(token);
    auto code = co_await request;
    // Stops before the backend is contacted, so sign-in and link both fail with this text and no
    // request goes out with an empty code.
    if (code.empty()) throw Platform::InvalidOperationException(NoUserTokenMessage);
    co_return code;
}

Platform::Task<BackendSessionPtr> GooglePlayGamesAuthenticatorWrapper::AuthenticateAsync(
    BackendClientPtr client, std::shared_ptr<Wendax::IGameSocialAccount> account, bool create,
    Platform::CancellationToken token) {
    auto request = RequestUserTokenAsync(AsGooglePlayGames(std::move(account)), token);
    auto code = co_await request;
    // `create` decides whether the server may make an account for an unknown player; with false,
    // such a player gets an error answer instead.
    auto signIn = client->AuthenticateGoogleAsync(code, {}, create, std::nullopt, token);
    co_return co_await signIn;
}

Platform::Task<void> GooglePlayGamesAuthenticatorWrapper::LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                                                    std::shared_ptr<Wendax::IGameSocialAccount> account,
                                                                    Platform::CancellationToken token) {
    auto request = RequestUserTokenAsync(AsGooglePlayGames(std::move(account)), token);
    auto code = co_await request;
    auto link = client->LinkGoogleAsync(session, code, std::nullopt, token);
    co_await link;
}

}  // namespace Galvora
