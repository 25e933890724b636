#pragma once
// Static access to the running publisher services client.
#include "app/ServiceSingleton.h"
#include "backend/client/IGalvoraServicesClient.h"

namespace Galvora {

/// The publisher services client of the attached host, resolved once and cached; null without a
/// host or without such a client (asked again next time).
class BackendClient final : public Vornis::ServiceNullableSingleton<IGalvoraServicesClient> {
public:
    static IGalvoraServicesClient* Instance();
};

}  // namespace Galvora
