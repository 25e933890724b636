#pragma once
// Registers the office's scene component types (the level, its characters and points, the
// navigation pieces) so office documents can name them.
namespace Game::OfficeSceneTypes {

void Register();

}  // namespace Game::OfficeSceneTypes
