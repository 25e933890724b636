// The snap search of a grid: offsets around the hit cell in ring order, the near and far phases,
// the place tests (free, visible, clear of other things, leaning when on a side), the rating of
// the rotations' candidates with its weights, the slide onto an edge and the turn-around of the
// world rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "support/FrameLoopFixture.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"

namespace {

using Game::CellAddress;
using Game::CellsArea;
using Game::PossibleRotation;
using Game::SnappingGrid;
using Game::SnapResult;
using Game::SnapSettings;
using Platform::GameObject;
using Platform::Vector3;
using ShelvesTest::Cell;
using ShelvesTest::CellCenter;
using ShelvesTest::MakeStuff;
using ShelvesTest::Orientation;
using ShelvesTest::Rotation;
using ShelvesTest::StuffOrientation;
using ShelvesTest::TestGrid;

// Goes through DeltaAngle so that yaws on both sides of north compare as neighbours: 359.99 and 0
// are 0.01 degrees apart here, where a plain subtraction would give almost 360. The tolerance is
// 0.05 degrees.
bool YawNear(float a, float b) { return std::fabs(Platform::Mathf::DeltaAngle(a, b)) < 0.05f; }

// Adds nothing to the frame loop fixture. It gives the tests one suite name and is the base of the
// two fixtures further down, which bring helpers of their own.
class SnapSearch : public TestSupport::FrameLoopTest {};

TEST_F(SnapSearch, OffsetsComeInRingOrderAndAreBuiltOncePerRadius) {
    // The centre comes first, then the four side neighbours, then the four corners. The order is
    // part of the contract: where two places are equally far, the earlier offset wins, so swapping
    // entries here would move the landed cells expected in the tests below.
    const std::vector<CellAddress> ringOne = {{0, 0}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    EXPECT_EQ(ringOne, SnappingGrid::GetCheckCellsList(1));
    std::vector<CellAddress> ringTwo = ringOne;
    // Within the second ring the cells on the axes lead, then the eight that are one step off an
    // axis, then the corners.
    const std::vector<CellAddress> outer = {{2, 0},  {0, -2},  {-2, 0}, {0, 2},  {2, 1},   {2, -1},  {1, -2}, {-1, -2},
                                            {-2, 1}, {-2, -1}, {1, 2},  {-1, 2}, {2, -2}, {-2, -2}, {-2, 2}, {2, 2}};
    ringTwo.insert(ringTwo.end(), outer.begin(), outer.end());
    EXPECT_EQ(ringTwo, SnappingGrid::GetCheckCellsList(2));
    // GetCheckCellsListForRadius gives just the ring at that distance, while GetCheckCellsList
    // gives the whole block from the centre outwards. That is why the list for 2 equals ring one
    // followed by this ring.
    EXPECT_EQ(outer, SnappingGrid::GetCheckCellsListForRadius(2));
    EXPECT_EQ((std::vector<CellAddress>{{0, 0}}), SnappingGrid::GetCheckCellsListForRadius(0));
    // Compares the addresses and not the contents, so two equal lists built separately would fail.
    EXPECT_EQ(&SnappingGrid::GetCheckCellsList(2), &SnappingGrid::GetCheckCellsList(2)) << "one list per radius, kept";
    // Radius 4 spans 2 * 4 + 1 = 9 cells each way, and 9 * 9 = 81.
    EXPECT_EQ(81u, SnappingGrid::GetCheckCellsList(4).size());
}

// The 1 x 1 item on a free 5 x 5 grid with variations of the cells around the hit.
TEST_F(SnapSearch, NearPhaseRatesTheNearestOffsetsFarPhaseTakesTheFirstFit) {
    // One search per case. The taken cells push the item off the hit cell, the nudge breaks the
    // tie between equally far neighbours, and nearCount says how many offsets from the head of the
    // list are compared by distance before the search settles for the first fit.
    struct Case {
        const char* name;
        std::vector<CellAddress> taken;
        Vector3 nudge;  // of the hit point from the centre of cell (2, 2)
        int nearCount;
        CellAddress landed;
        float distance;
    };
    // The nudge of -0.05 in x brings cell (1, 2) to Cell - 0.05 and puts (3, 2) at Cell + 0.05.
    // With nine offsets rated, (1, 2) wins although it comes later in ring order. With one rated,
    // that one is the taken hit cell, so the far phase returns (3, 2), the first offset that fits,
    // without comparing distances. In the last case all nine rated offsets are taken, and the
    // outer ring begins with (2, 0), hence (4, 2).
    const Case cases[] = {
        {"free: the hit cell itself", {}, {}, 9, {2, 2}, 0.0f},
        {"hit cell taken: of equal neighbours the first in ring order", {{2, 2}}, {}, 9, {3, 2}, Cell},
        {"and that one too: the next", {{2, 2}, {3, 2}}, {}, 9, {2, 1}, Cell},
        {"the nearest neighbour wins", {{2, 2}}, {-0.05f, 0, 0}, 9, {1, 2}, Cell - 0.05f},
        {"only the hit cell rated: the first fit in ring order", {{2, 2}}, {-0.05f, 0, 0}, 1, {3, 2}, Cell + 0.05f},
        {"a count past the list rates it all", {{2, 2}}, {-0.05f, 0, 0}, 100, {1, 2}, Cell - 0.05f},
        {"the 3 x 3 block taken: the outer ring in order", {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}, {}, 9,
         {4, 2}, 2 * Cell},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new grid for each case, as the cells occupied by one case must not count in the next.
        TestGrid grid(5, 5);
        // An area includes both of its corners, so the same address twice is a single cell. The
        // flag tells whether the occupant stands on its side; false is an upright one.
        for (const auto& cell : c.taken) grid->OccupyCells({cell, cell}, false);
        SnapSettings settings;
        settings.SearchMinDistanceCellsCount = c.nearCount;
        // Searches for a single rotation, so the distance checked below is the plain one, without
        // the weights that ChooseBestSnap adds.
        const auto found = grid->LookForRotationClosestSnap(CellCenter(2, 2) + c.nudge, Rotation(0, 0), settings);
        // The checks after this dereference the result, so an empty one has to end the test here.
        ASSERT_TRUE(found);
        EXPECT_EQ((CellsArea{c.landed, c.landed}), found->cellsArea);
        EXPECT_NEAR(c.distance, found->distanceFromPosition, 1e-5f);
        EXPECT_NEAR(Cell / 2, found->snapPosition.y, 1e-5f) << "lifted by half its height";
        EXPECT_NEAR(0.0f, found->positionForHint.y, 1e-5f) << "the hint stays on the surface";
    }
}

TEST_F(SnapSearch, FootprintsAndMarginsAroundTheHit) {
    TestGrid grid(8, 8);
    const auto big = grid->LookForRotationClosestSnap(CellCenter(5, 5), Rotation(0, 0, 2, 2), SnapSettings{});
    ASSERT_TRUE(big);
    EXPECT_EQ((CellsArea{{4, 4}, {5, 5}}), big->cellsArea) << "an even footprint has the hit cell as its upper middle";

    // With a margin of 1 the block around a candidate must be free too. Around (2, 2) it covers
    // columns 1 to 3 and so holds the taken (3, 2); the same goes for the blocks around (3, 2) and
    // (2, 1). The next offset in ring order, (1, 2), needs columns 0 to 2 and is the first to fit.
    grid->OccupyCells({{3, 2}, {3, 2}}, false);
    SnapSettings margin;
    margin.FreeCellsAroundSnap = 1;
    const auto spaced = grid->LookForRotationClosestSnap(CellCenter(2, 2), Rotation(0, 0), margin);
    ASSERT_TRUE(spaced);
    EXPECT_EQ((CellsArea{{1, 2}, {1, 2}}), spaced->cellsArea) << "a free 3 x 3 block; the item takes its middle";
    // The margin is not cut off at the border: a 2 x 2 grid cannot hold the 3 x 3 block, so the
    // result is empty even though every cell is free.
    EXPECT_FALSE(TestGrid(2, 2)->LookForRotationClosestSnap(CellCenter(0, 0), Rotation(0, 0), margin)) << "no 3 x 3 block at all";
}

// Builds the obstacles around the grid. The members are public because the scene lambdas reach
// them through a PlaceTests reference, which a derived test class could not do with protected
// ones.
class PlaceTests : public SnapSearch {
public:
    // Makes a box collider on the given layer and notes it for Clear. The object is returned so
    // that a scene can change it further, as the trigger case does.
    GameObject& Thing(Vector3 at, Vector3 size, const char* layer = "Default") {
        auto& object = GameObject::Create("Thing");
        object.SetLayer(Platform::LayerMask::NameToLayer(layer));
        object.GetTransform().SetPosition(at);
        object.AddComponent<Platform::BoxCollider>().SetSize(size);
        _made.push_back(&object);
        return object;
    }
    // Removes the things at once, as no frame runs between the cases of a loop and a collider left
    // behind would still block the next search. Emptying the list keeps a second call from
    // touching destroyed objects.
    void Clear() {
        for (GameObject* object : _made) GameObject::DestroyImmediate(object);
        _made.clear();
    }
    // Plain pointers to the objects made since the last Clear; they are valid until then.
    std::vector<GameObject*> _made;
};

// A 1 x 1 item hit on cell (2, 2) of a free 5 x 5 grid, with things around it.
TEST_F(PlaceTests, AnItemMustBeVisibleAndClearOfOtherThings) {
    const Vector3 onHit = CellCenter(2, 2);
    const Vector3 small{0.2f, 0.2f, 0.2f};
    // The scene gets the grid's object as well as the fixture, so it can add things around the
    // grid or a collider on it. A landed value of nullopt means that the search must find no place
    // at all.
    struct Case {
        const char* name;
        std::function<void(PlaceTests&, GameObject& grid)> scene;
        std::function<void(SnapSettings&)> settings;
        std::optional<CellAddress> landed;
    };
    const auto none = [](PlaceTests&, GameObject&) {};
    const auto defaults = [](SnapSettings&) {};
    // The roof hangs 2 above the hit cell and is 0.2 wide. It hides that cell but not (3, 2), and
    // it is too high to count as an overlap: with visibility switched off the item lands right
    // below it.
    const auto roof = [&](PlaceTests& t, GameObject&) { t.Thing(onHit + Vector3{0, 2, 0}, {0.2f, 0.1f, 0.2f}); };
    const auto onCell = [&](PlaceTests& t, GameObject&) { t.Thing(onHit, small); };
    // The same box as the one before, on the item layer. The two differ in nothing else, so a
    // different landing comes from the overlap layer mask alone.
    const auto item = [&](PlaceTests& t, GameObject&) { t.Thing(onHit, small, "Stuff"); };
    // Most obstacles sit on the hit cell alone, so a rejected hit cell shows as (3, 2), its first
    // neighbour in ring order. The height limit differs: it concerns the item and not the cell, so
    // no other cell can help and the result is empty.
    const Case cases[] = {
        {"nothing around", none, defaults, CellAddress{2, 2}},
        {"a roof hides the hit cell", roof, defaults, CellAddress{3, 2}},
        {"hidden, but visibility not asked", roof, [](SnapSettings& s) { s.RespectVisibility = false; }, CellAddress{2, 2}},
        {"a thing on the cell", onCell, defaults, CellAddress{3, 2}},
        {"overlaps not asked", onCell, [](SnapSettings& s) { s.RespectNotOverlap = false; }, CellAddress{2, 2}},
        // A one-cell footprint shrinks past zero: the box tested is half a cell wide, so a pole
        // 0.05 off the centre blocks, and a thing on the next cell does not.
        {"a pole near the centre", [&](PlaceTests& t, GameObject&) { t.Thing(onHit + Vector3{0.05f, 0.1f, 0}, {0.01f, 0.2f, 0.01f}); },
         defaults, CellAddress{3, 2}},
        {"a thing on the next cell", [&](PlaceTests& t, GameObject&) { t.Thing(CellCenter(3, 2), small); }, defaults, CellAddress{2, 2}},
        {"a trigger",
         [&](PlaceTests& t, GameObject&) { t.Thing(onHit, small).GetComponent<Platform::BoxCollider>()->SetIsTrigger(true); }, defaults,
         CellAddress{2, 2}},
        {"an item, not among the overlap layers", item, defaults, CellAddress{2, 2}},
        {"an item, with the item layer asked for", item,
         [](SnapSettings& s) { s.NotOverlapLayerMask = Platform::LayerMask::GetMask({"Stuff"}); }, CellAddress{3, 2}},
        {"the grid's own collider", [](PlaceTests&, GameObject& grid) { grid.AddComponent<Platform::BoxCollider>().SetSize({3, 0.1f, 3}); },
         defaults, CellAddress{2, 2}},
        {"taller than allowed", none, [](SnapSettings& s) { s.MaxAllowedHeight = 0.2f; }, std::nullopt},
        {"tall, tested lower", none,
         [](SnapSettings& s) {
             s.MaxAllowedHeight = 0.2f;
             // This height is held against the limit in place of the item's own: 0.1 is under 0.2,
             // so the hit cell passes, where the case before finds no place with the same limit.
             s.OverlapCheckHeight = 0.1f;
         },
         CellAddress{2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid grid(5, 5);
        // The scene comes after the grid, as one of the scenes puts a collider on the grid's own
        // object.
        c.scene(*this, grid.object);
        SnapSettings settings;
        c.settings(settings);
        const auto found = grid->LookForRotationClosestSnap(onHit, Rotation(0, 0), settings);
        // An EXPECT and not an ASSERT, since a return from here would skip the clean-up at the end
        // of the loop. The next line therefore checks both optionals before it dereferences them.
        EXPECT_EQ(c.landed.has_value(), found.has_value());
        if (found && c.landed) {
            EXPECT_EQ((CellsArea{*c.landed, *c.landed}), found->cellsArea);
        }
        Clear();
        // The grid's object goes too, because the scene may have given it a collider that would
        // still be there for the next case.
        GameObject::DestroyImmediate(&grid.object);
    }
}

// Candidates rated as they come from the rotations' searches; distances in world units.
class BestSnap : public SnapSearch {
protected:
    // Sets just the rotation and the distance, the two values these tests vary; the other fields
    // keep their defaults.
    static SnapResult Candidate(const PossibleRotation& rotation, float distance) {
        SnapResult result;
        result.rotation = rotation;
        result.distanceFromPosition = distance;
        return result;
    }
    /// The index of the winner's rotation and its adjusted distance.
    static std::pair<int, float> Choose(TestGrid& grid, Game::Stuff& stuff, std::vector<SnapResult> candidates, Vector3 hit,
                                        const SnapSettings& settings = {}) {
        // An index of -1 stands for no winner. It cannot be mistaken for a rotation, as the
        // indices used here start at 0.
        const auto best = grid->ChooseBestSnap(hit, stuff, candidates, settings);
        return best ? std::pair<int, float>{best->rotation->index, best->distanceFromPosition} : std::pair<int, float>{-1, 0.0f};
    }
};

TEST_F(BestSnap, WeightsMoveTheRotationsCandidates) {
    const PossibleRotation r0 = Rotation(0, 0), r1 = Rotation(1, 90);
    // Fits a floor grid with the item turned to Wall_XY, which makes it a side rotation for the
    // rating.
    const PossibleRotation side = Rotation(2, 0, 1, 1, Orientation::Floor, Orientation::Wall_XY);
    // The candidates are listed in the order in which they reach the rating, often with the
    // expected loser first, so that the winner cannot come from the order alone.
    struct Case {
        const char* name;
        int width, height;
        StuffOrientation orientation;
        CellAddress hit;
        std::vector<SnapResult> candidates;
        int currentRotation;  // -1: not snapped
        int priority;
        int winner;
        float distance;
    };
    // Lower wins, and the weights are subtracted. The grid's shape is worth 5: on the wide grid 2
    // becomes -3 and beats 1, while 6.5 becomes 1.5 and loses to 1. The margins are worth 1: 1.5
    // becomes 0.5. The current rotation is worth 0.25: 1.2 becomes 0.95. A side rotation or the
    // prioritised one does not lose 10 but is set to -10, so even a distance of 50 ends below the
    // -5 that a shape weight makes of 0.
    const Case cases[] = {
        {"a wide grid prefers the second rotation", 4, 2, StuffOrientation::Auto, {1, 0}, {Candidate(r0, 1), Candidate(r1, 2)}, -1, -1, 1,
         -3},
        {"unless the first is more than 5 nearer", 4, 2, StuffOrientation::Auto, {1, 0}, {Candidate(r0, 1), Candidate(r1, 6.5f)}, -1, -1, 0,
         1},
        {"a deep grid prefers the first", 2, 4, StuffOrientation::Auto, {0, 1}, {Candidate(r1, 1), Candidate(r0, 2)}, -1, -1, 0, -3},
        {"a square grid: raw distances", 4, 4, StuffOrientation::Auto, {1, 1}, {Candidate(r0, 1), Candidate(r1, 0.9f)}, -1, -1, 1, 0.9f},
        // Hit cell (0, 2) of 4 x 5: left margin 0, right 3, below 2, above 2.
        {"margins: the narrow side left and right, the first rotation", 4, 5, StuffOrientation::Disable, {0, 2},
         {Candidate(r1, 1), Candidate(r0, 1.5f)}, -1, -1, 0, 0.5f},
        // Hit cell (2, 0) of 5 x 4: left 2, right 2, below 0, above 3.
        {"margins: the narrow side below and above, the second rotation", 5, 4, StuffOrientation::Disable, {2, 0},
         {Candidate(r0, 1), Candidate(r1, 1.5f)}, -1, -1, 1, 0.5f},
        {"margins beyond the threshold change nothing", 5, 5, StuffOrientation::Disable, {2, 2}, {Candidate(r1, 1), Candidate(r0, 1.5f)},
         -1, -1, 1, 1},
        {"equal margins change nothing", 3, 3, StuffOrientation::Disable, {1, 1}, {Candidate(r1, 1), Candidate(r0, 1.5f)}, -1, -1, 1, 1},
        {"the current rotation gains a quarter", 4, 4, StuffOrientation::Auto, {1, 1}, {Candidate(r0, 1), Candidate(r1, 1.2f)}, 1, -1, 1,
         0.95f},
        {"a side rotation is -10 whatever its distance", 4, 4, StuffOrientation::Auto, {1, 1}, {Candidate(r0, 0), Candidate(side, 50)}, -1,
         -1, 2, -10},
        {"the prioritised rotation is -10", 4, 2, StuffOrientation::Auto, {1, 0}, {Candidate(r1, 0), Candidate(r0, 50)}, -1, 0, 0, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid grid(c.width, c.height, Orientation::Floor, c.orientation);
        // Gets all three rotations even where the candidates use two, since an item with a single
        // rotation is not rated at all.
        auto& stuff = MakeStuff({r0, r1, side}, true);
        if (c.currentRotation >= 0) {
            SnapResult current;
            // Taken from the item's own list, so the current snap refers to a rotation that the
            // item really has.
            current.rotation = stuff.PossibleRotations[static_cast<std::size_t>(c.currentRotation)];
            stuff.SetCurrentSnap(current);
        }
        SnapSettings settings;
        settings.StuffPriorityRotationIndex = c.priority;
        // The hit matters as well as the candidates: the margins that decide the Disable cases are
        // counted from the hit cell.
        const auto [winner, distance] = Choose(grid, stuff, c.candidates, CellCenter(c.hit.wi, c.hit.hi), settings);
        EXPECT_EQ(c.winner, winner);
        EXPECT_NEAR(c.distance, distance, 1e-5f) << "the adjusted distance stays in the result";
    }
}

TEST_F(BestSnap, HundredthsDecideAndLoneCandidatesStayAsTheyCame) {
    // Wider than deep, so the second rotation gets the weight of 5 in the checks below. Its 11.006
    // becomes 6.006, only 0.003 from the other's 6.003, which is why swapping the two candidates
    // swaps the winner.
    TestGrid grid(4, 2);
    auto& stuff = MakeStuff({Rotation(0, 0), Rotation(1, 90)});
    const Vector3 hit = CellCenter(1, 0);
    // Equal within 0.005: the sort keeps them as they came.
    EXPECT_EQ(0, Choose(grid, stuff, {Candidate(Rotation(0, 0), 6.003f), Candidate(Rotation(1, 90), 11.006f)}, hit).first);
    EXPECT_EQ(1, Choose(grid, stuff, {Candidate(Rotation(1, 90), 11.006f), Candidate(Rotation(0, 0), 6.003f)}, hit).first);
    // Here 11.0 becomes 6.0 against 6.01. The second rotation wins although it came last, so the
    // order no longer decides.
    EXPECT_EQ(1, Choose(grid, stuff, {Candidate(Rotation(0, 0), 6.01f), Candidate(Rotation(1, 90), 11.0f)}, hit).first)
        << "0.01 apart is apart";
    // On this grid the weight would have made 6 of the 11; the unchanged distance shows that a
    // lone candidate skips the rating.
    EXPECT_EQ((std::pair<int, float>{1, 11}), Choose(grid, stuff, {Candidate(Rotation(1, 90), 11)}, hit)) << "one candidate: no weight";
    // The second candidate is nearer, at 1 against 3, and still loses: with one rotation the order
    // of the list decides.
    auto& single = MakeStuff({Rotation(0, 0)});
    EXPECT_EQ((std::pair<int, float>{0, 3}), Choose(grid, single, {Candidate(Rotation(0, 0), 3), Candidate(Rotation(0, 0), 1)}, hit))
        << "an item of one rotation: the first, unrated";
    // No candidates give an empty result, which Choose turns into -1.
    EXPECT_EQ(-1, Choose(grid, stuff, {}, hit).first);
}

// CanBeSideSnaped looks along the long sides of the area. Support is either the grid's border or a
// full line of side-standing cells next to it; upright neighbours do not hold a leaning item.
TEST_F(SnapSearch, SideStandingItemsLeanOnABorderOrAWholeSide) {
    struct Case {
        const char* name;
        std::vector<CellAddress> sideCells;
        std::vector<CellAddress> uprightCells;
        CellsArea area;
        bool leans;
    };
    // The area {2, 1} to {2, 2} is two cells long, so it needs both (1, 1) and (1, 2), or both (3,
    // 1) and (3, 2), taken by side-standing items; one of the two is not enough. On this 6 x 4
    // grid the last column is 5 and the last row 3, which is where the right and top border cases
    // lie.
    const Case cases[] = {
        {"long along the height, in the open", {}, {}, {{2, 1}, {2, 2}}, false},
        {"at the left border", {}, {}, {{0, 1}, {0, 2}}, true},
        {"at the right border", {}, {}, {{5, 1}, {5, 2}}, true},
        {"beside a whole column", {{1, 1}, {1, 2}}, {}, {{2, 1}, {2, 2}}, true},
        {"beside half a column", {{1, 2}}, {}, {{2, 1}, {2, 2}}, false},
        {"beside upright items", {}, {{1, 1}, {1, 2}}, {{2, 1}, {2, 2}}, false},
        {"a column on the right", {{3, 1}, {3, 2}}, {}, {{2, 1}, {2, 2}}, true},
        {"long along the width, on a whole row", {{1, 0}, {2, 0}}, {}, {{1, 1}, {2, 1}}, true},
        {"long along the width, at the bottom", {}, {}, {{1, 0}, {2, 0}}, true},
        {"long along the width, at the top", {}, {}, {{1, 3}, {2, 3}}, true},
        {"long along the width, half a row", {{1, 0}}, {}, {{1, 1}, {2, 1}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid grid(6, 4);
        // The flag is all that separates these cells from the upright ones on the next line; both
        // kinds are equally taken.
        for (const auto& cell : c.sideCells) grid->OccupyCells({cell, cell}, true);
        for (const auto& cell : c.uprightCells) grid->OccupyCells({cell, cell}, false);
        EXPECT_EQ(c.leans, grid->CanBeSideSnaped(c.area.bl, c.area.tr));
    }
}

TEST_F(SnapSearch, MarginsAndTheSlideOntoAnEdge) {
    TestGrid grid(7, 7);
    grid->OccupyCells({{5, 2}, {5, 2}}, false);
    // As (left, below) - (right, above). Around (2, 2): 2 to the left, 2 to the right (then the
    // taken cell), 2 below, 4 above.
    EXPECT_EQ((CellsArea{{2, 2}, {2, 4}}), grid->CalculatePadding(CellAddress{2, 2}));
    // Occupies the very cell whose margins are asked for. It stays taken for the area check below,
    // where it lies inside the area and does not cut the margins either.
    grid->OccupyCells({{2, 2}, {2, 2}}, false);
    EXPECT_EQ((CellsArea{{2, 2}, {2, 4}}), grid->CalculatePadding(CellAddress{2, 2})) << "the cell's own state does not count";
    // Rows 1 and 2 reach 4 and 2 to the right, so the area's right margin is 2.
    EXPECT_EQ((CellsArea{{1, 1}, {2, 4}}), grid->CalculatePadding(CellsArea{{1, 1}, {2, 2}})) << "the smallest over rows and columns";
    // The slide cases share this grid and expect it empty, so the cells taken above must go first.
    grid->FreeAllOccupiedCells();

    struct Case {
        const char* name;
        CellsArea area;
        int distance;
        CellsArea slid;
    };
    // An edge pulls when the margin to it is no larger than the distance, and the area moves by
    // that margin. For (1, 5) on the 7 x 7 grid the left and upper margins are both 1, so it goes
    // to (0, 6). An area over columns 1 to 5 has 1 free on each side: the moves of -1 and +1 add
    // up to nothing, and it keeps its place.
    const Case cases[] = {
        {"one cell from the left: onto it", {{1, 3}, {1, 3}}, 2, {{0, 3}, {0, 3}}},
        {"three from every side: stays", {{3, 3}, {3, 3}}, 2, {{3, 3}, {3, 3}}},
        {"near two edges: both moves", {{1, 5}, {1, 5}}, 2, {{0, 6}, {0, 6}}},
        {"one from both ends: the moves cancel", {{1, 0}, {5, 0}}, 1, {{1, 0}, {5, 0}}},
        {"already on the edge", {{0, 0}, {1, 0}}, 2, {{0, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the area and the rotation are filled in. The positions checked below must therefore
        // come from SnapResultToEdge, which has to set them even when the area does not move.
        SnapResult result;
        result.cellsArea = c.area;
        result.rotation = Rotation(0, 0);
        SnapSettings settings;
        settings.SnapToEdgeDistanceInCells = c.distance;
        grid->SnapResultToEdge(result, settings);
        EXPECT_EQ(c.slid, result.cellsArea);
        // The middle of an area is halfway between the centres of its two corner cells, whatever
        // its size.
        const Vector3 center = (grid->GetCellWorldCenter(c.slid.bl) + grid->GetCellWorldCenter(c.slid.tr)) * 0.5f;
        EXPECT_TRUE(center == result.positionForHint);
        EXPECT_NEAR(Cell / 2, result.snapPosition.y - result.positionForHint.y, 1e-5f);
    }
}

// The world yaw is the grid's yaw plus the rotation's. If no rotation in the list has that yaw,
// the item is turned by 180 degrees, which keeps its footprint on the same cells.
TEST_F(SnapSearch, AFloorSnapTurnsAroundToAnAuthoredYaw) {
    const PossibleRotation r0 = Rotation(0, 0), r1 = Rotation(1, 90);
    const PossibleRotation side = Rotation(2, 0, 1, 1, Orientation::Floor, Orientation::Wall_XY);
    struct Case {
        const char* name;
        Orientation orientation;
        float gridYaw;
        PossibleRotation rotation;
        bool withList;
        float yaw;
    };
    // The item's floor yaws are 0 and 90. A grid at 180 gives 180, which is neither, so it turns
    // to 0; a grid at 90 gives 90, which the second rotation has, so it stays. At 60 nothing
    // matches exactly: the upright rotation turns to 240, although that is not a listed yaw
    // either, while the side rotation is content with being less than 90 away.
    const Case cases[] = {
        {"a grid turned 180: turned back", Orientation::Floor, 180, r0, true, 0},
        {"a grid turned 90: matches the other rotation", Orientation::Floor, 90, r0, true, 90},
        {"an unturned grid", Orientation::Floor, 0, r1, true, 90},
        {"yaws compare round the circle", Orientation::Floor, -0.01f, r0, true, 359.99f},
        {"a side rotation within 90 stays", Orientation::Floor, 60, side, true, 60},
        {"an upright one as far turns", Orientation::Floor, 60, r0, true, 240},
        {"no list: as it comes", Orientation::Floor, 180, r0, false, 180},
        {"a wall grid never turns", Orientation::Wall, 180, Rotation(0, 0, 1, 1, Orientation::Wall), true, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid grid(4, 4, c.orientation);
        grid.object.GetTransform().SetEulerAngles({0, c.gridYaw, 0});
        const auto& stuff = MakeStuff({r0, r1, side, Rotation(3, 0, 1, 1, Orientation::Wall)}, true);
        std::vector<const PossibleRotation*> list;
        // The pointers lead into the item's own list, so that list must not change while they are
        // in use.
        for (const auto& rotation : stuff.PossibleRotations) list.push_back(&rotation);
        // A null list switches the comparison off, and the yaw comes back as the grid and the
        // rotation give it.
        const float yaw = grid->GetWorldSnapRotation(stuff, c.rotation, c.withList ? &list : nullptr).EulerAngles().y;
        EXPECT_TRUE(YawNear(c.yaw, yaw)) << yaw;
    }
}

// The whole search for an item: every suitable rotation, the best of their candidates, the world
// rotation and the slide, on small grids with taken, side-standing and hole cells.
TEST_F(SnapSearch, AnItemsBestPlaceOverItsRotations) {
    using Cells = std::vector<CellAddress>;
    // Each pair gives index 0 to its first member. In the last pair the deep footprint with yaw 90
    // is the one with index 0, so a preference for the first rotation can be told from one for a
    // yaw or a shape.
    const PossibleRotation one = Rotation(0, 0), oneTurned = Rotation(1, 90);
    const PossibleRotation wide = Rotation(0, 0, 2, 1), deep = Rotation(1, 90, 1, 2);
    const PossibleRotation lying = Rotation(1, 0, 1, 2, Orientation::Floor, Orientation::Wall_XY);
    const PossibleRotation deepFirst = Rotation(0, 90, 1, 2), wideSecond = Rotation(1, 0, 2, 1);
    // From the hit cell (2, 2) a radius of 1 reaches columns 1 to 3, so a lying item cannot get to
    // the border columns 0 and 4. Whether it leans then depends only on the cells taken beside it.
    const auto radiusOne = [](SnapSettings& s) { s.SideSnappingSearchRadius = 1; };
    const auto slide = [](SnapSettings& s) { s.SnapToEdgeDistanceInCells = 2; };
    constexpr auto Auto = StuffOrientation::Auto;
    struct Case {
        const char* name;
        int width, height;
        StuffOrientation orientation;
        float gridYaw;
        Cells taken, sideTaken, holes;
        std::vector<PossibleRotation> rotations;
        CellAddress hit;
        Vector3 nudge;
        std::function<void(SnapSettings&)> settings;
        CellsArea area;
        int rotation;
        float yaw;
    };
    // On the wide grid the 2 x 1 footprint fits around the hit with its centre Cell / 2 - 0.05
    // away. The 1 x 2 one would stick out below row 0, moves up a row and ends slightly farther
    // off, yet the weight of 5 makes it win; on the square grid the same two candidates go by
    // distance. In the slide case the hit (1, 3) on 6 x 6 has 1 cell free to the left and 2 above,
    // both within the distance of 2, so it ends in the corner (0, 5).
    const Case cases[] = {
        {"a free grid: the hit cell", 5, 5, Auto, 0, {}, {}, {}, {one}, {2, 2}, {}, {}, {{2, 2}, {2, 2}}, 0, 0},
        {"the hit cell taken: its first neighbour", 5, 5, Auto, 0, {{2, 2}}, {}, {}, {one}, {2, 2}, {}, {}, {{3, 2}, {3, 2}}, 0, 0},
        {"a hole is never taken", 5, 5, Auto, 0, {}, {}, {{2, 2}}, {one}, {2, 2}, {}, {}, {{3, 2}, {3, 2}}, 0, 0},
        {"a hole and a taken cell", 5, 5, Auto, 0, {{3, 2}}, {}, {{2, 2}}, {one}, {2, 2}, {}, {}, {{2, 1}, {2, 1}}, 0, 0},
        {"a wide grid: the second rotation though farther", 4, 2, Auto, 0, {}, {}, {}, {wide, deep}, {1, 0}, {-0.05f, 0, 0}, {},
         {{1, 0}, {1, 1}}, 1, 90},
        {"a square grid: the nearer", 4, 4, Auto, 0, {}, {}, {}, {wide, deep}, {1, 0}, {-0.05f, 0, 0}, {}, {{0, 0}, {1, 0}}, 0, 0},
        {"the narrow margin picks the first though farther", 4, 5, StuffOrientation::Disable, 0, {}, {}, {}, {deepFirst, wideSecond},
         {0, 2}, {0.05f, 0, 0}, {}, {{0, 1}, {0, 2}}, 0, 90},
        {"a lying item at the border", 5, 5, Auto, 0, {}, {}, {}, {one, lying}, {0, 2}, {}, {}, {{0, 1}, {0, 2}}, 1, 0},
        {"a lying item in the open: upright", 5, 5, Auto, 0, {}, {}, {}, {one, lying}, {2, 2}, {}, radiusOne, {{2, 2}, {2, 2}}, 0, 0},
        {"a lying item beside a lying column", 5, 5, Auto, 0, {}, {{1, 1}, {1, 2}}, {}, {one, lying}, {2, 2}, {}, radiusOne,
         {{2, 1}, {2, 2}}, 1, 0},
        {"beside half a column: upright", 5, 5, Auto, 0, {}, {{1, 2}}, {}, {one, lying}, {2, 2}, {}, radiusOne, {{2, 2}, {2, 2}}, 0, 0},
        {"slid onto the near edges", 6, 6, Auto, 0, {}, {}, {}, {one}, {1, 3}, {}, slide, {{0, 5}, {0, 5}}, 0, 0},
        {"too far from the edges to slide", 7, 7, Auto, 0, {}, {}, {}, {one}, {3, 3}, {}, slide, {{3, 3}, {3, 3}}, 0, 0},
        {"a grid turned round: the item turned back", 4, 4, Auto, 180, {}, {}, {}, {one, oneTurned}, {1, 1}, {}, {}, {{1, 1}, {1, 1}}, 0,
         0},
        {"a grid a hair off north keeps the yaw", 4, 4, Auto, -0.01f, {}, {}, {}, {one, oneTurned}, {1, 1}, {}, {}, {{1, 1}, {1, 1}}, 0,
         359.99f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGrid grid(c.width, c.height, Orientation::Floor, c.orientation, Orientation::Wall_XY);
        // The grid must be turned before the hit point is worked out, because GetCellWorldCenter
        // gives world positions. The nudge is added in world axes; the cases that use one leave
        // the grid unturned.
        grid.object.GetTransform().SetEulerAngles({0, c.gridYaw, 0});
        // Holes are switched off and not occupied, so the search has to refuse them for a reason
        // other than a taken cell.
        for (const auto& cell : c.holes) grid->InactivateCells({cell, cell});
        for (const auto& cell : c.taken) grid->OccupyCells({cell, cell}, false);
        for (const auto& cell : c.sideTaken) grid->OccupyCells({cell, cell}, true);
        auto& stuff = MakeStuff(c.rotations, true);
        SnapSettings settings;
        // Cases without settings of their own hold an empty function, and calling that would
        // throw.
        if (c.settings) c.settings(settings);
        // Runs the whole chain that the tests above check piece by piece: the search for each
        // rotation, the choice between their candidates, the world yaw and the slide.
        const auto found = grid->LookForSnap(grid->GetCellWorldCenter(c.hit) + c.nudge, stuff, settings);
        ASSERT_TRUE(found);
        EXPECT_EQ(c.area, found->cellsArea);
        EXPECT_EQ(c.rotation, found->rotation->index);
        EXPECT_TRUE(YawNear(c.yaw, found->snapRotation.y)) << found->snapRotation.y;
        EXPECT_EQ(nullptr, found->shelf) << "the shelf sets it";
    }
}

}  // namespace
