#pragma once
// The component kinds of the map hub's documents: pins, containers, buttons and HUD widgets.
namespace Game::MapUiTypes {
/// Registers them (once per process reset; the map's scene types call it).
void Register();
}  // namespace Game::MapUiTypes
