#pragma once
// The backend client the game runs, as game code reaches it (BackendClient::Instance).
#include "backend/client/IBackendClient.h"

namespace Galvora {

/// The publisher services client: every backend operation, and the publisher's own calls (which
/// come with its request layer).
class IGalvoraServicesClient : public virtual IBackendClient {};

}  // namespace Galvora
