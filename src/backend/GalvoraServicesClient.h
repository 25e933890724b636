#pragma once
// The publisher services client: holds its configuration; connections come with the network layer.
#include <memory>

#include "backend/GalvoraServicesClientConfig.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

/// Registered by the client module's configure step; main thread only.
class GalvoraServicesClient {
public:
    explicit GalvoraServicesClient(GalvoraServicesClientConfig config);

    /// The client registered with the attached host; null without a host or before the module's
    /// configure step.
    static GalvoraServicesClient* Instance();

    const GalvoraServicesClientConfig& Config() const { return _config; }
    Galvora::StartupConnectionMode StartupConnectionMode() const { return _config.StartupConnectionMode; }
    /// Set once the run step has completed.
    bool IsReady() const { return _isReady; }

    /// Makes the client ready and reports its start-up mode. No connection is opened yet, whatever
    /// the mode: the network layer of the client is not part of this build.
    Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken);

private:
    GalvoraServicesClientConfig _config;
    bool _isReady = false;
};

}  // namespace Galvora
