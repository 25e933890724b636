/*
 * Connects the game-service sign-in's Game Center account to the backend client. It fetches the
 * account and its id, reads the matching id from a backend account, and checks that the proof of
 * identity is complete. Signing in and linking then send that proof with the application's package
 * id. Validate covers the account fields those two calls send, so it is meaningful before them and
 * reports what is absent.
 */
#include "backend/authenticators/GameCenterAuthenticatorWrapper.h"

#include "backend/authenticators/AuthenticatorSupport.h"
#include "platform/core/Errors.h"
#include "platform/device/ApplicationInfo.h"
#include "services/signin/IGameCenterAccount.h"
#include "services/signin/IGameSocialService.h"

namespace Galvora {
namespace {

std::shared_ptr<Wendax::IGameCenterAccount> AsGameCenter(const std::shared_ptr<Wendax::IGameSocialAccount>& account) {
    // The cast gives null for a null account as well as for one of another kind, so both end in
    // the exception.
    auto gameCenter = std::dynamic_pointer_cast<Wendax::IGameCenterAccount>(account);
    if (!gameCenter) throw Platform::ArgumentException("The account is not one of the game center.", "account");
    return gameCenter;
}

}  // namespace

std::shared_ptr<Wendax::IGameSocialAccount> GameCenterAuthenticatorWrapper::GetServiceAccount() const {
    auto* service = Authenticators::GameSocialService();
    // Null when there is no service, no current account, or an account that is not a Game Center
    // one.
    return service ? std::dynamic_pointer_cast<Wendax::IGameCenterAccount>(service->Account()) : nullptr;
}

// Takes the id from the current account whatever its kind, whereas GetServiceAccount returns Game
// Center accounts only.
std::optional<std::string> GameCenterAuthenticatorWrapper::GetServiceAccountId() const { return Authenticators::GameSocialAccountId(); }

std::optional<std::string> GameCenterAuthenticatorWrapper::GetPlatformAccountId(
    const Platform::GameBackend::ApiAccount* account) const {
    // The backend account's empty string means no Game Center id is linked, and is reported as
    // none so that it cannot be compared as if it were an id.
    if (!account || account->User.GamecenterId.empty()) return std::nullopt;
    return account->User.GamecenterId;
}

bool GameCenterAuthenticatorWrapper::Validate(const Wendax::IGameSocialAccount& account, std::string& message) const {
    const auto* gameCenter = dynamic_cast<const Wendax::IGameCenterAccount*>(&account);
    // All the conditions are evaluated while the array is built, before the loop looks at the
    // first. Each one that uses the cast pointer therefore needs its own null test. An account of
    // another kind that has an id fails at the Signature entry.
    const std::pair<bool, const char*> checks[] = {
        {!account.Id().empty(), "GameSocialService account has no user Id."},
        {gameCenter && !gameCenter->Signature().empty(), "GameSocialService account has no Signature."},
        {gameCenter && !gameCenter->Salt().empty(), "GameSocialService account has no Salt."},
        {gameCenter && !gameCenter->PublicKeyUrl().empty(), "GameSocialService account has no PublicKeyUrl."},
        {gameCenter && gameCenter->Timestamp() != 0, "GameSocialService account has no Timestamp."},
    };
    // The first failed check decides the message, so an account lacking both salt and timestamp
    // reports the salt. When everything passes, message is left untouched.
    for (const auto& [ok, text] : checks) {
        if (ok) continue;
        message = text;
        return false;
    }
    return true;
}

Platform::Task<BackendSessionPtr> GameCenterAuthenticatorWrapper::AuthenticateAsync(
    BackendClientPtr client, std::shared_ptr<Wendax::IGameSocialAccount> account, bool create,
    Platform::CancellationToken token) {
    // Checked before the client is called, so an account of the wrong kind sends no request. The
    // local pointer also keeps the account alive until the sign-in has finished.
    auto player = AsGameCenter(account);
    auto signIn = client->AuthenticateGameCenterAsync(Platform::ApplicationInfo::PackageId(), player->Id(),
                                                      player->PublicKeyUrl(), player->Salt(), player->Signature(),
                                                      player->Timestamp(), {}, create, std::nullopt, token);
    co_return co_await signIn;
}

Platform::Task<void> GameCenterAuthenticatorWrapper::LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                                               std::shared_ptr<Wendax::IGameSocialAccount> account,
                                                               Platform::CancellationToken token) {
    auto player = AsGameCenter(account);
    // Sends the same proof as the sign-in, but for an existing session, so there is no create
    // flag. The argument order must stay in step with the call in AuthenticateAsync: key address,
    // salt, signature, timestamp.
    auto link = client->LinkGameCenterAsync(session, Platform::ApplicationInfo::PackageId(), player->Id(),
                                            player->PublicKeyUrl(), player->Salt(), player->Signature(),
                                            player->Timestamp(), std::nullopt, token);
    co_await link;
}

}  // namespace Galvora
