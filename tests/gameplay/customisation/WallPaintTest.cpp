// Wall painting's geometry and coverage: the mask cells of the tiles (and the layout of walls too
// big for it), the wall's columns with spacers, the stamps of a finger move, the points a touch
// erases on its tile and its neighbours within the mask band, and the third-touch rule; a wall of
// scene tiles painted and wallpapered through its overlays, read back from the paint mask; the
// boxes' capacities, rolls and sale.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "decor/RedecorLibrary.h"
#include "game/level/FXManager.h"
#include "platform/animation/ParticleSystem.h"
#include "ui/kit/Vfx.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/MaterialBoxLevels.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/WallBrush.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "gameplay/customisation/WallPlaceholder.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RedecorLibraryObject;
using Game::WallBrush;
using Game::WallPaintMask;
using Platform::Vector2;

// Made-up addresses with no object behind them. The brush tests pass them as paints and compare
// them, so WallBrush must treat a paint as an identity and not read through the pointer.
const auto* const Paint = reinterpret_cast<const RedecorLibraryObject*>(0x10);
const auto* const OtherPaint = reinterpret_cast<const RedecorLibraryObject*>(0x20);

// The mask has 20 cells a side, each 0.05 of the texture. A wall column lands in mask column
// (column mod 20), and its row goes up by one band height for each full twenty columns before it:
// with bands of 8, column 39 row 7 lands in column 19, row 7 + 8 = 15.
TEST(WallPaintMaskTest, TheSecondTwentyColumnsTakeTheBandFromRowEightAndBiggerWallsBandsOfTheirOwn) {
    const auto standard = WallPaintMask::ForWall(40, 8);
    struct Case {
        int column, row, maskColumn, maskRow;
    };
    for (const Case c : {Case{0, 0, 0, 0}, Case{19, 7, 19, 7}, Case{20, 0, 0, 8}, Case{39, 7, 19, 15}}) {
        const auto cell = standard.CellOf(c.column, c.row);
        EXPECT_EQ(cell.column, c.maskColumn) << c.column << "," << c.row;
        EXPECT_EQ(cell.row, c.maskRow) << c.column << "," << c.row;
    }
    // Cell edges are in texture units, 0 to 1, so row 8 starts at 8 × 0.05 = 0.4. MaskPosition
    // takes a point in the tile's own units, −0.5 to 0.5, and answers in mask units, −1 to 1: the
    // cell's right edge is 0.05 of the texture, and 0.05 × 2 − 1 = −0.9.
    const auto cell = standard.CellOf(20, 0);
    EXPECT_FLOAT_EQ(cell.BottomLeft().y, 0.4f);
    EXPECT_FLOAT_EQ(cell.TopRight().x, 0.05f);
    EXPECT_FLOAT_EQ(cell.MaskPosition({0.5f, -0.5f}).x, -0.9f);

    // 60 columns of 4 rows would share cells in the standard layout; their own bands do not.
    const auto big = WallPaintMask::ForWall(60, 4);
    // Sixty columns make three bands of twenty; at 4 rows a band they need 12 of the mask's 20
    // rows.
    EXPECT_EQ(big.BandHeight(), 4);
    std::set<std::pair<int, int>> cells;
    for (int column = 0; column < 60; ++column)
        for (int row = 0; row < 4; ++row) {
            const auto at = big.CellOf(column, row);
            EXPECT_LT(at.row, WallPaintMask::CellsPerSide);
            cells.insert({at.column, at.row});
        }
    EXPECT_EQ(cells.size(), 240u) << "every tile a cell of its own";
}

// A move of length L with spacing d gives L / d + 1 stamps: 0.03 / 0.01 + 1 = 4. Below one spacing
// there is none, and above 0.5 mask units the move counts as a jump and stamps its end alone,
// drawing no line across the mask. A spacing of zero or less cannot be divided by; it gives the
// same count as 0.01.
TEST(WallPaintMaskTest, AMoveIsFilledWithStampsUnlessShortOrAJump) {
    struct Case {
        const char* what;
        float length, density;
        std::size_t stamps;
    };
    for (const Case c : {Case{"shorter than the spacing", 0.009f, 0.01f, 0}, Case{"three spacings", 0.03f, 0.01f, 4},
                         Case{"half the mask", 0.5f, 0.1f, 6}, Case{"a jump", 0.51f, 0.01f, 1},
                         Case{"no spacing from the settings", 0.03f, 0.0f, 4}, Case{"a negative spacing", 0.03f, -1.0f, 4}}) {
        const auto stamps = WallPaintMask::MoveStamps({0, 0.2f}, {c.length, 0.2f}, c.density);
        ASSERT_EQ(stamps.size(), c.stamps) << c.what;
        if (stamps.empty()) continue;
        EXPECT_FLOAT_EQ(stamps[0].x, c.length) << c.what << ": the end stamp first";
    }
    // After the end stamp come the ones between, in the order of the move and at even parts of it:
    // 0.0075, 0.015 and 0.0225. None falls on the start.
    const auto stamps = WallPaintMask::MoveStamps({0, 0}, {0.03f, 0}, 0.01f);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(stamps[i].x, 0.03f * static_cast<float>(i) / 4, 1e-6f) << i;
}

// Points go by their distance from the stamp, in texture units. The cell's middle is at 0.025 and
// the points stand 0.05 / 6 = 0.0083 apart, so a corner point is 0.0236 away and stays, while the
// next farthest, at 0.0186, goes.
TEST(WallBrushTest, ATouchInTheMiddleErasesTwentyOneOfTwentyFiveAndCompletesTheTile) {
    WallBrush brush;
    const auto tile = brush.AddTile(WallPaintMask::ForWall(1, 1).CellOf(0, 0));
    const auto& points = brush.TileAt(tile).checkpoints.Points();
    ASSERT_EQ(points.size(), 25u);
    // The coordinates are copied out now, because the touch below empties the tile and they are
    // needed afterwards to name the corners.
    std::set<float> xs;
    for (const auto& [x, y] : points) xs.insert(x);
    std::set<float> expected;
    // Steps of a sixth keep the outer points 0.0083 inside the cell's edges, so neighbouring tiles
    // share no point.
    for (int k = 1; k <= 5; ++k) expected.insert(0.05f * static_cast<float>(k) / 6);
    ASSERT_EQ(xs.size(), 5u);
    for (auto x = xs.begin(), e = expected.begin(); x != xs.end(); ++x, ++e) EXPECT_NEAR(*x, *e, 1e-7f);

    // A copy from before the touch: completion clears the tile's own points, so the effect of the
    // stamp is found by replaying it on this one.
    Game::Checkpoints before = brush.TileAt(tile).checkpoints;
    const auto result = brush.TouchStart(tile, {0, 0}, Paint);
    EXPECT_EQ(result.completed, std::vector<std::size_t>{tile}) << "4 left, at most 5";
    EXPECT_EQ(brush.TileAt(tile).checkpoints.CheckpointsCount(), 0) << "cleared as it completes";
    // What the touch's stamp left before the tile was cleared: the four corner points.
    ASSERT_EQ(result.stamps.size(), 1u);
    // Stamps are in mask units and points in texture units, hence the conversion.
    before.UpdateCheckpoints(WallPaintMask::ToTexture(result.stamps[0]), WallPaintMask::EraseRadius);
    EXPECT_EQ(before.CheckpointsCount(), 4);
    std::set<float> leftXs, leftYs;
    for (const auto& [x, y] : before.Points()) {
        leftXs.insert(x);
        leftYs.insert(y);
    }
    EXPECT_EQ(leftXs, (std::set<float>{*xs.begin(), *xs.rbegin()}));
    EXPECT_EQ(leftYs.size(), 2u);
    EXPECT_EQ(brush.TileAt(tile).completedObject, Paint);
    // The tile has no points left, which is within the limit of 5, so coverage alone would
    // complete it again. The paint it was completed with has to be compared as well.
    EXPECT_TRUE(brush.TouchStart(tile, {0, 0}, Paint).completed.empty()) << "completed with the same paint: no second completion";
}

TEST(WallBrushTest, ATouchByTheEdgeReachesTheNextTileOnlyFarEnoughAndOnlyInItsBand) {
    const auto mask = WallPaintMask::ForWall(21, 8);
    // In the texture the touch at 0.27 lies at 0.025 + 0.27 × 0.05 = 0.0385. The next tile's
    // nearest point is at 0.0583, which is 0.0198 away, and is erased; from 0.26 it is 0.0203 away
    // and stays. The two cases pin the erase radius between those distances.
    for (const auto& [x, erased] : {std::pair{0.27f, 1}, std::pair{0.26f, 0}, std::pair{0.2f, 0}}) {
        WallBrush brush;
        const auto touched = brush.AddTile(mask.CellOf(0, 0));
        const auto right = brush.AddTile(mask.CellOf(1, 0));
        brush.TouchStart(touched, {x, 0}, Paint);
        EXPECT_EQ(25 - brush.TileAt(right).checkpoints.CheckpointsCount(), erased) << x;
    }
    // Row 7 of column 0 and row 0 of column 20 touch in the mask (rows 7 and 8) but not on the wall.
    WallBrush brush;
    const auto top = brush.AddTile(mask.CellOf(0, 7));
    const auto far = brush.AddTile(mask.CellOf(20, 0));
    ASSERT_EQ(brush.TileAt(far).cell.row, 8);
    // The top edge of row 7 is the bottom edge of row 8 in the mask, so the far tile's nearest
    // point is 0.0083 from this touch. Distance alone would erase it; the bands of the two cells
    // have to be compared too.
    brush.TouchStart(top, {0, 0.5f}, Paint);
    EXPECT_EQ(brush.TileAt(far).checkpoints.CheckpointsCount(), 25);
    brush.TouchMove(top, {0, 0.45f}, Paint);
    EXPECT_EQ(brush.TileAt(far).checkpoints.CheckpointsCount(), 25);
}

// A tile completes when few enough points are left, or at the third touch with one paint. The
// corner touch repeats the same 3 points, so 22 stay and coverage cannot be what completes the
// tile here.
TEST(WallBrushTest, TheThirdTouchWithOnePaintCompletesAndAnotherPaintStartsTheCountAgain) {
    WallBrush brush;
    const auto tile = brush.AddTile(WallPaintMask::ForWall(1, 1).CellOf(0, 0));
    const Vector2 corner{0.5f, 0.5f};  // erases 3 points a touch
    EXPECT_TRUE(brush.TouchStart(tile, corner, Paint).completed.empty());
    EXPECT_TRUE(brush.TouchStart(tile, corner, Paint).completed.empty());
    EXPECT_EQ(brush.TouchStart(tile, corner, Paint).completed.size(), 1u);

    // Completion left the tile without points, yet the other paint must not finish it at once on
    // that account. Its first touch starts the count afresh without being counted itself, so the
    // fourth touch completes the tile.
    for (int touch = 1; touch <= 3; ++touch)
        EXPECT_TRUE(brush.TouchStart(tile, corner, OtherPaint).completed.empty()) << "touch " << touch << " with another paint";
    EXPECT_EQ(brush.TouchStart(tile, corner, OtherPaint).completed.size(), 1u) << "the fourth";
    EXPECT_EQ(brush.TileAt(tile).completedObject, OtherPaint);
}

TEST(WallBrushTest, AStrokeAcrossTheTileErasesAlongItsStamps) {
    // The spacing is given here so that the stamp checks below do not hang on the default.
    WallBrush brush({.density = 0.01f, .checkpoints = 5});
    const auto tile = brush.AddTile(WallPaintMask::ForWall(1, 1).CellOf(0, 0));
    brush.TouchStart(tile, {-0.5f, -0.5f}, Paint);
    const int afterTouch = brush.TileAt(tile).checkpoints.CheckpointsCount();
    EXPECT_TRUE(brush.TouchMove(tile, {-0.45f, -0.5f}, Paint).stamps.empty()) << "0.005 mask units: below the spacing";
    // The cell's diagonal is about 0.14 mask units: over ten spacings, yet short of the 0.5 beyond
    // which a move is a jump.
    const auto result = brush.TouchMove(tile, {0.5f, 0.5f}, Paint);
    EXPECT_GT(result.stamps.size(), 5u);
    EXPECT_LT(brush.TileAt(tile).checkpoints.CheckpointsCount(), afterTouch);
    // Points three steps off the diagonal are 0.0177 from it and go; the two corners four steps
    // off are 0.0236 away and stay, so about 2 are left.
    EXPECT_EQ(result.completed, std::vector<std::size_t>{tile}) << "the diagonal leaves at most 5";
}

TEST(MaterialBoxLevelsTest, BoxesShowWhatIsLeft) {
    namespace L = Game::MaterialBoxLevels;
    struct Case {
        int current, paintLevelTimes100, rolls, floorTiles;
    };
    // A paint can of 24, four rolls of 24, seven floor tiles of 14.
    for (const Case c : {Case{24, 125, 4, 12}, Case{18, 100, 3, 9}, Case{12, 75, 2, 6}, Case{11, 71, 1, 5}, Case{7, 54, 1, 3},
                         Case{6, 50, 1, 3}, Case{1, 29, 1, 0}, Case{0, 25, 0, 0}, Case{30, 125, 4, 15}}) {
        // The level is 0.25 + current / capacity, capped at 1.25: an empty can still shows 0.25,
        // 11 of 24 units show 0.25 + 0.458 = 0.71, and 30 units show no more than a full can.
        EXPECT_NEAR(L::PaintLevel(c.current, 24), static_cast<float>(c.paintLevelTimes100) / 100, 0.005f) << c.current;
        // Rolls round down but keep one while anything is left: 4 × 11 / 24 = 1.83 shows 1, and so
        // does a single unit. The count stops at the four rolls.
        EXPECT_EQ(L::VisibleRolls(4, 24, c.current), c.rolls) << c.current;
        // Floor tiles round down with neither a minimum of one nor a cap at the tile count: 7 × 1
        // / 14 gives 0 and 7 × 24 / 14 gives 12.
        EXPECT_EQ(L::VisibleFloorTiles(7, 14, c.current), c.floorTiles) << c.current;
    }
    // Having no rolls wins over the rule that keeps one showing. The two checks after this cover a
    // capacity of zero, which cannot be divided by.
    EXPECT_EQ(L::VisibleRolls(0, 24, 5), 0);
    EXPECT_EQ(L::VisibleFloorTiles(7, 0, 5), 0);
    EXPECT_FLOAT_EQ(L::PaintLevel(5, 0), L::MinPaintLevel);
}

// The prices are summed, divided by the box size and rounded once at the end: ten tiles at 50 give
// 500 / 24 = 20.83, hence 21, where rounding each tile to 2 first would give 20.
TEST(WallPriceTest, BoughtTilesCostTheirPriceOverABoxEach) {
    EXPECT_EQ(Game::RedecorWall::PriceOf(std::vector<std::int32_t>(10, 50), 24), 21) << "20.83";
    EXPECT_EQ(Game::RedecorWall::PriceOf({12, 24}, 24), 2) << "1.5 to even";
    // This case tells the rounding rule apart: rounding halves up would also turn 1.5 into 2, but
    // would give 1 here.
    EXPECT_EQ(Game::RedecorWall::PriceOf({12}, 24), 0) << "0.5 to even";
    EXPECT_EQ(Game::RedecorWall::PriceOf({50}, 0), 0);
}

// The tiles stand in no wall object: CollectWallsCollumns takes a plain list of them and writes
// TileColumn and TileRow back into the tiles.
class WallColumnsTest : public TestSupport::FrameLoopTest {
protected:
    Game::RedecorMaterial* Tile(float x, float y, float z) {
        auto& object = Platform::GameObject::Create("tile");
        object.GetTransform().SetPosition({x, y, z});
        return &object.AddComponent<Game::RedecorMaterial>();
    }
};

// From x = 2, z = 5 to x = 3, z = 4 is a step of 1.41, below the 2.5 that makes a gap, so the
// spacer here comes from the change of direction.
TEST_F(WallColumnsTest, ACornerGetsOneSpacerAndTheColumnsRunAlongBothWalls) {
    // The back wall at z = 5 from x = 0 to 2, the side wall at x = 3 from z = 4 down to 2,
    // given shuffled and top tiles first.
    std::vector<Game::RedecorMaterial*> tiles = {Tile(3, 1, 2), Tile(1, 1, 5), Tile(0, 0, 5), Tile(3, 0, 4), Tile(2, 0, 5),
                                                 Tile(1, 0, 5), Tile(3, 0, 2), Tile(3, 0, 3), Tile(0.05f, 1, 5.05f)};
    const auto columns = Game::RedecorWall::CollectWallsCollumns(tiles);
    ASSERT_EQ(columns.size(), 7u);
    // Columns are sorted from the bottom up, so front is the lowest tile. Do not ask for column 3:
    // a spacer is an empty vector and has no front.
    const auto bottom = [&](std::size_t c) { return columns[c].front()->GetTransform().Position(); };
    EXPECT_EQ(bottom(0).x, 0.0f);
    EXPECT_EQ(bottom(1).x, 1.0f);
    EXPECT_EQ(bottom(2).x, 2.0f);
    EXPECT_TRUE(columns[3].empty()) << "the corner's spacer";
    EXPECT_EQ(bottom(4).z, 4.0f);
    EXPECT_EQ(bottom(5).z, 3.0f);
    EXPECT_EQ(bottom(6).z, 2.0f);
    ASSERT_EQ(columns[0].size(), 2u) << "within 0.1 in x and z: the same column";
    EXPECT_EQ(columns[0][1]->TileRow, 1);
    // Spacers use up a column number, so TileColumn equals the index in the result: three back
    // columns and one spacer come before 4.
    EXPECT_EQ(columns[4].front()->TileColumn, 4) << "n + 1 after n columns";
    EXPECT_EQ(columns[6][1]->TileColumn, 6);
    EXPECT_EQ(columns[6][1]->TileRow, 1);
}

// The step from 1 to 3.6 is 2.6 and gets one spacer; the step from 4.6 to 6 is 1.4 and gets none.
// The fifth tile therefore has column number 5.
TEST_F(WallColumnsTest, AGapAlongTheWallGetsASpacerAndKeepsTheDirection) {
    std::vector<Game::RedecorMaterial*> tiles = {Tile(0, 0, 5), Tile(1, 0, 5), Tile(3.6f, 0, 5), Tile(4.6f, 0, 5), Tile(6, 0, 5)};
    const auto columns = Game::RedecorWall::CollectWallsCollumns(tiles);
    std::vector<bool> spacers;
    for (const auto& column : columns) spacers.push_back(column.empty());
    EXPECT_EQ(spacers, (std::vector<bool>{false, false, true, false, false, false})) << "1 to 3.6 is more than 2.5";
    EXPECT_EQ(columns.back().front()->TileColumn, 5);
}

TEST_F(WallColumnsTest, FourOfTenPaintedTilesReachTheShareAndHardTilesDoNotCount) {
    auto& wall = Platform::GameObject::Create("wall").AddComponent<Game::RedecorWall>();
    wall.SetTilesCount(12);
    wall.Tiles[10].HardToPaint = wall.Tiles[11].HardToPaint = true;
    // The hard tiles carry the paint look to show that they are left out: counted in, the first
    // check below would see 5 of 12, or 0.42, which is more than the 4 of 10 that pass.
    wall.Tiles[10].Look = wall.Tiles[11].Look = Game::RedecorWall::TileLook::Paint;
    for (int i = 0; i < 3; ++i) wall.Tiles[static_cast<std::size_t>(i)].Look = Game::RedecorWall::TileLook::Paint;
    EXPECT_FALSE(wall.TilesArePainted()) << "3 of 10";
    wall.Tiles[3].Look = Game::RedecorWall::TileLook::Paint;
    EXPECT_TRUE(wall.TilesArePainted()) << "4 of 10";
    EXPECT_FALSE(wall.TilesAreWallpaped());
}

}  // namespace

namespace {

/// A wall built from scene objects: two normal tiles side by side at z = 5 and a hard one above
/// the first, each with its marker and paint overlay; boxes made straight on objects.
class PaintedWallTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The feedbacks of finished tiles reach the haptics through the host.
        _host = Vornis::AppHost::CreateDefault()->Build();
        Vornis::AppHost::AttachAppHost(_host);
        Game::WallBrushTile::RegisterShaders();
        auto& wallObject = Platform::GameObject::Create("wall");
        // Creation order is not the wall's order. Sorted by column and then bottom up, the tiles
        // become 0 left, 1 top and 2 right, and the tests below use those indices.
        for (const auto& [name, x, y, hard] : {std::tuple{"left", 0.0f, 0.0f, false}, std::tuple{"right", 1.0f, 0.0f, false},
                                              std::tuple{"top", 0.0f, 1.0f, true}}) {
            auto& tile = wallObject.CreateChild(name);
            tile.GetTransform().SetPosition({x, y, 5.0f});
            tile.AddComponent<Platform::MeshFilter>();
            tile.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(std::make_shared<Platform::Material>("worn"));
            tile.AddComponent<Game::RedecorMaterial>();
            tile.AddComponent<Game::WallPlaceholder>().DoNotCountForCompletion = hard;
            auto& overlay = tile.CreateChild("paint");
            overlay.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.01f});
            overlay.AddComponent<Platform::MeshFilter>();
            overlay.AddComponent<Game::WallBrushTile>();
        }
        // The wall component comes after its children, so that BuildWallTiles finds the tiles
        // complete with marker and overlay.
        wall = &wallObject.AddComponent<Game::RedecorWall>();
        wall->BuildWallTiles();
        paint->SetTags({"Wall_Paint"});
        wallpaper->SetTags({"Wall_Wallpaper"});
    }
    template <class Box>
    Box& MakeBox(const std::shared_ptr<RedecorLibraryObject>& object, Platform::Color color) {
        auto& box = Platform::GameObject::Create("box").AddComponent<Box>();
        box.LibraryObject = object;
        box.PaintColorMaterial = std::make_shared<Platform::Material>("material");
        box.PaintColorMaterial->SetColor(Platform::Material::PropertyToID("_Color"), color);
        // An endless box loses no units to finished tiles; a test that needs them to run down has
        // to switch this off.
        box.EndlessBox = true;
        return box;
    }
    Game::WallBrushTile& Overlay(std::size_t tile) { return *wall->WallTiles().at(tile).paintTile.Get(); }
    /// The mask at the middle of a tile's cell.
    Platform::Color32 CellMiddle(std::size_t tile) {
        const auto at = Overlay(tile).Cell().TextureCoordinate({0.0f, 0.0f});
        // The mask is read as 1024 pixels a side: tile 0 has its middle at 0.025, pixel 25, and
        // tile 2 at 0.075, pixel 76.
        return Game::WallBrushTile::PaintTexture()->GetPixel(static_cast<int>(at.x * 1024), static_cast<int>(at.y * 1024));
    }
    void TouchMiddle(std::size_t tile) {
        Overlay(tile).OnTouchStart({}, Overlay(tile).GetTransform().Position(), {0.0f, 0.0f, -1.0f});
    }

    Game::RedecorWall* wall = nullptr;
    std::shared_ptr<Vornis::IAppHost> _host;
    // Finished tiles are checked by the object's address, so the fixture holds a share of both
    // objects for the whole test.
    std::shared_ptr<RedecorLibraryObject> paint = std::make_shared<RedecorLibraryObject>();
    std::shared_ptr<RedecorLibraryObject> wallpaper = std::make_shared<RedecorLibraryObject>();
};

TEST_F(PaintedWallTest, TheTilesGetTheirColumnsCellsAndAQuadOfTheirCell) {
    const auto& tiles = wall->WallTiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0].placeholder->GetGameObject().Name(), "left");
    EXPECT_EQ(tiles[1].placeholder->GetGameObject().Name(), "top") << "bottom up within the column";
    EXPECT_TRUE(tiles[1].hardToPaint);
    EXPECT_EQ(wall->ImportantTilesCount(), 2);
    EXPECT_FALSE(wall->IsCompleted());
    EXPECT_EQ(Overlay(2).Cell(), (WallPaintMask::Cell{1, 0, 0}));
    EXPECT_FALSE(Overlay(2).GetGameObject().ActiveSelf()) << "overlays wait for the edit";
    // The quad shows just its own cell of the shared mask: column 1 runs from 0.05 to 0.1 in u,
    // and row 0 up to 0.05 in v. Corner 0 is bottom left, corner 2 top right.
    const auto uv = Overlay(2).GetComponent<Platform::MeshFilter>()->SharedMesh()->Uv();
    ASSERT_EQ(uv.size(), 4u);
    EXPECT_FLOAT_EQ(uv[0].x, 0.05f);
    EXPECT_FLOAT_EQ(uv[2].x, 0.1f);
    EXPECT_FLOAT_EQ(uv[2].y, 0.05f);
}

TEST_F(PaintedWallTest, APaintedTilesCellIsItsColourAndAWallpaperedOneIsTransparent) {
    auto& paintBox = MakeBox<Game::PaintBox>(paint, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The paint texture is reached through static functions and shared by the overlays. It is
    // cleared first, as cells painted by an earlier test could otherwise still be filled.
    Game::WallBrushTile::ClearPaintTexture();
    wall->SelectBox(&paintBox);
    for (std::size_t i = 0; i < 3; ++i) Overlay(i).GetGameObject().SetActive(true);
    EXPECT_TRUE(Overlay(0).CanBeTouched());
    EXPECT_FALSE(Overlay(0).CanBeClicked()) << "paint is rubbed, not tapped";

    TouchMiddle(0);
    EXPECT_EQ(wall->Tiles[0].Object, paint.get()) << "one touch in the middle covers the tile";
    EXPECT_EQ(CellMiddle(0), Platform::Color32(255, 0, 0, 255));
    EXPECT_EQ(wall->WallTiles()[0].placeholder->CurrentMaterial(), paintBox.PaintColorMaterial);
    // The touch at 0.025 reaches about 0.02 around it, short of the next cell's start at 0.05.
    EXPECT_EQ(CellMiddle(2), Platform::Color32(0, 0, 0, 0)) << "the other tile's cell is untouched";

    // Wallpaper on the right tile.
    auto& wallpaperBox = MakeBox<Game::WallpaperBox>(wallpaper, Platform::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Changing the box changes how the same overlay answers: with wallpaper a touch does nothing
    // and one click finishes the whole tile.
    wall->SelectBox(&wallpaperBox);
    EXPECT_FALSE(Overlay(2).CanBeTouched());
    ASSERT_TRUE(Overlay(2).CanBeClicked());
    TouchMiddle(2);
    EXPECT_EQ(wall->Tiles[2].Object, nullptr) << "no rubbing with wallpaper";
    Overlay(2).OnClick({}, Overlay(2).GetTransform().Position());
    EXPECT_EQ(wall->Tiles[2].Object, wallpaper.get());
    EXPECT_EQ(CellMiddle(2).a, 0) << "the wallpaper of the tile item shows through";

    // Both normal tiles done: the hard one has copied its nearest; the edit lasts until it ends.
    EXPECT_TRUE(wall->IsCompleted());
    // The hard tile stands at (0, 1): the left tile is 1 away and the right one 1.41, so it takes
    // the paint and not the wallpaper.
    EXPECT_EQ(wall->Tiles[1].Object, paint.get());
    EXPECT_EQ(wall->WallTiles()[1].placeholder->CurrentMaterial(), paintBox.PaintColorMaterial);
    EXPECT_TRUE(wall->TilesArePainted()) << "1 of 2";
    EXPECT_TRUE(wall->TilesAreWallpaped());
    wall->ForceExit();
    EXPECT_FALSE(Overlay(0).GetGameObject().ActiveSelf());

    // A new edit clears the mask and fills the finished cells again.
    Game::WallBrushTile::ClearPaintTexture();
    EXPECT_EQ(CellMiddle(0).a, 0);
    // The mask can be thrown away because the wall's tile records hold the result; the cells are
    // filled from them without a touch.
    wall->RedrawPaintMask();
    EXPECT_EQ(CellMiddle(0), Platform::Color32(255, 0, 0, 255));
    EXPECT_EQ(CellMiddle(2).a, 0);
}

TEST_F(PaintedWallTest, NoUnitsOnTheFingerPaintNothing) {
    auto& box = MakeBox<Game::PaintBox>(paint, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    Game::WallBrushTile::ClearPaintTexture();
    wall->SelectBox(&box);
    // The box is endless, yet the units on the finger still decide: with none there, a touch that
    // would finish the tile changes neither its record nor the mask.
    box.CapacityOnFinger = 0;
    Overlay(0).GetGameObject().SetActive(true);
    TouchMiddle(0);
    EXPECT_EQ(wall->Tiles[0].Object, nullptr);
    EXPECT_EQ(CellMiddle(0).a, 0);
}

TEST_F(PaintedWallTest, ABoxIsSoldEmptyAndHidden) {
    auto& box = MakeBox<Game::PaintBox>(paint, Platform::Color::white);
    EXPECT_EQ(box.TotalCapacity, 24) << "the paint box capacity";
    box.EndlessBox = false;
    box.CapacityOnFinger = box.CurrentCapacity;
    box.OnTileIsDone();
    EXPECT_EQ(box.CurrentCapacity, 23);
    box.EndlessBox = true;
    box.OnTileIsDone();
    EXPECT_EQ(box.CurrentCapacity, 23) << "an endless box keeps its units";
    // Selling empties the box although it is endless at this point, and takes the units off the
    // finger too.
    box.Sell();
    EXPECT_EQ(box.CurrentCapacity, 0);
    EXPECT_EQ(box.CapacityOnFinger, 0);
    EXPECT_FALSE(box.GetGameObject().ActiveSelf());
}

TEST_F(PaintedWallTest, AWallpaperBoxShowsItsRollsForWhatIsLeftAndAMissingTemplateMakesNoBox) {
    auto& object = Platform::GameObject::Create("wallpaper_box");
    for (int i = 0; i < 4; ++i) {
        auto& roll = object.CreateChild("roll");
        roll.AddComponent<Platform::MeshFilter>();
        roll.AddComponent<Platform::MeshRenderer>();
    }
    auto& box = object.AddComponent<Game::WallpaperBox>();
    ASSERT_EQ(box.Rolls().size(), 4u);
    const auto shown = [&] {
        int n = 0;
        for (const auto& roll : box.Rolls()) n += roll->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    };
    // Four rolls stand for 24 units, 6 a roll: 11 rounds down to 1, and 5 is less than one roll
    // but still shows one.
    for (const auto& [units, rolls] : {std::pair{18, 3}, std::pair{11, 1}, std::pair{5, 1}, std::pair{0, 0}}) {
        box.CurrentCapacity = units;
        box.UpdateMaterialTiles();
        EXPECT_EQ(shown(), rolls) << units;
    }
    EXPECT_FALSE(box.Rolls().front()->GetGameObject().ActiveSelf()) << "the first rolls go first";

    // The result can be null, so callers have to check it before using the box.
    EXPECT_EQ(Game::PaintBox::CreatePaintBox(object.GetTransform()), nullptr) << "no template collection";
}

TEST_F(PaintedWallTest, TheFirstTouchPlacesThePaintEffectAndGivesItThePaintsColour) {
    auto& fx = Platform::GameObject::Create("FXManager");
    auto& effect = fx.CreateChild("paint").CreateChild("paint_0");
    effect.AddComponent<Platform::ParticleSystem>();
    effect.AddComponent<Wendax::UI::Vfx>();
    effect.CreateChild("Dots").AddComponent<Platform::ParticleSystem>();
    auto& blobs = effect.CreateChild("Blobs");
    blobs.AddComponent<Platform::ParticleSystem>();
    blobs.AddComponent<Platform::MeshRenderer>();
    fx.AddComponent<Game::FXManager>();

    auto& box = MakeBox<Game::PaintBox>(paint, Platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
    wall->SelectBox(&box);
    Overlay(2).GetGameObject().SetActive(true);
    // The point is off centre, so an effect placed at the tile's middle instead of at the hit
    // would fail the checks.
    const auto hit = Overlay(2).GetTransform().TransformPoint({0.3f, -0.2f, 0.0f});
    Overlay(2).OnTouchStart({}, hit, {0.0f, 0.0f, -1.0f});
    const auto at = effect.GetTransform().Position();
    EXPECT_NEAR(at.x, hit.x, 1e-5f);
    EXPECT_NEAR(at.y, hit.y, 1e-5f);
    EXPECT_EQ(effect.Find("Dots")->GetComponent<Platform::ParticleSystem>()->StartColor, Platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // The blobs' particles take the paint's colour at alpha 0.27, while their material below takes
    // it with the paint's own alpha.
    EXPECT_EQ(blobs.GetComponent<Platform::ParticleSystem>()->StartColor, Platform::Color(0.2f, 0.4f, 0.6f, 0.27f));
    EXPECT_EQ(blobs.GetComponent<Platform::MeshRenderer>()->SharedMaterial()->GetColor(Platform::Material::PropertyToID("_Color")),
              Platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

}  // namespace
