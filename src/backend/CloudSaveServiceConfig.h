#pragma once
// Configuration of the cloud save service.

namespace Galvora {

struct CloudSaveServiceConfig {
    /// Off unless the game's configuration action turns it on.
    bool IsEnabled = false;
};

}  // namespace Galvora
