#pragma once
// Static access to the registered ads service.
#include "app/ServiceSingleton.h"
#include "services/ads/IAdsService.h"

namespace Wendax {

/// Null when no module registered the service.
class AdsService : public Vornis::ServiceNullableSingleton<IAdsService> {};

}  // namespace Wendax
