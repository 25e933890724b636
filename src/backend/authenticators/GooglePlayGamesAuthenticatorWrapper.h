#pragma once
// The Android game service's half of the game-service sign-in: a one-time server code.
#include "backend/authenticators/IGameSocialAuthenticatorWrapper.h"

namespace Wendax {
class IGooglePlayGamesAccount;
}

namespace Galvora {

class GooglePlayGamesAuthenticatorWrapper : public IGameSocialAuthenticatorWrapper {
public:
    static constexpr const char* NoUserTokenMessage = "User token is null or empty.";

    std::shared_ptr<Wendax::IGameSocialAccount> GetServiceAccount() const override;
    std::optional<std::string> GetServiceAccountId() const override;
    /// The account's linked game-service (Android) id.
    std::optional<std::string> GetPlatformAccountId(const Platform::GameBackend::ApiAccount* account) const override;
    bool Validate(const Wendax::IGameSocialAccount&, std::string&) const override { return true; }
    /// A fresh server code of the account; InvalidOperationException "User token is null or
    /// empty." when it gives none.
    static Platform::Task<std::string> RequestUserTokenAsync(std::shared_ptr<Wendax::IGooglePlayGamesAccount> account,
                                                             Platform::CancellationToken token);
    Platform::Task<BackendSessionPtr> AuthenticateAsync(BackendClientPtr client,
                                                        std::shared_ptr<Wendax::IGameSocialAccount> account, bool create,
                                                        Platform::CancellationToken token) override;
    Platform::Task<void> LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                   std::shared_ptr<Wendax::IGameSocialAccount> account,
                                   Platform::CancellationToken token) override;
};

}  // namespace Galvora
