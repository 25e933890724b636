/*
 * Starts the plain client by opening its session record and handing the provider on to the base
 * class's RunInternalAsync.
 */
#include "backend/client/PureBackendClient.h"

#include "backend/client/SessionRecordFile.h"

namespace Galvora {

Platform::Task<void> PureBackendClient::RunAsync(std::shared_ptr<BackendClientConfig> config,
                                                 Platform::CancellationToken cancellationToken) {
    if (!config) throw Platform::ArgumentNullException("config");
    // Opened after the null check, so a refused call touches no file.
    auto provider = OpenSessionRecord<BackendClientData>(DataFileName);
    return RunInternalAsync(config, TrimmedServerUrl(*config), std::move(provider), cancellationToken);
}

}  // namespace Galvora
