/*
 * Decides whether the stage's wall can be edited and gives it a worn look from the record. On a
 * fresh start Generate stores a skin under the wall's path hash, and AddTrashWallpapers adds the
 * piece placements and one wallpaper skin to the same entry. The piece objects are then built from
 * that entry in both cases, so a replay takes the same path as the first draw.
 */
#include "gameplay/renovation/generators/Generator_Walls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "decor/RecycleLibrary.h"
#include "framework/ArrayExtensions.h"
#include "framework/Random.h"
#include "economy/Utils.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/WallPlaceholder.h"
#include "platform/core/Console.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/Generator_WallsData.h"
#include "state/LevelGenerationData.h"
#include "state/RecycleSettings.h"

namespace Game {

namespace {

// A tile without a WallPlaceholder counts towards completion.
bool LeftOutOfCompletion(const RedecorMaterial& tile) {
    const auto* mark = tile.GetComponent<WallPlaceholder>();
    return mark && mark->DoNotCountForCompletion;
}

/// A uniform pick of the category, or null for none (or an empty one).
LibraryObject* RandomOf(PlainLibraryCategory* category) {
    if (!category || category->Objects().empty()) return nullptr;
    return category->GetRandomObject();
}

// fmod keeps the sign of its input, so negative remainders are lifted by a full turn: -90 becomes
// 270 and 450 becomes 90.
Platform::Vector3 NonNegativeDegrees(Platform::Vector3 degrees) {
    const auto wrap = [](float angle) {
        angle = std::fmod(angle, 360.0f);
        return angle < 0.0f ? angle + 360.0f : angle;
    };
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

}  // namespace

std::vector<RedecorMaterial*> Generator_Walls::GetPossibleWallpaperTiles(const std::vector<RedecorWall::Column>& columns) {
    std::vector<RedecorMaterial*> tiles;
    for (const auto& column : columns) {
        // Also keeps empty columns away from front() below.
        if (column.size() < MinWallpaperColumnTiles) continue;
        // A single tile left out of completion rules out its whole column.
        if (std::any_of(column.begin(), column.end(), [](const RedecorMaterial* tile) { return LeftOutOfCompletion(*tile); })) continue;
        tiles.push_back(column.front());
    }
    return tiles;
}

// 7 tiles at 30 percent make 2.1, so 2 pieces; 5 tiles at 50 percent make 2.5, which also rounds
// to 2.
std::int32_t Generator_Walls::WallpaperPiecesCount(std::size_t possibleTiles, std::int32_t percent) {
    return Platform::Mathf::RoundToInt(static_cast<float>(possibleTiles) * static_cast<float>(percent) / 100.0f);
}

float Generator_Walls::GetAverageGeneratedWallpapersCount(RedecorWall& wall) {
    const auto& area = Recycling().WallpapersArea;
    const float possible = static_cast<float>(GetPossibleWallpaperTiles(wall.WallsColumns()).size());
    // With an area of 20 to 40 and 10 possible tiles this is 61 × 0.5 × 10 / 100 = 3.05, so 3.
    // WallpapersProbability plays no part in it.
    return static_cast<float>(Platform::Mathf::RoundToInt(static_cast<float>(area.x + area.y + 1) * 0.5f * possible / 100.0f));
}

void Generator_Walls::Generate() {
    auto* wall = Stage().GetLevelObject<RedecorWall>();
    if (!wall) return;
    if (!HasTask(RenovationTaskType::Wall_Paint | RenovationTaskType::Wall_Wallpaper)) {
        wall->SetAllowEdit(false);
        return;
    }
    // A predefined wall is editable but keeps its authored look, and nothing is recorded for it.
    if (wall->KeepPredefinedWall) {
        wall->SetAllowEdit(true);
        return;
    }
    // A wall without tile items has nothing to wear.
    auto* library = wall->WallsColumns().empty() ? nullptr : RecycleLibrary::Instance();
    const std::int32_t key = IdHash(*wall);
    Generator_WallsData* data = nullptr;
    // The entry is made only once a skin was found; without one data stays null and the wall gets
    // no wallpaper pieces either.
    if (GenSave().FreshStart) {
        if (auto* skin = RandomOf(library ? library->GetWallCategory() : nullptr)) {
            data = &GenSave().Walls[key];
            data->TrashWalls = skin->GuidString();
            wall->ApplyLevelStartLibraryObject(*skin);
        }
    } else if (library && (data = GenSave().Walls.TryGetValue(key))) {
        // A recorded skin that the library no longer finds is skipped, yet data is set, so the
        // recorded pieces are still put up.
        if (auto* skin = data->TrashWalls ? library->GetLibraryObject(*data->TrashWalls, false, true) : nullptr)
            wall->ApplyLevelStartLibraryObject(*skin);
    }
    if (data) AddTrashWallpapers(wall->WallsColumns(), *data);
    wall->SetAllowEdit(true);
}

void Generator_Walls::AddTrashWallpapers(const std::vector<RedecorWall::Column>& columns, Generator_WallsData& data) {
    auto* library = RecycleLibrary::Instance();
    if (GenSave().FreshStart) {
        // Starts an empty list even if the chance below fails, so that "no pieces" is itself
        // recorded.
        auto& pieces = data.TrashWallpapers.emplace();
        if (library && Utils::Probability(Recycling().WallpapersProbability)) {
            auto tiles = GetPossibleWallpaperTiles(columns);
            // Shuffling and then taking the first tiles gives a random choice in which no column
            // is used twice.
            Tovik::ArrayExtensions::Shuffle(tiles);
            if (auto* skin = RandomOf(library->GetWallpaperSkinsCategory())) data.TrashWallpaperSkin = skin->GuidString();
            const auto& area = Recycling().WallpapersArea;
            // The + 1 lets area.y itself be drawn. The result is raised to 0 before the cast,
            // since a negative count would turn into a huge unsigned one; the loop also stops at
            // the number of tiles.
            const auto count = static_cast<std::size_t>(std::max(WallpaperPiecesCount(tiles.size(), Tovik::Random::Range(area.x, area.y + 1)), 0));
            for (std::size_t i = 0; i < count && i < tiles.size(); ++i) {
                auto* piece = RandomOf(library->GetWallpapersCategory());
                if (!piece) break;
                const auto& t = tiles[i]->GetTransform();
                WallpaperData entry;
                entry.SetGuid(piece->GuidString());
                entry.SetRotation(NonNegativeDegrees(t.EulerAngles()));
                // Lifts the piece off the tile along negative x for a default-rotated tile and
                // along negative z otherwise, so the two surfaces do not coincide.
                const Platform::Vector3 away = tiles[i]->IsDefaultRotated() ? Platform::Vector3(-WallpaperOffset, 0, 0) : Platform::Vector3(0, 0, -WallpaperOffset);
                entry.SetPosition(t.Position() + away);
                pieces.push_back(std::move(entry));
            }
        }
    }
    if (!library || !data.TrashWallpapers || data.TrashWallpapers->empty() || !data.TrashWallpaperSkin) return;
    auto* skin = library->GetLibraryObject(*data.TrashWallpaperSkin, false, true);
    if (!skin) return;
    auto material = library->LoadMaterial(*skin);
    for (std::size_t i = 0; i < data.TrashWallpapers->size(); ++i) {
        const auto& entry = (*data.TrashWallpapers)[i];
        // The name comes from the index in the recorded list, so a piece keeps its name across
        // loads even when an earlier one could not be made.
        auto* object = RecycleLibrary::CreateRecycleObject(entry.Guid(), &Stage().GetTransform(), "tw_" + std::to_string(i));
        if (!object) continue;
        object->GetTransform().SetPositionAndRotation(entry.Position(), Platform::Quaternion::Euler(entry.Rotation()));
        // Without a material the piece still stands in its place, with its renderers left as they
        // were created.
        if (!material) continue;
        for (auto* renderer : object->GetComponentsInChildren<Platform::MeshRenderer>(true)) renderer->SetSharedMaterial(material);
        for (auto* renderer : object->GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true)) renderer->SetSharedMaterial(material);
    }
}

}  // namespace Game
