#pragma once
// Small in-scene windows (no screens of the screen framework) that animate in element by element,
// wait for their apply button and animate out: the daily bucks bonus, the starting bucks-and-gems
// and gems gifts and the third-star hint. Nothing in the game opens them yet.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/WenButton.h"

namespace Platform {
class Transform;
}

namespace Game {

/// The entrance and exit every window shares. Main thread; its tweens run on unscaled time with
/// the window as id.
class PopupBase : public Platform::Component {
public:
    static constexpr float OpenElementTime = 0.3f;
    static constexpr float OpenElementDelay = 0.075f;
    static constexpr Platform::Vector3 OpenStartScale{0.5f, 0.0f, 0.5f};
    static constexpr Platform::Vector3 OpenScale1{0.9f, 1.25f, 0.9f};
    static constexpr float OpenScale1Time = 0.2f;
    static constexpr Platform::Vector3 OpenScale2{1.0f, 1.0f, 1.0f};
    static constexpr float OpenScale2Time = 0.1f;

    /// Shows the window when it is available, else calls `onHideCallback` at once.
    void TryShow(std::function<void()> onHideCallback);
    /// Animates out, deactivates the window and calls the stored callback.
    void Hide();
    /// The element's entrance: from scale 0 to 1 over `duration` after `delay`, out-back.
    Platform::Tweening::Tween DoShow(Platform::Transform& transform, float duration, float delay);
    void KillTweens();

    Platform::ObjectRef<Platform::CanvasGroup> _root;
    Platform::ObjectRef<Platform::GameObject> _touchBlocker;
    Platform::ObjectRef<Wendax::UI::WenButton> _applyButton;
    bool _isApplyButtonBounced = false;

protected:
    PopupBase() = default;
    /// The settings, not the listeners or the pending callback.
    PopupBase(const PopupBase& other)
        : Component(other), _root(other._root), _touchBlocker(other._touchBlocker), _applyButton(other._applyButton),
          _isApplyButtonBounced(other._isApplyButtonBounced) {}
    virtual bool IsAvailable() const = 0;
    virtual void InitializeElements() = 0;
    /// Each element adds OpenElementDelay to `delay` (unless it enters with the one before) and
    /// calls DoShow with it.
    virtual void AnimateElements(float duration, float delayBetweenElements, float& delay) = 0;
    virtual void Apply() = 0;
    /// Enters the element at the next delay; null elements are skipped.
    void ShowNext(Platform::GameObject* element, float duration, float& delay, bool sameDelay = false);
    /// A click on the touch blocker (when it has a button) runs `action`.
    void CloseOnTouchBlocker(std::function<void()> action);

    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> _onHideCallback;
    Platform::Subscription _applyClick, _blockerClick;
};

/// The daily bucks bonus; the next one is due MoneyBonusIntervalHours of local time later.
class DailyBonusWindow final : public PopupBase {
public:
    DailyBonusWindow() = default;
    DailyBonusWindow(const DailyBonusWindow& other)
        : PopupBase(other), _icon(other._icon), _description(other._description), _currencyContainer(other._currencyContainer),
          _amount(other._amount), _doubleRewardButton(other._doubleRewardButton) {}

    static bool IsDailyBonusAvailable();
    static void ScheduleNextBonusTime();
    /// (hours, minutes, seconds) to the next bonus, the hours without whole days; zeros when due.
    static std::tuple<int, int, int> GetTimeToNextBonus();
    /// Schedules the next bonus, adds multiplier x DailyBonusReward bucks ("daily_bonus_popup")
    /// and flies them from the source to the HUD.
    static void GetDailyReward(const Platform::Component& sourceOfMoney, int multiplier);

    Platform::ObjectRef<Platform::GameObject> _icon, _description, _currencyContainer;
    Platform::ObjectRef<Platform::Text> _amount;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _doubleRewardButton;

protected:
    bool IsAvailable() const override { return true; }
    void InitializeElements() override;
    void AnimateElements(float duration, float delayBetweenElements, float& delay) override;
    void Apply() override;
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DailyBonusWindow>(*this); }

private:
    Platform::Subscription _doubleUsed;
};

/// The starting gift of bucks and gems, or its extra-money variant.
class StartFreeBucksWindow final : public PopupBase {
public:
    StartFreeBucksWindow() = default;
    StartFreeBucksWindow(const StartFreeBucksWindow&) = default;

    void InitPopup(std::int32_t bucks, std::int32_t gems, bool isExtraMoney);
    const std::string& Placement() const { return _placement; }

    Platform::ObjectRef<Platform::GameObject> _bucksIcon, _gemsIcon, _header, _headerExtraMoney, _description,
        _descriptionExtraMoney, _currencyContainer;
    Platform::ObjectRef<Platform::Text> _bucksAmount, _gemsAmount;

protected:
    bool IsAvailable() const override { return true; }
    void InitializeElements() override;
    void AnimateElements(float duration, float delayBetweenElements, float& delay) override;
    void Apply() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StartFreeBucksWindow>(*this); }

private:
    std::int32_t _bucks = 0, _gems = 0;
    std::string _placement;
};

/// The starting gems gift, once.
class StartFreeGemsWindow final : public PopupBase {
public:
    StartFreeGemsWindow() = default;
    StartFreeGemsWindow(const StartFreeGemsWindow&) = default;

    Platform::ObjectRef<Platform::GameObject> _description, _currencyContainer;
    Platform::ObjectRef<Platform::Text> _amount;

protected:
    bool IsAvailable() const override;
    void InitializeElements() override;
    void AnimateElements(float duration, float delayBetweenElements, float& delay) override;
    void Apply() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StartFreeGemsWindow>(*this); }
};

/// The one-time hint about the third star.
class ThirdStarTutorialPopup final : public PopupBase {
public:
    ThirdStarTutorialPopup() = default;
    ThirdStarTutorialPopup(const ThirdStarTutorialPopup&) = default;

    /// Marks the hint shown and hides.
    void Close();

    Platform::ObjectRef<Platform::GameObject> _header, _targetsContainer, _progressBar, _description;

protected:
    bool IsAvailable() const override;
    void InitializeElements() override {}
    void AnimateElements(float duration, float delayBetweenElements, float& delay) override;
    void Apply() override { Close(); }
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ThirdStarTutorialPopup>(*this); }
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::DailyBonusWindow, "Game.DailyBonusWindow")
PLATFORM_TYPE_NAME(Game::StartFreeBucksWindow, "Game.StartFreeBucksWindow")
PLATFORM_TYPE_NAME(Game::StartFreeGemsWindow, "Game.StartFreeGemsWindow")
PLATFORM_TYPE_NAME(Game::ThirdStarTutorialPopup, "Game.ThirdStarTutorialPopup")
