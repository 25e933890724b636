#pragma once
// The plain backend client: the base client at the server's root, with its session record in
// "backend-service.json". Nothing in the game runs it (the game runs the publisher services
// client); it is the smallest complete client.
#include <memory>

#include "backend/client/BackendBaseClient.h"

namespace Galvora {

class PureBackendClient final : public BackendBaseClient {
public:
    static constexpr const char* DataFileName = "backend-service.json";

    /// Loads the session record (OpenSessionRecord), then sets the client up with the server URL
    /// without its trailing '/' characters as the base URL (RunInternalAsync). ArgumentNullException
    /// "config" at once for a null configuration.
    Platform::Task<void> RunAsync(std::shared_ptr<BackendClientConfig> config, Platform::CancellationToken cancellationToken);
};

}  // namespace Galvora
