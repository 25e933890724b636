#pragma once
// The screen loader over the asset service: the one the game runs with.
#include <string>

#include "framework/host/ScreenSceneOperations.h"

namespace Wendax::Assets {

/// Screen scenes load by key through the registered asset service, downloading when needed:
/// LoadSceneAsync with the name as key and tag, additive, no local physics, activated, priority
/// 100; a failed handle is released without raising. Unloads go through UnloadSceneAsync with
/// automatic release.
class AddressableServiceScreenManager : public SceneOperationScreenManager<AddressableServiceScreenManager> {
private:
    friend class SceneOperationScreenManager<AddressableServiceScreenManager>;
    static Platform::Task<SceneHandle> StartLoad(std::string name);
    static void Release(const SceneHandle& handle);
    static Platform::Task<void> UnloadScene(SceneHandle handle);
};

}  // namespace Wendax::Assets
