#include "backend/CloudSaveService.h"

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"

namespace Galvora {

CloudSaveService* CloudSaveService::Instance() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::ServiceNullableSingleton<CloudSaveService>::Instance();
}

}  // namespace Galvora
