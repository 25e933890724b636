#pragma once
// Configuration of the game-service sign-in.
#include "framework/LoggerUtils.h"

namespace Wendax {

struct GameSocialServiceConfig {
    bool Enabled = true;
    /// Follow an unsuccessful session restore with the interactive sign-in at start-up.
    bool AuthenticateOnStart = false;
    /// Where the service writes; none: it writes nothing.
    Loggers::LoggerList Loggers;
};

}  // namespace Wendax
