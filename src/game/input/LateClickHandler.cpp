/*
 * Passes presses, releases and late clicks on to event listeners; presses and releases are raised
 * only while someone listens, clicks without that check.
 */
#include "game/input/LateClickHandler.h"

namespace Game {

void LateClickHandler::OnPointerDown(Platform::Vector2 screenPos) {
    if (PointerDown.ListenerCount() > 0) PointerDown.Raise(screenPos);
}

void LateClickHandler::OnPointerUp(Platform::Vector2 screenPos) {
    if (PointerUp.ListenerCount() > 0) PointerUp.Raise(screenPos);
}

void LateClickHandler::OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) { LateClick.Raise(screenPos, hitPoint); }

}  // namespace Game
