/*
 * Turns the client's callback into a task by checking a shared slot once per frame until it is
 * filled or the token is cancelled.
 */
#include "services/signin/GooglePlayGamesAccount.h"

#include <memory>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/mobile/GameServicesClient.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax {

Platform::Task<std::string> GooglePlayGamesAccount::RequestUserTokenAsync(Platform::CancellationToken cancellation) {
    // Shared with the callback, which may arrive after this wait was given up.
    auto code = std::make_shared<std::optional<std::string>>();
    Platform::Mobile::GameServicesClient::RequestServerSideAccess(
        false, [code](const std::string& delivered) { *code = delivered; });
    // Tests whether the callback has run, not what it brought: an empty code ends the wait too and
    // becomes the exception below.
    while (!*code) {
        co_await Platform::NextFrame();
        cancellation.ThrowIfCancellationRequested();
    }
    if (code->value().empty()) throw Platform::InvalidOperationException(NoServerCodeMessage);
    co_return code->value();
}

}  // namespace Wendax
