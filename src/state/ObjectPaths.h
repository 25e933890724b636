#pragma once
// Ids of saved scene objects: object names joined with "/" from the outermost included ancestor
// down to the object. Their exact form is part of the save and room-design formats.
#include <string>
#include <type_traits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Game::ObjectPaths {

/// Begins with the object's own name and walks up: a parent carrying `Stop` ends the path without
/// itself; one carrying `InclusiveStop` ends it with its name included. The level save's ids are
/// PathOf<Level, Stuff>, the small-item library's PathOf<LibrarySceneContainer, RedecorModel>, the
/// room-design format's PathOf<RenovationStage> (those components come with their features).
template <class Stop, class InclusiveStop = void>
std::string PathOf(const Platform::GameObject& object) {
    std::string path = object.Name();
    for (const Platform::GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent->GetComponent<Stop>()) break;
        path.insert(0, parent->Name() + "/");
        if constexpr (!std::is_void_v<InclusiveStop>)
            if (parent->GetComponent<InclusiveStop>()) break;
    }
    return path;
}

/// The object's scene name, "/" and the path.
template <class Stop, class InclusiveStop = void>
std::string PathWithScene(const Platform::GameObject& object) {
    return object.GetScene().Name() + "/" + PathOf<Stop, InclusiveStop>(object);
}

}  // namespace Game::ObjectPaths
