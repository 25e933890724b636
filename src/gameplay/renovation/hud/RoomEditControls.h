#pragma once
// The buttons of a house room's editing: the decoration row (decorations, add extra decoration,
// finish room) and the furniture move controls (left, right, close, done), which no code of the
// game shows yet.
//   DecorationControls       the decoration row
//   MoveFurnitureControls    the move controls
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/kit/GoodJobHandler.h"
#include "ui/kit/UILayoutHelpers.h"

namespace Game {

/// Scene component in the level HUD's DecorationControls slot. Every reference is optional. Main thread.
class DecorationControls : public Platform::Component {
public:
    static constexpr float PopInTime = 0.5f;
    /// Where the tutorial's hand taps, from the button's point.
    static constexpr float TutorialHandOffsetY = -40.0f;

    DecorationControls() = default;
    /// A copy takes the scene settings, not the subscribers.
    DecorationControls(const DecorationControls& other);

    Platform::ObjectRef<Platform::Button> decorationsButton;
    Platform::ObjectRef<Platform::Button> addDecorButton;
    Platform::ObjectRef<Platform::Button> finishRoomButton;
    Platform::ObjectRef<Wendax::UI::HorizontalDynamicPadding> padding;
    Platform::ObjectRef<Wendax::UI::GoodJobHandler> goodJob;

    Platform::Event<> OnAddDecorClick;
    Platform::Event<> OnAddExtraDecorClick;
    /// Raised after the save's finish-room tutorial flag is cleared and the tutorials are hidden.
    Platform::Event<> OnFinishRoomClick;

    void EnableButtons(bool value);
    void SetVisible(bool value);
    /// The decorations button alone; nothing in the game calls it.
    void SetButtonsVisible(bool value);
    /// The three buttons and the good-job effects hidden.
    void HideAllButtons();
    /// Shown with animation: active at scale 0, then after `delay` seconds of game time scaled
    /// to 1 in 0.5 s; otherwise simply shown or hidden. The row's padding follows at once.
    void ShowDecorationButton(bool isVisible, bool withAnimation, float delay);
    void ShowAddDecorButton(bool isVisible, bool withAnimation, float delay);
    void ShowFinishRoomButton(bool isVisible, bool withAnimation, float delay);
    /// Every tutorial hidden, then the shade around the button and the tapping hand on it.
    void ShowDecorationButtonTutorial();
    void ShowFinishRoomButtonTutorial();
    void ShowGoodJob();

    void PressFinishRoom();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DecorationControls>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowButton(Platform::Button* button, bool isVisible, bool withAnimation, float delay);
    void ShowButtonTutorial(Platform::Button* button);

    std::vector<Platform::Subscription> _clicks;
};

/// Scene component in the level HUD's MoveControls slot. Main thread.
class MoveFurnitureControls : public Platform::Component {
public:
    MoveFurnitureControls() = default;
    MoveFurnitureControls(const MoveFurnitureControls& other);

    Platform::ObjectRef<Platform::Button> leftButton;
    Platform::ObjectRef<Platform::Button> rightButton;
    Platform::ObjectRef<Platform::Button> closeButton;
    Platform::ObjectRef<Platform::Button> doneButton;

    /// Stores the callbacks (each may be empty) and shows the controls.
    void Show(std::function<void()> onLeftClick, std::function<void()> onRightClick, std::function<void()> onClose,
              std::function<void()> onDone);
    void Hide();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MoveFurnitureControls>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    std::function<void()> _onLeft, _onRight, _onClose, _onDone;
    std::vector<Platform::Subscription> _clicks;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::DecorationControls, "Game.DecorationControls")
PLATFORM_TYPE_NAME(Game::MoveFurnitureControls, "Game.MoveFurnitureControls")
