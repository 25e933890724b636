#pragma once
// The game-service sign-in on Android, over the platform's game-services client.
#include "services/signin/GameSocialService_Mobile.h"

namespace Wendax {

/// Sign-in outcomes of the client: Success gives the client's player as a GooglePlayGamesAccount,
/// Canceled (the player closed the sign-in, or no previous session) gives none, InternalError
/// fails with AuthenticationException and any other status with NotImplementedException. Every
/// wait polls once per frame and ends at the first frame after its token is cancelled.
class GameSocialService_GooglePlayGames : public GameSocialService_Mobile {
public:
    static constexpr const char* PlatformName = "Google Play Games";

protected:
    std::string SocialPlatformName() const override { return PlatformName; }
    /// Activates the client.
    Platform::Task<void> RunImplAsync(const GameSocialServiceConfig& config,
                                      Platform::CancellationToken cancellation) override;
    /// The client's silent sign-in.
    Platform::Task<std::shared_ptr<IGameSocialAccount>> RestoreLastSessionImplAsync(
        Platform::CancellationToken cancellation) override;
    /// The client's interactive sign-in.
    Platform::Task<std::shared_ptr<IGameSocialAccount>> AuthenticateImplAsync(
        Platform::CancellationToken cancellation) override;
};

}  // namespace Wendax
