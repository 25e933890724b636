#pragma once
// Signs in with the player's account of the platform's game service.
#include <memory>

#include "backend/authenticators/IGameSocialAuthenticatorWrapper.h"

namespace Galvora {

class GameSocialAuthenticator : public IBackendAuthenticator {
public:
    /// With the Android game service's wrapper, the only one this build makes.
    GameSocialAuthenticator();
    /// With the given wrapper; null: a platform without game-service sign-in.
    explicit GameSocialAuthenticator(std::shared_ptr<IGameSocialAuthenticatorWrapper> wrapper);

    const std::shared_ptr<IGameSocialAuthenticatorWrapper>& Wrapper() const { return _wrapper; }

    /// No session (and a line saying why) without a wrapper, without a game-service account or
    /// when the account fails validation; else the wrapper's sign-in with `create`.
    Platform::Task<BackendSessionPtr> AuthenticateInternalAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                                LoggerPtr logger, bool create,
                                                                Platform::CancellationToken token);

    /// False only when the game service's id and the one the account linked are both there and differ.
    Platform::Task<bool> IsAppropriateAccountAsync(BackendAccountPtr account, ConnectionDataPtr data, LoggerPtr logger,
                                                   Platform::CancellationToken token) override;
    Platform::Task<BackendSessionPtr> AuthenticateAsync(BackendClientPtr client, ConnectionDataPtr data, LoggerPtr logger,
                                                        Platform::CancellationToken token) override;
    Platform::Task<BackendSessionPtr> ReauthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                          LoggerPtr logger, Platform::CancellationToken token) override;
    Platform::Task<void> LinkAsync(BackendClientPtr client, BackendSessionPtr session, BackendAccountPtr account,
                                   ConnectionDataPtr data, LoggerPtr logger, Platform::CancellationToken token) override;
    std::string TypeName() const override { return "GameSocialAuthenticator"; }

private:
    std::shared_ptr<IGameSocialAuthenticatorWrapper> _wrapper;
};

}  // namespace Galvora
