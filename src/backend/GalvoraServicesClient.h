#pragma once
// The publisher services client: holds its configuration and its stored session record;
// connections come with the network layer.
#include <memory>

#include "app/storage/JsonFileProvider.h"
#include "backend/GalvoraServicesClientConfig.h"
#include "backend/connection/BackendClientData.h"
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

    /// The file of the session record, in the persistent data folder.
    static constexpr const char* DataFileName = "qvcloud-service.json";
    /// The id the record's provider is registered under with the storage service.
    static constexpr const char* StorageId = "tl-backend-service";
    using DataProvider = Vornis::Storage::JsonFileProvider<GalvoraServicesClientData>;

    /// Loads the session record from its owner-only file (a fresh record when there is none or
    /// it is damaged), registers its provider for autosave, makes the client ready and reports its
    /// start-up mode. A record file that cannot be opened is logged, and the run goes on with a
    /// record kept in memory only. No connection is opened yet, whatever the mode: the network
    /// layer of the client is not part of this build. A second client in the process fails with
    /// the storage service's duplicate-id error.
    Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken);

    /// The session record; null before the run.
    GalvoraServicesClientData* Data() const { return _data; }
    /// Its provider; null before the run, or when the file could not be opened.
    const std::shared_ptr<DataProvider>& Provider() const { return _provider; }

private:
    void LoadData();

    GalvoraServicesClientConfig _config;
    bool _isReady = false;
    std::shared_ptr<DataProvider> _provider;
    std::unique_ptr<GalvoraServicesClientData> _memoryData;
    GalvoraServicesClientData* _data = nullptr;
};

}  // namespace Galvora
