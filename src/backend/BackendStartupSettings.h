#pragma once
// The backend values that decide the client's start-up connection.
#include "backend/client/StartupConnectionMode.h"

namespace Galvora {

/// Read from the settings hub's backend block and the cloud-save state at launch
/// (BackendClientHelper::GetBackendSettings); these defaults are the block's.
struct BackendStartupSettings {
    /// The mode used when neither feature below needs the backend at launch.
    Galvora::StartupConnectionMode StartupConnectionMode = Galvora::StartupConnectionMode::Open;
    /// The backend serves cloud save.
    bool IsCloudSaveBackend = true;
    /// The backend serves room designs (live-ops contests).
    bool IsRoomDesignsBackend = true;
    /// Cloud saving is to run.
    bool IsCloudSaveEnabled = false;
    bool IsLiveOpsEnabled = false;
};

}  // namespace Galvora
