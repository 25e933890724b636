/*
 * Static front of the scene registry: nearly every call passes straight to the one SceneSystem
 * instance, which does the work. Only the lookup by name, the unload by name built on it, and the
 * wait for an unloaded scene to be freed are worked out here.
 */
#include "platform/scene/SceneManager.h"

#include "platform/runtime/Awaitables.h"
#include "platform/scene/SceneSystem.h"

namespace Platform {

Scene& SceneManager::CreateScene(std::string name) { return SceneSystem::Instance().CreateScene(std::move(name)); }

void SceneManager::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
    SceneSystem::Instance().RegisterBuilder(std::move(name), std::move(builder));
}

bool SceneManager::HasSceneBuilder(const std::string& name) { return SceneSystem::Instance().HasBuilder(name); }

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    return SceneSystem::Instance().LoadScene(name, mode);
}

Task<ObjectRef<Scene>> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    return SceneSystem::Instance().LoadSceneAsync(std::move(name), mode);
}

void SceneManager::UnloadScene(Scene& scene) { SceneSystem::Instance().UnloadScene(scene); }

// The name is looked up among GetLoadedScenes, which omits the persistent scene, so that scene's
// name gives false here.
bool SceneManager::UnloadScene(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) return false;
    UnloadScene(*scene);
    return true;
}

// The handle is taken before unloading, as `scene` may dangle after the wait. The wait tests Get()
// and not IsAlive(), which is already false once the scene is marked as unloaded and would end the
// wait before anything was freed.
Task<void> SceneManager::UnloadSceneAsync(Scene& scene) {
    ObjectRef<Scene> unloading(scene);
    UnloadScene(scene);
    // Freed at the end of a frame (this one, or the next when called between frames).
    auto freed = [unloading] { return unloading.Get() == nullptr; };
    co_await WaitUntil(freed);
}

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return SceneSystem::Instance().SceneLoaded(); }

Scene* SceneManager::GetActiveScene() { return SceneSystem::Instance().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene& scene) { return SceneSystem::Instance().SetActiveScene(scene); }

std::vector<Scene*> SceneManager::GetLoadedScenes() { return SceneSystem::Instance().LoadedScenes(); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* scene : GetLoadedScenes())
        if (scene->Name() == name) return scene;
    return nullptr;
}

Scene& SceneManager::PersistentScene() { return SceneSystem::Instance().PersistentScene(); }

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    SceneSystem::Instance().MoveRoot(object, scene);
}

// The walk ends at the first true from `visit`; FindObjectsByType returns false each time to see
// every component.
void SceneManager::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) {
    SceneSystem::Instance().VisitComponents(includeInactive, visit);
}

}  // namespace Platform
