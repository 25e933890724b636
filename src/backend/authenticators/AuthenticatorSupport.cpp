/*
 * Gives the sign-in methods their masked log output and their way to the game-service account,
 * looked up afresh on each call.
 */
#include "backend/authenticators/AuthenticatorSupport.h"

#include <vector>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "services/signin/IGameSocialService.h"

namespace Galvora::Authenticators {

// Characters, not bytes: a multi-byte character is never cut in half.
std::string MaskId(std::string_view id) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < id.size(); ++i)
        if ((static_cast<unsigned char>(id[i]) & 0xC0) != 0x80) starts.push_back(i);
    if (starts.size() <= 4) return "****";
    return "****" + std::string(id.substr(starts[starts.size() - 4]));
}

void Log(const LoggerPtr& logger, Wendax::Loggers::LogLevel level, const std::string& message) {
    if (logger) logger->Log(level, message);
}

Wendax::IGameSocialService* GameSocialService() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::ServiceNullableSingleton<Wendax::IGameSocialService>::Instance();
}

// An account with an empty id yields an empty string, not none, so callers that need a usable id
// check for both.
std::optional<std::string> GameSocialAccountId() {
    auto* service = GameSocialService();
    auto account = service ? service->Account() : nullptr;
    if (!account) return std::nullopt;
    return account->Id();
}

}  // namespace Galvora::Authenticators
