#pragma once
// Static access to the registered audio service.
#include "app/ServiceSingleton.h"
#include "services/audio/IAudioService.h"

namespace Wendax {

/// Resolved once from the host's container; fails when no module registered the service.
class AudioService : public Vornis::ServiceSingleton<IAudioService> {};

}  // namespace Wendax
