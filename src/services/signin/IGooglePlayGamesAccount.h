#pragma once
// An account of the Android game service, which can vouch for the player to the game's backend.
#include <string>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/signin/IGameSocialAccount.h"

namespace Wendax {

class IGooglePlayGamesAccount : public IGameSocialAccount {
public:
    /// A one-time server code for the game's backend. Fails with InvalidOperationException when
    /// the platform delivers none, and as cancelled when the token is.
    virtual Platform::Task<std::string> RequestUserTokenAsync(Platform::CancellationToken cancellation) = 0;
};

}  // namespace Wendax
