/*
 * Runs the HUD of one level: it wires the buttons on waking, shows and hides elements for stages
 * and level objects, and routes clicks back to stored callbacks or to the running stage. Parts are
 * held by handle and checked at each use, so an absent one turns the operation into a no-op. Parts
 * have to be set before Awake, which subscribes to the buttons present at that moment, and
 * SetLevel has to run before boosters or the key pin can work. Tutorials and mission starts go
 * through a handler set shared by all instances.
 */
#include "game/level/LevelUI.h"

#include "economy/FeedbacksLibrary.h"
#include "economy/Utils.h"
#include "framework/host/UICamera.h"
#include "game/GameHudManager.h"
#include "game/level/AbstractStage.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/ButtonPieces.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/UITweens.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// One handler set for the whole process, not one per HUD. The registration is made on the first
// call and empties the set when the Game layer's state is reset; the lambda needs no capture
// because `handlers` is static.
LevelUIHandlers& Handlers() {
    static LevelUIHandlers handlers;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { handlers = {}; });
    return handlers;
}

// Does nothing while no handler is installed, so callers need not check first.
void HideAllTutorials() {
    if (const auto& hide = Handlers().HideAllTutorials) hide();
}

// Takes null for a missing part, which lets callers toggle optional elements without a check of
// their own.
void SetObjectActive(const Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

template <class T>
void SetObjectActive(const Platform::ObjectRef<T>& reference, bool active) {
    SetObjectActive(reference.Get(), active);
}

/// The hint or skip pair: the free button while the player holds boosters, the rewarded one
/// while he holds none, neither when the stage cannot use one.
void ShowBoosterPair(Wendax::UI::ButtonWithCounter* freeButton, Wendax::UI::ComplexButton* rewardedButton, bool allowed,
                     bool stageCanUse, std::int32_t count) {
    // Permission comes before the stage's state: a forbidden booster hides both buttons and leaves
    // the counter as it was.
    if (!allowed) {
        SetObjectActive(freeButton, false);
        SetObjectActive(rewardedButton, false);
        return;
    }
    // The counter is set before the button is shown, so it never appears with an old number. With
    // a usable stage, a count of 3 shows the free button reading 3, and a count of 0 shows the
    // rewarded one; the two conditions on `count` exclude each other, so both are never on
    // together.
    if (freeButton) freeButton->SetCounter(count);
    SetObjectActive(freeButton, stageCanUse && count > 0);
    SetObjectActive(rewardedButton, stageCanUse && count <= 0);
}

}  // namespace

// The copied handles still name the source's parts until RemapReferences redirects them to the
// copy's own. Members not listed start at their defaults, so the copy has both booster permissions
// on and no level until SetLevel is called. A new part has to be added here, in Parts, in SetParts
// and in RemapReferences; left out here, it would be empty in every copy.
LevelUI::LevelUI(const LevelUI& other)
    : Component(other),
      _levelCanvas(other._levelCanvas),
      _roomStarsProgress(other._roomStarsProgress),
      _renovationTasks(other._renovationTasks),
      _renovationTaskItemsList(other._renovationTaskItemsList),
      _selectorFrom3(other._selectorFrom3),
      _nextButton(other._nextButton),
      _completeButton(other._completeButton),
      _openRedecorCatalogButton(other._openRedecorCatalogButton),
      _exitButton(other._exitButton),
      _tapAndHoldIndicator(other._tapAndHoldIndicator),
      _pinManager(other._pinManager),
      _currenciesFXController(other._currenciesFXController),
      _keyPin(other._keyPin),
      _boostersContainer(other._boostersContainer),
      _freeHintButton(other._freeHintButton),
      _freeSkipButton(other._freeSkipButton),
      _hintComplexButton(other._hintComplexButton),
      _skipComplexButton(other._skipComplexButton),
      _invalidStuffBadge(other._invalidStuffBadge),
      _homeControls(other._homeControls),
      _decorationControls(other._decorationControls),
      _moveControls(other._moveControls),
      _houseRoomProgress(other._houseRoomProgress),
      _inboxPopup(other._inboxPopup),
      _missionViews(other._missionViews) {}

// Replaces the whole set rather than merging: a handler left empty in the argument is removed.
void LevelUI::SetHandlers(LevelUIHandlers handlers) { Handlers() = std::move(handlers); }
const LevelUIHandlers& LevelUI::InstalledHandlers() { return Handlers(); }

// The default value has both flags true, so house levels and negative indexes get both boosters.
// Otherwise the index counts from zero: 0 and 1 allow neither, 2 allows the skip only, 3 and above
// allow both.
BoosterPermissions LevelUI::AllowedBoosters(std::int32_t missionIndex, bool isHouseLevel) {
    if (isHouseLevel || missionIndex < 0) return {};
    return {.Hint = missionIndex > 2, .Skip = missionIndex > 1};
}

// Overwrites every part, so a field left null in `parts` clears the one set before. It subscribes
// to nothing: buttons handed over after Awake would not react to clicks.
void LevelUI::SetParts(const Parts& parts) {
    _levelCanvas = parts.LevelCanvas;
    _roomStarsProgress = parts.RoomStarsProgress;
    _renovationTasks = parts.RenovationTasks;
    _renovationTaskItemsList = parts.RenovationTaskItemsList;
    _selectorFrom3 = parts.SelectorFrom3;
    _nextButton = parts.NextButton;
    _completeButton = parts.CompleteButton;
    _openRedecorCatalogButton = parts.OpenRedecorCatalogButton;
    _exitButton = parts.ExitButton;
    _tapAndHoldIndicator = parts.TapAndHoldIndicator;
    _pinManager = parts.PinManager;
    _currenciesFXController = parts.CurrenciesFXController;
    _keyPin = parts.KeyPin;
    _boostersContainer = parts.BoostersContainer;
    _freeHintButton = parts.FreeHintButton;
    _freeSkipButton = parts.FreeSkipButton;
    _hintComplexButton = parts.HintComplexButton;
    _skipComplexButton = parts.SkipComplexButton;
    _invalidStuffBadge = parts.InvalidStuffBadge;
    _homeControls = parts.HomeControls;
    _decorationControls = parts.DecorationControls;
    _moveControls = parts.MoveControls;
    _houseRoomProgress = parts.HouseRoomProgress;
    _inboxPopup = parts.InboxPopup;
    _missionViews = parts.MissionViews;
}

// A part missing from this list would keep pointing into the object the copy was made from.
void LevelUI::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_levelCanvas);
    remap.Remap(_roomStarsProgress);
    remap.Remap(_renovationTasks);
    remap.Remap(_renovationTaskItemsList);
    remap.Remap(_selectorFrom3);
    remap.Remap(_nextButton);
    remap.Remap(_completeButton);
    remap.Remap(_openRedecorCatalogButton);
    remap.Remap(_exitButton);
    remap.Remap(_tapAndHoldIndicator);
    remap.Remap(_pinManager);
    remap.Remap(_currenciesFXController);
    remap.Remap(_keyPin);
    remap.Remap(_boostersContainer);
    remap.Remap(_freeHintButton);
    remap.Remap(_freeSkipButton);
    remap.Remap(_hintComplexButton);
    remap.Remap(_skipComplexButton);
    remap.Remap(_invalidStuffBadge);
    remap.Remap(_homeControls);
    remap.Remap(_decorationControls);
    remap.Remap(_moveControls);
    remap.Remap(_houseRoomProgress);
    remap.Remap(_inboxPopup);
    remap.Remap(_missionViews);
}

void LevelUI::SetLevel(ILevelUIHost* level) {
    // The handle can only hold a component, so the interface pointer is cast across to one;
    // GetLevel later queries the interface back. The check throws before `_level` is assigned, so
    // a refused level leaves the previous one in place.
    auto* component = dynamic_cast<Platform::Component*>(level);
    if (level && !component) throw Platform::ArgumentException("The level must be a scene component.", "level");
    _level = component;
    // Clearing the level keeps the last permissions, but the booster updates then stop early
    // because GetLevel returns null.
    if (!level) return;
    // Worked out once here; a mission index that changes later has no effect until SetLevel is
    // called again.
    _boosters = AllowedBoosters(level->HudMissionIndex(), level->IsHouseLevel());
    // The rising currency labels follow world points as the room camera sees them.
    if (auto* effects = _currenciesFXController.Get()) effects->SetWorldCamera(level->HudRoomCamera());
}

// Scene hooks.

void LevelUI::Awake() {
    // Hides the elements that are shown on demand. The Next, Complete, catalogue and exit buttons
    // are not touched, so they start in whatever state the template gives them.
    SubscribeButtons();
    if (auto* indicator = TapAndHoldIndicator()) indicator->Hide();
    SetObjectActive(_keyPin, false);
    SetObjectActive(_invalidStuffBadge, false);
    SetObjectActive(_homeControls, false);
    SetObjectActive(_moveControls, false);
    InitBoosterButtons();
}

// The canvas is set up anew on each activation, since the UI camera and the game HUD are looked up
// at that moment and either may be absent. Without them the canvas keeps its earlier camera or
// plane distance.
void LevelUI::OnEnable() {
    auto* canvas = _levelCanvas.Get();
    if (!canvas) return;
    canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
    if (auto* uiCamera = Wendax::UICamera::Instance()) canvas->SetWorldCamera(uiCamera->Camera());
    if (auto* hud = GameHudManager::Instance())
        if (auto* hudCanvas = hud->Canvas()) canvas->SetPlaneDistance(hudCanvas->PlaneDistance());
}

// The pin's canvas position depends on the room camera, so it is recomputed every frame while the
// pin is visible; a hidden pin costs only this check.
void LevelUI::LateUpdate() {
    auto* pin = _keyPin.Get();
    if (pin && pin->GetGameObject().ActiveInHierarchy()) PlaceKeyPin();
}

// The pin's tweens carry the pin as their id and would otherwise go on animating it. The click
// handlers capture a raw `this`, so they must not outlive the object.
void LevelUI::OnDestroy() {
    if (auto* pin = _keyPin.Get()) Tweens::Kill(pin);
    _subscriptions.clear();
}

void LevelUI::SubscribeButtons() {
    // Dropping the old subscriptions first keeps a repeated call from running each handler twice
    // per click.
    _subscriptions.clear();
    const auto subscribe = [this](Platform::Button* button, std::function<void()> handler) {
        if (button) _subscriptions.push_back(button->OnClick().Subscribe(std::move(handler)));
    };
    // Hides the element, then runs the callback stored for it (a copy: the callback may show the
    // element again with another one).
    const auto callBack = [](auto hide, std::function<void()>& stored) {
        // `stored` refers to the member itself, so a click runs the callback that is current at
        // that time and Show can replace it without subscribing again. Hiding comes first: if the
        // callback shows the same button again, a later hide would undo that.
        return [hide, &stored] {
            hide();
            if (auto callback = stored) callback();
        };
    };
    subscribe(_completeButton ? _completeButton->Button() : nullptr,
              callBack([this] { HideCompleteButton(); }, _onComplete));
    subscribe(_nextButton ? _nextButton->Button() : nullptr, callBack([this] { HideNextButton(); }, _onNext));
    subscribe(_openRedecorCatalogButton.Get(),
              callBack([this] { HideOpenRedecorCatalogButton(); }, _onOpenRedecorCatalog));
    subscribe(_exitButton.Get(), callBack([this] { HideExitButton(); }, _onExit));

    const auto buttonOf = [](const Platform::ObjectRef<Wendax::UI::ButtonWithCounter>& counter) -> Platform::Button* {
        auto* module = counter.Get();
        return module ? module->GetComponent<Wendax::UI::WenButton>() : nullptr;
    };
    subscribe(buttonOf(_freeHintButton), [this] { UseFreeBooster(Currency::HintBooster, &LevelUI::ShowHint); });
    subscribe(buttonOf(_freeSkipButton), [this] { UseFreeBooster(Currency::SkipBooster, &LevelUI::SkipStage); });
    using Wendax::UI::ButtonContainerBase;
    using Wendax::UI::ComplexButton;
    // The rewarded path takes no booster from the save; the effect is applied only when the button
    // reports success, and a failed or abandoned use changes nothing.
    const auto onUsed = [this](ComplexButton* button, void (LevelUI::*use)()) {
        if (button)
            _subscriptions.push_back(button->UseCompleted().Subscribe([this, use](ComplexButton&, ButtonContainerBase&, bool succeed) {
                if (succeed) (this->*use)();
            }));
    };
    onUsed(_hintComplexButton.Get(), &LevelUI::ShowHint);
    onUsed(_skipComplexButton.Get(), &LevelUI::SkipStage);
}

void LevelUI::InitBoosterButtons() {
    if (auto* hint = _hintComplexButton.Get()) hint->Initialize({HintPlacement, HintPlacement}, true);
    if (auto* skip = _skipComplexButton.Get()) skip->Initialize({SkipPlacement, SkipPlacement}, true);
}

// The buttons that call back.

void LevelUI::ShowCompleteButton(std::function<void()> onClick) {
    _onComplete = std::move(onClick);
    if (auto* button = _completeButton.Get()) button->Show();
}

void LevelUI::HideCompleteButton() {
    if (auto* button = _completeButton.Get()) button->Hide();
}

void LevelUI::ShowNextButton(std::function<void()> onClick) {
    _onNext = std::move(onClick);
    if (auto* button = _nextButton.Get()) button->Show();
}

void LevelUI::HideNextButton() {
    if (auto* button = _nextButton.Get()) button->Hide();
}

void LevelUI::ShowOpenRedecorCatalogButton(std::function<void()> onClick) {
    _onOpenRedecorCatalog = std::move(onClick);
    SetObjectActive(_openRedecorCatalogButton, true);
}

void LevelUI::HideOpenRedecorCatalogButton() { SetObjectActive(_openRedecorCatalogButton, false); }

bool LevelUI::OpenRedecorCatalogButtonIsVisible() const {
    // Reads the button's own active flag, so it can be true while a parent object is hidden.
    auto* button = _openRedecorCatalogButton.Get();
    return button && button->GetGameObject().ActiveSelf();
}

void LevelUI::ShowExitButton(std::function<void()> onClick) {
    _onExit = std::move(onClick);
    SetObjectActive(_exitButton, true);
}

void LevelUI::HideExitButton() { SetObjectActive(_exitButton, false); }

// Boosters.

AbstractStage* LevelUI::RunningStage(bool& running) const {
    // `running` tells two null results apart. False means there is no level or no save, and
    // callers leave the buttons as they are; true with a null stage means the level has no stage
    // now, and callers hide the buttons.
    auto* level = GetLevel();
    running = level && GameSaveData::Instance();
    return running ? level->HudStage() : nullptr;
}

void LevelUI::UpdateBoosterButtons() {
    bool running = false;
    RunningStage(running);
    if (!running) return;
    UpdateHintButton();
    UpdateSkipButton();
}

void LevelUI::UpdateHintButton() {
    bool running = false;
    auto* stage = RunningStage(running);
    if (!running) return;
    const bool canShow = _boosters.Hint && stage && stage->CanShowHint();
    // The balance is read only when hints are allowed; otherwise 0 is passed, which
    // ShowBoosterPair ignores because it returns early.
    const auto count = _boosters.Hint ? GameSaveData::Instance()->GetCurrency(Currency::HintBooster) : 0;
    ShowBoosterPair(_freeHintButton.Get(), _hintComplexButton.Get(), _boosters.Hint, canShow, count);
}

void LevelUI::UpdateSkipButton() {
    bool running = false;
    auto* stage = RunningStage(running);
    if (!running) return;
    const auto* settings = GameSettings::Instance();
    // Missing settings count as skipping switched off, so both skip buttons are hidden.
    const bool canSkip =
        _boosters.Skip && stage && stage->CanSkipStage() && settings && settings->EnableSkipTrashStage();
    const auto count = _boosters.Skip ? GameSaveData::Instance()->GetCurrency(Currency::SkipBooster) : 0;
    ShowBoosterPair(_freeSkipButton.Get(), _skipComplexButton.Get(), _boosters.Skip, canSkip, count);
}

void LevelUI::SetVisibleBoosterButtons(bool visible) { SetObjectActive(_boostersContainer, visible); }

void LevelUI::UseFreeBooster(Currency booster, void (LevelUI::*use)()) {
    auto* save = GameSaveData::Instance();
    if (!save) return;
    // The counter can be stale (the balance changed since the last refresh): without a booster
    // nothing is spent and nothing is given away.
    if (save->GetCurrency(booster) <= 0) {
        UpdateBoosterButtons();
        return;
    }
    // The booster is paid for before its effect runs, so whatever the effect triggers already sees
    // the reduced balance: with 2 boosters, the stage acts while the save holds 1.
    save->ChangeCurrency(booster, -1, UsedInLevelPlacement);
    (this->*use)();
    HideAllTutorials();
}

// Shared by the free and the rewarded button, so it must not spend anything itself. The feedback
// plays even when the level has no stage.
void LevelUI::ShowHint() {
    auto* level = GetLevel();
    if (!level) return;
    if (auto* stage = level->HudStage()) stage->ShowHint();
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* useHint = feedbacks->UseHint()) useHint->Play(nullptr, true);
}

void LevelUI::SkipStage() {
    auto* level = GetLevel();
    if (!level) return;
    // The tutorial flag is cleared before the stage is told to skip, so code that the skip sets
    // off no longer finds the tutorial pending.
    if (auto* save = GameSaveData::Instance()) save->Tutorials().ShowSkipTrashButtonTutorial = false;
    if (auto* stage = level->HudStage()) stage->SkipStage();
}

// The key pin.

void LevelUI::ShowKeyPin(Platform::Vector3 worldPos) {
    auto* pin = _keyPin.Get();
    if (!pin) return;
    // Stops both tweens of an earlier call through their shared id. Without this, the earlier hide
    // would shrink and deactivate a pin that has just been shown again.
    Tweens::Kill(pin);
    _keyPos = worldPos;
    auto& object = pin->GetGameObject();
    object.SetActive(true);
    // Placed at once from the new `_keyPos`, instead of waiting for LateUpdate, so the pin does
    // not appear at its previous spot.
    PlaceKeyPin();
    auto& transform = pin->GetTransform();
    transform.SetLocalScale(Platform::Vector3::zero);
    Wendax::UI::UITweens::LocalScaleTo(transform, Platform::Vector3::one, KeyPinShowTime)
        .SetEase(Ease::OutBack)
        .SetId(pin);
    // The completion callback holds a handle, not a pointer, because the object may be gone before
    // the tween ends.
    const Platform::ObjectRef<Platform::GameObject> handle(object);
    // Both tweens start in this call, and the delay counts from here, not from the end of the
    // first. The pin grows until 0.5 s, holds at full size until 2.0 s, and is gone at 2.5 s.
    Wendax::UI::UITweens::LocalScaleTo(transform, Platform::Vector3::zero, KeyPinHideTime)
        .SetDelay(KeyPinHideDelay)
        .SetEase(Ease::InBack)
        .SetId(pin)
        .OnComplete([handle] {
            if (auto* shown = handle.Get()) shown->SetActive(false);
        });
}

void LevelUI::PlaceKeyPin() {
    auto* pin = _keyPin.Get();
    auto* canvas = _levelCanvas.Get();
    auto* level = GetLevel();
    auto* camera = level ? level->HudRoomCamera() : nullptr;
    // If anything needed is missing, the pin stays where it was last placed.
    if (!pin || !canvas || !camera) return;
    auto* rect = pin->GetComponent<Platform::RectTransform>();
    if (!rect) return;
    const auto position = Utils::WorldSpaceToCanvasSpace(*camera, *canvas, _keyPos);
    rect->SetAnchoredPosition({position.x, position.y});
}

// Other panels' operations.

void LevelUI::SetVisible(bool visible) {
    // Switches only the canvas component; the game object stays active, so the HUD keeps its
    // subscriptions and goes on updating.
    if (auto* canvas = _levelCanvas.Get()) canvas->SetEnabled(visible);
}

void LevelUI::ShowInvalidStuffBadge(Platform::GameObject& item) {
    // The part is stored as a plain component and asked for its interface here, so one of another
    // type is treated like a missing badge.
    auto* badge = _invalidStuffBadge.As<IInvalidStuffBadge>();
    auto* canvas = _levelCanvas.Get();
    if (badge && canvas) badge->ShowForStuff(item, *canvas);
}

void LevelUI::HideInvalidStuffBadge() {
    if (auto* badge = _invalidStuffBadge.As<IInvalidStuffBadge>()) badge->Hide();
}

void LevelUI::ShowClickOnButtonTutorial(Platform::RectTransform& button) {
    // Must come first, since hiding afterwards would also remove the shade and the hand shown
    // below. Each of the two is optional on its own.
    HideAllTutorials();
    if (const auto& shade = Handlers().ShowTutorialShade) shade(button);
    // Only the height changes: for a button at y = 200 the hand taps at y = 140.
    if (const auto& click = Handlers().ShowClickTutorial)
        click(button.GetTransform().Position() - Platform::Vector3(0, ClickTutorialHandOffset, 0));
}

void LevelUI::HideClickOnButtonTutorial() { HideAllTutorials(); }

std::vector<Platform::Component*> LevelUI::GetInboxMessages(const InboxMessageTypes& supportedTypes) {
    auto* inbox = _inboxPopup.As<IInboxPopup>();
    if (!inbox) return {};
    // Reading the messages rebuilds the inbox for the given types but does not show it.
    inbox->Initialize(supportedTypes);
    return inbox->Messages();
}

void LevelUI::SetInboxPopupActive(bool active, const InboxMessageTypes& supportedTypes) {
    auto* inbox = _inboxPopup.As<IInboxPopup>();
    if (!inbox) return;
    // Hiding ignores `supportedTypes`; only showing rebuilds the contents, and does so before the
    // popup becomes visible.
    if (!active) {
        inbox->Hide();
        return;
    }
    inbox->Initialize(supportedTypes);
    inbox->Show();
}

IMissionFullView* LevelUI::GetMissionFullView(MissionType type) const {
    auto* views = _missionViews.As<IMissionViews>();
    return views ? views->GetMissionFullView(type) : nullptr;
}

void LevelUI::ShowMissionFullView(const Mission& mission, const std::string& source, std::function<void()> callback) {
    auto* view = GetMissionFullView(mission.MissionType);
    // With no card for the type, nothing is shown and `callback` is dropped without being run.
    if (!view) {
        Platform::Console::LogWarning("LevelUI: no mission card for mission type " +
                                      std::to_string(static_cast<std::int32_t>(mission.MissionType)) + ".");
        return;
    }
    // The start button may be pressed much later, so the lambda owns copies of the mission, the
    // source and the callback, and holds this HUD's object by handle. If that object is gone by
    // then, the handler receives a null scene.
    const Platform::ObjectRef<Platform::GameObject> self(GetGameObject());
    view->Initialize(mission, [self, mission, source = MissionSourcePrefix + source, callback = std::move(callback)] {
        auto* object = self.Get();
        if (const auto& start = Handlers().StartMission) start(mission, source, object ? &object->GetScene() : nullptr);
        // Runs after the start request, and also when no StartMission handler is installed.
        // Starting may already have unloaded this HUD's scene, so the callback should not count on
        // the HUD still being there.
        if (callback) callback();
    });
    view->Show();
}

}  // namespace Game
