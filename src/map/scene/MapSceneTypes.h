#pragma once
// The component kinds of the city map's scene documents.

namespace Game::MapSceneTypes {

/// Registers the map's kinds; once per process reset, after the lower layers' kinds (the
/// composition root calls it).
void Register();

}  // namespace Game::MapSceneTypes
