/*
 * Copies the current settings' server key into each new configuration at construction.
 */
#include "backend/client/BackendClientConfig.h"

#include "backend/client/BackendClientSettings.h"

namespace Galvora {

BackendClientConfig::BackendClientConfig() : ServerKey(BackendClientSettings::Current().ServerKey) {}

}  // namespace Galvora
