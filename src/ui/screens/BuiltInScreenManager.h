#pragma once
// The screen loader for scenes built into the application. Dormant: nothing selects it.
#include "framework/host/IUIScreenManager.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

namespace Wendax {

/// Loads through the scene manager's registered scenes. A load completes with the first scene of
/// its name that finishes loading after it was asked for, so two loads of one name pending at
/// once both complete with the first scene. A scene that cannot be loaded raises the scene
/// manager's error.
class BuiltInScreenManager : public IUIScreenManager {
public:
    class Handle : public IUIScreenHandle {
    public:
        explicit Handle(Platform::Scene& scene) : SceneRef(&scene) {}
        Platform::Scene* Scene() const override { return SceneRef.Get(); }
        Platform::ObjectRef<Platform::Scene> SceneRef;
    };

    void Load(const std::string& name, LoadCallback callback, LoadFailedCallback failed) override;
    using IUIScreenManager::Load;
    /// Unloads a loaded scene and calls back once it is gone; otherwise calls back at once.
    /// ArgumentException for another manager's handle.
    void Unload(std::shared_ptr<IUIScreenHandle> handle, std::function<void()> callback) override;
};

}  // namespace Wendax
