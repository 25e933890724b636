#pragma once
// The scene of the pack-opening screen, built from its content document
// "assets/Local/OpenInventoryPackPopup.json": the shade, the title, the 3D pack with its clips and
// effects, the row of held packs, the open buttons, the reveal grids, the continue, show-more,
// info and close buttons, and the information panels. The decoration grid's cell is the
// catalogue's decoration cell, which lives above this layer: the catalogue installs its builder;
// without one, decoration packs opened here are owned at the press and revealed without cells.
#include <functional>

namespace Platform {
class GameObject;
}

namespace Game {
class IDecorationUIItem;
}

namespace Game::OpenInventoryPackPopupContent {

constexpr const char* DocumentPath = "assets/Local/OpenInventoryPackPopup.json";

/// Makes the decoration cell on the document's cell object (the object comes with its rectangle).
using DecorCellBuilder = std::function<IDecorationUIItem*(Platform::GameObject& cell)>;
void SetDecorCellBuilder(DecorCellBuilder builder);

/// Registers the scene with the screen documents (the composition root calls it once).
void Register();
void Build(Platform::GameObject& root);

}  // namespace Game::OpenInventoryPackPopupContent
