/*
 * Places random stains on the walls and then the floor, recording each one, or rebuilds them from
 * that record when the save is not fresh. Generate marks the excluded tiles, AddStains picks
 * library entries and asks FindTilesForStain for a free block, and AddStain sets the object in
 * place. The set of used tiles is shared by these steps, so it must be cleared before a run and
 * filled before the search; it is what keeps generated stains from overlapping.
 */
#include "gameplay/renovation/generators/Generator_Stains.h"

#include <algorithm>
#include <cmath>

#include "decor/RecycleLibrary.h"
#include "framework/Random.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/WallPlaceholder.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/LevelGenerationData.h"
#include "state/RecycleSettings.h"
#include "state/StainData.h"

namespace Game {

namespace {

// The lifts are added to the height of a wall stain's mean tile position; bottom stains get none.
// The two offsets keep a stain slightly off its surface, so they do not lie in one plane.
constexpr float TopStainLift = 3.0f;
constexpr float StainLift = 1.0f;
constexpr float WallOffset = 0.001f;
constexpr float FloorOffset = 0.01f;

template <class Mark>
bool LeftOutOfCompletion(const RedecorMaterial& tile) {
    const auto* mark = tile.GetComponent<Mark>();
    return mark && mark->DoNotCountForCompletion;
}

}  // namespace

void Generator_Stains::Generate() {
    if (!HasTask(RenovationTaskType::Stains)) {
        Deactivate(Stage().GetLevelObjects<RemovableStain>());
        return;
    }
    // Stains already in the stage stop both drawing and replay, and the record is left as it is.
    if (!Stage().GetLevelObjects<RemovableStain>().empty()) return;
    _usedTiles.clear();
    if (auto* wall = Stage().GetLevelObject<RedecorWall>(); wall && !wall->WallsColumns().empty()) {
        for (const auto& column : wall->WallsColumns())
            for (auto* tile : column)
                if (LeftOutOfCompletion<WallPlaceholder>(*tile)) _usedTiles.insert(tile);
        AddStains({&wall->WallsColumns(), IdHash(*wall), "Stain_Wall", Recycling().GetWallStainsCount(), true});
    }
    if (auto* floor = Stage().GetLevelObject<RedecorFloor>(); floor && !floor->FloorGrid().empty()) {
        for (const auto& column : floor->FloorGrid())
            for (auto* tile : column)
                if (LeftOutOfCompletion<FloorPlaceholder>(*tile)) _usedTiles.insert(tile);
        AddStains({&floor->FloorGrid(), IdHash(*floor), "Stain_Floor", Recycling().GetFloorStainsCount(), false});
    }
}

void Generator_Stains::AddStains(const Surface& surface) {
    auto* library = RecycleLibrary::Instance();
    // A save that is not fresh is never drawn for, even if it has no entry for this surface.
    if (!GenSave().FreshStart) {
        if (const auto* stored = GenSave().Stains.TryGetValue(surface.key)) Replay(*stored);
        return;
    }
    // The entry is created even when no stain follows, and cleared so that a repeated fresh run
    // does not append to old data.
    auto& stored = GenSave().Stains[surface.key];
    stored.clear();
    if (surface.count < 1 || !library) return;
    auto* category = library->GetStainCategory();
    auto candidates = category ? category->GetObjectsWithTag(surface.tag) : PlainLibraryCategory::List{};
    for (std::int32_t i = 0; i < surface.count; ++i) {
        if (candidates.empty()) {
            Platform::Console::LogError("Generator_Stains: the recycle library has too few '" + std::string(surface.tag) + "' stains for " +
                                        std::to_string(surface.count) + "; " + std::to_string(i) + " placed.");
            return;
        }
        const auto pick = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(candidates.size())));
        auto entry = candidates[pick];
        // Drawing without putting back means an entry is used at most once per surface; when the
        // tagged ones run out, the loop logs it and stops.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        auto* object = library->InstantiateSceneObject(*entry);
        auto* stain = object ? object->GetComponent<RemovableStain>() : nullptr;
        if (!stain) {
            if (object) Platform::Object::Destroy(object);
            continue;
        }
        const auto* collider = stain->Collider();
        const auto size = collider ? collider->Bounds().size() : Platform::Vector3();
        // Sizes are rounded up to whole tiles: 2.5 tiles wide and 0.3 high asks for 3 by 1. The
        // larger of x and z serves as the width, and a stain without a collider takes a single
        // tile.
        const std::pair<int, int> tiles{std::max(1, static_cast<int>(std::ceil(std::max(size.x, size.z) / TileSize))),
                                        std::max(1, static_cast<int>(std::ceil(size.y / TileSize)))};
        const bool top = surface.wall && entry->HasTag("Stain_Top");
        const bool bottom = surface.wall && entry->HasTag("Stain_Bottom");
        const auto chosen = FindTilesForStain(*surface.grid, tiles, top, bottom);
        // With no free block the object is destroyed and nothing is recorded, so a replay will not
        // look for it.
        if (chosen.empty()) {
            Platform::Object::Destroy(object);
            continue;
        }
        Platform::Vector3 pos;
        for (auto* tile : chosen) pos += tile->GetTransform().Position();
        // The mean of the tile positions centres the stain on its block: tiles at x 1 and 2 put it
        // at 1.5.
        pos = pos / static_cast<float>(chosen.size());
        StainOrientation orientation = StainOrientation::Floor;
        if (surface.wall) {
            pos.y += top ? TopStainLift : bottom ? 0.0f : StainLift;
            orientation = chosen.front()->IsDefaultRotated() ? StainOrientation::Wall_ZY : StainOrientation::Wall_XY;
        }
        AddStain(*stain, pos, orientation);
        StainData data;
        data.SetName(object->Name());
        data.SetGuid(entry->GuidString());
        data.SetOrientation(static_cast<std::int32_t>(orientation));
        const auto& t = object->GetTransform();
        // Read after AddStain, so the record includes the offset from the surface and Replay can
        // set the position as stored, without adding it again.
        data.Placement().Set(t.Position(), t.Rotation(), t.LocalScale());
        stored.push_back(std::move(data));
    }
}

std::vector<std::vector<RedecorMaterial*>> Generator_Stains::FindAllPossiblePlacesForStain(const Grid& grid, std::pair<int, int> size,
                                                                                           bool top, bool bottom) const {
    const auto [w, h] = size;
    std::vector<std::vector<RedecorMaterial*>> places;
    // Gives null beyond the grid, for a negative index and for a used tile; the row check is made
    // per column, so columns may differ in length.
    const auto tileAt = [&](int c, int r) -> RedecorMaterial* {
        if (c < 0 || r < 0 || c >= static_cast<int>(grid.size()) || r >= static_cast<int>(grid[static_cast<std::size_t>(c)].size()))
            return nullptr;
        RedecorMaterial* tile = grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        return _usedTiles.contains(tile) ? nullptr : tile;
    };
    for (int c = 0; c < static_cast<int>(grid.size()); ++c) {
        const int n = static_cast<int>(grid[static_cast<std::size_t>(c)].size());
        // For a top stain 2 tiles high in a column of 4 the search starts at row 2, the only start
        // that still fits. A stain taller than the column gives a negative row, which tileAt
        // rejects.
        const int first = top ? n - h : 0;
        const int last = bottom ? h - 1 : n - 1;
        for (int r = first; r <= last; ++r) {
            std::vector<RedecorMaterial*> place;
            // The inner break leaves only one column, so this size check stops the block. With
            // height 2, a first column yielding one tile fails the test 1 == 2 and no second
            // column is tried.
            for (int dc = 0; dc < w && place.size() == static_cast<std::size_t>(dc * h); ++dc)
                for (int dr = 0; dr < h; ++dr) {
                    auto* tile = tileAt(c + dc, r + dr);
                    if (!tile) break;
                    place.push_back(tile);
                }
            if (place.size() == static_cast<std::size_t>(w * h)) places.push_back(std::move(place));
        }
    }
    return places;
}

std::vector<RedecorMaterial*> Generator_Stains::FindTilesForStain(const Grid& grid, std::pair<int, int> size, bool top, bool bottom) {
    auto places = FindAllPossiblePlacesForStain(grid, size, top, bottom);
    if (places.empty()) return {};
    auto& chosen = places[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(places.size())))];
    // The tiles are reserved before the move below, which empties the chosen list.
    _usedTiles.insert(chosen.begin(), chosen.end());
    return std::move(chosen);
}

void Generator_Stains::AddStain(RemovableStain& stain, Platform::Vector3 pos, StainOrientation orientation) {
    auto& t = stain.GetTransform();
    // Parenting comes first because the world position set afterwards would otherwise be shifted
    // by the new parent.
    t.SetParent(&Stage().GetTransform(), false);
    switch (orientation) {
        // Only the position is set here, so the stain keeps the rotation it came with; the other
        // two orientations replace it.
        case StainOrientation::Wall_ZY: t.SetPosition(pos + Platform::Vector3(-WallOffset, 0, 0)); break;
        case StainOrientation::Wall_XY:
            t.SetPositionAndRotation(pos + Platform::Vector3(0, 0, -WallOffset), Platform::Quaternion::identity);
            break;
        case StainOrientation::Floor:
            t.SetPositionAndRotation(pos + Platform::Vector3(0, FloorOffset, 0), Platform::Quaternion::Euler(90.0f, 90.0f, 0.0f));
            break;
        default: break;
    }
    stain.Orientation = orientation;
}

void Generator_Stains::Replay(const std::vector<StainData>& stains) {
    for (const auto& data : stains) {
        // The recorded name is given back to the object, since RemovableStain::ID is built from
        // the object's path and the saved progress is found by it. An entry whose object cannot be
        // made is skipped and stays in the record.
        auto* stain = RecycleLibrary::CreateRecycleObject<RemovableStain>(data.Guid(), &Stage().GetTransform(), data.Name());
        if (!stain) continue;
        auto& t = stain->GetTransform();
        t.SetPositionAndRotation(data.Placement().Position(), Platform::Quaternion::Euler(data.Placement().Rotation()));
        t.SetLocalScale(data.Placement().Scale());
        stain->Orientation = static_cast<StainOrientation>(data.Orientation());
    }
}

}  // namespace Game
