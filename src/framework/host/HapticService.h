#pragma once
// Static access to the registered haptic service.
#include "app/ServiceSingleton.h"
#include "framework/host/IHapticService.h"

namespace Wendax {

/// Fails when no module registered the service.
class HapticService : public Vornis::ServiceSingleton<IHapticService> {};

}  // namespace Wendax
