// A floor grid left to choose its side by its shape: the side and the item rotations it takes on
// wide, deep and square grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "support/FrameLoopFixture.h"

namespace {

using ShelvesTest::Orientation;
using ShelvesTest::Rotation;
using ShelvesTest::StuffOrientation;

class SnappingGridSideTest : public TestSupport::FrameLoopTest {};

// Only a grid less deep than wide stands sideways (Wall_ZY); a square one is as one deeper than
// wide, and keeps its items' own turn.
TEST_F(SnappingGridSideTest, AnAutoSideFollowsTheGridsShapeAndChoosesTheSideRotationsItTakes) {
    struct Case {
        int width, height;
        Orientation side;
        StuffOrientation stuff;
        std::vector<int> rotations;
    };
    const Case cases[] = {{4, 2, Orientation::Wall_ZY, StuffOrientation::Rotation_90, {0, 2}},
                          {2, 4, Orientation::Wall_XY, StuffOrientation::Rotation_0, {0, 1}},
                          {3, 3, Orientation::Wall_XY, StuffOrientation::Auto, {0, 1}}};
    auto& item = ShelvesTest::MakeStuff({Rotation(0, 0), Rotation(1, 0, 1, 1, Orientation::Floor, Orientation::Wall_XY),
                                         Rotation(2, 90, 1, 1, Orientation::Floor, Orientation::Wall_ZY)},
                                        true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ShelvesTest::TestGrid grid(c.width, c.height, Orientation::Floor, StuffOrientation::Auto, Orientation::Auto);
        EXPECT_EQ(c.side, grid->SideOrientation());
        EXPECT_EQ(c.stuff, grid->GetStuffOrientation());
        std::vector<int> taken;
        for (const auto* rotation : grid->GetPossibleStuffRotations(item)) taken.push_back(rotation->index);
        EXPECT_EQ(c.rotations, taken);
        for (int side = 1; side <= 2; ++side)
            EXPECT_EQ(side == c.rotations[1], grid->CanReceiveRotation(item.PossibleRotations[static_cast<std::size_t>(side)]))
                << "side rotation " << side;
    }
}

}  // namespace
