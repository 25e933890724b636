#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"

namespace Platform {

Scene::Scene(std::string name, bool persistent) : _name(std::move(name)), _persistent(persistent) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

bool Scene::MarkForDestroy() {
    // A scene is not freed through the destroy queue: unloading already frees it at frame end.
    SceneSystem::Instance().UnloadScene(*this);
    return false;
}

}  // namespace Platform
