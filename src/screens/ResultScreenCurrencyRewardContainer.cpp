#include "screens/ResultScreenCurrencyRewardContainer.h"

#include <algorithm>
#include <string>

#include "platform/culture/CompositeFormatter.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "screens/ResultScreenCurrencyReward.h"
#include "screens/ResultScreenStageBase.h"
#include "state/GameSettings.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

Tw::Tween Scale(Platform::Component& element, float from, float to, float duration, float delay, Tw::Ease ease, const void* id) {
    element.GetTransform().SetLocalScale(Vector3::one * from);
    return Wendax::UI::UITweens::LocalScaleTo(element.GetTransform(), Vector3::one * to, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(id);
}

}  // namespace

CurrencyMultipliersController::CurrencyMultipliersController(const CurrencyMultipliersController& other)
    : Component(other),
      _multipliers(other._multipliers),
      _pointer(other._pointer),
      _minAngle(other._minAngle),
      _maxAngle(other._maxAngle),
      _angleSpeed(other._angleSpeed),
      _angleSpeedCurve(other._angleSpeedCurve) {}

void CurrencyMultipliersController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_pointer);
    for (auto& zone : _multipliers) remap.Remap(zone.multiplier);
}

void CurrencyMultipliersController::Initialize(std::vector<float> multipliers) {
    _multiplierValues = std::move(multipliers);
    if (!_multiplierValues.empty()) _multiplier = _multiplierValues.front();
    _currentAngle = _minAngle;
    TurnPointer();
    for (std::size_t i = 0; i < _multipliers.size() && i < _multiplierValues.size(); ++i)
        if (auto* text = _multipliers[i].multiplier.Get()) text->SetText(Platform::Format("x{0}", _multiplierValues[i]));
    _currentAngleSpeed = -_angleSpeed;
}

float CurrencyMultipliersController::GetMultiplier(float angle) const {
    for (std::size_t i = 0; i < _multipliers.size() && i < _multiplierValues.size(); ++i)
        if (_multipliers[i].maxAngle <= angle && angle <= _multipliers[i].minAngle) return _multiplierValues[i];
    // The zones should cover the swing; outside them the factor stays the first.
    return _multiplierValues.empty() ? 1.0f : _multiplierValues.front();
}

void CurrencyMultipliersController::SetMultiplier(float value) {
    if (Platform::Mathf::Approximately(value, _multiplier)) return;
    _multiplier = value;
    _multiplierChanged.Raise(value);
}

void CurrencyMultipliersController::TurnPointer() {
    if (auto* pointer = _pointer.Get()) pointer->GetTransform().SetLocalEulerAngles({0, 0, _currentAngle});
}

void CurrencyMultipliersController::Update() {
    if (!_isRunning) return;
    const float span = _maxAngle - _minAngle;
    const float t = span != 0 ? std::clamp((_currentAngle - _minAngle) / span, 0.0f, 1.0f) : 0.0f;
    float angle = _currentAngle + _angleSpeedCurve.Evaluate(t) * _currentAngleSpeed * Platform::FrameLoop::Instance().DeltaTime();
    if (angle <= _maxAngle) {
        angle = _maxAngle;
        _currentAngleSpeed = _angleSpeed;
    } else if (angle >= _minAngle) {
        angle = _minAngle;
        _currentAngleSpeed = -_angleSpeed;
    }
    SetMultiplier(GetMultiplier(angle));
    _currentAngle = angle;
    TurnPointer();
}

ResultScreenCurrencyRewardContainer::ResultScreenCurrencyRewardContainer(const ResultScreenCurrencyRewardContainer& other)
    : Component(other),
      _rewardCurrencyContainer(other._rewardCurrencyContainer),
      _rewardCurrencyIcon(other._rewardCurrencyIcon),
      _rewardCurrencyAmount(other._rewardCurrencyAmount),
      _currencyMultipliersController(other._currencyMultipliersController),
      _extraRewardAdsCurrencyAmount(other._extraRewardAdsCurrencyAmount),
      _extraRewardTicketsCurrencyAmount(other._extraRewardTicketsCurrencyAmount),
      _getExtraRewardButton(other._getExtraRewardButton),
      _getButtonDelay(other._getButtonDelay),
      _getRewardButton(other._getRewardButton) {}

void ResultScreenCurrencyRewardContainer::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rewardCurrencyContainer);
    remap.Remap(_rewardCurrencyIcon);
    remap.Remap(_rewardCurrencyAmount);
    remap.Remap(_currencyMultipliersController);
    remap.Remap(_extraRewardAdsCurrencyAmount);
    remap.Remap(_extraRewardTicketsCurrencyAmount);
    remap.Remap(_getExtraRewardButton);
    remap.Remap(_getRewardButton);
}

void ResultScreenCurrencyRewardContainer::Awake() {
    BindPaymentButtons(*this, _getRewardButton.Get(), _getExtraRewardButton.Get(), _claimClick, _extraUsed,
                       &ResultScreenCurrencyRewardContainer::ClaimReward,
                       &ResultScreenCurrencyRewardContainer::GetExtraRewardButton_OnUseCompleted);
}

void ResultScreenCurrencyRewardContainer::Initialize(const ResultScreenInput& parameters) {
    _parameters = parameters;
    if (auto* dial = _currencyMultipliersController.Get()) {
        const auto* settings = GameSettings::NullableInstance();
        dial->Initialize(settings ? settings->LevelRewardsSettings().CurrencyMultipliers() : std::vector<float>{});
        Platform::ObjectRef<ResultScreenCurrencyRewardContainer> self(this);
        _multiplierChanged = dial->MultiplierChanged().Subscribe([self](float) {
            if (self) self->UpdateValues();
        });
    }
    UpdateValues();
}

void ResultScreenCurrencyRewardContainer::UpdateValues() {
    const auto* dial = _currencyMultipliersController.Get();
    const std::int32_t base = _parameters.CurrencyReward ? _parameters.CurrencyReward->reward.value : 0;
    _rewardAmount = ResultScreenCurrencyReward::MultipliedAmount(base, dial ? dial->Multiplier() : 1.0f);
    if (auto* text = _rewardCurrencyAmount.Get()) text->SetText(std::to_string(_rewardAmount));
    for (auto* text : {_extraRewardAdsCurrencyAmount.Get(), _extraRewardTicketsCurrencyAmount.Get()})
        if (text) text->SetText("+" + std::to_string(_rewardAmount - base));
}

void ResultScreenCurrencyRewardContainer::PrepareElements() {
    for (Platform::Component* element : {static_cast<Platform::Component*>(_rewardCurrencyContainer.Get()),
                                         static_cast<Platform::Component*>(_currencyMultipliersController.Get()),
                                         static_cast<Platform::Component*>(_getExtraRewardButton.Get()),
                                         static_cast<Platform::Component*>(_getRewardButton.Get())})
        if (element) element->GetTransform().SetLocalScale(Vector3::zero);
}

void ResultScreenCurrencyRewardContainer::AnimateIn(float duration, float delay, std::function<void()> callback) {
    const auto in = Tw::Ease::OutBack;
    delay += 0.1f;
    if (auto* panel = _rewardCurrencyContainer.Get()) Scale(*panel, 0, 1, duration, delay, in, this);
    delay += 0.1f;
    if (auto* dial = _currencyMultipliersController.Get()) {
        Platform::ObjectRef<CurrencyMultipliersController> ref(dial);
        Scale(*dial, 0, 1, duration, delay, in, this).OnStart([ref] {
            if (ref) ref->Run();
        });
    }
    delay += Platform::Mathf::Approximately(_getButtonDelay, 0) ? 0.1f : _getButtonDelay;
    auto* extra = _getExtraRewardButton.Get();
    if (auto* claim = _getRewardButton.Get()) {
        auto tween = Scale(*claim, 0, 1, duration, delay, in, this);
        if (!extra && callback) tween.OnComplete(callback);
    }
    if (extra) {
        auto tween = Scale(*extra, 0, 1, duration, delay, in, this);
        if (callback) tween.OnComplete(callback);
    }
}

void ResultScreenCurrencyRewardContainer::AnimateOut(float duration) {
    for (Platform::Component* element : {static_cast<Platform::Component*>(_rewardCurrencyContainer.Get()),
                                         static_cast<Platform::Component*>(_currencyMultipliersController.Get()),
                                         static_cast<Platform::Component*>(_getExtraRewardButton.Get()),
                                         static_cast<Platform::Component*>(_getRewardButton.Get())})
        if (element) Scale(*element, element->GetTransform().LocalScale().x, 0, duration, 0, Tw::Ease::InBack, this);
}

void ResultScreenCurrencyRewardContainer::ClaimReward() {
    if (auto* dial = _currencyMultipliersController.Get()) dial->Stop();
    _rewardClaimed.Raise();
}

void ResultScreenCurrencyRewardContainer::GetExtraRewardButton_OnUseCompleted(Wendax::UI::ComplexButton& /*button*/,
                                                                               Wendax::UI::ButtonContainerBase& /*container*/,
                                                                               bool succeed) {
    if (!succeed) return;
    if (auto* dial = _currencyMultipliersController.Get()) dial->Stop();
    _extraRewardClaimed.Raise();
}

void ResultScreenCurrencyRewardContainer::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Game
