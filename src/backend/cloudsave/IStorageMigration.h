#pragma once
// A one-time change of the user's backend storage, run by the cloud save service on the first
// synchronisation after a connection until it has succeeded once.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "backend/client/IGalvoraServicesClient.h"
#include "backend/connection/IBackendAuthenticator.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

class IStorageMigration {
public:
    virtual ~IStorageMigration() = default;
    /// The key of the migration's state in the service's record.
    virtual const std::string& Id() const = 0;
    /// Main thread. `logger` may be null. Completes when the migration is done; fails when it
    /// could not be done (it then runs again on a later synchronisation).
    virtual Platform::Task<void> DoMigrationAsync(std::shared_ptr<IGalvoraServicesClient> client, LoggerPtr logger,
                                                  Platform::CancellationToken cancellationToken) = 0;
};

/// Handlers of the service's migration events: the migration's id; then success, id and the
/// failure (null on success).
using StorageMigrationStartingDelegate = std::function<void(const std::string& id)>;
using StorageMigrationCompletedDelegate =
    std::function<void(bool success, const std::string& id, std::exception_ptr exception)>;

}  // namespace Galvora
