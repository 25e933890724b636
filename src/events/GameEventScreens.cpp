/*
 * Runs the pass screen of a game event, the screens that start and complete it, and the tabs,
 * sections, progress bar and premium box that the pass screen holds. Each part keeps just the
 * event's id and looks its record up again when it needs it, so shown state comes from the record
 * and not from copies. On load the pass screen initialises its parts from the record, then syncs
 * the event, lets the bar play the difference and syncs the open section after that. Tweens carry
 * an id, the control or the part they move, and are killed by that id before new ones start.
 * Callbacks hold an ObjectRef to their owner and test it first, since the owner may be destroyed
 * before they run.
 */
#include "events/GameEventScreens.h"

#include <algorithm>
#include <cmath>

#include "app/TaskExtensions.h"
#include "economy/EntitiesHelper.h"
#include "events/GameEventsController.h"
#include "events/GameEventsHud.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/screens/HudManager.h"
#include "economy/ViewTweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Platform::Vector3;

// Looked up at each call and not stored. It can be null, so code that may run without a controller
// tests it first.
GameEventsController* Events() { return GameEventsController::Current(); }

Vector3 Uniform(float scale) { return {scale, scale, scale}; }

/// A tween of the transform's uniform scale.
Tw::Tween ScaleTo(Platform::Transform& transform, float scale, float duration) {
    return ViewTweens::UniformScaleTo(transform, scale, duration).SetUpdate(true);
}

// Like the scale helper above, this sets no id. The caller adds one with SetId where a later
// Tweens::Kill has to find the tween.
Tw::Tween AlphaTo(Platform::CanvasGroup& group, float alpha, float duration) {
    return ViewTweens::FadeTo(group, alpha, duration).SetUpdate(true);
}

// Fades just the alpha. The setter reads the colour afresh at each step, so a change to red, green
// or blue made during the fade is kept. If the graphic is destroyed meanwhile, the getter gives 0
// and the setter does nothing.
Tw::Tween ColorAlphaTo(Platform::Graphic& graphic, float alpha, float duration) {
    Platform::ObjectRef<Platform::Graphic> ref(&graphic);
    return Tweens::To<float>([ref] { return ref ? ref->GetColor().a : 0.0f; },
                             [ref](float value) {
                                 if (!ref) return;
                                 auto color = ref->GetColor();
                                 color.a = value;
                                 ref->SetColor(color);
                             },
                             alpha, duration)
        .SetUpdate(true);
}

// Adds a press handler whose subscription lives as long as the given list. A button that is not
// set is skipped, so a screen may leave out optional buttons.
void Subscribe(std::vector<Platform::Subscription>& into, Wendax::UI::WenButton* button, std::function<void()> pressed) {
    if (button) into.push_back(button->OnClick().Subscribe(std::move(pressed)));
}

}  // namespace

// ---- The start and complete screens

void GameEventStartScreen::Awake() {
    Wendax::UIScreenCore::Awake();
    Platform::ObjectRef<GameEventStartScreen> self(this);
    Subscribe(_presses, _startButton.Get(), [self] {
        if (self) self->StartEvent();
    });
    // Read once, here: changing the flag after Awake neither adds nor removes the handler on the
    // touch blocker.
    if (_needTouchBlockerAction)
        Subscribe(_presses, _touchBlocker.Get(), [self] {
            if (self) self->StartEvent();
        });
    Subscribe(_presses, _closeButton.Get(), [self] {
        if (self) self->CloseButtonClicked();
    });
}

void GameEventStartScreen::OnLoaded(const Input& parameters) {
    _parameters = parameters;
    Load(parameters);
}

// Closing this screen also starts the event; the close button differs from the start button just
// by the tracking call. Tracking comes before StartEvent, which ends interaction, so a second tap
// stops at the check above and is not tracked again.
void GameEventStartScreen::CloseButtonClicked() {
    if (!Interactable()) return;
    if (auto* events = Events()) events->TrackStartGameEventScreenClosed(_parameters.EventId);
    StartEvent();
}

void GameEventStartScreen::StartEvent() {
    // Once: the event starts before the exit plays, and the exit takes no touch.
    if (!Interactable()) return;
    // Set before the controller is called, so a press that arrives during the start or the exit
    // fails the check above and cannot start the event twice.
    SetInteractable(false);
    if (auto* events = Events()) events->TryStartEvent(_parameters.EventId);
    Close({});
}

void GameEventCompleteScreen::Awake() {
    Wendax::UIScreenCore::Awake();
    Platform::ObjectRef<GameEventCompleteScreen> self(this);
    // All three buttons lead to the same method, and the Interactable check in CompleteEvent lets
    // just the first press through.
    for (auto* button : {_touchBlocker.Get(), _closeButton.Get(), _completeButton.Get()})
        Subscribe(_presses, button, [self] {
            if (self) self->CompleteEvent();
        });
}

void GameEventCompleteScreen::OnLoaded(const Input& parameters) {
    _parameters = parameters;
    Load(parameters);
}

// Follows the same order as StartEvent: block input, tell the controller, then close. Blocking
// first keeps a press on another of the three buttons from completing the event again.
void GameEventCompleteScreen::CompleteEvent() {
    if (!Interactable()) return;
    SetInteractable(false);
    if (auto* events = Events()) events->TryCompleteEvent(_parameters.EventId);
    Close({});
}

// ---- Sections and tabs

void GameEventSection::Initialize(GameEvent&, GameEventsController&) {}

// Kills the tweens whose id is this section. A section that runs tweens under other ids or handles
// has to override this, because the two immediate switches below rely on it to stop all motion.
void GameEventSection::KillTweens() { Tweens::Kill(this); }

void GameEventSection::SetActive(bool active) { GetGameObject().SetActive(active); }

// Tweens are killed before the switch, so one left from the previous state cannot go on changing
// the section after it is shown. KillTweens and SetActive are virtual, so a section's own
// overrides take part.
void GameEventSection::SetActiveImmediate() {
    KillTweens();
    SetActive(true);
}

void GameEventSection::SetInactiveImmediate() {
    KillTweens();
    SetActive(false);
}

// Builds the map from type to section at the first call and keeps it, so sections added later are
// not found. The pointers are not owned. The map is filled in a local first: if two sections share
// a type, the throw leaves the cache empty and not half built.
const std::map<GameEventSectionType, GameEventSection*>& GameEventSectionsController::SectionsByType() {
    if (!_sectionsByType) {
        std::map<GameEventSectionType, GameEventSection*> byType;
        for (auto* section : GetGameObject().GetComponentsInChildren<GameEventSection>(true))
            if (!byType.emplace(section->SectionType(), section).second)
                throw Platform::DuplicateKeyException("Two sections of the pass screen have the type " +
                                                      std::to_string(static_cast<std::int32_t>(section->SectionType())) + ".");
        _sectionsByType = std::move(byType);
    }
    return *_sectionsByType;
}

// Initialises every section, hidden ones included, so that a later SelectSection has just to show
// and sync. Each is initialised before it is switched on or off. Nothing is synced here; the pass
// screen does that through Sync once its progress bar is done.
void GameEventSectionsController::Initialize(GameEvent& gameEvent, GameEventsController& controller, GameEventSectionType activeSection) {
    for (const auto& [type, section] : SectionsByType()) {
        section->Initialize(gameEvent, controller);
        if (type == activeSection) {
            section->SetActiveImmediate();
            _activeSection = section;
        } else {
            section->SetInactiveImmediate();
        }
    }
}

// Syncs just the section on show. The others catch up when SelectSection opens them.
void GameEventSectionsController::Sync() {
    if (auto* section = _activeSection.Get()) section->Sync();
}

void GameEventSectionsController::SelectSection(GameEventSectionType type) {
    auto* active = _activeSection.Get();
    // Choosing the open section again does nothing, so its running animations are not cut off.
    if (active && active->SectionType() == type) return;
    const auto& sections = SectionsByType();
    const auto found = sections.find(type);
    // Checked before the old section is hidden: on a missing type the throw leaves the current
    // section on screen and still active.
    if (found == sections.end())
        throw Platform::KeyNotFoundException("The pass screen has no section of the type " +
                                             std::to_string(static_cast<std::int32_t>(type)) + ".");
    if (active) active->SetInactiveImmediate();
    found->second->SetActiveImmediate();
    _activeSection = found->second;
    // The section may have missed syncs while it was hidden, so it is brought up to date now that
    // it is shown and recorded as active.
    found->second->Sync();
}

void GameEventSectionTab::Awake() {
    Platform::ObjectRef<GameEventSectionTab> self(this);
    if (auto* button = _tabButton.Get())
        _press = button->OnClick().Subscribe([self] {
            if (self) self->Select();
        });
}

// Shows exactly one of the two state objects when both are set. Either may be missing, and the
// other is still switched.
void GameEventSectionTab::Show(bool active) {
    Tweens::Kill(this);
    if (auto* on = _activeState.Get()) on->SetActive(active);
    if (auto* off = _inactiveState.Get()) off->SetActive(!active);
}

// Reads the object and not a stored flag, so it tells what is really switched on. Without an
// active-state object the answer is false.
bool GameEventSectionTab::IsShownActive() const {
    const auto* on = _activeState.Get();
    return on && on->ActiveSelf();
}

// Cached in the same way as the sections: built once, at most one tab per type, and nothing stored
// if a duplicate throws.
const std::map<GameEventSectionType, GameEventSectionTab*>& GameEventSectionTabsController::SectionTabsByType() {
    if (!_sectionTabsByType) {
        std::map<GameEventSectionType, GameEventSectionTab*> byType;
        for (auto* tab : GetGameObject().GetComponentsInChildren<GameEventSectionTab>(true))
            if (!byType.emplace(tab->_sectionType, tab).second)
                throw Platform::DuplicateKeyException("Two tabs of the pass screen have the type " +
                                                      std::to_string(static_cast<std::int32_t>(tab->_sectionType)) + ".");
        _sectionTabsByType = std::move(byType);
    }
    return *_sectionTabsByType;
}

void GameEventSectionTabsController::Initialize(GameEventSectionType activeSection) {
    // Drops the subscriptions of an earlier call; otherwise a second Initialize would make one tab
    // press arrive here twice.
    _tabs.clear();
    Platform::ObjectRef<GameEventSectionTabsController> self(this);
    for (const auto& [type, tab] : SectionTabsByType()) {
        if (type == activeSection) {
            tab->SetActiveImmediate();
            _activeSectionTab = tab;
        } else {
            tab->SetInactiveImmediate();
        }
        _tabs.push_back(tab->Selected().Subscribe([self](GameEventSectionTab& selected) {
            if (self) self->SectionTab_OnSelected(selected);
        }));
    }
}

// Moves the highlight and then announces the type. Pressing the tab that is already active raises
// nothing. The new tab is stored before the event is raised, so a listener that leads back here
// with the same tab stops at the first check.
void GameEventSectionTabsController::SectionTab_OnSelected(GameEventSectionTab& tab) {
    if (_activeSectionTab.Get() == &tab) return;
    if (auto* old = _activeSectionTab.Get()) old->SetInactive();
    tab.SetActive();
    _activeSectionTab = &tab;
    _sectionSelected.Raise(tab._sectionType);
}

// ---- The level button

void GameEventScreenLevelButton::Awake() {
    Platform::ObjectRef<GameEventScreenLevelButton> self(this);
    if (auto* button = _button.Get())
        _press = button->OnClick().Subscribe([self] {
            if (self) self->_selected.Raise();
        });
}

// Must run before UpdateProgress, as the view gets its event id here.
void GameEventScreenLevelButton::Initialize(const std::string& eventId) {
    _eventId = eventId;
    if (auto* view = _controlView.Get()) view->Initialize(eventId, false);
}

void GameEventScreenLevelButton::UpdateProgress() {
    if (auto* view = _controlView.Get()) view->UpdateProgress();
}

// ---- The progress bar

float GameEventProgressControl::Fraction(std::int32_t points, std::int32_t levelProgress) {
    // A level of no points counts as full (a division would give no number).
    if (levelProgress <= 0) return 1.0f;
    // For example, 30 points of 120 give 0.25, and 150 of 120 are clamped to 1. The casts keep the
    // division from being done in integers, which would give 0 for 30 of 120.
    return std::clamp(static_cast<float>(points) / static_cast<float>(levelProgress), 0.0f, 1.0f);
}

// The fill that the record calls for now, as opposed to the one on screen. With no controller,
// record, progress data or settings it is 0. CurrentLevel counts from 0: with five levels, 0 to 4
// are looked up, and 5 means all are done and gives 1.
float GameEventProgressControl::ShownFraction() const {
    auto* events = Events();
    const auto* record = events ? events->FindEvent(_eventId) : nullptr;
    if (!record || !record->ProgressData || !_settings) return 0.0f;
    const auto level = record->ProgressData->CurrentLevel;
    const auto& levels = _settings->predefinedLevels;
    // Past the last level the bar stands full.
    if (level < 0 || level >= static_cast<std::int32_t>(levels.size())) return 1.0f;
    return Fraction(record->ProgressData->CurrentLevelProgress, levels[static_cast<std::size_t>(level)].progress);
}

// The one step that both stores and draws the value. The animated fill goes through it too, so the
// stored progress is what is on screen, and an interrupted tween leaves a correct starting value
// for the next.
void GameEventProgressControl::SetProgressValue(float progress) {
    _progress = progress;
    UpdateFillProgressLayout(progress);
}

void GameEventProgressControl::Initialize(GameEvent& gameEvent, const GameEventProgressSettings& settings) {
    _eventId = gameEvent.Id;
    // Only a pointer is kept, so the settings must outlive this control or be replaced by another
    // Initialize.
    _settings = &settings;
    _currentLevel = gameEvent.ProgressData ? gameEvent.ProgressData->CurrentLevel : 0;
    SetProgressImmediate(ShownFraction());
    SetLevelImmediate(_currentLevel);
}

// Plays the bar from the level last shown to the record's level, then runs the callback. Within
// one level it is a single fill, say 0.25 to 0.6; across levels the longer overload fills and
// resets the bar for each. If the record is gone, the level stays and the bar goes to 0.
void GameEventProgressControl::UpdateProgress(std::function<void()> callback) {
    auto* events = Events();
    const auto* record = events ? events->FindEvent(_eventId) : nullptr;
    const std::int32_t toLevel = record && record->ProgressData ? record->ProgressData->CurrentLevel : _currentLevel;
    const float progress = ShownFraction();
    if (toLevel == _currentLevel)
        SetProgress(progress, std::move(callback));
    else
        SetProgress(progress, _currentLevel, toLevel, std::move(callback));
    // Stored only after the call above, which needs the old level as its starting point. It is set
    // when the animation begins, not when it ends, so a second update meanwhile starts from the
    // new level.
    _currentLevel = toLevel;
}

void GameEventDefaultProgressControl::KillTweens() {
    _progressTween.Kill();
    Tweens::Kill(this);
}

void GameEventDefaultProgressControl::UpdateFillProgressLayout(float progress) {
    if (auto* fill = _fill.Get()) fill->SetFill(progress);
}

void GameEventDefaultProgressControl::SetProgressImmediate(float progress) {
    KillTweens();
    SetProgressValue(progress);
}

// Builds the fill without an id, so it can run alone or inside a sequence; the caller puts the id
// on whichever it starts. A negative stored progress counts as 0 at the start.
Tw::Tween GameEventDefaultProgressControl::ProgressTo(float progress) {
    Platform::ObjectRef<GameEventDefaultProgressControl> self(this);
    return Tweens::To<float>([self] { return self ? std::max(self->Progress(), 0.0f) : 0.0f; },
                             [self](float value) {
                                 if (self) self->SetProgressValue(value);
                             },
                             progress, _animationDuration)
        .SetEase(Ease::InOutCubic)
        .SetUpdate(true);
}

void GameEventDefaultProgressControl::SetProgress(float progress, std::function<void()> callback) {
    // An earlier run has to end first, or two tweens would write the same fill.
    KillTweens();
    _progressTween = ProgressTo(progress).SetId(this).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void GameEventDefaultProgressControl::SetProgress(float progress, std::int32_t fromLevel, std::int32_t toLevel,
                                                  std::function<void()> callback) {
    KillTweens();
    Platform::ObjectRef<GameEventDefaultProgressControl> self(this);
    // From level 1 to level 3 with progress 0.3 the steps are: fill to 1, show level 2, reset to
    // 0, fill to 1, show level 3, reset to 0, fill to 0.3. The label reads one higher than each
    // level index, so the player sees 2, then 3, then 4.
    auto sequence = Tweens::CreateSequence();
    for (std::int32_t level = fromLevel; level <= toLevel; ++level) {
        if (level < toLevel) {
            sequence.Append(ProgressTo(1.0f));
            sequence.Append(SetLevel(level + 1));
            // The reset waits until the label's animation has ended, so the bar stays full while
            // the new level is announced. Without it the next fill would start at 1 and show no
            // growth.
            sequence.AppendCallback([self] {
                if (self) self->SetProgressValue(0.0f);
            });
        } else {
            sequence.Append(ProgressTo(progress));
        }
    }
    // The callback is the last step, so whoever waits for the bar goes on only after the final
    // partial fill.
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    // The id goes on the whole sequence, so KillTweens ends all the remaining steps together.
    sequence.SetUpdate(true).SetId(this);
    _progressTween = sequence;
}

// Level indices start at 0 and the label at 1: index 0 is shown as "1".
void GameEventDefaultProgressControl::SetLevelImmediate(std::int32_t level) {
    if (auto* text = _level.Get()) text->SetText(std::to_string(level + 1));
}

Tw::Tween GameEventDefaultProgressControl::SetLevel(std::int32_t level) {
    Platform::ObjectRef<GameEventDefaultProgressControl> self(this);
    auto sequence = Tweens::CreateSequence();
    // The enlarged scale and the new text are set in one callback, when the sequence gets here and
    // not when it is built. In a run over several levels, each label thus changes at its own
    // moment.
    sequence.AppendCallback([self, level] {
        auto* me = self.Get();
        if (!me) return;
        if (auto* container = me->_levelContainer.Get()) container->GetTransform().SetLocalScale(Uniform(1.2f));
        me->SetLevelImmediate(level);
    });
    if (auto* container = _levelContainer.Get())
        sequence.Append(ScaleTo(container->GetTransform(), 1.0f, _animationDuration).SetEase(Ease::InCubic));
    sequence.SetUpdate(true);
    return sequence;
}

// ---- The premium control

void GameEventPremiumControl::Awake() {
    _timer = std::make_unique<Wendax::UI::TweenTimerController>();
    if (auto* view = _timerView.Get()) view->Attach(_timer.get());
    Platform::ObjectRef<GameEventPremiumControl> self(this);
    if (auto* button = _claimButton.Get())
        _press = button->OnClick().Subscribe([self] {
            if (self) self->ClaimDailyRewards();
        });
}

void GameEventPremiumControl::OnDestroy() {
    // These tweens have the parts' transforms as their id, so killing by this control alone would
    // miss them.
    for (Platform::Component* part : std::initializer_list<Platform::Component*>{_readyIcon.Get(), _claimButton.Get(), _timerView.Get(),
                                                                                _readyIconShade.Get()})
        if (part) Tweens::Kill(&part->GetTransform());
    Tweens::Kill(this);
    _refreshed.Reset();
    _premiumChanged.Reset();
    // The view lets go of the timer before the timer is disposed, so it is not left attached to a
    // disposed one.
    if (auto* view = _timerView.Get()) view->Attach(nullptr);
    if (_timer) _timer->Dispose();
}

const GameEvent* GameEventPremiumControl::Record() const {
    auto* events = Events();
    return events ? events->FindEvent(_eventId) : nullptr;
}

// Counts down to the record's next refresh time. Without a timer, a record or premium data it
// changes nothing.
void GameEventPremiumControl::RestartTimer() {
    const auto* record = Record();
    if (!_timer || !record || !record->PremiumData) return;
    // The HUD's countdowns follow the game clock.
    _timer->Start(record->PremiumData->DailyRewardsRefreshDateTime, std::nullopt, false, false);
}

void GameEventPremiumControl::Initialize(GameEvent& gameEvent) {
    _eventId = gameEvent.Id;
    auto* events = Events();
    if (!events) return;
    Platform::ObjectRef<GameEventPremiumControl> self(this);
    // After a refresh the record holds the time of the next one, so the countdown is restarted
    // along with the state. A change of the premium state, handled below, needs just the state.
    // Assigning to the fields replaces the subscriptions of an earlier Initialize.
    _refreshed = events->PremiumDailyRewardsRefreshed().Subscribe([self](const GameEvent&) {
        if (auto* me = self.Get()) {
            me->SetState(me->GetState());
            me->RestartTimer();
        }
    });
    _premiumChanged = events->PremiumStateChanged().Subscribe([self](const GameEvent&, bool) {
        if (auto* me = self.Get()) me->SetState(me->GetState());
    });
    RestartTimer();
    // Everything is hidden first, because the state methods only undo what the state being left
    // had shown and would not clear what the scene has switched on.
    if (auto* back = _back.Get()) back->SetAlpha(0.0f);
    ShadeAlpha(0.0f, false);
    ShowElement(_claimButton ? &_claimButton->GetTransform() : nullptr, false, false);
    ShowElement(_timerView ? &_timerView->GetTransform() : nullptr, false, false);
    ShowElement(_readyIcon ? &_readyIcon->GetTransform() : nullptr, false, false);
    SetStateImmediate(GetState());
}

// Says what the record calls for, while _currentState is what is shown. Missing data counts as
// Claimed, so the claim button appears only when a record says a reward is waiting.
GameEventPremiumControl::State GameEventPremiumControl::GetState() const {
    const auto* record = Record();
    return record && record->PremiumData && record->PremiumData->IsDailyRewardsAvailable ? State::ReadyToClaim : State::Claimed;
}

void GameEventPremiumControl::ShowElement(Platform::Transform* element, bool show, bool animated) {
    if (!element) return;
    auto& object = element->GetGameObject();
    // A hide still running would switch the object off at its end. Killing it first lets an
    // element that is shown again at once stay on.
    Tweens::Kill(element);
    if (!animated) {
        object.SetActive(show);
        element->SetLocalScale(Uniform(show ? 1.0f : 0.0f));
        return;
    }
    Platform::ObjectRef<Platform::GameObject> ref(&object);
    if (show) {
        // Switched on before the scaling starts, so the growth is visible; in the branch below the
        // object is switched off only after the shrinking has ended.
        object.SetActive(true);
        ScaleTo(*element, 1.0f, _animationsDuration).SetEase(Ease::OutBack).SetId(element);
    } else {
        ScaleTo(*element, 0.0f, _animationsDuration).SetEase(Ease::InBack).SetId(element).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
}

void GameEventPremiumControl::FadeBack(float alpha, bool animated) {
    auto* back = _back.Get();
    if (!back) return;
    // The state methods may ask for 0 and then for 1 in one go. The second call kills the first
    // fade here, so the last value asked for wins.
    Tweens::Kill(back);
    if (animated)
        AlphaTo(*back, alpha, _animationsDuration).SetId(back);
    else
        back->SetAlpha(alpha);
}

void GameEventPremiumControl::ShadeAlpha(float alpha, bool animated) {
    auto* shade = _readyIconShade.Get();
    if (!shade) return;
    Tweens::Kill(&shade->GetTransform());
    if (animated) {
        ColorAlphaTo(*shade, alpha, _animationsDuration).SetId(&shade->GetTransform());
        return;
    }
    // Sets the whole colour to black, while the animated branch changes just the alpha. Initialize
    // comes through here, so later fades start from a black shade.
    shade->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

// Switches without animation in two steps: take away what the old state showed, then show what the
// new one needs. The timer belongs to Claimed and the button to ReadyToClaim; the icon belongs to
// both, so leaving a state does not hide it. A new state needs a branch in both steps, here and in
// SetState.
void GameEventPremiumControl::SetStateImmediate(State state) {
    if (state == _currentState) return;
    auto* claim = _claimButton ? &_claimButton->GetTransform() : nullptr;
    auto* timer = _timerView ? &_timerView->GetTransform() : nullptr;
    auto* icon = _readyIcon ? &_readyIcon->GetTransform() : nullptr;
    if (_currentState == State::Claimed) {
        FadeBack(0.0f, false);
        ShadeAlpha(0.0f, false);
        ShowElement(timer, false, false);
    } else if (_currentState == State::ReadyToClaim) {
        FadeBack(0.0f, false);
        ShowElement(claim, false, false);
    }
    _currentState = state;
    if (state == State::Claimed) {
        FadeBack(1.0f, false);
        ShadeAlpha(0.5f, false);
        ShowElement(icon, true, false);
        ShowElement(timer, true, false);
    } else if (state == State::ReadyToClaim) {
        FadeBack(1.0f, false);
        ShowElement(icon, true, false);
        ShowElement(claim, true, false);
    }
}

void GameEventPremiumControl::SetState(State state) {
    // Both event handlers may report a state that is already shown; stopping here keeps its
    // animations from playing again.
    if (state == _currentState) return;
    auto* claim = _claimButton ? &_claimButton->GetTransform() : nullptr;
    auto* timer = _timerView ? &_timerView->GetTransform() : nullptr;
    auto* icon = _readyIcon ? &_readyIcon->GetTransform() : nullptr;
    if (_currentState == State::Claimed) {
        FadeBack(0.0f, true);
        ShadeAlpha(0.0f, true);
        ShowElement(timer, false, true);
    } else if (_currentState == State::ReadyToClaim) {
        FadeBack(0.0f, true);
        // The hiding button takes no more taps.
        if (auto* button = _claimButton.Get()) button->SetInteractable(false);
        ShowElement(claim, false, true);
    }
    // Changed at once, before the animations end, so ClaimDailyRewards judges a tap by the new
    // state and not by what is still fading.
    _currentState = state;
    if (state == State::Claimed) {
        FadeBack(1.0f, true);
        ShadeAlpha(0.5f, true);
        ShowElement(icon, true, true);
        ShowElement(timer, true, true);
    } else if (state == State::ReadyToClaim) {
        FadeBack(1.0f, true);
        if (icon) {
            // The pulse scales the same transform as ShowElement, so a show or hide still running
            // on the icon is ended first. The two parts add up to one full duration: at 1 second,
            // 0.7 to grow to 1.2 and 0.3 to return to 1.
            Tweens::Kill(icon);
            icon->GetGameObject().SetActive(true);
            auto pulse = Tweens::CreateSequence();
            pulse.Append(ScaleTo(*icon, 1.2f, 0.7f * _animationsDuration).SetEase(Ease::OutSine))
                .Append(ScaleTo(*icon, 1.0f, 0.3f * _animationsDuration).SetEase(Ease::InSine))
                .SetUpdate(true)
                .SetId(icon);
        }
        // Undoes the block set when ReadyToClaim was left; without this the button would come back
        // but take no taps.
        if (auto* button = _claimButton.Get()) button->SetInteractable(true);
        ShowElement(claim, true, true);
    }
}

void GameEventPremiumControl::ClaimDailyRewards() {
    // Only a waiting reward: a tap while the button hides grants nothing.
    if (_currentState != State::ReadyToClaim) return;
    auto* events = Events();
    const auto* record = Record();
    const auto* premium = events ? events->GetEventPremiumSettings(_eventId) : nullptr;
    // The record is asked again, since the shown state may lag behind it. A non-null premium also
    // means that events is non-null, so the calls below need no further test.
    if (!premium || !record || !record->PremiumData || !record->PremiumData->IsDailyRewardsAvailable) return;
    // The feedback is started before the claim, from the rewards in the settings. A reward that
    // yields no entity just plays nothing; the claim does not depend on the feedback.
    if (auto* feedback = _feedbackHandler.Get())
        for (const auto& reward : premium->dailyRewards)
            if (auto entity = EntitiesHelper::GetEntity(reward)) feedback->Play(entity.get(), _readyIcon.Get(), nullptr, {});
    events->ClaimPremiumDailyRewards(_eventId, "event_daily_premium");
}

// ---- The pass screen

void GameEventScreen::Awake() {
    Wendax::UIScreenCore::Awake();
    _timer = std::make_unique<Wendax::UI::TweenTimerController>();
    if (auto* view = _timerView.Get()) view->Attach(_timer.get());
    CloseOn(_touchBlocker.Get(), {});
    CloseOn(_closeButton.Get(), {});
}

void GameEventScreen::OnDestroy() {
    _subscriptions.clear();
    // As in the premium control, the view is detached before the timer is disposed. The base class
    // cleans up last.
    if (auto* view = _timerView.Get()) view->Attach(nullptr);
    if (_timer) _timer->Dispose();
    NoticePopup::OnDestroy();
}

void GameEventScreen::OnLoaded(const Input& parameters) {
    _parameters = parameters;
    auto* events = Events();
    auto* record = events ? events->FindEvent(parameters.EventId) : nullptr;
    if (!_contentMissing && !record) {
        Platform::Console::LogError("GameEventScreen: the event '" + parameters.EventId + "' has no record; the screen closes.");
        _contentMissing = true;
    }
    // Past this line the record is dereferenced without a test, so loading must not go on when it
    // is missing; _contentMissing is set above, before Load is called, for that case.
    if (!Load(parameters)) return;
    auto& gameEvent = *record;
    const auto& id = gameEvent.Id;
    if (auto* progress = _progressControl.Get()) {
        const auto* settings = events->GetEventProgressSettings(id);
        if (!settings) throw Platform::ArgumentException("Event " + id + " does not contain progress settings.");
        progress->Initialize(gameEvent, *settings);
    }
    if (auto* premium = _premiumControl.Get()) premium->Initialize(gameEvent);
    Platform::ObjectRef<GameEventScreen> self(this);
    if (auto* tabs = _sectionTabsController.Get()) {
        // Tabs and sections are both started with Rewards, so the highlighted tab and the open
        // section agree. The subscription comes after Initialize, and from then on a tab press
        // selects the section.
        tabs->Initialize(GameEventSectionType::Rewards);
        _subscriptions.push_back(tabs->SectionSelected().Subscribe([self](GameEventSectionType type) {
            if (auto* me = self.Get(); me && me->_sectionsController) me->_sectionsController->SelectSection(type);
        }));
    }
    if (auto* level = _levelButton.Get()) level->Initialize(id);
    if (auto* sections = _sectionsController.Get()) sections->Initialize(gameEvent, *events, GameEventSectionType::Rewards);
    // The device's own clock, unlike the HUD's countdowns.
    if (_timer) _timer->Start(events->GetEventEndTime(id), std::nullopt, false, true);
    // Has to come last: the bar and the sections took their starting values from the record above,
    // and what the sync changes in it is then played as an animation.
    SyncProgress(gameEvent);
}

void GameEventScreen::SyncProgress(GameEvent& gameEvent) {
    auto* events = Events();
    events->SyncEventProgress(gameEvent);
    Platform::ObjectRef<GameEventScreen> self(this);
    // Run when the bar has finished, so the section's own changes follow the bar and do not
    // compete with it. Without a bar it runs at once.
    auto syncSections = [self] {
        if (auto* me = self.Get(); me && me->_sectionsController) me->_sectionsController->Sync();
    };
    if (auto* progress = _progressControl.Get())
        progress->UpdateProgress(syncSections);
    else
        syncSections();
    if (auto* level = _levelButton.Get()) {
        level->UpdateProgress();
        _subscriptions.push_back(level->Selected().Subscribe([self] {
            if (self) self->LevelButton_OnSelected();
        }));
    }
}

void GameEventScreen::LevelButton_OnSelected() {
    if (!Interactable()) return;
    auto* events = Events();
    const auto* level = events ? events->GetEventLevelSettings(_parameters.EventId) : nullptr;
    if (!level) return;
    auto* source = _parameters.SourceScene.Get();
    // The level's scene is the one this screen was opened from, so closing is enough and nothing
    // is loaded.
    if (source && level->levelScene == source->Name()) {
        Close({});
        return;
    }
    // Called before the shadow, because the real Close comes only in the callback below.
    ClosingStarted();
    Platform::ObjectRef<GameEventScreen> self(this);
    // The callback carries its own copies of the scene name and the source scene, so the level
    // starts even if this screen is gone by then; the self test guards just Close. The screen is
    // closed before the level starts, and without a game manager nothing is started.
    Wendax::HudManager::Instance().ShowTransitShadow(
        [self, levelScene = level->levelScene, sourceScene = _parameters.SourceScene] {
            if (auto* me = self.Get()) me->Close({});
            auto* game = GameManager::Instance();
            if (!game) return;
            (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
                game->StartHouseLevelAsync(levelScene, "event_screen", sourceScene.Get(), false, {}), false);
        },
        0.0f);
}

}  // namespace Game
