#pragma once
// Static access to the registered haptic service.
#include "app/ServiceSingleton.h"
#include "services/haptics/IHapticService.h"

namespace Wendax {

/// Fails when no module registered the service.
class HapticService : public Vornis::ServiceSingleton<IHapticService> {};

}  // namespace Wendax
