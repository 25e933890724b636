#pragma once
// The level budget bar: what the player spent against the level's budget, with a help panel and
// a rewarded video for more bucks when budget and bucks together fall short; and the banners a
// finished task may show. Nothing in the game shows either yet.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/RenovationTaskType.h"
#include "ui/kit/RewardedVideoButtonModule.h"


namespace Game {

class RenovationTask;

/// Scene component; every reference optional; its tweens run on unscaled time. Main thread.
class RenovationStageBudgetUI : public Platform::Component {
public:
    static constexpr const char* Placement = "renovation_stage_not_enough_budget";
    static constexpr const char* AdsPlacement = "ad_rewarded_not_enought_budget_bucks";
    static constexpr float Duration = 0.3f;
    static constexpr float TopPosition = -270.0f;
    static constexpr float BottomPosition = -450.0f;
    static constexpr float MoveTime = 0.15f;

    enum class SpentColor { Default, Mixed, NotEnough };

    RenovationStageBudgetUI() = default;
    /// A copy takes the scene settings only.
    RenovationStageBudgetUI(const RenovationStageBudgetUI& other);

    Platform::ObjectRef<Platform::RectTransform> screenRoot;
    Platform::ObjectRef<Platform::Image> shade;
    Platform::ObjectRef<Platform::Button> hideHelpButton;
    Platform::ObjectRef<Platform::RectTransform> currencyIcon;
    Platform::ObjectRef<Platform::Text> rewardAmountText;
    Platform::ObjectRef<Wendax::UI::RewardedVideoButtonModule> videoButton;
    Platform::ObjectRef<Platform::RectTransform> budgetContainer;
    Platform::ObjectRef<Platform::Text> budgetAmountText;
    Platform::ObjectRef<Platform::RectTransform> currentBudgetCounter;
    Platform::ObjectRef<Platform::Text> currentBudgetText;
    Platform::ObjectRef<Platform::GameObject> descriptionContainer;
    Platform::ObjectRef<Platform::GameObject> purchaseContainer;
    Platform::ObjectRef<Platform::GameObject> tapToContinueContainer;
    Platform::ObjectRef<Platform::Button> descriptionButton;
    Platform::Color defaultColor = Platform::Color::white;
    Platform::Color mixedColor = Platform::Color::yellow;
    Platform::Color notEnoughColor = Platform::Color::red;

    void Init(std::int32_t currentBudget, std::int32_t budget, std::function<void()> budgetChanged);
    void UpdateCurrentBudget(std::int32_t spent);
    void SetIsHelpEnabled(bool enabled) { _helpSwitch = enabled; }
    /// The switch is on and budget + the player's bucks < spent.
    bool IsHelpEnabled() const;
    bool IsVisible() const { return _active; }
    bool IsHelpShown() const { return _helpShown; }
    std::int32_t HelpShowingCount() const { return _helpCount; }
    SpentColor CurrentSpentColor() const;
    void Show();
    void Hide();
    void ShowHelp(float delay);
    void HideHelp();
    /// A watched video: the reward's bucks, the HUD's fly-in, the callback, the help updated.
    void OnRewardedVideoWatched();
    void MoveToTopPos() { MoveTo(TopPosition, true); }
    void MoveToBottomPos() { MoveTo(BottomPosition, false); }
    bool IsOnTopPos() const { return _isOnTopPos; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationStageBudgetUI>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static std::int32_t PlayerBucks();
    static std::int32_t RewardAmount();
    void Recolor();
    void SetHelpInteractable(bool value);
    void MoveTo(float y, bool top);

    bool _active = false;
    bool _helpSwitch = true;
    bool _helpShown = false;
    bool _helpShowing = false;
    std::int32_t _currentBudget = 0;
    std::int32_t _budget = 0;
    std::int32_t _helpCount = 0;
    bool _isOnTopPos = true;
    std::function<void()> _budgetChanged;
    std::vector<Platform::Subscription> _subscriptions;
};

/// A banner shown when a task of its kind completes; the game has none.
class RenovationTaskCompletionUI : public Platform::Component {
public:
    RenovationTaskType TaskType = RenovationTaskType::None;

    virtual void Initialize(RenovationTask& /*task*/) {}
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    void OnDestroy() override;
};

/// The banners among its children (inactive ones included), by kind on first use.
class RenovationTaskCompletionsUIController : public Platform::Component {
public:
    /// False for no task or a kind without a banner; else the banner is set up and shown.
    bool TryShowTaskCompletion(RenovationTask* task);

protected:
    std::unique_ptr<Platform::Component> Clone() const override {
        return std::make_unique<RenovationTaskCompletionsUIController>();
    }

private:
    std::optional<std::map<RenovationTaskType, Platform::ObjectRef<RenovationTaskCompletionUI>>> _byKind;
};

}  // namespace Game
