#include "backend/client/BackendClient.h"

#include "app/AppHost.h"

namespace Galvora {

// The container is the attached host's: without one there is nothing to ask.
IGalvoraServicesClient* BackendClient::Instance() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return ServiceNullableSingleton::Instance();
}

}  // namespace Galvora
