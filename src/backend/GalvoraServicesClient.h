#pragma once
// The publisher services client: the base client the game runs, with its session record in
// "qvcloud-service.json"; the publisher's own calls come with its request layer.
#include <memory>

#include "backend/GalvoraServicesClientConfig.h"
#include "backend/client/BackendBaseClient.h"
#include "backend/client/IGalvoraServicesClient.h"

namespace Galvora {

/// Registered by its module as itself, IGalvoraServicesClient and IBackendClient. Main thread.
class GalvoraServicesClient final : public BackendBaseClient, public IGalvoraServicesClient {
public:
    static constexpr const char* DataFileName = "qvcloud-service.json";

    /// Loads the session record (OpenSessionRecord), then sets the client up with the server URL
    /// without its trailing '/' characters as the base URL (RunInternalAsync). ArgumentNullException
    /// "config" at once for a null configuration.
    Platform::Task<void> RunAsync(std::shared_ptr<GalvoraServicesClientConfig> config,
                                  Platform::CancellationToken cancellationToken);
};

}  // namespace Galvora
