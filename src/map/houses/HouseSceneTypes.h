#pragma once
// The component kinds of house level scenes.

namespace Game::HouseSceneTypes {

/// Registers the house kinds; once per process reset, after the lower layers' kinds (the city
/// map's registration calls it).
void Register();

}  // namespace Game::HouseSceneTypes
