#pragma once
// The stage of every renovation level and house room: it decides the level's tasks, lets the
// content generators decide (or replay) the content, sorts the renovation objects into ordered
// phases and opens them one after another; the last ends with Complete and the level's
// completion. Alongside it keeps the tasks and the stage progress up to date.
//
// Sections: the stage contract, settings, queries, editing, phases, tasks and progress,
// services (hints, boosters, recycling resources, the free gem, room analytics, house-room
// figures, the replay and the room effects; RenovationStageServices.cpp), members.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "decor/PackOpening.h"
#include "game/level/AbstractStage.h"
#include "game/level/ILevelRenovationStage.h"
#include "gameplay/renovation/stage/HouseRoomLinks.h"
#include "gameplay/renovation/stage/IRenovationObject.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "state/Currency.h"
#include "state/HashedString.h"
#include "state/RenovationProjects.h"
#include "state/UnpackingSettings.h"

namespace Game {

struct LevelGenerationData;
class LevelUI;
class WaitAllFurnitureSold;
class RenovationTasksMenu;
class RenovationTaskItemsListUI;

/// A content generator: decides objects for the stage on a fresh record and stores its draws,
/// or replays them from a saved one.
class IRenovationGenerator {
public:
    virtual ~IRenovationGenerator() = default;
    virtual void GenerateObjects(RenovationStage& stage, LevelGenerationData& genSave) = 0;
};

/// Scene component on the stage's object; main thread. The level drives it (awake, generation
/// or load, saved objects, after-load, run). The current phase index never goes back.
class RenovationStage : public AbstractStage, public ILevelRenovationStage, public IRenovationStage {
public:
    using ObjectList = std::vector<IRenovationObject*>;
    static constexpr const char* Name = "renovation";
    static constexpr const char* TrashShelfName = "trash_shelf";
    /// Four times standard gravity while the stage runs.
    static constexpr float RunGravityY = -39.24f;

    RenovationStage();
    RenovationStage(const RenovationStage& other);
    ~RenovationStage() override;

    // --- the stage contract ---
    std::string StageName() const override { return Name; }
    StageKind Kind() const override { return StageKind::Renovation; }
    /// An object being edited is completed alone; else every unfinished object of the open
    /// phases, phase after phase, and where the last phase then waits, Complete is pressed (the
    /// replay then ends the level). A digit key reaches the objects as that key.
    void ForDebugConsole_TryToAutoComplete(const std::string& key, bool almostComplete) override;
    /// The hint booster: no object is being edited and some object of the lists 0 to the
    /// current one can show a hint.
    bool CanShowHint() const override;
    /// In each of the lists 0 to the current one the first object that can shows its hint (the
    /// camera moves to it); then the hint button is refreshed.
    void ShowHint() override;
    /// The skip booster: no object is being edited and some object of the open lists can be skipped.
    bool CanSkipStage() const override;
    /// Frames the room, then skips every object of the open lists that can be skipped.
    void SkipStage() override;
    /// 0 in a house level; 1 with no task; else the mean of the tasks' Completed / Total, a task
    /// with nothing it could still count counting as complete.
    float CalculateStageProgress() const override;
    std::int32_t GetStageSpentBudget() const override { return CurrentSelectionBudget(); }
    /// Complete was pressed: the replay runs, then the level completes.
    bool CompletionPending() const override { return _completePressed; }

    // --- settings (the scene may preset them) ---
    RenovationTaskType _tasks = RenovationTaskType::None;
    Game::ProjectType _projectType = Game::ProjectType::None;
    Game::RoomType _roomType = Game::RoomType::Unknown;
    bool HideTasksMenu = false;
    bool EnableAutoHints = true;
    bool HasBudgetScreenBeenShown = false;
    bool AllowPlaceholderMovement = false;
    bool IsActiveStage = false;

    // ILevelRenovationStage
    void SetHideTasksMenu(bool hide) override { HideTasksMenu = hide; }
    void SetFinishRoomCallbacks(std::function<void()> pressed, std::function<void()> fxFinished) override;
    Platform::Event<AbstractStage&>& StageProgressChanged() override { return _onProgressChanged; }
    void ShowAutoHintsNow() override { _lastGoodUserActionTime = 0.0; }
    void RecalculateHomeRoomProgress(bool allowHouseEdit) override;
    std::int32_t CompletedDecorationBoxes() const override { return _completedDecorationBoxes; }
    void ReportHouseRoomChunkEventIfNeeded(std::int32_t oldCompletedDecorBoxesCount, std::int32_t newCompletedDecorBoxesCount) override;

    // IRenovationStage (the inventory's pack opening)
    std::string LevelSceneName() const override;
    std::vector<RedecorCategoryType> CollectPinCategories() override;

    /// Raised after any object completed (tutorials listen).
    Platform::Event<>& OnObjectCompleted() { return _onObjectCompleted; }
    void CallUserPressFinishRoomCallback();
    void CallUserPressFinishRoomAndRoomFxFinished();

    // --- queries ---
    /// `type` and the stage's task flags share a bit.
    bool HasTask(RenovationTaskType type) const;
    /// The first task of that kind, or null.
    RenovationTask* GetTask(RenovationTaskType type) const;
    RenovationTaskType Tasks() const { return _tasks; }
    const std::vector<std::unique_ptr<RenovationTask>>& RenovationTasks() const { return _renovationTasks; }
    const std::vector<ObjectList>& UserControlObjects() const { return _userControlObjects; }
    const ObjectList& AllObjects() const { return _allObjects; }
    const ObjectList& TrashStage() const { return _trashStage; }
    const ObjectList& WallsAndFloorObjects() const { return _wallsAndFloor; }
    const ObjectList& FurnitureObjects() const { return _furniture; }
    const ObjectList& UnpackingObjects() const { return _unpacking; }
    const ObjectList& OnlyTrash() const { return _onlyTrash; }
    const ObjectList& OnlyStains() const { return _onlyStains; }
    std::int32_t CurrentUserControlObjectsList() const { return _currentUserControlObjectsList; }
    /// The object "trash_shelf" below the stage, made on first use.
    Game::TrashShelf& TrashShelf();
    /// The house room on the stage's object, or null.
    IHomeRoom* HomeRoom() const;
    bool IsHouseLevel() const;
    bool IsLiveOpsLevel() const;

    /// Every object of `_allObjects` of type T, in order.
    template <class T>
    std::vector<T*> GetLevelObjects() const {
        std::vector<T*> found;
        for (auto* object : _allObjects)
            if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
        return found;
    }
    template <class T>
    T* GetLevelObject() const {
        for (auto* object : _allObjects)
            if (auto* typed = dynamic_cast<T*>(object)) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetUserControlledLevelObjects() const {
        std::vector<T*> found;
        for (auto* typed : GetLevelObjects<T>())
            if (typed->AllowEdit()) found.push_back(typed);
        return found;
    }
    template <class T>
    std::vector<T*> GetUncompletedLevelObjects() const {
        std::vector<T*> found;
        for (auto* typed : GetUserControlledLevelObjects<T>())
            if (!typed->IsCompleted()) found.push_back(typed);
        return found;
    }
    /// The content generators, in the order they run.
    const std::vector<std::unique_ptr<IRenovationGenerator>>& Generators() const { return _generators; }
    template <class T>
    T* GetGenerator() const {
        for (const auto& generator : _generators)
            if (auto* typed = dynamic_cast<T*>(generator.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllComponentsInChildren(bool includeInactive) const {
        return FindStageContent<T>(includeInactive);
    }

    /// Dormant: every phase object leaves editing; the last phase holding a T becomes current (0
    /// when none does); its objects are activated, editable with their pins and unconfirmed.
    template <class T>
    void ActivateStageWithObjects() {
        for (auto& list : _userControlObjects)
            for (auto* object : list) object->EnableEdit(false, false);
        _currentUserControlObjectsList = 0;
        for (std::size_t i = 0; i < _userControlObjects.size(); ++i)
            for (auto* object : _userControlObjects[i])
                if (dynamic_cast<T*>(object)) _currentUserControlObjectsList = static_cast<std::int32_t>(i);
        DetermineIfWeAllowEditPreviousActiveObjectsList();
        ForeachCurrentActiveUserObject([](IRenovationObject& object) {
            object.Activate();
            object.EnableEdit(true, true);
            object.SetUserConfirmed(false);
        });
        CheckObjectsStateAndShowConfirmButton();
    }
    /// Dormant: every object of kind T counts as confirmed.
    template <class T>
    void ConfirmObjects() {
        for (auto* object : GetLevelObjects<T>()) object->SetUserConfirmed(true);
    }

    void ForeachUserObject(const std::function<void(IRenovationObject&)>& action) const;
    /// The lists 0 to the current one.
    void ForeachActiveUserObject(const std::function<void(IRenovationObject&)>& action) const;
    /// The current lists: the one before the current when it stays editable, then the current.
    void ForeachCurrentActiveUserObject(const std::function<void(IRenovationObject&)>& action) const;
    void ForeachNotActiveUserObject(const std::function<void(IRenovationObject&)>& action) const;
    /// In one of the lists 0 to the current one.
    bool IsActiveObject(const IRenovationObject& object) const;
    /// In the current list.
    bool IsControlledByUser(const IRenovationObject& object) const;

    /// The stage object's path, hashed; made once.
    const HashedString& RoomID();
    /// The scene name, "/", and the stage's path with "/" as "_"; made once.
    const std::string& RoomAddressableID();
    Game::RoomType GetRoomType();
    Game::ProjectType ProjectType();
    /// The location, "/", the pin's name.
    std::string GetLocationForAnalytics(const std::string& pinName);
    /// Prices of the budget objects (applied objects bought in this level, or none applied).
    std::int32_t CurrentSelectionBudget() const;
    void SelectionBudgetChanged() {}

    // --- shelves ---
    void FreeAllShelfs();
    void OccupyShelfsByFurniture();
    void OccupyShelfsByStuff();
    /// Every active door of the stage's level (the stage's own object without a level) takes taps.
    void EnableAllDoorsTaps();
    /// Destroys the loose items (the packing boxes' too when asked), the unpacking boxes, then
    /// frees the shelves and lets furniture occupy them again.
    void RemoveStuffFromLevel(bool removeTrashStuff);

    // --- editing ---
    /// As an object's start of editing with no object.
    void StartObjectEditMode();
    void EndObjectEditMode();
    /// Asks the level to complete this stage.
    void CompleteStage();
    /// The house-unpacking generator's room decoration, added to the stage's object and the
    /// unpacking phase; null without an installed factory.
    AbstractRenovationObject* AddHouseRoomDecorationObject();
    /// Generation or load over a generation record: the kept task set, the generators, the
    /// objects' init hooks, the phase lists, replay memory and the tasks.
    void GenerateOrLoad(LevelGenerationData& genSave);
    /// Builds the phase lists (the room screenshot tool calls it too).
    void BuildUserControlledObjects();

    // --- phases ---
    /// Hides the buttons, then opens the next phase, shows Next or Complete, or only refreshes
    /// the task state. Any number of calls are safe.
    void CheckObjectsStateAndShowConfirmButton();
    /// The Next button: confirms the waiting objects and opens the next phase.
    void PressNext();
    /// The Complete button: confirms them, closes the task reports and completes the stage.
    void PressComplete();
    /// Which of the two buttons the last phase check showed (none after a press or a hide).
    enum class ConfirmButton { None, Next, Complete };
    ConfirmButton ShownConfirmButton() const { return _shownButton; }

    // --- tasks and progress ---
    void UpdateTasksState(bool levelCompleted);
    /// Passes the progress to the level's display.
    void UpdateProgress(bool noAnimation);
    /// The task row's click: the edited object leaves editing, then the task's own handling.
    void OnTaskRowClicked(RenovationTask& task);

    /// Each task's kind name with its Total, in task order (the level's analytics).
    std::vector<std::pair<std::string, std::int32_t>> GetRenovationTasksInfo() const;

    /// The level HUD's item list of the tasks that list their objects, or null.
    RenovationTaskItemsListUI* TaskItemsList() const;

    // --- automatic hints ---
    /// The per-frame step: after AutoHintInterval seconds without a useful action, the first
    /// object of the current lists that allows it shows its hint; never in the level's first
    /// 0.25 s, while a screen, a tutorial or an edit is open, or while the last one still shows.
    void ShowAutohintIfNeeded();

    // --- recycling resources and the free gem ---
    /// What one recycling step gives: `available` recycling objects, `earned` resources of the
    /// room so far, `stepsLeft` steps of old furniture; `probability` is the shared chance test.
    static std::int32_t RecycleResourceAmount(std::int32_t available, std::int32_t earned, std::int32_t stepsLeft,
                                              const std::function<bool(std::int32_t percent)>& probability);
    /// One recycling step of old furniture: credits what RecycleResourceAmount gives, flying it
    /// from the world point, and adds it to the room's earned amounts.
    void AddRecycleResource(Currency resourceType, Platform::Vector3 worldPos);
    /// The free gem, at most once per level save: `count` gems ("free_gem") flying from the point.
    void AddFreeGemWhileRecycling(std::int32_t count, Platform::Vector3 worldPos);
    /// The recycling controller has not given its gem yet; else this save has not and the player
    /// holds fewer than MaxFreeGems and the chance test with FreeGemProbability passes.
    bool IsFreeGemAvailable() const;
    /// The room's earned amounts of the recyclable resources, added up.
    std::int32_t EarnedRecycleResources() const;
    /// Over every piece of old furniture: steps still to break.
    std::int32_t RecycleStepsLeft() const;

    // --- room analytics ---
    /// Codes stored under the room id's hash in the level save's integer dictionary.
    enum class HouseRoomAnalitycsChunks : std::int32_t {
        None = 0,
        Trash_Started = 1,
        Trash_Completed = 2,
        FloorWall_Started = 3,
        FloorWall_Completed = 4,
        Furniture_Started = 5,
        Furniture_Completed = 6,
        Unpacking1_Started = 9,
        Unpacking1_Completed = 10,
        Unpacking2_Started = 11,
        Unpacking2_Completed = 12,
        Unpacking3_Started = 13,
        Unpacking3_Completed = 14,
        Stains_Started = 15,
        Stains_Completed = 16,
        Done = 100,
    };
    /// The saved state; None without a save or an entry.
    HouseRoomAnalitycsChunks GetHouseRoomChunkState();
    /// The saved state, or Trash_Started when none is saved.
    HouseRoomAnalitycsChunks GetHouseRoomActiveStage();
    /// The item count a live-ops chunk reports.
    std::int32_t ChunkItemsCount(HouseRoomAnalitycsChunks state) const;

    // --- house rooms ---
    float HomeRoomProgress() const { return _homeRoomProgress; }
    float HomeRoomDecorationProgress() const { return _homeRoomDecorationProgress; }
    float HomeRoomExtraDecorationProgress() const { return _homeRoomExtraDecorationProgress; }
    /// Prices of every wall, floor and furniture pin.
    std::int32_t CalculateHomeRoomBudget() const;
    /// Walls, floors and furniture of the phase lists without a predefined state.
    std::int32_t GetNotPredefinedPinsCount() const;
    /// Completed decoration boxes × the room's slots per box; 0 without a room decoration.
    std::int32_t GetDecorationSlotsCount() const;
    /// The room's editing off: no active stage, nothing editable, no dragging, no buttons, no
    /// automatic hints.
    void DisableHomeRoomEdit();
    bool CanEnterMovePlaceholdersMode() const;
    /// Every user-controlled trash box and piece of old furniture is complete.
    bool IsAllTrashAndFurnitureObjectsCompleted() const;
    /// The category of every pin (wall, floor, furniture) that is not complete (resp. of all),
    /// in object order.
    std::vector<RedecorCategoryType> CollectUnfinishedPins() const;
    std::vector<RedecorCategoryType> CollectAllPins() const;

    // --- replay and effects ---
    /// The Complete button's end: music out, camera to the room, input and HUD away, every
    /// object back to its memorised state, the before photo, then the objects' replays phase
    /// by phase, the done effect, `action` 1 s later and the game HUD back 0.5 s after it. A
    /// stage that is not active and enabled shows nothing and calls `action` at once.
    void ShowLevelReplay(std::function<void()> action);
    bool ReplayIsRunning() const { return _replayRunning; }
    /// 10 waves 0.02 s apart of two clean-stain effects each at random points of the bounds,
    /// each copy gone 2 s later; the routine ends with the last wave.
    std::function<bool()> DoneFxRoutine(const Platform::Bounds& bounds);
    /// The done effect as a routine of the stage; a stage that is not active and enabled makes
    /// every wave at once.
    void ShowDoneFX(const Platform::Bounds& bounds);
    /// 3 to 5 emojis at random points of the bounds, one every 0.25 s.
    void ShowEmojiFX(const Platform::Bounds& bounds);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationStage>(*this); }
    void OnAwakeStage() override;
    void OnInitStageBeforeLoadFromSave() override {}
    void OnGenerateOrLoadFromSaveStageContent() override;
    void OnWasLoadedFromSave(bool isCurrentStage) override;
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override {}
    void Update() override { ShowAutohintIfNeeded(); }
    /// A stage gone mid-replay gives the game HUD back.
    void OnDestroy() override;

private:
    /// One wave of the done effect; false when its art cannot be made (logged).
    bool MakeDoneFxWave(const Platform::Bounds& bounds);
    void ChooseTasks();
    ObjectList CollectObjects(bool includeInactive) const;
    void InitStageTasks();
    void ActivateNextUserObjects();
    void DetermineIfWeAllowEditPreviousActiveObjectsList();
    void ConfirmWaitingObjects();
    void ShowConfirmButton(bool last);
    void HideConfirmButtons();
    void ZoomToRoom();
    void SubscribeTo(IRenovationObject& object, bool withProgress);
    void OnObject_StartEdit(IRenovationObject* object);
    void OnObject_EndEdit();
    void OnObject_Completed();
    void GoodUserAction();
    /// The level HUD's task menu, or null.
    RenovationTasksMenu* TasksMenu() const;
    void UpdateBoosterButtons(std::optional<bool> visible = {});
    bool TrashPhasePassed() const;
    /// Marks one piece of old furniture with the free gem when it is available.
    void ChooseFreeGemFurniture();
    void StartChunk(HouseRoomAnalitycsChunks state);
    void CompleteChunk(HouseRoomAnalitycsChunks state, const ObjectList* list);
    void StoreChunkState(HouseRoomAnalitycsChunks state);
    void ReportTaskStarted(RenovationTask& task);
    void ReportTaskEnded(RenovationTask& task, bool completed);
    /// The level HUD, or null.
    LevelUI* Hud() const;

    ObjectList _allObjects;
    std::vector<ObjectList> _userControlObjects;
    /// The phase list each user object lies in (the tasks ask it for every object on each refresh).
    std::unordered_map<const IRenovationObject*, std::int32_t> _phaseOf;
    std::int32_t _currentUserControlObjectsList = -1;
    std::vector<std::unique_ptr<IRenovationGenerator>> _generators;
    std::vector<std::unique_ptr<RenovationTask>> _renovationTasks;
    ObjectList _trashStage, _wallsAndFloor, _furniture, _unpacking, _hiddenStuff;
    ObjectList _onlyTrash, _onlyStains;
    ObjectList _budgetObjects;
    std::unique_ptr<WaitAllFurnitureSold> _waitAllFurnitureSold;
    bool _allowEditPreviousActiveObjectsList = false;
    IRenovationObject* _currentEditObject = nullptr;
    bool _editing = false;
    IRenovationObject* _autoHintObject = nullptr;
    float _homeRoomProgress = 0.0f;
    std::int32_t _completedDecorationBoxes = 0;
    float _homeRoomDecorationProgress = 0.0f;
    float _homeRoomExtraDecorationProgress = 0.0f;
    bool _replayRunning = false;
    double _lastGoodUserActionTime = 0.0;
    ConfirmButton _shownButton = ConfirmButton::None;
    bool _completePressed = false;
    std::optional<HashedString> _roomId;
    std::optional<std::string> _roomAddressableID;
    std::optional<std::string> _locationForAnalytics;
    Platform::ObjectRef<Game::TrashShelf> _trashShelf;
    std::vector<Platform::Subscription> _subscriptions;
    std::vector<Platform::Subscription> _taskRowClicks;
    Platform::Event<> _onObjectCompleted;
    Platform::Event<AbstractStage&> _onProgressChanged;
    std::function<void()> _onUserPressFinishRoom;
    std::function<void()> _onUserPressFinishRoomAndRoomFxFinished;
};

}  // namespace Game
