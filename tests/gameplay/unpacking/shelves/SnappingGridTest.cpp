// The grid's model: its size and orientation from the surface box, cell positions, cell states
// with holes that stay holes, hidden cells, the item rotations a grid takes, and the places content
// generation reserves.
#include "gameplay/unpacking/shelves/SnappingGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/unpacking/shelves/ShelfArea.h"
#include "gameplay/unpacking/shelves/ShelfHole.h"
#include "platform/core/Console.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "support/FrameLoopFixture.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"

namespace {

using Game::CellsArea;
using Game::SnappingGrid;
using Platform::GameObject;
using Platform::Vector3;
using ShelvesTest::Cell;
using ShelvesTest::CellCenter;
using ShelvesTest::Orientation;
using ShelvesTest::TestGrid;
using CellState = SnappingGrid::CellState;

// Fixture whose grids all stand on one shared surface object, so a change to that object's
// transform reaches every grid built from it in the same test. Build starts from a box in
// world-sized units, while the tests that use TestGrid ask for a size in cells.
class SnappingGridTest : public TestSupport::FrameLoopTest {
protected:
    // Fits a grid to the box from lo to hi, given in the surface's own space, and asks for no side
    // orientation. Only the rounding type decides what becomes of a fraction of a cell left over.
    std::unique_ptr<SnappingGrid> Build(Vector3 lo, Vector3 hi, Vector3 normal = Vector3::up, Orientation orientation = Orientation::Floor,
                                        SnappingGrid::GridSizeRoundType round = SnappingGrid::GridSizeRoundType::Floor) {
        return std::make_unique<SnappingGrid>(_surface.GetTransform(), lo, hi, normal, Cell, orientation, Orientation::None,
                                              SnappingGrid::StuffOrientation::Auto, round);
    }
    // Draws the grid as text, one letter per cell and the highest hi first, so the string reads
    // like a picture with row 0 last. A 4 x 2 grid with holes at {1, 0} and {2, 0} gives
    // "FFFF/FIIF".
    static std::string States(const SnappingGrid& grid) {
        std::string text;
        for (int hi = grid.GridSize().hi - 1; hi >= 0; --hi) {
            for (int wi = 0; wi < grid.GridSize().wi; ++wi) text += "FOSIV"[static_cast<int>(grid.GetCellState({wi, hi}))];
            if (hi > 0) text += "/";
        }
        return text;
    }
    static std::vector<std::string> Warnings(const Platform::ConsoleCapture& log) {
        std::vector<std::string> found;
        for (const auto& entry : log.Entries())
            if (entry.Type == Platform::LogType::Warning) found.push_back(entry.Message);
        return found;
    }
    // The object's name is part of the warning that the mirrored-surface test compares word for
    // word.
    GameObject& _surface = GameObject::Create("Surface");
};

TEST_F(SnappingGridTest, ABoxBecomesWholeCellsCentredOnItsTop) {
    struct Case {
        const char* name;
        float width;  // the depth is 0.6: 2 cells and 0.05 left over on each side
        float marginX;
    };
    // With a cell of 0.25, 1.1 holds 4.4 cells; 4 are kept and the remaining 0.1 is split into
    // 0.05 on each side, so the grid starts at -0.55 + 0.05 = -0.5, just where the 1.0 wide box
    // starts.
    const Case cases[] = {{"1.0 x 0.6: 4 x 2 cells", 1.0f, 0.0f}, {"1.1 x 0.6: 4 x 2 cells, 0.05 over on the width too", 1.1f, 0.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = Build({-c.width / 2, -0.2f, -0.3f}, {c.width / 2, 0.1f, 0.3f});
        EXPECT_EQ((Game::CellAddress{4, 2}), grid->GridSize());
        EXPECT_EQ((CellsArea{{0, 0}, {3, 1}}), grid->AllCellsArea());
        EXPECT_NEAR(-c.width / 2 + c.marginX, grid->LocalMin().x, 1e-5f);
        EXPECT_NEAR(-0.25f, grid->LocalMin().z, 1e-5f) << "0.05 of margin below the first row";
        EXPECT_NEAR(0.1f, grid->LocalMin().y, 1e-5f) << "the surface is the box's top";
        // The centre of the last cell lies 3.5 cells from the minimum across and 1.5 cells deep:
        // -0.5 + 0.875 = 0.375 and -0.25 + 0.375 = 0.125. Both widths give the same numbers
        // because the leftover is shared evenly.
        const Vector3 last = grid->GetCellWorldCenter(3, 1);
        EXPECT_NEAR(0.375f, last.x, 1e-5f);
        EXPECT_NEAR(0.125f, last.z, 1e-5f);
        EXPECT_NEAR(0.1f, last.y, 1e-5f);
        EXPECT_NEAR(0.0f, grid->GetCenterPosition().x, 1e-5f);
    }
}

TEST_F(SnappingGridTest, RoundingOfTheExtentIntoCells) {
    struct Case {
        const char* name;
        float extent;  // in world units along both axes
        SnappingGrid::GridSizeRoundType round;
        int cells;
    };
    // The two ties are needed together: rounding halves up would turn 2.5 into 3, and cutting down
    // would turn 3.5 into 3. The cell size is a power of two, so the products are exact ties and
    // not values a little to one side.
    const Case cases[] = {
        {"2.5 cells rounded to even", 2.5f * Cell, SnappingGrid::GridSizeRoundType::Round, 2},
        {"3.5 cells rounded to even", 3.5f * Cell, SnappingGrid::GridSizeRoundType::Round, 4},
        {"3.9 cells cut down", 3.9f * Cell, SnappingGrid::GridSizeRoundType::Floor, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = Build({0, 0, 0}, {c.extent, 0, c.extent}, Vector3::up, Orientation::Floor, c.round);
        EXPECT_EQ((Game::CellAddress{c.cells, c.cells}), grid->GridSize());
    }
}

TEST_F(SnappingGridTest, AnAutoGridIsAWallOnlyFarFromBothUpAndDown) {
    // Turns up towards +x in the XY plane: 0 degrees is up, 90 is +x and 180 is down. The result
    // has length one.
    const auto tilted = [](float degreesFromUp) {
        const float r = degreesFromUp * 3.14159265f / 180.0f;
        return Vector3{std::sin(r), std::cos(r), 0};
    };
    struct Case {
        const char* name;
        Vector3 normal;
        Orientation orientation;
    };
    // A normal near down counts as a floor just like one near up, so it is the angle to the
    // vertical axis that matters and not the sign. A zero normal has no angle and falls back to
    // Floor.
    const Case cases[] = {
        {"30 degrees off up", tilted(30), Orientation::Floor},
        {"horizontal", tilted(90), Orientation::Wall},
        {"20 degrees off down", tilted(160), Orientation::Floor},
        {"no normal", Vector3::zero, Orientation::Floor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = Build({0, 0, 0}, {1, 0, 1}, c.normal, Orientation::Auto);
        EXPECT_EQ(c.orientation, grid->Orientation());
        EXPECT_EQ(c.orientation == Orientation::Wall, grid->IsWall());
    }
    // With the same up normal an Auto grid would become a Floor, so this shows that an explicit
    // orientation wins over the normal.
    EXPECT_EQ(Orientation::Wall_ZY, Build({0, 0, 0}, {1, 0, 1}, Vector3::up, Orientation::Wall_ZY)->Orientation()) << "asked for, kept";
}

// Kept as it is: saved cell areas of mirrored shelves depend on their cell counts.
TEST_F(SnappingGridTest, AMirroredSurfaceIsWarnedAboutAndCountsItsCellsFromBelow) {
    // The capture starts before the first grid is built, so that the unmirrored one is proved to
    // log nothing.
    Platform::ConsoleCapture log;
    const auto plain = Build({0, 0, 0}, {1.1f, 0, 0.5f});
    EXPECT_EQ((Game::CellAddress{4, 2}), plain->GridSize());
    EXPECT_TRUE(Warnings(log).empty());
    // The scale is changed between the two builds; the box passed in stays the same, and only the
    // sign of the scaled width differs.
    _surface.GetTransform().SetLocalScale({-1, 1, 1});
    const auto mirrored = Build({0, 0, 0}, {1.1f, 0, 0.5f});
    // The width is 1.1 * -1 / 0.25 = -4.4, and rounding down moves away from zero to -5. The sign
    // is dropped afterwards, so the grid has 5 columns where the plain one has 4, while the
    // warning still prints the signed -5.
    EXPECT_EQ((Game::CellAddress{5, 2}), mirrored->GridSize()) << "-4.4 cells cut down to -5: one cell more";
    const auto warnings = Warnings(log);
    ASSERT_EQ(1u, warnings.size());
    EXPECT_EQ("invalid snapping grid size for null/Surface: -5x2 ", warnings[0]);
}

TEST_F(SnappingGridTest, CellsUnderPointsAndBoxes) {
    TestGrid grid(5, 4);
    // Positions are divided by the cell size and rounded down: 0.6 / 0.25 = 2.4 gives 2 and 0.8 /
    // 0.25 = 3.2 gives 3. Below zero, -0.1 / 0.25 = -0.4 must give -1; cutting towards zero would
    // place a point outside the grid in column 0.
    EXPECT_EQ((Game::CellAddress{2, 3}), grid->GetCellByLocalPos({0.6f, 7, 0.8f})) << "height ignored";
    EXPECT_EQ((Game::CellAddress{-1, 5}), grid->GetCellByLocalPos({-0.1f, 0, 1.3f})) << "not clamped";
    struct Case {
        const char* name;
        Vector3 a, b;
        CellsArea area;
    };
    // The lower corner is only raised to 0 and the upper one only lowered to the last cell. For a
    // box beside the grid, x from 2 to 3 covers columns 8 to 12, which becomes 8 to 4: the minimum
    // exceeds the maximum, and that is how an area without cells looks.
    const Case cases[] = {
        {"corners in either order", {0.6f, 0, 0.3f}, {0.3f, 1, 0.6f}, {{1, 1}, {2, 2}}},
        {"past every side: the whole grid", {-5, 0, -5}, {5, 0, 5}, {{0, 0}, {4, 3}}},
        {"beside the grid: no cell", {2, 0, 0}, {3, 0, 0.1f}, {{8, 0}, {4, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.area, grid->GetCellsArea(c.a, c.b));
    }
    EXPECT_EQ((Game::CellAddress{2, 2}), grid->CalculateSizeInCells({0.375f, 1, 0.625f})) << "1.5 and 2.5 cells round to even";
    EXPECT_EQ((CellsArea{{0, 1}, {4, 3}}), grid->EnsureCorrectArea({{-2, 1}, {9, 7}}));
}

TEST_F(SnappingGridTest, PositionsFollowTheTransform) {
    TestGrid grid(4, 4);
    grid.object.GetTransform().SetPosition({10, 1, 0});
    // The centre of cell {0, 0} is 0.125 along both local axes. After the turn its local z adds to
    // world x, 10 + 0.125, and its local x is taken from world z, 0 - 0.125.
    grid.object.GetTransform().SetEulerAngles({0, 90, 0});
    // Local +x turns to world -z, local +z to world +x.
    const Vector3 center = grid->GetCellWorldCenter(0, 0);
    EXPECT_NEAR(10.125f, center.x, 1e-4f);
    EXPECT_NEAR(-0.125f, center.z, 1e-4f);
    // The y of the size is added in full to the surface's height, 1 + 0.5 = 1.5, so the caller
    // passes half heights. The two 9s would show up at once if the wrong axis were used.
    const Vector3 raised = grid->GetObjectPositionOnTopOfGrid(center, {9, 0.5f, 9});
    EXPECT_NEAR(1.5f, raised.y, 1e-4f) << "only the half height, along the normal";
    // The lookup takes local positions, so the world centre has to go back through the transform
    // first. Passed in as it is, x = 10.125 would land in column 40.
    EXPECT_EQ((Game::CellAddress{0, 0}), grid->GetCellByLocalPos(grid.object.GetTransform().InverseTransformPoint(center)));
}

TEST_F(SnappingGridTest, HolesStayHolesThroughEveryChange) {
    TestGrid grid(4, 2);
    grid->InactivateCells({{1, 0}, {2, 0}});
    struct Step {
        const char* name;
        void (*change)(SnappingGrid&);
        const char* states;  // top row first
    };
    const Step steps[] = {
        {"occupied over the hole", [](SnappingGrid& g) { g.OccupyCells({{0, 0}, {3, 1}}, false); }, "OOOO/OIIO"},
        {"all occupied freed", [](SnappingGrid& g) { g.FreeAllOccupiedCells(); }, "FFFF/FIIF"},
        {"side-standing over it", [](SnappingGrid& g) { g.OccupyCells({{0, 0}, {1, 1}}, true); }, "SSFF/SIIF"},
        {"freed across it", [](SnappingGrid& g) { g.FreeCells({{-3, -3}, {9, 9}}); }, "FFFF/FIIF"},
        {"hidden everywhere", [](SnappingGrid& g) { g.OccupyNotVisibleCells(Vector3::up); }, "VVVV/VIIV"},
        {"hidden ones back", [](SnappingGrid& g) { g.FreeNoVisibleCells(); }, "FFFF/FIIF"},
    };
    // Everything above the grid hides it.
    auto& roof = GameObject::Create("Roof");
    roof.GetTransform().SetPosition({0.5f, 2, 0.25f});
    // The box is far larger than the 1 x 0.5 grid below it, so a look upwards from any cell meets
    // it. Only the step that hides cells takes notice of it.
    roof.AddComponent<Platform::BoxCollider>().SetSize({5, 0.1f, 5});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*grid);
        EXPECT_EQ(step.states, States(*grid));
    }
    grid->SetCellState({1, 0}, CellState::Free);
    EXPECT_EQ(CellState::Inactive, grid->GetCellState({1, 0})) << "a single cell change leaves a hole too";
}

TEST_F(SnappingGridTest, HiddenCellsAreTheOnesTheCameraCannotSee) {
    TestGrid grid(3, 1);
    auto& shade = GameObject::Create("Shade");
    shade.GetTransform().SetPosition({CellCenter(2, 0).x, 1, CellCenter(2, 0).z});
    // At 0.2 the shade is narrower than a 0.25 cell and centred over the last one. It spans x from
    // 0.525 to 0.725, so the middle cell's centre at 0.375 stays in view.
    shade.AddComponent<Platform::BoxCollider>().SetSize({0.2f, 0.1f, 0.2f});
    grid->OccupyCells({{0, 0}, {0, 0}}, false);
    grid->OccupyNotVisibleCells(Vector3::up);
    EXPECT_EQ("OFV", States(*grid)) << "only free cells are marked";
    EXPECT_EQ(1, grid->GetFreeCellsCount());
    // One cell of the area is free and the other hidden; a single cell that is not free is enough
    // to refuse the whole area.
    EXPECT_FALSE(grid->CellAreaIsFree({{1, 0}, {2, 0}})) << "a hidden cell takes nothing";
}

TEST_F(SnappingGridTest, EmptinessCountsOnlyOccupiedCells) {
    TestGrid grid(3, 3);
    EXPECT_TRUE(grid->IsEmpty());
    grid->InactivateCells({{0, 0}, {0, 0}});
    grid->OccupyNotVisibleCells({0, 0, 0});  // a zero direction sees everything: nothing hidden
    grid->SetCellState({1, 1}, CellState::Invisible);
    EXPECT_TRUE(grid->IsEmpty()) << "holes and hidden cells are not items";
    grid->OccupyCells({{2, 2}, {2, 2}}, true);
    EXPECT_FALSE(grid->IsEmpty());
    EXPECT_TRUE(grid->HasOccupiedCells());
    grid->FreeCells({{2, 2}, {2, 2}});
    EXPECT_TRUE(grid->IsEmpty());
    grid->OccupyCells({{2, 2}, {2, 2}}, false);
    EXPECT_FALSE(grid->IsEmpty());
    grid->FreeAllOccupiedCells();
    EXPECT_TRUE(grid->IsEmpty()) << "every change of occupation is seen";
    grid->OccupyCells({{2, 1}, {2, 2}}, false);
    EXPECT_FALSE(grid->IsEmpty());
    // Turning occupied cells into holes must also take them out of the occupied ones. If it did
    // not, the grid would seem to hold an item that no later freeing could remove, since holes
    // stay holes.
    grid->InactivateCells({{2, 1}, {2, 2}});
    EXPECT_TRUE(grid->IsEmpty());
    EXPECT_FALSE(grid->IsHeightLineEmpty(1)) << "a hole is not free";
    // A fresh grid, because the rows of the first one now contain a hole. Here the item in row 1
    // is the only thing that tells the two rows apart.
    TestGrid rows(3, 2);
    rows->OccupyCells({{1, 1}, {1, 1}}, false);
    EXPECT_TRUE(rows->IsHeightLineEmpty(0));
    EXPECT_FALSE(rows->IsHeightLineEmpty(1));
    EXPECT_FALSE(grid->CellIsFree({5, 5})) << "outside the grid no state holds";
}

TEST_F(SnappingGridTest, GenerationFillsWidthFirstThenRefuses) {
    TestGrid grid(4, 4);
    const Vector3 item{2 * Cell, 0.3f, 2 * Cell};
    // Each call reserves the area it returns, so the next one has to look further. The search runs
    // along hi first: b goes to hi 2 at the same wi as a, and c moves on to wi 2 once hi 0 to 3
    // are taken there.
    EXPECT_EQ((CellsArea{{0, 0}, {1, 1}}), grid->TryToOccupyArea("a", item));
    EXPECT_EQ((CellsArea{{0, 2}, {1, 3}}), grid->TryToOccupyArea("b", item));
    EXPECT_EQ((CellsArea{{2, 0}, {3, 1}}), grid->TryToOccupyArea("c", item));
    EXPECT_EQ((CellsArea{{2, 2}, {3, 3}}), grid->TryToOccupyArea("d", item));
    EXPECT_EQ(CellsArea::NotEnoughtSpace, grid->TryToOccupyArea("e", item));
    EXPECT_FALSE(grid->IsEmpty());
    grid->SetMaxHeight(0.2f);
    EXPECT_EQ(0.5f, grid->MaxHeight()) << "never below half a unit";
    // The grid is already full at this point, so the answer NoHeight instead of NotEnoughtSpace
    // shows that height is checked before space: 0.6 is more than the 0.5 to which the limit was
    // raised.
    EXPECT_EQ(CellsArea::NoHeight, grid->TryToOccupyArea("tall", {Cell, 0.6f, Cell}));
}

TEST_F(SnappingGridTest, AnItemOfHalfACellStillTakesACell) {
    Platform::ConsoleCapture log;
    TestGrid grid(2, 1);
    const Vector3 tiny{0.5f * Cell, 0.1f, 0.5f * Cell};
    // Half a cell is a tie that rounds to the even 0, which would reserve nothing and let the next
    // item take the same place. The size is therefore raised to one cell and a warning is logged.
    EXPECT_EQ((CellsArea{{0, 0}, {0, 0}}), grid->TryToOccupyArea("pin", tiny));
    EXPECT_EQ((CellsArea{{1, 0}, {1, 0}}), grid->TryToOccupyArea("pin", tiny)) << "the first one's cell is taken";
    EXPECT_EQ(CellsArea::NotEnoughtSpace, grid->TryToOccupyArea("pin", tiny));
    const auto warnings = Warnings(log);
    // Three calls but two warnings: the one refused for lack of space adds none.
    ASSERT_EQ(2u, warnings.size()) << "each still reported";
    EXPECT_NE(std::string::npos, warnings[0].find("area is 0"));
}

TEST_F(SnappingGridTest, TheRotationsAGridTakes) {
    TestGrid floor(4, 2, Orientation::Floor, ShelvesTest::StuffOrientation::Auto, Orientation::Auto);
    EXPECT_EQ(Orientation::Wall_ZY, floor->SideOrientation()) << "less high than wide";
    EXPECT_EQ(ShelvesTest::StuffOrientation::Rotation_90, floor->GetStuffOrientation());
    auto disabled = ShelvesTest::Rotation(3, 0);
    disabled.enabled = false;
    // The disabled rotation has index 3 but stands last in the list, and the one with index 4
    // stands before it. The checks of GetPossibleStuffRotations compare indices, while
    // PossibleRotations[3] and [4] below are list positions, so the two must not be mixed up.
    auto& stuff = ShelvesTest::MakeStuff({ShelvesTest::Rotation(0, 0), ShelvesTest::Rotation(1, 270, 1, 1, Orientation::Wall),
                                          ShelvesTest::Rotation(2, 0, 1, 1, Orientation::Floor, Orientation::Wall_XY),
                                          ShelvesTest::Rotation(4, 0, 1, 1, Orientation::Floor, Orientation::Wall_ZY), disabled});
    // Asks the grid anew on every call, so the change to AllowSideRotation between the two checks
    // is seen.
    const auto indices = [&] {
        std::vector<int> found;
        for (const auto* rotation : floor->GetPossibleStuffRotations(stuff)) found.push_back(rotation->index);
        return found;
    };
    EXPECT_EQ((std::vector<int>{0}), indices()) << "side rotations only for an item that allows them";
    stuff.AllowSideRotation = true;
    EXPECT_EQ((std::vector<int>{0, 4}), indices()) << "and only of the grid's side";
    EXPECT_TRUE(floor->CanReceiveRotation(stuff.PossibleRotations[3]));
    EXPECT_FALSE(floor->CanReceiveRotation(stuff.PossibleRotations[2]));
    EXPECT_FALSE(floor->CanReceiveRotation(stuff.PossibleRotations[4]));

    auto& wallItem = ShelvesTest::MakeStuff({ShelvesTest::Rotation(0, 0, 1, 1, Orientation::Wall)});
    EXPECT_FALSE(floor->CanReceiveStuff(wallItem));
    EXPECT_TRUE(floor->CanReceiveStuff(stuff));

    auto& wide = ShelvesTest::MakeStuff({ShelvesTest::Rotation(0, 0, 5, 1), ShelvesTest::Rotation(1, 90, 1, 3)});
    EXPECT_FALSE(floor->HasEnoughSizeForStuff(wide)) << "5 wide or 3 deep does not fit 4 x 2";
    // One rotation that fits is enough: the first is still 5 cells wide on a grid of 4, and only
    // the second, now 2 x 2, makes the item acceptable.
    wide.PossibleRotations[1] = ShelvesTest::Rotation(1, 90, 2, 2);
    EXPECT_TRUE(floor->HasEnoughSizeForStuff(wide));
    // The limit asked for is raised to 0.5, as in the generation test, so the height has to exceed
    // 0.5 and not just 0.1. The 0.75 set next does, although the 2 x 2 footprint still fits.
    floor->SetMaxHeight(0.1f);
    wide.PossibleRotations[1].fullSize.y = 0.75f;
    EXPECT_FALSE(floor->HasEnoughSizeForStuff(wide)) << "taller than the grid takes";
}

TEST_F(SnappingGridTest, AreasAndHolesTakeTheCellsOfTheirMesh) {
    TestGrid grid(4, 4);
    auto mesh = std::make_shared<Platform::Mesh>("quad");
    // Two opposite corners are enough, as only the extent of the mesh matters here: 0.2 to each
    // side of the object's position.
    mesh->SetVertices({{-0.2f, 0, -0.2f}, {0.2f, 0, 0.2f}});
    auto& holeObject = GameObject::Create("Hole");
    holeObject.GetTransform().SetPosition({0.5f, 0, 0.5f});
    holeObject.AddComponent<Platform::MeshFilter>().SetSharedMesh(mesh);
    auto& hole = holeObject.AddComponent<Game::ShelfHole>();
    // Around 0.5 the mesh reaches from 0.3 to 0.7, which is 1.2 to 2.8 cells, so cells 1 and 2 are
    // taken on both axes.
    EXPECT_EQ((CellsArea{{1, 1}, {2, 2}}), hole.CalculateCellsArea(*grid));

    auto& areaObject = GameObject::Create("Area");
    areaObject.GetTransform().SetPosition({0.9f, 0, 0.1f});
    areaObject.AddComponent<Platform::MeshFilter>().SetSharedMesh(mesh);
    auto& area = areaObject.AddComponent<Game::ShelfArea>();
    // Unlike the hole, which returns its cells, the area stores them for Area(). Its x runs from
    // 0.7 to 1.1, cells 2 to 4, cut to 3; its z runs from -0.1 to 0.3, cells -1 to 1, raised to 0.
    area.CalculateCellsArea(*grid);
    EXPECT_EQ((CellsArea{{2, 0}, {3, 1}}), area.Area()) << "clamped to the grid";

    auto& bare = GameObject::Create("Bare").AddComponent<Game::ShelfHole>();
    const CellsArea none = bare.CalculateCellsArea(*grid);
    grid->InactivateCells(none);
    // All 4 x 4 cells are still free. This also shows that calculating the first hole's cells did
    // not change the grid; only InactivateCells does that.
    EXPECT_EQ(16, grid->GetFreeCellsCount()) << "no mesh, no cells";
}

}  // namespace
