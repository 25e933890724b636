/*
 * Runs two groups of buttons for editing a room. The decoration row turns button presses into
 * events and shows or hides its buttons, optionally with a delayed pop-in; the delay and the scale
 * tween both carry the button's transform as id, so a single kill cancels either. The move
 * controls instead call functions handed to Show, and close themselves after close or done.
 * Buttons are wired in Awake, and a missing one is skipped.
 */
#include "gameplay/renovation/hud/RoomEditControls.h"

#include "economy/Utils.h"
#include "game/level/LevelUI.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

// Accepts null, so callers can pass an optional reference's Get() directly.
void SetActive(Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// --- the decoration row ---

DecorationControls::DecorationControls(const DecorationControls& other)
    : Platform::Component(other),
      decorationsButton(other.decorationsButton),
      addDecorButton(other.addDecorButton),
      finishRoomButton(other.finishRoomButton),
      padding(other.padding),
      goodJob(other.goodJob) {}

void DecorationControls::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(decorationsButton);
    remap.Remap(addDecorButton);
    remap.Remap(finishRoomButton);
    remap.Remap(padding);
    remap.Remap(goodJob);
}

// The two decoration buttons only forward their click, while the finish button goes through
// PressFinishRoom, which also deals with its tutorial.
void DecorationControls::Awake() {
    if (auto* button = decorationsButton.Get()) _clicks.push_back(button->OnClick().Subscribe([this] { OnAddDecorClick.Raise(); }));
    if (auto* button = addDecorButton.Get()) _clicks.push_back(button->OnClick().Subscribe([this] { OnAddExtraDecorClick.Raise(); }));
    if (auto* button = finishRoomButton.Get()) _clicks.push_back(button->OnClick().Subscribe([this] { PressFinishRoom(); }));
}

// Reaches a pop-in that is still waiting for its delay as well as one already running, since both
// use the transform as id.
void DecorationControls::OnDestroy() {
    for (auto* button : {decorationsButton.Get(), addDecorButton.Get(), finishRoomButton.Get()})
        if (button) Tw::Tweens::Kill(&button->GetTransform());
}

// The tutorial is marked as no longer needed and taken off the screen before the event is raised,
// so listeners already find both done.
void DecorationControls::PressFinishRoom() {
    if (auto* save = GameSaveData::Instance()) save->Tutorials().ShowFinishRoomButtonTutorial = false;
    if (const auto& hide = LevelUI::InstalledHandlers().HideAllTutorials) hide();
    OnFinishRoomClick.Raise();
}

// Changes only whether the buttons react to presses; their visibility stays as it is.
void DecorationControls::EnableButtons(bool value) {
    for (auto* button : {decorationsButton.Get(), addDecorButton.Get(), finishRoomButton.Get()})
        if (button) button->SetInteractable(value);
}

void DecorationControls::SetVisible(bool value) { GetGameObject().SetActive(value); }

// Affects the decorations button alone; the other two keep their state.
void DecorationControls::SetButtonsVisible(bool value) { SetActive(decorationsButton.Get(), value); }

void DecorationControls::HideAllButtons() {
    for (auto* button : {decorationsButton.Get(), addDecorButton.Get(), finishRoomButton.Get()}) SetActive(button, false);
    if (auto* effects = goodJob.Get()) effects->HideAll();
}

void DecorationControls::ShowDecorationButton(bool isVisible, bool withAnimation, float delay) {
    ShowButton(decorationsButton.Get(), isVisible, withAnimation, delay);
}

void DecorationControls::ShowAddDecorButton(bool isVisible, bool withAnimation, float delay) {
    ShowButton(addDecorButton.Get(), isVisible, withAnimation, delay);
}

void DecorationControls::ShowFinishRoomButton(bool isVisible, bool withAnimation, float delay) {
    ShowButton(finishRoomButton.Get(), isVisible, withAnimation, delay);
}

void DecorationControls::ShowButton(Platform::Button* button, bool isVisible, bool withAnimation, float delay) {
    if (button) {
        auto& transform = button->GetTransform();
        // Drops what an earlier call left pending. If a button is shown with a delay of 0.5 and
        // hidden after 0.2, the old pop-in would otherwise still start at 0.5 and scale the hidden
        // button.
        Tw::Tweens::Kill(&transform);
        if (isVisible && withAnimation) {
            button->GetGameObject().SetActive(true);
            // During the delay the button is active but has no size, so it cannot be seen, and the
            // padding update at the end already runs with it active.
            transform.SetLocalScale(Vector3::zero);
            // The button may be destroyed during the delay, so the delayed call holds a handle and
            // checks it first.
            Platform::ObjectRef<Platform::Button> handle(button);
            Utils::DelayedCall(delay, [handle] {
                if (handle) Wendax::UI::UITweens::LocalScaleTo(handle->GetTransform(), Vector3::one, PopInTime).SetEase(Tw::Ease::OutBack).SetId(&handle->GetTransform());
            }).SetId(&transform);
        } else {
            // A killed pop-in can leave the scale at zero or partway, so it is reset to full size
            // here, also when hiding.
            transform.SetLocalScale(Vector3::one);
            button->GetGameObject().SetActive(isVisible);
        }
    }
    // Runs even for a missing button, after the active state has been changed.
    if (auto* row = padding.Get()) row->UpdatePadding();
}

void DecorationControls::ShowDecorationButtonTutorial() { ShowButtonTutorial(decorationsButton.Get()); }
void DecorationControls::ShowFinishRoomButtonTutorial() { ShowButtonTutorial(finishRoomButton.Get()); }

// Earlier tutorials are hidden first, even when there turns out to be no button to point at. The
// handlers are optional, so each is checked before its call.
void DecorationControls::ShowButtonTutorial(Platform::Button* button) {
    const auto& handlers = LevelUI::InstalledHandlers();
    if (handlers.HideAllTutorials) handlers.HideAllTutorials();
    auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect) return;
    if (handlers.ShowTutorialShade) handlers.ShowTutorialShade(*rect);
    // The hand is placed relative to the button's position, shifted along y only.
    if (handlers.ShowClickTutorial) handlers.ShowClickTutorial(rect->GetTransform().Position() + Vector3(0, TutorialHandOffsetY, 0));
}

void DecorationControls::ShowGoodJob() {
    auto* effects = goodJob.Get();
    if (!effects) return;
    effects->ShowGoodJob({});
    effects->ShowSmiles({});
}

// --- the move controls ---

MoveFurnitureControls::MoveFurnitureControls(const MoveFurnitureControls& other)
    : Platform::Component(other),
      leftButton(other.leftButton),
      rightButton(other.rightButton),
      closeButton(other.closeButton),
      doneButton(other.doneButton) {}

void MoveFurnitureControls::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(leftButton);
    remap.Remap(rightButton);
    remap.Remap(closeButton);
    remap.Remap(doneButton);
}

void MoveFurnitureControls::Awake() {
    // Calling an empty std::function throws, so a callback left out in Show is simply skipped.
    const auto call = [](const std::function<void()>& callback) {
        if (callback) callback();
    };
    // Left and right leave the controls open, so they can be pressed repeatedly.
    if (auto* button = leftButton.Get()) _clicks.push_back(button->OnClick().Subscribe([this, call] { call(_onLeft); }));
    if (auto* button = rightButton.Get()) _clicks.push_back(button->OnClick().Subscribe([this, call] { call(_onRight); }));
    if (auto* button = closeButton.Get())
        _clicks.push_back(button->OnClick().Subscribe([this, call] {
            // Works on a copy because the callback may call Show, which replaces _onClose; without
            // the copy, the function would be overwritten while it is still running.
            const auto callback = _onClose;
            call(callback);
            // Comes after the callback, so the controls end up hidden even if the callback has
            // called Show.
            Hide();
        }));
    if (auto* button = doneButton.Get())
        _clicks.push_back(button->OnClick().Subscribe([this, call] {
            // Copied for the same reason as the close callback.
            const auto callback = _onDone;
            call(callback);
            Hide();
        }));
}

// Replaces the four callbacks together, so an empty argument clears the one from the previous use.
// They are stored before the controls become active.
void MoveFurnitureControls::Show(std::function<void()> onLeftClick, std::function<void()> onRightClick, std::function<void()> onClose,
                                 std::function<void()> onDone) {
    _onLeft = std::move(onLeftClick);
    _onRight = std::move(onRightClick);
    _onClose = std::move(onClose);
    _onDone = std::move(onDone);
    GetGameObject().SetActive(true);
}

// The callbacks stay stored, along with whatever they capture, until the next Show replaces them.
void MoveFurnitureControls::Hide() { GetGameObject().SetActive(false); }

}  // namespace Game
