#pragma once
// The game backend's server key when the command line gives none: the same setting the game's
// backend client takes its key from.
#include <string>

namespace Server::ServerKeySetting {

inline constexpr const char* Variable = "BACKEND_SERVER_KEY";
/// Below the content folder (Platform::Application::ContentPath()).
inline constexpr const char* ContentFile = "backend/BackendClient.json";

/// BACKEND_SERVER_KEY when set, else "ServerKey" of the content file, else empty (every sign-in
/// refused). Never logged.
std::string Default();

}  // namespace Server::ServerKeySetting
