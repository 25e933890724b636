#pragma once
// The city map's world scene: its layout is a document under content/map/, made by the scene's
// builder whenever the asset service loads the scene.
#include <string>

namespace Platform {
class Scene;
}

namespace Game::MapSceneContent {

/// The shipped map's layout, a path under the content folder.
constexpr const char* LayoutDocument = "map/RenovationMap.json";

/// Registers the builder of the scene `sceneName` (once per process reset; the composition root
/// registers the scene the map settings name).
void Register(const std::string& sceneName, const std::string& documentPath = LayoutDocument);
/// Makes the document's roots in the scene. A missing document or one that does not fit is an
/// error naming the document (and the object and field that do not fit); nothing is left behind.
void Build(Platform::Scene& scene, const std::string& documentPath);

}  // namespace Game::MapSceneContent
