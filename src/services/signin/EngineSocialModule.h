#pragma once
// The older sign-in module, through the engine's social interface. Kept but never added: the game
// signs in with GameSocialServiceModule.
#include <functional>

#include "app/IAppHost.h"
#include "platform/runtime/Task.h"

namespace Wendax {

/// One run step "EngineSocial" (CommonServices layer, Main queue): RunGooglePlayGamesAsync.
/// Every wait checks once per frame; a cancelled token ends it with OperationCanceledException.
class EngineSocialModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "EngineSocial";
    /// Whether the other platform's run may sign in; none allows it.
    using AutoSignInPredicate = std::function<bool()>;

    explicit EngineSocialModule(AutoSignInPredicate autoSignIn);
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

    /// Activates the game-services client and restores the session silently; on success signs
    /// the engine's social local user in and waits for its answer (whatever it is). Any other
    /// status ends the run without signing in.
    Platform::Task<void> RunGooglePlayGamesAsync(Vornis::IAppHost& appHost, Platform::CancellationToken cancellation);
    /// The other platform's run (not attached here): signs the social local user in and waits for
    /// its answer when the predicate allows it, else completes at once.
    Platform::Task<void> RunGameCenterAsync(Vornis::IAppHost& appHost, Platform::CancellationToken cancellation);

private:
    AutoSignInPredicate _autoSignIn;
};

namespace EngineSocialModuleExtensions {
/// Adds the module (no module options).
Vornis::IAppHostBuilder& AddEngineSocial(Vornis::IAppHostBuilder& builder,
                                         EngineSocialModule::AutoSignInPredicate autoSignIn);
}  // namespace EngineSocialModuleExtensions

}  // namespace Wendax
