#include "backend/CloudSaveService.h"

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"

namespace Galvora {

CloudSaveService::CloudSaveService(const CloudSaveServiceConfig& config, std::shared_ptr<QVXCloudSaveClient> client)
    : _isEnabled(config.IsEnabled), _client(std::move(client)) {}

bool CloudSaveService::Connected() const { return _client && _client->Connected(); }

CloudSaveService* CloudSaveService::Instance() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::ServiceNullableSingleton<CloudSaveService>::Instance();
}

}  // namespace Galvora
