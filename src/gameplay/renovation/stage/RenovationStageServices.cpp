// The renovation stage's services around its phases: automatic hints, the hint and skip
// boosters, recycling resources and the free gem, the room analytics chunks, the house-room
// figures, the before-and-after replay and the room effects.
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "decor/RedecorController.h"
#include "economy/EconomyLinks.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/IRecycling.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "game/camera/RoomBounds.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/ObjectWithPin.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/data/JsonValue.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/LevelData.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Wendax::Analytics::AnalyticsHelper;
using Chunk = RenovationStage::HouseRoomAnalitycsChunks;

double Now() { return Platform::FrameLoop::Instance().Time(); }

/// A step of a routine sequence: true while it still runs.
using RoutineStep = std::function<bool()>;

// The clock starts at the first call, not when the step is built, so a wait queued deep in a
// sequence measures from its own turn. Wait(1.0f) first called at time 12 answers false from time
// 13 on.
RoutineStep Wait(float seconds) {
    return [seconds, start = -1.0]() mutable {
        if (start < 0.0) start = Now();
        return Now() - start < seconds;
    };
}

/// The object's replay to its end; an object without one takes one frame.
RoutineStep ReplayOf(IRenovationObject& object) {
    // The routine is asked for at the first call, not when the step is queued, so Replay sees the
    // object as the earlier steps left it. The object is held by reference and must outlive the
    // step. ReplayFinished is called on both ways out, just before the step reports its end.
    return [&object, routine = std::function<bool()>(), started = false, emptyFrameDone = false]() mutable {
        if (!started) {
            started = true;
            routine = object.Replay();
        }
        if (!routine) {
            if (emptyFrameDone) {
                object.ReplayFinished();
                return false;
            }
            emptyFrameDone = true;
            return true;
        }
        if (routine()) return true;
        object.ReplayFinished();
        return false;
    };
}

/// Steps one after another (a finished step hands over in the same frame), with routines that
/// run beside them until they end; done when both are.
class RoutineSequence {
public:
    void Then(RoutineStep step) { _steps.push_back(std::move(step)); }
    void Beside(RoutineStep routine) { _beside.push_back(std::move(routine)); }
    bool operator()() {
        // Routines beside the queue get one call per frame, ahead of the steps. One added by a
        // step below therefore gets its first call from here on the next frame.
        std::erase_if(_beside, [](RoutineStep& routine) { return !routine(); });
        while (!_steps.empty()) {
            // A step may add routines beside it.
            auto step = std::move(_steps.front());
            // The step leaves the queue before it is called, so no emptied function stays at the
            // front while it runs. An unfinished step goes back to the front, which keeps the
            // order, and the loop stops until the next frame.
            _steps.pop_front();
            if (step()) {
                _steps.push_front(std::move(step));
                break;
            }
        }
        // The queue doesn't wait for the routines beside it: later steps may finish first, and the
        // sequence then lives on until the last of these routines ends.
        return !_steps.empty() || !_beside.empty();
    }

private:
    std::deque<RoutineStep> _steps;
    std::vector<RoutineStep> _beside;
};

// An object holds the list open only while it may be edited and is unfinished. An empty list is
// closed, and so is one whose unfinished objects can't be edited.
bool ListIsOpen(const RenovationStage::ObjectList& list) {
    return std::any_of(list.begin(), list.end(), [](const IRenovationObject* o) { return o->AllowEdit() && !o->IsCompleted(); });
}

// A null list is priced at 0; the unpacking chunks are completed that way.
std::int32_t PriceOf(const RenovationStage::ObjectList* list) {
    std::int32_t sum = 0;
    if (list)
        for (const auto* object : *list) sum += object->Price();
    return sum;
}

bool IsPin(const IRenovationObject& object) {
    return dynamic_cast<const RedecorWall*>(&object) || dynamic_cast<const RedecorFloor*>(&object) ||
           dynamic_cast<const RenovationPlaceholder*>(&object);
}

/// The decor category of a pin object (walls, floors, furniture slots); none for other objects
/// and for a furniture slot whose pin is disabled.
std::optional<RedecorCategoryType> PinCategory(IRenovationObject& object) {
    // A disabled pin hides the category of a furniture slot only. Any other object with a pin
    // reports its category whether or not the pin is disabled.
    if (auto* pin = dynamic_cast<ObjectWithPin*>(&object)) {
        if (pin->DisablePin() && dynamic_cast<RenovationPlaceholder*>(&object)) return std::nullopt;
        return pin->CategoryType();
    }
    if (auto* applied = dynamic_cast<IApplyRedecorLibraryObject*>(&object); applied && IsPin(object)) return applied->CategoryType();
    return std::nullopt;
}

// Extents are half sizes, so each axis is drawn from centre minus extent to centre plus extent: a
// centre of 2 and an extent of 1.5 give the range 0.5 to 3.5.
Platform::Vector3 RandomPointIn(const Platform::Bounds& bounds) {
    const auto c = bounds.center;
    const auto e = bounds.extents;
    return {c.x + Tovik::Random::Range(-e.x, e.x), c.y + Tovik::Random::Range(-e.y, e.y), c.z + Tovik::Random::Range(-e.z, e.z)};
}

}  // namespace

// --- automatic hints and the boosters ---

void RenovationStage::ShowAutohintIfNeeded() {
    if (!_level || _level->TimeSinceLevelStarted < 0.25f) return;
    if (!Wendax::UIScreenLayout::Screens().empty() || !EnableAutoHints || _editing) return;
    if (auto* tutorials = GameFlowLinks::Tutorials(); tutorials && tutorials->SomeTutorialIsVisible()) return;
    // One automatic hint at a time: while the remembered object still shows its hint, nothing else
    // happens. Once the hint is gone the object is forgotten, and the interval below decides when
    // the next one may come.
    if (_autoHintObject) {
        if (_autoHintObject->IsHintShown()) return;
        _autoHintObject = nullptr;
    }
    const auto* settings = GameSettings::NullableInstance();
    const double interval = settings ? settings->AutoHintInterval : 5.0;
    const double now = Now();
    if (now - _lastGoodUserActionTime < interval) return;
    // The time moves on even if no object accepts the hint, so a fruitless search is repeated only
    // after another full interval. With an interval of 5 and the last action at 20, calls before
    // 25 return above, the call at 25 searches, and the next search can come at 30.
    _lastGoodUserActionTime = now;
    ForeachCurrentActiveUserObject([this](IRenovationObject& object) {
        // The callback has no result that could end the walk, so once an object has taken the hint
        // the first test passes over the rest.
        if (_autoHintObject || !object.AllowAutohint() || !object.CanShowHint()) return;
        object.ShowHint(true);
        _autoHintObject = &object;
    });
}

bool RenovationStage::CanShowHint() const {
    if (_editing) return false;
    bool can = false;
    // After the first yes the short circuit spares the remaining objects the question. Without
    // active objects the answer is no.
    ForeachActiveUserObject([&](IRenovationObject& object) { can = can || object.CanShowHint(); });
    return can;
}

void RenovationStage::ShowHint() {
    // The index is checked against both the current list and the number of lists, so a current
    // index past the end reads nothing out of range. Lists after the current one give no hint.
    for (std::int32_t i = 0; i <= _currentUserControlObjectsList && i < static_cast<std::int32_t>(_userControlObjects.size()); ++i)
        for (auto* object : _userControlObjects[static_cast<std::size_t>(i)])
            if (object->CanShowHint()) {
                object->ShowHint(false);
                if (auto* hud = Hud()) hud->UpdateHintButton();
                break;
            }
}

bool RenovationStage::CanSkipStage() const {
    if (_editing) return false;
    bool can = false;
    ForeachActiveUserObject([&](IRenovationObject& object) { can = can || object.CanSkip(); });
    return can;
}

void RenovationStage::SkipStage() {
    ZoomToRoom();
    ForeachActiveUserObject([](IRenovationObject& object) {
        // Each object is asked again, because CanSkipStage says yes as soon as a single active
        // object can be skipped.
        if (object.CanSkip()) object.Skip();
    });
}

// --- recycling resources and the free gem ---

std::int32_t RenovationStage::RecycleResourceAmount(std::int32_t available, std::int32_t earned, std::int32_t stepsLeft,
                                                    const std::function<bool(std::int32_t)>& probability) {
    // This comes before all other tests: with nothing available the answer is one unit, whatever
    // has been earned.
    if (available < 1) return 1;
    const auto left = static_cast<double>(available) - static_cast<double>(earned);
    if (left < 1.0) return 0;
    // The default rounding mode rounds halves to even.
    const double c = left / (static_cast<double>(stepsLeft) + 1.0);
    const auto amount = static_cast<std::int32_t>(std::nearbyint(c));
    if (amount != 0) return amount;
    // Only a share that rounds to 0 gets here. With fewer than two units earned it is raised to 1;
    // after that it becomes a chance in percent. 10 available, 8 earned and 9 steps left give 2 /
    // 10 = 0.2, so the callback is asked with 20.
    if (earned < 2) return 1;
    return probability && probability(static_cast<std::int32_t>(std::nearbyint(c * 100.0))) ? 1 : 0;
}

std::int32_t RenovationStage::RecycleStepsLeft() const {
    std::int32_t left = 0;
    // The difference is cut at 0 for each piece, so one with more completed steps than it has
    // can't lower the count of the others.
    for (auto* furniture : GetLevelObjects<OldFurnitureBase>()) left += std::max(0, furniture->StepsCount() - furniture->CompletedStepsCount());
    return left;
}

std::int32_t RenovationStage::EarnedRecycleResources() const {
    auto* save = _level ? _level->SaveData() : nullptr;
    const auto* settings = GameSettings::NullableInstance();
    if (!save || !settings) return 0;
    // The amounts are stored under the stage object's name, the same key AddRecycleResource
    // writes, so renaming the object loses sight of what was saved before. Currencies outside the
    // recyclable list are not counted, even if they were earned here.
    const auto& earned = save->PlayData.GetGameplayEarnedCurrency(GetGameObject().Name());
    std::int32_t sum = 0;
    for (auto currency : settings->RecyclingSettings().RecyclableResources())
        if (const auto found = earned.find(currency); found != earned.end()) sum += found->second;
    return sum;
}

void RenovationStage::AddRecycleResource(Currency resourceType, Platform::Vector3 worldPos) {
    auto* recycling = EconomyLinks::Recycling();
    const auto available = recycling ? recycling->GetAvailableRecyclingObjectsCount() : 0;
    // The amount is fixed before the save is updated below: the earned sum must not yet contain
    // this payment, or the rest to be shared out would come out too small. Without a recycling
    // service the available count is 0 and the amount is 1.
    const auto amount = RecycleResourceAmount(available, EarnedRecycleResources(), RecycleStepsLeft(),
                                              [](std::int32_t percent) { return Utils::Probability(percent); });
    if (amount <= 0) return;
    Platform::Vector2 screen;
    // Without a level, a room camera or a real camera the point keeps its default value, and the
    // resource is handed over all the same.
    if (auto* camera = _level && _level->GetRoomCamera() ? _level->GetRoomCamera()->RealCamera() : nullptr) {
        const auto point = camera->WorldToScreenPoint(worldPos);
        screen = {point.x, point.y};
    }
    if (recycling) recycling->AddRecyclingResource(resourceType, amount, screen, "recycle_step");
    // The next call reads this entry as earned. If it were not written, each step would share out
    // the full available count again.
    if (auto* save = _level ? _level->SaveData() : nullptr) save->PlayData.AddGameplayEarnedCurrency(GetGameObject().Name(), resourceType, amount);
}

bool RenovationStage::IsFreeGemAvailable() const {
    auto* recycling = EconomyLinks::Recycling();
    // Until the reward is marked as claimed the answer is yes without any draw, and so it is
    // without a recycling service. The limits per level, per balance and by chance apply only
    // afterwards.
    if (!recycling || !recycling->IsFreeGemRewardClaimed()) return true;
    auto* save = _level ? _level->SaveData() : nullptr;
    if (save && save->PlayData.UserGotFreeGemOnRecycling) return false;
    const auto* settings = GameSettings::NullableInstance();
    const auto maxGems = settings ? settings->RecycleSettings().MaxFreeGems : 4;
    const auto chance = settings ? settings->RecycleSettings().FreeGemProbability : 20;
    auto* player = GameSaveData::Instance();
    const auto gems = player ? player->GetCurrency(Currency::Gems) : 0;
    // The draw comes last, so a player at the cap takes no chance. With the fallback values, 3
    // gems lead to a draw at 20 percent and 4 gems to a plain no. Each call draws afresh, so two
    // calls in the same state may differ.
    return gems < maxGems && Utils::Probability(chance);
}

void RenovationStage::ChooseFreeGemFurniture() {
    const auto animated = GetLevelObjects<AnimatedRecycleFurniture>();
    const auto plain = GetLevelObjects<RecycleFurniture>();
    // Without old furniture the chance is not drawn at all.
    if ((animated.empty() && plain.empty()) || !IsFreeGemAvailable()) return;
    // An animated piece is preferred whenever there is one, and a single piece is flagged in
    // either case.
    if (!animated.empty())
        animated[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(animated.size())))]->FreeGemReward = true;
    else if (!plain.empty())
        plain[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(plain.size())))]->FreeGemReward = true;
}

void RenovationStage::AddFreeGemWhileRecycling(std::int32_t count, Platform::Vector3 worldPos) {
    auto* save = _level ? _level->SaveData() : nullptr;
    if (save && save->PlayData.UserGotFreeGemOnRecycling) return;
    // The flag is set before anything is paid, so a further call on the same save returns above.
    if (save) save->PlayData.UserGotFreeGemOnRecycling = true;
    if (auto* recycling = EconomyLinks::Recycling()) recycling->SetFreeGemRewardClaimed();
    if (auto* player = GameSaveData::Instance()) {
        // The balance changes before the HUD is told, because the HUD is handed a function that
        // reads the balance. That function checks the save again and gives 0 if it is gone by the
        // time of the call.
        player->ChangeCurrency(Currency::Gems, count, "free_gem");
        if (auto* hud = GameHudManager::Instance())
            hud->SetCurrencyWithFx(Currency::Gems, count, [] { return GameSaveData::Instance() ? GameSaveData::Instance()->GetCurrency(Currency::Gems) : 0; },
                                   worldPos, 1.5f);
    }
    if (save) save->PlayData.AddGameplayEarnedCurrency(GetGameObject().Name(), Currency::Gems, count);
}

// --- room analytics ---

RenovationStage::HouseRoomAnalitycsChunks RenovationStage::GetHouseRoomChunkState() {
    auto* save = _level ? _level->SaveData() : nullptr;
    if (!save) return Chunk::None;
    const auto& states = save->PlayData.IntDictionary;
    const auto found = states.find(RoomID().HashCode());
    // The saved integer is turned back into the enum as it stands, so the enum's numbers are part
    // of the save format: renumbering them would put existing saves into another chunk.
    return found == states.end() ? Chunk::None : static_cast<Chunk>(found->second);
}

RenovationStage::HouseRoomAnalitycsChunks RenovationStage::GetHouseRoomActiveStage() {
    auto* save = _level ? _level->SaveData() : nullptr;
    // The presence of the key is tested, not its value. A stored state is returned as it is, while
    // a room without an entry counts as being at its first chunk.
    if (save && save->PlayData.IntDictionary.contains(RoomID().HashCode())) return GetHouseRoomChunkState();
    return Chunk::Trash_Started;
}

void RenovationStage::StoreChunkState(HouseRoomAnalitycsChunks state) {
    if (auto* save = _level ? _level->SaveData() : nullptr) save->PlayData.IntDictionary[RoomID().HashCode()] = static_cast<std::int32_t>(state);
}

std::int32_t RenovationStage::ChunkItemsCount(HouseRoomAnalitycsChunks state) const {
    const auto taskTotal = [this](RenovationTaskType type) {
        const auto* task = GetTask(type);
        return task ? task->Total : 0;
    };
    const auto unpacking = [this](std::int32_t k) {
        // The first decoration found decides. k counts from 1 and the box index from 0, so k = 2
        // reads box 1; if there are fewer than k boxes the answer is 0.
        for (auto* object : _allObjects)
            if (auto* decoration = dynamic_cast<IHouseRoomDecoration*>(object))
                return decoration->BoxesCount() >= k ? decoration->BoxItemsCount(k - 1) : 0;
        return 0;
    };
    switch (state) {
        case Chunk::Trash_Started:
        case Chunk::Trash_Completed: return taskTotal(RenovationTaskType::Trash);
        case Chunk::Stains_Started:
        case Chunk::Stains_Completed: return taskTotal(RenovationTaskType::Stains);
        case Chunk::Furniture_Started:
        case Chunk::Furniture_Completed: return taskTotal(RenovationTaskType::Furniture);
        case Chunk::FloorWall_Started:
        case Chunk::FloorWall_Completed:
            return static_cast<std::int32_t>(GetLevelObjects<RedecorWall>().size() + GetLevelObjects<RedecorFloor>().size());
        case Chunk::Unpacking1_Started:
        case Chunk::Unpacking1_Completed: return unpacking(1);
        case Chunk::Unpacking2_Started:
        case Chunk::Unpacking2_Completed: return unpacking(2);
        case Chunk::Unpacking3_Started:
        case Chunk::Unpacking3_Completed: return unpacking(3);
        default: return 0;
    }
}

void RenovationStage::StartChunk(HouseRoomAnalitycsChunks state) {
    // The state is stored before the branch, so live-ops and house rooms both move on; the next
    // report reads it to choose its case.
    StoreChunkState(state);
    const auto code = static_cast<std::int32_t>(state);
    if (IsLiveOpsLevel()) {
        AnalyticsHelper::TrackLiveopsRoomChunkStarted(_level->ContestEvent(), code, ChunkItemsCount(state));
        return;
    }
    const auto scene = _level ? _level->LevelSceneName() : std::string();
    AnalyticsHelper::TrackHouseRoomChunkStarted(scene, GetGameObject().Name(), code);
    // The time is cleared at the start and read in CompleteChunk, so time from an earlier chunk is
    // not carried into this one.
    if (auto* room = HomeRoom(); room && _level && _level->SaveData()) room->ClearCurrentChunkTime(*_level->SaveData());
}

void RenovationStage::CompleteChunk(HouseRoomAnalitycsChunks state, const ObjectList* list) {
    StoreChunkState(state);
    const auto code = static_cast<std::int32_t>(state);
    if (IsLiveOpsLevel()) {
        AnalyticsHelper::TrackLiveopsRoomChunkCompleted(_level->ContestEvent(), code, ChunkItemsCount(state));
        return;
    }
    const auto scene = _level ? _level->LevelSceneName() : std::string();
    auto* room = HomeRoom();
    // The time is 0 if the home room, the level or the save is missing; the event is sent even so.
    const auto time = room && _level && _level->SaveData() ? room->GetCurentChunkTime(*_level->SaveData()) : 0;
    AnalyticsHelper::TrackHouseRoomChunkCompleted(scene, GetGameObject().Name(), code, PriceOf(list), time);
}

// Moves the saved chunk state on by one case per call: at most one chunk is completed and one
// started, and the new state is judged only at the next call. If the trash is done and there are
// no stains, this call starts the stains chunk and the next one completes it. The two counts
// matter only to the unpacking states.
void RenovationStage::ReportHouseRoomChunkEventIfNeeded(std::int32_t oldCount, std::int32_t newCount) {
    IHouseRoomDecoration* decoration = nullptr;
    for (auto* object : _allObjects)
        if ((decoration = dynamic_cast<IHouseRoomDecoration*>(object))) break;
    // Without a decoration the search ends with a null pointer, and -1 matches none of the box
    // counts tested below.
    const auto boxes = decoration ? decoration->BoxesCount() : -1;
    switch (GetHouseRoomChunkState()) {
        case Chunk::None:
            // A room without a stored state starts at its first open list, and the chunks before
            // it are not reported: with no open trash but open stains, it begins at the stains.
            if (ListIsOpen(_onlyTrash)) StartChunk(Chunk::Trash_Started);
            else if (ListIsOpen(_onlyStains)) StartChunk(Chunk::Stains_Started);
            else if (ListIsOpen(_wallsAndFloor)) StartChunk(Chunk::FloorWall_Started);
            else if (ListIsOpen(_furniture)) StartChunk(Chunk::Furniture_Started);
            else StartChunk(Chunk::Unpacking1_Started);
            break;
        case Chunk::Trash_Started:
            if (ListIsOpen(_onlyTrash)) break;
            // The completion has to come before the next start. Both write the same entry, and the
            // later write is the state the next call goes by.
            CompleteChunk(Chunk::Trash_Completed, &_onlyTrash);
            StartChunk(Chunk::Stains_Started);
            break;
        case Chunk::Stains_Started:
            if (ListIsOpen(_onlyStains)) break;
            CompleteChunk(Chunk::Stains_Completed, &_onlyStains);
            StartChunk(Chunk::FloorWall_Started);
            break;
        case Chunk::FloorWall_Started:
            if (ListIsOpen(_wallsAndFloor)) break;
            CompleteChunk(Chunk::FloorWall_Completed, &_wallsAndFloor);
            StartChunk(Chunk::Furniture_Started);
            break;
        case Chunk::Furniture_Started:
            // No start follows here: the state rests at completed until a call finds the box count
            // at 1.
            if (!ListIsOpen(_furniture)) CompleteChunk(Chunk::Furniture_Completed, &_furniture);
            break;
        case Chunk::Furniture_Completed:
            if (boxes == 1) StartChunk(Chunk::Unpacking1_Started);
            break;
        case Chunk::Unpacking1_Started:
            // Any rise from 0 completes this chunk, and on a house level it also reports the room
            // as completed. The two later chunks need the exact steps from 1 to 2 and from 2 to 3.
            if (oldCount == 0 && newCount >= 1) {
                CompleteChunk(Chunk::Unpacking1_Completed, nullptr);
                if (IsHouseLevel() && _level)
                    AnalyticsHelper::TrackHouseRoomCompleted(_level->LevelSceneName(), GetGameObject().Name(),
                                                             _level->SaveData() ? _level->SaveData()->PlayData.PlayTime : 0.0);
            }
            break;
        case Chunk::Unpacking1_Completed:
            if (boxes == 2) StartChunk(Chunk::Unpacking2_Started);
            break;
        case Chunk::Unpacking2_Started:
            if (oldCount == 1 && newCount == 2) CompleteChunk(Chunk::Unpacking2_Completed, nullptr);
            break;
        case Chunk::Unpacking2_Completed:
            if (boxes == 3) StartChunk(Chunk::Unpacking3_Started);
            break;
        case Chunk::Unpacking3_Started:
            if (oldCount == 2 && newCount == 3) CompleteChunk(Chunk::Unpacking3_Completed, nullptr);
            break;
        default: break;
    }
}

void RenovationStage::ReportTaskStarted(RenovationTask& task) {
    // The flag and the log entry are made for every level type; only the analytics below are left
    // out for house and live-ops levels.
    task.ReportTaskStart = true;
    Platform::Console::Log("Renovation task " + RenovationTaskTypeInfo::Name(task.TaskType()) + " started");
    if (IsHouseLevel() || IsLiveOpsLevel()) return;
    const auto scene = _level ? _level->LevelSceneName() : std::string();
    auto parameters = Platform::JsonValue::object();
    parameters["count"] = task.Total;
    parameters["level"] = scene;
    if (task.TaskType() == RenovationTaskType::Unpacking) {
        const auto* save = _level ? _level->SaveData() : nullptr;
        parameters["boxes"] = save ? static_cast<std::int32_t>(save->GenerationData.UnpackingBoxes.size()) : 0;
        // The boxes are numbered from 1 in the order the map yields them, as box_1, box_2 and so
        // on, each with its number of items. The map's key is not sent.
        std::int32_t number = 0;
        if (save)
            for (const auto& [hash, box] : save->GenerationData.UnpackingBoxes)
                parameters["box_" + std::to_string(++number)] = static_cast<std::int32_t>(box.Stuff.size());
    }
    // The task is found by address, as the list could hold equal types, and its place is sent
    // counted from 1: the third task goes out as 3. A task that is not in the list goes out as 1.
    std::int32_t index = 0;
    for (std::size_t i = 0; i < _renovationTasks.size(); ++i)
        if (_renovationTasks[i].get() == &task) index = static_cast<std::int32_t>(i);
    AnalyticsHelper::TrackLevelStageStarted(RenovationTaskTypeInfo::Name(task.TaskType()), scene, index + 1, parameters);
}

void RenovationStage::ReportTaskEnded(RenovationTask& task, bool completed) {
    task.ReportTaskEnd = true;
    Platform::Console::Log("Renovation task " + RenovationTaskTypeInfo::Name(task.TaskType()) + (completed ? " completed" : " failed"));
    if (IsHouseLevel() || IsLiveOpsLevel()) return;
    AnalyticsHelper::TrackCurrentLevelStageCompleted(_level ? _level->LevelSceneName() : std::string());
    // A task that ends within the level's first second plays no feedback, nor does a failed one.
    if (completed && _level && _level->TimeSinceLevelStarted > 1.0f)
        if (auto* feedbacks = FeedbacksLibrary::Instance())
            if (auto* done = feedbacks->TaskDone()) done->Play(nullptr, true);
}

// --- house rooms ---

void RenovationStage::RecalculateHomeRoomProgress(bool allowHouseEdit) {
    // Only the ratio and the box count get fixed values here; the two decoration figures keep what
    // they held.
    if (!allowHouseEdit) {
        _homeRoomProgress = 1.0f;
        _completedDecorationBoxes = 3;
        return;
    }
    std::int32_t steps = 0;
    std::int32_t done = 0;
    ForeachUserObject([&](IRenovationObject& object) {
        // The decoration fills its own three fields and leaves, so its steps don't enter the
        // ratio. If more than one were visited, the last would determine the fields.
        if (auto* decoration = dynamic_cast<IHouseRoomDecoration*>(&object)) {
            _completedDecorationBoxes = decoration->GetCompletedBoxesCount();
            _homeRoomDecorationProgress = decoration->DecorationProgress();
            _homeRoomExtraDecorationProgress = decoration->DecorationExtraProgress();
            return;
        }
        // A slot with a predefined object is left out of both sums, so it can neither raise nor
        // lower the ratio.
        if (auto* pin = dynamic_cast<RenovationPlaceholder*>(&object); pin && pin->HasPredefinedObject()) return;
        steps += object.StepsCount();
        // The cut keeps the ratio at 1 or below: 2 of 4 steps and 5 of 3 count as 5 of 7, about
        // 0.71.
        done += std::min(object.StepsCount(), object.CompletedStepsCount());
    });
    // A room with no counted step has nothing left to do (the room progress panel reads it so).
    _homeRoomProgress = steps > 0 ? static_cast<float>(done) / static_cast<float>(steps) : 1.0f;
}

std::int32_t RenovationStage::CalculateHomeRoomBudget() const {
    std::int32_t budget = 0;
    for (auto* object : _allObjects)
        if (IsPin(*object)) budget += object->Price();
    return budget;
}

std::int32_t RenovationStage::GetNotPredefinedPinsCount() const {
    std::int32_t count = 0;
    for (const auto* list : {&_wallsAndFloor, &_furniture})
        for (auto* object : *list) count += object->HasPredefinedState() ? 0 : 1;
    return count;
}

std::int32_t RenovationStage::GetDecorationSlotsCount() const {
    const auto* decoration = GetLevelObject<IHouseRoomDecoration>();
    // Only completed boxes count: 2 of them with 5 slots each give 10. Without a decoration the
    // result is 0.
    return decoration ? decoration->GetCompletedBoxesCount() * decoration->BoxSlots() : 0;
}

void RenovationStage::DisableHomeRoomEdit() {
    // CanEnterMovePlaceholdersMode reads this flag, and ShowAutohintIfNeeded reads the one cleared
    // at the end, so after this call both refuse until the flags are set again.
    IsActiveStage = false;
    ForeachUserObject([](IRenovationObject& object) { object.EnableEdit(false, false); });
    if (auto* input = _level ? _level->UserInput() : nullptr) {
        input->EnableStuffDrag(false);
        input->EnableCameraDragAndZoom(false);
    }
    HideConfirmButtons();
    EnableAutoHints = false;
}

bool RenovationStage::CanEnterMovePlaceholdersMode() const {
    if (!IsActiveStage || !AllowPlaceholderMovement) return false;
    bool pin = false;
    // A single placeholder among the current active objects is enough; walls and floors don't
    // count.
    ForeachCurrentActiveUserObject([&](IRenovationObject& object) { pin = pin || dynamic_cast<RenovationPlaceholder*>(&object); });
    return pin;
}

bool RenovationStage::IsAllTrashAndFurnitureObjectsCompleted() const {
    const auto done = [](const auto& objects) {
        // all_of is true for an empty list, so a room without trash boxes or old furniture counts
        // as completed.
        return std::all_of(objects.begin(), objects.end(), [](const auto* o) { return o->IsCompleted(); });
    };
    return done(GetUserControlledLevelObjects<TrashBox>()) && done(GetUserControlledLevelObjects<RecycleFurniture>()) &&
           done(GetUserControlledLevelObjects<AnimatedRecycleFurniture>());
}

std::vector<RedecorCategoryType> RenovationStage::CollectUnfinishedPins() const {
    std::vector<RedecorCategoryType> categories;
    // An entry is added per pin, not per category, so two unfinished pins of one category put it
    // in the list twice.
    for (auto* object : _allObjects)
        if (const auto category = PinCategory(*object); category && !object->IsCompleted()) categories.push_back(*category);
    return categories;
}

std::vector<RedecorCategoryType> RenovationStage::CollectAllPins() const {
    std::vector<RedecorCategoryType> categories;
    for (auto* object : _allObjects)
        if (const auto category = PinCategory(*object)) categories.push_back(*category);
    return categories;
}

std::vector<RedecorCategoryType> RenovationStage::CollectPinCategories() {
    auto categories = CollectUnfinishedPins();
    // With one unfinished pin or none left, the list falls back to the finished ones as well: of 3
    // pins with a category, 2 unfinished give 2 entries, but 1 unfinished gives all 3.
    return categories.size() <= 1 ? CollectAllPins() : categories;
}

std::string RenovationStage::LevelSceneName() const { return _level ? _level->LevelSceneName() : std::string(); }

// --- replay and effects ---

void RenovationStage::ShowLevelReplay(std::function<void()> action) {
    if (_replayRunning) return;
    if (!IsActiveAndEnabled()) {
        // A hidden stage runs no routines, and the replay waits on game time, which does not pass
        // inside a call: the level completes at once, its room left as the player finished it.
        if (action) action();
        return;
    }
    if (auto* feedbacks = FeedbacksLibrary::Instance()) {
        feedbacks->FadeOutBgMusic(0.5f);
        if (auto* replay = feedbacks->Replay()) replay->Play(nullptr, false);
    }
    ZoomToRoom();
    if (_level) _level->DisableUserInput();
    if (auto* menu = TasksMenu()) menu->HideWithAnimation();
    if (auto* hud = Hud()) {
        hud->HideCompleteButton();
        hud->SetVisible(false);
    }
    if (auto* gameHud = GameHudManager::Instance()) gameHud->SetVisible(false);
    // All objects are prepared before the photo is taken, and the zoom and the hiding come earlier
    // still, so the "before" picture shows the room in its prepared state.
    ForeachUserObject([](IRenovationObject& object) { object.PrepareForReplay(); });
    if (auto* camera = _level ? _level->GetRoomCamera() : nullptr) camera->SaveRoomPhotoBefore(ScreenShotCameraOffset());

    const auto walls = GetLevelObjects<RedecorWall>();
    const auto floor = GetLevelObject<RedecorFloor>();
    const bool floorAnimated = floor && !floor->KeepPredefinedFloor;
    // Walls replay side by side only if there is an animated floor and no wall keeps its
    // predefined look. One such wall is enough to put all walls back in the queue, one after
    // another.
    const bool wallsInParallel =
        !walls.empty() && floorAnimated && std::none_of(walls.begin(), walls.end(), [](const RedecorWall* w) { return w->KeepPredefinedWall; });

    auto sequence = std::make_shared<RoutineSequence>();
    for (const auto& list : _userControlObjects) {
        // Without an animated floor, a list that begins with a furniture slot is held back for a
        // second.
        if (!floorAnimated && !list.empty() && dynamic_cast<RenovationPlaceholder*>(list.front())) sequence->Then(Wait(1.0f));
        for (auto* object : list) {
            if (wallsInParallel && dynamic_cast<RedecorWall*>(object))
                sequence->Then([sequence = sequence.get(), object] {
                    auto replay = ReplayOf(*object);
                    // The replay gets its first call at once, and only if it needs more frames
                    // does it go beside the queue. The step itself reports its end either way, so
                    // the next wall starts in the same frame.
                    if (replay()) sequence->Beside(std::move(replay));
                    return false;
                });
            else
                sequence->Then(ReplayOf(*object));
        }
    }
    Platform::Bounds room;
    if (auto* bounds = _level ? _level->GetRoomBounds() : nullptr) room = bounds->Bounds();
    // These closing steps follow the queued replays, but don't wait for wall replays still running
    // beside the queue.
    sequence->Then(DoneFxRoutine(room));
    sequence->Then(Wait(1.0f));
    // The caller's action runs before the game HUD returns, with half a second between them. Since
    // the replay still counts as running, a call to ShowLevelReplay from inside the action does
    // nothing.
    sequence->Then([action = std::move(action)] {
        if (action) action();
        return false;
    });
    sequence->Then(Wait(0.5f));
    sequence->Then([this] {
        // Only the game HUD is brought back; the user input, the tasks menu and the stage's own
        // HUD are not restored here.
        if (auto* gameHud = GameHudManager::Instance()) gameHud->SetVisible(true);
        _replayRunning = false;
        return false;
    });
    // The flag is raised before the routine is handed over, so it can't overwrite the reset made
    // by the last step.
    _replayRunning = true;
    StartRoutine([sequence] { return (*sequence)(); });
}

void RenovationStage::OnDestroy() {
    // The step that brings the HUD back belongs to the stage's routine and can't be counted on
    // once the stage is destroyed, so the HUD is restored here if a replay was under way.
    if (!_replayRunning) return;
    _replayRunning = false;
    if (auto* gameHud = GameHudManager::Instance()) gameHud->SetVisible(true);
}

namespace {

// Ten waves 0.02 seconds apart put the last one 0.18 seconds after the first; at two copies each
// that makes 20 effects.
constexpr int DoneFxWaves = 10;
constexpr float DoneFxWaveInterval = 0.02f;

}  // namespace

bool RenovationStage::MakeDoneFxWave(const Platform::Bounds& bounds) {
    const auto& path = RedecorFeedbacks::Instance().CleanStain;
    auto* parent = GetTransform().Parent();
    // An empty path skips the loop and still returns true, so the waves run their course without
    // effects. False is kept for a failed instantiation and ends the remaining waves.
    for (int copy = 0; copy < 2 && !path.empty(); ++copy) {
        try {
            auto& effect = Platform::Assets::SceneObjectResources::Instantiate(path, parent);
            effect.GetTransform().SetPosition(RandomPointIn(bounds));
            // The delayed call holds a reference that is checked first, because the effect may be
            // destroyed with its parent before the two seconds are over.
            Platform::Tweening::Tweens::DelayedCall(2.0f, [ref = Platform::ObjectRef<Platform::GameObject>(&effect)] {
                if (auto* alive = ref.Get()) Platform::Object::Destroy(alive);
            });
        } catch (const std::exception& error) {
            // Missing art must not stop the level's end.
            Platform::Console::LogError("The room's done effect " + path + " could not be made: " + error.what());
            return false;
        }
    }
    return true;
}

std::function<bool()> RenovationStage::DoneFxRoutine(const Platform::Bounds& bounds) {
    return [this, bounds, wave = 0, next = -1.0]() mutable {
        if (next < 0.0) next = Now();
        // A loop rather than a single test, so a slow frame catches up. If the first call comes at
        // 0 and the next at 0.05, the second call makes the waves due at 0.02 and 0.04.
        while (wave < DoneFxWaves && Now() >= next) {
            // A failed wave sets the counter to its end value, so the routine finishes in this
            // call and the error isn't logged again for each wave left.
            wave = MakeDoneFxWave(bounds) ? wave + 1 : DoneFxWaves;
            next += DoneFxWaveInterval;
        }
        return wave < DoneFxWaves;
    };
}

void RenovationStage::ShowDoneFX(const Platform::Bounds& bounds) {
    if (IsActiveAndEnabled()) {
        StartRoutine(DoneFxRoutine(bounds));
        return;
    }
    // A hidden stage runs no routines, and the waves' spacing is game time, which does not pass
    // inside a call: every wave at once.
    for (int wave = 0; wave < DoneFxWaves && MakeDoneFxWave(bounds); ++wave) {
    }
}

void RenovationStage::ShowEmojiFX(const Platform::Bounds& bounds) {
    if (!_level || !IsActiveAndEnabled()) return;
    const int count = Tovik::Random::Range(3, 6);
    StartRoutine([this, bounds, count, shown = 0, next = Now()]() mutable {
        // The level is checked on each frame, since the routine runs on after this method returns
        // and the level may be gone by then.
        if (!_level) return false;
        // At most one emoji per call, unlike the waves above: after a slow frame the missed ones
        // follow one per frame until the quarter-second schedule is met again.
        if (Now() >= next) {
            _level->ShowEmoji(RandomPointIn(bounds));
            ++shown;
            next += 0.25;
        }
        return shown < count;
    });
}

}  // namespace Game
