/*
 * Runs a whole house as one stage made of rooms, each with a renovation stage of its own. Waking
 * gathers outfits, floors and rooms into lists, loading applies the house record to them, and
 * running picks the opening view and connects the panel's events. From there a pin click opens a
 * room, finishing it leads back to the house, and at full progress the panel offers to finish the
 * house. _editRoom names the open room and decides where hints, skips and play time go. Delayed
 * steps hold references to the house, because it may be gone before they fire.
 */
#include "map/houses/HomeRenovationStage.h"

#include <algorithm>

#include "app/AppHost.h"
#include "economy/EconomyLinks.h"
#include "economy/ProgressController.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "map/HomeRoom.h"
#include "map/HouseOffersController.h"
#include "map/MapObjectsController.h"
#include "map/houses/HomeFloor.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseControls.h"
#include "map/houses/HouseEventLinks.h"
#include "map/office/OfficeCharactersController.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/HouseData.h"
#include "state/LevelData.h"

namespace Game {

namespace {
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::Analytics::AnalyticsHelper;
}  // namespace

std::unique_ptr<Platform::Component> HomeRenovationStage::Clone() const {
    // Just the two scene settings are carried over. Floors, rooms and outfits belong to the
    // original's hierarchy, so a copy collects its own in OnAwakeStage.
    auto copy = std::make_unique<HomeRenovationStage>();
    copy->_environment = _environment;
    copy->_unlockRoomsInOrder = _unlockRoomsInOrder;
    return copy;
}

void HomeRenovationStage::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_environment); }

void HomeRenovationStage::OnDestroy() {
    // The delayed calls of this stage, nested ones included, are tagged with it through SetId, so
    // one kill drops whatever is still waiting.
    Tweens::Kill(this);
    // The subscribed handlers capture this as a plain pointer, so none may outlive the stage.
    _subscriptions.clear();
    _controlsSubscriptions.clear();
}

// --- queries ---

bool HomeRenovationStage::IsOffice() const { return _level && _level->IsUserOfficeLevel(); }

IHouseRoomProgress* HomeRenovationStage::RoomProgressPanel() const {
    auto* hud = _level ? _level->Hud() : nullptr;
    return hud ? hud->HouseRoomProgressPanel() : nullptr;
}

// Null while no room is open, which is what makes the hint, skip and debug calls below do nothing
// in the house view.
RenovationStage* HomeRenovationStage::EditStage() const {
    auto* room = _editRoom.Get();
    return room ? room->RenovationStage() : nullptr;
}

// Looked up by scene name and then kept. While the map has no id for the scene the result is empty
// and the next call tries again; CompleteHouseWithOutfits skips its map and sale steps for an
// empty id.
const std::string& HomeRenovationStage::HouseId() {
    if (_houseId.empty() && _level)
        if (auto* map = MapObjectsController::Current())
            if (auto id = map->GetHouseId(_level->LevelSceneName())) _houseId = *id;
    return _houseId;
}

HouseControls* HomeRenovationStage::Controls() const {
    // The HUD's panel wins; failing that, the scene's root objects are searched. Nothing is
    // cached, so a method that needs the panel more than once should fetch it once and keep the
    // pointer.
    if (auto* hud = _level ? _level->Hud() : nullptr)
        if (auto* controls = dynamic_cast<HouseControls*>(hud->HomeControls())) return controls;
    for (auto* root : GetGameObject().GetScene().GetRootGameObjects())
        if (auto* controls = root->GetComponentInChildren<HouseControls>(true)) return controls;
    return nullptr;
}

// -1 means that no listed floor matches the selection; callers that must open a floor turn it into
// 0 with std::max. ShowOutsideView leaves the selection alone, so the result also tells which
// floor to return to from outside.
std::int32_t HomeRenovationStage::SelectedFloorIndex() const {
    for (std::size_t i = 0; i < _floors.size(); ++i)
        if (_floors[i].Get() == _selectedFloor.Get()) return static_cast<std::int32_t>(i);
    return -1;
}

bool HomeRenovationStage::CanShowHint() const {
    const auto* stage = EditStage();
    return stage && stage->CanShowHint();
}

bool HomeRenovationStage::CanSkipStage() const {
    const auto* stage = EditStage();
    return stage && stage->CanSkipStage();
}

void HomeRenovationStage::ShowHint() {
    if (auto* stage = EditStage()) stage->ShowHint();
}

void HomeRenovationStage::SkipStage() {
    if (auto* stage = EditStage()) stage->SkipStage();
}

void HomeRenovationStage::ForDebugConsole_TryToAutoComplete(const std::string& key, bool almostComplete) {
    if (auto* stage = EditStage()) stage->ForDebugConsole_TryToAutoComplete(key, almostComplete);
}

HouseOutfit* HomeRenovationStage::ShowOutfit(std::int32_t variant) {
    // Has to come first: with no outfits the clamp below would get an upper bound of -1.
    if (_outfits.empty()) return nullptr;
    // Every outfit is switched off before one is switched on, so two exteriors cannot overlap.
    for (auto& outfit : _outfits)
        if (outfit) outfit->GetGameObject().SetActive(false);
    // A number out of range is pulled to the nearest outfit: with three outfits, 7 shows outfit 2
    // and -1 shows outfit 0.
    const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(variant, 0, static_cast<std::int32_t>(_outfits.size()) - 1));
    auto* shown = _outfits[index].Get();
    if (shown) shown->GetGameObject().SetActive(true);
    return shown;
}

// A room found on no floor reports floor 0, an index that OnSelectFloor accepts whenever the house
// has a floor at all.
std::int32_t HomeRenovationStage::FindFloorIndex(const HomeRoom& room) const {
    for (std::size_t i = 0; i < _floors.size(); ++i)
        if (_floors[i] && _floors[i]->Contains(room)) return static_cast<std::int32_t>(i);
    return 0;
}

// Goes by progress alone, not by the completed mark. A floor without rooms counts as ready.
bool HomeRenovationStage::FloorIsReady(const HomeFloor& floor) {
    for (const auto& room : floor.Rooms())
        if (room && room->HomeRoomProgress() < 1.0f) return false;
    return true;
}

// Null asks for the first room. The last room, or one that is not listed, gives null, which
// FinishRoom takes as nothing to unlock.
HomeRoom* HomeRenovationStage::GetNextHomeRoom(const HomeRoom* room) const {
    if (!room) return _rooms.empty() ? nullptr : _rooms.front().Get();
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
    // list.
    for (std::size_t i = 0; i + 1 < _rooms.size(); ++i)
        if (_rooms[i].Get() == room) return _rooms[i + 1].Get();
    return nullptr;
}

// Walks the rooms in list order: with the first two completed and the third not, the third is
// returned. Null means that no room is left to complete.
HomeRoom* HomeRenovationStage::GetCurrentHomeRoom() const {
    for (const auto& room : _rooms)
        if (room && !room->IsRoomCompleted()) return room.Get();
    return nullptr;
}

// Just the direct predecessor matters. With room 0 completed and room 1 not, room 1 is open and
// room 2 is locked. The search starts at 1, so the first room is never locked by order.
bool HomeRenovationStage::IsRoomLockedByOrder(const HomeRoom& room) const {
    if (!_unlockRoomsInOrder) return false;
    // Rooms are listed floor by floor, so the room before it in the list is the one before it on
    // its floor, or the last room of the floor below.
    for (std::size_t i = 1; i < _rooms.size(); ++i)
        if (_rooms[i].Get() == &room) {
            const auto* previous = _rooms[i - 1].Get();
            return previous && !previous->IsRoomCompleted();
        }
    return false;
}

// --- life ---

void HomeRenovationStage::OnAwakeStage() {
    // The lists are rebuilt from nothing, so waking a second time leaves no duplicates.
    _outfits.clear();
    for (auto* outfit : FindStageContent<HouseOutfit>(true)) {
        outfit->Init();
        // The shells start hidden. Which ones show is settled by the opening view, after
        // OnWasLoadedFromSave has picked the saved outfit.
        outfit->SetAllFloorsVisible(false);
        _outfits.emplace_back(outfit);
    }
    // Stays null without a HUD or pin manager; the rooms are initialised either way.
    Platform::GameObject* pinParent = nullptr;
    if (auto* hud = _level ? _level->Hud() : nullptr)
        if (auto* pins = hud->PinManager()) pinParent = &pins->GetGameObject();
    _floors.clear();
    _rooms.clear();
    // Init has to precede Rooms(), since it fills that list. Appending floor by floor fixes the
    // index of each room in _rooms, on which unlocking and the saved room count depend: with three
    // rooms on floor 0, the first room of floor 1 has index 3.
    for (auto* floor : FindStageContent<HomeFloor>(true)) {
        floor->Init(pinParent);
        _floors.emplace_back(floor);
        for (const auto& room : floor->Rooms()) _rooms.push_back(room);
    }
    // Drops the handlers of an earlier wake, which would otherwise answer one click twice.
    _subscriptions.clear();
    for (auto& ref : _rooms) {
        auto* room = ref.Get();
        _subscriptions.push_back(room->OnPinClicked().Subscribe([this](HomeRoom& clicked) { OnRoomPinClicked(clicked); }));
        if (auto* stage = room->RenovationStage()) {
            // The changed room is recalculated first, because UpdateHomeProgress adds up the
            // figures stored in the rooms.
            _subscriptions.push_back(stage->StageProgressChanged().Subscribe([this, ref](AbstractStage&) {
                auto* changed = ref.Get();
                if (changed) changed->RecalculateProgress(!_level || _level->AllowHouseEdit);
                // The open room's panel recalculates the room stage's own figures as it refreshes.
                if (changed && changed == _editRoom.Get())
                    if (auto* panel = RoomProgressPanel()) panel->RefreshRoomProgress(true);
                UpdateHomeProgress();
            }));
            // Woken after its progress handler is attached, so a change raised while waking is
            // already heard.
            stage->AwakeStage(_level);
        } else {
            Platform::Console::LogError("House room " + room->GetGameObject().Name() + " has no renovation stage");
        }
    }
    // A completed house opens for viewing: the flag stops play time from being counted and makes
    // RunEditRoomStage switch editing off. CheckFinishRenovation sets it again when the number of
    // rooms has changed.
    if (_level && _houseData) _level->AllowHouseEdit = !_houseData->IsCompleted;
}

void HomeRenovationStage::OnInitStageBeforeLoadFromSave() {
    for (auto& room : _rooms)
        if (auto* stage = room ? room->RenovationStage() : nullptr) stage->InitStageBeforeLoadFromSave();
}

void HomeRenovationStage::OnGenerateOrLoadFromSaveStageContent() {
    for (std::size_t i = 0; i < _rooms.size(); ++i) {
        auto* room = _rooms[i].Get();
        if (!room) continue;
        if (_houseData) {
            const auto hash = room->ID().HashCode();
            // Turns the saved count into room ids: a count of 2 adds rooms 0 and 1 of the list to
            // CompletedRooms. The test below then goes by id alone, so a room completed out of
            // order is found as well.
            if (static_cast<std::int32_t>(i) < _houseData->CompletedRoomsCount) _houseData->AddCompletedRoom(hash);
            const auto& completed = _houseData->CompletedRooms;
            if (std::find(completed.begin(), completed.end(), hash) != completed.end()) room->MarkAsCompletedRoom();
        }
        if (auto* stage = room->RenovationStage()) stage->GenerateOrLoadFromSaveStageContent();
    }
}

void HomeRenovationStage::OnWasLoadedFromSave(bool isCurrentStage) {
    const bool allowEdit = !_level || _level->AllowHouseEdit;
    for (auto& room : _rooms) {
        if (!room) continue;
        if (auto* stage = room->RenovationStage()) stage->WasLoadedFromSave(isCurrentStage);
        // Comes after the stage has loaded, so that the figure reflects the saved content.
        room->RecalculateProgress(allowEdit);
    }
    // Variant 0 is shown without a record, and ShowOutfit brings a saved number beyond the scene's
    // outfits back into range.
    _currentOutfit = ShowOutfit(_houseData ? _houseData->OutfitVariant : 0);
}

void HomeRenovationStage::OnRunStage() {
    if (auto* hud = _level ? _level->Hud() : nullptr) {
        hud->UpdateBoosterButtons();
        if (auto* tasks = hud->RenovationTasks()) tasks->GetGameObject().SetActive(false);
        if (auto* roomProgress = hud->HouseRoomProgress()) roomProgress->GetGameObject().SetActive(false);
    }
    for (auto& room : _rooms) {
        if (!room) continue;
        // No room may be edited while the house as a whole is shown; GoFromRoomToHouse restores
        // this state on the way back.
        room->DisableRoomEdit();
        room->RebuildRoomInternalWalls();
        room->RebuildRoomRecycleContent();
    }
    SubscribeControls();
    if (auto* ui = _level ? _level->LevelUI() : nullptr) ui->SetStarsBarVisible(false);
    // A running event's house earns it points and shows the event's panel.
    if (auto* points = HouseEventLinks::Points(); points && !IsOffice())
        _eventId = points->ActiveEventOfHouse(GetGameObject().GetScene().Name());
    // Runs after the event lookup, whose result decides the panel's event flag, and sets the panel
    // up before Show.
    if (auto* controls = Controls()) {
        controls->SetFloorsCount(static_cast<std::int32_t>(_floors.size()));
        controls->SetIsEventHouse(!_eventId.empty());
        controls->UpdateButtonsVisibility(false, IsOffice());
        controls->Show();
    }
    // Needed ahead of the analytics call, which reports the value, and of CheckFinishRenovation,
    // which reads it back from the level save.
    const float progress = UpdateHomeProgress();
    if (_level) {
        std::vector<Wendax::Analytics::AnalyticsRoom> rooms;
        for (auto& room : _rooms)
            if (room) rooms.push_back({room->GetGameObject().Name(), room->HomeRoomProgress(), 0});
        const auto* save = GameSaveData::Instance();
        AnalyticsHelper::TrackHouseOpen(_level->LevelSceneName(), progress, rooms, save ? save->LevelSource : std::string());
    }
    RequestInterstitial(HomeInPlacement);

    // Matched by object name against the record. In the office, with no saved name, or with a name
    // that no room bears, this stays null and the opening falls back to the floor that still needs
    // work.
    HomeRoom* lastRoom = nullptr;
    if (!IsOffice() && _houseData && !_houseData->LastRoom.empty())
        for (auto& room : _rooms)
            if (room && room->GetGameObject().Name() == _houseData->LastRoom) {
                lastRoom = room.Get();
                break;
            }
    if (lastRoom) {
        const auto floor = FindFloorIndex(*lastRoom);
        Platform::Console::Log("House: " + (_level ? _level->LevelSceneName() : std::string()) + " opens on floor " + std::to_string(floor) +
                               " at its last room " + lastRoom->GetGameObject().Name());
        // Selected without a zoom, so that the camera move to the room below is the only one.
        OnSelectFloor(floor, false);
        if (auto* camera = _level ? _level->GetRoomCamera() : nullptr)
            camera->LookAtWithAnimation(lastRoom->Bounds.center, 0.5f, Ease::OutQuad);
    } else {
        // A floor is selected even when the exterior view replaces it at once, because toggling
        // back from outside returns to _selectedFloor.
        SelectNeededFloor(false);
        if (!IsOffice()) ShowOutsideView(true);
    }
    if (auto* characters = OfficeCharacters()) characters->OfficeOpened(*this);
    // Comes last, since it relies on the progress and the edit flag settled above. A house that is
    // already at full progress when opened gets its finish button here.
    CheckFinishRenovation();
}

OfficeCharactersController* HomeRenovationStage::OfficeCharacters() {
    // Kept once found. A house without such a controller searches again on each call and gets
    // null.
    if (!_officeCharacters) _officeCharacters = GetGameObject().GetComponentInChildren<OfficeCharactersController>(true);
    return _officeCharacters.Get();
}

void HomeRenovationStage::OnCleanUpAfterComplete() {
    for (auto& room : _rooms)
        if (auto* stage = room ? room->RenovationStage() : nullptr) stage->CleanUpAfterComplete();
    // Once the house is complete, the panel's buttons no longer drive this stage.
    _controlsSubscriptions.clear();
}

void HomeRenovationStage::Update() {
    auto* room = _editRoom.Get();
    // Play time counts just while a room is open in a house that can still be edited; looking
    // round the house or viewing a completed one adds nothing.
    if (!room || !_level || !_level->AllowHouseEdit) return;
    if (auto* save = _level->SaveData()) room->TrackPlayTime(*save, Platform::FrameLoop::Instance().DeltaTime());
}

void HomeRenovationStage::RequestInterstitial(const char* placement) const {
    if (auto* ads = Vornis::AppHost::Instance() ? Wendax::AdsService::Instance() : nullptr) ads->ShowInterstitial(placement, {});
}

// --- progress ---

float HomeRenovationStage::UpdateHomeProgress() {
    // Rooms weigh the same, and one not marked completed is scaled down by UnfinishedRoomFactor.
    // With four rooms, one completed at 1.0, one unfinished at 0.5 and two untouched, the result
    // is (1.0 + 0.5 * UnfinishedRoomFactor) / 4.
    float sum = 0.0f;
    for (const auto& room : _rooms)
        if (room) sum += room->IsRoomCompleted() ? room->HomeRoomProgress() : room->HomeRoomProgress() * UnfinishedRoomFactor;
    const auto count = static_cast<std::int32_t>(_rooms.size());
    // The test avoids a division by zero; a house without rooms reports 0, not finished.
    _progress = count > 0 ? std::clamp(sum / static_cast<float>(count), 0.0f, 1.0f) : 0.0f;
    if (auto* controls = Controls()) controls->SetProgress(_progress, count);
    if (auto* save = _level ? _level->SaveData() : nullptr) save->PlayData.LevelProgress = _progress;
    if (!IsOffice() && _houseData) {
        // The number of rooms the scene holds now. CheckFinishRenovation compares it with
        // CompletedRoomsCount to notice a house whose rooms have changed.
        _houseData->RoomsCount = count;
        _houseData->UnfinishedPins.clear();
    }
    return _progress;
}

void HomeRenovationStage::CheckFinishRenovation() {
    const auto* save = _level ? _level->SaveData() : nullptr;
    const float progress = save ? save->PlayData.LevelProgress : _progress;
    if (progress < 1.0f || !_houseData) return;
    auto* controls = Controls();
    // Say RoomsCount is 5 and CompletedRoomsCount 4: the house counts as not completed, editing
    // opens and the finish button shows. The count is then raised to 5, so the next check takes
    // the path below.
    if (_houseData->RoomsCount != _houseData->CompletedRoomsCount) {
        _houseData->IsCompleted = false;
        _houseData->CompletedRoomsCount = _houseData->RoomsCount;
        if (_level) _level->AllowHouseEdit = true;
        if (controls) controls->ShowFinishRenovationButton(true);
        return;
    }
    // In a house opened just for viewing AllowHouseEdit is false, so the button stays hidden.
    if (controls) controls->ShowFinishRenovationButton(!_level || _level->AllowHouseEdit);
}

// --- floors and the exterior view ---

void HomeRenovationStage::OnSelectFloor(std::int32_t floorIdx, bool zoomToFloor) {
    // The index may come straight from the panel and is used as a subscript further down, so a bad
    // one has to end here, before any state changes.
    if (floorIdx < 0 || floorIdx >= static_cast<std::int32_t>(_floors.size())) {
        Platform::Console::LogWarning("House: floor " + std::to_string(floorIdx) + " is not one of its " +
                                      std::to_string(_floors.size()) + " floor(s); ignored");
        return;
    }
    _outsideIsVisible = false;
    if (zoomToFloor)
        if (auto* camera = _level ? _level->GetRoomCamera() : nullptr) {
            // The bounds are set before the zoom that fits them; ShowOutsideView may have left the
            // camera with widened ones.
            if (auto* bounds = _level->GetRoomBounds()) camera->SetRoomBounds(bounds->Bounds());
            camera->ZoomToFitRoomBounds(0.5f, 1.0f);
        }
    auto* controls = Controls();
    // In the office pins appear just in setup mode; in other houses a shown floor always has them.
    const bool pinsAllowed = IsOffice() ? controls && controls->SetupMode() : true;
    auto* outfit = _currentOutfit.Get();
    for (std::size_t i = 0; i < _floors.size(); ++i) {
        auto* floor = _floors[i].Get();
        if (!floor) continue;
        const bool shown = static_cast<std::int32_t>(i) == floorIdx;
        floor->SetVisible(shown);
        SetFloorPinsVisible(*floor, shown && pinsAllowed);
        floor->SetInternalWallsVisible(shown);
        // Shells below the shown floor stay on, while its own and those above are cut away so that
        // the camera can look in. With three floors and floorIdx 1, shell 0 and the interior of
        // floor 1 show, and shells 1 and 2 are off.
        if (outfit) outfit->SetFloorVisible(i, static_cast<std::int32_t>(i) < floorIdx);
    }
    _selectedFloor = _floors[static_cast<std::size_t>(floorIdx)];
    // Keeps the panel in step when the floor was changed from elsewhere, for example by
    // ShowNextFloor.
    if (controls) controls->SelectFloor(floorIdx);
}

// Opens the first floor with a room short of full progress, or the last floor when all are ready.
// A house without floors selects nothing.
void HomeRenovationStage::SelectNeededFloor(bool zoomToFloor) {
    for (std::size_t i = 0; i < _floors.size(); ++i)
        if (_floors[i] && !FloorIsReady(*_floors[i])) {
            OnSelectFloor(static_cast<std::int32_t>(i), zoomToFloor);
            return;
        }
    if (!_floors.empty()) OnSelectFloor(static_cast<std::int32_t>(_floors.size()) - 1, zoomToFloor);
}

// Does nothing on the last floor or without a selection, so FinishRoom may call it without
// checking.
void HomeRenovationStage::ShowNextFloor() {
    const auto index = SelectedFloorIndex();
    if (index >= 0 && index + 1 < static_cast<std::int32_t>(_floors.size())) OnSelectFloor(index + 1, true);
}

void HomeRenovationStage::ShowOutsideView(bool levelStart) {
    _outsideIsVisible = true;
    if (auto* camera = _level ? _level->GetRoomCamera() : nullptr) {
        if (auto* bounds = _level->GetRoomBounds()) {
            auto wide = bounds->Bounds();
            // Works on a copy, so the level's own bounds stay as they are for the next
            // OnSelectFloor. An extent of 10 becomes 13, which frames the exterior with some space
            // around it.
            wide.extents = wide.extents * 1.3f;
            camera->SetRoomBounds(wide);
        }
        // On opening, the camera is first placed at the 1.25 fit and then animated to 1.0. A later
        // toggle starts from wherever the camera is, without that jump.
        if (levelStart) {
            camera->ZoomToFitRoomBoundsNow(1.25f);
            camera->ZoomToFitRoomBounds(1.0f, 1.0f);
        } else {
            camera->ZoomToFitRoomBounds(0.5f, 1.0f);
        }
    }
    // The exterior tutorial is offered just on opening and until the scene's name is in the shown
    // list, where OnExteriorButton puts it.
    if (levelStart && !IsOffice() && _level)
        if (auto* save = GameSaveData::Instance())
            if (!save->Tutorials().ShowedHouseOutfitTutorials().Contains(_level->LevelSceneName()))
                Tweens::DelayedCall(1.0f, [self = Platform::ObjectRef<HomeRenovationStage>(this)] {
                    // A second has passed, so the stage, the panel and the button are looked up
                    // again instead of being captured.
                    auto* stage = self.Get();
                    auto* controls = stage ? stage->Controls() : nullptr;
                    auto* exterior = controls ? controls->_exteriorButton.Get() : nullptr;
                    // Pressed in the meantime, the button needs no tutorial: its shade would hold the room.
                    auto* record = GameSaveData::Instance();
                    // A missing record, stage or level counts as pressed, so no tutorial is queued
                    // when the condition cannot be checked.
                    const bool pressed = !record || !stage || !stage->GetLevel() ||
                                         record->Tutorials().ShowedHouseOutfitTutorials().Contains(stage->GetLevel()->LevelSceneName());
                    if (auto* actions = GameFlowLinks::Actions(); actions && exterior && !pressed)
                        actions->AddAction({.Name = "HouseOutfitTutorialAction",
                                            .Locations = IngameLocationType::House | IngameLocationType::EventHouse,
                                            .Priority = static_cast<std::int32_t>(IngameActionPriority::Low),
                                            .TargetId = exterior->GetGameObject().Name(),
                                            .Target = exterior});
                }).SetId(this);
    for (auto& floor : _floors) {
        if (!floor) continue;
        floor->SetVisible(false);
        SetFloorPinsVisible(*floor, false);
        floor->SetInternalWallsVisible(false);
    }
    if (auto* outfit = _currentOutfit.Get()) outfit->SetAllFloorsVisible(true);
}

bool HomeRenovationStage::OnToggleOutside() {
    if (_outsideIsVisible)
        OnSelectFloor(std::max(0, SelectedFloorIndex()), true);
    else
        ShowOutsideView(false);
    // Reads the flag after the switch above, so the characters' pins hide outside and show inside.
    if (auto* characters = OfficeCharacters()) characters->ShowCharactersPins(!_outsideIsVisible);
    return _outsideIsVisible;
}

bool HomeRenovationStage::OnToggleInternalWalls() {
    // The walls belong to a floor, so the exterior view is left first.
    if (_outsideIsVisible) OnSelectFloor(std::max(0, SelectedFloorIndex()), true);
    auto* floor = _selectedFloor.Get();
    if (!floor) return false;
    const bool show = !floor->IsInternalWallsVisible();
    floor->SetInternalWallsVisible(show);
    return show;
}

// --- pins and locks ---

void HomeRenovationStage::SetFloorPinsVisible(HomeFloor& floor, bool show) {
    if (show && IsOffice()) {
        // The office's rooms unlock by the player's level.
        const auto* settings = GameSettings::Instance();
        const auto* progress = EconomyLinks::Progress();
        const std::int32_t userLevel = progress ? progress->Level() : 0;
        for (std::size_t i = 0; i < _rooms.size(); ++i) {
            auto* room = _rooms[i].Get();
            if (!room) continue;
            const auto unlockLevel = settings ? settings->OfficeSettings().GetUserLevelToUnlockRoom(static_cast<std::int32_t>(i)) : -1;
            // With an unlock level of 5, a Level() of 3 keeps the room locked (4 < 5) and a
            // Level() of 4 opens it (5 < 5 is false). Without settings the unlock level is -1 and
            // no room is locked.
            room->SetShowRoomOptions(true, userLevel + 1 < unlockLevel, true, unlockLevel);
        }
        return;
    }
    if (show && !IsOffice() && _unlockRoomsInOrder) {
        for (const auto& ref : floor.Rooms()) {
            auto* room = ref.Get();
            if (!room) continue;
            const HomeRoom* previous = nullptr;
            for (std::size_t i = 1; i < _rooms.size(); ++i)
                if (_rooms[i].Get() == room) previous = _rooms[i - 1].Get();
            // The room before is asked two things: not being completed locks this room, and being
            // locked itself also hides this room's recycle content. So the first room after an
            // unfinished, open one is locked with its content shown, and one that follows a locked
            // room has it hidden.
            const bool locked = previous && !previous->IsRoomCompleted();
            const bool showRecycleContent = !previous || !previous->IsLocked();
            room->SetShowRoomOptions(true, locked, showRecycleContent, -1);
        }
        return;
    }
    // Hiding ends here for every kind of house, because both branches above need show.
    for (const auto& ref : floor.Rooms())
        if (auto* room = ref.Get()) room->SetShowRoomOptions(show, false, true, -1);
}

// --- entering and leaving rooms ---

void HomeRenovationStage::OnRoomPinClicked(HomeRoom& room) {
    // A locked room answers its own click; the camera, the view and _editRoom stay as they were.
    if (room.IsLocked()) {
        room.RoomLock_OnClicked();
        return;
    }
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    // Set now and not when the delay ends, so that GoFromRoomToHouse knows which room to leave
    // even if its stage has not started yet.
    _editRoom = &room;
    // Stored as the object's name, which OnRunStage looks for at the next opening; renaming the
    // object in the scene loses the place.
    if (_houseData) _houseData->LastRoom = room.GetGameObject().Name();
    HideAllRoomsExcept(room);
    if (auto* camera = _level ? _level->GetRoomCamera() : nullptr) {
        camera->SetRoomBounds(room.Bounds);
        camera->ZoomToFitRoomBounds(0.5f, 1.0f);
        camera->RotateWithAnimation({30.0f, 45.0f, 0.0f}, 0.5f, Ease::OutQuad);
    }
    if (auto* controls = Controls()) controls->UpdateButtonsVisibility(true, IsOffice());
    // A further click within the delay replaces the waiting start. The call reads _editRoom when
    // it fires, so it opens the room clicked last.
    _enterRoomCall.Kill();
    _enterRoomCall = Tweens::DelayedCall(EnterRoomDelay, [self = Platform::ObjectRef<HomeRenovationStage>(this)] {
        if (auto* stage = self.Get()) stage->RunEditRoomStage();
    });
    _enterRoomCall.SetId(this);
}

void HomeRenovationStage::RunEditRoomStage() {
    auto* room = _editRoom.Get();
    auto* stage = room ? room->RenovationStage() : nullptr;
    // Also ends a delayed start whose room has gone in the meantime.
    if (!stage) return;
    stage->SetFinishRoomCallbacks({}, [self = Platform::ObjectRef<HomeRenovationStage>(this)] {
        if (auto* house = self.Get()) house->OnUserPressFinishRoom();
    });
    stage->RunStage();
    stage->AllowPlaceholderMovement = true;
    room->SetInternalWallsVisible(true);
    // Placed after RunStage, so that for a house that is just viewed the ban on editing has the
    // last word.
    if (_level && !_level->AllowHouseEdit) room->DisableRoomEdit();
    // The room's progress panel is set up for the room's stage and shown.
    if (auto* panel = RoomProgressPanel()) panel->ShowForStage(*stage);
    if (_level) AnalyticsHelper::TrackRoomOpen(_level->LevelSceneName(), {room->GetGameObject().Name(), room->HomeRoomProgress(), 0});
    Platform::Console::Log("House: room " + room->GetGameObject().Name() + " opened");
}

void HomeRenovationStage::HideAllRoomsExcept(HomeRoom& room) {
    // The pins of all floors are hidden, the chosen room's own included.
    for (auto& floor : _floors)
        if (floor) SetFloorPinsVisible(*floor, false);
    if (auto* outfit = _currentOutfit.Get()) {
        outfit->SetAllFloorsVisible(false);
        outfit->GetGameObject().SetActive(false);
    }
    if (auto* environment = _environment.Get()) environment->SetActive(false);
    // Rooms are switched off one by one and the floor objects left alone: switching off the chosen
    // room's floor would hide the room with it.
    for (auto& other : _rooms)
        if (other && other.Get() != &room) other->GetGameObject().SetActive(false);
}

void HomeRenovationStage::ShowAllRooms(HomeRoom* editRoom) {
    // Brings back the outfit object but not its shells, which HideAllRoomsExcept hid separately.
    // The OnSelectFloor call that follows in GoFromRoomToHouse sets those.
    if (auto* outfit = _currentOutfit.Get()) outfit->GetGameObject().SetActive(true);
    if (auto* environment = _environment.Get()) environment->SetActive(true);
    for (auto& other : _rooms)
        if (other && other.Get() != editRoom) other->GetGameObject().SetActive(true);
}

void HomeRenovationStage::GoFromRoomToHouse() {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    for (auto& room : _rooms)
        if (room) room->DisableRoomEdit();
    auto* room = _editRoom.Get();
    // Leaving before the room's delayed start cancels that start.
    _enterRoomCall.Kill();
    if (room) room->RebuildRoomInternalWalls();
    // Activates rooms on every floor, so it has to run before OnSelectFloor, which hides the
    // floors not selected along with their rooms.
    ShowAllRooms(room);
    if (room) {
        OnSelectFloor(FindFloorIndex(*room), true);
        if (auto* camera = _level ? _level->GetRoomCamera() : nullptr) {
            camera->LookAtWithAnimation(room->Bounds.center, 0.5f, Ease::OutQuad);
            camera->RotateWithAnimation({40.0f, 45.0f, 0.0f}, 0.5f, Ease::OutQuad);
        }
    }
    if (auto* controls = Controls()) controls->UpdateButtonsVisibility(false, IsOffice());
    if (auto* hud = _level ? _level->Hud() : nullptr) {
        if (auto* roomProgress = hud->HouseRoomProgress()) roomProgress->GetGameObject().SetActive(false);
        hud->UpdateBoosterButtons();
    }
    UpdateHomeProgress();
    // From here on hints, skips and play time have no target.
    _editRoom = nullptr;
}

// --- finishing a room ---

void HomeRenovationStage::OnUserPressFinishRoom() {
    auto* room = _editRoom.Get();
    // _finishRunning stays set until the last delayed step of FinishRoom, so a second press during
    // the effects does not earn another event point.
    if (!room || _finishRunning) return;
    if (_houseData) _houseData->AddCompletedRoom(room->ID().HashCode());
    // The mark has to be set before progress is summed in GoFromRoomToHouse; otherwise the room
    // would still be scaled by UnfinishedRoomFactor.
    room->MarkAsCompletedRoom();
    room->RecalculateProgress(!_level || _level->AllowHouseEdit);
    // Taken while the room is still open and the others are hidden; FinishRoom brings the whole
    // house back.
    if (auto* camera = _level ? _level->GetRoomCamera() : nullptr) camera->SaveRoomPhotoBefore(ScreenShotCameraOffset());
    HomeRoom* nextToUnlock = nullptr;
    // The flag is used up by the first room finished under it, even if that is the last one and
    // nothing is left to unlock. Later rooms get the progress screen.
    if (auto* save = GameSaveData::Instance(); save && _unlockRoomsInOrder && save->Tutorials().ShowUnlockRoomTutorial) {
        nextToUnlock = GetNextHomeRoom(room);
        save->Tutorials().ShowUnlockRoomTutorial = false;
    }
    Platform::Console::Log("House: room " + room->GetGameObject().Name() + " finished");
    // A room of a running event's house earns that event a point.
    if (auto* points = HouseEventLinks::Points()) {
        // Looked up at opening too; asking again while it is empty lets an event that started
        // since then receive its point.
        if (_eventId.empty()) _eventId = points->ActiveEventOfHouse(GetGameObject().GetScene().Name());
        if (!_eventId.empty()) points->AddRoomPoint(_eventId);
    }
    FinishRoom(*room, nextToUnlock);
}

// Returns to the house view with input off and then follows one of two delayed chains. Both end in
// finally, which gives the input back, so any new early exit from a chain has to call it as well.
void HomeRenovationStage::FinishRoom(HomeRoom& room, HomeRoom* nextToUnlock) {
    _finishRunning = true;
    if (_level) _level->DisableUserInput();
    // Clears _editRoom, which is why the finished room is handed to this method as a parameter.
    GoFromRoomToHouse();
    room.ShowCompletedPinFX();
    if (auto* points = HouseEventLinks::Points(); points && !_eventId.empty()) {
        const auto* pin = room.Pin();
        points->PlayRoomPointFeedback(_eventId, pin ? pin->GetTransform().Position() : room.GetTransform().Position());
    }
    // The room before it is already marked completed, so the pin refresh in GoFromRoomToHouse may
    // have shown this one open. It is locked again here so that the unlock effect has something to
    // open.
    if (nextToUnlock) nextToUnlock->SetShowRoomOptions(true, true, true, -1);
    const Platform::ObjectRef<HomeRenovationStage> self(this);
    const Platform::ObjectRef<HomeRoom> next(nextToUnlock);
    auto finally = [self] {
        auto* stage = self.Get();
        if (!stage) return;
        stage->_finishRunning = false;
        if (stage->_level) stage->_level->EnableUserInput();
        // The selected floor is the finished room's, set by GoFromRoomToHouse. When its rooms are
        // all at full progress, the view moves up one floor.
        if (auto* floor = stage->_selectedFloor.Get(); floor && FloorIsReady(*floor)) stage->ShowNextFloor();
        GameSaveData::SaveSafely(false);
    };
    if (!nextToUnlock) {
        Tweens::DelayedCall(FinishRoomWait, [self, finally] {
            if (auto* stage = self.Get()) stage->ShowProgressScreen();
            finally();
        }).SetId(this);
        return;
    }
    // The unlock effect instead of the progress screen: no room XP.
    Tweens::DelayedCall(FinishRoomWait, [self, next, finally] {
        auto* stage = self.Get();
        auto* room = next.Get();
        // Either object may have gone during the wait; finally copes with a missing house itself.
        if (!stage || !room) return finally();
        if (auto* pin = room->Pin()) pin->SetLockedState(true, -1);
        if (auto* camera = stage->_level ? stage->_level->GetRoomCamera() : nullptr)
            camera->LookAtWithAnimation(room->Bounds.center, 1.0f, Ease::OutQuad);
        // Each step is scheduled from within the one before: the wait, a second for the camera, a
        // second for the effect, then the tutorial and finally. Starting them side by side would
        // give the input back too early.
        Tweens::DelayedCall(1.0f, [self, next, finally] {
            auto* unlocked = next.Get();
            if (!self || !unlocked) return finally();
            unlocked->ShowUnlockFX(1.0f);
            Tweens::DelayedCall(1.0f, [next, finally] {
                if (auto* actions = GameFlowLinks::Actions(); actions && next)
                    actions->AddAction({.Name = "HouseRoomPinClickTutorialAction",
                                        .Locations = IngameLocationType::House | IngameLocationType::EventHouse,
                                        .TargetId = next->GetGameObject().Name(),
                                        .Target = next.Get(),
                                        .TutorialStep = UnlockRoomTutorialStep});
                Platform::Console::Log(std::string("House: tutorial ") + UnlockRoomTutorialStep + " on " +
                                       (next ? next->GetGameObject().Name() : std::string("?")));
                finally();
            }).SetId(self.Get());
        }).SetId(stage);
    }).SetId(this);
}

void HomeRenovationStage::ShowProgressScreen() {
    // The office pays no XP for a room and is not checked for completion here.
    if (IsOffice()) return;
    auto* progress = EconomyLinks::Progress();
    const std::int32_t xp = progress ? progress->GetRoomRenovationRewardXp(false) : 0;
    auto* result = GameFlowLinks::Result();
    // Outside the office both ways lead to CheckFinishRenovation: directly when there is nothing
    // to show, otherwise through the callback given to Open. Past this test xp is at least 1,
    // which also proves that progress is not null for the calls below.
    if (xp < 1 || !result) {
        CheckFinishRenovation();
        return;
    }
    // The XP is added before the screen opens; RewardXp hands the screen the same number.
    progress->ChangeXp(xp, false);
    progress->LevelUpIfNeeded();
    ResultScreenInput input;
    input.CloseWithTransition = false;
    input.AvailableStages = std::set<ResultScreenStageType>{ResultScreenStageType::Progress};
    input.RewardXp = static_cast<float>(xp);
    result->Open(std::move(input), [self = Platform::ObjectRef<HomeRenovationStage>(this)] {
        if (auto* stage = self.Get()) stage->CheckFinishRenovation();
    });
}

// --- HUD events ---

void HomeRenovationStage::SubscribeControls() {
    // Clearing first keeps a repeated run from handling one press twice.
    _controlsSubscriptions.clear();
    auto* controls = Controls();
    if (!controls) return;
    auto& subs = _controlsSubscriptions;
    subs.push_back(controls->OnSetupModeChanged.Subscribe([this](bool mode) {
        AnalyticsHelper::TrackHouseButtonPress("brush", mode ? 1 : 0, HouseId());
        // Setup mode works with the pins of a floor, so the exterior view is left before they are
        // shown.
        if (mode && _outsideIsVisible) OnSelectFloor(std::max(0, SelectedFloorIndex()), true);
        if (auto* floor = _selectedFloor.Get()) SetFloorPinsVisible(*floor, mode);
        if (auto* characters = OfficeCharacters()) {
            // Setup mode and the office characters take turns: switching it on hides them and
            // their pins, switching it off brings both back.
            characters->ShowCharactersPins(!mode);
            characters->SetCharactersVisibility(!mode);
        }
    }));
    subs.push_back(controls->OnSelectFloor.Subscribe([this](std::int32_t index) {
        // Floors are reported counting from 1, so floor 0 is sent as 1.
        AnalyticsHelper::TrackHouseButtonPress("floor", index + 1, HouseId());
        OnSelectFloor(index, true);
    }));
    subs.push_back(controls->OnExteriorButton.Subscribe([this] { OnExteriorButton(); }));
    subs.push_back(controls->OnInternalButton.Subscribe([this] {
        const bool mode = OnToggleInternalWalls();
        AnalyticsHelper::TrackHouseButtonPress("walls", mode ? 1 : 0, HouseId());
    }));
    subs.push_back(controls->OnGoToHome.Subscribe([this] { GoFromRoomToHouse(); }));
    subs.push_back(controls->OnGoToMap.Subscribe([this] {
        if (auto* game = GameManager::Instance()) game->LoadMapScene(true);
        RequestInterstitial(HomeOutPlacement);
    }));
    subs.push_back(controls->OnCompleteHouse.Subscribe([this] { OnCompleteHouse(); }));
    subs.push_back(controls->OnChooseHouseOutfit.Subscribe([this] { OnChooseHouseOutfit(); }));
    subs.push_back(controls->OnChooseOutfitVariant.Subscribe([this](std::int32_t index) { OnChooseOutfitVariant(index); }));
}

void HomeRenovationStage::OnExteriorButton() {
    const bool mode = OnToggleOutside();
    // Add makes the follow-up a single event per house: the first press stores the scene's name,
    // which also stops ShowOutsideView from offering its tutorial again.
    if (!IsOffice() && _level)
        if (auto* save = GameSaveData::Instance(); save && save->Tutorials().ShowedHouseOutfitTutorials().Add(_level->LevelSceneName())) {
            if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
            if (auto* first = _rooms.empty() ? nullptr : _rooms.front().Get())
                if (auto* actions = GameFlowLinks::Actions())
                    actions->AddAction({.Name = "HouseRoomPinClickTutorialAction",
                                        .Locations = IngameLocationType::House | IngameLocationType::EventHouse,
                                        .TargetId = first->GetGameObject().Name(),
                                        .Target = first,
                                        .TutorialStep = FirstRoomTutorialStep});
        }
    AnalyticsHelper::TrackHouseButtonPress("roof", mode ? 1 : 0, HouseId());
}

// --- outfits and completion ---

void HomeRenovationStage::OnChooseHouseOutfit() {
    // With no variants to pick from, the house goes straight to completion.
    if (const auto* home = dynamic_cast<const HomeLevel*>(_level); home && home->NoOutfits()) {
        CompleteHouseWithoutOutfits();
        return;
    }
    if (!_currentOutfit) return;
    ShowOutsideView(false);
    // ShowOutfit switches whole outfits and not their shells, and OnAwakeStage hid the shells of
    // them all. Without this a newly chosen variant would show little more than its foundation.
    for (auto& outfit : _outfits)
        if (outfit) outfit->SetAllFloorsVisible(true);
    _outsideIsVisible = true;
    auto* controls = Controls();
    if (!controls) return;
    controls->SetButtonsVisible(false);
    std::vector<Platform::GameObject*> variants;
    // Outfit 0 is left out, as it is the look before a choice. The panel's index 0 therefore
    // stands for outfit 1, which OnChooseOutfitVariant allows for by adding 1.
    for (std::size_t i = 1; i < _outfits.size(); ++i)
        if (_outfits[i]) variants.push_back(&_outfits[i]->GetGameObject());
    controls->ShowOutfitVariants(variants);
}

void HomeRenovationStage::OnChooseOutfitVariant(std::int32_t index) {
    // Zero means that nothing has been chosen yet, so the complete button is updated on the first
    // choice and left alone when the player tries further variants.
    if (_selectedOutfitVariant == 0)
        if (auto* controls = Controls()) {
            const auto* offers = HouseOffersController::Current();
            controls->UpdateCompleteHouseButton(offers && offers->IsAuctionEnabled());
        }
    _selectedOutfitVariant = index + 1;
    _currentOutfit = ShowOutfit(_selectedOutfitVariant);
}

void HomeRenovationStage::OnCompleteHouse() {
    // Without a choice the press does nothing; a house without variants is completed through
    // CompleteHouseWithoutOutfits.
    if (_selectedOutfitVariant > 0) CompleteHouseWithOutfits(_selectedOutfitVariant);
}

void HomeRenovationStage::CompleteHouseWithOutfits(std::int32_t variant) {
    if (auto* controls = Controls()) controls->HideOutfitVariants();
    // Renovated (or sold) before: a house reopened for a changed room count is not sold or
    // rewarded again.
    bool completedBefore = false;
    auto* map = MapObjectsController::Current();
    // Has to be read before CompleteHouseRenovation below, which may move the building on and make
    // a first completion look like a repeated one.
    if (map && !HouseId().empty()) completedBefore = map->GetBuildingState(HouseId()) >= MapBuildingStateType::Renovated;
    SaveCompletedHouseData(variant);
    const std::string scene = _level ? _level->LevelSceneName() : std::string();
    // Without an id there is no building on the map to complete or sell, so just the record is
    // saved.
    if (!HouseId().empty()) {
        if (variant > 0) AnalyticsHelper::TrackHouseFacade(HouseId(), variant);
        Platform::Console::Log("House " + scene + " completed with outfit " + std::to_string(variant));
        if (map) map->CompleteHouseRenovation(HouseId(), false);
        auto* offers = HouseOffersController::Current();
        // The callback may run after this method has returned, so it holds a reference to the
        // level and does nothing if that has gone.
        const Platform::ObjectRef<Level> level(_level);
        auto complete = [level] {
            if (auto* running = level.Get()) running->CompleteLevelAndShowHouseOnSale();
        };
        if (offers && !completedBefore)
            offers->CompleteHouseRenovation(scene, complete);
        else
            complete();
    }
    RequestInterstitial(HomeOutPlacement);
}

// Variant 0 keeps the base outfit and sends no facade event.
void HomeRenovationStage::CompleteHouseWithoutOutfits() { CompleteHouseWithOutfits(0); }

void HomeRenovationStage::SaveCompletedHouseData(std::int32_t selectedOutfit) {
    if (!_houseData) return;
    _houseData->OutfitVariant = selectedOutfit;
    _houseData->Progress = 1.0f;
    _houseData->IsCompleted = true;
    // Summed afresh from the rooms that have a stage, so completing a house again replaces the
    // earlier totals instead of adding to them.
    std::int32_t bucks = 0, pins = 0, slots = 0;
    for (auto& room : _rooms) {
        auto* stage = room ? room->RenovationStage() : nullptr;
        if (!stage) continue;
        bucks += stage->CalculateHomeRoomBudget();
        pins += stage->GetNotPredefinedPinsCount();
        slots += stage->GetDecorationSlotsCount();
    }
    _houseData->BucksSpent = bucks;
    _houseData->PinsCount = pins;
    _houseData->DecorSlotsCount = slots;
}

}  // namespace Game
