#pragma once
// The HUD's recycling button: shown where the HUD asks for it once recycling is unlocked, its touch
// opens the recycling screen, and the screen's open lesson points at it.
#include <memory>
#include <optional>

#include "game/HudNeighbours.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Shows or hides its button (its own object when none is set); animated, the button scales in
/// or out over 0.3 s on unscaled time. Main thread.
class UIRecyclingController : public Platform::Component, public IUIRecyclingController {
public:
    static constexpr float AnimationDuration = 0.3f;
    /// Seconds after the open lesson's request before its shade shows and UI input is on.
    static constexpr float TutorialDelay = 0.1f;

    UIRecyclingController() = default;
    /// A copy keeps the button and the HUD's wish; what it shows and its touch start afresh.
    UIRecyclingController(const UIRecyclingController& other)
        : Platform::Component(other), IUIRecyclingController(other), _button(other._button), _isButtonVisible(other._isButtonVisible) {}

    /// The button on a canvas of its own under the HUD's root `hudRoot`, above the map hub and
    /// below the screens, so that a touch reaches it.
    static UIRecyclingController& Build(Platform::GameObject& hudRoot);

    /// Shown when `visible` and recycling is unlocked (a later unlock shows it, animated).
    void SetRecyclingButtonVisible(bool visible, bool animated) override;
    void SetButton(Platform::GameObject* button) { _button = button; }
    Platform::GameObject* ButtonObject() const { return _button.Get(); }
    /// The button's touch: a pending open lesson ends (its overlay hidden, UI input off again) and
    /// the recycling screen opens.
    void OpenRecyclingScreen();
    /// The shade and the tapping hand on the button after TutorialDelay, UI input on then.
    void ShowOpenRecyclingScreenTutorial();

protected:
    void Start() override;
    void Update() override { Refresh(true); }
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIRecyclingController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_button); }

private:
    Platform::GameObject& Button();
    /// Shows or hides the button when what it should show changed.
    void Refresh(bool animated);

    Platform::ObjectRef<Platform::GameObject> _button;
    bool _isButtonVisible = false;
    std::optional<bool> _shown;
    bool _tutorialShown = false;
    Platform::Subscription _click;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UIRecyclingController, "Game.UIRecyclingController")
