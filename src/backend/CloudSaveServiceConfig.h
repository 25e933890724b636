#pragma once
// Configuration of the cloud save service: filled by the game's configuration action, read once
// when the service runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backend/SyncGameSaveResult.h"
#include "backend/cloudsave/ICloudSaveClient.h"
#include "backend/cloudsave/IStorageMigration.h"
#include "framework/ILogger.h"
#include "platform/core/TimeSpan.h"

namespace Galvora {

/// Writes the current local save through the client; completes when it is stored, or fails.
using UploadGameSaveFunction = std::function<Platform::Task<void>(ICloudSaveClient& client, Platform::CancellationToken)>;
/// Compares, asks the player and applies; answers what the service does next, or fails (a
/// failure counts as Failed).
using SyncGameSaveFunction =
    std::function<Platform::Task<SyncGameSaveResult>(ICloudSaveClient& client, Platform::CancellationToken)>;

struct CloudSaveServiceConfig {
    /// The service's starting switches.
    bool Enabled = true;
    bool AutouploadEnabled = false;
    bool AutosyncEnabled = false;
    bool AutouploadAfterSync = true;
    /// The block size the cloud-save client encodes uploads with.
    std::int32_t BlockSize = 524288;  // CloudSaveServiceUtils::DefaultBlockSize
    /// The automatic upload's period; under 3 minutes runs with 3 minutes.
    Platform::TimeSpan AutouploadPeriod = Platform::TimeSpan::FromMinutes(10);
    /// Both required.
    UploadGameSaveFunction UploadGameSaveFunc;
    SyncGameSaveFunction SyncGameSaveFunc;
    /// Combined into the service's one logger; none: nothing is logged.
    std::vector<std::shared_ptr<Wendax::Loggers::ILogger>> Loggers;
    /// Run in this order on the first synchronisation after each connection; none: no migration.
    std::optional<std::vector<std::shared_ptr<IStorageMigration>>> StorageMigrations;
};

}  // namespace Galvora
