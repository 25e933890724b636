#pragma once
// The authoring step of the city map's layout: the stored neighbour lists of the cells, the
// parents of the map objects, the camera's limits and the rig's place over the map's centre,
// computed on the physics world from the layout itself and written back into its document.
#include <string>

namespace Game::MapLayoutAuthoring {

/// The document with those values recomputed, as indented JSON text; everything else is kept
/// as it was. The scene kinds must be registered. AssetFormatException (naming `documentName`)
/// for a document that cannot be made into a scene or has no RenovationMap at a root. Main
/// thread; the scratch scene it makes is gone at the end of the frame.
std::string Rewrite(const std::string& documentText, const std::string& documentName);

}  // namespace Game::MapLayoutAuthoring
