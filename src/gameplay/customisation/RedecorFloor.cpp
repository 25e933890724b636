/*
 * Runs a floor that the player covers tile by tile from boxes of material. Awake collects the
 * tiles and wires their callbacks; a pin click starts the edit, and from then on a touched tile
 * takes the covering of the selected box in OnFloorTileClick. TileObjects holds the covering per
 * tile, null meaning uncovered, and progress, price and save data are derived from it. The
 * catalogue panel supplies new boxes: its choice waits in _purchasedLibraryObject until the panel
 * closes and StartOrContinueEdit turns it into a box. A floor without FloorTile children uses the
 * inherited pin and selector route instead. Callbacks capture an ObjectRef, not a raw pointer,
 * because the floor can be gone when they run.
 */
#include "gameplay/customisation/RedecorFloor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "decor/RecycleLibrary.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/PrefabTemplates.h"
#include "economy/Utils.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "game/camera/RoomCamera.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/animation/Animation.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/device/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/LevelData.h"
#include "state/RedecorWallData.h"

namespace Game {

namespace {

// This is no cap on how many boxes can exist; it decides whether the catalogue button is offered
// during an edit. Without a settings instance the limit is 5.
std::int32_t MaxVisibleBoxes() {
    const auto* settings = GameSettings::NullableInstance();
    return settings ? settings->MaxVisibleFloorBoxes : 5;
}

/// The room camera's camera of the running level, or null.
Platform::Camera* RoomViewCamera() {
    // Callers must cope with null: the preview then falls back to the first tile, and the hint
    // treats all tiles as equally central.
    auto* level = Level::Current();
    auto* room = level ? level->GetRoomCamera() : nullptr;
    return room ? room->RealCamera() : nullptr;
}

// Turns a world position into fractions of the screen, so the centre is (0.5, 0.5) at any
// resolution. On a 1920 by 1080 screen, pixel (960, 270) becomes (0.5, 0.25).
Platform::Vector2 ViewportOf(const Platform::Camera& camera, Platform::Vector3 world) {
    const auto screen = camera.WorldToScreenPoint(world);
    // A reported size of 0 is raised to 1 so that the division below stays finite.
    const float width = static_cast<float>(std::max(1, Platform::Screen::Width()));
    const float height = static_cast<float>(std::max(1, Platform::Screen::Height()));
    return {screen.x / width, screen.y / height};
}

// Stricter than FirstNotEmptyBox: a box that still has units but whose own object is inactive does
// not count here.
bool ShownWithUnits(const MaterialBox* box) { return box && box->CurrentCapacity >= 1 && box->GetGameObject().ActiveSelf(); }

}  // namespace

// --- the tile ---

const RedecorLibraryObject* FloorTile::AppliedLibraryObject() const {
    if (!_floor) return nullptr;
    // The covering is looked up in the floor's list, so there is no second copy to keep in step. A
    // negative Index turns into a huge unsigned value, fails the range check and gives null.
    const auto index = static_cast<std::size_t>(Index);
    return index < _floor->TileObjects.size() ? _floor->TileObjects[index] : nullptr;
}

// The order matters: OnTouchStarted switches the box colliders off before OnClick lays the
// covering, and that click may already hide a spent box and select the next one.
void FloorTile::OnTouchStart(Platform::Vector2, Platform::Vector3, Platform::Vector3) {
    OnTouchStarted.Raise(*this);
    OnClick.Raise(*this);
}

// A move raises the same click as a touch, which lets a drag lay tiles. Repeats on one tile are
// dropped in OnFloorTileClick, because the tile then already has the selected box's covering.
void FloorTile::OnTouchMove(Platform::Vector2, Platform::Vector3, Platform::Vector3) { OnClick.Raise(*this); }

// The enabled flag and the collider change together. A tile without a collider still gets the
// flag, which CanBeTouched reads.
void FloorTile::SetTouchable(bool touchable) {
    SetEnabled(touchable);
    if (auto* collider = GetComponent<Platform::Collider>()) collider->SetEnabled(touchable);
}

// The answer changes with the selected box: a tile refuses touches while the box of its own
// covering is selected and accepts them again once a different one is picked.
bool FloorTile::CanBeTouched() const {
    return Enabled() && GetGameObject().ActiveInHierarchy() && _floor && _floor->CanTileBeReplaced(*this);
}

// --- the floor's tiles ---

bool& RedecorFloor::PanelOpenedFlag() {
    // A function-local static is shared by all floors, so while one floor has the panel open, a
    // pin click on another tiled floor does nothing.
    static bool opened = false;
    return opened;
}

// Delayed selections and hints are registered with this as their id, so those still waiting are
// cancelled here. Plank animations use the plank as id and are not affected.
RedecorFloor::~RedecorFloor() { Platform::Tweening::Tweens::Kill(this); }

void RedecorFloor::Awake() {
    // The static flag outlives a floor that is destroyed with its panel open. Left true, it would
    // keep OnPinClick from starting an edit.
    PanelOpenedFlag() = false;
    BuildFloorTiles();
}

void RedecorFloor::BuildFloorTiles() {
    // Both Awake and ApplyLevelStartLibraryObject call this, and whichever comes first does the
    // work. A second run would double the tile lists and subscribe the callbacks again.
    if (_built) return;
    _built = true;
    // The order found here becomes the tile index, and saved coverings are matched by that index.
    // Reordering the tiles in the scene therefore moves restored coverings to other tiles.
    const auto tiles = GetGameObject().GetComponentsInChildren<FloorTile>(true);
    // Without tiles TileObjects stays empty, which the progress methods take as the sign to use
    // the base class.
    if (tiles.empty()) return;
    TileObjects.assign(tiles.size(), nullptr);
    const auto& feedbacks = RedecorFeedbacks::Instance();
    auto* templates = PrefabTemplates::Instance();
    bool plankMissing = false;
    const Platform::ObjectRef<RedecorFloor> self(*this);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* tile = tiles[i];
        tile->_floor = this;
        tile->Index = static_cast<std::int32_t>(i);
        auto* slot = tile->GetComponent<RedecorMaterial>();
        tile->placeholder = slot;
        if (!slot) Platform::Console::LogError("The floor tile '" + tile->GetGameObject().Name() + "' of " + GetGameObject().Name() + " has no RedecorMaterial.");
        // Kept so that PrepareForReplay can return the tile to its starting look.
        // ApplyLevelStartLibraryObject replaces it if the level brings its own covering.
        tile->levelStartMaterial = slot ? slot->CurrentMaterial() : nullptr;
        const auto* marker = tile->GetComponent<FloorPlaceholder>();
        tile->doNotCountForCompletion = marker && marker->DoNotCountForCompletion;
        tile->SetTouchable(false);
        tile->OnClick.SubscribeForever([self](FloorTile& clicked) {
            if (auto* floor = self.Get()) floor->OnFloorTileClick(clicked);
        });
        // While a touch that began on a tile lasts, the boxes have no active collider and cannot
        // catch the stroke. OnTouchEnded switches them on again.
        tile->OnTouchStarted.SubscribeForever([self](FloorTile&) {
            if (auto* floor = self.Get())
                for (auto& box : floor->_floorBoxes)
                    if (auto* b = box.Get()) b->EnableCollider(false);
        });
        tile->OnTouchEnded.SubscribeForever([self](FloorTile&) {
            if (auto* floor = self.Get())
                for (auto& box : floor->_floorBoxes)
                    if (auto* b = box.Get()) b->EnableCollider(true);
        });
        Platform::GameObject* plank = templates && !feedbacks.FloorPlank.empty() ? templates->InstantiatePrefab(feedbacks.FloorPlank, &tile->GetTransform()) : nullptr;
        if (plank) {
            plank->GetTransform().SetPositionAndRotation(tile->GetTransform().Position(), tile->GetTransform().Rotation());
            plank->SetActive(false);
        } else {
            // Noted here and logged after the loop, so a missing template gives one message per
            // floor and not one per tile.
            plankMissing = true;
        }
        // A null plank is added as well. That keeps _floorAnimations and _floorTiles parallel, so
        // one tile index fits both.
        _floorAnimations.emplace_back(plank);
        _floorTiles.emplace_back(tile);
    }
    if (plankMissing)
        Platform::Console::LogError("The floor plank template '" + feedbacks.FloorPlank + "' is missing: the tiles of " + GetGameObject().Name() +
                                    " take their covering without the animation.");
}

Platform::GameObject* RedecorFloor::PlankAt(std::size_t index) const { return index < _floorAnimations.size() ? _floorAnimations[index].Get() : nullptr; }

// Searches the direct children, whether or not they are FloorTiles. With no children the floor's
// own transform is returned, so the reference is valid in either case; on equal distances the
// earlier child wins.
const Platform::Transform& RedecorFloor::GetClosestFloorTile(Platform::Vector3 position) const {
    const Platform::Transform* closest = &GetTransform();
    float best = std::numeric_limits<float>::max();
    for (auto* tile : GetGameObject().Children()) {
        const float distance = Platform::Vector3::Distance(tile->GetTransform().Position(), position);
        if (distance < best) {
            best = distance;
            closest = &tile->GetTransform();
        }
    }
    return *closest;
}

// Groups the floor pieces into columns by world x, sorts each column by z and then the columns by
// x, so grid[0][0] is in the lowest x column with the lowest z. The result is cached on the first
// call, so the pieces must be in place by then.
const std::vector<std::vector<RedecorMaterial*>>& RedecorFloor::FloorGrid() {
    if (_floorGrid) return *_floorGrid;
    auto& grid = _floorGrid.emplace();
    for (auto* tile : GetGameObject().GetComponentsInChildren<RedecorMaterial>(true)) {
        const float x = tile->GetTransform().Position().x;
        auto column = std::find_if(grid.begin(), grid.end(), [x](const std::vector<RedecorMaterial*>& c) {
            // A piece joins the first column whose front piece is closer in x than
            // SameColumnDistance, which absorbs small placement offsets. Comparing with the front
            // alone keeps such offsets from adding up from piece to piece.
            return std::fabs(c.front()->GetTransform().Position().x - x) < SameColumnDistance;
        });
        if (column == grid.end())
            grid.push_back({tile});
        else
            column->push_back(tile);
    }
    for (auto& column : grid)
        std::stable_sort(column.begin(), column.end(), [](const RedecorMaterial* a, const RedecorMaterial* b) {
            return a->GetTransform().Position().z < b->GetTransform().Position().z;
        });
    std::stable_sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) {
        // front() needs a non-empty column, which holds because a column is created together with
        // its first piece.
        return a.front()->GetTransform().Position().x < b.front()->GetTransform().Position().x;
    });
    return grid;
}

void RedecorFloor::ApplyLevelStartLibraryObject(LibraryObject& object) {
    // Stored before the material is loaded, so the guid is known even when the load fails and the
    // method returns early.
    _levelStartGuid = object.GuidString();
    auto* library = RecycleLibrary::Instance();
    auto material = library ? library->LoadMaterial(object) : nullptr;
    if (!material) return;
    BuildFloorTiles();
    if (_floorTiles.empty()) {
        // A floor without FloorTile children can still have RedecorMaterial pieces, and those are
        // painted directly.
        for (const auto& column : FloorGrid())
            for (auto* tile : column) tile->ApplyMaterial(material);
        return;
    }
    // A tile already covered (loaded from the save) keeps its covering's look.
    for (std::size_t i = 0; i < _floorTiles.size(); ++i)
        if (auto* tile = TileAt(i)) {
            // Set for covered tiles too: their current look stays, but the replay must begin from
            // the level's starting look.
            tile->levelStartMaterial = material;
            if (auto* slot = tile->placeholder.Get(); slot && !TileObjects[i]) slot->ApplyMaterial(material);
        }
}

// --- coverings ---

void RedecorFloor::SetTileCovering(std::size_t index, const RedecorLibraryObject* entry, const std::shared_ptr<Platform::Material>& material) {
    // Records the covering and paints the slot. With a null material the record changes and the
    // look stays. Nothing is saved here; a caller that needs the change stored must save
    // afterwards.
    if (index >= TileObjects.size()) return;
    // The list holds raw pointers without ownership, so the library entry must outlive its use
    // here.
    TileObjects[index] = const_cast<RedecorLibraryObject*>(entry);
    auto* tile = TileAt(index);
    if (auto* slot = tile ? tile->placeholder.Get() : nullptr; slot && material) slot->ApplyMaterial(material);
}

void RedecorFloor::ApplyLibraryObject(RedecorLibraryObject* entry) {
    if (!entry) return;
    // Loaded once and shared by all tiles. A floor without tiles skips the load, since nothing
    // would be painted.
    const auto material = _floorTiles.empty() ? nullptr : MaterialOf(*entry);
    for (std::size_t i = 0; i < TileObjects.size(); ++i) SetTileCovering(i, entry, material);
}

void RedecorFloor::ApplyToFloorTile(std::size_t index, const RedecorLibraryObject* entry) {
    if (!entry) return;
    SetTileCovering(index, entry, MaterialOf(*entry));
}

void RedecorFloor::ApplyAllTiles(const std::vector<std::int32_t>& guidHashes) {
    // The number of tiles is passed in because the result is read at every tile index below. A
    // tile whose hash yields no entry keeps its present covering.
    const auto resolved = RedecorSurfaceTiles::Resolve(guidHashes, TileObjects.size(), _categoryType);
    for (std::size_t i = 0; i < TileObjects.size(); ++i)
        if (resolved[i]) ApplyToFloorTile(i, resolved[i]);
}

bool RedecorFloor::AllTilesAreTheSame() const {
    if (TileObjects.empty()) return false;
    // Pointers are compared, so a floor that is wholly uncovered also gives true. SaveToSaveData
    // combines this with the completed flag for that reason.
    return std::all_of(TileObjects.begin(), TileObjects.end(), [&](const RedecorLibraryObject* e) { return e == TileObjects.front(); });
}

bool RedecorFloor::IsCountedTile(std::size_t index) const {
    // A tile whose object no longer exists still counts, so losing the object does not by itself
    // bring the floor closer to completion.
    const auto* tile = TileAt(index);
    return !tile || !tile->doNotCountForCompletion;
}

// --- progress ---

std::int32_t RedecorFloor::UnfinishedTilesCount() const {
    // With no tiles to count, 100 keeps ShowNextButtonIfNeeded from drawing outlines or offering
    // the next button.
    if (TileObjects.empty()) return 100;
    std::int32_t unfinished = 0;
    for (std::size_t i = 0; i < TileObjects.size(); ++i)
        if (IsCountedTile(i) && !TileObjects[i]) ++unfinished;
    return unfinished;
}

bool RedecorFloor::IsCompleted() const { return TileObjects.empty() ? ObjectWithPinAndV3Selector::IsCompleted() : UnfinishedTilesCount() < 1; }

std::int32_t RedecorFloor::StepsCount() const { return TileObjects.empty() ? ObjectWithPinAndV3Selector::StepsCount() : TilesCount(); }

std::int32_t RedecorFloor::CompletedStepsCount() const {
    if (TileObjects.empty()) return ObjectWithPinAndV3Selector::CompletedStepsCount();
    // Tiles left out of completion are included here. With 10 tiles of which 2 do not count,
    // covering the other 8 completes the floor while this returns 8; FillNotCountedTiles closes
    // the gap when the edit finishes.
    return static_cast<std::int32_t>(std::count_if(TileObjects.begin(), TileObjects.end(), [](const RedecorLibraryObject* e) { return e != nullptr; }));
}

std::int32_t RedecorFloor::PriceWith(const std::function<bool(const std::string&)>& purchasedInLevel) const {
    // The price is charged per tile: an entry costing 30 on four counted tiles adds 120. Tiles
    // that do not count and entries the predicate rejects add nothing.
    std::int32_t price = 0;
    for (std::size_t i = 0; i < TileObjects.size(); ++i)
        if (const auto* entry = TileObjects[i]; entry && IsCountedTile(i) && purchasedInLevel(entry->GuidString())) price += entry->Price();
    return price;
}

std::int32_t RedecorFloor::Price() const {
    auto* game = GameManager::Instance();
    if (!game) return 0;
    const auto& controller = game->DecorObjectsController();
    return PriceWith([&controller](const std::string& guid) { return controller.IsObjectPurchasedInLevel(guid); });
}

// --- save ---

const HashedString& RedecorFloor::ID() const {
    // Computed on first use and then kept, so saving and loading use the same key even if the
    // object is moved in the hierarchy meanwhile.
    if (!_id) _id.emplace(Utils::GetObjectPath<Level>(GetGameObject()));
    return *_id;
}

void RedecorFloor::SaveToSaveData() {
    auto* stage = Stage();
    auto* level = stage ? stage->GetLevel() : nullptr;
    auto* save = level ? level->GetSaveData(*this) : nullptr;
    if (!save) return;
    auto& records = save->PlayData.WallsOrFloors;
    const auto* existing = records.TryGetValue(ID().HashCode());
    // Starting from the existing record keeps fields that this method does not rewrite.
    RedecorWallData data = existing && !existing->NeedToRecreateData() ? *existing : RedecorWallData();
    const bool completed = IsCompleted();
    data.IsCompleted = completed;
    // An earlier completed save may have cut the list down to one guid. It is widened again so
    // that each tile index below is valid.
    if (data.Tiles.size() < TileObjects.size()) data.Tiles.resize(TileObjects.size());
    for (std::size_t i = 0; i < TileObjects.size(); ++i)
        if (TileObjects[i]) data.Tiles[i] = TileObjects[i]->GuidString();
    // A finished floor with a single covering is stored as one guid: 24 equal tiles leave a list
    // of length 1. TryLoadFromSaveData spreads it over the floor again.
    if (completed && AllTilesAreTheSame() && !data.Tiles.empty()) data.Tiles.resize(1);
    std::vector<MaterialBoxState> boxes;
    for (const auto& ref : _floorBoxes)
        if (const auto* box = ref.Get())
            boxes.push_back({box->LibraryObject ? box->LibraryObject->GuidString() : std::string(), box->CurrentCapacity, box->GetTransform().Position()});
    data.SaveBoxes(boxes);
    SaveVariants(data);
    records[ID().HashCode()] = data;
    if (completed && level->IsHouseLevel()) save->RemoveCompletedFloorData(ID().HashCode());
}

bool RedecorFloor::TryLoadFromSaveData() {
    auto* stage = Stage();
    auto* level = stage ? stage->GetLevel() : nullptr;
    auto* save = level ? level->GetSaveData(*this) : nullptr;
    const auto* found = save ? save->PlayData.WallsOrFloors.TryGetValue(ID().HashCode()) : nullptr;
    // False reports that nothing was restored. A record with neither tiles nor boxes is treated
    // like a missing one.
    if (!found || (found->Tiles.empty() && found->Boxes.empty())) return false;
    // The found pointer leads into the save's own map. The copy stays usable if something called
    // below writes to that map.
    const RedecorWallData record = *found;
    LoadVariants(record);
    auto* library = RedecorLibrary::Instance();
    const auto lookUp = [&](const std::string& guid) -> RedecorLibraryObject* {
        // An empty guid belongs to a tile that was uncovered when saved. It must give null so that
        // the tile stays uncovered.
        return library && !guid.empty() ? library->GetObjectOrFirstObjectInCategory(guid, _categoryType, true) : nullptr;
    };
    for (const auto& boxRecord : record.Boxes) {
        auto* entry = lookUp(boxRecord.Guid());
        if (!entry) continue;
        auto* box = CreateNewFloorBox(entry->shared_from_this());
        if (!box) continue;
        // Both counters need the saved value: OnFloorTileClick tests CapacityOnFinger before
        // laying, while the searches for a usable box test CurrentCapacity.
        box->CurrentCapacity = boxRecord.Capacity();
        box->CapacityOnFinger = boxRecord.Capacity();
        box->RestoreSavedPosition(boxRecord.Position());
        box->EndlessBox = true;
        // Restored boxes stay out of sight until an edit begins, when StartOrContinueEdit shows
        // those with units left.
        box->Hide();
    }
    // One guid on a completed record is the short form written by SaveToSaveData and stands for
    // the whole floor.
    if (record.IsCompleted && record.Tiles.size() == 1) {
        if (auto* entry = lookUp(record.Tiles.front())) ApplyLibraryObject(entry);
    } else {
        for (std::size_t i = 0; i < record.Tiles.size() && i < TileObjects.size(); ++i)
            if (auto* entry = lookUp(record.Tiles[i])) ApplyToFloorTile(i, entry);
        // A completed record can be shorter than the floor. With 3 saved guids and 5 tiles, tiles
        // 3 and 4 take the covering of tile 0; if tile 0 has none, ApplyToFloorTile ignores the
        // null.
        if (record.IsCompleted && !TileObjects.empty())
            for (std::size_t i = record.Tiles.size(); i < TileObjects.size(); ++i) ApplyToFloorTile(i, TileObjects.front());
    }
    if (TileObjects.empty() && record.IsCompleted) Complete();
    return true;
}

// --- the stage ---

void RedecorFloor::OnRunRenovationStage() {
    const Platform::ObjectRef<RedecorFloor> self(*this);
    // The pin is created once; running the stage again keeps the existing one.
    if (!_uiPin)
        InitPin(
            [self] {
                if (auto* floor = self.Get()) floor->OnPinClick();
            },
            GetPinIcon(CategoryType()));
    if (InitVariantsIfNeeded(CategoryType(), std::nullopt)) SaveToSaveData();
}

void RedecorFloor::OnObjectChosen(RedecorLibraryObject* chosen) {
    // The selector route covers the whole floor in one step, without boxes or an open edit.
    if (!chosen) return;
    ApplyLibraryObject(chosen);
    Complete();
}

void RedecorFloor::AutoComplete(Platform::KeyCode key) {
    if (_floorTiles.empty()) {
        ObjectWithPinAndV3Selector::AutoComplete(key);
        return;
    }
    // The covering comes from the variant matching the key if the level uses that selector,
    // otherwise from the first active box, and from a random library entry only when no such box
    // exists. If all of these fail, the tiles keep what they have.
    RedecorLibraryObject* chosen = nullptr;
    if (LevelUsesSelectorFrom3()) {
        const int index = Utils::GetPredefinedVariantIndexForKey(key);
        // A negative index is raised to 0, so such a key picks the first variant.
        if (auto variant = GetVariantObject(static_cast<std::size_t>(std::max(0, index)))) chosen = variant.get();
    } else {
        for (const auto& ref : _floorBoxes)
            if (auto* box = ref.Get(); box && box->GetGameObject().ActiveSelf()) {
                chosen = box->LibraryObject.get();
                break;
            }
        if (!chosen)
            if (auto* library = RedecorLibrary::Instance()) chosen = library->GetRandomDownloadedObject(_categoryType);
    }
    if (chosen) {
        ApplyLibraryObject(chosen);
        SaveToSaveData();
    }
    AutoSellMaterialBoxes();
    // In an open edit the next button leads to FinishEdit, which also brings back hidden models
    // and ends touch input. Outside an edit there is nothing to undo, so the floor completes at
    // once.
    if (_laying)
        ShowNextButtonIfNeeded();
    else
        Complete();
}

void RedecorFloor::PrepareForReplay() {
    _finalReplayMaterials.clear();
    for (auto& ref : _floorTiles) {
        auto* tile = ref.Get();
        auto* slot = tile ? tile->placeholder.Get() : nullptr;
        // The finished look is stored before the reset below overwrites it. Tiles without a slot
        // add a null, which keeps this list parallel to _floorTiles.
        _finalReplayMaterials.push_back(slot ? slot->CurrentMaterial() : nullptr);
        if (slot && tile->levelStartMaterial) slot->ApplyMaterial(tile->levelStartMaterial);
    }
}

std::function<bool()> RedecorFloor::Replay() {
    // The position is shared between copies of the returned function. Each call starts the next
    // tile's animation and tells whether more remain: for three tiles the results are true, true,
    // false, with the third call still laying the last tile.
    auto next = std::make_shared<std::size_t>(0);
    const Platform::ObjectRef<RedecorFloor> self(*this);
    return [self, next]() -> bool {
        auto* floor = self.Get();
        if (!floor || *next >= floor->_floorTiles.size()) return false;
        const std::size_t i = (*next)++;
        const auto material = i < floor->_finalReplayMaterials.size() ? floor->_finalReplayMaterials[i] : nullptr;
        floor->PlayFloorAnimation(i, material, [self, i, material] {
            auto* f = self.Get();
            auto* tile = f ? f->TileAt(i) : nullptr;
            if (auto* slot = tile ? tile->placeholder.Get() : nullptr; slot && material) slot->ApplyMaterial(material);
        });
        return *next < floor->_floorTiles.size();
    };
}

// --- the edit ---

float RedecorFloor::Now() const { return static_cast<float>(Platform::FrameLoop::Instance().Time()); }

void RedecorFloor::HideTutorials() {
    // Hints are hidden only if this floor showed one, so those put up by others stay.
    if (_tutorialVisible)
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    _tutorialVisible = false;
    // The waiting time restarts even when no hint was visible, so actions that come here keep
    // pushing the next hint back.
    _lastActionTime = Now();
}

void RedecorFloor::OnPinClick() {
    if (_floorTiles.empty()) {
        OpenSelectorFromPin();
        return;
    }
    if (PanelOpenedFlag() || !AllowEdit() || _laying) return;
    // Read before anything is laid. ShowNextButtonIfNeeded uses it to tell a first laying from the
    // rework of a finished floor.
    _wasCompletedBeforeEdit = IsCompleted();
    RaiseOnStartEdit();
    _laying = true;
    _hiddenModels.clear();
    if (auto* stage = Stage())
        for (auto* slot : stage->GetGameObject().GetComponentsInChildren<RenovationPlaceholder>(true)) {
            if (!RedecorLibraryCategory::ShouldHideWhileFloorEdit(slot->CategoryType())) continue;
            auto* model = slot->LoadedRedecorModel();
            // A slot's own stand-in is the slot itself: it stays.
            if (!model || &model->GetGameObject() == &slot->GetGameObject()) continue;
            // Only models that were active are hidden and remembered, so ForceExit does not switch
            // on one that was off before the edit.
            if (model->GetGameObject().ActiveSelf()) {
                _hiddenModels.emplace_back(&model->GetGameObject());
                model->GetGameObject().SetActive(false);
            }
        }
    if (auto* level = Level::Current())
        if (auto* camera = level->GetRoomCamera()) camera->ZoomToFitRoomBounds(ZoomToRoomTime, 0.0f);
    // Must come before the check below: it shows the stored boxes, and NoMoreMaterialBoxes ignores
    // boxes that are not shown.
    StartOrContinueEdit(nullptr);
    if (NoMoreMaterialBoxes())
        OpenUIPanel();
    else
        ShowNextButtonIfNeeded();
    for (auto& ref : _floorTiles) {
        auto* tile = ref.Get();
        // Outlines are made for tiles uncovered at this moment and kept for later edits.
        // ShowOutlines picks which of them appear.
        if (!tile || tile->AppliedLibraryObject() || tile->outline) continue;
        auto* slot = tile->placeholder.Get();
        auto* mesh = slot ? slot->GetComponent<Platform::MeshFilter>() : nullptr;
        if (!mesh) continue;
        tile->outline = std::make_unique<ObjectOutline>(mesh);
        tile->outline->CreateAsync(ObjectOutline::Green_Outline, 0.0f);
    }
}

// Called with a new purchase to add its box, or with null to go on with the boxes already there.
void RedecorFloor::StartOrContinueEdit(const std::shared_ptr<RedecorLibraryObject>& newlyPurchasedObject) {
    MaterialBox* made = nullptr;
    if (newlyPurchasedObject) {
        if (auto* game = GameManager::Instance()) game->DecorObjectsController().ReduceObjectUse(newlyPurchasedObject->GuidString());
        made = CreateNewFloorBox(newlyPurchasedObject);
        if (made) {
            made->MoveToRandomFloorSnap();
            made->EndlessBox = true;
            // Saved after the box has been moved, because the record includes its position.
            SaveToSaveData();
            made->ShowWithAnimation(0.0f);
        }
    }
    for (auto& ref : _floorTiles)
        if (auto* tile = ref.Get()) tile->SetTouchable(true);
    // Counted afresh on each call; between calls OnFloorTileClick lowers it when a box runs out.
    // With a limit of 5, four boxes leave the catalogue button available and five do not.
    _visibleBoxes = 0;
    for (auto& ref : _floorBoxes) {
        auto* box = ref.Get();
        if (!box || box->CurrentCapacity < 1) continue;
        // The new box is already appearing through ShowWithAnimation, so Show is left to the
        // others, but it is counted with them.
        if (box != made) box->Show();
        ++_visibleBoxes;
    }
    if (_visibleBoxes < MaxVisibleBoxes() && !LevelUsesSelectorFrom3())
        if (auto* hud = LevelHud()) {
            const Platform::ObjectRef<RedecorFloor> self(*this);
            hud->ShowOpenRedecorCatalogButton([self] {
                if (auto* floor = self.Get()) floor->OpenUIPanel();
            });
        }
    HideTutorials();
    const Platform::ObjectRef<RedecorFloor> self(*this);
    if (made) {
        const Platform::ObjectRef<MaterialBox> box(made);
        const float showTime = GameSettings::ShowBoxFromSkyTime;
        // Selection waits until the box has finished appearing. The edit may have ended by then,
        // hence the check of _laying; the id also lets ForceExit cancel the call.
        Platform::Tweening::Tweens::DelayedCall(showTime, [self, box] {
            if (auto* floor = self.Get(); floor && floor->_laying) floor->SelectBox(box.Get());
        }).SetId(this);
        // For the floor's sole box the hint is forced half a second after the selection, without
        // the usual waiting time.
        if (_floorBoxes.size() == 1)
            Platform::Tweening::Tweens::DelayedCall(showTime + 0.5f, [self] {
                if (auto* floor = self.Get()) floor->ShowTutorialIfNeeded(true);
            }).SetId(this);
    } else if (!HasSelectedBox()) {
        // The player may pick a box during the delay, so the selection is tested again when the
        // call fires.
        Platform::Tweening::Tweens::DelayedCall(FirstBoxSelectDelay, [self] {
            if (auto* floor = self.Get(); floor && floor->_laying && !floor->HasSelectedBox()) floor->SelectBox(floor->FirstNotEmptyBox());
        }).SetId(this);
    }
}

MaterialBox* RedecorFloor::CreateNewFloorBox(const std::shared_ptr<RedecorLibraryObject>& object) {
    if (!object) return nullptr;
    auto* box = FloorBox::Create(GetTransform());
    if (!box) return nullptr;
    auto material = MaterialOf(*object);
    if (!material) {
        Platform::Console::LogError("The floor material '" + object->GuidString() + "' could not be loaded: its tiles keep their look.");
        material = std::make_shared<Platform::Material>(object->GuidString());
    }
    box->GetGameObject().SetActive(true);
    box->LibraryObject = object;
    box->PaintColorMaterial = material;
    box->SetColorMarkerMaterial(material);
    box->EndlessBox = true;
    // Spent boxes are hidden but not taken out of this list, so searches through it must check
    // CurrentCapacity.
    _floorBoxes.emplace_back(box);
    const Platform::ObjectRef<RedecorFloor> self(*this);
    const Platform::ObjectRef<MaterialBox> made(box);
    box->BoxClick.SubscribeForever([self, made](MaterialBox&) {
        auto* floor = self.Get();
        if (!floor) return;
        // Every box is deselected first, including the clicked one, so exactly one ends up
        // selected.
        for (auto& ref : floor->_floorBoxes)
            if (auto* other = ref.Get()) other->Deselect();
        floor->_selectedBox = made.Get();
        if (auto* clicked = made.Get()) clicked->Select();
    });
    return box;
}

void RedecorFloor::SelectBox(MaterialBox* box) {
    // Set before OnClick so that code run by the click already finds this box selected. Null just
    // clears the selection.
    _selectedBox = box;
    if (box) box->OnClick({}, box->GetTransform().Position());
}

void RedecorFloor::AutoselectNextBox(const MaterialBox* previous) {
    // A box with the same entry as the spent one is preferred, so the player can carry on with the
    // same covering. The spent box is passed over because its capacity is below 1. If no box has
    // units, the selection is left as it was.
    MaterialBox* same = nullptr;
    for (auto& ref : _floorBoxes)
        if (auto* box = ref.Get(); box && box->CurrentCapacity >= 1 && previous && box->LibraryObject == previous->LibraryObject) {
            same = box;
            break;
        }
    if (auto* next = same ? same : FirstNotEmptyBox()) SelectBox(next);
}

MaterialBox* RedecorFloor::FirstNotEmptyBox() const {
    for (const auto& ref : _floorBoxes)
        if (auto* box = ref.Get(); box && box->CurrentCapacity >= 1) return box;
    return nullptr;
}

bool RedecorFloor::NoMoreMaterialBoxes() const {
    // Also true when there are no boxes at all, which is how the first edit of a tiled floor leads
    // straight to the catalogue.
    return std::none_of(_floorBoxes.begin(), _floorBoxes.end(), [](const Platform::ObjectRef<MaterialBox>& ref) { return ShownWithUnits(ref.Get()); });
}

void RedecorFloor::AutoSellMaterialBoxes() {
    // Hidden boxes are passed over, so spent ones are not sold.
    for (auto& ref : _floorBoxes)
        if (auto* box = ref.Get(); box && box->GetGameObject().ActiveInHierarchy()) box->Sell();
    if (auto* box = SelectedBox()) box->Deselect();
    _selectedBox = nullptr;
    // Saved last so that the record holds the boxes as they are after the sale.
    SaveToSaveData();
}

bool RedecorFloor::CanTileBeReplaced(const FloorTile& tile) const {
    // A covered tile can be covered again as long as the selected box brings a different entry.
    const auto* box = SelectedBox();
    return box && box->GetGameObject().ActiveSelf() && box->LibraryObject && box->LibraryObject.get() != tile.AppliedLibraryObject();
}

void RedecorFloor::OnFloorTileClick(FloorTile& tile) {
    auto* box = SelectedBox();
    // Leaving here for a tile that already has this covering means that touching it again uses up
    // no units.
    if (!box || box->CapacityOnFinger <= 0 || !box->LibraryObject || box->LibraryObject.get() == tile.AppliedLibraryObject()) return;
    HideTutorials();
    const auto index = static_cast<std::size_t>(tile.Index);
    if (index >= TileObjects.size()) return;
    // The covering is recorded at once, while the look changes when the animation ends. A further
    // touch during the animation thus finds the new entry and returns above.
    TileObjects[index] = box->LibraryObject.get();
    box->OnTileIsDone();
    const Platform::ObjectRef<FloorTile> laid(&tile);
    // Holding the shared pointer keeps the material alive until the animation ends, whatever
    // happens to the box meanwhile.
    const auto material = box->PaintColorMaterial;
    PlayFloorAnimation(index, material, [laid, material] {
        auto* t = laid.Get();
        if (auto* slot = t ? t->placeholder.Get() : nullptr; slot && material) slot->ApplyMaterial(material);
    });
    if (auto* fx = FXManager::Instance()) fx->PlayEffect(tile.GetTransform().Position(), FXType::Floor_Change);
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* feedback = feedbacks->FloorTiles()) feedback->Play(nullptr, true);
    if (box->CurrentCapacity < 1) {
        if (auto* fx = FXManager::Instance()) fx->PlayEffect(box->GetTransform().Position(), FXType::Poof);
        box->Hide();
        AutoselectNextBox(box);
        --_visibleBoxes;
        auto* hud = LevelHud();
        if (_visibleBoxes < MaxVisibleBoxes() && hud && !hud->OpenRedecorCatalogButtonIsVisible()) {
            const Platform::ObjectRef<RedecorFloor> self(*this);
            hud->ShowOpenRedecorCatalogButton([self] {
                if (auto* floor = self.Get()) floor->OpenUIPanel();
            });
        }
        // When the last unit also finishes the floor, the catalogue stays closed and the next
        // button appears instead.
        if (!IsCompleted() && NoMoreMaterialBoxes()) OpenUIPanel();
    }
    ShowNextButtonIfNeeded();
    // Comes after ShowNextButtonIfNeeded, which may sell the remaining boxes, so the record
    // reflects the final state of this click.
    SaveToSaveData();
    if (auto* stage = Stage()) stage->SelectionBudgetChanged();
    RaiseOnProgressChangedEvent();
}

void RedecorFloor::PlayFloorAnimation(std::size_t tile, const std::shared_ptr<Platform::Material>& finalMaterial, std::function<void()> onComplete) {
    // The callback carries the tile's change of look, so it must run on every path: at once
    // without a plank or a playable clip, otherwise after the clip's duration.
    auto* plank = PlankAt(tile);
    if (!plank) {
        if (onComplete) onComplete();
        return;
    }
    plank->SetActive(true);
    // The plank wears the new material while the tile beneath still shows the old one.
    if (auto* skinned = plank->GetComponentInChildren<Platform::SkinnedMeshRenderer>(true); skinned && finalMaterial)
        skinned->SetSharedMaterial(finalMaterial);
    const auto& feedbacks = RedecorFeedbacks::Instance();
    float duration = 0.0f;
    if (auto* player = plank->GetComponentInChildren<Platform::Animation>(true)) {
        auto clip = std::static_pointer_cast<Platform::AnimationClip>(Platform::SceneResources::Find("AnimationClip", feedbacks.FloorAnimation));
        // A speed of 0 is replaced by 1, since an animation at zero speed would not come to an
        // end.
        const float speed = feedbacks.FloorAnimationSpeed != 0.0f ? feedbacks.FloorAnimationSpeed : 1.0f;
        if (clip)
            if (auto* layer = player->Play(*clip, 0, speed)) duration = layer->Duration();
    }
    const Platform::ObjectRef<Platform::GameObject> plankRef(plank);
    auto done = [plankRef, onComplete = std::move(onComplete)] {
        // The tile gets its new look before the plank disappears; the other order would let the
        // old covering show through.
        if (onComplete) onComplete();
        if (auto* p = plankRef.Get()) p->SetActive(false);
    };
    // With no clip the duration is still 0, and an infinite one would never come due. Both finish
    // immediately.
    if (duration <= 0.0f || !std::isfinite(duration)) {
        done();
        return;
    }
    // The plank's own id: leaving the edit does not cut a laid tile's change short.
    Platform::Tweening::Tweens::DelayedCall(duration, std::move(done)).SetId(plank);
}

void RedecorFloor::ShowOutlines() {
    // Everything is hidden first so that a tile covered since the last call loses its outline.
    for (auto& ref : _floorTiles)
        if (auto* tile = ref.Get(); tile && tile->outline) tile->outline->Hide();
    for (std::size_t i = 0; i < _floorTiles.size(); ++i) {
        auto* tile = TileAt(i);
        if (tile && tile->outline && IsCountedTile(i) && !TileObjects[i]) tile->outline->Show();
    }
}

void RedecorFloor::ShowNextButtonIfNeeded() {
    const std::int32_t unfinished = UnfinishedTilesCount();
    auto* hud = LevelHud();
    if (unfinished > 0) {
        // With 4 tiles left the next button is merely hidden; from 3 down to 1 the remaining tiles
        // are outlined as well, and at 0 the button appears.
        if (unfinished <= 3) ShowOutlines();
        if (hud) hud->HideNextButton();
        return;
    }
    for (auto& ref : _floorTiles)
        if (auto* tile = ref.Get(); tile && tile->outline) tile->outline->Hide();
    // A floor that was complete before the edit reaches this point straight away, so selling here
    // would take its boxes before anything could be laid.
    if (LevelUsesSelectorFrom3() && !_wasCompletedBeforeEdit) AutoSellMaterialBoxes();
    if (hud) {
        const Platform::ObjectRef<RedecorFloor> self(*this);
        hud->ShowNextButton([self] {
            if (auto* floor = self.Get()) floor->FinishEdit();
        });
    }
}

void RedecorFloor::FinishEdit() {
    // Filling comes first so that the floor is covered before ForceExit announces the end of the
    // edit. Complete comes last, once the boxes are sold and the result is saved.
    FillNotCountedTiles();
    ForceExit();
    AutoSellMaterialBoxes();
    Complete();
}

void RedecorFloor::FillNotCountedTiles() {
    const std::size_t n = TileObjects.size();
    // An uncovered tile copies the nearest covered one by index, the higher index winning a tie,
    // and tiles filled earlier in the loop serve as sources too. With tiles 0 and 4 of 5 covered,
    // tile 1 copies 0, tile 2 copies 1 and tile 3 copies 4. With no covering anywhere, the tiles
    // stay empty.
    for (std::size_t i = 0; i < n; ++i) {
        if (TileObjects[i]) continue;
        // Every distance up to the farthest tile; a one-tile floor has none.
        const std::size_t farthest = std::max(i, n - 1 - i);
        for (std::size_t d = 1; d <= farthest; ++d) {
            std::optional<std::size_t> source;
            if (i + d < n && TileObjects[i + d])
                source = i + d;
            else if (d <= i && TileObjects[i - d])
                source = i - d;
            if (!source) continue;
            auto* from = TileAt(*source);
            auto* fromSlot = from ? from->placeholder.Get() : nullptr;
            SetTileCovering(i, TileObjects[*source], fromSlot ? fromSlot->CurrentMaterial() : nullptr);
            break;
        }
    }
    SaveToSaveData();
}

void RedecorFloor::ForceExit() {
    // Cancels waiting selections and hints, which would otherwise act on an edit that is over.
    Platform::Tweening::Tweens::Kill(this);
    for (auto& ref : _floorTiles)
        if (auto* tile = ref.Get()) {
            tile->SetTouchable(false);
            if (tile->outline) tile->outline->Hide();
        }
    for (auto& ref : _hiddenModels)
        if (auto* model = ref.Get()) model->SetActive(true);
    _hiddenModels.clear();
    if (auto* hud = LevelHud()) hud->HideOpenRedecorCatalogButton();
    HideTutorials();
    // The flag is cleared before the event is raised, so listeners find the edit closed and a
    // repeated call raises nothing.
    const bool wasLaying = _laying;
    _laying = false;
    if (wasLaying && IsEditing()) RaiseOnEndEdit();
}

// --- the selector ---

void RedecorFloor::OpenUIPanel() {
    auto* selector = LevelSelector();
    if (!selector) {
        Platform::Console::LogWarning("RedecorFloor: the level has no selector panel for " + GetGameObject().Name() + ".");
        return;
    }
    PanelOpenedFlag() = true;
    for (auto& ref : _floorTiles)
        if (auto* tile = ref.Get()) {
            auto* slot = tile->placeholder.Get();
            // Remembered for all tiles, because it is not yet known which one a preview will use.
            tile->materialsBeforeOpenPanel = slot ? slot->CurrentMaterial() : nullptr;
        }
    auto options = std::make_shared<RedecorSelectorShowOptions>();
    options->objectDeltaRotation = Platform::Vector3::zero;
    options->isTapClosingAvailable = false;
    OpenEditPanelFor(*this, options);
    // Dropped so that a choice from an earlier opening cannot become a box when this one closes.
    _purchasedLibraryObject.reset();
    HideTutorials();
}

void RedecorFloor::OnPreviewObject(const std::shared_ptr<RedecorLibraryObject>& object) {
    // A preview withdraws an earlier choice; closing the panel without a new selection then adds
    // no box.
    _purchasedLibraryObject.reset();
    if (!object) return;
    const auto material = MaterialOf(*object);
    FloorTile* picked = nullptr;
    if (auto* camera = RoomViewCamera()) {
        float best = std::numeric_limits<float>::max();
        for (auto& ref : _floorTiles) {
            auto* tile = ref.Get();
            if (!tile) continue;
            const auto at = ViewportOf(*camera, tile->GetTransform().Position());
            // The tile nearest the screen centre shows the preview, measured as the sum of both
            // offsets: (0.6, 0.5) gives 0.1 and beats (0.45, 0.4) with 0.15.
            const float distance = std::fabs(at.x - 0.5f) + std::fabs(at.y - 0.5f);
            if (distance < best) {
                best = distance;
                picked = tile;
            }
        }
    } else if (!_floorTiles.empty()) {
        picked = _floorTiles.front().Get();
    }
    // If a different tile is nearest the centre now, the former one gets its look back, so the
    // preview does not spread over several tiles.
    if (auto* previous = _previewTile.Get(); previous && previous != picked)
        if (auto* slot = previous->placeholder.Get()) slot->ApplyMaterial(previous->materialsBeforeOpenPanel);
    if (!picked) return;
    if (auto* slot = picked->placeholder.Get(); slot && material) slot->ApplyMaterial(material);
    _previewTile = picked;
}

void RedecorFloor::OnSelectObject(const std::shared_ptr<RedecorLibraryObject>& /*previous*/, const std::shared_ptr<RedecorLibraryObject>& object) {
    _purchasedLibraryObject = object;
    if (!object) return;
    UserSelectedObject(object.get());
    auto* level = Level::Current();
    auto* stage = Stage();
    const std::string location = stage ? stage->GetLocationForAnalytics(GetGameObject().Name()) : GetGameObject().Name();
    if (level && level->UseSelectorFrom3()) {
        std::vector<std::optional<std::string>> offered;
        // A missing variant keeps an empty place, so the positions in the list still match the
        // variant indices.
        for (const auto& variant : _variants) offered.push_back(variant ? std::optional<std::string>(variant->AnalyticsName()) : std::nullopt);
        Wendax::Analytics::AnalyticsHelper::TrackVariantChoose(GetVariantIndex(object.get()) + 1, GetGameObject().Name(), offered, level->LevelSceneName());
        // The variant route ends here and leaves the inventory and the item tracking below
        // untouched.
        return;
    }
    if (auto* save = GameSaveData::Instance()) save->Inventory.RemoveFurniture(object->GuidHash());
    std::optional<Wendax::Analytics::AnalyticsHelper::NumberMap> packs;
    if (_packsForAnalytics) {
        packs.emplace();
        for (const auto& [type, count] : *_packsForAnalytics) packs->emplace_back(InventoryPackTypeInfo::Name(type), count);
    }
    Wendax::Analytics::AnalyticsHelper::TrackItemUsed(object->AnalyticsName(), location, _catalogSizeForAnalytics, packs);
}

void RedecorFloor::OnCloseUIPanel() {
    HideTutorials();
    // Hints and pin clicks are refused while this is set, so it is cleared before the edit goes
    // on.
    PanelOpenedFlag() = false;
    // The preview is undone even if something was chosen: a choice becomes a box to lay from, not
    // a covered tile.
    if (auto* preview = _previewTile.Get())
        if (auto* slot = preview->placeholder.Get()) slot->ApplyMaterial(preview->materialsBeforeOpenPanel);
    _previewTile = nullptr;
    // Taken out of the field before the calls below, so the choice is used for one box and not
    // again at a later closing.
    const auto chosen = std::move(_purchasedLibraryObject);
    _purchasedLibraryObject.reset();
    if (chosen) {
        ShowNextButtonIfNeeded();
        StartOrContinueEdit(chosen);
        return;
    }
    // Nothing was chosen and no usable box is left, so staying in the edit would leave the player
    // with nothing to lay.
    if (NoMoreMaterialBoxes()) {
        ForceExit();
        return;
    }
    ShowNextButtonIfNeeded();
    StartOrContinueEdit(nullptr);
}

// --- hints ---

void RedecorFloor::ShowTutorialIfNeeded(bool forceShow) {
    if (_tutorialVisible || !HasSelectedBox() || PanelOpenedFlag() || IsCompleted() || !_laying) return;
    if (!forceShow) {
        // The first two hints wait for HintFirstWait and later ones for HintLaterWait. Forced
        // hints skip the wait but are counted too.
        const float wait = _tutorialsShownCount < 2 ? HintFirstWait : HintLaterWait;
        if (Now() - _lastActionTime < wait) return;
    }
    auto* tutorials = GameFlowLinks::Tutorials();
    if (!tutorials) return;
    tutorials->HideAll();
    if (NoMoreMaterialBoxes()) {
        if (!ShowHintOnCatalogueButton()) return;
    } else {
        auto* camera = RoomViewCamera();
        FloorTile* visible = nullptr;
        FloorTile* hidden = nullptr;
        float bestVisible = std::numeric_limits<float>::max();
        float bestHidden = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < _floorTiles.size(); ++i) {
            auto* tile = TileAt(i);
            if (!tile || !IsCountedTile(i) || TileObjects[i]) continue;
            const auto at = tile->GetTransform().Position();
            // Only the horizontal offset from the screen centre ranks the tiles. Without a camera
            // all offsets are 0 and the first uncovered tile of each group wins.
            const float x = camera ? std::fabs(ViewportOf(*camera, at).x - 0.5f) : 0.0f;
            const auto toCamera = camera ? (camera->GetTransform().Position() - at).Normalized() : Platform::Vector3::up;
            // Visible and hidden tiles are ranked separately, so a hidden one is pointed at only
            // when no visible tile is left to cover.
            if (PhysicsHelper::IsPointVisibleToUser(at, toCamera)) {
                if (x < bestVisible) bestVisible = x, visible = tile;
            } else if (x < bestHidden) {
                bestHidden = x, hidden = tile;
            }
        }
        auto* target = visible ? visible : hidden;
        if (!target) return;
        auto* slot = target->placeholder.Get();
        tutorials->ShowClickHandAtWorld(slot ? slot->GetTransform().Position() : target->GetTransform().Position(), Platform::Vector3::zero, 0.0f);
    }
    // Reached only after a hint was requested. The early returns above leave flag and counter
    // unchanged, so a later call can try again.
    _tutorialVisible = true;
    ++_tutorialsShownCount;
}

}  // namespace Game
