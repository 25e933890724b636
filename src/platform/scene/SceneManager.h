#pragma once
// Loading, unloading and searching scenes.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

namespace Platform {

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// Fills a freshly created scene with its objects (what loading a scene's content means here).
using SceneBuilder = std::function<void(Scene&)>;

/// Process-wide scene registry. Main thread only. FrameLoop::Reset destroys every scene and
/// forgets the registered builders.
class SceneManager {
public:
    /// A new empty loaded scene (names need not be unique; lookups by name find the first).
    static Scene& CreateScene(std::string name);
    /// Registers the content of a scene name; DuplicateKeyException when the name has a builder.
    static void RegisterSceneBuilder(std::string name, SceneBuilder builder);
    static bool HasSceneBuilder(const std::string& name);

    /// Creates the scene and runs its builder now. Single first unloads every loaded scene but the
    /// persistent one and makes the new scene active; Additive keeps them (and the active scene,
    /// unless none is active). ArgumentException "sceneName" when no builder is registered; when
    /// the builder throws, the half-built scene is unloaded and the error propagates.
    static Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// The same, completed in the Update step of the next frame.
    static Task<ObjectRef<Scene>> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads now (IsLoaded false, its objects stop and are skipped by lookups) and frees at the
    /// end of the frame. InvalidOperationException for the persistent scene; unloading an
    /// unloaded scene does nothing.
    static void UnloadScene(Scene& scene);
    /// Unloads the first loaded scene of that name; false when there is none.
    static bool UnloadScene(const std::string& name);
    /// Unloads now and completes once the scene and its objects were freed (the frame after).
    static Task<void> UnloadSceneAsync(Scene& scene);
    /// Raised once a scene's builder has run (LoadScene, LoadSceneAsync), with the scene and mode.
    static Event<Scene&, LoadSceneMode>& SceneLoaded();

    static Scene* GetActiveScene();
    /// False (and nothing changes) when the scene is not loaded.
    static bool SetActiveScene(Scene& scene);
    /// Loaded scenes in load order, without the persistent scene.
    static std::vector<Scene*> GetLoadedScenes();
    static std::size_t SceneCount() { return GetLoadedScenes().size(); }
    static Scene* GetSceneByName(const std::string& name);
    static Scene& PersistentScene();
    /// Moves a root object to another loaded scene; InvalidOperationException for a child.
    static void MoveGameObjectToScene(GameObject& object, Scene& scene);

    /// First component of type T on an active object across the loaded scenes, then the persistent
    /// one (disabled components count; pending destroys do not); null when there is none.
    template <class T>
    static T* FindFirstObjectByType(bool includeInactive = false);
    /// The same walk's first component of type T that `accept` takes; allocates nothing.
    template <class T, class Accept>
    static T* FindFirstObjectByType(bool includeInactive, Accept accept);
    template <class T>
    static std::vector<T*> FindObjectsByType(bool includeInactive = false);

private:
    /// Visits components in walk order until `visit` returns true.
    static void VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit);
};

template <class T>
T* SceneManager::FindFirstObjectByType(bool includeInactive) {
    T* found = nullptr;
    VisitComponents(includeInactive, [&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
    return found;
}

template <class T, class Accept>
T* SceneManager::FindFirstObjectByType(bool includeInactive, Accept accept) {
    T* found = nullptr;
    VisitComponents(includeInactive, [&](Component& component) {
        auto* match = dynamic_cast<T*>(&component);
        return match && accept(*match) && (found = match) != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsByType(bool includeInactive) {
    std::vector<T*> found;
    VisitComponents(includeInactive, [&](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        return false;
    });
    return found;
}

}  // namespace Platform
