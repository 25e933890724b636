#pragma once
// The game's configuration of the cloud save service.

namespace Galvora {
struct CloudSaveServiceConfig;
}

namespace Game {

class CloudSavesHelper {
public:
    /// The cloud save module's configuration action: enabled as the backend settings say. The
    /// backend client's settings are the one source, so the client's start-up sign-in and the
    /// service never disagree about cloud save.
    static void Configure(Galvora::CloudSaveServiceConfig& config);
};

}  // namespace Game
