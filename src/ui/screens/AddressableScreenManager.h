#pragma once
// The screen loader over the platform's asset system directly (the framework's fallback).
#include <string>

#include "framework/host/ScreenSceneOperations.h"

namespace Wendax {

/// Loads screen scenes by key: additive, activated, priority 100; unloads with automatic
/// release of the unload's handle. The framework creates it only when no module registered a
/// screen manager.
class AddressableScreenManager : public SceneOperationScreenManager<AddressableScreenManager> {
private:
    friend class SceneOperationScreenManager<AddressableScreenManager>;
    static Platform::Task<SceneHandle> StartLoad(std::string name);
    static void Release(const SceneHandle& handle);
    static Platform::Task<void> UnloadScene(SceneHandle handle);
};

}  // namespace Wendax
