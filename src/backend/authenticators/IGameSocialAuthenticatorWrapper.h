#pragma once
// The platform's half of the game-service sign-in: which account the game service holds, what
// the backend account has linked of it, and the library's sign-in and link with it.
#include <memory>
#include <optional>
#include <string>

#include "backend/connection/IBackendAuthenticator.h"
#include "services/signin/IGameSocialAccount.h"

namespace Galvora {

class IGameSocialAuthenticatorWrapper {
public:
    virtual ~IGameSocialAuthenticatorWrapper() = default;

    /// The game service's account of this platform's kind, or null (nobody signed in).
    virtual std::shared_ptr<Wendax::IGameSocialAccount> GetServiceAccount() const = 0;
    virtual std::optional<std::string> GetServiceAccountId() const = 0;
    /// The id of this platform's game service the backend account has linked, or none.
    virtual std::optional<std::string> GetPlatformAccountId(const Platform::GameBackend::ApiAccount* account) const = 0;
    /// False with the reason when the account cannot vouch for the player.
    virtual bool Validate(const Wendax::IGameSocialAccount& account, std::string& message) const = 0;
    virtual Platform::Task<BackendSessionPtr> AuthenticateAsync(BackendClientPtr client,
                                                                std::shared_ptr<Wendax::IGameSocialAccount> account,
                                                                bool create, Platform::CancellationToken token) = 0;
    virtual Platform::Task<void> LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                           std::shared_ptr<Wendax::IGameSocialAccount> account,
                                           Platform::CancellationToken token) = 0;
};

}  // namespace Galvora
