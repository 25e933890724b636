/*
 * Runs the office level's second tutorial as a chain of steps held in _step: dialogs, the setup
 * button, the room's pin, cleaning, finishing and done. Each handler checks or sets the step,
 * drops the previous step's subscriptions and makes those of the next. OnLoaded starts the chain,
 * and cleaning can end through the stage's event or through UpdateImmediate. Subscriptions capture
 * the level directly and are cleared in DeferredOnDestroy, while dialogs and delayed calls hold an
 * ObjectRef and test it first.
 */
#include "map/office/UserOfficeLevel.h"

#include "economy/EconomyLinks.h"
#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/UiPin.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "map/HomeRoom.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseControls.h"
#include "map/office/OfficeCharacter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/NarrativeSettings.h"
#include "state/TutorialsData.h"

namespace Game {

using Platform::Tweening::Tweens;

namespace {

// Without settings or a narrative system the callback runs at once, so a tutorial waiting for the
// dialog to close still goes on.
void ShowDialogs(const NarrativeActionStepSettings& (*step)(const NarrativeSettings&), std::function<void()> closed) {
    auto* settings = GameSettings::Instance();
    auto* narrative = GameFlowLinks::Narrative();
    if (!settings || !narrative) {
        if (closed) closed();
        return;
    }
    narrative->ShowDialog(step(settings->NarrativeSettings()), std::move(closed));
}

void SyncUnlockedMissions() {
    if (auto* missions = GameFlowLinks::Missions()) missions->SyncUnlockedMissions();
}

void HideTutorials() {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
}

/// The shade over the target and the tapping hand on it.
void PointAt(Platform::Transform* target) {
    auto* tutorials = GameFlowLinks::Tutorials();
    if (!tutorials || !target) return;
    tutorials->ShowShadeOver(target, {});
    tutorials->ShowClickHandAtUiObject(target, UserOfficeLevel::HandOffset, 0.0f);
}

}  // namespace

void UserOfficeLevel::UpdateImmediate() {
    HomeLevel::UpdateImmediate();
    // Asks again on each update while cleaning, which catches a room whose objects were done
    // before its stage became active and which raises no further completion event.
    if (_step == TutorialStep::Cleaning) OnTutorialObjectCompleted();
}

void UserOfficeLevel::DeferredOnDestroy() {
    // Both delayed calls of the tutorial's ending carry this level as their id, so this one call
    // cancels them.
    Tweens::Kill(this);
    _tutorialSubscriptions.clear();
}

bool UserOfficeLevel::IsSetupLocked() {
    auto* settings = GameSettings::Instance();
    auto* save = GameSaveData::Instance();
    // The lock holds only with the setting on and a save present, and ends with the first
    // completed house.
    return settings && settings->MoveClearOfficeTutorial() && save && save->GetCompletedHousesCount() == 0;
}

void UserOfficeLevel::OnLoaded() {
    HomeLevel::OnLoaded();
    const bool locked = IsSetupLocked();
    const auto missions = EconomyLinks::CompletedMissionsCount();
    if (auto* save = GameSaveData::Instance()) {
        auto& tutorials = save->Tutorials();
        // With one completed mission the first tutorial is marked as seen. From two on, the second
        // starts if its flag is still set and setup is not locked. With none, neither happens.
        if (missions == 1)
            tutorials.ShowOfficeTutorial1 = false;
        else if (missions > 1 && !locked && tutorials.ShowOfficeTutorial2)
            StartSecondOfficeTutorial();
    }
    if (auto* controls = Controls()) controls->SetSetupButtonStatus(locked);
}

HouseControls* UserOfficeLevel::Controls() const {
    auto* stage = HomeStage();
    return stage ? stage->Controls() : nullptr;
}

RenovationStage* UserOfficeLevel::TutorialStage() const {
    auto* room = _tutorialRoom.Get();
    return room ? room->RenovationStage() : nullptr;
}

void UserOfficeLevel::SetDirtyWindowsClickable(bool value) const {
    auto* stage = TutorialStage();
    if (!stage) return;
    for (auto* window : stage->GetLevelObjects<DirtyWindow>())
        if (auto* collider = window->Collider()) collider->SetEnabled(value);
}

// The second tutorial.

void UserOfficeLevel::StartSecondOfficeTutorial() {
    _tutorialSubscriptions.clear();
    _step = TutorialStep::Dialogs;
    SyncUnlockedMissions();
    const Platform::ObjectRef<UserOfficeLevel> self(*this);
    ShowDialogs([](const NarrativeSettings& s) -> const NarrativeActionStepSettings& { return s.AfterSecondLevelTutorial; }, [self] {
        if (auto* level = self.Get()) level->OnTutorialDialogsClosed();
    });
}

void UserOfficeLevel::OnTutorialDialogsClosed() {
    HideTutorials();
    auto* controls = Controls();
    if (!controls) return;
    _step = TutorialStep::SetupButton;
    // A missing button gives a null target, for which PointAt shows nothing; the step still waits
    // for the setup-mode change.
    PointAt(controls->_setupButton ? &controls->_setupButton->GetTransform() : nullptr);
    // The setup button's click raises the panel's setup-mode change.
    _tutorialSubscriptions.push_back(controls->OnSetupModeChanged.Subscribe([this](bool) { OnTutorialSetupClicked(); }));
}

void UserOfficeLevel::OnTutorialSetupClicked() {
    if (_step != TutorialStep::SetupButton) return;
    _tutorialSubscriptions.clear();
    HideTutorials();
    auto* room = _tutorialRoom.Get();
    if (!room) return;
    _step = TutorialStep::RoomPin;
    auto* pin = room->Pin();
    auto* view = pin ? pin->View() : nullptr;
    auto* root = view ? view->Root() : nullptr;
    PointAt(root ? &root->GetTransform() : nullptr);
    _tutorialSubscriptions.push_back(room->OnPinClicked().Subscribe([this](HomeRoom&) { OnTutorialRoomPinClicked(); }));
}

void UserOfficeLevel::OnTutorialRoomPinClicked() {
    if (_step != TutorialStep::RoomPin) return;
    HideTutorials();
    _tutorialSubscriptions.clear();
    _step = TutorialStep::Cleaning;
    if (auto* controls = Controls()) controls->SetButtonsVisible(false);
    // The windows take no taps while the room is being cleared; OnTutorialObjectCompleted makes
    // them clickable again.
    SetDirtyWindowsClickable(false);
    auto* stage = TutorialStage();
    // Without a stage there is no event to subscribe to, but the step stays at Cleaning, so
    // UpdateImmediate keeps asking.
    if (!stage) return;
    _tutorialSubscriptions.push_back(stage->OnObjectCompleted().Subscribe([this] { OnTutorialObjectCompleted(); }));
    // A room cleared before its pin was tapped goes on once its stage runs (UpdateImmediate).
    OnTutorialObjectCompleted();
}

void UserOfficeLevel::OnTutorialObjectCompleted() {
    auto* stage = TutorialStage();
    // Until the room's stage runs (a moment after the pin's tap) its objects take no edits, and
    // a room with none to do would count as cleared.
    if (_step != TutorialStep::Cleaning || !stage || !stage->IsActiveStage || !stage->IsAllTrashAndFurnitureObjectsCompleted()) return;
    // Moving the step on first makes the ending run once: the completion event and UpdateImmediate
    // both lead here, and a second call now stops at the check above.
    _step = TutorialStep::Finishing;
    if (auto* main = _mainCharacter.Get()) {
        main->MoveToCharacterPoint();
        main->EnableMovements(false);
    }
    _tutorialSubscriptions.clear();
    // Input stays off through both delays and the dialog, until the closing callback enables it
    // again.
    DisableUserInput();
    // Cleared before the closing dialog, so a level left during it does not start this tutorial
    // again on its next load.
    if (auto* save = GameSaveData::Instance()) save->Tutorials().ShowOfficeTutorial2 = false;
    if (auto* hud = Hud())
        if (auto* roomProgress = hud->HouseRoomProgress()) roomProgress->GetGameObject().SetActive(false);
    SetDirtyWindowsClickable(true);
    const Platform::ObjectRef<UserOfficeLevel> self(*this);
    Tweens::DelayedCall(PressesDelay, [self] {
        auto* level = self.Get();
        if (auto* controls = level ? level->Controls() : nullptr) {
            controls->EmulateBackButtonClick();
            // The tutorial's subscriptions are gone by now, so this emulated click does not lead
            // back into OnTutorialSetupClicked.
            controls->EmulateToggleSetupModeClick();
        }
    }).SetId(this);
    Tweens::DelayedCall(DialogsDelay, [self] {
        if (!self) return;
        ShowDialogs([](const NarrativeSettings& s) -> const NarrativeActionStepSettings& { return s.AfterOfficeTrashTutorial; }, [self] {
            auto* level = self.Get();
            if (!level) return;
            if (auto* controls = level->Controls()) controls->SetButtonsVisible(true);
            level->EnableUserInput();
            level->_step = TutorialStep::Done;
            level->RunMainCharacterFocus();
        });
    }).SetId(this);
}

void UserOfficeLevel::RunMainCharacterFocus() {
    auto* save = GameSaveData::Instance();
    if (!save || !save->Tutorials().ShowMainCharacterFocus) return;
    SyncUnlockedMissions();
    // The flag is spent before the character is looked up, so the focus is tried once per save
    // even when no main character is set.
    save->Tutorials().ShowMainCharacterFocus = false;
    auto* main = _mainCharacter.Get();
    if (!main) return;
    main->MoveToCharacterPoint();
    main->EnableMovements(false);
    if (auto* camera = GetRoomCamera()) {
        // The movement and the zoom share one duration and easing, so they run together. Movements
        // were switched off above, to keep the character from wandering off from the position
        // aimed at here.
        camera->LookAtWithAnimation(main->GetTransform().Position() + FocusOffset, FocusSeconds, Platform::Tweening::Ease::OutQuad);
        camera->ZoomWithAnimation(FocusZoom, FocusSeconds, Platform::Tweening::Ease::OutQuad);
    }
}

}  // namespace Game
