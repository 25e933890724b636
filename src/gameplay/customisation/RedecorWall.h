#pragma once
// A wall to paint or wallpaper: its tile items (RedecorMaterial objects below it, each with a
// WallPlaceholder and a WallBrushTile paint overlay) grouped into columns in wall order with
// spacers at corners and gaps, each tile with a cell of the shared paint mask; the catalogue entry
// on each tile and the shares the wall tasks read. Its pin starts an edit: the furniture in the
// way hides, the boxes left from earlier come back, and without one the catalogue panel opens,
// whose choice (previewed on one column) comes in a material box that drops onto the floor. The
// player rubs the tiles with its paint (or taps them with its wallpaper, a column at a time behind
// a plank) until every tile that is not hard to paint is done; the hard ones copy their nearest
// normal tile; then Next ends the edit. The wall keeps its tiles, boxes and variants in the level
// save, and replays from its worn look. A wall without tile items (house rooms) takes the chosen
// entry on all its tiles at once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/camera/ObjectOutline.h"
#include "game/level/ISaveable.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/WallBrush.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"
#include "state/RedecorWallData.h"

namespace Game {

class LibraryObject;

/// Scene component; main thread.
class RedecorWall : public ObjectWithPinAndV3Selector, public IApplyRedecorLibraryObject, public ISaveable {
public:
    /// Tiles whose outlines show once at most this many are left.
    static constexpr std::int32_t OutlinedTilesLeft = 6;
    /// Idle seconds before a hint: the first hints of a wall, then the later ones.
    static constexpr float FirstHintsDelay = 3.0f;
    static constexpr float LaterHintsDelay = 5.0f;
    static constexpr std::int32_t FirstHintsCount = 2;
    /// A preview column has more tiles than this.
    static constexpr std::size_t PreviewColumnMinTiles = 5;
    static constexpr float ZoomDuration = 0.5f;

    enum class TileLook { None, Paint, Wallpaper };
    struct Tile {
        bool HardToPaint = false;
        TileLook Look = TileLook::None;
        /// The catalogue entry on the tile, or none.
        const RedecorLibraryObject* Object = nullptr;
    };
    std::vector<Tile> Tiles;
    /// The category its entries come from.
    RedecorCategoryType _categoryType = RedecorCategoryType::Wall;
    /// Keeps its authored look (the replay then runs the walls one after another).
    bool KeepPredefinedWall = false;

    using Column = std::vector<RedecorMaterial*>;
    /// A column's tiles share a vertical line: x and z within this of its first tile.
    static constexpr float SameColumnDistance = 0.1f;
    /// Neighbouring columns farther apart than this along the wall have a spacer between them.
    static constexpr float ColumnGap = 2.5f;
    /// The tiles' columns in wall order, each bottom first, with an empty spacer wherever the
    /// surface turns a corner or breaks off; writes every tile's TileColumn (spacers counted) and
    /// TileRow. Along a wall of constant z the columns run towards +x, the one at the larger z
    /// first; along one of constant x towards −z.
    static std::vector<Column> CollectWallsCollumns(const std::vector<RedecorMaterial*>& tiles);

    /// The wall's tile items below it (inactive ones too) as CollectWallsCollumns orders them;
    /// collected on first use.
    const std::vector<Column>& WallsColumns();
    /// The worn look a renovation level starts with: every tile item takes the entry's material
    /// and keeps it as its level-start look (one that does not load leaves the tiles as they
    /// are); the tiles' entries stay.
    void ApplyLevelStartLibraryObject(LibraryObject& object);
    /// The guid of the last level-start entry, or "".
    const std::string& LevelStartGuid() const { return _levelStartGuid; }

    /// One built tile item, in tile-index order (column by column in wall order, bottom up).
    struct WallTile {
        std::int32_t columnIndex = 0;
        std::int32_t rowIndex = 0;
        Platform::ObjectRef<RedecorMaterial> placeholder;
        Platform::ObjectRef<WallBrushTile> paintTile;
        /// The tile item's material when the wall was built, then its worn level-start look.
        std::shared_ptr<Platform::Material> levelStartMaterial;
        /// The look the tile gets back when a preview ends.
        std::shared_ptr<Platform::Material> materialBeforeOpenPanel;
        std::shared_ptr<ObjectOutline> outline;
        bool hardToPaint = false;
    };
    /// Builds the tiles from the active tile items below the wall (once; the wall's Awake does
    /// it): Tiles gets one entry per tile item, and every overlay its mask cell, inactive.
    void BuildWallTiles();
    const std::vector<WallTile>& WallTiles() const { return _wallTiles; }
    /// The columns of the built tiles (spacers included).
    const std::vector<Column>& BuiltColumns() const { return _builtColumns; }
    const WallPaintMask& MaskLayout() const { return _maskLayout; }
    WallBrush& Brush() { return _brush; }
    const WallBrush& Brush() const { return _brush; }
    WallBrushTile* PaintTileAt(std::size_t index) const;
    /// One plank per column (null for a spacer or without its template).
    const std::vector<Platform::ObjectRef<Platform::GameObject>>& WallpaperPlanks() const { return _wallpaperAnimations; }
    const std::vector<Platform::ObjectRef<MaterialBox>>& PaintBoxes() const { return _paintBoxes; }
    MaterialBox* SelectedBox() const { return _selectedBox.Get(); }
    bool HasSelectedBox() const { return SelectedBox() != nullptr; }
    /// The box the player paints with: the others deselected, this one clicked (bounce, units on
    /// the finger, its arrow).
    void SelectBox(MaterialBox* box);
    /// A new endless box of the entry (paint or wallpaper by its tag) below the wall, showing its
    /// material; a click on it selects it. Null (logged) without its template.
    MaterialBox* CreateNewPaintBox(const std::shared_ptr<RedecorLibraryObject>& object);
    /// The first box holding at least one unit, or null.
    MaterialBox* FirstNotEmptyBox() const;
    /// No box is both active and holding a unit.
    bool NoMoreMaterialBoxes() const;
    /// The first box with units of the previous box's entry, else the first with units; else the
    /// selection stays.
    void AutoselectNextBox(MaterialBox* previous);

    // --- the edit ---
    /// The pin's tap: ignored while a wall's panel is open; the edit starts, the boxes come back,
    /// and without a usable box the catalogue panel opens.
    void OnPinClicked() override;
    /// A new entry (may be null) comes in a box that drops in; the overlays, the boxes with units
    /// and the catalogue button show.
    void StartOrContinueWallEdit(const std::shared_ptr<RedecorLibraryObject>& newlyPurchasedObject);
    /// The catalogue panel: the variant panel on levels with it, else the inventory selector.
    void OpenUIPanel();
    void OnPreviewObject(const std::shared_ptr<RedecorLibraryObject>& object);
    void OnSelectObject(const std::shared_ptr<RedecorLibraryObject>& previous, const std::shared_ptr<RedecorLibraryObject>& selected);
    void OnCloseUIPanel();
    /// A wall's catalogue panel is open (one flag for every wall).
    static bool PanelOpened() { return PanelOpenedFlag(); }
    /// None left: Next (which ends the edit, sells the boxes and completes the wall); up to six
    /// left: their outlines; more: the outlines as they are. Next hides until none is left.
    void ShowNextButtonIfNeeded();
    /// Next: the edit left, the boxes sold, complete.
    void FinishEdit();
    /// Every box whose entry is in the scene sold; the wall saved.
    void AutoSellMaterialBoxes();
    /// A tile was finished with `box`: the tile item takes its material and entry (a wallpaper
    /// its whole column, hard tiles too, as the plank passes); the hard tiles copy their nearest
    /// normal tile; then Next shows when the wall is done, and the wall saves.
    void OnWallTileStateChange(WallBrushTile& tile, MaterialBox* box);
    /// The plank activated with the material, its clip played at the feedbacks' speed; after the
    /// clip `onComplete` and the plank off. Without a plank or clip `onComplete` runs at once.
    void PlayWallpaperAnimation(Platform::GameObject* plank, const std::shared_ptr<Platform::Material>& material, std::function<void()> onComplete);
    /// Each hard tile copies the nearest normal tile when that one is finished.
    void AutocompleteHardToPaintTiles();
    /// The normal tile nearest to `tile` by world distance (the first on a tie), or none.
    std::optional<std::size_t> GetClosestNotHardTile(std::size_t tile) const;
    /// The mask cleared and the cell of every finished normal tile filled again.
    void RedrawPaintMask();
    /// The player paints or wallpapers this wall now (its edit runs and no panel is open).
    bool IsPainting() const { return _painting && !PanelOpenedFlag(); }
    /// The column with more than five tiles and no hard tile whose bottom tile is nearest the
    /// middle of the room camera's view; −1 when none.
    std::int32_t FindBestPreviewCollumn() const;
    std::int32_t PreviewColumn() const { return _previewColumnIdx; }
    /// The hint, when due: after 3 s without an action for a wall's first two, 5 s later (`force`:
    /// at once); nothing while a hint shows, without a box, with the panel open, on a completed or
    /// idle wall.
    void ShowTutorialIfNeeded(bool force);
    void HideTutorialAndRememberActionTime();
    std::int32_t TutorialsShownCount() const { return _tutorialsShownCount; }
    bool TutorialVisible() const { return _tutorialVisible; }
    /// Furniture hidden while the wall is edited.
    const std::vector<Platform::ObjectRef<RedecorModel>>& HiddenModels() const { return _hiddenModels; }
    void ForceExit() override;

    /// Tiles that are not hard to paint; those finished; those not (100 for a wall of no tiles).
    std::int32_t ImportantTilesCount() const;
    std::int32_t CompletedTilesCount() const;
    std::int32_t UnfinishedTilesCount() const;
    /// A wall of tile items: no normal tile left unfinished; else completed through its panel.
    bool IsCompleted() const override;
    std::int32_t StepsCount() const override { return _wallTiles.empty() ? 1 : ImportantTilesCount(); }
    std::int32_t CompletedStepsCount() const override { return _wallTiles.empty() ? (IsCompleted() ? 1 : 0) : CompletedTilesCount(); }
    /// A variant (digit keys 1–3), else a random one; without variants the first active box's
    /// entry, else a random downloaded wall entry; applied to the whole wall, saved, the boxes
    /// sold, then Next (in the pin's edit mode) or complete. Without any entry: logged, nothing
    /// changes.
    void AutoComplete(Platform::KeyCode key) override;

    std::int32_t TilesCount() const { return static_cast<std::int32_t>(Tiles.size()); }
    /// Adds or drops tiles at the end (a negative count is none).
    void SetTilesCount(std::int32_t count) { Tiles.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }

    RedecorWall() = default;
    ~RedecorWall() override;
    /// A copy of the authored wall: its tiles are built again when the copy wakes.
    RedecorWall(const RedecorWall& other)
        : ObjectWithPinAndV3Selector(other),
          IApplyRedecorLibraryObject(other),
          ISaveable(other),
          Tiles(other.Tiles),
          _categoryType(other._categoryType),
          KeepPredefinedWall(other.KeepPredefinedWall) {}

    RedecorCategoryType CategoryType() const override { return _categoryType; }
    Game::BundleID LoadedObjectBundleID() const override { return Game::BundleID::Local; }
    /// Confirmed as its tiles are done, not with Next.
    bool NeedsUserConfirmation() const override { return false; }
    bool HideTasksMenuWhileEdit() const override { return true; }
    /// The pin made and the variants drawn (then saved); a wall of tile items draws paints when
    /// the stage has the paint task, else wallpapers.
    void OnRunRenovationStage() override;
    /// Every tile, hard ones too, takes the entry and its material; the overlays stay as they are.
    void ApplyLibraryObject(RedecorLibraryObject* entry) override;
    /// The tile takes the entry, its material and a completed overlay (no event); none: nothing.
    void ApplyObjectToTile(std::size_t tile, const RedecorLibraryObject* entry);
    /// Per tile, or one entry when all tiles carry the same (RedecorSurfaceTiles::Collapse).
    RedecorSurfaceTiles::Entries GetAllTilesObjects() const;
    /// Resolves the hashes over the tiles (RedecorSurfaceTiles::Resolve); a tile given an entry
    /// takes it (ApplyObjectToTile), one given none keeps what it had.
    void ApplyAllTiles(const std::vector<std::int32_t>& guidHashes);

    // --- the save ---
    /// The wall's object path below the level, hashed: the key of its record in WallsOrFloors
    /// and of its generation records.
    const HashedString& ID() const;
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    /// Tiles (a completed wall of one entry keeps one), boxes and variants into the level's
    /// record; nothing without a stage or level. An old record (a short "v") is made anew.
    void SaveToSaveData() override;
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// True when a record with tiles or boxes was applied; its boxes come back hidden.
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override {}
    std::optional<SaveDataKey> SaveDataRecordKey() const override { return SaveDataKey{"WallsOrFloors", ID().HashCode()}; }
    /// The record as last saved or loaded.
    const RedecorWallData& WallData() const { return _wallData; }

    // --- the replay ---
    /// Every tile remembers its look and shows its level-start look again.
    void PrepareForReplay() override;
    /// Stepped once a frame: the wallpapered columns behind their planks a frame apart, then the
    /// painted tiles column by column.
    std::function<bool()> Replay() override;
    bool HasPredefinedState() const override { return KeepPredefinedWall; }

    /// Over the tiles that are not hard to paint: the share of painted ones reaches the settings'
    /// WallTaskCompletedK (0.4 without settings). False for a wall with no such tile.
    bool TilesArePainted() const { return ShareReached(TileLook::Paint); }
    /// The wall's spending: over the tiles not hard to paint whose entry was bought in this level,
    /// the entry's price over the settings' PaintBoxCapacity (24), summed and rounded (halves to
    /// even).
    std::int32_t Price() const override;
    /// The same sum over the prices of the bought tiles.
    static std::int32_t PriceOf(const std::vector<std::int32_t>& boughtTilePrices, std::int32_t paintBoxCapacity);
    bool TilesAreWallpaped() const { return ShareReached(TileLook::Wallpaper); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorWall>(*this); }
    void Awake() override;
    void Update() override { ShowTutorialIfNeeded(false); }
    /// A wall without tile items takes the entry on every tile and is complete.
    void OnObjectChosen(RedecorLibraryObject* chosen) override;

private:
    static bool& PanelOpenedFlag();
    void ShowOverlays(bool show);
    void ApplyToTile(std::size_t index, const RedecorLibraryObject& entry, const std::shared_ptr<Platform::Material>& material);
    void HideFurniture();
    void HideOutlines();
    void EndPreview();
    /// Where the hint points: a wallpaper's best preview column's middle tile, a paint's average
    /// tile position; the origin for none.
    Platform::Vector3 HintPosition(bool wallpaper) const;
    void MakePlanks();
    /// The id of the planks' running animations, apart from the wall's other delays: ending the
    /// edit finishes them rather than dropping them.
    const void* PlankTweens() const { return &_wallpaperAnimations; }
    bool _built = false;
    bool _painting = false;
    std::vector<WallTile> _wallTiles;
    std::vector<Column> _builtColumns;
    WallPaintMask _maskLayout;
    WallBrush _brush;
    std::vector<Platform::ObjectRef<MaterialBox>> _paintBoxes;
    Platform::ObjectRef<MaterialBox> _selectedBox;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _wallpaperAnimations;
    std::vector<Platform::ObjectRef<RedecorModel>> _hiddenModels;
    std::shared_ptr<RedecorLibraryObject> _purchasedLibraryObject;
    std::int32_t _previewColumnIdx = -1;
    bool _wasCompletedBeforeEdit = false;
    float _lastActionTime = -1000.0f;
    std::int32_t _tutorialsShownCount = 0;
    bool _tutorialVisible = false;
    Platform::ObjectRef<Platform::GameObject> _hintAnchor;
    RedecorWallData _wallData;
    bool _hasWallData = false;
    std::vector<std::shared_ptr<Platform::Material>> _finalReplayMaterials;
    mutable std::optional<HashedString> _id;

    bool ShareReached(TileLook look) const;
    std::optional<std::vector<Column>> _wallsColumns;
    std::string _levelStartGuid;
    void SetTileObject(Tile& tile, const RedecorLibraryObject& entry);
};

}  // namespace Game
