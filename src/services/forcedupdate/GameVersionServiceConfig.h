#pragma once
// Configuration of the forced-update check.
#include <functional>
#include <memory>
#include <string>

#include "framework/LoggerUtils.h"
#include "platform/core/TimeSpan.h"
#include "services/forcedupdate/IGameVersionLockScreen.h"

namespace Wendax {

struct GameVersionServiceConfig {
    /// The console logger (Error) and the SDK event logger "game_version_service" (Error).
    static Loggers::LoggerList DefaultLoggers();

    bool Enabled = true;
    /// Addresses of the publisher services' server by build configuration (deployment settings).
    std::string ReleaseServerUrl;
    std::string StagingServerUrl;
    std::string DevelopmentServerUrl;
    /// A request that takes longer fails and is retried like any failed request.
    Platform::TimeSpan RequestTimeout = Platform::TimeSpan::FromSeconds(30);
    Loggers::LoggerList Loggers = DefaultLoggers();
    /// Opens and closes the lock screen; without one the decision is only kept (IsVersionLockEnabled).
    std::shared_ptr<IGameVersionLockScreen> LockScreen;
    /// The player's level number; without it the player counts as being at level 1.
    std::function<int()> PlayerLevelNumber;
};

}  // namespace Wendax
