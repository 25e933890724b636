#pragma once
// The settings hub's block "_backendSettings": when the backend client signs in at start. Members
// not declared here stay in its document, and remote configuration joins into it (see OpenRecord).
#include <cstdint>

#include "state/OpenRecord.h"

namespace Game {

class BackendSettings : public OpenRecord<BackendSettings> {
public:
    static void Describe(Platform::Members<BackendSettings>& m);

    /// The backend signs in at start whenever cloud saving is to run.
    bool DependsOnCloudSave() const { return _dependsOnCloudSave; }
    /// The backend signs in at start whenever contests are switched on.
    bool DependsOnRoomDesigns() const { return _dependsOnRoomDesigns; }
    /// The backend client's start-up connection mode in every other case: None 0, Open 1, Login 2.
    std::int32_t StartupConnectionMode() const { return _startupConnectionMode; }

    bool _dependsOnCloudSave = true;
    bool _dependsOnRoomDesigns = true;
    std::int32_t _startupConnectionMode = 1;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::BackendSettings);
