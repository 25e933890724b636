#pragma once
// The host's persistent scene objects: "Vornis.AppHost" (routines, service objects) and
// "Vornis.AppHost.AlwaysAlive" (objects that are never saved nor unloaded).
#include "app/IAppHost.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::ApplicationHost {

class CommonAppHostSceneObject : public Platform::Component, public IAppHostSceneObject {
public:
    /// Creates both objects, marked to survive scene loads; returns the component on the host object.
    static CommonAppHostSceneObject& Create();

    /// Routines run once per frame on the host object; handles are never 0.
    int StartRoutine(AppHostRoutine routine) override;
    void StopRoutine(int handle) override;
    /// Ignores a missing or destroyed object; re-parents it (not keeping its world position) under
    /// the always-alive root with AlwaysAlive, else under the host object.
    void AddChild(Platform::GameObject* sceneObject, SceneObjectOptions options) override;

    Platform::GameObject* AlwaysAliveRoot() const { return _alwaysAliveRoot.Get(); }

private:
    Platform::ObjectRef<Platform::GameObject> _alwaysAliveRoot;
};

}  // namespace Vornis::ApplicationHost
