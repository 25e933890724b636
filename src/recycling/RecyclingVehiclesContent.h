#pragma once
// The recycling vehicles of the city map: a document of their own under content/map/, added to the
// map's world scene each time it loads.
#include <string>

namespace Platform {
class Scene;
}

namespace Game::RecyclingVehiclesContent {

/// The shipped vehicles, a path under the content folder.
constexpr const char* Document = "map/RecyclingVehicles.json";

/// Registers the vehicles' component types for scene documents (main thread; again after a
/// process reset).
void RegisterSceneTypes();
/// Makes the document's roots in the scene. A missing document or one that does not fit is logged
/// naming it, and the scene gets no vehicles; false then.
bool Build(Platform::Scene& scene, const std::string& documentPath = Document);

}  // namespace Game::RecyclingVehiclesContent
