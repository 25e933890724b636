#pragma once
// The result screen's stage of furniture in a gift box: the player opens the box and gets its
// object, the next one for a rewarded video, or all the remaining ones at once for gems (shown
// one after the other, or all together after a skip). Its container runs three states: ready to
// open, opening, opened. Also the level-up reward: one object coming out of a box.
//
// Sections: the container's states, the small components, the container, the stage, the
// level-up reward.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "decor/RedecorLibrary.h"
#include "economy/RewardViews.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ResultScreenStageBase.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/Rotators.h"
#include "ui/kit/WenButton.h"

namespace Game {

using StuffRewardObject = std::shared_ptr<const RedecorLibraryObject>;

enum class ResultScreenStuffRewardContainerStateType : std::int32_t {
    None = 0,
    ReadyToOpen = 1,
    OpeningInProgress = 2,
    Opened = 3,
    SwitchingReward = 4,
};

class ResultScreenStuffRewardContainer;

/// A state of the container, on the container's object. Its tweens carry the state as id.
class ResultScreenStuffRewardContainerState : public Platform::Component {
public:
    static constexpr float Duration = 0.2f;

    virtual void Initialize(ResultScreenStuffRewardContainer& container) { rewardContainer = &container; }
    virtual ResultScreenStuffRewardContainerStateType StateType() const = 0;
    virtual void SetActiveImmediate() = 0;
    virtual void SetInactiveImmediate() = 0;
    virtual void SetActive(std::function<void()> callback) = 0;
    virtual void SetInactive(std::function<void()> callback) = 0;

    /// On the same object as the state.
    ResultScreenStuffRewardContainer* rewardContainer = nullptr;
    bool IsActive = true;

protected:
    /// Scale 0 -> 1 over 0.2 s after `delay` (out-back, unscaled), then `done`; at once without a target.
    void ScaleIn(Platform::Component* element, float delay, std::function<void()> done);
    /// To scale 0 over 0.2 s (in-back, unscaled), then hidden and `done`.
    void ScaleOut(Platform::Component* element, std::function<void()> done);
    void OnDestroy() override;
};

/// Turning on the rotator lets the player turn the object by dragging.
class ResultScreenStuffRewardContainerReadyToOpen final : public ResultScreenStuffRewardContainerState {
public:
    ResultScreenStuffRewardContainerStateType StateType() const override { return ResultScreenStuffRewardContainerStateType::ReadyToOpen; }
    void SetActiveImmediate() override;
    void SetInactiveImmediate() override;
    void SetActive(std::function<void()> callback) override;
    void SetInactive(std::function<void()> callback) override;

    Platform::ObjectRef<Wendax::UI::UIElementRotator> _rotator;
    Platform::ObjectRef<Platform::RectTransform> _holder;

private:
    void Reset();
};

class ResultScreenStuffRewardContainerOpenInProgress final : public ResultScreenStuffRewardContainerState {
public:
    ResultScreenStuffRewardContainerStateType StateType() const override {
        return ResultScreenStuffRewardContainerStateType::OpeningInProgress;
    }
    /// Also subscribes to the box's "opened".
    void Initialize(ResultScreenStuffRewardContainer& container) override;
    void SetActiveImmediate() override;
    void SetInactiveImmediate() override;
    /// Keeps the callback until the box has opened.
    void SetActive(std::function<void()> callback) override;
    /// As SetInactiveImmediate; the callback is not called.
    void SetInactive(std::function<void()> callback) override;

private:
    void OnGiftOpened();

    std::function<void()> _callback;
    Platform::Subscription _giftOpened;
};

class ResultScreenStuffRewardContainerOpened final : public ResultScreenStuffRewardContainerState {
public:
    ResultScreenStuffRewardContainerStateType StateType() const override { return ResultScreenStuffRewardContainerStateType::Opened; }
    void SetActiveImmediate() override;
    void SetInactiveImmediate() override;
    void SetActive(std::function<void()> callback) override;
    void SetInactive(std::function<void()> callback) override;
    /// Once the completed missions reach the settings' threshold.
    static bool UnlockAllAvailable();

    Platform::ObjectRef<Wendax::UI::UIElementRotator> _rotator;
    Platform::ObjectRef<Platform::RectTransform> _iconShine;
};

/// Raises GiftOpened at the box clip's "OnGiftOpened" event.
class StuffRewardAnimationsObserver final : public Platform::Component {
public:
    static constexpr const char* GiftOpenedEvent = "OnGiftOpened";
    void OnGiftOpened() { _giftOpened.Raise(); }
    Platform::Event<>& GiftOpened() { return _giftOpened; }
    /// Listens to the animator's clip events.
    void Observe(Platform::Animator& animator);

private:
    Platform::Event<> _giftOpened;
    Platform::Subscription _clipEvents;
};

/// The tier's colour and name.
class StuffTierHeader final : public Platform::Component {
public:
    void UpdateContent(RedecorObjectTier tier);
    Platform::ObjectRef<Platform::Graphic> _back;
    Platform::ObjectRef<Platform::Text> _name;
};

/// The container: see the file's comment. Main thread.
class ResultScreenStuffRewardContainer final : public Platform::Component {
public:
    static constexpr float Duration = 0.3f;
    static constexpr const char* OpenAnimation = "IsOpening";
    static constexpr const char* OpenedAnimation = "IsOpened";
    static constexpr const char* OpeningState = "Opening";
    static constexpr const char* AdsPlacement = "ad_rewarded_get_result_stuff";
    static constexpr const char* UnlockAllPlacement = "result_bonus_stuff";
    static constexpr const char* UnlockPlacement = "result_screen";

    ResultScreenStuffRewardContainer();
    ~ResultScreenStuffRewardContainer() override;

    void Initialize(std::vector<StuffRewardObject> objects);
    void PrepareElements();
    void Show(float delay);
    void Hide();
    /// The open button: grants the current object.
    void OpenReward();
    /// After a watched video: the next object, granted when opened.
    void TryUnlockNextItem();
    /// Pays the remaining objects' gems once, grants each remaining object once, shows them.
    void TryUnlockAllItems();
    /// Stops the show and lays every object out small.
    void SkipUnlockAllItems();

    ResultScreenStuffRewardContainerState* State(ResultScreenStuffRewardContainerStateType type) const;
    bool HasNextObject() const { return _objectIndex < static_cast<std::int32_t>(_rewardObjects.size()) - 1; }
    std::int32_t ObjectIndex() const { return _objectIndex; }
    const StuffRewardObject& CurrentObject() const { return _rewardObjects.at(static_cast<std::size_t>(_objectIndex)); }
    std::int32_t UnlockAllObjectsPriceAmount() const { return _unlockAllObjectsPriceAmount; }
    bool AllObjectsShowRuns() const { return _showRuns; }
    bool AllObjectsUnlocked() const { return _allUnlocked; }
    Platform::Event<>& NextButtonClicked() { return _nextButtonClicked; }

    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::Animator> _rewardBoxAnimator;
    Platform::ObjectRef<StuffRewardAnimationsObserver> _animationsObserver;
    Platform::ObjectRef<Platform::RectTransform> _objectPreviewRoot, _objectRotatableRoot, _giftBox;
    Platform::ObjectRef<Platform::RectTransform> _captionDescription, _objectTierContainer, _iconContainer, _description;
    Platform::ObjectRef<StuffTierHeader> _tierHeader;
    Platform::ObjectRef<RewardContainerTierShine> _tierShine;
    /// The current object's name.
    Platform::ObjectRef<Platform::Text> _objectName;
    Platform::ObjectRef<Platform::Text> _unlockNextItemADsTitle, _unlockNextItemTicketsTitle;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _unlockNextItemButton;
    Platform::ObjectRef<Platform::Text> _unlockAllItemsTitle, _unlockAllItemsPrice;
    Platform::ObjectRef<Wendax::UI::WenButton> _unlockAllItemsButton, _nextButton, _openButton, _skipButton;
    Platform::ObjectRef<Platform::Image> _unlockAllItemsPriceIcon, _flare;
    Platform::ObjectRef<Platform::RectTransform> _smallObjectsRoot;
    Platform::ObjectRef<Platform::RectTransform> _smallObjectViewTemplate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializeObject(const StuffRewardObject& object);
    void UpdateUnlockAll();
    void GrantObject(const StuffRewardObject& object);
    void ShowStep();
    void EndShow();
    void OnStoreOpened();
    void OnStoreClosed();

    std::vector<StuffRewardObject> _rewardObjects;
    std::int32_t _objectIndex = 0;
    std::int32_t _unlockAllObjectsPriceAmount = 0;
    Platform::Vector3 _defaultGiftScale = Platform::Vector3::one;
    bool _showRuns = false;
    bool _allUnlocked = false;
    std::map<ResultScreenStuffRewardContainerStateType, Platform::ObjectRef<ResultScreenStuffRewardContainerState>> _states;
    Platform::Event<> _nextButtonClicked;
    std::vector<Platform::Subscription> _subscriptions;
};

/// Runs when its list of objects is filled; the screen's availability rule admits it then.
class ResultScreenStuffReward final : public ResultScreenStageBase {
public:
    ResultScreenStageType StageType() const override { return ResultScreenStageType::StuffRewards; }
    void Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) override;
    void Show(float delay) override;
    void Hide() override;

    Platform::ObjectRef<Platform::RectTransform> _caption;
    Platform::ObjectRef<ResultScreenStuffRewardContainer> _rewardContainer;
    std::vector<StuffRewardObject> _rewardObjects;

protected:
    void Awake() override;

private:
    Platform::Subscription _next;
};

/// One object out of a box; nothing in the game shows it.
class ResultScreenLevelUpReward final : public Platform::Component {
public:
    void Initialize(StuffRewardObject rewardObject);
    void PrepareElements();
    /// `delay` grows by 0.2 + 1.0.
    void Show(float& delay);
    void Hide(float delay);

    Platform::ObjectRef<Platform::Animator> _rewardBoxAnimator;
    Platform::ObjectRef<StuffRewardAnimationsObserver> _animationsObserver;
    Platform::ObjectRef<Platform::RectTransform> _iconContainer, _description, _shine, _shiningRays;
    Platform::ObjectRef<StuffTierHeader> _tierHeader;
    Platform::ObjectRef<RewardContainerTierShine> _tierShine;
    Platform::ObjectRef<Platform::Text> _objectName;
    const StuffRewardObject& RewardObject() const { return _rewardObject; }

protected:
    void OnDestroy() override;

private:
    StuffRewardObject _rewardObject;
    Platform::Subscription _giftOpened;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenStuffReward, "Game.ResultScreenStuffReward")
PLATFORM_TYPE_NAME(Game::ResultScreenStuffRewardContainer, "Game.ResultScreenStuffRewardContainer")
PLATFORM_TYPE_NAME(Game::ResultScreenStuffRewardContainerReadyToOpen, "Game.ResultScreenStuffRewardContainerReadyToOpen")
PLATFORM_TYPE_NAME(Game::ResultScreenStuffRewardContainerOpenInProgress, "Game.ResultScreenStuffRewardContainerOpenInProgress")
PLATFORM_TYPE_NAME(Game::ResultScreenStuffRewardContainerOpened, "Game.ResultScreenStuffRewardContainerOpened")
PLATFORM_TYPE_NAME(Game::StuffRewardAnimationsObserver, "Game.StuffRewardAnimationsObserver")
PLATFORM_TYPE_NAME(Game::StuffTierHeader, "Game.StuffTierHeader")
PLATFORM_TYPE_NAME(Game::ResultScreenLevelUpReward, "Game.ResultScreenLevelUpReward")
