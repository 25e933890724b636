#pragma once
// Platform-neutral part of the game-service sign-in: start-up sequence, readiness, logging and
// error rules over one platform implementation.
#include <memory>
#include <string>

#include "framework/ILogger.h"
#include "services/signin/GameSocialServiceConfig.h"
#include "services/signin/IGameSocialService.h"

namespace Wendax {

/// Start-up restores the last session silently and, when configured, follows with an
/// interactive sign-in; neither can fail the start-up. An account, once held, is kept for the
/// rest of the process. Must be owned by a shared_ptr (its waits keep it alive). Main thread.
class GameSocialService_Mobile : public IGameSocialService,
                                 public std::enable_shared_from_this<GameSocialService_Mobile> {
public:
    bool IsEnabled() const override { return _isEnabled && _isReady; }
    bool IsAuthenticated() const override { return _account != nullptr; }
    std::shared_ptr<IGameSocialAccount> Account() const override { return _account; }
    bool IsReady() const { return _isReady; }

    /// The start-up sequence. Fails only when the platform implementation cannot start; the
    /// service then stays not ready.
    Platform::Task<void> RunAsync(GameSocialServiceConfig config, Platform::CancellationToken cancellation);
    Platform::Task<void> AuthenticateAsync(Platform::CancellationToken cancellation) override;
    /// The previous session's account, or null; never fails (failures are logged).
    Platform::Task<std::shared_ptr<IGameSocialAccount>> RestoreLastSessionAsync(
        Platform::CancellationToken cancellation);
    /// The interactive sign-in's account, or null; failures are logged, then raised again when
    /// `throwExceptions`, else answered with null.
    Platform::Task<std::shared_ptr<IGameSocialAccount>> AuthenticateInternalAsync(
        bool throwExceptions, Platform::CancellationToken cancellation);

    static constexpr const char* NotReadyMessage = "Service is not ready.";
    static constexpr const char* DisabledMessage = "Service disabled.";

protected:
    virtual std::string SocialPlatformName() const = 0;
    virtual Platform::Task<void> RunImplAsync(const GameSocialServiceConfig& config,
                                              Platform::CancellationToken cancellation);
    virtual Platform::Task<std::shared_ptr<IGameSocialAccount>> RestoreLastSessionImplAsync(
        Platform::CancellationToken cancellation) = 0;
    virtual Platform::Task<std::shared_ptr<IGameSocialAccount>> AuthenticateImplAsync(
        Platform::CancellationToken cancellation) = 0;

private:
    void Log(Loggers::LogLevel level, const std::string& message) const;
    void LogFailure(const std::exception_ptr& error) const;
    /// The outcome line of a sign-in: success with the id, else `noAccountMessage`.
    void LogOutcome(const std::shared_ptr<IGameSocialAccount>& account, const std::string& noAccountMessage) const;

    std::shared_ptr<Loggers::ILogger> _logger;
    bool _isEnabled = false;
    std::shared_ptr<IGameSocialAccount> _account;
    bool _isReady = false;
};

}  // namespace Wendax
