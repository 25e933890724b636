#pragma once
// A wall to paint or wallpaper: its tile items (RedecorMaterial objects below it, each with a
// WallPlaceholder and a WallBrushTile paint overlay) grouped into columns in wall order with
// spacers at corners and gaps, each tile with a cell of the shared paint mask; the catalogue entry
// on each tile and the shares the wall tasks read. Its pin opens the variant panel; the entry
// chosen there comes in a material box that drops onto the floor, and the player rubs the tiles
// with its paint (or taps them with its wallpaper, a column at a time) until every tile that is
// not hard to paint is done; the hard ones then copy their nearest done tile. A wall without tile
// items (house rooms) takes the chosen entry on all its tiles at once.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"
#include "gameplay/customisation/WallBrush.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class LibraryObject;

/// Scene component; main thread.
class RedecorWall : public ObjectWithPinAndV3Selector, public IApplyRedecorLibraryObject {
public:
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
    /// (one that does not load leaves the tiles as they are); the tiles' entries stay.
    void ApplyLevelStartLibraryObject(LibraryObject& object);
    /// The guid of the last level-start entry, or "".
    const std::string& LevelStartGuid() const { return _levelStartGuid; }

    /// One built tile item, in tile-index order (column by column in wall order, bottom up).
    struct WallTile {
        std::int32_t columnIndex = 0;
        std::int32_t rowIndex = 0;
        Platform::ObjectRef<RedecorMaterial> placeholder;
        Platform::ObjectRef<WallBrushTile> paintTile;
        /// The tile item's material when the wall was built.
        std::shared_ptr<Platform::Material> levelStartMaterial;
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
    const std::vector<Platform::ObjectRef<MaterialBox>>& PaintBoxes() const { return _paintBoxes; }
    MaterialBox* SelectedBox() const { return _selectedBox.Get(); }
    bool HasSelectedBox() const { return SelectedBox() != nullptr; }
    /// The box the player paints with: the old one deselected, this one selected.
    void SelectBox(MaterialBox* box);
    /// A new endless box of the entry (paint or wallpaper by its tag) dropped onto a free place of
    /// the floor and selected once it has landed; null (logged) without its template.
    MaterialBox* CreateNewPaintBox(const std::shared_ptr<RedecorLibraryObject>& object);
    /// A tile was finished with `box`: the tile item takes its material and entry (a wallpaper
    /// its whole column); once every normal tile is done, the hard ones copy theirs and the edit
    /// ends with the boxes sold.
    void OnWallTileStateChange(WallBrushTile& tile, MaterialBox* box);
    /// Each hard tile takes the entry and material of the nearest finished normal tile.
    void AutocompleteHardToPaintTiles();
    /// The mask cleared and the cell of every finished normal tile filled again.
    void RedrawPaintMask();
    /// The player paints or wallpapers this wall now.
    bool IsPainting() const { return _painting; }

    /// Tiles that are not hard to paint; those finished; those not (100 for a wall of no tiles).
    std::int32_t ImportantTilesCount() const;
    std::int32_t CompletedTilesCount() const;
    std::int32_t UnfinishedTilesCount() const;
    /// A wall of tile items: no normal tile left unfinished; else completed through its panel.
    bool IsCompleted() const override;
    std::int32_t StepsCount() const override { return _wallTiles.empty() ? 1 : ImportantTilesCount(); }
    std::int32_t CompletedStepsCount() const override { return _wallTiles.empty() ? (IsCompleted() ? 1 : 0) : CompletedTilesCount(); }
    /// A variant (digit keys 1–3), else a random one, applied to the whole wall; then complete.
    void AutoComplete(Platform::KeyCode key) override;

    std::int32_t TilesCount() const { return static_cast<std::int32_t>(Tiles.size()); }
    /// Adds or drops tiles at the end (a negative count is none).
    void SetTilesCount(std::int32_t count) { Tiles.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }

    RedecorWall() = default;
    /// A copy of the authored wall: its tiles are built again when the copy wakes.
    RedecorWall(const RedecorWall& other)
        : ObjectWithPinAndV3Selector(other),
          IApplyRedecorLibraryObject(other),
          Tiles(other.Tiles),
          _categoryType(other._categoryType),
          KeepPredefinedWall(other.KeepPredefinedWall) {}

    RedecorCategoryType CategoryType() const override { return _categoryType; }
    Game::BundleID LoadedObjectBundleID() const override { return Game::BundleID::Local; }
    /// Confirmed as its tiles are done, not with Next.
    bool NeedsUserConfirmation() const override { return false; }
    bool HideTasksMenuWhileEdit() const override { return true; }
    /// The pin made and the variants drawn; a wall of tile items draws paints when the stage has
    /// the paint task, else wallpapers.
    void OnRunRenovationStage() override;
    /// Every tile takes the entry.
    void ApplyLibraryObject(RedecorLibraryObject* entry) override;
    /// Per tile, or one entry when all tiles carry the same (RedecorSurfaceTiles::Collapse).
    RedecorSurfaceTiles::Entries GetAllTilesObjects() const;
    /// Resolves the hashes over the tiles (RedecorSurfaceTiles::Resolve); a tile given an entry
    /// takes it and is painted or wallpapered by it, one given none keeps what it had.
    void ApplyAllTiles(const std::vector<std::int32_t>& guidHashes);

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
    void Awake() override { BuildWallTiles(); }
    /// A wall of tile items starts painting with a box of the entry; another takes it on every
    /// tile and is complete.
    void OnObjectChosen(RedecorLibraryObject* chosen) override;
    /// The edit goes on while the player paints.
    void OnSelectorClosed() override;

private:
    void EndPainting();
    void ShowOverlays(bool show);
    void ApplyToTile(std::size_t index, const RedecorLibraryObject& entry, const std::shared_ptr<Platform::Material>& material);
    bool _built = false;
    bool _painting = false;
    std::vector<WallTile> _wallTiles;
    std::vector<Column> _builtColumns;
    WallPaintMask _maskLayout;
    WallBrush _brush;
    std::vector<Platform::ObjectRef<MaterialBox>> _paintBoxes;
    Platform::ObjectRef<MaterialBox> _selectedBox;

    bool ShareReached(TileLook look) const;
    std::optional<std::vector<Column>> _wallsColumns;
    std::string _levelStartGuid;
    void SetTileObject(Tile& tile, const RedecorLibraryObject& entry);
};

}  // namespace Game
