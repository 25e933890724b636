#pragma once
// Contract of the game-service sign-in.
#include <memory>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/signin/IGameSocialAccount.h"

namespace Wendax {

/// Keeps the account of the player signed in to the platform's game service. Main thread.
class IGameSocialService {
public:
    virtual ~IGameSocialService() = default;
    /// Enabled by its configuration and started.
    virtual bool IsEnabled() const = 0;
    /// An account is held.
    virtual bool IsAuthenticated() const = 0;
    /// The signed-in account, or null.
    virtual std::shared_ptr<IGameSocialAccount> Account() const = 0;
    /// Interactive sign-in unless an account is held. InvalidOperationException "Service is not
    /// ready." before the start-up finished and "Service disabled." when disabled; a refused
    /// sign-in fails with its error; a player who cancels ends it without an account or error.
    virtual Platform::Task<void> AuthenticateAsync(Platform::CancellationToken cancellation) = 0;
};

}  // namespace Wendax
