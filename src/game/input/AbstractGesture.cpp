/*
 * Base helpers that reach the touch, the camera and the room camera through the owning controller;
 * without one, claiming only sets the state, rays miss and no scrolling happens.
 */
#include "game/input/AbstractGesture.h"

#include "economy/Utils.h"
#include "game/camera/RoomCamera.h"
#include "game/input/UserInputController.h"
#include "state/GameSettings.h"

namespace Game {

void AbstractGesture::ActivateGesture() {
    SetState(GestureState::Active);
    // Passes itself so the controller can tell the claimant from the gestures it shuts out.
    if (_userInput) _userInput->OtherGesturesAreImpossibe(this);
}

bool AbstractGesture::RaycastFromCamera(Platform::Vector2 screenPos, int layerMask, Platform::RaycastHit& hit) const {
    Platform::Camera* camera = _userInput ? _userInput->Camera() : nullptr;
    if (!camera) return false;
    const Platform::Ray ray = camera->ScreenPointToRay(Platform::Vector3(screenPos));
    return Platform::Physics::Raycast(ray, hit, Platform::Physics::Infinity, layerMask, Platform::QueryTriggerInteraction::Ignore);
}

void AbstractGesture::MoveCameraIfNeeded(Platform::Vector2 screenPos) const {
    if (!_userInput) return;
    Game::RoomCamera* roomCamera = _userInput->RoomCamera();
    if (roomCamera && _userInput->DragCamera.Enabled()) roomCamera->MoveCameraIfNeededWhileDragSomething(Platform::Vector3(screenPos));
}

Platform::Vector3 AbstractGesture::GetFingerOffset() const {
    const Platform::Camera* camera = _userInput ? _userInput->Camera() : nullptr;
    // Scaling pixels to world units at the current zoom keeps the gap constant on screen; the
    // shift is along world Y only.
    return {0.0f, GameSettings::FingerStuffOffset * Utils::ScreenToWorldScale(camera), 0.0f};
}

}  // namespace Game
