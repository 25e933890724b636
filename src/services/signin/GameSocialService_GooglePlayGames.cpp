/*
 * Supplies the Google Play Games half of the sign-in. The silent and the interactive route differ
 * only in the client function they start; one shared coroutine waits for the status and turns it
 * into an account, null or an exception. The base class calls the activation before either route
 * during start-up.
 */
#include "services/signin/GameSocialService_GooglePlayGames.h"

#include <optional>

#include "platform/mobile/GameServicesClient.h"
#include "platform/runtime/Awaitables.h"
#include "services/signin/AuthenticationException.h"
#include "services/signin/GooglePlayGamesAccount.h"

namespace Wendax {
namespace {

using Client = Platform::Mobile::GameServicesClient;
using Platform::Mobile::SignInStatus;

/// Begins a sign-in with `begin` and waits for the status its callback stores.
Platform::Task<std::shared_ptr<IGameSocialAccount>> SignInAsync(void (*begin)(Client::SignInCallback),
                                                                 Platform::CancellationToken cancellation) {
    // Shared with the callback, which may arrive after this wait was given up.
    auto status = std::make_shared<std::optional<SignInStatus>>();
    // Each call has its own status holder, so overlapping sign-ins do not read each other's
    // answer.
    begin([status](SignInStatus received) { *status = received; });
    while (!*status) {
        co_await Platform::NextFrame();
        cancellation.ThrowIfCancellationRequested();
    }
    switch (**status) {
        // The player's id and name are read only after success, on the frame that saw the status.
        case SignInStatus::Success:
            co_return std::make_shared<GooglePlayGamesAccount>(Client::GetUserId(), Client::GetUserDisplayName());
        // Null is an ordinary outcome: the base class logs it as information and raises no error.
        case SignInStatus::Canceled: co_return nullptr;
        case SignInStatus::InternalError:
            throw AuthenticationException("Failed to authenticate to Google Play Services. Status = " +
                                          Platform::Mobile::ToString(**status));
    }
    // Reached only by a status that no case above handles, since each case returns or throws.
    throw Platform::NotImplementedException(Platform::Mobile::ToString(**status));
}

}  // namespace

Platform::Task<void> GameSocialService_GooglePlayGames::RunImplAsync(const GameSocialServiceConfig&,
                                                                     Platform::CancellationToken) {
    Client::Activate();
    return Platform::CompletedTask();
}

Platform::Task<std::shared_ptr<IGameSocialAccount>> GameSocialService_GooglePlayGames::RestoreLastSessionImplAsync(
    Platform::CancellationToken cancellation) {
    return SignInAsync(&Client::Authenticate, cancellation);
}

Platform::Task<std::shared_ptr<IGameSocialAccount>> GameSocialService_GooglePlayGames::AuthenticateImplAsync(
    Platform::CancellationToken cancellation) {
    return SignInAsync(&Client::ManuallyAuthenticate, cancellation);
}

}  // namespace Wendax
