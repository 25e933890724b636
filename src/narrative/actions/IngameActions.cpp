/*
 * Action kinds for the in-game queue that open a screen, point at a control, focus the map or run
 * a tutorial. Execute starts the work and a later trigger, such as a closed screen, a click or a
 * contest report, calls SetCompleted. Screens, map and save are taken from the current
 * NarrativeEnvironment when they are needed, and where a screen or the map is absent the action
 * logs it and completes, so that the queue is not held. InputHoldingAction gives back the input it
 * switched off both on completion and on drop. RegisterIngameActionKinds ties the names used by
 * requests to these kinds.
 */
#include "narrative/actions/IngameActions.h"

#include <utility>

#include "map/MapObjectsController.h"
#include "narrative/TutorialController.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/story/NarrativeActionStep.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "narrative/story/NarrativeMap.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

NarrativeEnvironment& Environment() { return NarrativeEnvironment::Current(); }


/// An opener over one of the environment's screen functions.
template <class F, class... Args>
ScreenIngameAction::Opener Through(F NarrativeEnvironment::*screen, Args... args) {
    // The arguments are copied into the opener, while the screen function is looked up only when
    // the action runs, so one assigned after the action was created is still found. An empty
    // function returns false, which tells Execute that nothing was opened and that closed will not
    // be called.
    return [screen, args...](std::function<void()> closed) {
        auto& open = Environment().*screen;
        if (!open) return false;
        open(args..., std::move(closed));
        return true;
    };
}

}  // namespace

// OnClosed runs only when a screen was really opened and then closed; the fallback at the end
// completes without it. An EnergyTutorialAction whose popup is absent therefore leaves the save's
// counter as it was.
void ScreenIngameAction::Execute() {
    auto closed = [this, alive = std::weak_ptr<bool>(_alive)] {
        // The screen may close after the action was destroyed or force-completed. The weak flag is
        // tested first, because IsCompleted reads the action itself; the second test keeps
        // Completed from being raised twice.
        if (alive.expired() || IsCompleted()) return;
        OnClosed();
        SetCompleted();
    };
    if (_open && _open(closed)) return;
    Platform::Console::LogWarning("In-game action " + _name + ": its screen is not there; it completes.");
    SetCompleted();
}

// The level goes to the opener for the popup and is also kept for the log line in OnClosed.
AdsInformationTutorialAction::AdsInformationTutorialAction(std::int32_t targetLevel)
    : ScreenIngameAction("AdsInformationTutorialAction", IngameLocationType::Map, -16,
                         Through(&NarrativeEnvironment::OpenAdsInformationPopup, targetLevel)),
      _targetLevel(targetLevel) {}

void AdsInformationTutorialAction::OnClosed() {
    Platform::Console::Log("Ads information popup shown for level " + std::to_string(_targetLevel));
}

EnergyTutorialAction::EnergyTutorialAction(std::int32_t unlimitedMinutes)
    : ScreenIngameAction("EnergyTutorialAction", IngameLocationType::Map, 16,
                         Through(&NarrativeEnvironment::OpenEnergyTutorialPopup, unlimitedMinutes)) {}

// The step is tracked before the popup is tried, so it is sent even when no popup opens.
void EnergyTutorialAction::Execute() {
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep("260_get_energy");
    ScreenIngameAction::Execute();
}

void EnergyTutorialAction::OnClosed() {
    if (auto* save = Environment().GetSave()) ++save->EnergySaveData.FreeUnlimitedEnergyCount;
}

// Screen 0 is the start screen's name and any other number gives the complete one. Through takes
// its copy of eventId while the base is being built, before the member initializer moves the
// string away; the same order matters in the constructors below that pass an id to Through.
GameEventScreenAction::GameEventScreenAction(std::int32_t screen, std::string eventId)
    : ScreenIngameAction(screen == 0 ? "GameEventStartAction" : "GameEventCompleteAction", IngameLocationType::Map, 0,
                         Through(&NarrativeEnvironment::ShowEventScreen, screen, eventId)),
      _screen(screen),
      _eventId(std::move(eventId)) {}

// The start and complete screens of one event are different actions, so both can be queued
// together.
bool GameEventScreenAction::Equals(const IngameAction& other) const {
    const auto* event = dynamic_cast<const GameEventScreenAction*>(&other);
    return event && event->_screen == _screen && event->_eventId == _eventId;
}

IngameHousePutUpOnAuctionAction::IngameHousePutUpOnAuctionAction(std::string houseId)
    : ScreenIngameAction("IngameHousePutUpOnAuctionAction", IngameLocationType::Map, 0,
                         Through(&NarrativeEnvironment::OpenHouseWaitingOfferScreen, houseId)),
      _houseId(std::move(houseId)) {}

StoreBundleOfferAction::StoreBundleOfferAction(std::string offerId, IngameLocationType supportedLocation, std::int32_t priority)
    : ScreenIngameAction("StoreBundleOfferAction", supportedLocation, priority,
                         Through(&NarrativeEnvironment::OpenBundleOfferScreen, offerId)),
      _offerId(std::move(offerId)) {}

// Only the offer counts: two actions for the same offer are equal even when their locations or
// priorities differ.
bool StoreBundleOfferAction::Equals(const IngameAction& other) const {
    const auto* offer = dynamic_cast<const StoreBundleOfferAction*>(&other);
    return offer && offer->_offerId == _offerId;
}

// --- kinds that hold input ---

void InputHoldingAction::SwitchInputOff() {
    InputsHelper::SetInputsEnabled(InputType::All, false);
    _inputOff = true;
}

// The exchange clears the flag as it reads it, so a second call does nothing, and an action that
// never switched input off does not switch it on for somebody else.
void InputHoldingAction::RestoreInput() {
    if (!std::exchange(_inputOff, false)) return;
    InputsHelper::SetInputsEnabled(InputType::All, true);
}

// The callback may hold a bare this, because SetCompleted and Dropped both kill the tween. There
// is one _delay, so a second Delay would replace the handle by which the first could be killed.
void InputHoldingAction::Delay(float seconds, std::function<void()> done) {
    _delay = Platform::Tweening::Tweens::DelayedCall(seconds, std::move(done), true);
    // The tag lets the queue kill the tween by its own id. An action that no queue has taken
    // leaves it untagged.
    if (Scheduler()) _delay.SetId(Platform::Tweening::TweenId(Scheduler()));
}

// The delay is killed and input restored before Completed is raised, so a listener that switches
// input off in its turn is not undone by this action.
void InputHoldingAction::SetCompleted() {
    _delay.Kill();
    RestoreInput();
    IngameAction::SetCompleted();
}

// The same clean-up as SetCompleted, but Completed is not raised, so the request's callback does
// not run for a dropped action.
void InputHoldingAction::Dropped() {
    _delay.Kill();
    RestoreInput();
}

// --- the event pass screen ---

GameEventPassScreenAction::GameEventPassScreenAction(std::string eventId, IngameLocationType supportedLocation)
    : InputHoldingAction(supportedLocation), _eventId(std::move(eventId)) {}

bool GameEventPassScreenAction::Equals(const IngameAction& other) const {
    const auto* pass = dynamic_cast<const GameEventPassScreenAction*>(&other);
    return pass && pass->_eventId == _eventId;
}

// Input is off only during the half second before the screen. It is restored before the screen
// function is called, so the screen opens with input on, and the RestoreInput inside SetCompleted
// then finds nothing left to do.
void GameEventPassScreenAction::Execute() {
    SwitchInputOff();
    Delay(0.5f, [this] {
        RestoreInput();
        auto& show = Environment().ShowEventScreen;
        // The function is checked after the delay, not before it, so what counts is the
        // environment at the moment of opening.
        if (!show) {
            Platform::Console::LogWarning("In-game action GameEventPassScreenAction: no event screen; it completes.");
            return SetCompleted();
        }
        show(2, _eventId, [this] {
            // The action may have been force-completed while the screen was open; completing again
            // would raise Completed a second time.
            if (!IsCompleted()) SetCompleted();
        });
    });
}

// --- hints on a control ---

ButtonTutorialAction::ButtonTutorialAction(Wendax::UI::WenButton* button, Options options)
    : ButtonTutorialAction(button ? &button->GetGameObject() : nullptr, std::move(options)) {
    // The click is listened to from construction, not from Execute, so a click made while the
    // action still waits for its turn already completes it. A null button leaves both the target
    // and the listener out, and Execute then takes the branch for a control that is gone.
    if (button) Listen(button->OnClick().Subscribe([this] { SetCompleted(); }));
}

ButtonTutorialAction::ButtonTutorialAction(Platform::GameObject* target, Options options)
    : IngameAction(options.Locations), _target(target), _options(std::move(options)) {}

// Only shows the hint; completion comes from the click listener or from ForceComplete. With
// WaitWhenTargetGone and no control the action stays open and shows nothing.
void ButtonTutorialAction::Execute() {
    auto* target = Target();
    if (!target) {
        if (_options.WaitWhenTargetGone) {
            Platform::Console::LogWarning("In-game action " + _options.Name + ": its control is gone; it waits for the location to change.");
            return;
        }
        // Waiting for a tap on a control that is gone would hold the queue.
        Platform::Console::LogWarning("In-game action " + _options.Name + ": its control is gone; it completes.");
        return SetCompleted();
    }
    auto* tutorials = GameFlowLinks::Tutorials();
    // Hints left by an earlier action are hidden first; doing it after the calls below would hide
    // the new ones.
    if (tutorials) tutorials->HideAll();
    auto& at = target->GetTransform();
    // The shade and hand are reached through the concrete controller, as the tutorial link alone
    // does not give access to them. With another implementation no hint is drawn, but the action
    // still waits for its click.
    if (auto* overlay = dynamic_cast<TutorialController*>(tutorials)) {
        if (auto* shade = overlay->Shade(); shade && _options.Shade) shade->ShowBindedToRectTransform(&at, true, 0.0f);
        if (auto* click = overlay->Click()) {
            // A target with a RectTransform is placed as a UI element, and any other as an object
            // of the scene.
            if (target->GetComponent<Platform::RectTransform>())
                click->ShowBindedToUiObject(&at, _options.Offset, true, 0.0f);
            else
                click->ShowBindedToObject(&at, _options.Offset, true, 0.0f);
        }
    }
    Platform::Console::Log("Tutorial hint: " + _options.Name + " on " + target->Name());
    if (!_options.AnalyticsEventName.empty()) Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(_options.AnalyticsEventName);
}

// Hints are hidden before Completed is raised, so a hint that a listener shows in response stays
// up.
void ButtonTutorialAction::SetCompleted() {
    if (_options.HideOnComplete)
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    _click = {};
    IngameAction::SetCompleted();
}

// A button that is gone does not complete this action: it waits for the location to change.
// RequiredScreens is 0, so it tolerates no open screen that is not ignored.
HouseOutfitTutorialAction::HouseOutfitTutorialAction(Wendax::UI::WenButton* exteriorButton, IngameLocationType supportedLocation,
                                                     std::int32_t priority)
    : ButtonTutorialAction(exteriorButton, {.Name = "HouseOutfitTutorialAction",
                                            .Locations = supportedLocation,
                                            .Priority = priority,
                                            .RequiredScreens = 0,
                                            .AnalyticsEventName = TutorialStep,
                                            .WaitWhenTargetGone = true}) {}

// The room's own object is handed to the base, but Target is overridden to point at the pin. There
// is no shade, only the hand, shifted 30 units down, and a click on the pin completes the action.
HouseRoomPinClickTutorialAction::HouseRoomPinClickTutorialAction(HomeRoom* homeRoom, std::string analyticsEventName,
                                                                 IngameLocationType supportedLocation)
    : ButtonTutorialAction(homeRoom ? &homeRoom->GetGameObject() : nullptr, {.Name = "HouseRoomPinClickTutorialAction",
                                                                             .Locations = supportedLocation,
                                                                             .Offset = {0.0f, -30.0f, 0.0f},
                                                                             .Shade = false,
                                                                             .AnalyticsEventName = std::move(analyticsEventName)}),
      _room(homeRoom) {
    if (homeRoom) Listen(homeRoom->OnPinClicked().Subscribe([this](HomeRoom&) { SetCompleted(); }));
}

Platform::GameObject* HouseRoomPinClickTutorialAction::Target() const {
    // In a level with a HUD the pin's object is the root of the pin the level canvas draws.
    auto* room = _room.Get();
    // The pin is asked for at each call, so one the room gets after construction is still found. A
    // room that is gone or has no pin gives null, which Execute treats as a control that is gone.
    auto* pin = room ? room->Pin() : nullptr;
    return pin ? &pin->GetGameObject() : nullptr;
}

OpenEventPassScreenTutorialAction::OpenEventPassScreenTutorialAction(Wendax::UI::WenButton* eventButton, IngameLocationType supportedLocation)
    : ButtonTutorialAction(eventButton, {.Name = "OpenEventPassScreenTutorialAction", .Locations = supportedLocation, .HideOnComplete = true}) {}

// --- the map camera ---

IngameChangeObjectStateAction::IngameChangeObjectStateAction(std::string objectId, Mode mode)
    : InputHoldingAction(IngameLocationType::Map), _objectId(std::move(objectId)), _mode(mode) {}

std::string IngameChangeObjectStateAction::Name() const {
    switch (_mode) {
        case Mode::Unlock: return "IngameUnlockObjectAction";
        case Mode::AddMission: return "IngameAddMissionAction";
        default: return "IngameChangeObjectStateAction";
    }
}

// Three stages: the camera moves to the object, the object's new state is applied, and after a
// short wait the action completes. The map is needed at the start, so without one the action
// completes before any input is touched.
void IngameChangeObjectStateAction::Execute() {
    auto* map = Environment().GetMap();
    if (!map) {
        Platform::Console::LogWarning("In-game action " + Name() + " (" + _objectId + "): no map screen; it completes.");
        return SetCompleted();
    }
    // Only ChangeState holds all input, until SetCompleted or Dropped gives it back. The other
    // modes hold just the map camera's, which returns as soon as the focus ends.
    if (_mode == Mode::ChangeState) SwitchInputOff();
    map->SetCameraInputEnabled(false);
    map->FocusOn(_objectId, [this, alive = std::weak_ptr<bool>(_alive)] {
        // The focus can end after the action is gone or already completed; going on would start a
        // delay for a finished action.
        if (alive.expired() || IsCompleted()) return;
        float wait = 0.5f;
        // The map is fetched again because its screen may have closed during the focus. The wait
        // and the completion follow even then.
        if (auto* shown = Environment().GetMap()) {
            shown->SetCameraInputEnabled(true);
            if (_mode != Mode::AddMission) shown->ApplyObjectState(_objectId);
        }
        // The wait is 1.0 s when a ChangeState object is completed and 0.5 s otherwise: Unlock on
        // a completed object still waits 0.5 s.
        if (_mode == Mode::ChangeState)
            if (auto* objects = Environment().GetMapObjects(); objects && objects->IsObjectCompleted(_objectId)) wait = 1.0f;
        Delay(wait, [this] { SetCompleted(); });
    });
}

// --- the contests ---

LiveOpsTutorialAction::LiveOpsTutorialAction(std::int32_t tutorial, std::function<void()> started, std::int32_t slot)
    : IngameAction(IngameLocationType::Map), _tutorial(tutorial), _started(std::move(started)), _slot(slot) {
    // Subscribing at construction means a tutorial reported before this action's turn is still
    // noticed. When the environment has no such function _subscription stays empty, which Execute
    // checks.
    if (auto& subscribe = Environment().SubscribeContestsTutorial) _subscription = subscribe(_tutorial, [this] { Done(); });
}

// The slot is not compared: results tutorials for slots 1 and 2 are equal.
bool LiveOpsTutorialAction::Equals(const IngameAction& other) const {
    const auto* tutorial = dynamic_cast<const LiveOpsTutorialAction*>(&other);
    return tutorial && tutorial->_tutorial == _tutorial;
}

void LiveOpsTutorialAction::Execute() {
    // Without a subscription nothing would call Done, so waiting would hold the queue.
    if (!_subscription) {
        Platform::Console::LogWarning("In-game action " + Name() + ": the contests do not report their tutorial; it completes.");
        return SetCompleted();
    }
    // For a tutorial other than 0 the started callback does the showing; this action only waits
    // for the report that calls Done.
    if (_tutorial != 0) {
        if (_started) _started();
        return;
    }
    InputsHelper::SetInputsEnabled(InputType::Map, false);
    auto& panelOf = Environment().ContestSlotPanel;
    auto* panel = panelOf ? panelOf(_slot) : nullptr;
    auto* overlay = dynamic_cast<TutorialController*>(GameFlowLinks::Tutorials());
    if (!panel || !overlay) {
        Platform::Console::LogWarning("In-game action LiveOpsCheckResultsAction: no panel of slot " + std::to_string(_slot) + " to point at.");
        return;
    }
    auto& at = panel->GetTransform();
    if (auto* shade = overlay->Shade()) shade->ShowBindedToRectTransform(&at, true, ShadeDelay);
    // Half the panel's width on screen scale, used as the hand's x offset: a width of 200 at scale
    // 0.5 gives 200 * 0.5 * 0.5 = 50.
    const float halfWidth = panel->GetRect().width * at.LossyScale().x * 0.5f;
    if (auto* click = overlay->Click()) click->ShowBindedToUiObject(&at, {halfWidth, 0.0f, 0.0f}, true, HandDelay);
}

// Runs when the contests report the tutorial. The save flag is cleared before Completed is raised,
// so listeners already see the tutorial as done; a report that comes after completion changes
// nothing.
void LiveOpsTutorialAction::Done() {
    if (IsCompleted()) return;
    if (auto* save = Environment().GetSave()) {
        if (_tutorial == 0) save->Tutorials().ShowLiveOpsCheckResultsTutorial = false;
        else save->Tutorials().ShowLiveOpsTutorial = false;
    }
    if (_tutorial == 0) {
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
        InputsHelper::SetInputsEnabled(InputType::All, true);
    }
    _subscription.reset();
    SetCompleted();
}

// --- the vote tutorial ---

void VoteVariantsTutorialAction::Execute() {
    auto& environment = Environment();
    auto* map = environment.GetMap();
    auto* save = environment.GetSave();
    // Settings are looked up only when map and save exist; a null here joins the other absences in
    // one warning.
    const auto* settings = map && save ? GameSettings::Instance() : nullptr;
    if (!map || !save || !settings || !environment.OpenDialogs) {
        Platform::Console::LogWarning("In-game action VoteVariantsTutorialAction: no map screen or save; it completes.");
        return SetCompleted();
    }
    auto step = std::make_shared<NarrativeActionDialogsStep>(&settings->NarrativeSettings().VoteVariantsTutorial, nullptr);
    // Subscribed before OpenDialogs, so a step that completes during that call is heard too.
    step->Completed().SubscribeForever([this, alive = std::weak_ptr<bool>(_alive)](NarrativeActionStep&) {
        if (alive.expired()) return;
        auto* shown = Environment().GetMap();
        if (!shown) return SetCompleted();
        shown->ShowVoteButtonTutorial([this, alive] {
            if (alive.expired()) return;
            if (auto* data = Environment().GetSave()) data->Tutorials().ShowVoteVariantsTutorial = false;
            SetCompleted();
        });
    });
    environment.OpenDialogs(step);
}

// --- the names requests use ---

void RegisterIngameActionKinds(IngameActionsScheduler& scheduler) {
    using Request = IngameActionRequest;
    // Adds the request's Completed to a new action. Only the callback is copied, so the request
    // need not outlive the call. The factories capture this helper by value because they are kept
    // after the registering function returns.
    auto withCallbacks = [](std::shared_ptr<IngameAction> action, const Request& request) {
        if (request.Completed) action->Completed().SubscribeForever([done = request.Completed](IngameAction&) { done(); });
        return action;
    };
    // Location and priority are fixed by this kind; of the request only Argument, the unlimited
    // minutes, and Completed are read.
    scheduler.RegisterKind("EnergyTutorialAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<EnergyTutorialAction>(r.Argument), r);
    });
    scheduler.RegisterKind("AdsInformationTutorialAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<AdsInformationTutorialAction>(r.Argument), r);
    });
    scheduler.RegisterKind("VoteVariantsTutorialAction",
                           [withCallbacks](const Request& r) { return withCallbacks(std::make_shared<VoteVariantsTutorialAction>(), r); });
    scheduler.RegisterKind("LiveOpsTutorialAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<LiveOpsTutorialAction>(1, r.Started), r);
    });
    // The same class as the kind above, told apart by its first argument: 0 points at a contest
    // panel, whose slot is the request's Argument, while 1 only runs Started and waits.
    scheduler.RegisterKind("LiveOpsCheckResultsAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<LiveOpsTutorialAction>(0, r.Started, r.Argument), r);
    });
    scheduler.RegisterKind("HouseOutfitTutorialAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<HouseOutfitTutorialAction>(r.Target.As<Wendax::UI::WenButton>(), r.Locations, r.Priority), r);
    });
    // TutorialStep becomes the analytics event name; an empty one sends no event.
    scheduler.RegisterKind("HouseRoomPinClickTutorialAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<HouseRoomPinClickTutorialAction>(r.Target.As<HomeRoom>(), r.TutorialStep, r.Locations), r);
    });
    scheduler.RegisterKind("OpenEventPassScreenTutorialAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<OpenEventPassScreenTutorialAction>(r.Target.As<Wendax::UI::WenButton>(), r.Locations), r);
    });
    scheduler.RegisterKind("IngameChangeObjectStateAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<IngameChangeObjectStateAction>(r.TargetId), r);
    });
    scheduler.RegisterKind("IngameHousePutUpOnAuctionAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<IngameHousePutUpOnAuctionAction>(r.TargetId), r);
    });
    // This kind and the next share a class and differ in the screen number, 0 for start and 1 for
    // complete. The pass screen, number 2, has a class of its own because it holds input first.
    scheduler.RegisterKind("GameEventStartAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<GameEventScreenAction>(0, r.TargetId), r);
    });
    scheduler.RegisterKind("GameEventCompleteAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<GameEventScreenAction>(1, r.TargetId), r);
    });
    scheduler.RegisterKind("GameEventPassScreenAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<GameEventPassScreenAction>(r.TargetId, r.Locations), r);
    });
    scheduler.RegisterKind("StoreBundleOfferAction", [withCallbacks](const Request& r) {
        return withCallbacks(std::make_shared<StoreBundleOfferAction>(r.TargetId, r.Locations, r.Priority), r);
    });
    scheduler.RegisterKind("LiveOpsSlotsStateUpdateAction",
                           [withCallbacks](const Request& r) { return withCallbacks(std::make_shared<LiveOpsSlotsStateUpdateAction>(), r); });
}

}  // namespace Game
