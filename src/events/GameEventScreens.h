#pragma once
// An event's three screens: the start screen of an event waiting to start, the complete screen of
// an ended one, and the pass screen with the time left, the level progress bar, the premium daily
// reward, the section tabs with the reward track and the button to the event's house. The screens
// change the event only through the running GameEventsController; each answers the back button
// by closing with no result while it is interactable, which neither starts nor completes the
// event. Every animation runs on unscaled time.
//
// Sections: inputs, the start and complete screens, sections and tabs, the level button, the
// progress bar, the premium control, the pass screen.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/StoreProductPurchaseFeedbackHandler.h"
#include "events/GameEventsHud.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/NoticePopups.h"
#include "state/GameEventsData.h"
#include "state/GameEventsSettings.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/TweenTimerController.h"
#include "ui/kit/WenButton.h"

namespace Game {

class GameEventsController;

// ---- Inputs

/// The start and complete screens' input.
struct GameEventNoticeScreenInput {
    std::string EventId;
    std::string Text;
};

/// The pass screen's input: the event, and the scene it was opened from (none: null).
struct GameEventScreenInput {
    std::string EventId;
    Platform::ObjectRef<Platform::Scene> SourceScene;
};

// ---- The start and complete screens

/// The screen of an event waiting in ReadyToStart: its start button (and, when
/// `_needTouchBlockerAction` is set, a tap on the touch blocker) starts the event; its close
/// button reports "event_start_screen_close" and starts it too. Closing plays the screen's exit.
class GameEventStartScreen final : public NoticePopup<GameEventStartScreen, GameEventNoticeScreenInput, std::any> {
public:
    using Input = GameEventNoticeScreenInput;

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton, _startButton;
    bool _needTouchBlockerAction = false;

    void StartEvent();
    void CloseButtonClicked();
    const std::string& EventId() const { return _parameters.EventId; }

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;

private:
    Input _parameters;
    std::vector<Platform::Subscription> _presses;
};

/// The screen of an ended event waiting in ReadyToComplete: its touch blocker, close and complete
/// buttons each complete the event (granting what was earned and not claimed).
class GameEventCompleteScreen final : public NoticePopup<GameEventCompleteScreen, GameEventNoticeScreenInput, std::any> {
public:
    using Input = GameEventNoticeScreenInput;

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton, _completeButton;

    void CompleteEvent();
    const std::string& EventId() const { return _parameters.EventId; }

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;

private:
    Input _parameters;
    std::vector<Platform::Subscription> _presses;
};

// ---- Sections and tabs

enum class GameEventSectionType : std::int32_t { None = -1, Rewards = 0, Goals = 1 };

/// One page of the pass screen; the sections controller alone calls its operations.
class GameEventSection : public Platform::Component {
public:
    GameEventSection() = default;
    GameEventSection(const GameEventSection& other) : Component(other), _sectionType(other._sectionType) {}

    GameEventSectionType SectionType() const { return _sectionType; }
    virtual void Initialize(GameEvent& gameEvent, GameEventsController& controller);
    /// Stops the animations that target the section.
    virtual void KillTweens();
    virtual void Sync() {}
    virtual void SetActive(bool active);
    void SetActiveImmediate();
    void SetInactiveImmediate();

    GameEventSectionType _sectionType = GameEventSectionType::None;

protected:
    void OnDestroy() override { KillTweens(); }
};

/// The goals page: nothing beyond showing itself.
class GameEventGoalsSection final : public GameEventSection {
public:
    GameEventGoalsSection() { _sectionType = GameEventSectionType::Goals; }
    GameEventGoalsSection(const GameEventGoalsSection&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameEventGoalsSection>(*this); }
};

/// Every section below it by type (two of one type are the duplicate-key error), one shown.
class GameEventSectionsController final : public Platform::Component {
public:
    void Initialize(GameEvent& gameEvent, GameEventsController& controller, GameEventSectionType activeSection);
    void Sync();
    /// KeyNotFoundException for a type without a section.
    void SelectSection(GameEventSectionType type);
    const std::map<GameEventSectionType, GameEventSection*>& SectionsByType();
    GameEventSection* ActiveSection() const { return _activeSection.Get(); }

private:
    Platform::ObjectRef<GameEventSection> _activeSection;
    std::optional<std::map<GameEventSectionType, GameEventSection*>> _sectionsByType;
};

class GameEventSectionTab final : public Platform::Component {
public:
    GameEventSectionType _sectionType = GameEventSectionType::None;
    Platform::ObjectRef<Platform::GameObject> _activeState, _inactiveState;
    Platform::ObjectRef<Wendax::UI::WenButton> _tabButton;

    Platform::Event<GameEventSectionTab&>& Selected() { return _selected; }
    void Select() { _selected.Raise(*this); }
    void SetActiveImmediate() { Show(true); }
    void SetInactiveImmediate() { Show(false); }
    void SetActive() { Show(true); }
    void SetInactive() { Show(false); }
    bool IsShownActive() const;

protected:
    void Awake() override;

private:
    void Show(bool active);
    Platform::Event<GameEventSectionTab&> _selected;
    Platform::Subscription _press;
};

class GameEventSectionTabsController final : public Platform::Component {
public:
    void Initialize(GameEventSectionType activeSection);
    Platform::Event<GameEventSectionType>& SectionSelected() { return _sectionSelected; }
    const std::map<GameEventSectionType, GameEventSectionTab*>& SectionTabsByType();
    GameEventSectionTab* ActiveTab() const { return _activeSectionTab.Get(); }

private:
    void SectionTab_OnSelected(GameEventSectionTab& tab);
    Platform::Event<GameEventSectionType> _sectionSelected;
    Platform::ObjectRef<GameEventSectionTab> _activeSectionTab;
    std::optional<std::map<GameEventSectionType, GameEventSectionTab*>> _sectionTabsByType;
    std::vector<Platform::Subscription> _tabs;
};

// ---- The level button

/// Takes the player to the event's house; shows the house's progress without a timer.
class GameEventScreenLevelButton final : public Platform::Component {
public:
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<ActiveGameEventControlView> _controlView;

    void Initialize(const std::string& eventId);
    void UpdateProgress();
    Platform::Event<>& Selected() { return _selected; }

protected:
    void Awake() override;

private:
    std::string _eventId;
    Platform::Event<> _selected;
    Platform::Subscription _press;
};

// ---- The progress bar

/// The event's level progress bar: the level's number and its fill. The fill of a level whose
/// `progress` is 0 or less is full.
class GameEventProgressControl : public Platform::Component {
public:
    /// Starts where the player saw it last: the shown pair of the record.
    virtual void Initialize(GameEvent& gameEvent, const GameEventProgressSettings& settings);
    /// Animates to the shown pair (already synced), through every level passed, then `callback`.
    void UpdateProgress(std::function<void()> callback);
    float Progress() const { return _progress; }
    void SetProgressValue(float progress);
    std::int32_t CurrentLevel() const { return _currentLevel; }
    /// `points` of a level of `levelProgress`; 1 for a level of no points.
    static float Fraction(std::int32_t points, std::int32_t levelProgress);

    virtual void KillTweens() = 0;
    virtual void UpdateFillProgressLayout(float progress) = 0;
    virtual void SetProgressImmediate(float progress) = 0;
    virtual void SetProgress(float progress, std::function<void()> callback) = 0;
    virtual void SetProgress(float progress, std::int32_t fromLevel, std::int32_t toLevel, std::function<void()> callback) = 0;
    virtual void SetLevelImmediate(std::int32_t level) = 0;
    virtual Platform::Tweening::Tween SetLevel(std::int32_t level) = 0;

protected:
    void OnDestroy() override { KillTweens(); }
    /// The shown pair's fraction of its level.
    float ShownFraction() const;

    std::string _eventId;
    const GameEventProgressSettings* _settings = nullptr;
    std::int32_t _currentLevel = 0;
    float _progress = -1.0f;
};

class GameEventDefaultProgressControl final : public GameEventProgressControl {
public:
    Platform::ObjectRef<Wendax::UI::RoundedRectFillImage> _fill;
    Platform::ObjectRef<Platform::RectTransform> _levelContainer;
    Platform::ObjectRef<Platform::Text> _level;
    float _animationDuration = 0.3f;

    void KillTweens() override;
    void UpdateFillProgressLayout(float progress) override;
    void SetProgressImmediate(float progress) override;
    void SetProgress(float progress, std::function<void()> callback) override;
    void SetProgress(float progress, std::int32_t fromLevel, std::int32_t toLevel, std::function<void()> callback) override;
    void SetLevelImmediate(std::int32_t level) override;
    Platform::Tweening::Tween SetLevel(std::int32_t level) override;

private:
    Platform::Tweening::Tween ProgressTo(float progress);
    Platform::Tweening::Tween _progressTween;
};

// ---- The premium control

/// The premium daily reward: a claim button while one waits, else the icon dimmed with the
/// countdown to the next one. A tap once the claim has started grants nothing more.
class GameEventPremiumControl final : public Platform::Component {
public:
    enum class State : std::int32_t { None = 0, ReadyToClaim = 1, Claimed = 2 };

    Platform::ObjectRef<Platform::RectTransform> _readyIcon;
    Platform::ObjectRef<Platform::Image> _readyIconShade;
    Platform::ObjectRef<Wendax::UI::WenButton> _claimButton;
    Platform::ObjectRef<Platform::CanvasGroup> _back;
    Platform::ObjectRef<Wendax::UI::TextTimerView> _timerView;
    Platform::ObjectRef<StoreProductPurchaseFeedbackHandler> _feedbackHandler;
    float _animationsDuration = 0.3f;

    void Initialize(GameEvent& gameEvent);
    State GetState() const;
    State CurrentState() const { return _currentState; }
    void SetStateImmediate(State state);
    void SetState(State state);
    void ClaimDailyRewards();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowElement(Platform::Transform* element, bool show, bool animated);
    void FadeBack(float alpha, bool animated);
    void ShadeAlpha(float alpha, bool animated);
    void RestartTimer();
    const GameEvent* Record() const;

    std::string _eventId;
    std::unique_ptr<Wendax::UI::TweenTimerController> _timer;
    State _currentState = State::None;
    Platform::Subscription _press, _refreshed, _premiumChanged;
};

// ---- The pass screen

/// The event's main screen. On load it shows the progress the player saw last, syncs the shown
/// progress, animates the bar and only then moves the reward track. Its touch blocker and close
/// button close it; its level button goes to the event's house (or only closes it there).
class GameEventScreen final : public NoticePopup<GameEventScreen, GameEventScreenInput, std::any> {
public:
    using Input = GameEventScreenInput;

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton;
    Platform::ObjectRef<GameEventProgressControl> _progressControl;
    Platform::ObjectRef<GameEventPremiumControl> _premiumControl;
    Platform::ObjectRef<GameEventSectionTabsController> _sectionTabsController;
    Platform::ObjectRef<GameEventSectionsController> _sectionsController;
    Platform::ObjectRef<Wendax::UI::TextTimerView> _timerView;
    Platform::ObjectRef<GameEventScreenLevelButton> _levelButton;

    const std::string& EventId() const { return _parameters.EventId; }
    void LevelButton_OnSelected();

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void SyncProgress(GameEvent& gameEvent);

    Input _parameters;
    std::unique_ptr<Wendax::UI::TweenTimerController> _timer;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::GameEventStartScreen, "Game.GameEventStartScreen")
PLATFORM_TYPE_NAME(Game::GameEventCompleteScreen, "Game.GameEventCompleteScreen")
PLATFORM_TYPE_NAME(Game::GameEventScreen, "Game.GameEventScreen")
PLATFORM_TYPE_NAME(Game::GameEventSection, "Game.GameEventSection")
PLATFORM_TYPE_NAME(Game::GameEventGoalsSection, "Game.GameEventGoalsSection")
PLATFORM_TYPE_NAME(Game::GameEventSectionsController, "Game.GameEventSectionsController")
PLATFORM_TYPE_NAME(Game::GameEventSectionTab, "Game.GameEventSectionTab")
PLATFORM_TYPE_NAME(Game::GameEventSectionTabsController, "Game.GameEventSectionTabsController")
PLATFORM_TYPE_NAME(Game::GameEventScreenLevelButton, "Game.GameEventScreenLevelButton")
PLATFORM_TYPE_NAME(Game::GameEventProgressControl, "Game.GameEventProgressControl")
PLATFORM_TYPE_NAME(Game::GameEventDefaultProgressControl, "Game.GameEventDefaultProgressControl")
PLATFORM_TYPE_NAME(Game::GameEventPremiumControl, "Game.GameEventPremiumControl")
