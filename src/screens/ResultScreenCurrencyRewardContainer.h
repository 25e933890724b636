#pragma once
// An alternative currency reward panel (dormant: nothing in the game starts it): a pointer swings
// over a dial of multiplier zones and the player stops it to claim the base amount times the
// factor under the pointer.
//   CurrencyMultiplier                   one zone of the dial
//   CurrencyMultipliersController        the swinging pointer
//   ResultScreenCurrencyRewardContainer  the panel
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/GameFlowLinks.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// The zone covers the angles from `maxAngle` up to `minAngle` (degrees).
struct CurrencyMultiplier {
    Platform::ObjectRef<Platform::Text> multiplier;
    float minAngle = 0;
    float maxAngle = 0;
};

/// Main thread.
class CurrencyMultipliersController final : public Platform::Component {
public:
    CurrencyMultipliersController() = default;
    CurrencyMultipliersController(const CurrencyMultipliersController& other);

    /// The first factor is current (no event); the pointer at `_minAngle`, moving towards
    /// `_maxAngle`; zone i's text "x{factor i}".
    void Initialize(std::vector<float> multipliers);
    void Run() { _isRunning = true; }
    void Stop() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }
    /// The factor of the first zone, in order, holding `angle`; the first factor when none does.
    float GetMultiplier(float angle) const;
    float Multiplier() const { return _multiplier; }
    float CurrentAngle() const { return _currentAngle; }
    /// Raised when the factor changes (not for approximately equal values).
    Platform::Event<float>& MultiplierChanged() { return _multiplierChanged; }

    std::vector<CurrencyMultiplier> _multipliers;
    Platform::ObjectRef<Platform::RectTransform> _pointer;
    /// The swing runs between them; `_minAngle` is the larger and the starting side.
    float _minAngle = 80;
    float _maxAngle = -80;
    float _angleSpeed = 120;
    Platform::AnimationCurve _angleSpeedCurve;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CurrencyMultipliersController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Update() override;

private:
    void SetMultiplier(float value);
    void TurnPointer();

    Platform::Event<float> _multiplierChanged;
    float _multiplier = 1;
    std::vector<float> _multiplierValues;
    bool _isRunning = false;
    float _currentAngle = 0;
    float _currentAngleSpeed = 0;
};

/// Scale tweens carry the container as id and run on unscaled time. Main thread.
class ResultScreenCurrencyRewardContainer final : public Platform::Component {
public:
    ResultScreenCurrencyRewardContainer() = default;
    ResultScreenCurrencyRewardContainer(const ResultScreenCurrencyRewardContainer& other);

    /// The dial from the settings' multipliers; the amounts follow its factor.
    void Initialize(const ResultScreenInput& parameters);
    void PrepareElements();
    /// Panel + 0.1, dial + 0.1 (running once its tween starts), claim (+ 0.1 or + `_getButtonDelay`),
    /// extra button; `callback` when the last of them is in.
    void AnimateIn(float duration, float delay, std::function<void()> callback);
    void AnimateOut(float duration);
    void ClaimReward();
    void GetExtraRewardButton_OnUseCompleted(Wendax::UI::ComplexButton& button, Wendax::UI::ButtonContainerBase& container, bool succeed);
    /// The factor times the base, halves to even.
    std::int32_t RewardAmount() const { return _rewardAmount; }
    Platform::Transform* RewardCurrencyIconTransform() const { return _rewardCurrencyIcon ? &_rewardCurrencyIcon->GetTransform() : nullptr; }
    Platform::Event<>& RewardClaimed() { return _rewardClaimed; }
    Platform::Event<>& ExtraRewardClaimed() { return _extraRewardClaimed; }

    Platform::ObjectRef<Platform::RectTransform> _rewardCurrencyContainer;
    Platform::ObjectRef<Platform::Image> _rewardCurrencyIcon;
    Platform::ObjectRef<Platform::Text> _rewardCurrencyAmount;
    Platform::ObjectRef<CurrencyMultipliersController> _currencyMultipliersController;
    Platform::ObjectRef<Platform::Text> _extraRewardAdsCurrencyAmount, _extraRewardTicketsCurrencyAmount;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _getExtraRewardButton;
    float _getButtonDelay = 0;
    Platform::ObjectRef<Wendax::UI::WenButton> _getRewardButton;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreenCurrencyRewardContainer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateValues();

    ResultScreenInput _parameters;
    std::int32_t _rewardAmount = 0;
    Platform::Event<> _rewardClaimed, _extraRewardClaimed;
    Platform::Subscription _claimClick, _extraUsed, _multiplierChanged;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CurrencyMultipliersController, "Game.CurrencyMultipliersController")
PLATFORM_TYPE_NAME(Game::ResultScreenCurrencyRewardContainer, "Game.ResultScreenCurrencyRewardContainer")
