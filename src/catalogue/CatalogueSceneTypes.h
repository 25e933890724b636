#pragma once
// The catalogue's component types for content documents.
namespace Game::CatalogueSceneTypes {

/// Registers them; the lower layers' types are registered by their own folders.
void Register();

}  // namespace Game::CatalogueSceneTypes
