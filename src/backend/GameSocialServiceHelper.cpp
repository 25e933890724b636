/*
 * Fills in the configuration of the game-service sign-in, tying its start-up behaviour to the
 * backend client's connection mode.
 */
#include "backend/GameSocialServiceHelper.h"

#include <memory>

#include "backend/BackendClientHelper.h"
#include "framework/EngineConsoleLogger.h"
#include "sdk/ZentrikLogger.h"
#include "services/signin/GameSocialServiceConfig.h"

namespace Game {

void GameSocialServiceHelper::Configure(Wendax::GameSocialServiceConfig& config) {
    using Wendax::Loggers::LogLevel;
    config.Enabled = true;
    // Both Open and Login count as connecting, so either one turns the start-up sign-in on; None
    // leaves it off.
    config.AuthenticateOnStart = BackendClientHelper::GetStartupConnectionMode() != Galvora::StartupConnectionMode::None;
    config.Loggers.push_back(std::make_shared<Wendax::Loggers::EngineConsoleLogger>(LogLevel::Error));
    config.Loggers.push_back(std::make_shared<ZentrikSdk::ZentrikLogger>("game_social", LogLevel::Error));
}

}  // namespace Game
