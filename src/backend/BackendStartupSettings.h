#pragma once
// The backend values that decide the client's start-up connection.
#include "backend/StartupConnectionMode.h"

namespace Galvora {

/// Kept in the client's configuration with these defaults (no connection, cloud save off) while
/// the settings hub's backend block declares none of them.
struct BackendStartupSettings {
    /// The mode used when neither feature below needs the backend at launch.
    Galvora::StartupConnectionMode StartupConnectionMode = Galvora::StartupConnectionMode::None;
    /// The backend serves cloud save.
    bool IsCloudSaveBackend = false;
    /// The backend serves room designs (live-ops contests).
    bool IsRoomDesignsBackend = false;
    bool IsCloudSaveEnabled = false;
    bool IsLiveOpsEnabled = false;
};

}  // namespace Galvora
