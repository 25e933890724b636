#pragma once
// Scene objects shipped as resources by path ("level_ui/LevelCanvas"), cloned where needed.
#include <functional>
#include <string>

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Platform::Assets {

/// A resource is an object tree (ObjectTree: objects with their transforms, layers and
/// components) in the content folder at its path, and/or a builder that the game's code
/// registered for the path (the tree's root, or an object named after the path's last part when
/// there is no tree, is handed to it to add its components). It is made once, kept in the persistent scene under an inactive holder (so its
/// components do not wake) and cloned on demand. Main thread.
class SceneObjectResources {
public:
    using Builder = std::function<void(GameObject& root)>;

    /// Adds or replaces the builder of a path; a template already made stays as it is.
    static void RegisterBuilder(const std::string& path, Builder builder);
    /// The template of the path, made on first use. FileNotFoundException naming the path when it
    /// has neither tree nor builder; AssetFormatException for a tree that is not valid (ObjectTree).
    static GameObject& Load(const std::string& path);
    /// A copy of the template ("<name>(Clone)") under `parent` (a root of the active scene
    /// without one), active as the tree says; the same errors as Load.
    static GameObject& Instantiate(const std::string& path, Transform* parent = nullptr);
    /// Destroys every template made (builders stay).
    static void UnloadAll();
};

}  // namespace Platform::Assets
