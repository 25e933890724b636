#pragma once
// A ready-made late-clickable: turns late clicks and pointer presses into events.
#include "game/input/GestureTargets.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component on an object with a collider; main thread.
class LateClickHandler : public Platform::Component, public ILateClickable {
public:
    /// (screen position, hit point) of where the finger went down.
    Platform::Event<Platform::Vector2, Platform::Vector3> LateClick;
    Platform::Event<Platform::Vector2> PointerDown;
    Platform::Event<Platform::Vector2> PointerUp;
    bool EnableLateClick = true;

    void OnPointerDown(Platform::Vector2 screenPos) override;
    void OnPointerUp(Platform::Vector2 screenPos) override;
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return EnableLateClick; }
};

}  // namespace Game
