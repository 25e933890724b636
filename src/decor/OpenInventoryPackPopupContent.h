#pragma once
// The scene of the pack-opening screen, built from its content document
// "assets/Local/OpenInventoryPackPopup.json": the shade, the title, the 3D pack with its clips and
// effects, the row of held packs, the open buttons, the reveal grids, the continue, show-more,
// info and close buttons, and the information panels. The decoration grid has no cell template
// here (the catalogue's decoration cell lives above this layer): decoration packs opened on it are
// owned at the press and revealed without cells.
namespace Platform {
class GameObject;
}

namespace Game::OpenInventoryPackPopupContent {

constexpr const char* DocumentPath = "assets/Local/OpenInventoryPackPopup.json";

/// Registers the scene with the screen documents (the composition root calls it once).
void Register();
void Build(Platform::GameObject& root);

}  // namespace Game::OpenInventoryPackPopupContent
