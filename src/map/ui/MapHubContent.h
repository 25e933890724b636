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

/// Makes the document's trees in the scene and gives the screen its parts: the pin container
/// templates (one per container type, each pin named after its kind), the panels with their
/// buttons and the play button. A missing document, or one without an element the hub needs, is
/// an error naming it; nothing is left behind.
void Build(Platform::Scene& scene, const std::string& documentPath, RenovationMapScreen& screen);

}  // namespace Game::MapHubContent
