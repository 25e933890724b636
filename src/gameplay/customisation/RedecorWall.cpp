#include "gameplay/customisation/RedecorWall.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "decor/RedecorController.h"
#include "decor/RecycleLibrary.h"
#include "decor/RedecorLibrary.h"
#include "game/GameManager.h"
#include "framework/Random.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "gameplay/customisation/WallPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/core/Console.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

Platform::Vector3 At(const RedecorMaterial* tile) { return tile->GetTransform().Position(); }

/// A new box is picked this long after it was made.
constexpr float SelectNewBoxDelay = 0.5f;

}  // namespace

std::vector<RedecorWall::Column> RedecorWall::CollectWallsCollumns(const std::vector<RedecorMaterial*>& tiles) {
    std::vector<Column> columns;
    for (auto* tile : tiles) {
        if (!tile) continue;
        const auto at = At(tile);
        auto column = std::find_if(columns.begin(), columns.end(), [&](const Column& c) {
            const auto first = At(c.front());
            return std::fabs(first.x - at.x) < SameColumnDistance && std::fabs(first.z - at.z) < SameColumnDistance;
        });
        if (column == columns.end())
            columns.push_back({tile});
        else
            column->push_back(tile);
    }
    for (auto& column : columns)
        std::stable_sort(column.begin(), column.end(), [](const RedecorMaterial* a, const RedecorMaterial* b) { return At(a).y < At(b).y; });
    std::stable_sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) {
        const auto pa = At(a.front());
        const auto pb = At(b.front());
        if (Approximately(pa.z, pb.z)) return pa.x < pb.x;
        return pa.z > pb.z;
    });
    bool alongX = true;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (columns[i].empty() || columns[i - 1].empty()) continue;
        const auto previous = At(columns[i - 1].front());
        const auto current = At(columns[i].front());
        const float across = alongX ? std::fabs(previous.z - current.z) : std::fabs(previous.x - current.x);
        const float along = alongX ? std::fabs(previous.x - current.x) : std::fabs(previous.z - current.z);
        if (across >= SameColumnDistance) {
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(i), Column{});
            alongX = !alongX;
        } else if (along > ColumnGap) {
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(i), Column{});
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            columns[c][r]->TileColumn = static_cast<std::int32_t>(c);
            columns[c][r]->TileRow = static_cast<std::int32_t>(r);
        }
    return columns;
}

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

std::int32_t RedecorWall::PriceOf(const std::vector<std::int32_t>& boughtTilePrices, std::int32_t paintBoxCapacity) {
    if (paintBoxCapacity <= 0) return 0;
    double sum = 0.0;
    for (const auto price : boughtTilePrices) sum += static_cast<float>(price) / static_cast<float>(paintBoxCapacity);
    return static_cast<std::int32_t>(std::nearbyint(sum));
}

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

void RedecorWall::SetTileObject(Tile& tile, const RedecorLibraryObject& entry) {
    tile.Object = &entry;
    if (entry.IsPaint()) tile.Look = TileLook::Paint;
    else if (entry.IsWallpaper()) tile.Look = TileLook::Wallpaper;
}

void RedecorWall::ApplyLibraryObject(RedecorLibraryObject* entry) {
    if (!entry) return;
    for (auto& tile : Tiles) SetTileObject(tile, *entry);
    if (_wallTiles.empty()) return;
    auto* library = RedecorLibrary::Instance();
    const auto material = library ? library->LoadMaterial(*entry) : nullptr;
    for (std::size_t i = 0; i < _wallTiles.size(); ++i) {
        ApplyToTile(i, *entry, material);
        if (auto* paint = PaintTileAt(i)) paint->CompleteTile(material, entry, false);
    }
}

// --- the built wall ---

void RedecorWall::BuildWallTiles() {
    if (_built) return;
    _built = true;
    const auto items = GetGameObject().GetComponentsInChildren<RedecorMaterial>(false);
    if (items.empty()) return;
    _builtColumns = CollectWallsCollumns(items);
    std::int32_t rows = 0;
    for (const auto& column : _builtColumns) rows = std::max(rows, static_cast<std::int32_t>(column.size()));
    _maskLayout = WallPaintMask::ForWall(static_cast<std::int32_t>(_builtColumns.size()), rows);
    const auto* settings = GameSettings::NullableInstance();
    _brush = WallBrush({.density = settings ? settings->WallBrushDensity : WallPaintMask::DefaultBrushDensity,
                        .checkpoints = settings ? settings->WallTileCheckpoints : 5});
    Tiles.clear();
    for (std::size_t c = 0; c < _builtColumns.size(); ++c)
        for (std::size_t r = 0; r < _builtColumns[c].size(); ++r) {
            auto* item = _builtColumns[c][r];
            WallTile tile;
            tile.columnIndex = static_cast<std::int32_t>(c);
            tile.rowIndex = static_cast<std::int32_t>(r);
            tile.placeholder = item;
            tile.levelStartMaterial = item->CurrentMaterial();
            const auto* marker = item->GetComponent<WallPlaceholder>();
            tile.hardToPaint = marker && marker->DoNotCountForCompletion;
            auto* paint = item->GetGameObject().GetComponentInChildren<WallBrushTile>(true);
            tile.paintTile = paint;
            if (!marker || !paint)
                Platform::Console::LogError("The wall tile '" + item->GetGameObject().Name() + "' of " + GetGameObject().Name() +
                                            " lacks its WallPlaceholder or WallBrushTile: it cannot be painted.");
            const auto index = _brush.AddTile(_maskLayout.CellOf(tile.columnIndex, tile.rowIndex));
            if (paint) {
                paint->GetGameObject().SetActive(false);
                paint->Init(*this, static_cast<std::int32_t>(index), _maskLayout.CellOf(tile.columnIndex, tile.rowIndex),
                            [this](WallBrushTile& done, MaterialBox* box) { OnWallTileStateChange(done, box); });
            }
            Tiles.push_back({tile.hardToPaint, TileLook::None, nullptr});
            _wallTiles.push_back(std::move(tile));
        }
}

WallBrushTile* RedecorWall::PaintTileAt(std::size_t index) const { return index < _wallTiles.size() ? _wallTiles[index].paintTile.Get() : nullptr; }

std::int32_t RedecorWall::ImportantTilesCount() const {
    return static_cast<std::int32_t>(std::count_if(Tiles.begin(), Tiles.end(), [](const Tile& tile) { return !tile.HardToPaint; }));
}

std::int32_t RedecorWall::CompletedTilesCount() const {
    return static_cast<std::int32_t>(std::count_if(Tiles.begin(), Tiles.end(), [](const Tile& tile) { return !tile.HardToPaint && tile.Object; }));
}

std::int32_t RedecorWall::UnfinishedTilesCount() const { return Tiles.empty() ? 100 : ImportantTilesCount() - CompletedTilesCount(); }

bool RedecorWall::IsCompleted() const { return _wallTiles.empty() ? ObjectWithPinAndV3Selector::IsCompleted() : UnfinishedTilesCount() < 1; }

void RedecorWall::ApplyToTile(std::size_t index, const RedecorLibraryObject& entry, const std::shared_ptr<Platform::Material>& material) {
    if (index >= Tiles.size()) return;
    SetTileObject(Tiles[index], entry);
    if (index < _wallTiles.size())
        if (auto* item = _wallTiles[index].placeholder.Get(); item && material) item->ApplyMaterial(material);
}

void RedecorWall::ShowOverlays(bool show) {
    for (std::size_t i = 0; i < _wallTiles.size(); ++i)
        if (auto* paint = PaintTileAt(i)) paint->GetGameObject().SetActive(show && !_wallTiles[i].hardToPaint);
}

void RedecorWall::RedrawPaintMask() {
    WallBrushTile::ClearPaintTexture();
    for (std::size_t i = 0; i < _wallTiles.size(); ++i)
        if (!Tiles[i].HardToPaint && Tiles[i].Object)
            if (auto* paint = PaintTileAt(i)) paint->DrawCompletedQuad();
}

// --- painting ---

void RedecorWall::OnRunRenovationStage() {
    if (_wallTiles.empty()) return PrepareForStageRun(std::nullopt);
    auto* stage = Stage();
    const bool paint = !stage || stage->HasTask(RenovationTaskType::Wall_Paint);
    PrepareForStageRun(std::string(paint ? "Wall_Paint" : "Wall_Wallpaper"));
}

void RedecorWall::OnObjectChosen(RedecorLibraryObject* chosen) {
    if (!chosen) return;
    if (_wallTiles.empty()) {
        ApplyLibraryObject(chosen);
        Complete();
        return;
    }
    _painting = true;
    RedrawPaintMask();
    ShowOverlays(true);
    if (!CreateNewPaintBox(chosen->shared_from_this())) EndPainting();
}

void RedecorWall::OnSelectorClosed() {
    if (!_painting) ObjectWithPinAndV3Selector::OnSelectorClosed();
}

MaterialBox* RedecorWall::CreateNewPaintBox(const std::shared_ptr<RedecorLibraryObject>& object) {
    if (!object) return nullptr;
    MaterialBox* box = object->IsWallpaper() ? static_cast<MaterialBox*>(WallpaperBox::CreateWallpaperBox(GetTransform()))
                                             : static_cast<MaterialBox*>(PaintBox::CreatePaintBox(GetTransform()));
    if (!box) return nullptr;
    auto* library = RedecorLibrary::Instance();
    auto material = library ? library->LoadMaterial(*object) : nullptr;
    if (!material) {
        Platform::Console::LogError("The wall material '" + object->GuidString() + "' could not be loaded: its box paints white.");
        material = std::make_shared<Platform::Material>(object->GuidString());
        material->SetColor(Platform::Material::PropertyToID("_Color"), Platform::Color::white);
    }
    box->LibraryObject = object;
    box->PaintColorMaterial = material;
    box->SetColorMarkerMaterial(material);
    box->EndlessBox = true;
    _paintBoxes.emplace_back(box);
    const Platform::ObjectRef<RedecorWall> self(*this);
    const Platform::ObjectRef<MaterialBox> made(box);
    box->BoxClick.SubscribeForever([self, made](MaterialBox&) {
        if (auto* wall = self.Get(); wall && wall->IsPainting()) wall->SelectBox(made.Get());
    });
    box->MoveToRandomFloorSnap();
    box->ShowWithAnimation(0.0f);
    Platform::Tweening::Tweens::DelayedCall(SelectNewBoxDelay, [self, made] {
        auto* wall = self.Get();
        if (wall && wall->IsPainting() && made.Get()) wall->SelectBox(made.Get());
    }).SetId(this);
    return box;
}

void RedecorWall::SelectBox(MaterialBox* box) {
    if (auto* old = SelectedBox(); old && old != box) old->Deselect();
    _selectedBox = box;
    if (!box) return;
    box->CapacityOnFinger = box->CurrentCapacity;
    box->Select();
}

void RedecorWall::OnWallTileStateChange(WallBrushTile& tile, MaterialBox* box) {
    if (!box || !box->LibraryObject) return;
    const auto index = static_cast<std::size_t>(tile.Index());
    if (index >= _wallTiles.size()) return;
    const auto& entry = *box->LibraryObject;
    if (entry.IsWallpaper()) {
        for (std::size_t i = 0; i < _wallTiles.size(); ++i) {
            if (_wallTiles[i].columnIndex != _wallTiles[index].columnIndex) continue;
            ApplyToTile(i, entry, box->PaintColorMaterial);
            if (auto* paint = PaintTileAt(i); paint && i != index) paint->CompleteTile(box->PaintColorMaterial, &entry, false);
        }
    } else {
        ApplyToTile(index, entry, box->PaintColorMaterial);
    }
    box->OnTileIsDone();
    RaiseOnProgressChangedEvent();
    if (!IsCompleted()) return;
    AutocompleteHardToPaintTiles();
    EndPainting();
    Complete();
}

void RedecorWall::AutocompleteHardToPaintTiles() {
    for (std::size_t h = 0; h < _wallTiles.size(); ++h) {
        if (!_wallTiles[h].hardToPaint) continue;
        auto* hard = _wallTiles[h].placeholder.Get();
        if (!hard) continue;
        std::optional<std::size_t> nearest;
        float best = 0.0f;
        for (std::size_t n = 0; n < _wallTiles.size(); ++n) {
            auto* normal = _wallTiles[n].placeholder.Get();
            if (_wallTiles[n].hardToPaint || !Tiles[n].Object || !normal) continue;
            const auto d = normal->GetTransform().Position() - hard->GetTransform().Position();
            const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
            if (!nearest || squared < best) {
                nearest = n;
                best = squared;
            }
        }
        if (!nearest) continue;
        auto* source = _wallTiles[*nearest].placeholder.Get();
        const auto material = source->CurrentMaterial();
        ApplyToTile(h, *Tiles[*nearest].Object, material);
        if (auto* paint = PaintTileAt(h)) paint->CompleteTile(material, Tiles[*nearest].Object, false);
    }
}

void RedecorWall::EndPainting() {
    Platform::Tweening::Tweens::Kill(this);
    ShowOverlays(false);
    for (auto& ref : _paintBoxes)
        if (auto* box = ref.Get(); box && box->GetGameObject().ActiveSelf()) box->Sell();
    if (auto* box = SelectedBox()) box->Deselect();
    _selectedBox = nullptr;
    _painting = false;
    if (IsEditing()) RaiseOnEndEdit();
}

void RedecorWall::AutoComplete(Platform::KeyCode key) {
    if (_wallTiles.empty()) {
        ObjectWithPinAndV3Selector::AutoComplete(key);
        return;
    }
    RedecorLibraryObject* chosen = nullptr;
    const int digit = static_cast<int>(key) - static_cast<int>(Platform::KeyCode::Alpha1);
    if (!_variants.empty()) {
        const auto pick = digit >= 0 && digit < 3 && static_cast<std::size_t>(digit) < _variants.size()
                              ? static_cast<std::size_t>(digit)
                              : static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(std::min<std::size_t>(_variants.size(), 3))));
        chosen = _variants[pick].get();
    }
    if (!chosen)
        if (auto* box = SelectedBox()) chosen = box->LibraryObject.get();
    if (!chosen)
        if (auto* library = RedecorLibrary::Instance()) chosen = library->GetRandomDownloadedObject(RedecorCategoryType::Wall);
    if (chosen) ApplyLibraryObject(chosen);
    EndPainting();
    Complete();
}

RedecorSurfaceTiles::Entries RedecorWall::GetAllTilesObjects() const {
    RedecorSurfaceTiles::Entries perTile;
    perTile.reserve(Tiles.size());
    for (const auto& tile : Tiles) perTile.push_back(tile.Object);
    return RedecorSurfaceTiles::Collapse(perTile);
}

void RedecorWall::ApplyAllTiles(const std::vector<std::int32_t>& guidHashes) {
    const auto resolved = RedecorSurfaceTiles::Resolve(guidHashes, Tiles.size(), _categoryType);
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        if (resolved[i]) SetTileObject(Tiles[i], *resolved[i]);
}

const std::vector<RedecorWall::Column>& RedecorWall::WallsColumns() {
    if (!_builtColumns.empty()) return _builtColumns;
    if (!_wallsColumns) _wallsColumns = CollectWallsCollumns(GetGameObject().GetComponentsInChildren<RedecorMaterial>(true));
    return *_wallsColumns;
}

void RedecorWall::ApplyLevelStartLibraryObject(LibraryObject& object) {
    _levelStartGuid = object.GuidString();
    auto* library = RecycleLibrary::Instance();
    auto material = library ? library->LoadMaterial(object) : nullptr;
    if (!material) return;
    for (const auto& column : WallsColumns())
        for (auto* tile : column) tile->ApplyMaterial(material);
}

}  // namespace Game
