#pragma once
// A floor laid tile by tile: its tiles (FloorTile objects below it, each a flat mesh whose
// material is the covering), their grid of columns, the covering on each tile, completion, price,
// the level-save record, the room-design data and the replay. A tap on its pin starts an edit:
// furniture in the way is hidden, each covering chosen in the selector comes in an endless floor
// box, and a tap on a box takes its covering onto the finger; taps and sweeps over the tiles then
// lay it with a plank animation. Once every counted tile is laid Next shows; it fills the tiles
// that do not count, sells the boxes and completes the floor. A floor without tile objects (house
// rooms) takes the entry chosen in its panel on all its tiles at once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/camera/ObjectOutline.h"
#include "game/input/GestureTargets.h"
#include "game/level/ISaveable.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Platform {
class Material;
}

namespace Game {

class LevelUI;
class LibraryObject;
class RedecorFloor;
class RedecorMaterial;
class RedecorModel;

/// One tile of a floor, on the tile's object beside its RedecorMaterial and collider. Scene
/// component; main thread.
class FloorTile : public Platform::Component, public ITouchable {
public:
    std::int32_t Index = 0;
    Platform::ObjectRef<RedecorMaterial> placeholder;
    /// Built by the floor's edit for a tile without covering; hidden until Next is near.
    std::unique_ptr<ObjectOutline> outline;
    std::shared_ptr<Platform::Material> materialsBeforeOpenPanel;
    std::shared_ptr<Platform::Material> levelStartMaterial;
    bool doNotCountForCompletion = false;
    Platform::Event<FloorTile&> OnClick;
    Platform::Event<FloorTile&> OnTouchStarted;
    Platform::Event<FloorTile&> OnTouchEnded;

    FloorTile() = default;
    /// A template's copy: none of its state.
    FloorTile(const FloorTile& other) : Platform::Component(other), ITouchable(other) {}

    /// The covering laid on it, or none.
    const RedecorLibraryObject* AppliedLibraryObject() const;
    /// The tile and its collider on or off: off, it stays out of the room's touches and rays.
    void SetTouchable(bool touchable);

    // ITouchable: a touch raises OnTouchStarted then OnClick, a move OnClick, the end OnTouchEnded.
    void OnTouchStart(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) override;
    void OnTouchMove(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) override;
    void OnTouchStop() override { OnTouchEnded.Raise(*this); }
    /// Enabled, active, and its floor would replace its covering now.
    bool CanBeTouched() const override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<FloorTile>(*this); }

private:
    friend class RedecorFloor;
    /// The floor above the tile, which outlives it.
    RedecorFloor* _floor = nullptr;
};

/// Scene component; main thread.
class RedecorFloor : public ObjectWithPinAndV3Selector, public IApplyRedecorLibraryObject, public ISaveable {
public:
    /// The covering on each tile, or none.
    RedecorSurfaceTiles::Entries TileObjects;
    RedecorCategoryType _categoryType = RedecorCategoryType::Floor;
    /// Keeps its authored look: no worn level-start covering (the replay then counts the floor as
    /// not animated).
    bool KeepPredefinedFloor = false;

    /// Two tiles whose world x differ by less than this share a column.
    static constexpr float SameColumnDistance = 0.1f;
    /// A new box is selected this long after it was made; without one the first box with units.
    static constexpr float NewBoxSelectDelay = 0.5f;
    static constexpr float FirstBoxSelectDelay = 0.1f;
    static constexpr float HintFirstWait = 3.0f;
    static constexpr float HintLaterWait = 5.0f;
    static constexpr float ZoomToRoomTime = 0.5f;

    RedecorFloor() = default;
    /// A copy of the authored floor: its tiles are built again when the copy wakes.
    RedecorFloor(const RedecorFloor& other)
        : ObjectWithPinAndV3Selector(other),
          IApplyRedecorLibraryObject(other),
          ISaveable(other),
          TileObjects(other.TileObjects),
          _categoryType(other._categoryType),
          KeepPredefinedFloor(other.KeepPredefinedFloor) {}
    ~RedecorFloor() override;

    /// The floor's tile items below it (inactive ones too) in columns of about equal world x,
    /// the columns by ascending x, each by ascending z: neighbouring columns and rows are
    /// neighbouring tiles. Collected on first use.
    const std::vector<std::vector<RedecorMaterial*>>& FloorGrid();
    /// Builds the tiles from the FloorTile objects below the floor (once; the floor's Awake does
    /// it): TileObjects gets one entry per tile, each tile its plank, disabled until an edit.
    void BuildFloorTiles();
    const std::vector<Platform::ObjectRef<FloorTile>>& FloorTiles() const { return _floorTiles; }
    FloorTile* TileAt(std::size_t index) const { return index < _floorTiles.size() ? _floorTiles[index].Get() : nullptr; }
    /// The plank object of a tile (inactive between its plays), or null.
    Platform::GameObject* PlankAt(std::size_t index) const;

    /// The worn look a renovation level starts with: every tile item takes the entry's material
    /// as its level-start material (one that does not load leaves the tiles as they are); the
    /// tiles' coverings stay.
    void ApplyLevelStartLibraryObject(LibraryObject& object);
    /// The guid of the last level-start entry, or "".
    const std::string& LevelStartGuid() const { return _levelStartGuid; }

    std::int32_t TilesCount() const { return static_cast<std::int32_t>(TileObjects.size()); }
    void SetTilesCount(std::int32_t count) { TileObjects.resize(count > 0 ? static_cast<std::size_t>(count) : 0, nullptr); }

    // --- coverings ---
    /// Every tile takes the entry (its material, when it loads).
    void ApplyLibraryObject(RedecorLibraryObject* entry) override;
    /// One tile takes the entry; nothing for none.
    void ApplyToFloorTile(std::size_t index, const RedecorLibraryObject* entry);
    /// One element (tile 0's covering) when every tile carries the same, else one per tile.
    RedecorSurfaceTiles::Entries GetAllTilesObjects() const { return RedecorSurfaceTiles::Collapse(TileObjects); }
    /// Hash i on tile i, the last one looked up on every tile after them (RedecorSurfaceTiles::Resolve);
    /// a tile given none keeps what it had.
    void ApplyAllTiles(const std::vector<std::int32_t>& guidHashes);
    /// At least one tile, and every tile carries tile 0's covering (none counts too).
    bool AllTilesAreTheSame() const;
    /// The floor's tiles are its direct children: the one nearest to `position` (the first of
    /// equals), or the floor itself when it has none.
    const Platform::Transform& GetClosestFloorTile(Platform::Vector3 position) const;
    bool IsCountedTile(std::size_t index) const;

    // --- progress ---
    /// Counted tiles without covering; 100 for a floor of no tiles.
    std::int32_t UnfinishedTilesCount() const;
    /// A floor of tiles: no counted tile without covering; one without tiles through its panel.
    bool IsCompleted() const override;
    std::int32_t StepsCount() const override;
    std::int32_t CompletedStepsCount() const override;
    /// The coverings on counted tiles that `purchasedInLevel` tells were bought in this level,
    /// one price per tile.
    std::int32_t PriceWith(const std::function<bool(const std::string& guid)>& purchasedInLevel) const;
    std::int32_t Price() const override;

    // --- save ---
    const HashedString& ID() const;
    Platform::Transform& Transform() const override { return const_cast<RedecorFloor*>(this)->GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override;
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// False when there is no record, or one with neither tiles nor boxes.
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override {}
    std::optional<SaveDataKey> SaveDataRecordKey() const override { return SaveDataKey{"WallsOrFloors", ID().HashCode()}; }

    // --- the stage ---
    RedecorCategoryType CategoryType() const override { return _categoryType; }
    Game::BundleID LoadedObjectBundleID() const override { return Game::BundleID::Local; }
    /// Confirmed with its own Next, not the stage's.
    bool NeedsUserConfirmation() const override { return false; }
    bool HideTasksMenuWhileEdit() const override { return true; }
    bool HasPredefinedState() const override { return KeepPredefinedFloor; }
    /// The pin made and the variants drawn (saved when drawn now).
    void OnRunRenovationStage() override;
    /// On levels of three variants the key's (digit keys), else the first shown box's covering or a
    /// random downloaded one, on every tile; the boxes sold; then complete (or Next in edit-pin mode).
    void AutoComplete(Platform::KeyCode key) override;
    void PrepareForReplay() override;
    /// One tile a frame, each with its plank and the covering it had.
    std::function<bool()> Replay() override;
    void ForceExit() override;

    // --- the edit ---
    /// A floor of tiles starts or goes on with its edit; one without tiles opens its panel.
    void OnPinClick();
    /// The selector over the floor: variants on levels of three, else the inventory.
    void OpenUIPanel();
    void OnPreviewObject(const std::shared_ptr<RedecorLibraryObject>& object);
    void OnSelectObject(const std::shared_ptr<RedecorLibraryObject>& previous, const std::shared_ptr<RedecorLibraryObject>& object);
    void OnCloseUIPanel();
    /// Takes a use of a newly chosen covering and brings its box; enables the tiles, shows the
    /// boxes left and the catalogue button while fewer than the most boxes show, and selects a box.
    void StartOrContinueEdit(const std::shared_ptr<RedecorLibraryObject>& newlyPurchasedObject);
    /// A floor box of the covering below the floor, shown; null (logged) without its template.
    MaterialBox* CreateNewFloorBox(const std::shared_ptr<RedecorLibraryObject>& object);
    /// The box whose covering taps lay; acts as if it were tapped.
    void SelectBox(MaterialBox* box);
    void AutoselectNextBox(const MaterialBox* previous);
    MaterialBox* FirstNotEmptyBox() const;
    /// No box with capacity is shown.
    bool NoMoreMaterialBoxes() const;
    /// Every box shown is sold; the floor saved.
    void AutoSellMaterialBoxes();
    /// A tap or sweep reached the tile: it takes the selected box's covering with a plank.
    void OnFloorTileClick(FloorTile& tile);
    /// Outlines of the last three unfinished counted tiles; Next once none is left.
    void ShowNextButtonIfNeeded();
    /// Next: the tiles that do not count filled, the edit left, the boxes sold, complete.
    void FinishEdit();
    /// Each tile without covering takes that of the nearest tile with one (i + d before i − d).
    void FillNotCountedTiles();
    /// The plank over the tile plays the floor clip with the material; then `onComplete` and the
    /// plank hides. Without a plank `onComplete` runs at once.
    void PlayFloorAnimation(std::size_t tile, const std::shared_ptr<Platform::Material>& finalMaterial, std::function<void()> onComplete);
    /// The click hand on a tile to lay, or on the catalogue button with no box left.
    void ShowTutorialIfNeeded(bool forceShow);
    /// A floor's selector is open (shared by every floor).
    static bool PanelOpened() { return PanelOpenedFlag(); }
    /// Tiles are being laid now.
    bool IsLaying() const { return _laying; }
    MaterialBox* SelectedBox() const { return _selectedBox.Get(); }
    bool HasSelectedBox() const { return SelectedBox() != nullptr; }
    const std::vector<Platform::ObjectRef<MaterialBox>>& FloorBoxes() const { return _floorBoxes; }
    /// Whether a tile takes the selected box's covering: a shown box with units whose covering differs.
    bool CanTileBeReplaced(const FloorTile& tile) const;
    FloorTile* PreviewTile() const { return _previewTile.Get(); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorFloor>(*this); }
    void Awake() override;
    void Update() override { ShowTutorialIfNeeded(false); }
    /// A floor without tiles: every tile takes it, then the floor is complete.
    void OnObjectChosen(RedecorLibraryObject* chosen) override;

private:
    static bool& PanelOpenedFlag();
    void SetTileCovering(std::size_t index, const RedecorLibraryObject* entry, const std::shared_ptr<Platform::Material>& material);
    void HideTutorials();
    void ShowOutlines();
    float Now() const;

    bool _built = false;
    std::vector<Platform::ObjectRef<FloorTile>> _floorTiles;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _floorAnimations;
    std::vector<Platform::ObjectRef<MaterialBox>> _floorBoxes;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _hiddenModels;
    std::vector<std::shared_ptr<Platform::Material>> _finalReplayMaterials;
    Platform::ObjectRef<FloorTile> _previewTile;
    std::shared_ptr<RedecorLibraryObject> _purchasedLibraryObject;
    Platform::ObjectRef<MaterialBox> _selectedBox;
    bool _wasCompletedBeforeEdit = false;
    bool _laying = false;
    std::int32_t _visibleBoxes = 0;
    float _lastActionTime = -1000.0f;
    std::int32_t _tutorialsShownCount = 0;
    bool _tutorialVisible = false;
    mutable std::optional<HashedString> _id;
    std::optional<std::vector<std::vector<RedecorMaterial*>>> _floorGrid;
    std::string _levelStartGuid;
};

/// The mark a floor tile may carry: a tile left out of the floor's completion (under a fixed
/// object) takes no stain and is filled from its neighbours at Next. Scene component; main thread.
class FloorPlaceholder : public Platform::Component {
public:
    bool DoNotCountForCompletion = false;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<FloorPlaceholder>(*this); }
};

}  // namespace Game
