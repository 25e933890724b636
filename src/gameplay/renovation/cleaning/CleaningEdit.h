#pragma once
// What rubbing a stain and cleaning a window share: the camera flies to the object and back, the
// level's other controls are locked and restored, the exit button and the sponge are shown and
// hidden. Main thread.
#include <functional>

#include "game/input/UserInputController.h"
#include "platform/math/Vector3.h"

namespace Game {

class RecycleSettings;

namespace CleaningEdit {

/// The settings' block, or its code defaults without settings.
const RecycleSettings& Settings();
/// Saves the room camera and moves it to look at `target` with those angles and zoom over the
/// settings' camera time and easing; saves the input switches, then camera drag and zoom and
/// item drag go off; shows the exit button with `onExit`; shows the sponge turned for
/// `orientation`.
void Enter(Platform::Vector3 target, Platform::Vector3 eulerAngles, float zoom, StainOrientation orientation, std::function<void()> onExit);
/// Hides the exit button, restores the input switches, returns the camera to its saved pose
/// zoomed to fit the room, and hides the sponge.
void Leave();

}  // namespace CleaningEdit

}  // namespace Game
