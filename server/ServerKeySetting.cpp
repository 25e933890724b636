/*
 * Looks the key up in the environment and then in a JSON content file; a missing file, broken JSON
 * or a member that is no text ends in an empty key, not in an exception.
 */
#include "server/ServerKeySetting.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Application.h"

namespace Server::ServerKeySetting {

std::string Default() {
    // A variable set to an empty text counts as not set.
    if (const char* key = std::getenv(Variable); key && *key) return key;
    std::ifstream file(std::filesystem::path(Platform::Application::ContentPath()) / ContentFile);
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) return {};
    auto key = document.find("ServerKey");
    return key != document.end() && key->is_string() ? key->get<std::string>() : std::string();
}

}  // namespace Server::ServerKeySetting
