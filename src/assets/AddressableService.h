#pragma once
// Static access to the running host's asset service.
#include "assets/IAddressableService.h"
#include "assets/IAddressableServiceDebug.h"

namespace Wendax::Assets {

class AddressableService {
public:
    /// The registered service, kept once found; null when no module registered one (or no host
    /// runs).
    static IAddressableService* Instance();
    /// The development variant's switches: asked of the running host once and remembered, a
    /// null answer too (player builds register none). Null, and asked again, without a host.
    static IAddressableServiceDebug* Debug();
};

}  // namespace Wendax::Assets
