/*
 * Puts the running game events on the HUD: buttons in a column, a level control that shows one
 * event at a time, countdowns, progress figures and the token that flies to a button when points
 * are won. The column and the level control first build from the currently active events, then
 * follow the controller's signals for state and progress. Event-specific visuals are instantiated
 * from paths the controller supplies, and a view that fails to load is logged while the rest goes
 * on. Signal handlers and tween callbacks hold object references and resolve them when they run,
 * since the component may be gone by then.
 */
#include "events/GameEventsHud.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "events/GameEventNotificationBadge.h"
#include "events/GameEventsController.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "map/RenovationMapScreen.h"
#include "narrative/actions/IngameActions.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "ui/kit/TweenTimerController.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

using Platform::Console;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// Looked up anew at each use instead of being stored, and tested for null by the callers, so HUD
// parts do nothing when no controller exists.
GameEventsController* Events() { return GameEventsController::Current(); }

/// The scene the player is in: the running level's, else the map's. A HUD part lies in the one
/// scene kept under the map and every level, which is no scene to leave.
Platform::Scene* PlayerScene(const Platform::Component& part) {
    // A running level whose scene is not there yet falls through to the map, and without a map to
    // the part's own scene, so the result is never null.
    if (auto* game = GameManager::Instance(); game && game->IsLevelRunning())
        if (auto* level = game->CurrentLevelScene()) return level;
    if (auto* map = RenovationMapScreen::Current()) return &map->GetGameObject().GetScene();
    return &part.GetGameObject().GetScene();
}

/// A copy of a template the event's content names, under `parent`; none (logged) when the content
/// names none or it does not load.
Platform::GameObject* InstantiateView(const std::string& path, Platform::Transform& parent, const char* what,
                                      const std::string& eventId) {
    if (path.empty()) {
        Console::LogWarning(std::string("Game events: the event '") + eventId + "' has no " + what + ".");
        return nullptr;
    }
    // Any standard exception from loading or instantiating ends here and becomes null, so one bad
    // prefab does not stop the caller from building the remaining buttons.
    try {
        // The event's own prefabs, loaded with its content; else a built-in resource of that path.
        auto* events = Events();
        const auto content = events ? events->GetEventViewContent(eventId) : nullptr;
        return content ? &content->Instantiate(path, parent) : &Platform::Assets::SceneObjectResources::Instantiate(path, &parent);
    } catch (const std::exception& error) {
        Console::LogError(std::string("Game events: the ") + what + " of '" + eventId + "' did not load: " + error.what());
        return nullptr;
    }
}

/// A countdown to the event's end on the game clock, shown by `view`.
std::shared_ptr<Wendax::UI::TweenTimerController> StartCountdown(Wendax::UI::TimerView& view, Platform::DateTime end) {
    auto timer = std::make_shared<Wendax::UI::TweenTimerController>();
    // The view gets only a raw pointer. Ownership goes back to the caller, which keeps the timer
    // in a field for as long as the countdown is shown and disposes of it before letting go.
    view.Attach(timer.get());
    timer->Start(end, std::nullopt, false, false);
    return timer;
}

Platform::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

// Takes down the whole game object the component sits on, not just the component. Null is
// accepted, so callers can pass an unresolved reference straight in.
void DestroyObject(Platform::Component* component) {
    if (component) Platform::Object::Destroy(&component->GetGameObject());
}

}  // namespace

std::string EventProgressPercentText(float progress) {
    // Written so that NaN fails the comparison and becomes 0, as negative values do; values above
    // 1 become 1.
    const float clamped = progress >= 0.0f ? std::min(progress, 1.0f) : 0.0f;
    // The float product, to the nearest integer with halves to the even neighbour.
    const float percent = clamped * 100.0f;
    // Under the default rounding mode 0.625 gives 62.5 and shows "62%", while 0.375 gives 37.5 and
    // shows "38%". A value just short of the end, such as 0.996, already reads "100%".
    return std::to_string(static_cast<std::int32_t>(std::nearbyint(percent))) + "%";
}

// Buttons.

void ActiveGameEventButton::RemapReferences(const Platform::ObjectRemap& remap) {
    HudButton::RemapReferences(remap);
    remap.Remap(_level);
    remap.Remap(_badge);
}

// Stores the id first, because UpdateProgress and OnButtonClicked read it later. The result of
// InstantiateView is ignored on purpose of the flow: without a view of its own the button still
// gets its label and stays clickable.
void ActiveGameEventButton::Initialize(const std::string& eventId) {
    _eventId = eventId;
    if (auto* badge = _badge.Get()) badge->Initialize(eventId);
    auto* events = Events();
    if (!events) return;
    InstantiateView(events->GetEventHudButtonView(eventId), ViewRoot() ? ViewRoot()->GetTransform() : GetTransform(),
                    "HUD button view", eventId);
    const auto* view = events->GetEventViewSettings(eventId);
    // An event without view settings is treated like one that asks for no label.
    switch (view ? view->EventButtonLabelType() : GameEventButtonLabelType::None) {
        case GameEventButtonLabelType::Level:
            ShowProgress();
            break;
        case GameEventButtonLabelType::Timer:
            ShowTimer(eventId);
            break;
        case GameEventButtonLabelType::None:
            break;
    }
}

void ActiveGameEventButton::ShowProgress() {
    if (auto* level = _level.Get()) level->GetGameObject().SetActive(true);
    UpdateProgress();
}

void ActiveGameEventButton::UpdateProgress() {
    auto* events = Events();
    auto* label = _level.Get();
    if (!events || !label) return;
    // The reached level counts from zero, with -1 for none, so the label shows level + 1: -1 gives
    // 0 and 2 gives 3.
    std::int32_t level = -1;
    try {
        level = events->GetEventReachedLevel(_eventId);
    } catch (const std::exception& error) {
        Console::LogError("Game events: the button of '" + _eventId + "' shows no level: " + error.what());
        return;
    }
    // The number is captured by value, so the label keeps showing it until UpdateProgress installs
    // a new formatter. Culture and text arrive with each call, which lets the same formatter serve
    // another language.
    label->SetFormatter([completed = level + 1](const Platform::CultureInfo& culture, const std::string& text) {
        try {
            return Platform::Format(culture, text, completed);
        } catch (const std::exception&) {
            // A translation that is no composite format shows as it is.
            return text;
        }
    });
}

void ActiveGameEventButton::OnButtonClicked() {
    // The id is empty until Initialize has run; a click before that is dropped without raising the
    // signal. Afterwards the signal is raised even if there is no controller to open the screen.
    if (_eventId.empty()) return;
    _buttonClicked.Raise();
    if (auto* events = Events()) events->ShowEventScreen(_eventId, PlayerScene(*this), {});
}

// Unlike the event button, this one does not consult the view settings for a label type: it shows
// the countdown in every case.
void ActiveGameEventStoreButton::Initialize(const std::string& eventId) {
    _eventId = eventId;
    if (auto* events = Events())
        InstantiateView(events->GetEventHudStoreButtonView(eventId), ViewRoot() ? ViewRoot()->GetTransform() : GetTransform(),
                        "HUD store button view", eventId);
    ShowTimer(eventId);
}

void ActiveGameEventStoreButton::OnButtonClicked() {
    if (_eventId.empty()) return;
    if (auto* events = Events()) events->ShowEventStoreScreen(_eventId, "hud_button", ActionInitiator::User);
}

void ActiveGameEventsController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_buttonsRoot);
    remap.Remap(_buttonTemplate);
    remap.Remap(_buttonStoreTemplate);
}

namespace {

template <class T>
T* CreateButton(const Platform::ObjectRef<T>& templateRef, const Platform::ObjectRef<Platform::RectTransform>& root,
                Platform::Component& owner, std::map<std::string, Platform::ObjectRef<T>>& buttons, const std::string& eventId,
                const char* prefix) {
    // Shared by both kinds of button. A missing template is logged and gives null, so callers test
    // the result before showing the button.
    auto* templateButton = templateRef.Get();
    if (!templateButton) {
        Console::LogError("Game events: the HUD column has no template for the " + std::string(prefix) + " of '" + eventId + "'.");
        return nullptr;
    }
    // The test is on the key, not on whether the button still lives, so an event's entry has to be
    // erased before it can get another button. It comes before Instantiate so that a duplicate
    // leaves no stray copy behind.
    if (buttons.contains(eventId)) throw Platform::DuplicateKeyException(eventId);
    auto* parent = root.Get();
    auto& button = Platform::Object::Instantiate(*templateButton, parent ? &parent->GetTransform() : &owner.GetTransform());
    button.GetGameObject().SetName(std::string(prefix) + "_" + eventId);
    // The copy is switched on explicitly, so the template itself may be kept inactive in the
    // scene.
    button.GetGameObject().SetActive(true);
    // Registered before Initialize, so the button can already be found by its event id while it is
    // being set up.
    buttons.emplace(eventId, &button);
    button.Initialize(eventId);
    return &button;
}

template <class T>
T* Find(const std::map<std::string, Platform::ObjectRef<T>>& buttons, const std::string& eventId) {
    // Null means either that no button was made for the event or that the object behind the entry
    // no longer exists; callers treat both alike.
    const auto found = buttons.find(eventId);
    return found == buttons.end() ? nullptr : found->second.Get();
}

}  // namespace

ActiveGameEventButton* ActiveGameEventsController::CreateActiveGameEventButton(const std::string& eventId) {
    return CreateButton(_buttonTemplate, _buttonsRoot, *this, _eventButtons, eventId, "EventButton");
}

ActiveGameEventStoreButton* ActiveGameEventsController::CreateActiveGameEventStoreButton(const std::string& eventId) {
    return CreateButton(_buttonStoreTemplate, _buttonsRoot, *this, _eventStoreButtons, eventId, "EventStoreButton");
}

ActiveGameEventButton* ActiveGameEventsController::FindButton(const std::string& eventId) const { return Find(_eventButtons, eventId); }

ActiveGameEventStoreButton* ActiveGameEventsController::FindStoreButton(const std::string& eventId) const {
    return Find(_eventStoreButtons, eventId);
}

// An empty _eventId means no filter, so every active event passes. Once DeferredStart has set it
// for a level, only that event does.
bool ActiveGameEventsController::Shows(const GameEvent& record, const GameEventsController& events) const {
    return events.IsEventActive(record.Id) && (_eventId.empty() || record.Id == _eventId);
}

void ActiveGameEventsController::DeferredStart() {
    auto* events = Events();
    if (!events) return;
    // Has to come before the loop, because Shows filters by this id.
    if (_isLevelSpecificOffers) _eventId = events->GetEventIdForLevelScene(GetGameObject().GetScene().Name());
    for (const auto& record : events->ActiveEvents()) {
        if (!Shows(record, *events)) continue;
        const auto& id = record.Id;
        // Support and availability are separate conditions and both must hold. Buttons for events
        // already active appear at once, without the animation SyncGameEvent uses for later
        // arrivals.
        if (events->IsEventSupportElement(id, GameEventElementType::HudButton) &&
            events->IsEventElementAvailable(id, GameEventElementType::HudButton))
            if (auto* button = CreateActiveGameEventButton(id)) button->ShowImmediate();
        if (events->IsEventSupportElement(id, GameEventElementType::HudStoreButton) &&
            events->IsEventElementAvailable(id, GameEventElementType::HudStoreButton))
            if (auto* button = CreateActiveGameEventStoreButton(id)) button->ShowImmediate();
    }
    // The handlers capture this reference rather than the raw pointer and do nothing once it no
    // longer resolves.
    Platform::ObjectRef<ActiveGameEventsController> self(this);
    _subscriptions.push_back(events->EventStateChanged().Subscribe([self](const GameEvent& record) {
        if (auto* me = self.Get()) me->SyncGameEvent(record);
    }));
    // A proposed pass screen goes through the same path as a state change, which adds the button
    // if it was not due earlier and leaves an existing one alone while the event is in progress.
    _subscriptions.push_back(events->EventPassScreenProposed().Subscribe([self](const GameEvent& record, bool) {
        if (auto* me = self.Get()) me->SyncGameEvent(record);
    }));
    _subscriptions.push_back(events->EventProgressSynced().Subscribe([self](const GameEventsController&, const GameEvent& record) {
        auto* me = self.Get();
        if (auto* button = me ? me->FindButton(record.Id) : nullptr) button->UpdateProgress();
    }));
    _subscriptions.push_back(events->EventProgressChanged().Subscribe([self](const GameEventsController&, const GameEvent& record) {
        if (auto* me = self.Get()) me->OnProgressChanged(record);
    }));
}

// Removes the entry at once but destroys the object only when its hide animation reports back.
// During the animation FindButton no longer returns it, and a new button for the same event can be
// created without hitting the duplicate check.
template <class T>
void ActiveGameEventsController::HideAndDestroy(std::map<std::string, Platform::ObjectRef<T>>& buttons, const std::string& eventId) {
    const auto found = buttons.find(eventId);
    if (found == buttons.end()) return;
    // Copied out before the erase, which destroys the map's own reference; the callback needs one
    // that outlives it.
    const auto button = found->second;
    buttons.erase(found);
    if (auto* shown = button.Get()) shown->Hide([button] { DestroyObject(button.Get()); });
}

// Brings the column in line with one event and may be called repeatedly for the same state. An
// event with a button is left alone while in progress, and loses both its buttons otherwise. An
// event without one gets whatever it supports, provided Shows lets it through.
void ActiveGameEventsController::SyncGameEvent(const GameEvent& record) {
    auto* events = Events();
    if (!events) return;
    const auto& id = record.Id;
    const bool inProgress = record.ActiveState == GameEvent::State::InProgress;
    if (FindButton(id)) {
        if (inProgress) return;
        HideAndDestroy(_eventButtons, id);
        HideAndDestroy(_eventStoreButtons, id);
        return;
    }
    // A store button of an event without an event button leaves with its event too.
    if (FindStoreButton(id) && !inProgress) {
        HideAndDestroy(_eventStoreButtons, id);
        return;
    }
    if (!Shows(record, *events)) return;
    if (events->IsEventSupportElement(id, GameEventElementType::HudButton) &&
        events->IsEventElementAvailable(id, GameEventElementType::HudButton))
        if (auto* button = CreateActiveGameEventButton(id)) {
            // Hidden first so that Show animates the button in from the hidden state.
            button->HideImmediate();
            button->Show();
        }
    // A store button can already stand here when the event button was not available earlier.
    // Without this test CreateButton would throw DuplicateKeyException.
    if (!FindStoreButton(id) && events->IsEventSupportElement(id, GameEventElementType::HudStoreButton) &&
        events->IsEventElementAvailable(id, GameEventElementType::HudStoreButton))
        if (auto* button = CreateActiveGameEventStoreButton(id)) {
            button->HideImmediate();
            button->Show();
        }
}

void ActiveGameEventsController::OnProgressChanged(const GameEvent& record) {
    auto* events = Events();
    auto* button = FindButton(record.Id);
    // Needs a visible button to point at, and stops for good once the controller reports the claim
    // tutorial as completed.
    if (!events || !button || events->IsClaimFirstRewardTutorialCompleted()) return;
    // Until the pass screen's claim tutorial is done, the player is shown the event's button.
    auto* scheduler = dynamic_cast<IngameActionsScheduler*>(GameFlowLinks::Actions());
    if (!scheduler) return;
    // Its overlay goes with it once the button is touched.
    scheduler->AddAction(std::make_shared<OpenEventPassScreenTutorialAction>(dynamic_cast<Wendax::UI::WenButton*>(button->_button.Get()),
                                                                             IngameLocationType::Map | IngameLocationType::EventHouse));
}

// Points flight.

std::vector<Platform::Tweening::BezierSegment> GameEventProgressFeedbacksController::FlightPath(float a, float b, float z, float amplitude,
                                                                                                 float curveCoeff) {
    // Two Bézier segments form an arch from the origin, where Play has brought the token, to (a,
    // b, z). With a = 4, b = 2, amplitude = 1 and k = 0.5 the peak is (2, 3); the first segment's
    // controls are (0, 2.5) and (1, 3), the second's (4, 3) and (4, 2.5).
    const float k = curveCoeff;
    const float middle = a * 0.5f;
    // The peak lies an amplitude above the higher of start and target. For b = -2 and amplitude 1
    // it is 1, so the token still rises before it drops.
    const float top = amplitude + std::max(b, 0.0f);
    // The controls on either side of the peak share its height, so the curve runs level through it
    // and the two segments join without a kink.
    return {{.End = {middle, top, 0}, .OutControl = {0, std::max(b, 0.0f) + amplitude * k, 0}, .InControl = {middle * (1 - k), top, 0}},
            {.End = {a, b, z}, .OutControl = {middle + a * k, top, 0}, .InControl = {a, b + k * (top - b), 0}}};
}

void GameEventProgressFeedbacksController::DeferredStart() {
    auto* events = Events();
    if (!events) return;
    Platform::ObjectRef<GameEventProgressFeedbacksController> self(this);
    _feedback = events->EventProgressChangedWithFeedback().Subscribe([self](const GameEvent& record, std::int32_t, Platform::Vector3 source) {
        if (auto* me = self.Get()) me->Play(record, source);
    });
}

void GameEventProgressFeedbacksController::DeferredOnDestroy() {
    // Finds the flights by the id that Play gives each sequence, so none goes on animating for a
    // destroyed component.
    Tweens::Kill(this);
    _feedback.Reset();
}

// Looks for the button through the ActiveGameEventsController on the same game object. Without a
// button, a controller or a loaded token there is no flight, and so none of its closing steps.
// Earlier flights are not stopped, so several tokens can be in the air together.
void GameEventProgressFeedbacksController::Play(const GameEvent& record, Platform::Vector3 source) {
    auto* buttons = GetGameObject().GetComponent<ActiveGameEventsController>();
    auto* button = buttons ? buttons->FindButton(record.Id) : nullptr;
    auto* events = Events();
    if (!button || !events) return;
    auto* token = InstantiateView(events->GetEventResourceView3D(record.Id), GetTransform(), "point token", record.Id);
    if (!token) return;
    token->GetTransform().SetPosition(source);
    token->GetTransform().SetLocalScale(Uniform(0));
    // Read once, before the flight; the token heads for this spot even if the button moves
    // meanwhile.
    const auto target = button->GetTransform().Position();
    const Platform::ObjectRef<Platform::GameObject> tokenRef(token);
    const Platform::ObjectRef<ActiveGameEventButton> buttonRef(button);
    // The token can be destroyed while the sequence runs, so the accessors resolve it on each call
    // and fall back to zero or do nothing.
    auto position = [tokenRef] { return tokenRef ? tokenRef->GetTransform().Position() : Platform::Vector3::zero; };
    auto setPosition = [tokenRef](Platform::Vector3 value) {
        if (auto* object = tokenRef.Get()) object->GetTransform().SetPosition(value);
    };
    auto scaleTo = [tokenRef](float scale, float duration) {
        return Tweens::To<float>([tokenRef] { return tokenRef ? tokenRef->GetTransform().LocalScale().x : 0.0f; },
                                 [tokenRef](float value) {
                                     if (auto* object = tokenRef.Get()) object->GetTransform().SetLocalScale(Uniform(value));
                                 },
                                 scale, duration);
    };
    auto sequence = Tweens::CreateSequence();
    // Appended steps run one after another, joined ones alongside the step before. The token grows
    // from 0 to 1 while moving from the source to the centre at (0, 0, source.z), waits, then
    // flies along the arch while shrinking to 0.3.
    sequence.Append(Tweens::To<Platform::Vector3>(position, setPosition, {0, 0, source.z}, _appearanceDuration))
        .Join(scaleTo(1, _appearanceDuration).SetEase(Ease::OutBack))
        .AppendInterval(_flyDelay)
        .Append(Platform::Tweening::BezierPathTween::To(position, setPosition,
                                                        FlightPath(target.x, target.y, source.z, _flyAmplitude, _flyCurveCoeff),
                                                        _flyDuration)
                    .SetEase(Ease::InSine))
        .Join(scaleTo(0.3f, _flyDuration))
        .AppendCallback([tokenRef, buttonRef, id = record.Id] {
            if (auto* object = tokenRef.Get()) {
                object->SetActive(false);
                Platform::Object::Destroy(object);
            }
            auto* controller = Events();
            // The record is looked up again by its copied id, because the reference passed to Play
            // need not be valid by now and the event may have gone. Raising the change here ties
            // its listeners to the token's arrival rather than its start.
            if (const auto* still = controller ? controller->FindEvent(id) : nullptr) controller->RaiseEventProgressChanged(*still);
            if (auto* hudButton = buttonRef.Get()) hudButton->Bounce();
        });
    sequence.SetUpdate(true).SetId(this);
}

// Location.

ActiveGameEventControlView::~ActiveGameEventControlView() {
    // Covers a view destroyed without OnDestroy. When OnDestroy did run it has reset the pointer,
    // so the timer is not disposed of twice.
    if (_timer) _timer->Dispose();
}

void ActiveGameEventControlView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_progressFill);
    remap.Remap(_progressValue);
    remap.Remap(_timerView);
}

void ActiveGameEventControlView::OnDestroy() {
    if (_timer) _timer->Dispose();
    _timer.reset();
}

void ActiveGameEventControlView::Initialize(const std::string& eventId, bool timerEnabled) {
    _eventId = eventId;
    _timerEnabled = timerEnabled;
    auto* events = Events();
    const auto* level = events ? events->GetEventLevelSettings(eventId) : nullptr;
    // Set before UpdateProgress, which uses the scene name as its key into the save. An event
    // without level settings leaves it empty and shows 0%.
    _levelScene = level ? level->levelScene : std::string();
    UpdateProgress();
    auto* view = _timerView.Get();
    if (!view) return;
    if (!timerEnabled || !events) {
        view->GetGameObject().SetActive(false);
        return;
    }
    // Initialize can run again on the same view, so the earlier countdown is stopped before its
    // owner is replaced.
    if (_timer) _timer->Dispose();
    _timer = StartCountdown(*view, events->GetEventEndTime(eventId));
}

void ActiveGameEventControlView::UpdateProgress() {
    auto* save = GameSaveData::Instance();
    SetProgress(save && !_levelScene.empty() ? save->GetHouseDataOrEmptyData(_levelScene).HouseLevelData.PlayData.LevelProgress : 0.0f);
}

void ActiveGameEventControlView::SetProgress(float value) {
    // NaN and negative input become 0 and anything above 1 becomes 1, so the bar and the text are
    // drawn from the same value in range.
    _progress = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
    if (auto* fill = _progressFill.Get()) fill->SetFill(_progress);
    if (auto* text = _progressValue.Get()) text->SetText(EventProgressPercentText(_progress));
}

void ActiveGameEventControl::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_layoutElement);
    remap.Remap(_button);
}

void ActiveGameEventControl::SetRootScale(float scale) {
    if (auto* root = _root.Get()) root->GetTransform().SetLocalScale(Uniform(scale));
}

// Returns the first match in the controller's order. An empty `except` rules nothing out, as at
// start-up. Callers use the record at once or copy its id rather than keep the pointer.
const GameEvent* ActiveGameEventControl::NextEvent(const std::string& except) const {
    auto* events = Events();
    if (!events) return nullptr;
    for (const auto& record : events->ActiveEvents())
        if (record.Id != except && events->IsEventActive(record.Id) &&
            events->IsEventSupportElement(record.Id, GameEventElementType::HudLocationButton))
            return &record;
    return nullptr;
}

void ActiveGameEventControl::DeferredAwake() {
    // A HUD template's control stays as it is built; its copies wake in the shown HUD.
    if (!GetGameObject().ActiveInHierarchy()) return;
    // The control begins hidden and still subscribes, so it can appear later when an event starts,
    // even if none is active now.
    HideImmediate();
    auto* events = Events();
    if (!events) return;
    Platform::ObjectRef<ActiveGameEventControl> self(this);
    _subscriptions.push_back(events->EventStateChanged().Subscribe([self](const GameEvent& record) {
        if (auto* me = self.Get()) me->OnStateChanged(record);
    }));
    _subscriptions.push_back(events->EventProgressSynced().Subscribe([self](const GameEventsController&, const GameEvent& record) {
        auto* me = self.Get();
        // Progress of other events is ignored, as the view shows only the current one.
        if (!me || record.Id != me->_eventId) return;
        if (auto* view = me->_view.Get()) view->UpdateProgress();
    }));
    if (auto* button = _button.Get())
        _subscriptions.push_back(button->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->OpenEventLevel();
        }));
    if (const auto* first = NextEvent({})) {
        Initialize(*first);
        ShowImmediate();
    }
}

void ActiveGameEventControl::DeferredOnDestroy() {
    Tweens::Kill(this);
    _subscriptions.clear();
}

void ActiveGameEventControl::Initialize(const GameEvent& gameEvent) {
    // The id is taken over before the view is built, so the control follows the event's state and
    // opens its level even if the view does not load.
    _eventId = gameEvent.Id;
    // One view at a time: the previous event's goes.
    DestroyObject(_view.Get());
    _view = {};
    auto* events = Events();
    auto* root = _root.Get();
    if (!events || !root) return;
    auto* object = InstantiateView(events->GetEventHudLevelControl(gameEvent.Id), root->GetTransform(), "HUD level control", gameEvent.Id);
    auto* view = object ? object->GetComponent<ActiveGameEventControlView>() : nullptr;
    if (object && !view) Console::LogError("Game events: the HUD level control of '" + gameEvent.Id + "' has no ActiveGameEventControlView.");
    if (!view) return;
    _view = view;
    view->Initialize(gameEvent.Id, true);
}

void ActiveGameEventControl::ShowImmediate() {
    // A show or hide animation still running would go on writing the scale after it is set here.
    Tweens::Kill(this);
    GetGameObject().SetActive(true);
    if (auto* layout = _layoutElement.Get()) layout->ShowImmediate();
    SetRootScale(1);
}

void ActiveGameEventControl::HideImmediate() {
    Tweens::Kill(this);
    GetGameObject().SetActive(false);
    if (auto* layout = _layoutElement.Get()) layout->HideImmediate();
    SetRootScale(0);
}

namespace {

Platform::Tweening::Tween RootScaleTo(const Platform::ObjectRef<Platform::RectTransform>& root, float scale, float duration) {
    return Tweens::To<float>([root] { return root ? root->GetTransform().LocalScale().x : 0.0f; },
                             [root](float value) {
                                 if (auto* rect = root.Get()) rect->GetTransform().SetLocalScale(Uniform(value));
                             },
                             scale, duration);
}

}  // namespace

// Opens the space in the layout first and grows the root from its current scale once that is done.
// Without a layout element the growth starts immediately.
void ActiveGameEventControl::Show() {
    Tweens::Kill(this);
    GetGameObject().SetActive(true);
    Platform::ObjectRef<ActiveGameEventControl> self(this);
    auto grown = [self] {
        auto* me = self.Get();
        if (!me) return;
        RootScaleTo(me->_root, 1, AnimationDuration).SetEase(Ease::OutBack).SetUpdate(true).SetId(me);
    };
    if (auto* layout = _layoutElement.Get())
        layout->Show(grown);
    else
        grown();
}

// Mirrors Show: the root shrinks first, then the layout closes its space, and only then does the
// callback run. If the control is gone when the shrinking ends, the callback is not called.
void ActiveGameEventControl::Hide(std::function<void()> callback) {
    Tweens::Kill(this);
    Platform::ObjectRef<ActiveGameEventControl> self(this);
    RootScaleTo(_root, 0, AnimationDuration)
        .SetEase(Ease::InBack)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([self, callback = std::move(callback)] {
            auto* me = self.Get();
            if (!me) return;
            auto done = [self, callback] {
                // Deactivation must come before the callback, because OnStateChanged passes one
                // that calls Show; in the other order the control just shown would be switched off
                // again.
                if (auto* control = self.Get()) control->GetGameObject().SetActive(false);
                if (callback) callback();
            };
            if (auto* layout = me->_layoutElement.Get())
                layout->Hide(done);
            else
                done();
        });
}

void ActiveGameEventControl::OpenEventLevel() {
    auto* events = Events();
    const auto* record = events && !_eventId.empty() ? events->FindEvent(_eventId) : nullptr;
    if (record) events->TryOpenEventLevel(*record, "event_hud_control", PlayerScene(*this));
}

void ActiveGameEventControl::OnStateChanged(const GameEvent& record) {
    auto* events = Events();
    if (!events) return;
    if (!_eventId.empty()) {
        // While an event is on display, only its own departure from InProgress matters; starts of
        // other events wait until NextEvent picks them up.
        if (record.Id != _eventId || record.ActiveState == GameEvent::State::InProgress) return;
        const auto* next = NextEvent(_eventId);
        const std::string nextId = next ? next->Id : std::string();
        // Switched before the hide animation ends, so a further signal about the old event is no
        // longer taken for the current one. If A ends while B is active, the id becomes B at once,
        // A's view shrinks away, then B's is built and shown.
        _eventId = nextId;
        Platform::ObjectRef<ActiveGameEventControl> self(this);
        Hide([self, nextId] {
            auto* me = self.Get();
            auto* controller = Events();
            // The id is resolved again after the animation, since the next event may itself have
            // ended by then.
            const auto* nextRecord = controller && !nextId.empty() ? controller->FindEvent(nextId) : nullptr;
            if (!me) return;
            if (!nextRecord) {
                // Nothing to move on to: its view goes with it.
                DestroyObject(me->_view.Get());
                me->_view = {};
                return;
            }
            me->Initialize(*nextRecord);
            me->Show();
        });
        return;
    }
    // Reached only when no event is on display, so the newcomer can be shown without hiding
    // anything first.
    if (events->IsEventActive(record.Id) && events->IsEventSupportElement(record.Id, GameEventElementType::HudLocationButton)) {
        Initialize(record);
        Show();
    }
}

GameEventLocationTimerControl::~GameEventLocationTimerControl() {
    if (_timer) _timer->Dispose();
}

void GameEventLocationTimerControl::Start() {
    auto* events = Events();
    if (!events) return;
    // The event is found from the name of the scene this control lies in. In a scene that belongs
    // to no event, or without a text view, no timer is created.
    _eventId = events->GetEventIdForLevelScene(GetGameObject().GetScene().Name());
    auto* view = _textTimer.Get();
    if (_eventId.empty() || !events->FindEvent(_eventId) || !view) return;
    _timer = StartCountdown(*view, events->GetEventEndTime(_eventId));
}

void GameEventLocationTimerControl::OnDestroy() {
    // Disposed of before the reset, and left null so that the destructor has nothing more to do.
    if (_timer) _timer->Dispose();
    _timer.reset();
}

void GameEventHouseProgress::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_fill);
    remap.Remap(_progressValue);
}

void GameEventHouseProgress::OnDestroy() { Tweens::Kill(this); }

void GameEventHouseProgress::SetProgressValue(float value) {
    _progress = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
    if (auto* fill = _fill.Get()) fill->SetFill(_progress);
    if (auto* text = _progressValue.Get()) text->SetText(EventProgressPercentText(_progress));
}

void GameEventHouseProgress::SetProgressImmediate(float progress, std::int32_t) {
    // Stops a running SetProgress animation, whose next step would otherwise overwrite the value
    // set here.
    Tweens::Kill(this);
    SetProgressValue(progress);
}

void GameEventHouseProgress::SetProgress(float progress, std::int32_t) {
    Tweens::Kill(this);
    Platform::ObjectRef<GameEventHouseProgress> self(this);
    // Starts from the value now shown, so a new target during an animation continues smoothly:
    // interrupted at 0.5 on the way to 0.8, a call with 0.9 runs from 0.5 to 0.9. The target is
    // not clamped here, but SetProgressValue clamps each step.
    Tweens::Virtual<float>(std::max(_progress, 0.0f), progress, _animationDuration,
                           [self](float value) {
                               if (auto* me = self.Get()) me->SetProgressValue(value);
                           })
        .SetUpdate(true)
        .SetId(this);
}

}  // namespace Game
