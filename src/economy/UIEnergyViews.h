#pragma once
// The HUD energy counter: count and maximum, the full and unlimited states with their countdowns,
// a floating "-x{0}" when energy is spent, and the point flying energy aims at.
//
// Scene references are public ObjectRef members with their scene names; any may be missing.
// Main thread.
#include <cstdint>

#include "framework/DeferredBehaviour.h"
#include "framework/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/WenButton.h"

namespace Game {

class EnergyController;

/// The floating label of spent energy.
class EnergyDecreaseEffect : public Wendax::DeferredBehaviour {
public:
    /// With the effect on: "-x{spent}" from the rest position up to the offset over 0.5 s, ease
    /// out-cubic, then hidden. `value` is the new count; the caller updates the shown count after.
    void PlayDecreaseAnimation(std::int32_t value);

    Platform::ObjectRef<Platform::RectTransform> _decreaseGroupRect;
    Platform::ObjectRef<Platform::Text> _decreaseCounter;
    float _decreaseGroupAnimationOffset = 0.0f;
    bool _isNeedShowDecreaseEffect = true;

protected:
    void DeferredAwake() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_decreaseGroupRect);
        remap.Remap(_decreaseCounter);
    }

    std::int32_t _currentEnergyUI = 0;

private:
    Platform::Vector2 _restPosition;
};

class UIEnergyControl : public EnergyDecreaseEffect {
public:
    /// Plays the label when the count fell (and energy is not unlimited), then shows the state.
    void SetEnergyUI(const EnergyController& controller);
    void SetEnergyImmediately(const EnergyController& controller);
    void SetStatus(bool enabled);
    /// Opens the store or the not-enough-energy popup, as the energy settings choose.
    void OnCounterButtonClick();
    std::int32_t CurrentEnergyUI() const { return _currentEnergyUI; }

    Platform::ObjectRef<Platform::GameObject> _content;
    Platform::ObjectRef<Platform::Text> _nubmerCounter;
    Platform::ObjectRef<Platform::GameObject> _maxCounter;
    Platform::ObjectRef<Platform::GameObject> _unlimitedCounter;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Wendax::UI::TextTimerView> _timerUnlimitedView;
    Platform::ObjectRef<Wendax::UI::TextTimerView> _timerRestoreView;

    UIEnergyControl() = default;
    /// A copy takes the settings and references, not the subscription.
    UIEnergyControl(const UIEnergyControl& other);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIEnergyControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void DeferredAwake() override;
    void DeferredOnDestroy() override { _click.Reset(); }

private:
    Platform::Subscription _click;
};

/// Drives the counter from the game controller's energy controller.
class UIEnergyController : public Wendax::DeferredBehaviour {
public:
    Platform::ObjectRef<UIEnergyControl> _energyControl;

    UIEnergyController() = default;
    UIEnergyController(const UIEnergyController& other) : DeferredBehaviour(other), _energyControl(other._energyControl) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIEnergyController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_energyControl); }
    void DeferredStart() override;
    void DeferredOnDestroy() override { _energyChanged.Reset(); }

private:
    Platform::Subscription _energyChanged;
};

/// The HUD point flying energy aims at.
class UIEnergyCounterTarget : public Wendax::Singleton<UIEnergyCounterTarget> {
public:
    Platform::RectTransform* CounterTarget() const { return _counterTarget.Get(); }
    Platform::ObjectRef<Platform::RectTransform> _counterTarget;

    UIEnergyCounterTarget() = default;
    UIEnergyCounterTarget(const UIEnergyCounterTarget& other) : Singleton(other), _counterTarget(other._counterTarget) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIEnergyCounterTarget>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_counterTarget); }
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::EnergyDecreaseEffect, "Game.EnergyDecreaseEffect")
PLATFORM_TYPE_NAME(Game::UIEnergyControl, "Game.UIEnergyControl")
PLATFORM_TYPE_NAME(Game::UIEnergyController, "Game.UIEnergyController")
PLATFORM_TYPE_NAME(Game::UIEnergyCounterTarget, "Game.UIEnergyCounterTarget")
