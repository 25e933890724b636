#pragma once
// Static access to the registered alerts service.
#include "app/ServiceSingleton.h"
#include "ui/screens/IAlertsService.h"

namespace Wendax {

/// Fails when no module registered the service.
class AlertsService : public Vornis::ServiceSingleton<IAlertsService> {};

}  // namespace Wendax
