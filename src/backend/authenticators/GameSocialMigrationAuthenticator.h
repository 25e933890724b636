#pragma once
// Signs in players whose accounts older builds made with the game-service player id as a custom
// id: the game-service account first, then that legacy account, and only then a new account.
#include "backend/authenticators/EngineSocialAuthenticator.h"
#include "backend/authenticators/GameSocialAuthenticator.h"

namespace Galvora {

/// Error answers of the server in the finding steps count as no session; other failures end the
/// operation with themselves.
class GameSocialMigrationAuthenticator : public IBackendAuthenticator {
public:
    /// True when the game-service method says so, else the engine-social method's answer.
    Platform::Task<bool> IsAppropriateAccountAsync(BackendAccountPtr account, ConnectionDataPtr data, LoggerPtr logger,
                                                   Platform::CancellationToken token) override;
    Platform::Task<BackendSessionPtr> AuthenticateAsync(BackendClientPtr client, ConnectionDataPtr data, LoggerPtr logger,
                                                        Platform::CancellationToken token) override;
    Platform::Task<BackendSessionPtr> ReauthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                          LoggerPtr logger, Platform::CancellationToken token) override;
    /// The game-service method's link.
    Platform::Task<void> LinkAsync(BackendClientPtr client, BackendSessionPtr session, BackendAccountPtr account,
                                   ConnectionDataPtr data, LoggerPtr logger, Platform::CancellationToken token) override;
    std::string TypeName() const override { return "GameSocialMigrationAuthenticator"; }

    GameSocialAuthenticator& GameSocial() { return _gameSocial; }

private:
    GameSocialAuthenticator _gameSocial;
    EngineSocialAuthenticator1 _engineSocial;
};

}  // namespace Galvora
