#pragma once
// The cloud save service: whether the player's save is kept on the backend.
#include <memory>

#include "backend/CloudSaveServiceConfig.h"

namespace Galvora {

class QVXCloudSaveClient;

/// Registered by the cloud save module's run step; main thread only. Synchronisation with the
/// backend comes with the backend client's network layer.
class CloudSaveService {
public:
    /// `client` is the cloud-save client over the game's backend client; null without one.
    CloudSaveService(const CloudSaveServiceConfig& config, std::shared_ptr<QVXCloudSaveClient> client);

    /// The service registered with the attached host; null without a host or before the module's
    /// run step.
    static CloudSaveService* Instance();

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    /// True once the module's run step has started the service.
    bool IsReady() const { return _isReady; }
    void Start() { _isReady = true; }
    /// Automatic synchronisation, switched on once the game layer is up after the launch.
    bool IsAutoSyncEnabled() const { return _autoSync; }
    void SetAutoSync(bool enabled) { _autoSync = enabled; }
    /// The cloud-save client the service reads and writes saves through; null without a backend
    /// client.
    const std::shared_ptr<QVXCloudSaveClient>& Client() const { return _client; }
    /// A backend account is signed in (the client's state); false without a client.
    bool Connected() const;

private:
    bool _isEnabled;
    bool _isReady = false;
    bool _autoSync = false;
    std::shared_ptr<QVXCloudSaveClient> _client;
};

}  // namespace Galvora
