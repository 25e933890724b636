#pragma once
// Creating service objects under the host's persistent scene object.
#include <string>

#include "app/IAppHost.h"
#include "platform/core/Type.h"
#include "platform/scene/GameObject.h"

namespace Vornis::AppHostSceneObjectExtensions {

/// A new scene object with a component T, placed under the host object (or the always-alive root).
template <class T>
T& CreateChild(IAppHostSceneObject& sceneObject, std::string name, SceneObjectOptions options = SceneObjectOptions::None) {
    auto& object = Platform::GameObject::Create(std::move(name));
    auto& component = object.AddComponent<T>();
    sceneObject.AddChild(&object, options);
    return component;
}

/// As above, the object named after T's simple name.
template <class T>
T& CreateChild(IAppHostSceneObject& sceneObject, SceneObjectOptions options = SceneObjectOptions::None) {
    return CreateChild<T>(sceneObject, Platform::Type::Of<T>().Name(), options);
}

}  // namespace Vornis::AppHostSceneObjectExtensions
