/*
 * Answers questions about the stage's room, such as its ID, type, analytics location and budget,
 * and resets which shelf cells are taken. The ID, the addressable ID and the location prefix are
 * worked out on first use and kept, while the budget is summed anew on each call.
 * RemoveStuffFromLevel ties the shelf methods together: it destroys loose things, frees the cells
 * and lets the furniture claim its own again.
 */
#include <string>

#include "decor/RedecorController.h"
#include "game/GameManager.h"
#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"
#include "state/RoomNames.h"

namespace Game {

Game::TrashShelf& RenovationStage::TrashShelf() {
    // The kept reference is tried first, then a child of the expected name that really carries the
    // component; only if both fail is a new shelf created, so repeated calls don't pile up
    // shelves.
    if (auto* shelf = _trashShelf.Get()) return *shelf;
    if (auto* existing = GetGameObject().Find(TrashShelfName); existing && existing->GetComponent<Game::TrashShelf>())
        _trashShelf = existing->GetComponent<Game::TrashShelf>();
    else
        _trashShelf = &Game::TrashShelf::Create(GetTransform(), TrashShelfName);
    return *_trashShelf.Get();
}

const HashedString& RenovationStage::RoomID() {
    if (!_roomId) _roomId = HashedString(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_roomId;
}

const std::string& RenovationStage::RoomAddressableID() {
    if (!_roomAddressableID) {
        auto path = Utils::GetObjectPath<Level, Stuff>(GetGameObject());
        // Slashes inside the path become underscores, leaving one slash between scene and path:
        // path A/B in scene S gives S/A_B. The first call fixes the value, so the level should be
        // known by then.
        for (auto& c : path)
            if (c == '/') c = '_';
        _roomAddressableID = (_level ? _level->LevelSceneName() : std::string()) + "/" + path;
    }
    return *_roomAddressableID;
}

Game::RoomType RenovationStage::GetRoomType() {
    if (auto* room = HomeRoom()) return room->RoomType();
    // Unknown doubles as "not looked up yet", so a lookup that finds nothing is tried again at the
    // next call. A home room's own type goes first and is not stored here.
    if (_roomType == Game::RoomType::Unknown && _level) _roomType = RoomNames::GetRoomTypeBySceneName(_level->LevelSceneName());
    return _roomType;
}

Game::ProjectType RenovationStage::ProjectType() {
    if (IsHouseLevel()) return Game::ProjectType::None;
    if (_projectType == Game::ProjectType::None && _level)
        if (auto* projects = RenovationProjects::Instance()) _projectType = projects->GetProjectTypeByLevelName(_level->LevelSceneName());
    return _projectType;
}

std::string RenovationStage::GetLocationForAnalytics(const std::string& pinName) {
    if (!_locationForAnalytics) {
        const auto scene = _level ? _level->LevelSceneName() : std::string();
        if (IsHouseLevel()) {
            const auto& houseOf = Level::Handlers().MapHouseOfScene;
            const auto house = houseOf ? houseOf(scene) : std::nullopt;
            _locationForAnalytics = (house && !house->HouseId.empty() ? house->HouseId : scene) + "/" + GetGameObject().Name();
        } else {
            _locationForAnalytics = scene;
        }
    }
    // Only the part before the pin is kept, so one stage can serve many pins.
    return *_locationForAnalytics + "/" + pinName;
}

std::int32_t RenovationStage::CurrentSelectionBudget() const {
    std::int32_t budget = 0;
    auto* game = GameManager::Instance();
    auto* controller = game ? &game->DecorObjectsController() : nullptr;
    for (auto* object : _budgetObjects) {
        const auto* applied = object->AppliedLibraryObject();
        // A price counts if nothing is applied yet or the applied object is already purchased.
        // Prices of 100 with nothing applied, 50 purchased and 30 applied but not purchased give
        // 150.
        if (!applied || (controller && controller->IsObjectPurchasedInLevel(applied->GuidString()))) budget += object->Price();
    }
    return budget;
}

void RenovationStage::FreeAllShelfs() {
    for (auto* shelf : FindStageContent<GridShelf>(false)) shelf->FreeAllCells();
}

void RenovationStage::OccupyShelfsByFurniture() {
    for (auto* furniture : FindStageContent<Furniture>(false)) furniture->OccupyShelfs();
}

void RenovationStage::OccupyShelfsByStuff() {
    for (auto* stuff : FindStageContent<Stuff>(false)) stuff->OccupyShelf();
}

void RenovationStage::EnableAllDoorsTaps() {
    // The room's furniture may stand beside the stage under the level root.
    auto* root = _level ? &_level->GetGameObject() : &GetGameObject();
    for (auto* door : root->GetComponentsInChildren<Door>(false)) door->EnableTaps();
}

void RenovationStage::RemoveStuffFromLevel(bool removeTrashStuff) {
    // A room loaded only for its picture has a level that never started: its root still bounds the level.
    const Level* level = _level ? _level : GetGameObject().GetComponentInParent<Level>(true);
    auto* root = level ? &level->GetGameObject() : &GetGameObject();
    for (auto* stuff : root->GetComponentsInChildren<Stuff>(true))
        if (removeTrashStuff || !stuff->PackBox.Get()) Platform::Object::Destroy(&stuff->GetGameObject());
    for (auto* box : root->GetComponentsInChildren<UnpackingBox>(true)) Platform::Object::Destroy(&box->GetGameObject());
    // Freeing must come first: the other way round it would wipe the cells the furniture has just
    // claimed.
    FreeAllShelfs();
    OccupyShelfsByFurniture();
}

}  // namespace Game
