// The grid shelves' searches over many shelves: reserving cells on the closest shelf, the nearest
// valid place for a box in a radius and for a footprint over every shelf (with their tie rules),
// the shelf lookups, and the cells taken under a box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/math/Bounds.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CellsArea;
using Game::GridShelf;
using Game::SnapSettings;
using Platform::Bounds;
using Platform::GameObject;
using Platform::Vector3;
using ShelvesTest::Cell;
using ShelvesTest::CellCenter;
using ShelvesTest::MakeGridShelf;
using ShelvesTest::Orientation;

// Puts small shelves into a scene and calls GridShelf's static searches, which are given a point
// or bounds and find the shelves by themselves. Some of these searches just report a place, while
// others also take the cells they find, so the tests look at the result first and then at the
// grids, through Empty and Occupied. The scene is the state they share: a shelf left over from one
// case would be a candidate in the next, which is why the loops destroy their shelves before going
// round again. Order of creation matters too, since it settles which of two equal places wins.
class GridShelfSearches : public TestSupport::FrameLoopTest {
protected:
    // Asks the grid itself and not SnappedStuffCount, because cells reserved straight on the grid
    // leave that count as it was.
    static bool Empty(const GridShelf& shelf) { return !shelf.Grid()->HasOccupiedCells(); }
    // Both corners belong to the area, hence the <= in the loops: {{1, 1}, {2, 2}} visits four
    // cells. An area whose tr lies below its bl would visit none and pass, so the tests compare
    // the area itself before they ask this.
    static bool Occupied(const GridShelf& shelf, const CellsArea& area) {
        for (int wi = area.bl.wi; wi <= area.tr.wi; ++wi)
            for (int hi = area.bl.hi; hi <= area.tr.hi; ++hi)
                if (!shelf.Grid()->CellIsOccupied({wi, hi})) return false;
        return true;
    }
    // Creates a new bare object on each call. No shelf hangs below it, so a search that leaves out
    // the mover's own shelves has nothing to leave out.
    Platform::Transform& Mover() { return GameObject::Create("Box").GetTransform(); }
};

TEST_F(GridShelfSearches, ABoxReservesTheCellsUnderItOnTheClosestShelf) {
    auto& near = MakeGridShelf("floor", 4, 4);
    // The empty set-up and the null parent are there to reach the position. This shelf spans x 3
    // to 4 and near spans 0 to 1, which leaves a gap of 2 units between them.
    auto& far = MakeGridShelf("floor", 4, 4, {}, nullptr, {3, 0, 0});
    // A box of 2 x 2 cells standing on near's cells (1, 1)-(2, 2).
    const Bounds bb({0.5f, 0.25f, 0.5f}, {0.5f, 0.5f, 0.5f});
    const auto snap = GridShelf::TryToOccupyAreaInCloseShelf(Mover(), bb, 0.5f);
    ASSERT_TRUE(snap);
    EXPECT_EQ(&near, snap->shelf);
    // The box is centred on 0.5 and 0.5 wide, so it runs from 0.25, where cell 1 begins, to 0.75,
    // where cell 2 ends, in x and in z alike.
    EXPECT_EQ((CellsArea{{1, 1}, {2, 2}}), snap->cellsArea);
    EXPECT_TRUE(Occupied(near, snap->cellsArea));
    // The reservation may write to one grid alone; a search that marked cells on the shelves it
    // merely looked at would show up here.
    EXPECT_TRUE(Empty(far));

    // x = 2 is 1 unit from near's edge at 1 and from far's edge at 3, twice the radius of 0.5.
    // Even the sides of the footprint, at 1.75 and 2.25, stay 0.75 short of a shelf.
    const auto wider = GridShelf::FindSnappingInCloseShelf(Mover(), {2.0f, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, 0.5f, Orientation::Floor);
    EXPECT_FALSE(wider) << "nothing within reach of a point between the shelves";
    // The box alone is one cell wide. Adding 0.25 in x and z makes the footprint 0.5, or 2 cells.
    // It stands over the middle of far, away from the cells already reserved on near.
    const auto grown = GridShelf::TryToOccupyAreaInCloseShelf(Mover(), Bounds({3.5f, 0.125f, 0.5f}, {0.25f, 0.25f, 0.25f}),
                                                              {0.25f, 0, 0.25f}, 0.5f);
    ASSERT_TRUE(grown);
    EXPECT_EQ(2, grown->cellsArea.Width()) << "the extra size widens the footprint";

    // A fresh shelf is needed because near and far both hold reservations by now, so neither could
    // show that a failed search took nothing. It ends at x = 10.5, far outside the radius of 1
    // around x = 20.
    auto& lone = MakeGridShelf("floor", 2, 2, {}, nullptr, {10, 0, 0});
    EXPECT_FALSE(GridShelf::TryToOccupyAreaInCloseShelf(Mover(), Bounds({20, 0.25f, 0}, {0.5f, 0.5f, 0.5f}), 1.0f));
    EXPECT_TRUE(Empty(lone)) << "no shelf in reach: nothing is taken";
}

// Two 4 x 4 shelves side by side, x 0 to 1 and 1.5 to 2.5, rated from their own nearest points.
TEST_F(GridShelfSearches, TheRadiusSearchForABoxKeepsTheFirstReportedOfEqualPlaces) {
    // leftFirst swaps the order of creation while the shelves keep their positions, which
    // separates a tie settled by order from one settled by place.
    struct Case {
        const char* name;
        bool leftFirst;
        Vector3 pos;
        float radius;
        bool leaveOutLeft;
        const char* winner;
    };
    // In the equal cases x = 1.25 is 0.25 from the left edge at 1 and the right edge at 1.5. Rated
    // from those edge points, each shelf has a cell centre 0.125 away in x and in z, so the scores
    // match. In the third case (1.625, 0.625) is itself the centre of a cell on the right shelf,
    // while the left is rated from (1, 0.625), 0.125 from its nearest centre.
    const Case cases[] = {
        {"equal places: the first reported, left", true, {1.25f, 0, 0.5f}, 0.5f, false, "Left"},
        {"equal places: the first reported, right", false, {1.25f, 0, 0.5f}, 0.5f, false, "Right"},
        {"over the right shelf's cell: 0 beats the left's 0.125", true, {1.625f, 0, 0.625f}, 1.0f, false, "Right"},
        {"the mover's own shelf is left out", true, {1.25f, 0, 0.5f}, 0.5f, true, "Right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridShelf* left = nullptr;
        GridShelf* right = nullptr;
        const auto makeLeft = [&] { left = &MakeGridShelf("Left", 4, 4); };
        const auto makeRight = [&] { right = &MakeGridShelf("Right", 4, 4, {}, nullptr, {1.5f, 0, 0}); };
        if (c.leftFirst) {
            makeLeft();
            makeRight();
        } else {
            makeRight();
            makeLeft();
        }
        // Passing the left shelf's own transform makes it the thing being moved. Left was created
        // first here and would win the tie, as in the first case, if it were still a candidate.
        auto& mover = c.leaveOutLeft ? left->GetTransform() : Mover();
        const auto best = GridShelf::LookForClosestValidSnapInRadius(mover, c.pos, {Cell, Cell, Cell}, c.radius, Orientation::Floor, SnapSettings{});
        ASSERT_TRUE(best);
        EXPECT_EQ(c.winner, static_cast<GridShelf*>(best->shelf)->Name());
        // The search is given a size and an orientation but no rotation, so the result has to
        // bring one that it built itself.
        ASSERT_TRUE(best->rotation);
        EXPECT_EQ(Orientation::Floor, best->rotation->orientation);
        // Destroyed at once, before the next case builds its pair, or the old shelves would lie in
        // the same places and compete with the new ones.
        for (GridShelf* shelf : {left, right}) GameObject::DestroyImmediate(&shelf->GetGameObject());
    }
}

// Guards the walk over the shelves against the overlap tests made during it: if their hits
// replaced the list of shelves being walked, the right shelf would be lost after the left one was
// tested.
TEST_F(GridShelfSearches, EachShelfsPlaceTestsLeaveTheShelvesStillToVisitAlone) {
    MakeGridShelf("Left", 4, 4);
    auto& right = MakeGridShelf("Right", 4, 4, {}, nullptr, {1.5f, 0, 0});
    // Two things over the whole left shelf: every overlap test there reports both.
    for (int i = 0; i < 2; ++i) {
        auto& thing = GameObject::Create("Thing");
        // A centre at 0.15 and a height of 0.3 make each thing stand on the surface at 0 and cover
        // the full 1 x 1 shelf, so the left shelf has no place to offer and the result must come
        // from the right.
        thing.GetTransform().SetPosition({0.5f, 0.15f, 0.5f});
        thing.AddComponent<Platform::BoxCollider>().SetSize({1, 0.3f, 1});
    }
    const auto best = GridShelf::LookForClosestValidSnapInRadius(Mover(), {1.25f, 0, 0.5f}, {Cell, Cell, Cell}, 0.5f, Orientation::Floor,
                                                                 SnapSettings{});
    ASSERT_TRUE(best) << "the right shelf is still visited";
    EXPECT_EQ(&right, best->shelf);
}

TEST_F(GridShelfSearches, TheRadiusSearchSkipsShelvesThatTakeNoSuchFootprint) {
    MakeGridShelf("Wall", 4, 4, [](GridShelf& s) { s.ShelfOrientation = Orientation::Wall; });
    // The point is the centre of one of the shelf's cells, so distance cannot explain the refusal;
    // the Floor footprint does not suit a shelf set to Wall.
    EXPECT_FALSE(GridShelf::LookForClosestValidSnapInRadius(GameObject::Create("Box").GetTransform(), CellCenter(1, 1), {Cell, Cell, Cell}, 0.5f,
                                                           Orientation::Floor, SnapSettings{}));
    auto& floor = MakeGridShelf("floor", 4, 4, {}, nullptr, {0, 0, 2});
    // Switched off after it was built, and searched for at its middle, (0.5, 2.5). The Wall shelf
    // from above ends at z = 1 and is out of reach.
    floor.GetGameObject().SetActive(false);
    EXPECT_FALSE(GridShelf::LookForClosestValidSnapInRadius(GameObject::Create("Box").GetTransform(), {0.5f, 0, 2.5f}, {Cell, Cell, Cell}, 0.5f,
                                                           Orientation::Floor, SnapSettings{}))
        << "an inactive shelf is no place";
}

// The tie rule is the reverse of the radius search's: there the first of two equal places is kept,
// here a later one as good replaces it. Swapping the order of creation must therefore swap the
// winner.
TEST_F(GridShelfSearches, TheSearchOverEveryShelfTakesTheLaterOfEqualPlaces) {
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst);
        GridShelf* left = nullptr;
        GridShelf* right = nullptr;
        if (leftFirst) left = &MakeGridShelf("Left", 4, 4);
        right = &MakeGridShelf("Right", 4, 4, {}, nullptr, {1.5f, 0, 0});
        if (!leftFirst) left = &MakeGridShelf("Left", 4, 4);
        const auto best = GridShelf::LookForClosestValidSnap({1.25f, 0, 0.5f}, {0, 90, 0}, {Cell, Cell, Cell});
        ASSERT_TRUE(best);
        EXPECT_EQ(leftFirst ? "Right" : "Left", static_cast<GridShelf*>(best->shelf)->Name());
        // The turn handed to the search has to come back in the result, whichever shelf wins.
        EXPECT_NEAR(90.0f, best->snapRotation.y, 1e-4f);
        for (GridShelf* shelf : {left, right}) GameObject::DestroyImmediate(&shelf->GetGameObject());
    }
}

TEST_F(GridShelfSearches, TheFloorShelfIsTheActiveOneWithTheMostCells) {
    EXPECT_EQ(nullptr, GridShelf::LookForFloorShelf());
    MakeGridShelf("floor_none", 0, 0);
    EXPECT_EQ(nullptr, GridShelf::LookForFloorShelf()) << "a floor of 0 cells is never chosen";
    // 4 x 4 and the 2 x 8 of floor_b are both 16 cells, so the total counts and not the sides, and
    // a later floor needs more cells than the best so far, not just as many.
    auto& first = MakeGridShelf("floor_a", 4, 4);
    MakeGridShelf("floor_b", 2, 8);
    MakeGridShelf("Board", 10, 10);
    EXPECT_EQ(&first, GridShelf::LookForFloorShelf()) << "of equal floors the first; boards do not count";
    auto& larger = MakeGridShelf("floor_c", 5, 5);
    larger.GetGameObject().SetActive(false);
    EXPECT_EQ(&first, GridShelf::LookForFloorShelf());
    // Its 25 cells beat 16 as soon as it is active again, so the choice is made anew on each call.
    larger.GetGameObject().SetActive(true);
    EXPECT_EQ(&larger, GridShelf::LookForFloorShelf());
}

TEST_F(GridShelfSearches, TheClosestFloorOrWallBelowAContainer) {
    auto& room = GameObject::Create("Room");
    // Distance is taken to a shelf's own position: 1 for this one and 1 for floor_2. Measured to
    // the nearest edge instead, floor_2 would be closer, as it reaches from -1 to -0.5. The first
    // of the two is kept.
    auto& near = MakeGridShelf("floor_1", 2, 2, {}, &room, {1, 0, 0});
    MakeGridShelf("floor_2", 2, 2, {}, &room, {-1, 0, 0});  // as near
    MakeGridShelf("floor_3", 2, 2, {}, nullptr, {0.1f, 0, 0});  // nearer, in no container
    auto& inactive = MakeGridShelf("floor_4", 2, 2, {}, &room, {0.2f, 0, 0});
    inactive.GetGameObject().SetActive(false);
    EXPECT_EQ(&near, GridShelf::LookForClosestFloorShelf(Vector3::zero, room.GetTransform()));

    auto& cupboard = room.CreateChild("Cupboard");
    cupboard.AddComponent<Game::Furniture>();
    MakeGridShelf("wall_back", 2, 2, {}, &cupboard, {0.1f, 0, 0});
    auto& wall = MakeGridShelf("wall_left", 2, 2, {}, &room, {0.5f, 0, 0});
    // wall_back is closer, 0.1 against 0.5, and also lies below the room, but the Furniture
    // between them rules it out.
    EXPECT_EQ(&wall, GridShelf::LookForClosestWallShelf(Vector3::zero, room.GetTransform())) << "not a wall of the furniture";

    const auto floors = GridShelf::FindFloorShelfs(room.GetTransform());
    // floor_1, floor_2 and floor_4: the lookup goes by container, so floor_3 is missing, and the
    // two walls are no floors.
    ASSERT_EQ(3u, floors.size());
    EXPECT_EQ(&near, floors[0]);
    EXPECT_EQ(&inactive, floors[2]) << "inactive ones too, in scene order";
}

TEST_F(GridShelfSearches, TheCellsUnderAPieceOfFurnitureOnTheClosestShelf) {
    // The second and third cases each change one thing from the first, so a refusal can have one
    // cause alone.
    struct Case {
        const char* name;
        bool cantBeOccupied;
        bool ownShelf;  // the floor lies below the furniture itself
        bool taken;
    };
    const Case cases[] = {
        {"the closest floor", false, false, true},
        {"a floor that cannot be occupied", true, false, false},
        {"a floor below the furniture itself", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& piece = GameObject::Create("Sofa");
        auto& floor = MakeGridShelf("floor", 4, 4, [&](GridShelf& s) { s.CantBeOccupied = c.cantBeOccupied; }, c.ownShelf ? &piece : nullptr);
        const Bounds bb({0.5f, 0.25f, 0.375f}, {0.4f, 0.5f, 0.15f});
        const auto areas = GridShelf::OccupyClosestShelfInRadius({0.5f, 0, 0.375f}, 0.25f, bb, piece.GetTransform());
        // Checked as an ASSERT because areas[0] is read further down when cells were taken.
        ASSERT_EQ(c.taken ? 1u : 0u, areas.size());
        EXPECT_EQ(c.taken, !Empty(floor));
        if (c.taken) {
            EXPECT_EQ(&floor, areas[0].grid.Get());
            // The box runs from 0.3 to 0.7 in x, touching columns 1 and 2, and from 0.3 to 0.45 in
            // z, inside row 1. A cell covered in part is taken whole.
            EXPECT_EQ((CellsArea{{1, 1}, {2, 1}}), areas[0].area);
            EXPECT_TRUE(Occupied(floor, areas[0].area));
            EXPECT_EQ(0, floor.SnappedStuffCount) << "straight on the grid";
        }
        // Takes the floor with it when the floor is its child, so the floor is destroyed
        // separately just in the other cases.
        GameObject::DestroyImmediate(&piece);
        if (!c.ownShelf) GameObject::DestroyImmediate(&floor.GetGameObject());
    }
}

TEST_F(GridShelfSearches, TheCellsUnderABoxOnEveryShelfItOverlapsButFurniture) {
    for (const bool allowWalls : {false, true}) {
        SCOPED_TRACE(allowWalls);
        auto& room = GameObject::Create("Room");
        auto& floor = MakeGridShelf("floor", 4, 4, [](GridShelf& s) { s.CantBeOccupied = true; }, &room);
        // Counts as a wall through its name although it lies flat. The surfaces at 0, 0.1 and 0.2
        // are all within the box, which reaches from y 0 to 0.5, so height excludes none of the
        // three.
        auto& wall = MakeGridShelf("wall", 4, 4, {}, &room, {0, 0.1f, 0});
        auto& cupboard = room.CreateChild("Cupboard");
        cupboard.AddComponent<Game::Furniture>();
        auto& board = MakeGridShelf("Board", 4, 4, {}, &cupboard, {0, 0.2f, 0});
        const Bounds bb({0.5f, 0.25f, 0.5f}, {0.4f, 0.5f, 0.4f});
        const auto areas = GridShelf::OccupyNonFurnitureShelfsInBounds(bb, GameObject::Create("Piece").GetTransform(), allowWalls);
        ASSERT_EQ(allowWalls ? 2u : 1u, areas.size());
        EXPECT_EQ(&floor, areas[0].grid.Get()) << "CantBeOccupied is not asked here";
        EXPECT_EQ((CellsArea{{1, 1}, {2, 2}}), areas[0].area);
        EXPECT_TRUE(Occupied(floor, areas[0].area));
        EXPECT_EQ(allowWalls, !Empty(wall));
        EXPECT_TRUE(Empty(board));
        // The shelves and the cupboard are all below the room, so this clears the scene for the
        // second round.
        GameObject::DestroyImmediate(&room);
    }
}

TEST_F(GridShelfSearches, ShelvesUnderAContainerAreSwitchedOff) {
    auto& under = MakeGridShelf("Under", 4, 4);
    auto& beside = MakeGridShelf("Beside", 4, 4, {}, nullptr, {3, 0, 0});
    // The bounds cover just the middle of the first shelf, 0.25 to 0.75, so overlapping is enough
    // and a shelf need not lie wholly inside.
    GridShelf::DisableShelfsInBounds(Bounds({0.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(under.GetGameObject().ActiveSelf());
    EXPECT_TRUE(beside.GetGameObject().ActiveSelf());
}

}  // namespace
