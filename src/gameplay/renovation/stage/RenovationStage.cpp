/*
 * Runs the renovation part of a level as a row of phases. Waking picks the task set, generating or
 * loading sorts the objects into phases, and running opens phase 0 and subscribes to the objects'
 * events. A completed object then leads to CheckObjectsStateAndShowConfirmButton, which waits,
 * shows a button or opens the next phase. The index _currentUserControlObjectsList is the state
 * they share: phases up to it are open, later ones closed. Tasks follow the same objects for the
 * menu, progress and reports; house rooms have phases but no task objects and no Complete button.
 */
#include "gameplay/renovation/stage/RenovationStage.h"

#include <algorithm>

#include "decor/DecorLinks.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "economy/EconomyLinks.h"
#include "economy/ProgressController.h"
#include "economy/Utils.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/generators/RandomVersion.h"
#include "gameplay/renovation/hud/RenovationTaskItemsListUI.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/ActivateAfterFloorAndWalls.h"
#include "gameplay/renovation/stage/WaitAllFurnitureSold.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "state/LevelData.h"

namespace Game {

namespace {
// Made at first use, so installing works whatever the order of static initialisation. The
// registration empties the links when the process state is reset.
RenovationLinks& Links() {
    static RenovationLinks links;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Gameplay, [] { links = {}; });
    return links;
}
double Now() { return Platform::FrameLoop::Instance().Time(); }
}  // namespace

void RenovationLinks::Install(RenovationLinks links) { Links() = std::move(links); }
const RenovationLinks& RenovationLinks::Current() { return Links(); }

RenovationStage::RenovationStage() = default;
RenovationStage::~RenovationStage() = default;

// A copy (the scene instantiated) takes the authored settings only.
RenovationStage::RenovationStage(const RenovationStage& other)
    : AbstractStage(other),
      ILevelRenovationStage(other),
      _tasks(other._tasks),
      _projectType(other._projectType),
      _roomType(other._roomType),
      HideTasksMenu(other.HideTasksMenu),
      EnableAutoHints(other.EnableAutoHints),
      AllowPlaceholderMovement(other.AllowPlaceholderMovement) {}

// --- the stage contract ---

void RenovationStage::OnAwakeStage() {
    TrashShelf();
    if (const auto& generators = RenovationLinks::Current().Generators) _generators = generators();
    ChooseTasks();
}

void RenovationStage::ChooseTasks() {
    if (IsHouseLevel()) {
        if (!(_level && _level->IsUserOfficeLevel())) _tasks = RenovationTaskType::HomeDefault;
        return;
    }
    if (IsLiveOpsLevel()) {
        _tasks = Utils::Probability(50) ? RenovationTaskType::LiveOps_Paint : RenovationTaskType::LiveOps_Wallpapers;
        return;
    }
    // The level's settings win over the set authored in the scene; None in them leaves that set
    // alone.
    if (const auto* settings = _level ? _level->GetLevelSettings() : nullptr)
        if (const auto& renovation = settings->Renovation(); renovation && renovation->Tasks != RenovationTaskType::None)
            _tasks = renovation->Tasks;
    if (_tasks != RenovationTaskType::None) return;
    _tasks = Utils::Probability(50) ? RenovationTaskType::Default : RenovationTaskType::Default_Wallpapers;
}

void RenovationStage::OnGenerateOrLoadFromSaveStageContent() {
    auto* save = _level ? _level->SaveData() : nullptr;
    // Without a save the choices go to a throwaway record: the same code runs, but nothing is
    // kept.
    LevelGenerationData scratch;
    GenerateOrLoad(save ? save->GenerationData : scratch);
}

RenovationStage::ObjectList RenovationStage::CollectObjects(bool includeInactive) const {
    ObjectList objects;
    // Some kinds (the hidden-object box) implement the contract without the base.
    for (auto* object : FindStageContent<IRenovationObject>(includeInactive)) objects.push_back(object);
    return objects;
}

// Phases, replay records and tasks come last because they need the final set of objects.
// SavedTasks of 0 means none was stored, so the set chosen at awake is written there; otherwise
// the stored one replaces that choice, before InitStageTasks reads it.
void RenovationStage::GenerateOrLoad(LevelGenerationData& genSave) {
    if (!IsHouseLevel()) {
        // A resumed level keeps the set rolled at its first start.
        if (genSave.SavedTasks != 0)
            _tasks = static_cast<RenovationTaskType>(genSave.SavedTasks);
        else
            genSave.SavedTasks = static_cast<std::int32_t>(_tasks);
    }
    // Every versioned object shows its version, the inactive ones too.
    for (auto* versioned : FindStageContent<RandomVersion>(true)) versioned->ChooseRandom(genSave);
    // The generators find the stage's objects, inactive ones included, in the list.
    _allObjects = CollectObjects(true);
    // A copy, since _allObjects is replaced further down. It holds plain pointers, so a generator
    // must not destroy these objects before InitAfterGeneration has run on them.
    const auto before = _allObjects;
    for (auto* object : before) {
        object->SetStage(this);
        object->InitBeforeGeneration();
    }
    for (auto& generator : _generators) generator->GenerateObjects(*this, genSave);
    for (auto* object : before) object->InitAfterGeneration();
    // Generators create and hide objects: only the active ones take part.
    _allObjects = CollectObjects(false);
    // An object without a stage came from a generator and gets both hooks here. Those from the
    // first pass have a stage and are skipped, or their hooks would run twice.
    for (auto* object : _allObjects)
        if (!object->Stage()) {
            object->SetStage(this);
            object->InitBeforeGeneration();
            object->InitAfterGeneration();
        }
    for (auto* object : CollectObjects(true)) object->SetStage(this);
    BuildUserControlledObjects();
    ForeachUserObject([](IRenovationObject& object) { object.MemorizeForReplay(); });
    InitStageTasks();
}

// Sorts the objects into five lists in a fixed order. Lists left empty make no phase, so the
// indexes depend on the level: with walls and boxes alone, walls are phase 0 and boxes phase 1.
// The lists are cleared first, so it can run again.
void RenovationStage::BuildUserControlledObjects() {
    if (_allObjects.empty()) _allObjects = CollectObjects(false);
    // A rebuild makes a new wait object; the old one must not stay listed.
    if (_waitAllFurnitureSold) {
        std::erase(_allObjects, _waitAllFurnitureSold.get());
        _waitAllFurnitureSold.reset();
    }
    _userControlObjects.clear();
    _trashStage.clear();
    _wallsAndFloor.clear();
    _furniture.clear();
    _unpacking.clear();
    _hiddenStuff.clear();
    _onlyTrash.clear();
    _onlyStains.clear();
    // The null pointer argument carries a type and is never read. `also` receives the same objects
    // for the trash-only or stains-only list.
    auto append = [this](ObjectList& list, auto* kind, ObjectList* also = nullptr) {
        using T = std::remove_pointer_t<decltype(kind)>;
        for (auto* object : GetUserControlledLevelObjects<T>()) {
            list.push_back(object);
            if (also) also->push_back(object);
        }
    };
    append(_trashStage, static_cast<TrashBox*>(nullptr), &_onlyTrash);
    append(_trashStage, static_cast<RecycleFurniture*>(nullptr), &_onlyTrash);
    append(_trashStage, static_cast<AnimatedRecycleFurniture*>(nullptr), &_onlyTrash);
    append(_trashStage, static_cast<RemovableStain*>(nullptr), &_onlyStains);
    append(_trashStage, static_cast<DirtyWindow*>(nullptr), &_onlyStains);
    // Placeholders marked for sale are gathered into one wait object for the trash phase, and
    // appear again below in the furniture phase. The stage makes and owns that object, so it gets
    // its stage, hooks and list entries by hand.
    std::vector<RenovationPlaceholder*> toSell;
    for (auto* pin : GetUserControlledLevelObjects<RenovationPlaceholder>())
        if (pin->NeedToSell) toSell.push_back(pin);
    if (!toSell.empty()) {
        _waitAllFurnitureSold = std::make_unique<WaitAllFurnitureSold>(toSell);
        _waitAllFurnitureSold->SetStage(this);
        _waitAllFurnitureSold->InitBeforeGeneration();
        _waitAllFurnitureSold->InitAfterGeneration();
        _allObjects.push_back(_waitAllFurnitureSold.get());
        _trashStage.push_back(_waitAllFurnitureSold.get());
    }
    append(_wallsAndFloor, static_cast<RedecorWall*>(nullptr));
    append(_wallsAndFloor, static_cast<RedecorFloor*>(nullptr));
    append(_furniture, static_cast<RenovationPlaceholder*>(nullptr));
    append(_furniture, static_cast<ActivateAfterFloorAndWalls*>(nullptr));
    append(_unpacking, static_cast<UnpackingBox*>(nullptr));
    // House decoration is recognised by a separate interface, so a cast finds it.
    for (auto* object : _allObjects)
        if (object->AllowEdit() && dynamic_cast<IHouseRoomDecoration*>(object)) _unpacking.push_back(object);
    append(_hiddenStuff, static_cast<HiddenStuffBox*>(nullptr));
    for (const auto* list : {&_trashStage, &_wallsAndFloor, &_furniture, &_unpacking, &_hiddenStuff})
        if (!list->empty()) _userControlObjects.push_back(*list);
    _phaseOf.clear();
    // try_emplace keeps the first entry, so an object listed in two phases belongs to the earlier
    // one.
    for (std::size_t i = 0; i < _userControlObjects.size(); ++i)
        for (auto* object : _userControlObjects[i]) _phaseOf.try_emplace(object, static_cast<std::int32_t>(i));
}

void RenovationStage::InitStageTasks() {
    if (!_level || IsHouseLevel()) return;
    _renovationTasks = RenovationTask::CreateAllTasks(_tasks);
    for (auto& task : _renovationTasks) {
        task->Stage = this;
        task->Init();
        task->ProgressHandler = [](ProgressSourceType source) {
            if (auto* progress = EconomyLinks::Progress()) progress->ChangeProgress(source, true);
        };
    }
    if (auto* menu = TasksMenu()) {
        std::vector<RenovationTask*> tasks;
        for (auto& task : _renovationTasks) tasks.push_back(task.get());
        for (auto* row : menu->Init(tasks))
            _taskRowClicks.push_back(row->OnClick().Subscribe([this](RenovationTask& task) { OnTaskRowClicked(task); }));
        if (HideTasksMenu) menu->Hide();
        else if (!_renovationTasks.empty()) menu->Show();
    }
}

void RenovationStage::OnWasLoadedFromSave(bool /*isCurrentStage*/) {
    // Work done in a later phase shows that the trash phase was passed, so its leftovers are
    // completed. Otherwise a level saved with a finished wall would halt at the trash phase again,
    // because the run starts from phase 0 and stops at an unfinished object.
    if (!TrashPhasePassed()) return;
    for (auto* object : _trashStage)
        if (!object->IsCompleted()) object->AutoComplete(Platform::KeyCode::None);
}

// States authored in the scene say nothing about the player's work and do not count. Neither do
// ActivateAfterFloorAndWalls objects: they are complete from the start and would make a level
// holding one look past its trash.
bool RenovationStage::TrashPhasePassed() const {
    for (auto* object : _wallsAndFloor)
        if (!object->HasPredefinedState() && object->IsCompleted()) return true;
    for (auto* object : _furniture)
        if (!dynamic_cast<ActivateAfterFloorAndWalls*>(object) && !object->HasPredefinedState() && object->IsCompleted()) return true;
    return false;
}

// Every object gets its run hook and is locked before phase 0 opens, so nothing else is left
// editable. Subscribing also comes before Activate, so an object that completes while being
// activated is noticed.
void RenovationStage::OnRunStage() {
    IsActiveStage = true;
    if (_level)
        if (auto* input = _level->UserInput()) {
            input->EnableStuffDrag(true);
            input->EnableCameraDragAndZoom(true);
        }
    EnableAutoHints = true;
    if (_level && _level->UseSelectorFrom3()) ObjectWithPinAndV3Selector::ClearCachedVariants();
    Platform::PhysicsSimulation::SetGravity({0.0f, RunGravityY, 0.0f});
    const bool withProgress = IsHouseLevel() || IsLiveOpsLevel();
    for (auto* object : _allObjects) {
        object->OnRunRenovationStage();
        object->EnableEdit(false, false);
        SubscribeTo(*object, withProgress);
    }
    if (_userControlObjects.empty()) {
        // Nothing to do: the last phase is complete at once (a house room waits for its own).
        if (!IsHouseLevel()) ShowConfirmButton(true);
    } else {
        _currentUserControlObjectsList = 0;
        for (auto* object : _userControlObjects.front()) {
            object->Activate();
            object->EnableEdit(true, true);
        }
    }
    if (!IsHouseLevel())
        for (auto& task : _renovationTasks) task->UpdateAfterLoadFromSave();
    // A loaded level may have finished phases, and the check steps over them. With trash and walls
    // done and no confirmation due, it goes from phase 0 to 2 before the player acts.
    if (!_userControlObjects.empty()) CheckObjectsStateAndShowConfirmButton();
    UpdateBoosterButtons();
    _lastGoodUserActionTime = Now();
    ChooseFreeGemFurniture();
    FreeAllShelfs();
    OccupyShelfsByFurniture();
    OccupyShelfsByStuff();
}

void RenovationStage::SubscribeTo(IRenovationObject& object, bool withProgress) {
    _subscriptions.push_back(object.OnCompleted().Subscribe([this](IRenovationObject&) { OnObject_Completed(); }));
    _subscriptions.push_back(object.OnStartEdit().Subscribe([this](IRenovationObject& o) { OnObject_StartEdit(&o); }));
    _subscriptions.push_back(object.OnEndEdit().Subscribe([this](IRenovationObject&) { OnObject_EndEdit(); }));
    _subscriptions.push_back(object.OnAnyGoodUserAction().Subscribe([this](IRenovationObject&) { GoodUserAction(); }));
    if (withProgress)
        _subscriptions.push_back(object.OnProgressChanged().Subscribe([this](IRenovationObject&) { _onProgressChanged.Raise(*this); }));
}

void RenovationStage::ForDebugConsole_TryToAutoComplete(const std::string& key, bool /*almostComplete*/) {
    if (!IsActiveStage) return;
    // The console's digit keys reach the objects as keys; anything else as none.
    auto pressed = Platform::KeyCode::None;
    // Adds the digit to Alpha0, so "3" gives the key three after it; "0" and longer strings leave
    // None.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9')
        pressed = static_cast<Platform::KeyCode>(static_cast<int>(Platform::KeyCode::Alpha0) + (key[0] - '0'));
    // During an edit the command finishes that object alone. Edit mode without an object, as
    // StartObjectEditMode sets it, falls through to the walk.
    if (_editing && _currentEditObject) {
        _currentEditObject->AutoComplete(pressed);
        return;
    }
    // Each completion may open the next phase, so walk until nothing is left to finish. An object
    // may need a second call (a box places its special items first); one that still is not done
    // after two rounds without any change ends the walk rather than looping.
    const auto unfinished = [this] {
        // Collected first and completed afterwards, because a completion can open a phase in the
        // middle of a walk over the phases.
        ObjectList open;
        ForeachActiveUserObject([&](IRenovationObject& object) {
            if (!object.IsCompleted()) open.push_back(&object);
        });
        return open;
    };
    for (int idleRounds = 0; idleRounds < 2 && _shownButton != ConfirmButton::Complete;) {
        if (_shownButton == ConfirmButton::Next) {
            PressNext();
            idleRounds = 0;
            continue;
        }
        const ObjectList open = unfinished();
        if (open.empty()) break;
        const auto phase = _currentUserControlObjectsList;
        for (auto* object : open) object->AutoComplete(pressed);
        // An object that needs two calls costs one idle round: the first leaves the list as it was
        // and idleRounds becomes 1, the second shortens the list and sets it back to 0.
        const bool changed = unfinished() != open || phase != _currentUserControlObjectsList || _shownButton != ConfirmButton::None;
        idleRounds = changed ? 0 : idleRounds + 1;
    }
    if (_shownButton == ConfirmButton::Complete) PressComplete();
}

// --- phases ---

void RenovationStage::HideConfirmButtons() {
    // The presses test _shownButton, not the HUD, so it is kept even in a level without one.
    _shownButton = ConfirmButton::None;
    if (auto* hud = Hud()) {
        hud->HideNextButton();
        hud->HideCompleteButton();
    }
}

void RenovationStage::ZoomToRoom() {
    if (auto* camera = _level ? _level->GetRoomCamera() : nullptr) camera->ZoomToFitRoomBounds(0.5f, 1.0f);
}

// Judges all open phases, not just the current one, so one unfinished object in any of them keeps
// the buttons hidden. Once all are complete, the last phase asks for Complete, an object awaiting
// confirmation for Next, and otherwise the next phase opens at once.
void RenovationStage::CheckObjectsStateAndShowConfirmButton() {
    HideConfirmButtons();
    bool someUncompleted = false;
    bool someWaiting = false;
    ForeachActiveUserObject([&](IRenovationObject& object) {
        if (!object.IsCompleted())
            someUncompleted = true;
        else if (object.NeedsUserConfirmation() && !object.UserConfirmed())
            someWaiting = true;
    });
    for (auto* object : _budgetObjects) object->ShowPrice(true);
    // The size is made signed before 1 is taken off, so no phases gives -1 and not a huge number.
    // With three phases, index 2 is the last.
    const bool last = _currentUserControlObjectsList >= static_cast<std::int32_t>(_userControlObjects.size()) - 1;
    if (!someUncompleted) {
        if (someWaiting || last) {
            ZoomToRoom();
            ShowConfirmButton(last);
        } else {
            ActivateNextUserObjects();
            // The call above has run this check for the new phase, task update included, so going
            // on would repeat it.
            return;
        }
    }
    UpdateTasksState(false);
}

void RenovationStage::ShowConfirmButton(bool last) {
    if (auto* layer = DecorLinks::GameLayer(); layer && layer->IsRoomsLibraryDebugEnabled()) return;
    if (last && IsHouseLevel()) return;
    _shownButton = last ? ConfirmButton::Complete : ConfirmButton::Next;
    if (auto* hud = Hud()) {
        if (last)
            hud->ShowCompleteButton([this] { PressComplete(); });
        else
            hud->ShowNextButton([this] { PressNext(); });
    }
}

void RenovationStage::ConfirmWaitingObjects() {
    ForeachActiveUserObject([](IRenovationObject& object) {
        if (object.IsCompleted() && object.NeedsUserConfirmation() && !object.UserConfirmed()) {
            // Marked before the hook, so a check started from OnUserConfirmed no longer counts the
            // object as waiting.
            object.SetUserConfirmed(true);
            object.OnUserConfirmed();
        }
    });
}

void RenovationStage::PressNext() {
    if (_shownButton != ConfirmButton::Next) return;
    HideConfirmButtons();
    // Confirmed before the phase changes: these objects stay among the open phases, and left
    // unconfirmed they would count as waiting again and bring Next back.
    ConfirmWaitingObjects();
    ActivateNextUserObjects();
}

void RenovationStage::PressComplete() {
    // A second press is ignored, so the replay and the end of the stage start once.
    if (_shownButton != ConfirmButton::Complete || _completePressed) return;
    _completePressed = true;
    HideConfirmButtons();
    ConfirmWaitingObjects();
    UpdateTasksState(true);
    ShowLevelReplay([this] { CompleteStage(); });
}

// Locks every open object, moves the index, and then decides from the new index whether the
// previous phase stays editable. If it does, its objects get Activate again, so Activate must bear
// repeated calls. The closing check can call back here, which passes finished phases one after
// another up to the last.
void RenovationStage::ActivateNextUserObjects() {
    ForeachActiveUserObject([](IRenovationObject& object) { object.EnableEdit(false, false); });
    ++_currentUserControlObjectsList;
    DetermineIfWeAllowEditPreviousActiveObjectsList();
    ForeachCurrentActiveUserObject([](IRenovationObject& object) {
        object.Activate();
        object.EnableEdit(true, true);
    });
    ZoomToRoom();
    CheckObjectsStateAndShowConfirmButton();
}

// A placeholder in the new phase keeps the previous one editable: with trash, walls and furniture,
// opening furniture at index 2 leaves the walls at 1 open. A house decoration anywhere in the
// phase rules this out, hence the full pass before the search for a placeholder.
void RenovationStage::DetermineIfWeAllowEditPreviousActiveObjectsList() {
    _allowEditPreviousActiveObjectsList = false;
    if (_currentUserControlObjectsList < 0 || _currentUserControlObjectsList >= static_cast<std::int32_t>(_userControlObjects.size())) return;
    const auto& current = _userControlObjects[static_cast<std::size_t>(_currentUserControlObjectsList)];
    for (auto* object : current)
        if (dynamic_cast<IHouseRoomDecoration*>(object)) return;
    for (auto* object : current)
        if (dynamic_cast<RenovationPlaceholder*>(object)) {
            _allowEditPreviousActiveObjectsList = true;
            return;
        }
}

void RenovationStage::ForeachUserObject(const std::function<void(IRenovationObject&)>& action) const {
    for (const auto& list : _userControlObjects)
        for (auto* object : list) action(*object);
}

// Finished phases are included, and a negative index visits nothing. The index is read at each
// step, so an action that opens a phase lengthens the walk.
void RenovationStage::ForeachActiveUserObject(const std::function<void(IRenovationObject&)>& action) const {
    for (std::int32_t i = 0; i <= _currentUserControlObjectsList && i < static_cast<std::int32_t>(_userControlObjects.size()); ++i)
        for (auto* object : _userControlObjects[static_cast<std::size_t>(i)]) action(*object);
}

// Walks the editable phases, the previous one first if it stays open. The index is copied at the
// start, so an action that opens a phase does not shift this walk.
void RenovationStage::ForeachCurrentActiveUserObject(const std::function<void(IRenovationObject&)>& action) const {
    const auto count = static_cast<std::int32_t>(_userControlObjects.size());
    const auto current = _currentUserControlObjectsList;
    if (_allowEditPreviousActiveObjectsList && current - 1 >= 0 && current - 1 < count)
        for (auto* object : _userControlObjects[static_cast<std::size_t>(current - 1)]) action(*object);
    if (current >= 0 && current < count)
        for (auto* object : _userControlObjects[static_cast<std::size_t>(current)]) action(*object);
}

void RenovationStage::ForeachNotActiveUserObject(const std::function<void(IRenovationObject&)>& action) const {
    // Clamped to 0 before the cast, as a negative index would become a huge unsigned one.
    for (auto i = static_cast<std::size_t>(std::max(_currentUserControlObjectsList + 1, 0)); i < _userControlObjects.size(); ++i)
        for (auto* object : _userControlObjects[i]) action(*object);
}

// True for earlier phases too; an object in no phase is never active.
bool RenovationStage::IsActiveObject(const IRenovationObject& object) const {
    const auto found = _phaseOf.find(&object);
    return found != _phaseOf.end() && found->second <= _currentUserControlObjectsList;
}

// Matches the current phase alone, even while the previous one is still editable.
bool RenovationStage::IsControlledByUser(const IRenovationObject& object) const {
    const auto found = _phaseOf.find(&object);
    return found != _phaseOf.end() && found->second == _currentUserControlObjectsList;
}

// --- editing ---

void RenovationStage::OnObject_StartEdit(IRenovationObject* object) {
    _currentEditObject = object;
    _editing = true;
    // Locks the other objects and hides the pins. With a null object, as from StartObjectEditMode,
    // no address matches and all are locked.
    ForeachCurrentActiveUserObject([object](IRenovationObject& o) { o.EnableEdit(&o == object, false); });
    if (auto* menu = TasksMenu(); menu && !IsHouseLevel() && object && object->HideTasksMenuWhileEdit() && !HideTasksMenu)
        menu->HideWithAnimation();
    HideConfirmButtons();
    UpdateBoosterButtons(false);
    _lastGoodUserActionTime = Now();
}

void RenovationStage::OnObject_EndEdit() {
    _currentEditObject = nullptr;
    _editing = false;
    ForeachCurrentActiveUserObject([](IRenovationObject& o) { o.EnableEdit(true, true); });
    if (auto* menu = TasksMenu(); menu && !IsHouseLevel() && !HideTasksMenu) menu->ShowWithAnimation();
    _lastGoodUserActionTime = Now();
    FreeAllShelfs();
    OccupyShelfsByFurniture();
    UpdateBoosterButtons(true);
}

void RenovationStage::StartObjectEditMode() { OnObject_StartEdit(nullptr); }
void RenovationStage::EndObjectEditMode() { OnObject_EndEdit(); }

// The check comes first and may open the next phase, so subscribers of _onObjectCompleted find the
// stage already moved on.
void RenovationStage::OnObject_Completed() {
    CheckObjectsStateAndShowConfirmButton();
    UpdateBoosterButtons();
    _lastGoodUserActionTime = Now();
    _onObjectCompleted.Raise();
}

void RenovationStage::GoodUserAction() { _lastGoodUserActionTime = Now(); }

void RenovationStage::OnTaskRowClicked(RenovationTask& task) {
    // In the base class ForceExit raises OnEndEdit, which leads to OnObject_EndEdit, so the edit
    // is closed before the task handles the click.
    if (_currentEditObject) _currentEditObject->ForceExit();
    task.OnTaskUIClick();
}

void RenovationStage::CompleteStage() {
    if (_level) _level->CompleteStage(*this);
}

// --- tasks and progress ---

void RenovationStage::UpdateTasksState(bool levelCompleted) {
    if (IsHouseLevel() || _renovationTasks.empty()) return;
    RenovationTask* current = nullptr;
    for (auto& task : _renovationTasks) {
        task->CalculateIfTaskIsActiveAndPossible();
        task->RecalculateTask(false);
        if (!task->IsCompleted() && task->IsCurrent() && task->IsPossibleToComplete) {
            current = task.get();
            break;
        }
    }
    if (!current) {
        // With no such task, the first unfinished one that is active and possible takes over. If
        // there is none, the last task stands in, so `current` is never null below.
        for (auto& task : _renovationTasks)
            if (!task->IsCompleted() && !task->IsInactive && task->IsPossibleToComplete) {
                current = task.get();
                current->TaskIsCurrent();
                break;
            }
        if (!current) current = _renovationTasks.back().get();
    }
    for (auto& task : _renovationTasks) {
        const bool finished = task->IsCompleted();
        const bool possible = task->IsPossibleToComplete;
        // A task may be finished before its start was reported; the start then goes out ahead of
        // the end.
        if (!task->ReportTaskStart && finished) ReportTaskStarted(*task);
        if (!task->ReportTaskEnd && finished && task->TaskType() != RenovationTaskType::Unpacking) ReportTaskEnded(*task, true);
        // An unfinished task that cannot be completed is reported too, its start and then its end
        // with false, so it need not hold up the tasks behind it.
        if (!task->ReportTaskStart && !finished && !possible) ReportTaskStarted(*task);
        if (task->ReportTaskStart && !task->ReportTaskEnd && !finished && !possible) ReportTaskEnded(*task, false);
        if (task.get() == current && !task->ReportTaskStart) ReportTaskStarted(*task);
        // Stops at the first task whose end is still open, which keeps the reports in task order.
        if (!task->ReportTaskEnd) break;
    }
    // When the level completes, the current task is closed with its real result, finished or not.
    if (levelCompleted && !current->ReportTaskEnd) ReportTaskEnded(*current, current->IsCompleted());
}

// The mean over the tasks, all with equal weight; one with nothing to count is taken as done.
// Tasks at 1 and 0.5 plus one with nothing to count give 2.5 / 3, about 0.83. No tasks returns
// early, which also avoids dividing by 0.
float RenovationStage::CalculateStageProgress() const {
    if (IsHouseLevel()) return 0.0f;
    if (_renovationTasks.empty()) return 1.0f;
    float sum = 0.0f;
    for (const auto& task : _renovationTasks) sum += task->HasNothingToCount() ? 1.0f : task->Progress();
    return sum / static_cast<float>(_renovationTasks.size());
}

void RenovationStage::UpdateProgress(bool noAnimation) {
    if (IsHouseLevel() || !_level) return;
    _level->UpdateLevelProgress(CalculateStageProgress(), noAnimation);
}

std::vector<std::pair<std::string, std::int32_t>> RenovationStage::GetRenovationTasksInfo() const {
    std::vector<std::pair<std::string, std::int32_t>> info;
    for (const auto& task : _renovationTasks) info.emplace_back(RenovationTaskTypeInfo::Name(task->TaskType()), task->Total);
    return info;
}

// Asks the chosen set, not the task objects. A house level makes no such objects, so this can be
// true while GetTask gives null.
bool RenovationStage::HasTask(RenovationTaskType type) const { return RenovationTask::HasTask(_tasks, type); }

RenovationTask* RenovationStage::GetTask(RenovationTaskType type) const {
    for (const auto& task : _renovationTasks)
        if (task->TaskType() == type) return task.get();
    return nullptr;
}

// --- the level, the HUD and house rooms ---

LevelUI* RenovationStage::Hud() const { return _level ? _level->Hud() : nullptr; }
bool RenovationStage::IsHouseLevel() const { return _level && _level->IsHouseLevel(); }
bool RenovationStage::IsLiveOpsLevel() const { return _level && _level->IsLiveOpsLevel(); }
IHomeRoom* RenovationStage::HomeRoom() const { return GetGameObject().GetComponent<IHomeRoom>(); }

RenovationTaskItemsListUI* RenovationStage::TaskItemsList() const {
    auto* hud = Hud();
    return hud ? dynamic_cast<RenovationTaskItemsListUI*>(hud->RenovationTaskItemsList()) : nullptr;
}

RenovationTasksMenu* RenovationStage::TasksMenu() const {
    auto* hud = Hud();
    return hud ? dynamic_cast<RenovationTasksMenu*>(hud->RenovationTasks()) : nullptr;
}

// Without a value the buttons are refreshed and their visibility is not set here.
void RenovationStage::UpdateBoosterButtons(std::optional<bool> visible) {
    auto* hud = Hud();
    if (!hud) return;
    if (visible) hud->SetVisibleBoosterButtons(*visible);
    hud->UpdateBoosterButtons();
}

// Each call replaces both callbacks, and an empty one is passed over when its moment comes.
// Calling them does not clear them, so they can run more than once.
void RenovationStage::SetFinishRoomCallbacks(std::function<void()> pressed, std::function<void()> fxFinished) {
    _onUserPressFinishRoom = std::move(pressed);
    _onUserPressFinishRoomAndRoomFxFinished = std::move(fxFinished);
}

void RenovationStage::CallUserPressFinishRoomCallback() {
    if (_onUserPressFinishRoom) _onUserPressFinishRoom();
}

void RenovationStage::CallUserPressFinishRoomAndRoomFxFinished() {
    if (_onUserPressFinishRoomAndRoomFxFinished) _onUserPressFinishRoomAndRoomFxFinished();
}

AbstractRenovationObject* RenovationStage::AddHouseRoomDecorationObject() {
    // No factory, or one that returns null, leaves the lists as they were and gives null.
    const auto& factory = RenovationLinks::Current().HouseRoomDecoration;
    auto* decoration = factory ? factory(GetGameObject()) : nullptr;
    if (!decoration) return nullptr;
    _allObjects.push_back(decoration);
    _unpacking.push_back(decoration);

    return decoration;
}

}  // namespace Game
