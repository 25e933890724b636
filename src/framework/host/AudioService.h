#pragma once
// Static access to the registered audio service.
#include "app/ServiceSingleton.h"
#include "framework/host/IAudioService.h"

namespace Wendax {

/// Fails when no module registered the service.
class AudioService : public Vornis::ServiceSingleton<IAudioService> {};

}  // namespace Wendax
