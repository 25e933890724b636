#pragma once
// Screens whose scene is a content document: the document's object trees made in the scene, then
// the screen's builder puts its components on them, and the named parts they are looked up by.
#include <functional>
#include <string>

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform

namespace Wendax::ScreenDocument {

using Build = std::function<void(Platform::GameObject& root)>;

/// Registers the scene's builder (once per process): it makes the trees of the document (a path
/// under the content folder) and hands each root to `build` inactive, so that its components
/// wake together, then activates it as the document says. A missing document is logged as
/// "<scene>: there is no scene document '<path>'." and the scene stays empty.
void RegisterScene(const std::string& sceneName, std::string documentPath, Build build);

/// The same for a scene whose document is an asset of its own name in the content catalogue (a
/// bundle's screen): the document is read from its bundle. A scene of that name already registered
/// is left as it is. A document that cannot be read raises the asset's error from the load.
void RegisterBundledScene(const std::string& sceneName, Build build);

/// Gives every object of the tree a rectangle, as every part of a screen is a UI element.
void AddRectTransforms(Platform::GameObject& root);
/// The object's rectangle, added when it has none.
Platform::RectTransform& Rect(Platform::GameObject& object);
/// The object at `path` below `root`; null, with the error "<owner>: the scene has no object
/// '<path>'.", when there is none.
Platform::GameObject* Part(Platform::GameObject& root, const std::string& path, const std::string& owner);

}  // namespace Wendax::ScreenDocument
