#pragma once
// The component types of the in-level catalogue's cells, their states and price pieces.
namespace Game::CatalogueSceneTypes {

/// Registers them; called by Register.
void RegisterCellTypes();

}  // namespace Game::CatalogueSceneTypes
