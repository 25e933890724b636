#pragma once
// Static access to the registered clock.
#include "app/ServiceSingleton.h"
#include "services/time/IDateTimeService.h"

namespace Wendax::Timing {

/// DateTimeService::Instance() is the registered IDateTimeService, or null.
class DateTimeService : public Vornis::ServiceNullableSingleton<IDateTimeService> {};

}  // namespace Wendax::Timing
