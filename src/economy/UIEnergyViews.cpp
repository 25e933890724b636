/*
 * Shows the energy count and keeps it in step with the energy controller. UIEnergyController
 * subscribes to the change event and hands the controller to SetEnergyUI, which plays the floating
 * label if the count fell and then redraws through SetEnergyImmediately. Both steps share
 * _currentEnergyUI, the count last shown, so the label has to come before the redraw overwrites
 * it. A click on the counter leads back to the energy controller, which opens the popup or the
 * store.
 */
#include "economy/UIEnergyViews.h"

#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "economy/ViewTweens.h"
#include "state/GameSettings.h"

namespace Game {

namespace Tw = Platform::Tweening;

void EnergyDecreaseEffect::DeferredAwake() {
    // Saved at awake, before the animation moves the group, since each run starts again from this
    // point.
    if (auto* group = _decreaseGroupRect.Get()) _restPosition = group->AnchoredPosition();
}

void EnergyDecreaseEffect::PlayDecreaseAnimation(std::int32_t value) {
    auto* group = _decreaseGroupRect.Get();
    if (!_isNeedShowDecreaseEffect || !group) return;
    // _currentEnergyUI still holds the old count here: 30 shown and a new value of 25 give "-x5".
    if (auto* counter = _decreaseCounter.Get()) counter->SetText("-x" + std::to_string(_currentEnergyUI - value));
    // Stops a run still in progress, which would otherwise pull at the same position and could
    // hide the label in the middle of the new run. The group is the id set on the tween below.
    Tw::Tweens::Kill(group);
    group->SetAnchoredPosition(_restPosition);
    group->GetGameObject().SetActive(true);
    Platform::ObjectRef<Platform::GameObject> object(&group->GetGameObject());
    // The offset is the final y itself, not a distance added to the rest position: with a rest y
    // of 20 and an offset of 80 the label moves from 20 to 80.
    ViewTweens::AnchorPosTo(*group, {_restPosition.x, _decreaseGroupAnimationOffset}, 0.5f)
        .SetEase(Tw::Ease::OutCubic)
        .SetId(group)
        .OnComplete([object] {
            if (object) object->SetActive(false);
        });
}

UIEnergyControl::UIEnergyControl(const UIEnergyControl& other)
    : EnergyDecreaseEffect(other),
      _content(other._content),
      _nubmerCounter(other._nubmerCounter),
      _maxCounter(other._maxCounter),
      _unlimitedCounter(other._unlimitedCounter),
      _button(other._button),
      _timerUnlimitedView(other._timerUnlimitedView),
      _timerRestoreView(other._timerRestoreView) {}

void UIEnergyControl::RemapReferences(const Platform::ObjectRemap& remap) {
    EnergyDecreaseEffect::RemapReferences(remap);
    remap.Remap(_content);
    remap.Remap(_nubmerCounter);
    remap.Remap(_maxCounter);
    remap.Remap(_unlimitedCounter);
    remap.Remap(_button);
    remap.Remap(_timerUnlimitedView);
    remap.Remap(_timerRestoreView);
}

void UIEnergyControl::DeferredAwake() {
    // The base call stores the rest position that the label animation needs.
    EnergyDecreaseEffect::DeferredAwake();
    if (auto* button = _button.Get()) {
        Platform::ObjectRef<UIEnergyControl> self(this);
        _click = button->OnClick().Subscribe([self] {
            if (self) self->OnCounterButtonClick();
        });
    }
}

void UIEnergyControl::SetEnergyUI(const EnergyController& controller) {
    // The shown count starts at 0, so the first update plays no label for a count of 0 or more.
    if (controller.EnergyCount() < _currentEnergyUI && !controller.IsUnlimited()) PlayDecreaseAnimation(controller.EnergyCount());
    SetEnergyImmediately(controller);
}

void UIEnergyControl::SetEnergyImmediately(const EnergyController& controller) {
    const auto count = controller.EnergyCount();
    const auto maximum = controller.MaxEnergy();
    const bool unlimited = controller.IsUnlimited();
    // The three displays exclude each other. With a maximum of 30, a count of 12 shows "12/30", a
    // count of 30 or 35 shows the full mark, and unlimited energy hides both in favour of its own
    // mark.
    if (auto* number = _nubmerCounter.Get()) {
        number->SetText(std::to_string(count) + "/" + std::to_string(maximum));
        number->GetGameObject().SetActive(count < maximum && !unlimited);
    }
    if (auto* full = _maxCounter.Get()) full->SetActive(count >= maximum && !unlimited);
    if (auto* infinite = _unlimitedCounter.Get()) infinite->SetActive(unlimited);
    _currentEnergyUI = count;
    // A view attached earlier stays bound when neither countdown applies.
    if (unlimited && controller.TimerUnlimitedController()) {
        if (auto* view = _timerUnlimitedView.Get()) view->Attach(controller.TimerUnlimitedController());
    } else if (controller.TimerRestoreController() && count < maximum && !unlimited) {
        if (auto* view = _timerRestoreView.Get()) view->Attach(controller.TimerRestoreController());
    }
}

void UIEnergyControl::SetStatus(bool enabled) {
    if (auto* content = _content.Get()) content->SetActive(enabled);
}

void UIEnergyControl::OnCounterButtonClick() {
    auto* energy = EconomyLinks::Energy();
    const auto* hub = GameSettings::NullableInstance();
    if (!energy || !hub) return;
    EnergyCounterClickAction action = EnergyCounterClickAction::None;
    try {
        action = hub->EnergySettings().OnEnergyCounterClickAction();
    } catch (const Platform::InvalidOperationException&) {
        return;  // the block is missing; logged when the hub was read
    }
    // None matches neither branch, so the click does nothing.
    if (action == EnergyCounterClickAction::OpenNotEnoughEnergyPopup) energy->ShowNotEnoughEnergyPopup();
    else if (action == EnergyCounterClickAction::OpenEnergyStore) energy->ShowEnergyStore();
}

void UIEnergyController::DeferredStart() {
    auto* energy = EconomyLinks::Energy();
    auto* control = _energyControl.Get();
    if (!energy || !control) return;
    // Checked once, at start: with energy off the content is hidden and no subscription is made.
    if (!energy->IsEnergyEnabled()) {
        control->SetStatus(false);
        return;
    }
    Platform::ObjectRef<UIEnergyControl> counter(control);
    _energyChanged = energy->EnergyChanged().Subscribe([counter] {
        // Looked up anew on each event, so the lambda keeps no raw pointer to the controller.
        auto* current = EconomyLinks::Energy();
        if (counter && current) counter->SetEnergyUI(*current);
    });
    control->SetStatus(true);
    // Draws the current state at once instead of waiting for the first change event.
    control->SetEnergyUI(*energy);
}

}  // namespace Game
