// The box gesture over a real floor shelf: the box's old cells are freed once when the drag
// starts, each step searches the floor's grid for the box's footprint, and the new cells are
// taken at release.
#include <gtest/gtest.h>

#include "game/input/InputTestSupport.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Transform.h"

namespace {

using Game::CellsArea;
using Game::GridShelf;
using Platform::Vector2;
using Platform::Vector3;

class GridShelfBoxDrag : public InputTest::InputSceneTest {
protected:
    /// The room's floor facing the camera: 8 x 10 units (32 x 40 cells) from (-4, -5) at depth 5,
    /// its grid's width along x and its height along y.
    GridShelf& Floor() {
        return ShelvesTest::MakeGridShelf("floor", 32, 40, [](GridShelf& s) {
            s.ShelfOrientation = Game::ShelfOrientation::Floor;
            s.GetTransform().SetPosition({-4, -5, 5});
            s.GetTransform().SetEulerAngles({-90, 0, 0});
        });
    }
    bool Taken(const GridShelf& floor, const CellsArea& area) const {
        for (int wi = area.bl.wi; wi <= area.tr.wi; ++wi)
            for (int hi = area.bl.hi; hi <= area.tr.hi; ++hi)
                if (!floor.Grid()->CellIsOccupied({wi, hi})) return false;
        return true;
    }
};

TEST_F(GridShelfBoxDrag, ABoxMovesOverTheFloorFreeingItsOldCellsOnce) {
    auto& floor = Floor();
    auto& box = Make<InputTest::TestBox>("Box", {-2, 0, 4.5f}, "Box");
    // The box stands on the floor where it is: its 4 x 4 cells are taken through the shelf.
    const Game::PossibleRotation footprint(0, Game::ShelfOrientation::Floor, {}, box.Collider()->Bounds().size(), Game::ShelfOrientation::None);
    const auto start = floor.LookForSnap(box.GetTransform().Position(), footprint, Game::SnapSettings::LookForPredefinedSnap());
    ASSERT_TRUE(start);
    box.snap = *start;
    GridShelf::TryToOccupyArea(*start);
    const CellsArea before = start->cellsArea;
    ASSERT_EQ((CellsArea{{6, 18}, {9, 21}}), before);
    ASSERT_EQ(1, floor.SnappedStuffCount);

    const Vector2 from = Px({-2, 0, 0});
    Down(from);
    Move(from + Vector2(30, 0));
    EXPECT_TRUE(input->Drag.IsActive());
    EXPECT_EQ(0, floor.SnappedStuffCount) << "the old cells freed at the start";
    for (int step = 1; step <= 4; ++step) Move(from + Vector2(30.0f + 48.0f * static_cast<float>(step), 48.0f * static_cast<float>(step)));
    EXPECT_EQ(0, floor.SnappedStuffCount) << "and only then";
    EXPECT_FALSE(floor.Grid()->HasOccupiedCells()) << "searching takes nothing";
    EXPECT_EQ(&floor, box.snap.shelf);
    const Vector3 at = box.GetTransform().Position();
    EXPECT_NEAR(4.5f, at.z, 1e-3f) << "standing on the floor";
    EXPECT_NEAR(0.3125f, at.x, 0.126f) << "under the finger, on whole cells";
    EXPECT_NEAR(2.0f, at.y, 0.126f);

    Up(from + Vector2(222, 192));
    EXPECT_EQ(1, floor.SnappedStuffCount);
    EXPECT_TRUE(Taken(floor, box.snap.cellsArea));
    EXPECT_FALSE(box.snap.cellsArea.Overlaps(before));
    EXPECT_FALSE(floor.Grid()->CellIsOccupied(before.bl)) << "the old cells stay free";
    EXPECT_EQ(16, [&] {
        int taken = 0;
        for (int wi = 0; wi < 32; ++wi)
            for (int hi = 0; hi < 40; ++hi) taken += floor.Grid()->CellIsOccupied({wi, hi});
        return taken;
    }()) << "the box's 4 x 4 cells and no others";
}

}  // namespace
