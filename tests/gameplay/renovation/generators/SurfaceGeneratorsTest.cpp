// The wall, floor and stain generators: which wall columns may lose wallpaper and how many pieces
// an area gives, where a stain of a size fits on a tile grid, and, on the built content's recycle
// library, a fresh room's skins, torn wallpaper and stains replayed the same under another seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "decor/RecycleLibrary.h"
#include "framework/Random.h"
#include "game/level/Level.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/WallPlaceholder.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/generators/Generator_Stains.h"
#include "gameplay/renovation/generators/Generator_Walls.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "platform/core/Console.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/HashedString.h"
#include "state/LevelGenerationData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::Generator_Stains;
using Game::Generator_Walls;
using Game::RedecorMaterial;
using Platform::GameObject;
using Platform::Vector3;
using Type = Game::RenovationTaskType;

// Adds nothing to Level. MakeRoom puts it on the root, and Generate finds it again through its
// base type.
class SurfacesLevel : public Game::Level {};

/// Tiles in columns along +x (the identity rotation, 2 apart), `heights[c]` tiles in column c, 2
/// apart upwards; a height of 0 leaves a gap (a spacer).
std::vector<RedecorMaterial*> MakeTiles(GameObject& parent, const std::vector<int>& heights, bool floor = false) {
    // Tiles come back column by column, each column from the bottom up, so tile r of column c
    // stands at the sum of the heights before c, plus r. Tests that pick a tile by index depend on
    // this order.
    std::vector<RedecorMaterial*> tiles;
    for (std::size_t c = 0; c < heights.size(); ++c)
        for (int r = 0; r < heights[c]; ++r) {
            // The name holds column and row, which lets the tests below state expected tiles as
            // plain text such as tile_1_0.
            auto& tile = parent.CreateChild("tile_" + std::to_string(c) + "_" + std::to_string(r));
            // `along` is the second direction of the grid: y for a wall, z for a floor. Tile 2 of
            // column 3 thus stands at (6, 4, 0) on a wall and at (6, 0, 4) on a floor.
            const float x = 2.0f * static_cast<float>(c), along = 2.0f * static_cast<float>(r);
            tile.GetTransform().SetPosition(floor ? Vector3(x, 0.0f, along) : Vector3(x, along, 0.0f));
            tile.AddComponent<Platform::MeshFilter>();
            tile.AddComponent<Platform::MeshRenderer>();
            tiles.push_back(&tile.AddComponent<RedecorMaterial>());
        }
    return tiles;
}

class SurfaceRulesTest : public TestSupport::FrameLoopTest {};

// The halves tell the rounding rules apart: 85 % of 10 is 8.5 and gives 8, where rounding up would
// give 9, while 75 % of 10 is 7.5 and gives 8, where truncating would give 7. No tiles give no
// pieces even at 100 %.
TEST_F(SurfaceRulesTest, WallpaperPiecesComeFromTheAreaRoundedHalfToEven) {
    struct Case {
        std::size_t tiles;
        std::int32_t percent, pieces;
    } cases[] = {{7, 75, 5}, {10, 85, 8}, {10, 75, 8}, {10, 95, 10}, {6, 100, 6}, {0, 100, 0}, {3, 50, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Generator_Walls::WallpaperPiecesCount(c.tiles, c.percent), c.pieces) << c.tiles << " tiles at " << c.percent << "%";
}

TEST_F(SurfaceRulesTest, OnlyTheBottomOfTallColumnsThatAllCountMayLoseWallpaper) {
    auto& wallObject = GameObject::Create("wall");
    auto& wall = wallObject.AddComponent<Game::RedecorWall>();
    // Columns of 5, 6, 7 (one tile left out of completion), 0 (a gap), 6.
    const auto tiles = MakeTiles(wallObject, {5, 6, 7, 0, 6});
    // Index 14 is tile_2_3, in the middle of the column of 7. Its own bottom tile is not marked,
    // so the missing tile_2_0 below shows that one left-out tile rules out the whole column.
    tiles[5 + 6 + 3]->GetGameObject().AddComponent<Game::WallPlaceholder>().DoNotCountForCompletion = true;
    const auto possible = Generator_Walls::GetPossibleWallpaperTiles(wall.WallsColumns());
    std::vector<std::string> names;
    for (const auto* tile : possible) names.push_back(tile->GetGameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"tile_1_0", "tile_4_0"})) << "a column of 5 never, one with a left-out tile neither";
    // The percentage works out as 88, and 88 % of 2 tiles is 1.76, so the expected 2 is the
    // rounded piece count and not the raw product.
    EXPECT_FLOAT_EQ(Generator_Walls::GetAverageGeneratedWallpapersCount(wall), 2.0f) << "(75 + 100 + 1) / 2 % of 2 tiles";
}

// Each case lists the full set of places for one stain size, so a place too many fails as surely
// as one too few. The last part then draws from a single generator to show how its used tiles add
// up.
TEST_F(SurfaceRulesTest, StainPlacesKeepToFreeTilesToTheirRowsAndNeverSpanAGap) {
    auto& wallObject = GameObject::Create("wall");
    auto& wall = wallObject.AddComponent<Game::RedecorWall>();
    MakeTiles(wallObject, {3, 3, 0, 3});
    const auto& grid = wall.WallsColumns();
    // The cases count on column 2 being present but empty. If the gap were dropped from the grid,
    // columns 1 and 3 would be neighbours and a stain 2 wide could bridge them.
    ASSERT_EQ(grid.size(), 4u) << "the gap is a spacer column";
    ASSERT_TRUE(grid[2].empty());
    struct Case {
        const char* name;
        std::pair<int, int> size;
        bool top, bottom, firstTileUsed;
        // A set makes the order of the search irrelevant. With columns 3 high, `top` leaves a
        // stain 2 high only the start in row 1, covering rows 1 and 2, while `bottom` admits the
        // starts in rows 0 and 1.
        std::set<std::pair<std::string, std::size_t>> places;  // first tile, tile count
    } cases[] = {
        {"1 x 1 anywhere", {1, 1}, false, false, false,
         {{"tile_0_0", 1}, {"tile_0_1", 1}, {"tile_0_2", 1}, {"tile_1_0", 1}, {"tile_1_1", 1}, {"tile_1_2", 1},
          {"tile_3_0", 1}, {"tile_3_1", 1}, {"tile_3_2", 1}}},
        {"1 x 1 with a used tile", {1, 1}, false, false, true,
         {{"tile_0_1", 1}, {"tile_0_2", 1}, {"tile_1_0", 1}, {"tile_1_1", 1}, {"tile_1_2", 1}, {"tile_3_0", 1}, {"tile_3_1", 1},
          {"tile_3_2", 1}}},
        {"2 wide: not over the gap nor past the end", {2, 1}, false, false, false, {{"tile_0_0", 2}, {"tile_0_1", 2}, {"tile_0_2", 2}}},
        {"2 high at the top", {1, 2}, true, false, false, {{"tile_0_1", 2}, {"tile_1_1", 2}, {"tile_3_1", 2}}},
        {"2 high at the bottom", {1, 2}, false, true, false,
         {{"tile_0_0", 2}, {"tile_0_1", 2}, {"tile_1_0", 2}, {"tile_1_1", 2}, {"tile_3_0", 2}, {"tile_3_1", 2}}},
        {"4 high fits nowhere", {1, 4}, false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new generator for each case, because used tiles stay with the generator and would
        // shrink the next case's result.
        Generator_Stains generator;
        if (c.firstTileUsed) generator.UsedTiles().insert(grid[0][0]);
        std::set<std::pair<std::string, std::size_t>> found;
        for (const auto& place : generator.FindAllPossiblePlacesForStain(grid, c.size, c.top, c.bottom))
            found.emplace(place.front()->GetGameObject().Name(), place.size());
        EXPECT_EQ(found, c.places);
    }

    // A drawn place uses its tiles: the same 2 x 3 fits once, then never again.
    Generator_Stains generator;
    // Columns 0 and 1 are the only neighbours, so the 2 x 3 stain has a single place and takes all
    // 6 of their tiles.
    EXPECT_EQ(generator.FindTilesForStain(grid, {2, 3}, false, false).size(), 6u);
    EXPECT_TRUE(generator.FindTilesForStain(grid, {1, 1}, false, true).size() == 1u) << "column 3 is still free";
    // Free tiles remain in column 3, but it has no neighbour, so a stain 2 wide gets an empty
    // result and not a partial one.
    EXPECT_TRUE(generator.FindTilesForStain(grid, {2, 1}, false, false).empty());
}

/// A room on the built content: the level root, its stage, a wall of `heights` columns and a
/// 4 x 4 floor.
class SurfaceGeneratorsTest : public ShelvesTest::BuiltContentTest {
protected:
    // The base fixture goes first. Installing the factory afterwards gives the stages the
    // generators they run in Generate.
    void SetUp() override {
        BuiltContentTest::SetUp();
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    }

    // Plain pointers into the scene that own nothing. They dangle once the root is destroyed, so a
    // test must copy what it wants to compare, as LookOf does.
    struct Room {
        GameObject* root = nullptr;
        Game::RenovationStage* stage = nullptr;
        Game::RedecorWall* wall = nullptr;
        Game::RedecorFloor* floor = nullptr;
    };
    // Only the wall varies. The object names matter, because the generation record is keyed by
    // paths made of them, such as Stage/wall.
    Room MakeRoom(const std::vector<int>& heights) {
        Room room;
        room.root = &GameObject::Create("Level");
        room.root->AddComponent<SurfacesLevel>();
        auto& stage = room.root->CreateChild("Stage");
        room.stage = &stage.AddComponent<Game::RenovationStage>();
        auto& wall = stage.CreateChild("wall");
        room.wall = &wall.AddComponent<Game::RedecorWall>();
        MakeTiles(wall, heights);
        auto& floor = stage.CreateChild("floor");
        room.floor = &floor.AddComponent<Game::RedecorFloor>();
        MakeTiles(floor, {4, 4, 4, 4}, true);
        return room;
    }
    // The tasks are set before the stages are initialised and generated. The record is the
    // fixture's `gen`, so a second call in the same test meets what the first one stored.
    void Generate(Room& room, Type tasks) {
        room.stage->_tasks = tasks;
        room.root->GetComponent<Game::Level>()->InitStages();
        room.stage->GenerateOrLoad(gen);
    }

    /// What a room shows of its generated content, to compare two runs.
    struct Look {
        std::string wallSkin, floorSkin;
        std::vector<std::pair<std::string, Vector3>> wallpapers, stains;
        // The vectors compare element by element, so two looks are equal only if pieces and stains
        // also come in the same order.
        friend bool operator==(const Look&, const Look&) = default;
    };
    // The first tile sets the skin that the others are held to. The first column must not be
    // empty, since its front tile is read unchecked; a tile without a material gives an empty
    // name.
    static std::string SkinOf(const std::vector<std::vector<RedecorMaterial*>>& grid) {
        auto material = grid.front().front()->CurrentMaterial();
        for (const auto& column : grid)
            for (auto* tile : column) EXPECT_EQ(tile->CurrentMaterial(), material) << "every tile wears the skin";
        return material ? material->Name() : std::string();
    }
    static Look LookOf(Room& room) {
        Look look{SkinOf(room.wall->WallsColumns()), SkinOf(room.floor->FloorGrid()), {}, {}};
        // Wallpaper pieces are known by their name prefix and stains by their component. The wall
        // and floor objects are children of the stage too, but match neither.
        for (auto* child : room.stage->GetGameObject().Children()) {
            if (child->Name().starts_with("tw_")) look.wallpapers.emplace_back(child->Name(), child->GetTransform().Position());
            if (child->GetComponent<Game::RemovableStain>()) look.stains.emplace_back(child->Name(), child->GetTransform().Position());
        }
        return look;
    }

    Game::LevelGenerationData gen;
};

// For each seed a fresh room is generated and checked against its record, then rebuilt twice from
// that record under other seeds. Only stored values can make those looks agree.
TEST_F(SurfaceGeneratorsTest, AFreshRoomWearsSkinsWallpaperAndStainsThatAReloadUnderAnotherSeedReplays) {
    // Eight columns of 6 and one of 5; the wallpaper chance passes for some seeds, not others.
    const std::vector<int> heights = {6, 6, 6, 6, 5, 6, 6, 6, 6};
    bool sawWallpaper = false;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // Seed and record are both reset, so a pass depends on nothing that an earlier one drew.
        Tovik::Random::InitState(seed);
        gen = {};
        auto room = MakeRoom(heights);
        Generate(room, Type::Default);
        // The path starts below the level root: Stage/wall, without Level in front.
        const std::int32_t wallKey = Game::HashedString::Compute("Stage/wall"), floorKey = Game::HashedString::Compute("Stage/floor");
        ASSERT_TRUE(gen.Walls.contains(wallKey));
        const auto& walls = gen.Walls.at(wallKey);
        ASSERT_TRUE(walls.TrashWalls);
        EXPECT_TRUE(*walls.TrashWalls == "old_wall_01" || *walls.TrashWalls == "old_wall_02") << *walls.TrashWalls;
        ASSERT_TRUE(gen.Floors.contains(floorKey));
        const auto look = LookOf(room);
        EXPECT_EQ(look.wallSkin, *walls.TrashWalls);
        EXPECT_EQ(look.floorSkin, *gen.Floors.at(floorKey).InitialFloor);

        // The list has to be present even when the wallpaper chance fails. An empty list thus
        // records that the draw was made and gave no pieces.
        ASSERT_TRUE(walls.TrashWallpapers);
        const auto& pieces = *walls.TrashWallpapers;
        EXPECT_EQ(look.wallpapers.size(), pieces.size());
        sawWallpaper = sawWallpaper || !pieces.empty();
        if (!pieces.empty()) {
            EXPECT_TRUE(walls.TrashWallpaperSkin);
            // 8 possible tiles at 75..100 %: 6 to 8 pieces, each in front of a bottom tile, never the short column's.
            EXPECT_GE(pieces.size(), 6u);
            EXPECT_LE(pieces.size(), 8u);
            for (const auto& piece : pieces) {
                EXPECT_FLOAT_EQ(piece.Position().y, 0.0f);
                EXPECT_NEAR(piece.Position().z, 0.0f, 1e-6f);
                // Undoes the shift to get back to the column: a piece at x = 5.99 gives (5.99 +
                // 0.01) / 2 = 3. The tolerances are there for float error.
                const float column = (piece.Position().x + Generator_Walls::WallpaperOffset) / 2.0f;
                EXPECT_NEAR(column, std::round(column), 1e-4f) << "0.01 along -x of its tile";
                EXPECT_NE(std::lround(column), 4) << "the column of 5";
            }
        }

        ASSERT_TRUE(gen.Stains.contains(wallKey));
        ASSERT_TRUE(gen.Stains.contains(floorKey));
        const auto wallStains = gen.Stains.at(wallKey).size();
        EXPECT_TRUE(wallStains == 3 || wallStains == 4) << wallStains << " wall stains with the defaults";
        EXPECT_EQ(gen.Stains.at(floorKey).size(), 1u);
        EXPECT_EQ(look.stains.size(), wallStains + 1);
        std::set<std::pair<float, float>> spots;
        // Wall tiles differ in x and y and floor tiles in x and z, so the sum of y and z serves as
        // the second coordinate for both.
        for (const auto& [name, at] : look.stains) spots.emplace(at.x, at.y + at.z);
        EXPECT_EQ(spots.size(), look.stains.size()) << "no two stains on one tile";
        const auto& floorStain = gen.Stains.at(floorKey).front();
        for (auto* stain : room.stage->GetLevelObjects<Game::RemovableStain>()) {
            // The record holds a single floor stain, so its name is enough to tell it from the
            // wall's.
            const bool onFloor = stain->GetGameObject().Name() == floorStain.Name();
            EXPECT_EQ(stain->Orientation, onFloor ? Game::StainOrientation::Floor : Game::StainOrientation::Wall_ZY)
                << "the wall's tiles are default-rotated";
        }

        // Reopened under other seeds from the stored record: the same look.
        gen.FreshStart = false;
        // The frame that follows lets the destruction take effect before another room with the
        // same names is built. `look` and `gen` hold values and outlive the room.
        Platform::Object::Destroy(room.root);
        RunFrames(1);
        for (std::uint32_t other : {seed + 100, seed + 200}) {
            Tovik::Random::InitState(other);
            auto again = MakeRoom(heights);
            Generate(again, Type::Default);
            EXPECT_EQ(LookOf(again), look) << "seed " << other;
            Platform::Object::Destroy(again.root);
            RunFrames(1);
        }
    }
    // Without this, a run in which no seed drew wallpaper would pass while skipping every check on
    // the pieces.
    EXPECT_TRUE(sawWallpaper) << "the 75 % chance passed for none of the seeds";
}

// One candidate for 3 or 4 wanted stains leaves the wall 2 or 3 short, yet a single message is
// expected: the first draw that finds nothing ends the run for that surface.
TEST_F(SurfaceGeneratorsTest, StainsRunningOutOfCandidatesStopWithAnErrorAndKeepThosePlaced) {
    // A library of one wall stain and no floor stain, for a wall that draws 3 or 4.
    const std::string json = R"({"_categories": [{"_name": "Stain", "_objects": [
        {"_assetRef": "stain_wall_01", "_guidString": "stain_wall_01", "_bundleID": 1, "_tags": ["Stain_Wall"]}]}]})";
    // Takes the place of the built content's library, and must do so before Generate draws from
    // it.
    Game::RecycleLibrary::SetInstance(std::make_shared<Game::RecycleLibrary>("RecycleLibrary", std::vector<std::uint8_t>(json.begin(), json.end())));
    Platform::ConsoleCapture capture;
    auto room = MakeRoom({3, 3, 3});
    Generate(room, Type::Stains);
    const auto& stored = gen.Stains.at(Game::HashedString::Compute("Stage/wall"));
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().Guid(), "stain_wall_01");
    EXPECT_EQ(room.stage->GetLevelObjects<Game::RemovableStain>().size(), 1u) << "the one placed takes part";
    EXPECT_EQ(capture.Count("too few 'Stain_Wall' stains"), 1u);
    EXPECT_EQ(capture.Count("too few 'Stain_Floor' stains"), 1u) << "the floor has no candidate at all";
}

TEST_F(SurfaceGeneratorsTest, WithoutATaskTheSurfacesKeepTheirLookAndAStageWithStainsKeepsThem) {
    auto room = MakeRoom({6, 6});
    // Added before Generate, so the stage already has a stain when the generators run.
    auto& authored = room.stage->GetGameObject().CreateChild("stain").AddComponent<Game::RemovableStain>();
    Generate(room, Type::Stains | Type::Trash);
    EXPECT_FALSE(room.wall->AllowEdit());
    EXPECT_FALSE(room.floor->AllowEdit());
    EXPECT_TRUE(gen.Walls.empty());
    EXPECT_TRUE(gen.Floors.empty());
    EXPECT_TRUE(gen.Stains.empty()) << "the authored stain stands for the generated ones";
    // Comparing pointers shows that the authored stain itself was kept, neither replaced by a
    // generated one nor joined by others.
    EXPECT_EQ(room.stage->GetLevelObjects<Game::RemovableStain>(), (std::vector<Game::RemovableStain*>{&authored}));
}

}  // namespace
