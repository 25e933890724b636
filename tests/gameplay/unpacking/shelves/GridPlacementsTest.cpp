// The grid's placements without a finger: any place from the centre out (for an item or for
// bounds), the whole grid, the place under an item with its two warnings, a result for a known
// area, and moving a result or an area by whole cells.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/core/Console.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CellAddress;
using Game::CellsArea;
using Game::SnappingGrid;
using Game::SnapSettings;
using Game::Stuff;
using Platform::Vector3;
using ShelvesTest::Cell;
using ShelvesTest::CellCenter;
using ShelvesTest::MakeStuff;
using ShelvesTest::Rotation;
using ShelvesTest::TestGrid;

// The fixture holds nothing of its own; each test builds the grids it needs, so cells taken in one
// row cannot leak into another.
class GridPlacements : public TestSupport::FrameLoopTest {};

TEST_F(GridPlacements, PlacesMadeWithoutAFinger) {
    using Place = std::function<std::optional<CellsArea>(SnappingGrid&, Stuff&)>;
    // Reduces a snap to its cells, with no snap becoming an empty value, so that rows about snaps
    // and rows about bare areas compare in the same way.
    const auto area = [](const std::optional<Game::SnapResult>& snap) { return snap ? std::optional(snap->cellsArea) : std::nullopt; };
    // The returned function captures by copy because it is stored in the table and called long
    // after this call has ended. A reference to `settings` would dangle by then.
    const auto anyPlace = [&](SnapSettings settings = {}) {
        return Place([=](SnappingGrid& grid, Stuff& stuff) { return area(grid.FindAnySnapping(stuff, settings)); });
    };
    SnapSettings margin;
    margin.FreeCellsAroundSnap = 1;
    SnapSettings anySpace;
    anySpace.RespectFreeSpace = false;
    // `at` is the cell the item is lined up with, `taken` is filled before the search, and an
    // empty `place` means a search for any place with default settings. `warning` is the text that
    // must be logged exactly once; null means that neither of the two warnings may appear.
    struct Case {
        const char* name;
        int width, height;
        float itemCells;  // square footprint
        CellAddress at;   // where the item stands
        std::vector<CellsArea> taken;
        Place place;
        std::optional<CellsArea> expected;
        const char* warning;
    };
    // The centre cell is half of each size cut down: 5 gives 2, and 4 gives 2 as well. With free
    // space not asked for, a 2 x 2 item on 3 x 3 starts at the free cell (1, 1) and may cover the
    // taken (2, 2). An area pushed back keeps its size: {{0, 1}, {1, 2}} moved by (-1, -3) has its
    // lower corner at (-1, -2), which becomes (0, 0), and its upper corner becomes (1, 1).
    const Case cases[] = {
        {"any place, 1 x 1 on 5 x 5: the centre", 5, 5, 1, {0, 0}, {}, anyPlace(), CellsArea{{2, 2}, {2, 2}}, nullptr},
        {"any place, 1 x 1 on 4 x 4: (2, 2), halves cut down", 4, 4, 1, {0, 0}, {}, anyPlace(), CellsArea{{2, 2}, {2, 2}}, nullptr},
        {"any place, 2 x 2 on 5 x 5: the centre as lower corner", 5, 5, 2, {0, 0}, {}, anyPlace(), CellsArea{{2, 2}, {3, 3}}, nullptr},
        {"any place ignores the margin: against another item", 5, 5, 1, {0, 0}, {{{3, 2}, {3, 2}}}, anyPlace(margin),
         CellsArea{{2, 2}, {2, 2}}, nullptr},
        {"any place on a full grid: none", 3, 3, 1, {0, 0}, {{{0, 0}, {2, 2}}}, nullptr, std::nullopt, nullptr},
        {"any place over taken cells, only from a free one", 3, 3, 2, {0, 0}, {{{2, 2}, {2, 2}}}, anyPlace(anySpace), CellsArea{{1, 1}, {2, 2}},
         nullptr},
        {"any place for bounds of 2 x 2 cells", 5, 5, 1, {0, 0}, {},
         [&](SnappingGrid& grid, Stuff&) { return area(grid.FindAnySnapping(Platform::Bounds({}, {0.5f, 0.3f, 0.5f}), SnapSettings{})); },
         CellsArea{{2, 2}, {3, 3}}, nullptr},
        {"the whole grid over taken cells when free space is not asked", 3, 2, 1, {0, 0}, {{{1, 1}, {1, 1}}},
         [&](SnappingGrid& grid, Stuff& stuff) { return area(grid.LookForFullGridSnap(stuff, anySpace)); }, CellsArea{{0, 0}, {2, 1}}, nullptr},
        {"the whole grid refused over taken cells", 3, 2, 1, {0, 0}, {{{1, 1}, {1, 1}}},
         [&](SnappingGrid& grid, Stuff& stuff) { return area(grid.LookForFullGridSnap(stuff, SnapSettings{})); }, std::nullopt, nullptr},
        {"under the item where it stands", 5, 5, 2, {2, 3}, {},
         [&](SnappingGrid& grid, Stuff& stuff) { return area(grid.GetPredefinedSnap(stuff)); }, CellsArea{{1, 2}, {2, 3}}, nullptr},
        {"under an item reaching over the border", 5, 5, 2, {0, 0},
         {}, [&](SnappingGrid& grid, Stuff& stuff) { return area(grid.GetPredefinedSnap(stuff)); }, std::nullopt,
         "Invalid predefined snap area Item -1x-1 - 0x0"},
        {"under an item over a taken cell", 5, 5, 1, {1, 1}, {{{1, 1}, {1, 1}}},
         [&](SnappingGrid& grid, Stuff& stuff) { return area(grid.GetPredefinedSnap(stuff)); }, std::nullopt,
         "Predefined snap area is not free Item 1x1 - 1x1"},
        {"a known area is not tested", 4, 4, 1, {0, 0}, {{{0, 0}, {3, 3}}},
         [&](SnappingGrid& grid, Stuff& stuff) { return area(grid.GetSnapResult({{1, 1}, {2, 2}}, stuff)); }, CellsArea{{1, 1}, {2, 2}}, nullptr},
        {"an area moved past the last cell is pushed back", 4, 1, 1, {0, 0}, {},
         [&](SnappingGrid& grid, Stuff&) { return std::optional(grid.GetValidAreaForOffset({{2, 0}, {3, 0}}, 2, 0)); }, CellsArea{{2, 0}, {3, 0}},
         nullptr},
        {"an area moved below the first cell is pushed back", 4, 4, 1, {0, 0}, {},
         [&](SnappingGrid& grid, Stuff&) { return std::optional(grid.GetValidAreaForOffset({{0, 1}, {1, 2}}, -1, -3)); },
         CellsArea{{0, 0}, {1, 1}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid grid(c.width, c.height);
        for (const auto& taken : c.taken) grid->OccupyCells(taken, false);
        auto& stuff = MakeStuff({Rotation(0, 0, c.itemCells, c.itemCells)});
        // The item's visible bounds are centred on it: put the centre of its footprint on `at`.
        const float offset = c.itemCells == 2 ? -Cell / 2 : 0.0f;
        // An item of two cells is moved by half a cell, so it is centred on a corner between
        // cells. Lined up with (2, 3) it covers {{1, 2}, {2, 3}}; lined up with (0, 0) it reaches
        // to (-1, -1), outside the grid.
        stuff.GetTransform().SetPosition(CellCenter(c.at.wi, c.at.hi) + Vector3{offset, 0, offset});
        // The capture starts after the grid and the item are made, so only messages from the
        // placement itself are counted.
        Platform::ConsoleCapture log;
        const auto found = c.place ? c.place(*grid, stuff) : area(grid->FindAnySnapping(stuff, SnapSettings{}));
        EXPECT_EQ(c.expected, found);
        if (c.warning) {
            EXPECT_EQ(1u, log.Count(c.warning));
        } else {
            // The first letter is left out so that this one text matches both "Invalid predefined
            // snap area" and "Predefined snap area is not free".
            EXPECT_EQ(0u, log.Count("redefined snap area"));
        }
    }
}

TEST_F(GridPlacements, WhatThePlacementsCarry) {
    TestGrid grid(5, 5);
    // This corner cell lies inside the known area used further down, which shows again that
    // `GetSnapResult` does not look at what is taken.
    grid->OccupyCells({{0, 0}, {0, 0}}, false);
    auto& stuff = MakeStuff({Rotation(0, 0, 2, 2), Rotation(1, 90, 1, 2)});

    const auto any = grid->FindAnySnapping(stuff, SnapSettings{});
    ASSERT_TRUE(any && any->rotation);
    EXPECT_EQ(0, any->rotation->index);
    // A place found without a finger has no distance to rate, so it carries the largest float.
    // Results for a known area or for the place under an item carry 0 instead.
    EXPECT_EQ(std::numeric_limits<float>::max(), any->distanceFromPosition) << "no rating";
    EXPECT_NEAR(Cell / 2, any->snapPosition.y, 1e-5f) << "lifted by half its height";
    EXPECT_NEAR(0.0f, any->positionForHint.y, 1e-5f);
    EXPECT_EQ(nullptr, any->shelf);

    const auto boxed = grid->FindAnySnapping(Platform::Bounds({}, {0.5f, 0.5f, 0.5f}), SnapSettings{});
    ASSERT_TRUE(boxed);
    EXPECT_FALSE(boxed->rotation) << "a place for bare bounds";

    // The area is 2 x 2 although this rotation measures 1 x 2: the caller's cells are used as
    // given, and only the angle comes from the rotation. The hint lies in the middle of the two
    // cells, at x 2 * 0.25 / 2 = 0.25.
    const auto known = grid->GetSnapResult({{0, 0}, {1, 1}}, stuff.PossibleRotations[1]);
    EXPECT_EQ(0.0f, known.distanceFromPosition);
    EXPECT_NEAR(90.0f, known.snapRotation.y, 1e-4f);
    EXPECT_NEAR(0.25f, known.positionForHint.x, 1e-5f);

    stuff.GetTransform().SetPosition(CellCenter(3, 3) - Vector3{Cell / 2, 0, Cell / 2});
    // At 80 degrees the item is 10 away from the rotation of 90 and 80 away from the rotation of
    // 0, so index 1 is chosen. The result still keeps the 80 and does not straighten the item.
    stuff.GetTransform().SetEulerAngles({0, 80, 0});
    const auto under = grid->GetPredefinedSnap(stuff);
    ASSERT_TRUE(under && under->rotation);
    EXPECT_EQ(1, under->rotation->index) << "the rotation nearest to how the item stands";
    EXPECT_NEAR(80.0f, under->snapRotation.y, 1e-3f) << "as it stands";
    EXPECT_EQ(0.0f, under->distanceFromPosition);

    // Collects the different lower corners over 20 searches. Without the random setting a 1 x 1
    // item on this grid would get the centre cell (2, 2) each time, so more than one corner shows
    // that the order was shuffled.
    std::set<std::pair<int, int>> places;
    SnapSettings random;
    random.SearchRandomPosition = true;
    for (int i = 0; i < 20; ++i)
        if (const auto placed = grid->FindAnySnapping(MakeStuff({Rotation(0, 0)}), random)) places.insert({placed->cellsArea.bl.wi, placed->cellsArea.bl.hi});
    EXPECT_GT(places.size(), 1u) << "shuffled free cells give different places";
}

TEST_F(GridPlacements, AResultMovesByWholeCellsAndReportsTheMoveItMade) {
    // `offset` is the move asked for in metres and `applied` is the move really made, which is
    // shorter when the border cuts it and zero when nothing moves.
    struct Case {
        const char* name;
        CellsArea from;
        Vector3 offset;
        bool moved;
        CellsArea to;
        Vector3 applied;
    };
    // The offset is divided by the cell size and rounded: 0.5 / 0.25 is 2 cells, while 0.1 / 0.25
    // is 0.4 and becomes none. At the border, cell 2 plus 2 would be 4 on a grid ending at 3, so
    // it stops at 3 and reports 0.25. An area five cells wide has no valid place on four.
    const Case cases[] = {
        {"two cells right, one up", {{0, 0}, {0, 0}}, {0.5f, 0, 0.25f}, true, {{2, 1}, {2, 1}}, {0.5f, 0, 0.25f}},
        {"halves to even: 1.5 cells is 2", {{0, 0}, {0, 0}}, {0.375f, 0, 0}, true, {{2, 0}, {2, 0}}, {0.5f, 0, 0}},
        {"under half a cell", {{0, 0}, {0, 0}}, {0.1f, 0, 0}, false, {{0, 0}, {0, 0}}, {}},
        {"pushed back at the border: one of the two cells", {{2, 0}, {2, 0}}, {0.5f, 0, 0}, true, {{3, 0}, {3, 0}}, {0.25f, 0, 0}},
        {"larger than the grid", {{0, 0}, {4, 0}}, {0.25f, 0, 0}, false, {{0, 0}, {4, 0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid grid(4, 4);
        grid->OccupyCells({{3, 0}, {3, 0}}, false);  // not tested
        auto snap = grid->GetSnapResult(c.from, Rotation(0, 0));
        // Starts with a value that no row expects, so a refused move that left the output
        // untouched would be noticed: it has to be set to zero.
        Vector3 applied{9, 9, 9};
        EXPECT_EQ(c.moved, grid->TryToOffsetSnap(&snap, c.offset, applied));
        EXPECT_EQ(c.to, snap.cellsArea);
        EXPECT_NEAR(c.applied.x, applied.x, 1e-5f);
        EXPECT_NEAR(c.applied.z, applied.z, 1e-5f);
        // A moved snap must have its positions worked out again, not only its cells. The rows that
        // move are one cell in size, so the hint is the centre of the lower corner cell.
        if (c.moved) {
            EXPECT_NEAR(grid->GetCellWorldCenter(c.to.bl).x, snap.positionForHint.x, 1e-5f);
            EXPECT_NEAR(Cell / 2, snap.snapPosition.y, 1e-5f);
        }
    }
    Vector3 applied;
    TestGrid grid(4, 4);
    // A null snap is a valid call that reports no move.
    EXPECT_FALSE(grid->TryToOffsetSnap(nullptr, {1, 0, 0}, applied));
}

}  // namespace
