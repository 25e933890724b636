#pragma once
// The map hub's canvas: its layout is a document under content/map/ (the objects and their
// places), its components are put on by this builder.
#include <string>

namespace Platform {
class Scene;
}

namespace Game {
class RenovationMapScreen;
}

namespace Game::MapHubContent {

/// Makes the document's trees in the scene with the screen on the root "Hub" and gives it its
/// parts: the pin container templates (one per container type, each pin named after its kind),
/// the panels with their buttons and the play button. A missing document, or one without an
/// element the hub needs, is logged naming it, nothing of it is left behind, and the screen
/// stands on a bare hub canvas instead.
RenovationMapScreen& Build(Platform::Scene& scene, const std::string& documentPath);

}  // namespace Game::MapHubContent
