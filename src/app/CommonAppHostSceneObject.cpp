#include "app/CommonAppHostSceneObject.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace Vornis::ApplicationHost {

CommonAppHostSceneObject& CommonAppHostSceneObject::Create() {
    auto& hostObject = Platform::GameObject::Create("Vornis.AppHost");
    Platform::Object::DontDestroyOnLoad(&hostObject);
    auto& component = hostObject.AddComponent<CommonAppHostSceneObject>();
    auto& alwaysAlive = Platform::GameObject::Create("Vornis.AppHost.AlwaysAlive");
    alwaysAlive.SetHideFlags(Platform::HideFlags::DontSave);
    Platform::Object::DontDestroyOnLoad(&alwaysAlive);
    component._alwaysAliveRoot = &alwaysAlive;
    return component;
}

int CommonAppHostSceneObject::StartRoutine(AppHostRoutine routine) {
    return static_cast<int>(Component::StartRoutine(std::move(routine)).Id);
}

void CommonAppHostSceneObject::StopRoutine(int handle) {
    Component::StopRoutine(Platform::RoutineHandle{static_cast<std::uint64_t>(handle)});
}

void CommonAppHostSceneObject::AddChild(Platform::GameObject* sceneObject, SceneObjectOptions options) {
    Platform::ObjectRef<Platform::GameObject> ref(sceneObject);
    if (!ref.IsAlive()) return;
    auto* parent = HasFlag(options, SceneObjectOptions::AlwaysAlive) ? _alwaysAliveRoot.Get() : &GetGameObject();
    if (!parent) return;
    sceneObject->SetParent(parent, false);
}

}  // namespace Vornis::ApplicationHost
