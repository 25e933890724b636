#pragma once
// The events' screens from their documents: each event's start, pass and complete screens are
// scenes of its bundle named by its view settings ("GameEventStartScreen_ev_a" in
// content/assets/Event_1/), the reward preview is content/assets/Local/GameEventRewardPreviewScreen.json.
// A document missing one of its elements is logged by name and the screen closes as it opens.
#include <string>
#include <vector>

#include "events/GameEventsLinks.h"

namespace Game::GameEventScreensContent {

/// The elements each kind of screen's document must hold, by path below its root.
std::vector<std::string> RequiredPaths(GameEventScreenKind kind);
std::vector<std::string> PreviewRequiredPaths();

/// The scene builders: the three screens of every event the view library names, and the preview.
void Register();

/// Opens a requested screen; `Closed` runs once it has closed, or at once (logged) when it cannot
/// open, so that the action that asked for it completes and the event stays as it is.
void Open(GameEventScreenRequest request);

}  // namespace Game::GameEventScreensContent
