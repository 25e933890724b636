#pragma once
// The component kinds of the game events' HUD, its views in the events' content and the event
// houses' countdown and progress panel.

namespace Game::EventsSceneTypes {

/// Registers the events' kinds; once per process reset, after the lower layers' kinds.
void Register();

}  // namespace Game::EventsSceneTypes
