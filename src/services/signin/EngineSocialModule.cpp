/*
 * Signs the player in through the engine's social interface as a start-up step. The attached run
 * has two stages, first the game-services client and then the social local user, while the other
 * run has only the second. Each stage starts a callback-based call and polls a shared value once a
 * frame, so the token can end the wait even if no answer comes.
 */
#include "services/signin/EngineSocialModule.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/HostModuleSteps.h"
#include "platform/mobile/GameServicesClient.h"
#include "platform/mobile/SocialLocalUser.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax {
namespace {

using Platform::Mobile::SignInStatus;

/// Signs the social local user in and waits until it answers; the answer is not examined.
Platform::Task<void> SignInLocalUserAsync(Platform::CancellationToken cancellation) {
    // Shared with the callback, which may arrive after this wait was given up.
    auto answered = std::make_shared<bool>(false);
    // The answer may arrive during this call; the loop below is then skipped and no frame passes.
    Platform::Mobile::SocialLocalUser::Authenticate([answered](bool) { *answered = true; });
    while (!*answered) {
        co_await Platform::NextFrame();
        cancellation.ThrowIfCancellationRequested();
    }
}

}  // namespace

EngineSocialModule::EngineSocialModule(AutoSignInPredicate autoSignIn) : _autoSignIn(std::move(autoSignIn)) {}

void EngineSocialModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // The step captures a bare pointer, so the module has to stay alive until its run has ended.
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Run([this](Vornis::IAppHost& host,
                    Platform::CancellationToken token) { return RunGooglePlayGamesAsync(host, token); },
             "RunGooglePlayGamesAsync");
}

Platform::Task<void> EngineSocialModule::RunGooglePlayGamesAsync(Vornis::IAppHost&,
                                                                 Platform::CancellationToken cancellation) {
    using Client = Platform::Mobile::GameServicesClient;
    Client::Activate();
    auto status = std::make_shared<std::optional<SignInStatus>>();
    Client::Authenticate([status](SignInStatus received) { *status = received; });
    while (!*status) {
        co_await Platform::NextFrame();
        cancellation.ThrowIfCancellationRequested();
    }
    // The status holds a value here, since the loop is left only with one or by an exception.
    if (**status == SignInStatus::Success) co_await SignInLocalUserAsync(cancellation);
}

Platform::Task<void> EngineSocialModule::RunGameCenterAsync(Vornis::IAppHost&,
                                                            Platform::CancellationToken cancellation) {
    // An empty predicate counts as permission; only one that returns false skips the sign-in.
    if (_autoSignIn && !_autoSignIn()) return Platform::CompletedTask();
    return SignInLocalUserAsync(cancellation);
}

namespace EngineSocialModuleExtensions {

Vornis::IAppHostBuilder& AddEngineSocial(Vornis::IAppHostBuilder& builder,
                                         EngineSocialModule::AutoSignInPredicate autoSignIn) {
    return builder.AddModule(std::make_shared<EngineSocialModule>(std::move(autoSignIn)),
                             Vornis::AddModuleOptions::None);
}

}  // namespace EngineSocialModuleExtensions
}  // namespace Wendax
