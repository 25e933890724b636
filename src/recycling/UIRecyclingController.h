#pragma once
// The HUD's recycling button, as far as the HUD switches it.
#include <memory>

#include "game/HudNeighbours.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/GameObject.h"

namespace Game {

/// Shows or hides its button (its own object when none is set); animated, the button scales in
/// or out over 0.3 s on unscaled time. Main thread.
class UIRecyclingController : public Platform::Component, public IUIRecyclingController {
public:
    static constexpr float AnimationDuration = 0.3f;

    UIRecyclingController() = default;
    UIRecyclingController(const UIRecyclingController&) = default;

    void SetRecyclingButtonVisible(bool visible, bool animated) override;
    void SetButton(Platform::GameObject* button) { _button = button; }

protected:
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIRecyclingController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_button); }

private:
    Platform::GameObject& Button();

    Platform::ObjectRef<Platform::GameObject> _button;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UIRecyclingController, "Game.UIRecyclingController")
