#include "backend/GalvoraServicesClient.h"

#include "backend/client/SessionRecordFile.h"

namespace Galvora {

Platform::Task<void> GalvoraServicesClient::RunAsync(std::shared_ptr<GalvoraServicesClientConfig> config,
                                                     Platform::CancellationToken cancellationToken) {
    if (!config) throw Platform::ArgumentNullException("config");
    auto provider = OpenSessionRecord<GalvoraServicesClientData>(DataFileName);
    return RunInternalAsync(config, TrimmedServerUrl(*config), std::move(provider), cancellationToken);
}

}  // namespace Galvora
