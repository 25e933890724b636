/*
 * Runs the painting and wallpapering of a wall made of tiles, from the pin tap to the Next button,
 * the save and the replay. Awake sorts the tile objects into columns and fills Tiles and
 * _wallTiles in step, so one index names a tile in both. During an edit the catalogue panel yields
 * an entry, the entry becomes a box, and a finished tile reports to OnWallTileStateChange, which
 * records it and saves. ForceExit ends the edit and takes back its temporary state. A wall without
 * built tiles falls back to the base selector for its pin, completion and exit.
 */
#include "gameplay/customisation/RedecorWall.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "decor/RecycleLibrary.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/PrefabTemplates.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "game/camera/RoomCamera.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "gameplay/customisation/WallPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/animation/Animation.h"
#include "platform/core/Console.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "screens/NoticePopups.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/InventoryPackType.h"
#include "state/LevelData.h"

namespace Game {

namespace {

// The tolerance scales with the values, about 0.00001 at 10. The tiny floor lets two zeros compare
// equal, since the strict < would fail against a tolerance of 0.
bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

Platform::Vector3 At(const RedecorMaterial* tile) { return tile->GetTransform().Position(); }

/// A new box is picked this long after it was made (when it has landed); the hint of a wall's
/// only box that much later again; a box left from earlier is picked after the short delay.
constexpr float SelectNewBoxDelay = 0.5f;
constexpr float SelectOldBoxDelay = 0.1f;

float GameTime() { return static_cast<float>(Platform::FrameLoop::Instance().Time()); }

/// A saved guid: its downloaded entry; an unknown one the first downloaded wall entry; "" none.
RedecorLibraryObject* SavedObject(const std::string& guid) {
    auto* library = RedecorLibrary::Instance();
    return library ? library->GetObjectOrFirstObjectInCategory(guid, RedecorCategoryType::Wall, true) : nullptr;
}

}  // namespace

// Groups tiles into columns by floor position, orders each column bottom to top and the columns by
// falling z, then rising x. Empty columns are inserted at corners and wide gaps, and the final
// indices are written back to the tiles. Null tiles are skipped.
std::vector<RedecorWall::Column> RedecorWall::CollectWallsCollumns(const std::vector<RedecorMaterial*>& tiles) {
    std::vector<Column> columns;
    for (auto* tile : tiles) {
        if (!tile) continue;
        const auto at = At(tile);
        // A tile is compared with the column's first tile only, on x and z but not y, so tiles
        // above one another meet in one column.
        auto column = std::find_if(columns.begin(), columns.end(), [&](const Column& c) {
            const auto first = At(c.front());
            return std::fabs(first.x - at.x) < SameColumnDistance && std::fabs(first.z - at.z) < SameColumnDistance;
        });
        if (column == columns.end())
            columns.push_back({tile});
        else
            column->push_back(tile);
    }
    // Row 0 is the lowest tile from here on. MakePlanks relies on this when it takes front() as
    // the bottom of a column.
    for (auto& column : columns)
        std::stable_sort(column.begin(), column.end(), [](const RedecorMaterial* a, const RedecorMaterial* b) { return At(a).y < At(b).y; });
    std::stable_sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) {
        const auto pa = At(a.front());
        const auto pb = At(b.front());
        // Nearly equal z values count as one line of wall, so tiny placement differences do not
        // override the order by x.
        if (Approximately(pa.z, pb.z)) return pa.x < pb.x;
        return pa.z > pb.z;
    });
    // The walk starts along x and changes axis at each corner. A step sideways to the current
    // direction therefore means a turn, while a long step along it means an opening.
    bool alongX = true;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (columns[i].empty() || columns[i - 1].empty()) continue;
        const auto previous = At(columns[i - 1].front());
        const auto current = At(columns[i].front());
        const float across = alongX ? std::fabs(previous.z - current.z) : std::fabs(previous.x - current.x);
        const float along = alongX ? std::fabs(previous.x - current.x) : std::fabs(previous.z - current.z);
        if (across >= SameColumnDistance) {
            // After the insert the current column sits at i + 1. The next pass finds the empty one
            // before it and skips, and the pass after that compares it with its own successor.
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(i), Column{});
            alongX = !alongX;
        } else if (along > ColumnGap) {
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(i), Column{});
        }
    }
    // Indices are given after the insertions, so empty columns use up numbers too: two columns, a
    // corner and one more column get 0, 1 and 3.
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            columns[c][r]->TileColumn = static_cast<std::int32_t>(c);
            columns[c][r]->TileRow = static_cast<std::int32_t>(r);
        }
    return columns;
}

// Compares the share of paintable tiles that show the given look with the completion threshold.
// Hard tiles count on neither side: with 10 others and the fallback of 0.4, 4 matching tiles are
// enough. A wall with nothing to count returns false before the division.
bool RedecorWall::ShareReached(TileLook look) const {
    int counted = 0;
    int matching = 0;
    for (const auto& tile : Tiles) {
        if (tile.HardToPaint) continue;
        ++counted;
        if (tile.Look == look) ++matching;
    }
    if (counted == 0) return false;
    const auto* settings = GameSettings::NullableInstance();
    const float threshold = settings ? settings->WallTaskCompletedK : 0.4f;
    return static_cast<float>(matching) / static_cast<float>(counted) >= threshold;
}

// Each tile costs its share of a box, and rounding happens once, on the sum. At capacity 24 and
// price 60 a tile costs 2.5. Three make 7.5, which the default rounding mode turns into 8, while a
// single one gives 2, because halves go to the even number.
std::int32_t RedecorWall::PriceOf(const std::vector<std::int32_t>& boughtTilePrices, std::int32_t paintBoxCapacity) {
    if (paintBoxCapacity <= 0) return 0;
    double sum = 0.0;
    for (const auto price : boughtTilePrices) sum += static_cast<float>(price) / static_cast<float>(paintBoxCapacity);
    return static_cast<std::int32_t>(std::nearbyint(sum));
}

// Sums up tiles whose entry was purchased in this level; entries that were not, and hard tiles,
// add nothing. Without a game manager the price is 0.
std::int32_t RedecorWall::Price() const {
    auto* game = GameManager::Instance();
    if (!game) return 0;
    const auto& controller = game->DecorObjectsController();
    std::vector<std::int32_t> bought;
    for (const auto& tile : Tiles)
        if (!tile.HardToPaint && tile.Object && controller.IsObjectPurchasedInLevel(tile.Object->GuidString())) bought.push_back(tile.Object->Price());
    const auto* settings = GameSettings::NullableInstance();
    return PriceOf(bought, settings ? settings->PaintBoxCapacity : 24);
}

// Keeps the entry's address, not a copy, so the entry has to outlive its use here. An entry that
// is neither paint nor wallpaper leaves the previous look in place.
void RedecorWall::SetTileObject(Tile& tile, const RedecorLibraryObject& entry) {
    tile.Object = &entry;
    if (entry.IsPaint()) tile.Look = TileLook::Paint;
    else if (entry.IsWallpaper()) tile.Look = TileLook::Wallpaper;
}

// Covers the whole wall, hard tiles included. Tiles is updated even when no scene tiles were
// built. The material is fetched once and shared by the tiles.
void RedecorWall::ApplyLibraryObject(RedecorLibraryObject* entry) {
    if (!entry) return;
    for (auto& tile : Tiles) SetTileObject(tile, *entry);
    if (_wallTiles.empty()) return;
    const auto material = MaterialOf(*entry);
    for (std::size_t i = 0; i < _wallTiles.size(); ++i) ApplyToTile(i, *entry, material);
}

// Besides the data and the material this completes the tile's paint overlay, which ApplyToTile
// leaves untouched. Null entries and indices past the end are ignored, so callers can pass
// unresolved entries straight in.
void RedecorWall::ApplyObjectToTile(std::size_t tile, const RedecorLibraryObject* entry) {
    if (!entry || tile >= Tiles.size()) return;
    const auto material = MaterialOf(*entry);
    ApplyToTile(tile, *entry, material);
    if (auto* paint = PaintTileAt(tile)) paint->CompleteTile(material, entry, false);
}

// --- the built wall ---

RedecorWall::~RedecorWall() {
    // Two tween ids are in use: the wall itself for delayed box picks and hints, and PlankTweens()
    // for running planks. Both have to be killed.
    Platform::Tweening::Tweens::Kill(this);
    Platform::Tweening::Tweens::Kill(PlankTweens());
}

// One flag shared by the walls, not one per wall: while the panel of one is open, pin taps on the
// others are ignored too.
bool& RedecorWall::PanelOpenedFlag() {
    static bool opened = false;
    return opened;
}

void RedecorWall::Awake() {
    // The flag is static and outlives a level, so a waking wall clears what an earlier one may
    // have left set.
    PanelOpenedFlag() = false;
    BuildWallTiles();
}

// Builds the runtime tiles from the child objects once. _built is set before the search, so a wall
// that finds no tiles is not searched again and stays on the paths that test for an empty
// _wallTiles.
void RedecorWall::BuildWallTiles() {
    if (_built) return;
    _built = true;
    const auto items = GetGameObject().GetComponentsInChildren<RedecorMaterial>(false);
    if (items.empty()) return;
    _builtColumns = CollectWallsCollumns(items);
    std::int32_t rows = 0;
    for (const auto& column : _builtColumns) rows = std::max(rows, static_cast<std::int32_t>(column.size()));
    // The mask size counts the empty separator columns too, and its row count is that of the
    // tallest column.
    _maskLayout = WallPaintMask::ForWall(static_cast<std::int32_t>(_builtColumns.size()), rows);
    const auto* settings = GameSettings::NullableInstance();
    _brush = WallBrush({.density = settings ? settings->WallBrushDensity : WallPaintMask::DefaultBrushDensity,
                        .checkpoints = settings ? settings->WallTileCheckpoints : 5});
    // Tiles and _wallTiles are filled in the same loop, column by column and bottom to top. Other
    // methods use one index for both, so neither may be reordered or resized alone.
    Tiles.clear();
    for (std::size_t c = 0; c < _builtColumns.size(); ++c)
        for (std::size_t r = 0; r < _builtColumns[c].size(); ++r) {
            auto* item = _builtColumns[c][r];
            WallTile tile;
            tile.columnIndex = static_cast<std::int32_t>(c);
            tile.rowIndex = static_cast<std::int32_t>(r);
            tile.placeholder = item;
            // The look at build time. ApplyLevelStartLibraryObject may replace it, and
            // PrepareForReplay puts it back on the wall.
            tile.levelStartMaterial = item->CurrentMaterial();
            tile.outline = std::make_shared<ObjectOutline>(item->GetComponent<Platform::MeshFilter>());
            const auto* marker = item->GetComponent<WallPlaceholder>();
            tile.hardToPaint = marker && marker->DoNotCountForCompletion;
            auto* paint = item->GetGameObject().GetComponentInChildren<WallBrushTile>(true);
            tile.paintTile = paint;
            if (!marker || !paint)
                Platform::Console::LogError("The wall tile '" + item->GetGameObject().Name() + "' of " + GetGameObject().Name() +
                                            " lacks its WallPlaceholder or WallBrushTile: it cannot be painted.");
            const auto index = _brush.AddTile(_maskLayout.CellOf(tile.columnIndex, tile.rowIndex));
            if (paint) {
                // The overlay stays hidden until an edit shows it. Its callback holds the bare
                // wall pointer, so the wall must live as long as the overlay can report.
                paint->GetGameObject().SetActive(false);
                paint->Init(*this, static_cast<std::int32_t>(index), _maskLayout.CellOf(tile.columnIndex, tile.rowIndex),
                            [this](WallBrushTile& done, MaterialBox* box) { OnWallTileStateChange(done, box); });
            }
            Tiles.push_back({tile.hardToPaint, TileLook::None, nullptr});
            _wallTiles.push_back(std::move(tile));
        }
    MakePlanks();
}

// Makes one inactive plank per column, placed on the bottom tile. Gaps and failed instantiations
// add an empty reference, so that a position in _wallpaperAnimations stays equal to the column
// index.
void RedecorWall::MakePlanks() {
    const auto& name = RedecorFeedbacks::Instance().WallPlank;
    auto* templates = PrefabTemplates::Instance();
    bool missingLogged = false;
    for (const auto& column : _builtColumns) {
        if (column.empty()) {
            _wallpaperAnimations.emplace_back();
            continue;
        }
        auto* plank = templates && !name.empty() ? templates->InstantiatePrefab(name, &GetTransform()) : nullptr;
        if (!plank) {
            if (!missingLogged)
                Platform::Console::LogError("The wall plank template '" + name + "' is missing: the columns of " + GetGameObject().Name() +
                                            " take their wallpaper without it.");
            missingLogged = true;
            _wallpaperAnimations.emplace_back();
            continue;
        }
        const auto& bottom = column.front()->GetTransform();
        auto& t = plank->GetTransform();
        t.SetPositionAndRotation(bottom.Position(), bottom.Rotation());
        // Only the y scale is taken from the tile; x and z remain those of the template.
        auto scale = t.LocalScale();
        scale.y = bottom.LocalScale().y;
        t.SetLocalScale(scale);
        plank->SetActive(false);
        _wallpaperAnimations.emplace_back(plank);
    }
}

WallBrushTile* RedecorWall::PaintTileAt(std::size_t index) const { return index < _wallTiles.size() ? _wallTiles[index].paintTile.Get() : nullptr; }

std::int32_t RedecorWall::ImportantTilesCount() const {
    return static_cast<std::int32_t>(std::count_if(Tiles.begin(), Tiles.end(), [](const Tile& tile) { return !tile.HardToPaint; }));
}

std::int32_t RedecorWall::CompletedTilesCount() const {
    return static_cast<std::int32_t>(std::count_if(Tiles.begin(), Tiles.end(), [](const Tile& tile) { return !tile.HardToPaint && tile.Object; }));
}

// The 100 for a wall without tiles keeps it from looking finished. Otherwise, with 12 tiles of
// which 2 are hard and 7 of the others have an entry, 10 - 7 = 3 are left.
std::int32_t RedecorWall::UnfinishedTilesCount() const { return Tiles.empty() ? 100 : ImportantTilesCount() - CompletedTilesCount(); }

// A built wall that has only hard tiles counts as complete, since 0 tiles are left.
bool RedecorWall::IsCompleted() const { return _wallTiles.empty() ? ObjectWithPinAndV3Selector::IsCompleted() : UnfinishedTilesCount() < 1; }

// Records the entry first and recolours second, so a tile whose material could not be loaded still
// counts as done.
void RedecorWall::ApplyToTile(std::size_t index, const RedecorLibraryObject& entry, const std::shared_ptr<Platform::Material>& material) {
    if (index >= Tiles.size()) return;
    SetTileObject(Tiles[index], entry);
    if (index < _wallTiles.size())
        if (auto* item = _wallTiles[index].placeholder.Get(); item && material) item->ApplyMaterial(material);
}

// Hard tiles keep their overlay hidden even when show is true, because they are filled by
// AutocompleteHardToPaintTiles and not by the brush.
void RedecorWall::ShowOverlays(bool show) {
    for (std::size_t i = 0; i < _wallTiles.size(); ++i)
        if (auto* paint = PaintTileAt(i)) paint->GetGameObject().SetActive(show && !_wallTiles[i].hardToPaint);
}

// The texture is cleared through the brush class and not for one tile, so the quads of this wall's
// finished tiles have to be drawn again afterwards.
void RedecorWall::RedrawPaintMask() {
    WallBrushTile::ClearPaintTexture();
    for (std::size_t i = 0; i < _wallTiles.size(); ++i)
        if (!Tiles[i].HardToPaint && Tiles[i].Object)
            if (auto* paint = PaintTileAt(i)) paint->DrawCompletedQuad();
}

// --- the edit ---

void RedecorWall::OnRunRenovationStage() {
    if (_wallTiles.empty()) {
        PrepareForStageRun(std::nullopt);
        return;
    }
    auto* stage = Stage();
    // Without a stage the task is taken as painting. The save is written only when
    // PrepareForStageRun returns true.
    const bool paint = !stage || stage->HasTask(RenovationTaskType::Wall_Paint);
    if (PrepareForStageRun(std::string(paint ? "Wall_Paint" : "Wall_Wallpaper"))) SaveToSaveData();
}

void RedecorWall::OnObjectChosen(RedecorLibraryObject* chosen) {
    // Walls with built tiles get their entries through boxes, so a direct choice completes only a
    // wall without them.
    if (!chosen || !_wallTiles.empty()) return;
    ApplyLibraryObject(chosen);
    Complete();
}

void RedecorWall::OnPinClicked() {
    if (_wallTiles.empty()) {
        OpenSelectorFromPin();
        return;
    }
    auto* selector = LevelSelector();
    // An edit starts only when no wall has its panel open, editing is allowed, this wall is not
    // already in edit and the selector is not showing.
    if (PanelOpenedFlag() || !AllowEdit() || IsEditing() || (selector && selector->GetGameObject().ActiveSelf())) return;
    // Read before painting can change it. ShowNextButtonIfNeeded uses it to tell a first
    // completion from a repaint.
    _wasCompletedBeforeEdit = IsCompleted();
    auto* stage = Stage();
    if (stage && stage->IsHouseLevel())
        if (auto* save = GameSaveData::Instance(); save && save->Tutorials().PaintPopup) WallPaintingInfoPopup::Open();
    RaiseOnStartEdit();
    RedrawPaintMask();
    HideFurniture();
    if (auto* level = Level::Current())
        if (auto* camera = level->GetRoomCamera()) camera->ZoomToFitRoomBounds(ZoomDuration, 1.0f);
    // Has to precede the NoMoreMaterialBoxes test: it shows the boxes that still have capacity,
    // and the test counts only active ones. An edit that then has nothing to paint with opens the
    // catalogue at once.
    StartOrContinueWallEdit(nullptr);
    if (NoMoreMaterialBoxes())
        OpenUIPanel();
    else
        ShowNextButtonIfNeeded();
    for (std::size_t i = 0; i < _wallTiles.size(); ++i)
        if (!Tiles[i].Object && _wallTiles[i].outline) _wallTiles[i].outline->CreateAsync(ObjectOutline::Green_Outline_Transparent, 0.0f);
}

// Deactivates the loaded models of categories that are hidden during a wall edit and remembers
// them, so that ForceExit can bring the same ones back. Without a stage the list stays empty.
void RedecorWall::HideFurniture() {
    _hiddenModels.clear();
    auto* stage = Stage();
    if (!stage) return;
    for (auto* slot : stage->GetAllComponentsInChildren<RenovationPlaceholder>(true)) {
        if (!RedecorLibraryCategory::ShouldHideWhileWallEdit(slot->CategoryType())) continue;
        if (auto* model = slot->LoadedRedecorModel()) _hiddenModels.emplace_back(model);
    }
    for (auto& model : _hiddenModels) model->GetGameObject().SetActive(false);
}

// Starts an edit, or resumes it after the panel closes. With a purchase it makes a box, puts it on
// the floor and selects it a little later. With null it shows the boxes at hand and selects one if
// none is selected.
void RedecorWall::StartOrContinueWallEdit(const std::shared_ptr<RedecorLibraryObject>& newlyPurchasedObject) {
    _painting = true;
    MaterialBox* made = nullptr;
    if (newlyPurchasedObject) {
        if (auto* game = GameManager::Instance(); game && game->DecorObjectsController().IsInitialized())
            game->DecorObjectsController().ReduceObjectUse(newlyPurchasedObject->GuidString());
        made = CreateNewPaintBox(newlyPurchasedObject);
        if (made) {
            made->MoveToRandomFloorSnap();
            made->EndlessBox = true;
            // The box must be in the list before the save, because SaveToSaveData writes the boxes
            // from _paintBoxes.
            _paintBoxes.emplace_back(made);
            SaveToSaveData();
            made->ShowWithAnimation(0.0f);
        }
    }
    ShowOverlays(true);
    // The new box is left out because it is already appearing with its own animation.
    for (auto& ref : _paintBoxes)
        if (auto* box = ref.Get(); box && box != made && box->CurrentCapacity > 0) box->Show();
    if (!LevelUsesSelectorFrom3())
        if (auto* hud = LevelHud()) {
            const Platform::ObjectRef<RedecorWall> self(*this);
            hud->ShowOpenRedecorCatalogButton([self] {
                if (auto* wall = self.Get()) wall->OpenUIPanel();
            });
        }
    HideTutorialAndRememberActionTime();
    const Platform::ObjectRef<RedecorWall> self(*this);
    // The timers carry the wall as their id, so ForceExit cancels them, and the callbacks check
    // again that the wall is still being painted. A first box is picked after 0.5 s and its hint
    // follows 0.5 s later, 1 s after the box was made.
    if (made) {
        const Platform::ObjectRef<MaterialBox> box(made);
        const bool only = _paintBoxes.size() == 1;
        Platform::Tweening::Tweens::DelayedCall(SelectNewBoxDelay, [self, box, only] {
            auto* wall = self.Get();
            if (!wall || !wall->IsPainting() || !box.Get()) return;
            wall->SelectBox(box.Get());
            if (only)
                Platform::Tweening::Tweens::DelayedCall(SelectNewBoxDelay, [self] {
                    if (auto* later = self.Get(); later && later->IsPainting()) later->ShowTutorialIfNeeded(true);
                }).SetId(wall);
        }).SetId(this);
    } else if (!SelectedBox()) {
        // The selection is tested again when the timer fires, since the player may have tapped a
        // box during the 0.1 s.
        Platform::Tweening::Tweens::DelayedCall(SelectOldBoxDelay, [self] {
            auto* wall = self.Get();
            if (wall && wall->IsPainting() && !wall->SelectedBox())
                if (auto* first = wall->FirstNotEmptyBox()) wall->SelectBox(first);
        }).SetId(this);
    }
}

// Builds a box for an entry and wires its click, but does not add it to _paintBoxes; the callers
// do that. Returns null for a null entry or when no box could be created.
MaterialBox* RedecorWall::CreateNewPaintBox(const std::shared_ptr<RedecorLibraryObject>& object) {
    if (!object) return nullptr;
    MaterialBox* box = object->IsPaint() ? static_cast<MaterialBox*>(PaintBox::CreatePaintBox(GetTransform()))
                                         : static_cast<MaterialBox*>(WallpaperBox::CreateWallpaperBox(GetTransform()));
    if (!box) return nullptr;
    box->GetGameObject().SetActive(true);
    auto material = MaterialOf(*object);
    if (!material) {
        Platform::Console::LogError("The wall material '" + object->GuidString() + "' could not be loaded: its box paints white.");
        // A null material would be skipped when a tile is finished, leaving the tile unpainted
        // though recorded as done. The box therefore gets a plain white one.
        material = std::make_shared<Platform::Material>(object->GuidString());
        material->SetColor(Platform::Material::PropertyToID("_Color"), Platform::Color::white);
    }
    box->LibraryObject = object;
    box->PaintColorMaterial = material;
    box->SetColorMarkerMaterial(material);
    const Platform::ObjectRef<RedecorWall> self(*this);
    // A click deselects the whole list before it selects the clicked box, so no two listed boxes
    // stay selected together. The handler does nothing once the wall is gone.
    box->BoxClick.SubscribeForever([self](MaterialBox& clicked) {
        auto* wall = self.Get();
        if (!wall) return;
        for (auto& ref : wall->_paintBoxes)
            if (auto* other = ref.Get()) other->Deselect();
        wall->_selectedBox = &clicked;
        clicked.Select();
    });
    return box;
}

// Passes through the box's own OnClick, as a tap would, with the box's position as the hit point.
// Null just clears the selection.
void RedecorWall::SelectBox(MaterialBox* box) {
    _selectedBox = box;
    if (box) box->OnClick({}, box->GetTransform().Position());
}

// List order decides, so the box added earliest is preferred. Unlike NoMoreMaterialBoxes, this
// does not ask whether the box is active.
MaterialBox* RedecorWall::FirstNotEmptyBox() const {
    for (const auto& ref : _paintBoxes)
        if (auto* box = ref.Get(); box && box->CurrentCapacity >= 1) return box;
    return nullptr;
}

// True for an empty list as well. Destroyed and inactive boxes do not count, whatever capacity
// they had left.
bool RedecorWall::NoMoreMaterialBoxes() const {
    return std::none_of(_paintBoxes.begin(), _paintBoxes.end(), [](const Platform::ObjectRef<MaterialBox>& ref) {
        auto* box = ref.Get();
        return box && box->GetGameObject().ActiveSelf() && box->CurrentCapacity >= 1;
    });
}

// Prefers a box of the same entry, so that painting goes on in one colour, then takes the first
// with capacity left. LibraryObject is compared by pointer. When nothing qualifies the selection
// stays as it was.
void RedecorWall::AutoselectNextBox(MaterialBox* previous) {
    MaterialBox* next = nullptr;
    if (previous)
        for (const auto& ref : _paintBoxes)
            if (auto* box = ref.Get(); box && box->CurrentCapacity >= 1 && box->LibraryObject == previous->LibraryObject) {
                next = box;
                break;
            }
    if (!next)
        for (const auto& ref : _paintBoxes)
            if (auto* box = ref.Get(); box && box->CurrentCapacity > 0) {
                next = box;
                break;
            }
    if (next) SelectBox(next);
}

// --- the catalogue panel ---

void RedecorWall::OpenUIPanel() {
    PanelOpenedFlag() = true;
    // Remembers the current looks, which EndPreview restores after the catalogue has tried entries
    // on the wall.
    for (auto& tile : _wallTiles)
        if (auto* item = tile.placeholder.Get()) tile.materialBeforeOpenPanel = item->CurrentMaterial();
    auto options = std::make_shared<RedecorSelectorShowOptions>();
    OpenEditPanelFor(*this, options);
    // Cleared so that closing the panel without a choice is not taken for a purchase.
    _purchasedLibraryObject.reset();
    HideTutorialAndRememberActionTime();
}

// Tries an entry on one column and leaves Tiles untouched, so a preview changes neither the
// progress nor the save. It also drops an earlier selection, because a preview is not a purchase.
void RedecorWall::OnPreviewObject(const std::shared_ptr<RedecorLibraryObject>& object) {
    _purchasedLibraryObject.reset();
    if (!object) return;
    const auto material = MaterialOf(*object);
    // The column is chosen on the first preview and kept until EndPreview sets it back to -1.
    // Changing it in between would leave finished tiles of the former column in the previewed
    // look, as EndPreview restores only one column in full.
    if (_previewColumnIdx < 0) _previewColumnIdx = FindBestPreviewCollumn();
    if (_previewColumnIdx < 0 || !material) return;
    for (std::size_t i = 0; i < _wallTiles.size(); ++i) {
        if (_wallTiles[i].columnIndex != _previewColumnIdx) continue;
        if (auto* item = _wallTiles[i].placeholder.Get()) item->ApplyMaterial(material);
        if (auto* paint = PaintTileAt(i)) paint->GetGameObject().SetActive(false);
    }
}

void RedecorWall::OnSelectObject(const std::shared_ptr<RedecorLibraryObject>& /*previous*/, const std::shared_ptr<RedecorLibraryObject>& selected) {
    // Kept for OnCloseUIPanel, which hands it on to be made into a box.
    _purchasedLibraryObject = selected;
    UserSelectedObject(selected.get());
    if (!selected) return;
    auto* level = Level::Current();
    // Levels with this selector report the offered variants and the chosen one, counted from 1,
    // and stop here. The inventory is touched only on the other path.
    if (level && level->UseSelectorFrom3()) {
        std::vector<std::optional<std::string>> offered;
        for (const auto& variant : _variants)
            offered.push_back(variant ? std::optional<std::string>(variant->AnalyticsName()) : std::nullopt);
        Wendax::Analytics::AnalyticsHelper::TrackVariantChoose(GetVariantIndex(selected.get()) + 1, GetGameObject().Name(), offered,
                                                              level->LevelSceneName());
        return;
    }
    if (auto* save = GameSaveData::Instance()) save->Inventory.RemoveFurniture(selected->GuidHash());
    std::optional<Wendax::Analytics::AnalyticsHelper::NumberMap> packs;
    if (_packsForAnalytics) {
        packs.emplace();
        for (const auto& [type, count] : *_packsForAnalytics) packs->emplace_back(InventoryPackTypeInfo::Name(type), count);
    }
    auto* stage = Stage();
    const std::string location = stage ? stage->GetLocationForAnalytics(GetGameObject().Name()) : GetGameObject().Name();
    Wendax::Analytics::AnalyticsHelper::TrackItemUsed(selected->AnalyticsName(), location, _catalogSizeForAnalytics, packs);
}

void RedecorWall::EndPreview() {
    // Two passes undo the preview. The first restores the previewed column, finished tiles
    // included. The second restores the look and overlay of unfinished paintable tiles in the
    // whole wall. Tiles without a remembered material keep their current one.
    if (_previewColumnIdx >= 0)
        for (std::size_t i = 0; i < _wallTiles.size(); ++i) {
            if (_wallTiles[i].columnIndex != _previewColumnIdx) continue;
            if (auto* item = _wallTiles[i].placeholder.Get(); item && _wallTiles[i].materialBeforeOpenPanel)
                item->ApplyMaterial(_wallTiles[i].materialBeforeOpenPanel);
            if (auto* paint = PaintTileAt(i)) paint->GetGameObject().SetActive(!_wallTiles[i].hardToPaint);
        }
    _previewColumnIdx = -1;
    for (std::size_t i = 0; i < _wallTiles.size(); ++i) {
        if (_wallTiles[i].hardToPaint || Tiles[i].Object) continue;
        if (auto* item = _wallTiles[i].placeholder.Get(); item && _wallTiles[i].materialBeforeOpenPanel)
            item->ApplyMaterial(_wallTiles[i].materialBeforeOpenPanel);
        if (auto* paint = PaintTileAt(i)) paint->GetGameObject().SetActive(true);
    }
}

void RedecorWall::OnCloseUIPanel() {
    HideTutorialAndRememberActionTime();
    PanelOpenedFlag() = false;
    EndPreview();
    // The edit ended while the panel was open (the stage left it): nothing goes on.
    if (!IsEditing()) {
        // EndPreview has just switched overlays back on, so they are hidden again here.
        ShowOverlays(false);
        _purchasedLibraryObject.reset();
        return;
    }
    // Nothing was bought and no box can paint, so the edit has nothing to go on with and ends.
    if (!_purchasedLibraryObject && NoMoreMaterialBoxes()) {
        ForceExit();
        return;
    }
    ShowNextButtonIfNeeded();
    // Taken out of the member before the edit resumes, so that one purchase makes one box.
    const auto chosen = std::move(_purchasedLibraryObject);
    _purchasedLibraryObject.reset();
    StartOrContinueWallEdit(chosen);
}

std::int32_t RedecorWall::FindBestPreviewCollumn() const {
    auto* level = Level::Current();
    auto* roomCamera = level ? level->GetRoomCamera() : nullptr;
    const auto* camera = roomCamera ? roomCamera->GetComponent<Platform::Camera>() : nullptr;
    std::int32_t best = -1;
    float bestDistance = 0.0f;
    for (std::size_t c = 0; c < _builtColumns.size(); ++c) {
        const auto& column = _builtColumns[c];
        if (column.size() <= PreviewColumnMinTiles) continue;
        const bool hard = std::any_of(_wallTiles.begin(), _wallTiles.end(), [&](const WallTile& tile) {
            return tile.columnIndex == static_cast<std::int32_t>(c) && tile.hardToPaint;
        });
        if (hard) continue;
        float distance = 0.0f;
        if (camera && camera->PixelWidth() > 0)
            distance = std::fabs(camera->WorldToScreenPoint(At(column.front())).x / static_cast<float>(camera->PixelWidth()) - 0.5f);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<std::int32_t>(c);
            bestDistance = distance;
        }
    }
    return best;
}

// --- finished tiles ---

void RedecorWall::OnWallTileStateChange(WallBrushTile& tile, MaterialBox* box) {
    if (!box || !box->LibraryObject) return;
    HideTutorialAndRememberActionTime();
    const auto index = static_cast<std::size_t>(tile.Index());
    if (index >= _wallTiles.size()) return;
    auto& entry = *box->LibraryObject;
    SetTileObject(Tiles[index], entry);
    auto* feedbacks = FeedbacksLibrary::Instance();
    // Wallpaper goes by the column: finishing one tile completes the others, hard ones included,
    // and calls OnTileIsDone once for each. The entries are recorded at once, but the material
    // follows when the plank animation ends.
    if (box->IsWallpaperBox()) {
        const auto column = _wallTiles[index].columnIndex;
        for (std::size_t i = 0; i < _wallTiles.size(); ++i) {
            if (_wallTiles[i].columnIndex != column) continue;
            if (auto* paint = PaintTileAt(i)) paint->CompleteTile(box->PaintColorMaterial, &entry, false);
            box->OnTileIsDone();
            SetTileObject(Tiles[i], entry);
        }
        const Platform::ObjectRef<RedecorWall> self(*this);
        const auto material = box->PaintColorMaterial;
        auto* plank = column >= 0 && static_cast<std::size_t>(column) < _wallpaperAnimations.size() ? _wallpaperAnimations[static_cast<std::size_t>(column)].Get() : nullptr;
        PlayWallpaperAnimation(plank, material, [self, column, material] {
            auto* wall = self.Get();
            if (!wall) return;
            for (auto& wallTile : wall->_wallTiles)
                if (auto* item = wallTile.placeholder.Get(); item && wallTile.columnIndex == column && material) item->ApplyMaterial(material);
            // Runs after the column has its material, because hard tiles copy the current material
            // of their nearest neighbour.
            wall->AutocompleteHardToPaintTiles();
        });
        if (auto* feedback = feedbacks ? feedbacks->Wallpapers() : nullptr) feedback->Play(nullptr, true);
    } else {
        // Paint takes effect immediately, and the tile must be recoloured before the hard tiles
        // copy it.
        if (auto* item = _wallTiles[index].placeholder.Get(); item && box->PaintColorMaterial) item->ApplyMaterial(box->PaintColorMaterial);
        box->OnTileIsDone();
        AutocompleteHardToPaintTiles();
        if (auto* feedback = feedbacks ? feedbacks->PaintBrush() : nullptr) feedback->Play(nullptr, true);
    }
    // A used-up box disappears and the next one is selected. The catalogue opens by itself only if
    // tiles remain and no active box can paint them.
    if (box->CurrentCapacity < 1) {
        if (auto* fx = FXManager::Instance()) fx->PlayEffect(box->GetTransform().Position(), FXType::Poof);
        box->Hide();
        AutoselectNextBox(box);
        if (!IsCompleted() && NoMoreMaterialBoxes()) OpenUIPanel();
    }
    ShowNextButtonIfNeeded();
    // Saved after tiles and box have changed, so the record holds the new entries and the
    // remaining capacity before the stage and the listeners are told.
    SaveToSaveData();
    if (auto* stage = Stage()) stage->SelectionBudgetChanged();
    RaiseOnProgressChangedEvent();
}

// Shows a column's plank in the wallpaper, runs its clip and then calls onComplete. Without a
// plank, animation or clip onComplete runs immediately, so the column still gets its wallpaper.
void RedecorWall::PlayWallpaperAnimation(Platform::GameObject* plank, const std::shared_ptr<Platform::Material>& material,
                                         std::function<void()> onComplete) {
    auto* animation = plank ? plank->GetComponent<Platform::Animation>() : nullptr;
    const auto& feedback = RedecorFeedbacks::Instance();
    const auto* state = animation ? animation->GetState(feedback.WallAnimation) : nullptr;
    if (!state) {
        if (plank) Platform::Console::LogError("The wall plank of " + GetGameObject().Name() + " has no clip '" + feedback.WallAnimation + "'.");
        if (onComplete) onComplete();
        return;
    }
    plank->SetActive(true);
    if (auto* renderer = plank->GetComponentInChildren<Platform::MeshRenderer>(true); renderer && material) renderer->SetSharedMaterial(material);
    const Platform::AnimationClip clip{state->Name(), state->Length(), state->GetWrapMode()};
    animation->Play(clip, 0, feedback.WallAnimationSpeed);
    const Platform::ObjectRef<Platform::GameObject> ref(plank);
    // onComplete comes before the plank is hidden, so the tiles already wear the wallpaper when it
    // disappears. The separate id lets ForceExit complete running planks while it kills the wall's
    // other timers.
    Platform::Tweening::Tweens::DelayedCall(Platform::Animation::Duration(clip, feedback.WallAnimationSpeed), [ref, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (auto* done = ref.Get()) done->SetActive(false);
    }).SetId(PlankTweens());
}

// Compares squared distances, which keeps the order without a square root; on a tie the lower
// index wins. The result is empty for an invalid index, a destroyed tile or a wall with no
// paintable tile.
std::optional<std::size_t> RedecorWall::GetClosestNotHardTile(std::size_t tile) const {
    const auto* from = tile < _wallTiles.size() ? _wallTiles[tile].placeholder.Get() : nullptr;
    if (!from) return std::nullopt;
    std::optional<std::size_t> nearest;
    float best = 0.0f;
    for (std::size_t n = 0; n < _wallTiles.size(); ++n) {
        const auto* normal = _wallTiles[n].placeholder.Get();
        if (_wallTiles[n].hardToPaint || !normal) continue;
        const auto d = At(normal) - At(from);
        const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!nearest || squared < best) {
            nearest = n;
            best = squared;
        }
    }
    return nearest;
}

// Gives each hard tile the entry and current material of its nearest paintable tile. If that
// neighbour has no entry yet, the hard tile is passed over and can be filled by a later call, once
// more tiles are finished.
void RedecorWall::AutocompleteHardToPaintTiles() {
    for (std::size_t h = 0; h < _wallTiles.size(); ++h) {
        if (!_wallTiles[h].hardToPaint) continue;
        const auto nearest = GetClosestNotHardTile(h);
        if (!nearest || !Tiles[*nearest].Object) continue;
        auto* source = _wallTiles[*nearest].placeholder.Get();
        const auto material = source ? source->CurrentMaterial() : nullptr;
        ApplyToTile(h, *Tiles[*nearest].Object, material);
        if (auto* paint = PaintTileAt(h)) {
            const auto* box = SelectedBox();
            paint->CompleteTile(material, box && box->LibraryObject ? box->LibraryObject.get() : Tiles[*nearest].Object, false);
        }
    }
}

// --- Next and the end of the edit ---

void RedecorWall::HideOutlines() {
    for (auto& tile : _wallTiles)
        if (tile.outline) tile.outline->Hide();
}

void RedecorWall::FinishEdit() {
    // Comes first so that running planks finish and put their wallpaper on before completion is
    // announced.
    ForceExit();
    AutoSellMaterialBoxes();
    RaiseOnCompleted();
}

// With no tile left it offers Next. Otherwise Next is hidden, and once only a few tiles remain the
// unfinished ones are outlined.
void RedecorWall::ShowNextButtonIfNeeded() {
    const auto left = UnfinishedTilesCount();
    auto* hud = LevelHud();
    if (left == 0) {
        HideOutlines();
        // Leftover boxes are sold as soon as the wall is finished for the first time. If it was
        // complete before the edit they stay for repainting until Next is pressed.
        if (LevelUsesSelectorFrom3() && !_wasCompletedBeforeEdit) AutoSellMaterialBoxes();
        if (hud) {
            const Platform::ObjectRef<RedecorWall> self(*this);
            hud->ShowNextButton([self] {
                if (auto* wall = self.Get()) wall->FinishEdit();
            });
        }
        return;
    }
    if (left <= OutlinedTilesLeft) {
        // Everything is hidden first, so a tile finished since the last call loses its outline.
        HideOutlines();
        for (std::size_t i = 0; i < _wallTiles.size(); ++i)
            if (!_wallTiles[i].hardToPaint && !Tiles[i].Object && _wallTiles[i].outline) _wallTiles[i].outline->Show();
    }
    if (hud) hud->HideNextButton();
}

void RedecorWall::ForceExit() {
    if (_wallTiles.empty()) {
        ObjectWithPinAndV3Selector::ForceExit();
        return;
    }
    // A plank still running ends as it would have: its column takes the wallpaper and it goes away.
    Platform::Tweening::Tweens::Complete(PlankTweens());
    // Drops pending box picks and hints outright: unlike the planks, they have nothing that must
    // still happen.
    Platform::Tweening::Tweens::Kill(this);
    ShowOverlays(false);
    HideOutlines();
    // Only the models put away by HideFurniture are shown again, and those destroyed in the
    // meantime are skipped.
    for (auto& ref : _hiddenModels)
        if (auto* model = ref.Get()) model->GetGameObject().SetActive(true);
    _hiddenModels.clear();
    if (auto* hud = LevelHud()) hud->HideOpenRedecorCatalogButton();
    if (auto* box = SelectedBox()) box->Deselect();
    _painting = false;
    if (auto* tutorials = GameFlowLinks::Tutorials(); tutorials && _tutorialVisible) tutorials->HideAll();
    _tutorialVisible = false;
    // Raised last, when overlays, outlines and furniture are already back in order, and only if an
    // edit was running.
    if (IsEditing()) RaiseOnEndEdit();
}

void RedecorWall::AutoSellMaterialBoxes() {
    // Boxes that are not active in the hierarchy are passed over. The save afterwards records the
    // boxes as the sale left them.
    for (auto& ref : _paintBoxes)
        if (auto* box = ref.Get(); box && box->GetGameObject().ActiveInHierarchy()) box->Sell();
    SaveToSaveData();
}

// --- hints ---

Platform::Vector3 RedecorWall::HintPosition(bool wallpaper) const {
    // A wallpaper hint points at the middle of the column a preview would use: of 4 tiles that is
    // index 2, the third from the bottom. A paint hint points at the average of the tile
    // positions. The zero vector tells the caller that no place was found.
    if (wallpaper) {
        const auto column = FindBestPreviewCollumn();
        if (column < 0) return {};
        const auto& tiles = _builtColumns[static_cast<std::size_t>(column)];
        return At(tiles[tiles.size() / 2]);
    }
    Platform::Vector3 sum;
    std::size_t count = 0;
    for (const auto& tile : _wallTiles)
        if (const auto* item = tile.placeholder.Get()) {
            sum = sum + At(item);
            ++count;
        }
    return count ? sum * (1.0f / static_cast<float>(count)) : Platform::Vector3{};
}

// Shows a hint after a time without action. force skips only that wait: a selected box, a running
// edit, a closed panel and unfinished tiles are still required.
void RedecorWall::ShowTutorialIfNeeded(bool force) {
    auto* box = SelectedBox();
    if (_tutorialVisible || !box || PanelOpenedFlag() || IsCompleted() || !IsEditing() || _wallTiles.empty()) return;
    const float wait = _tutorialsShownCount < FirstHintsCount ? FirstHintsDelay : LaterHintsDelay;
    if (!force && GameTime() - _lastActionTime < wait) return;
    auto* tutorials = GameFlowLinks::Tutorials();
    if (!tutorials) return;
    tutorials->HideAll();
    // With nothing left to paint with, the hint goes to the catalogue button. If it cannot be
    // shown there, it is not counted either.
    if (NoMoreMaterialBoxes()) {
        if (!ShowHintOnCatalogueButton()) return;
    } else {
        const bool wallpaper = box->IsWallpaperBox();
        const auto at = HintPosition(wallpaper);
        if (at.x * at.x + at.y * at.y + at.z * at.z == 0.0f) return;
        if (wallpaper) {
            tutorials->ShowClickHandAtWorld(at, {}, 0.0f);
        } else {
            // The anchor is made once and moved for later hints, since the rub hand is given a
            // transform and not a position.
            if (!_hintAnchor) {
                auto& anchor = GetGameObject().CreateChild("paint_hint");
                _hintAnchor = &anchor;
            }
            _hintAnchor->GetTransform().SetPosition(at);
            tutorials->ShowRubHand(&_hintAnchor->GetTransform(), {}, 0.0f);
        }
    }
    _tutorialVisible = true;
    ++_tutorialsShownCount;
}

// Restarts the idle time that ShowTutorialIfNeeded measures. HideAll is called only if this wall
// has a hint up, so hints shown by others stay.
void RedecorWall::HideTutorialAndRememberActionTime() {
    if (auto* tutorials = GameFlowLinks::Tutorials(); tutorials && _tutorialVisible) tutorials->HideAll();
    _tutorialVisible = false;
    _lastActionTime = GameTime();
}

// --- automatic completion ---

void RedecorWall::AutoComplete(Platform::KeyCode key) {
    if (_wallTiles.empty()) {
        ObjectWithPinAndV3Selector::AutoComplete(key);
        return;
    }
    RedecorLibraryObject* chosen = nullptr;
    // Alpha1 gives 0 and picks the first variant. A key outside the offered range draws one at
    // random: with 2 variants a digit of 2 is already too high.
    const int digit = static_cast<int>(key) - static_cast<int>(Platform::KeyCode::Alpha1);
    if (LevelUsesSelectorFrom3() && !_variants.empty()) {
        const auto count = std::min<std::size_t>(_variants.size(), 3);
        const auto pick = digit >= 0 && static_cast<std::size_t>(digit) < count
                              ? static_cast<std::size_t>(digit)
                              : static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(count)));
        chosen = _variants[pick].get();
    } else {
        // Without variants the wall goes on with the entry of its first active box.
        for (const auto& ref : _paintBoxes)
            if (auto* box = ref.Get(); box && box->GetGameObject().ActiveInHierarchy()) {
                chosen = box->LibraryObject.get();
                break;
            }
    }
    // The last choice, for a wall without variants and boxes or with an empty variant slot, is a
    // random downloaded wall entry. An exception is logged and leaves the wall unchanged.
    if (!chosen) try {
            if (auto* library = RedecorLibrary::Instance()) chosen = library->GetRandomDownloadedObject(RedecorCategoryType::Wall);
        } catch (const std::exception& error) {
            Platform::Console::LogError("The wall " + GetGameObject().Name() + " cannot complete itself: " + error.what());
            return;
        }
    if (!chosen) {
        Platform::Console::LogError("The wall " + GetGameObject().Name() + " cannot complete itself: no wall entry is downloaded.");
        return;
    }
    ApplyLibraryObject(chosen);
    SaveToSaveData();
    AutoSellMaterialBoxes();
    // In this mode the edit stays open with Next showing, and completion is announced by
    // FinishEdit when the player presses it.
    if (InEditPinMode()) {
        ShowNextButtonIfNeeded();
        return;
    }
    if (IsEditing()) ForceExit();
    RaiseOnCompleted();
}

// --- design data ---

RedecorSurfaceTiles::Entries RedecorWall::GetAllTilesObjects() const {
    RedecorSurfaceTiles::Entries perTile;
    perTile.reserve(Tiles.size());
    for (const auto& tile : Tiles) perTile.push_back(tile.Object);
    return RedecorSurfaceTiles::Collapse(perTile);
}

void RedecorWall::ApplyAllTiles(const std::vector<std::int32_t>& guidHashes) {
    // The reverse of GetAllTilesObjects: a single hash spreads over the whole wall. Tiles whose
    // entry resolves to null are left as they are.
    const auto resolved = RedecorSurfaceTiles::Resolve(guidHashes, Tiles.size(), _categoryType);
    for (std::size_t i = 0; i < Tiles.size(); ++i) ApplyObjectToTile(i, resolved[i]);
}

// --- the level-start look ---

const std::vector<RedecorWall::Column>& RedecorWall::WallsColumns() {
    // Prefers the built columns. Before they exist the tiles are collected once, with true passed
    // to the search, and that result is kept, so tiles added later are not seen.
    if (!_builtColumns.empty()) return _builtColumns;
    if (!_wallsColumns) _wallsColumns = CollectWallsCollumns(GetGameObject().GetComponentsInChildren<RedecorMaterial>(true));
    return *_wallsColumns;
}

void RedecorWall::ApplyLevelStartLibraryObject(LibraryObject& object) {
    // The guid is kept even when the material cannot be loaded.
    _levelStartGuid = object.GuidString();
    auto* library = RecycleLibrary::Instance();
    auto material = library ? library->LoadMaterial(object) : nullptr;
    if (!material) return;
    // Both the remembered start look and the visible tiles change, but Tiles does not, so this
    // never counts as progress.
    for (auto& tile : _wallTiles) tile.levelStartMaterial = material;
    for (const auto& column : WallsColumns())
        for (auto* tile : column) tile->ApplyMaterial(material);
}

// --- the save ---

const HashedString& RedecorWall::ID() const {
    // Computed once from the object's path and then kept. Its hash is the key of the wall's save
    // record, so an object with a different path no longer finds its earlier record.
    if (!_id) _id.emplace(Utils::GetObjectPath<Level>(GetGameObject()));
    return *_id;
}

// Writes tiles, boxes and variants into the level's save data, and does nothing without a stage, a
// level or a save.
void RedecorWall::SaveToSaveData() {
    auto* stage = Stage();
    auto* level = stage ? stage->GetLevel() : nullptr;
    auto* save = level ? level->GetSaveData(*this) : nullptr;
    if (!save) return;
    if (!_hasWallData || _wallData.NeedToRecreateData()) _wallData = RedecorWallData();
    _hasWallData = true;
    _wallData.IsCompleted = IsCompleted();
    // The list only grows at this step, and a tile without an entry keeps what was stored for it.
    if (_wallData.Tiles.size() < Tiles.size()) _wallData.Tiles.resize(Tiles.size());
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        if (Tiles[i].Object) _wallData.Tiles[i] = Tiles[i].Object->GuidString();
    const auto entries = GetAllTilesObjects();
    // A finished wall in one entry is stored as one guid: 12 equal tiles shrink to 1, and
    // TryLoadFromSaveData spreads it again. An unfinished wall keeps its full list, as a single
    // guid would not tell which tiles are done.
    if (_wallData.IsCompleted && entries.size() == 1 && !Tiles.empty()) _wallData.Tiles.resize(1);
    std::vector<MaterialBoxState> boxes;
    for (const auto& ref : _paintBoxes) {
        auto* box = ref.Get();
        MaterialBoxState state;
        // A destroyed box still adds a default state, so there is one state per list entry.
        if (box) {
            state.guid = box->LibraryObject ? box->LibraryObject->GuidString() : std::string();
            state.capacity = box->CurrentCapacity;
            state.position = box->GetTransform().Position();
        }
        boxes.push_back(std::move(state));
    }
    _wallData.SaveBoxes(boxes);
    SaveVariants(_wallData);
    save->PlayData.WallsOrFloors[ID().HashCode()] = _wallData;
    if (stage->IsHouseLevel() && _wallData.IsCompleted) save->RemoveCompletedWallData(ID().HashCode());
}

bool RedecorWall::TryLoadFromSaveData() {
    auto* stage = Stage();
    auto* level = stage ? stage->GetLevel() : nullptr;
    auto* save = level ? level->GetSaveData(*this) : nullptr;
    const auto* record = save ? save->PlayData.WallsOrFloors.TryGetValue(ID().HashCode()) : nullptr;
    if (!record) return false;
    _wallData = *record;
    _hasWallData = true;
    // A record with neither tiles nor boxes is reported as nothing to load, though it stays in
    // _wallData.
    if (_wallData.Tiles.empty() && _wallData.Boxes.empty()) return false;
    LoadVariants(_wallData);
    // Restored boxes are hidden until an edit shows those with capacity left. A box whose entry
    // cannot be found is skipped.
    for (const auto& saved : _wallData.Boxes) {
        auto object = SavedObject(saved.Guid());
        if (!object) continue;
        auto* box = CreateNewPaintBox(object->shared_from_this());
        if (!box) continue;
        box->CurrentCapacity = saved.Capacity();
        box->EndlessBox = true;
        box->RestoreSavedPosition(saved.Position());
        _paintBoxes.emplace_back(box);
        box->Hide();
    }
    const auto& entries = _wallData.Tiles;
    // This is the short form written by SaveToSaveData, one guid for the whole wall.
    if (_wallData.IsCompleted && entries.size() == 1) {
        auto* object = SavedObject(entries.front());
        for (std::size_t i = 0; i < Tiles.size(); ++i) ApplyObjectToTile(i, object);
    } else {
        for (std::size_t i = 0; i < std::min(entries.size(), Tiles.size()); ++i)
            if (!entries[i].empty()) ApplyObjectToTile(i, SavedObject(entries[i]));
    }
    // A finished wall with fewer saved entries than tiles is filled up from the first tile: with
    // 10 entries and 12 tiles, tiles 10 and 11 take the entry of tile 0.
    if (_wallData.IsCompleted && entries.size() < Tiles.size() && !Tiles.empty()) {
        const auto* first = Tiles.front().Object;
        for (std::size_t i = entries.size(); i < Tiles.size(); ++i) ApplyObjectToTile(i, first);
    }
    return true;
}

// --- the replay ---

void RedecorWall::PrepareForReplay() {
    // One slot per tile, null for a destroyed one, so that the indices match _wallTiles. The final
    // look is stored before the start look replaces it on the wall.
    _finalReplayMaterials.assign(_wallTiles.size(), nullptr);
    for (std::size_t i = 0; i < _wallTiles.size(); ++i) {
        auto* item = _wallTiles[i].placeholder.Get();
        if (!item) continue;
        _finalReplayMaterials[i] = item->CurrentMaterial();
        if (_wallTiles[i].levelStartMaterial) item->ApplyMaterial(_wallTiles[i].levelStartMaterial);
    }
}

std::function<bool()> RedecorWall::Replay() {
    // The steps: each wallpapered column's plank (one a frame), then each column's painted tiles.
    std::vector<std::function<void()>> steps;
    const Platform::ObjectRef<RedecorWall> self(*this);
    const auto finalLook = [self](std::size_t i) -> std::shared_ptr<Platform::Material> {
        auto* wall = self.Get();
        return wall && i < wall->_finalReplayMaterials.size() ? wall->_finalReplayMaterials[i] : nullptr;
    };
    // Row 0 stands for its column, so a wallpapered column gives one plank step. The final
    // materials are tested already here, which is why PrepareForReplay has to run first: without
    // its list no plank step would be made.
    for (std::size_t i = 0; i < _wallTiles.size(); ++i) {
        const auto* object = Tiles[i].Object;
        const auto column = _wallTiles[i].columnIndex;
        if (!object || !object->IsWallpaper() || _wallTiles[i].rowIndex != 0 || !finalLook(i)) continue;
        if (static_cast<std::size_t>(column) >= _wallpaperAnimations.size() || !_wallpaperAnimations[static_cast<std::size_t>(column)]) continue;
        // Steps run later, one by one, so each looks the wall up again and does nothing once it is
        // gone.
        steps.push_back([self, i, column, finalLook] {
            auto* wall = self.Get();
            if (!wall) return;
            const auto material = finalLook(i);
            wall->PlayWallpaperAnimation(wall->_wallpaperAnimations[static_cast<std::size_t>(column)].Get(), material, [self, column, material] {
                if (auto* done = self.Get())
                    for (auto& tile : done->_wallTiles)
                        if (auto* item = tile.placeholder.Get(); item && tile.columnIndex == column) item->ApplyMaterial(material);
            });
        });
    }
    // Adds one step per column, including the empty separators, whose steps do nothing.
    // Wallpapered tiles are skipped because their material comes with the plank.
    for (std::size_t c = 0; c < _builtColumns.size(); ++c)
        steps.push_back([self, c, finalLook] {
            auto* wall = self.Get();
            if (!wall) return;
            for (std::size_t i = 0; i < wall->_wallTiles.size(); ++i) {
                const auto* object = wall->Tiles[i].Object;
                if (wall->_wallTiles[i].columnIndex != static_cast<std::int32_t>(c) || (object && object->IsWallpaper())) continue;
                if (auto material = finalLook(i))
                    if (auto* item = wall->_wallTiles[i].placeholder.Get()) item->ApplyMaterial(material);
            }
        });
    // Each call runs one step and tells whether more remain. With 2 plank steps and 6 columns
    // there are 8: the 8th call runs the last step and already returns false, and later calls do
    // nothing.
    return [steps = std::move(steps), next = std::size_t{0}]() mutable {
        if (next >= steps.size()) return false;
        steps[next++]();
        return next < steps.size();
    };
}

}  // namespace Game
