#pragma once
// The game's start-up pointed at a local server started by the test, as `make run` points the game
// at its own: the fixtures that run the whole composition share it.
#include <filesystem>
#include <string>

#include "server/LocalServer.h"

namespace TestSupport {

/// The server's options with the game's own remote content (the level scenes among it), built
/// into `folder`/built, and the game's own server key.
Server::LocalServerOptions GameContentServerOptions(const std::filesystem::path& folder);

/// Points the game's clock, time servers and backend at the started server, and resets the native
/// SDK with its documents in `folder`/native and the configuration document at `remoteConfig`.
void PointTheGameAt(const Server::LocalServer& server, const std::filesystem::path& folder, const std::string& remoteConfig);

}  // namespace TestSupport
