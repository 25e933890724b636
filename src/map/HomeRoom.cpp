/*
 * Ties a house room's scene objects to its pin, lock, progress and saved play time. Init measures
 * the room, finds the lock, makes or refreshes the pin and connects the clicks; the remaining pin
 * and lock methods do little or nothing before it. RecalculateProgress stores a value that later
 * decides whether a lock may show and whether recycle content may still be switched, so it should
 * run before SetShowRoomOptions. The wall and recycle lists must be rebuilt before their
 * visibility can be changed. Play time is kept in the level save under two keys made from the
 * room's scene path.
 */
#include "map/HomeRoom.h"

#include <cmath>

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "map/HouseRoomDecoration.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseRoomLock.h"
#include "map/ui/MapPins.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"
#include "state/LevelData.h"
#include "state/RoomNames.h"

namespace Game {

// Copies the scene settings alone. Pin, lock, cached IDs, object lists and subscriptions belong to
// the original's place in the scene, so the copy needs its own Init.
std::unique_ptr<Platform::Component> HomeRoom::Clone() const {
    auto copy = std::make_unique<HomeRoom>();
    copy->_roomIcon = _roomIcon;
    copy->_minimumDecorItems = _minimumDecorItems;
    copy->_roomType = _roomType;
    copy->_isRoomCompleted = _isRoomCompleted;
    return copy;
}

// Stops the delayed call of ShowUnlockFX, which carries this pointer as its id.
void HomeRoom::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

Game::RenovationStage* HomeRoom::RenovationStage() const {
    // A search that finds nothing is not remembered, so a stage that appears later is still picked
    // up by the next call.
    if (!_internalRenovationStage) _internalRenovationStage = GetGameObject().GetComponentInChildren<Game::RenovationStage>(false);
    return _internalRenovationStage.Get();
}

const HashedString& HomeRoom::ID() const {
    // The path is read at the first call and kept; moving or renaming the object afterwards does
    // not change the key under which play time is saved.
    if (!_id) _id = HashedString(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

const HashedString& HomeRoom::ChunkID() const {
    if (!_chunkID) _chunkID = HashedString(Utils::GetObjectPath<Level, Stuff>(GetGameObject()) + "_ct");
    return *_chunkID;
}

// A room without a pin counts as unlocked.
bool HomeRoom::IsLocked() const {
    const auto* pin = Pin();
    return pin && pin->IsLocked();
}

// --- set-up ---

void HomeRoom::Init(Platform::GameObject* pinParent) {
    // Drops the connections of an earlier Init, otherwise one click would be handled twice.
    _subscriptions.clear();
    if (auto* stage = RenovationStage()) Bounds = CalculateRoomBounds(*stage, false);
    _roomLock = GetGameObject().GetComponentInChildren<HouseRoomLock>(true);
    // Position for a room without a lock: a bounds centre at height 1.5 puts the pin at 6.5. A
    // lock found below replaces it with its own position.
    PinPosition = Bounds.center + Platform::Vector3(0.0f, PinHeight, 0.0f);
    if (auto* lock = _roomLock.Get()) {
        _subscriptions.push_back(lock->Clicked().Subscribe([this] { RoomLock_OnClicked(); }));
        PinPosition = lock->GetLockPosition();
    }
    // The pin object is made once; a repeated Init keeps it and refreshes its position, icon and
    // subscriptions.
    if (!_pin) {
        const auto* stage = RenovationStage();
        const auto name = (stage ? stage->GetGameObject().Name() : GetGameObject().Name()) + "_pin";
        // On the HUD's canvas the pin manager makes the room pin the player sees and touches.
        auto* manager = pinParent ? pinParent->GetComponent<PinManager>() : nullptr;
        auto* view = manager ? manager->NewUiRoomPin(PinPosition) : nullptr;
        Platform::GameObject* pinObject = view ? &view->GetGameObject() : nullptr;
        // Without a pin manager or a view from it, a plain object carries the pin, under the given
        // parent or else the room itself.
        if (!pinObject) {
            pinObject = &Platform::GameObject::Create(name, GetGameObject().GetScene());
            pinObject->SetParent(pinParent ? pinParent : &GetGameObject(), false);
        }
        pinObject->SetName(name);
        // Shown by the house once it knows the room's lock.
        pinObject->SetActive(false);
        _pin = &pinObject->AddComponent<HomeRoomPin>();
    }
    _pin->LinkedPosition = PinPosition;
    _pin->RoomIcon = _roomIcon;
    if (auto* view = _pin->View()) {
        view->LinkToPos = PinPosition;
        // The view's click is handed to the pin, and the room listens to the pin's own event
        // below. The reference is checked at each click because the pin may be gone by then.
        const Platform::ObjectRef<HomeRoomPin> pin(*_pin);
        _subscriptions.push_back(view->Clicked.Subscribe([pin] {
            if (auto* clicked = pin.Get()) clicked->Click();
        }));
    }
    _subscriptions.push_back(_pin->Clicked().Subscribe([this] { PinOnClicked(); }));
    // Replaces the room type set in the scene, even when the icon name matches nothing and the
    // result is Unknown.
    _roomType = GetRoomTypeByIconName(_roomIcon);
    const auto* settings = GameSettings::NullableInstance();
    const auto* level = Level::Current();
    // Extra decor stays allowed when the settings or the current level are not available.
    _allowExtraDecor = !(settings && level &&
                         settings->HouseDecorationSettings().ShouldDisableExtraDecor(level->LevelSceneName(), GetGameObject().Name()));
}

Platform::Bounds HomeRoom::CalculateRoomBounds(const Game::RenovationStage& stage, bool needCropBackSides) {
    std::vector<Platform::Bounds> surfaces;
    const auto collect = [&surfaces](const auto& components) {
        for (const auto* surface : components)
            if (const auto* renderer = surface->GetGameObject().template GetComponent<Platform::MeshRenderer>())
                surfaces.push_back(renderer->Bounds());
    };
    collect(stage.FindStageContent<RedecorWall>(false));
    collect(stage.FindStageContent<RedecorFloor>(false));
    Platform::Bounds result;
    if (surfaces.empty()) return result;
    // The corner is the surface with the smallest centre x, and among equal x the smallest z; the
    // highest centre is looked for separately.
    const Platform::Bounds* corner = &surfaces.front();
    const Platform::Bounds* top = &surfaces.front();
    for (const auto& surface : surfaces) {
        if (surface.center.x < corner->center.x || (surface.center.x == corner->center.x && surface.center.z < corner->center.z))
            corner = &surface;
        if (surface.center.y > top->center.y) top = &surface;
    }
    const float cornerX = std::floor(corner->center.x), cornerZ = std::floor(corner->center.z);
    const float topY = std::floor(top->center.y);
    for (const auto& surface : surfaces) {
        // Rounding down lets surfaces in the same unit cell as the corner count as lying along its
        // wall. With the corner at x 0.2, z 0.1, a surface at x 3.5, z 0.4 stays because its z
        // rounds to 0, while one at x 3.5, z 2.5 is skipped.
        if (needCropBackSides && std::floor(surface.center.x) > cornerX && std::floor(surface.center.z) > cornerZ) continue;
        const auto size = result.size();
        // A result that still has no size is replaced, not extended, since extending the initial
        // empty box would pull its own centre into the room's bounds.
        if (size.x * size.x + size.y * size.y + size.z * size.z < 1e-10f)
            result = surface;
        else
            result.Encapsulate(surface);
    }
    // Adds the corner point at the rounded-down centre height of the highest surface, not at that
    // surface's upper edge.
    if (needCropBackSides) result.Encapsulate(Platform::Vector3(cornerX, topY, cornerZ));
    return result;
}

Game::RoomType HomeRoom::GetRoomTypeByIconName(const std::string& iconName) {
    static const std::pair<const char*, Game::RoomType> table[] = {
        {"bath", RoomType::Bathroom}, {"bedroom", RoomType::Bedroom}, {"hall", RoomType::Hall},
        {"kids", RoomType::Kids},     {"kitchen", RoomType::Kitchen}, {"living", RoomType::Living},
        {"stair", RoomType::Stair},   {"wardrobe", RoomType::Wardrobe}, {"working", RoomType::Office}};
    // The part may stand anywhere in the name and table order decides between several: "kids_hall"
    // gives Hall, because "hall" is tried before "kids".
    for (const auto& [part, type] : table)
        if (iconName.find(part) != std::string::npos) return type;
    return RoomType::Unknown;
}

Game::RoomType HomeRoom::GetRoomTypeBySceneName(const std::string& sceneName) { return RoomNames::GetRoomTypeBySceneName(sceneName); }
Game::RoomSize HomeRoom::GetRoomSizeBySceneName(const std::string& roomName) { return RoomNames::GetRoomSizeBySceneName(roomName); }

// --- pin and lock ---

void HomeRoom::SetLockVisible(bool visible) {
    if (auto* lock = _roomLock.Get()) lock->GetGameObject().SetActive(visible);
}

void HomeRoom::SetShowRoomOptions(bool pinVisible, bool roomLocked, bool showRecycleContent, std::int32_t roomLockUserLevel) {
    auto* pin = Pin();
    if (!pin) return;
    // Any progress rules out the lock, even when the caller asks for a locked room.
    const bool lockShown = roomLocked && !(_homeRoomProgress > 0.0f);
    // Compares visibility and lock state alone, so a call that differs only in progress or lock
    // level does not reach the pin.
    if (pin->IsShown() == pinVisible && pin->IsLocked() == lockShown) return;
    // The lock object is updated before the pin is considered, so it follows the request even when
    // the pin gets hidden; that path leaves the pin's locked state and the recycle content as they
    // were.
    SetLockVisible(lockShown);
    if (!pinVisible) {
        pin->HidePin();
        return;
    }
    pin->SetLockedState(lockShown, roomLockUserLevel);
    pin->ShowPin(0.0f);
    // Until the room is marked completed the bar stops short of full: progress 1.0 shows as 0.95
    // and 0.5 as 0.475.
    pin->SetProgress(_isRoomCompleted ? _homeRoomProgress : _homeRoomProgress * 0.95f);
    // Compared with a small tolerance because the progress is a quotient of float sums.
    pin->SetDecorationScoreProgress(std::fabs(_homeRoomProgress - 1.0f) < 1e-5f, _isRoomCompleted);
    SetRecycleContentVisible(!lockShown || showRecycleContent);
}

void HomeRoom::SetObjectsActive(std::vector<Platform::ObjectRef<Platform::GameObject>>& objects, bool active) {
    // Objects destroyed since the list was built are removed first, as the loop below uses each
    // reference unchecked.
    std::erase_if(objects, [](const auto& object) { return !object; });
    for (auto& object : objects) object->SetActive(active);
}

void HomeRoom::SetRecycleContentVisible(bool show) {
    // Once work has begun the content keeps its current state, whichever way the caller wants to
    // switch it.
    if (_homeRoomProgress > 0.0f) return;
    SetObjectsActive(_recycleContent, show);
}

void HomeRoom::RebuildRoomInternalWalls() {
    // Call this while the walls are shown: the searches pass over inactive objects, so hidden
    // walls would drop out of the new list.
    _internalWalls.clear();
    const auto add = [this](const auto& components) {
        for (const auto* component : components) _internalWalls.emplace_back(&component->GetGameObject());
    };
    add(GetGameObject().GetComponentsInChildren<InternalWallMarker>(false));
    for (auto* model : GetGameObject().GetComponentsInChildren<RedecorModel>(false))
        if (model->CategoryType() == RedecorCategoryType::Door || model->CategoryType() == RedecorCategoryType::WallDecor)
            _internalWalls.emplace_back(&model->GetGameObject());
}

void HomeRoom::RebuildRoomRecycleContent() {
    // A filled list is kept, which also preserves content that is hidden by now; an empty one is
    // searched for again at the next call.
    if (!_recycleContent.empty()) return;
    const auto add = [this](const auto& components) {
        for (const auto* component : components) _recycleContent.emplace_back(&component->GetGameObject());
    };
    add(GetGameObject().GetComponentsInChildren<AnimatedRecycleFurniture>(false));
    add(GetGameObject().GetComponentsInChildren<RecycleFurniture>(false));
    add(GetGameObject().GetComponentsInChildren<TrashBox>(false));
}

void HomeRoom::SetInternalWallsVisible(bool show) { SetObjectsActive(_internalWalls, show); }

bool HomeRoom::IsInternalWallsVisible() const {
    // One active wall is enough; references to destroyed objects are passed over.
    for (const auto& wall : _internalWalls)
        if (wall && wall->ActiveSelf()) return true;
    return false;
}

void HomeRoom::DisableRoomEdit() {
    auto* stage = RenovationStage();
    if (!stage) return;
    stage->IsActiveStage = false;
    stage->ForeachUserObject([](IRenovationObject& object) { object.EnableEdit(false, false); });
}

void HomeRoom::ShowCompletedPinFX() {
    if (auto* pin = Pin()) pin->ShowCompletedFX();
}

// --- progress and play time ---

float HomeRoom::RecalculateProgress(bool allowHouseEdit) {
    // The full value is stored as well as returned, so the pin and recycle methods see it too.
    if (!allowHouseEdit || _isRoomCompleted) return _homeRoomProgress = 1.0f;
    const auto* stage = RenovationStage();
    float steps = 0.0f, completed = 0.0f;
    if (stage)
        for (auto* object : stage->FindStageContent<AbstractRenovationObject>(true)) {
            // Predefined objects are left out of both sums, so they neither raise nor lower the
            // progress.
            if (object->HasPredefinedState()) continue;
            if (const auto* decoration = dynamic_cast<const IHouseRoomDecoration*>(object)) {
                // A decoration weighs one step however far it has come. With another object at 3
                // of 4 steps and a decoration at 0.5, the room has 3.5 of 5, or 0.7.
                steps += 1.0f;
                completed += decoration->DecorationProgress();
                continue;
            }
            steps += static_cast<float>(object->StepsCount());
            completed += static_cast<float>(object->CompletedStepsCount());
        }
    // The test for steps also prevents a division by zero when there is no stage or nothing to
    // count.
    _homeRoomProgress = steps > 0.0f ? std::clamp(completed / steps, 0.0f, 1.0f) : 1.0f;
    return _homeRoomProgress;
}

void HomeRoom::TrackPlayTime(LevelData& saveData, float deltaTime) const {
    // Both entries grow by the same time, but only the chunk's is reset, so the room's entry keeps
    // the total.
    auto& times = saveData.PlayData.FloatDictionary;
    times[ID().HashCode()] += deltaTime;
    times[ChunkID().HashCode()] += deltaTime;
}

void HomeRoom::ClearCurrentChunkTime(LevelData& saveData) const { saveData.PlayData.FloatDictionary[ChunkID().HashCode()] = 0.0f; }

std::int32_t HomeRoom::GetCurentChunkTime(const LevelData& saveData) const {
    // Looks the entry up without creating it; a missing one reads as 0. A stored 2.5 gives 2 and
    // 3.5 gives 4 under the default rounding mode.
    const auto& times = saveData.PlayData.FloatDictionary;
    const auto found = times.find(ChunkID().HashCode());
    // Half to even, as the time is reported.
    return found == times.end() ? 0 : static_cast<std::int32_t>(std::nearbyint(found->second));
}

// --- lock effects ---

void HomeRoom::RoomLock_OnClicked() {
    auto* lock = RoomLock();
    auto* pin = Pin();
    // The shake is played on the pin, so a hidden pin or an inactive lock makes the tap do
    // nothing, hint included.
    if (!lock || !pin || !pin->IsShown() || !lock->GetGameObject().ActiveSelf()) return;
    pin->ShakeLockedState();
    const auto* level = Level::Current();
    ShowMapHint(level && level->IsUserOfficeLevel() ? "office_room_locked_message_key" : "room_locked_message_key", 1.0f);
}

void HomeRoom::ShowUnlockFX(float duration) {
    // Has an effect only while the room's progress is still 0.
    SetRecycleContentVisible(true);
    if (auto* pin = Pin()) pin->ShowUnlockFX(duration);
    // The fade takes nine tenths of the time, so with a duration of 2 seconds it ends at 1.8,
    // before the lock object is switched off at 2.
    if (auto* lock = RoomLock()) lock->FadeOut(duration * 0.9f);
    // The callback holds a checked reference and the tween carries the room as its id, so a
    // destroyed room is not touched when the delay ends. The pin is fetched again then because it
    // may have gone in the meantime.
    Platform::Tweening::Tweens::DelayedCall(duration, [self = Platform::ObjectRef<HomeRoom>(this)] {
        auto* room = self.Get();
        if (!room) return;
        room->SetLockVisible(false);
        if (auto* pin = room->Pin()) pin->SetLockedState(false, -1);
    }).SetId(this);
}

}  // namespace Game
