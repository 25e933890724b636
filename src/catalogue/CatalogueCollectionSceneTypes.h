#pragma once
// The component types of the in-level catalogue's strip, panel layouts and UI controller.
namespace Game::CatalogueSceneTypes {

/// Registers them; called by Register.
void RegisterCollectionTypes();

}  // namespace Game::CatalogueSceneTypes
