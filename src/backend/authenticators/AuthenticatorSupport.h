#pragma once
// What the sign-in methods share: their log lines, the masking of ids in them, and the
// game-service sign-in they ask about the player.
#include <optional>
#include <string>
#include <string_view>

#include "backend/connection/IBackendAuthenticator.h"
#include "framework/LogLevel.h"

namespace Wendax {
class IGameSocialService;
}

namespace Galvora::Authenticators {

/// An id as a log line may show it: "****" and its last 4 characters ("****" alone for 4 or
/// fewer), so the line tells ids apart without handing one out.
std::string MaskId(std::string_view id);
/// Nothing without a logger.
void Log(const LoggerPtr& logger, Wendax::Loggers::LogLevel level, const std::string& message);
/// The game-service sign-in of the attached host, or null (no host, or none registered).
Wendax::IGameSocialService* GameSocialService();
/// The id of the game-service sign-in's current account, or none.
std::optional<std::string> GameSocialAccountId();

}  // namespace Galvora::Authenticators
