#pragma once
// The other mobile platform's half of the game-service sign-in: the player's identity signature.
// Built with the family, never constructed in this build.
#include "backend/authenticators/IGameSocialAuthenticatorWrapper.h"

namespace Galvora {

class GameCenterAuthenticatorWrapper : public IGameSocialAuthenticatorWrapper {
public:
    std::shared_ptr<Wendax::IGameSocialAccount> GetServiceAccount() const override;
    std::optional<std::string> GetServiceAccountId() const override;
    /// The account's linked game-center id.
    std::optional<std::string> GetPlatformAccountId(const Platform::GameBackend::ApiAccount* account) const override;
    /// The id, signature, salt, public-key URL and timestamp, in this order: the first missing
    /// one fails with its text.
    bool Validate(const Wendax::IGameSocialAccount& account, std::string& message) const override;
    /// With the application's bundle identifier and the account's six values.
    Platform::Task<BackendSessionPtr> AuthenticateAsync(BackendClientPtr client,
                                                        std::shared_ptr<Wendax::IGameSocialAccount> account, bool create,
                                                        Platform::CancellationToken token) override;
    Platform::Task<void> LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                   std::shared_ptr<Wendax::IGameSocialAccount> account,
                                   Platform::CancellationToken token) override;
};

}  // namespace Galvora
