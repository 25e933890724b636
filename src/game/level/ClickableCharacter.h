#pragma once
// A character of a scene that the player can tap: the input's click contract raises its event.
#include <memory>

#include "game/input/GestureTargets.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component on the character's object (with a collider the click ray meets); main thread.
class ClickableCharacter : public Platform::Component, public IClickable {
public:
    ClickableCharacter() = default;
    ClickableCharacter(const ClickableCharacter& other) : Component(other) {}

    /// Raised on each tap.
    Platform::Event<> Clicked;

    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    void OnClick(Platform::Vector2, Platform::Vector3) override { Clicked.Raise(); }
    bool CanBeClicked() const override { return true; }
    Platform::Transform& Transform() const { return GetTransform(); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ClickableCharacter>(*this); }
};

}  // namespace Game
