// The records of a snap search: cell areas and their result codes, rotations rounded to the grid
// at the current cell size, snap results and the shared settings presets.
#include "game/input/DragContracts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "platform/core/Console.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CellsArea;
using Game::GridCellSize;
using Game::PossibleRotation;
using Game::ShelfOrientation;
using Game::SnapSettings;
using Platform::Vector3;

// Checks the plain records that pass between the steps of a snap search, by building them and
// comparing fields, texts and hashes. Cell areas double as result codes, with valid areas using
// indices from 0 and failures using negative ones. Rotations round their sizes when they are
// built, using the cell size current at that moment. That size is shared by the whole process, so
// the tests that change it restore the default before they end.
class DragContracts : public TestSupport::ProcessTest {};

TEST_F(DragContracts, ResultCodesAndTheirTexts) {
    struct Case {
        CellsArea area;
        const char* text;
    };
    // The first seven rows must stay in this order, since the loop counts the code down from -1
    // with them. The last three carry no known code: unequal indices, a number past the last code,
    // and a valid area.
    const Case cases[] = {
        {CellsArea::NotEnoughtSpace, "not enought space"},  {CellsArea::NoHeight, "no height"},
        {CellsArea::InvalidNoWall, "not wall shelf"},       {CellsArea::InvalidNoFloor, "not floor shelf"},
        {CellsArea::InvalidNoTag, "no allowed stuff tag"},  {CellsArea::InvalidForFloor, "not for floor stuff"},
        {CellsArea::InvalidForWall, "not for wall stuff"},  {{{-1, -2}, {-1, -1}}, "unknown error"},
        {{{-8, -8}, {-8, -8}}, "unknown error"},            {CellsArea::One, "unknown error"},
    };
    int code = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, c.area.Debug_ErrorStr());
        // Codes run from -1 to -7; the rows after that are checked for their text alone.
        if (code >= -7) {
            EXPECT_EQ((CellsArea{{code, code}, {code, code}}), c.area) << "all four indices carry the code";
            EXPECT_FALSE(c.area.IsValid());
        }
        --code;
    }
    EXPECT_EQ((CellsArea{{0, 0}, {0, 0}}), CellsArea::One);
    EXPECT_TRUE(CellsArea::One.IsValid());
}

TEST_F(DragContracts, AreasAreInclusiveRectangles) {
    const CellsArea area{{1, 2}, {3, 6}};
    // Both corners belong to the area, so the width is 3 - 1 + 1 = 3 and the height 6 - 2 + 1 = 5.
    EXPECT_EQ(3, area.Width());
    EXPECT_EQ(5, area.Height());
    EXPECT_EQ(15, area.Area());
    EXPECT_EQ("1x2 - 3x6", area.Debug_Str());
    struct Case {
        const char* name;
        CellsArea other;
        bool overlaps;
    };
    // One shared cell is enough to overlap, while a neighbour starting at column 4 or row 7 has
    // none in common.
    const Case cases[] = {
        {"sharing a corner cell", {{3, 6}, {4, 7}}, true},
        {"next to it", {{4, 2}, {5, 6}}, false},
        {"inside", {{2, 3}, {2, 3}}, true},
        {"above it", {{1, 7}, {3, 9}}, false},
        {"across it", {{0, 4}, {9, 4}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.overlaps, area.Overlaps(c.other));
        // Swaps the two areas, because overlapping must not depend on which one is asked.
        EXPECT_EQ(c.overlaps, c.other.Overlaps(area));
    }
    EXPECT_TRUE(CellsArea::IsEqual(area, {{1, 2}, {3, 6}}));
    EXPECT_FALSE(CellsArea::IsEqual(area, {{1, 2}, {3, 5}}));
    // Areas with the same corner collide in the hash, so telling them apart is left to the
    // equality check, as the set of two below confirms.
    EXPECT_EQ(area.GetHashCode(), (CellsArea{{1, 2}, {9, 9}}).GetHashCode()) << "of the bottom-left corner";
    EXPECT_NE(area.GetHashCode(), (CellsArea{{2, 1}, {3, 6}}).GetHashCode());
    std::unordered_set<CellsArea> set{area, {{1, 2}, {3, 5}}};
    EXPECT_EQ(2u, set.size());
}

TEST_F(DragContracts, RotationsAreRoundedToTheCurrentCellSize) {
    struct Case {
        const char* name;
        float cell;
        ShelfOrientation orientation, side;
        Vector3 size, rounded;
    };
    // A size becomes the nearest whole number of cells, with halves going to the even number and a
    // minimum of one cell. With cells of 0.25, 0.375 is 1.5 cells and becomes 2, or 0.5; 0.625 is
    // 2.5 cells and also becomes 2; 0.05 rounds to 0 and is raised to 1. The height keeps its
    // value for a rotation that stands on the floor.
    const Case cases[] = {
        {"0.30 down to one cell", 0.25f, ShelfOrientation::Floor, ShelfOrientation::None, {0.30f, 0.3f, 0.375f}, {0.25f, 0.3f, 0.5f}},
        {"2.5 cells half to even, never below a cell", 0.25f, ShelfOrientation::Floor, ShelfOrientation::None, {0.625f, 1, 0.05f},
         {0.5f, 1, 0.25f}},
        {"a wall rotation rounds its height", 0.25f, ShelfOrientation::Wall, ShelfOrientation::None, {0.3f, 0.3f, 0.3f},
         {0.25f, 0.25f, 0.25f}},
        {"a lying rotation too", 0.25f, ShelfOrientation::Floor, ShelfOrientation::Wall_XY, {0.3f, 0.6f, 0.3f}, {0.25f, 0.5f, 0.25f}},
        {"at the level's cell size", 0.5f, ShelfOrientation::Floor, ShelfOrientation::None, {0.3f, 0.3f, 1.2f}, {0.5f, 0.3f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the rotation is built, because the rounding happens in its
        // constructor.
        GridCellSize::Set(c.cell);
        const PossibleRotation rotation(3, c.orientation, {0, 90, 0}, c.size, c.side);
        EXPECT_TRUE(c.rounded == rotation.selfSize) << rotation.selfSize.x << " " << rotation.selfSize.y << " " << rotation.selfSize.z;
        EXPECT_TRUE(rotation.selfSize == rotation.fullSize);
        EXPECT_EQ(3, rotation.index);
        EXPECT_TRUE(rotation.enabled);
    }
    // The last case left the size at 0.5; the values below expect cells of 0.25.
    GridCellSize::RestoreDefault();
    PossibleRotation rotation(0, ShelfOrientation::Floor, {}, {1, 1, 1}, ShelfOrientation::None);
    // Rounds by the same rule, 0.6 being 2.4 cells and so 0.5, with the height left alone. The
    // rotation's own size doesn't change with it.
    rotation.SetFullSize({0.6f, 0.6f, 0.3f});
    EXPECT_TRUE(Vector3(0.5f, 0.6f, 0.25f) == rotation.fullSize);
    EXPECT_TRUE(Vector3(1, 1, 1) == rotation.selfSize);
    EXPECT_FALSE(rotation.IsVertical());
    EXPECT_TRUE(PossibleRotation(0, ShelfOrientation::Wall_ZY, {}, {}, ShelfOrientation::None).IsOnWall());
    // Standing on the floor, this rotation is vertical because of its side orientation alone.
    EXPECT_TRUE(PossibleRotation(0, ShelfOrientation::Floor, {}, {}, ShelfOrientation::Wall_ZY).IsVertical());
}

TEST_F(DragContracts, TheCellSizeTakesOnlyAUsableSize) {
    EXPECT_EQ(0.25f, GridCellSize::Current());
    GridCellSize::Set(0.5f);
    EXPECT_EQ(0.5f, GridCellSize::Current());
    Platform::ConsoleCapture log;
    // NaN compares false with any number, so a simple test for zero or less would let it through.
    // Each refused value is logged once and leaves the last good size in place.
    for (float bad : {0.0f, -0.25f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) GridCellSize::Set(bad);
    EXPECT_EQ(0.5f, GridCellSize::Current());
    EXPECT_EQ(4u, log.Count("Invalid grid cell size"));
    GridCellSize::RestoreDefault();
    EXPECT_EQ(0.25f, GridCellSize::Current());
}

TEST_F(DragContracts, SnapResultsAndTheirLines) {
    Game::SnapResult result;
    EXPECT_EQ(nullptr, result.shelf);
    // Starting at the largest float means any ordinary distance found in a search is smaller than
    // that of an empty result.
    EXPECT_EQ(std::numeric_limits<float>::max(), result.distanceFromPosition);
    EXPECT_TRUE(result.applyCenterOffset);
    EXPECT_FALSE(result.applyHangableOffset);
    EXPECT_EQ(CellsArea::One, result.cellsArea);
    result.cellsArea = {{2, 3}, {4, 3}};
    // Widens the area by two cells on all four sides: 2x3 - 4x3 becomes 0x1 - 6x5.
    result.AddExtraEmptyCells(2);
    EXPECT_EQ((CellsArea{{0, 1}, {6, 5}}), result.cellsArea);
    result.distanceFromPosition = 1.5f;
    result.rotation = PossibleRotation(1, ShelfOrientation::Floor, {0, 90, 0}, {0.25f, 0.25f, 0.25f}, ShelfOrientation::None);
    // Pins the exact text, including the single decimal in the angles and the area as already
    // widened.
    EXPECT_EQ("best: 0x1 - 6x5 | dist: 1.5 | rot idx: 1 | rot angles: (0.0, 90.0, 0.0)", result.Debug_ToLogString("best"));
}

TEST_F(DragContracts, ThePresetsDifferFromTheDefaultsAsNamed) {
    // The baseline for the presets below, with all four checks switched on.
    const SnapSettings defaults;
    EXPECT_TRUE(defaults.RespectVisibility && defaults.RespectFreeSpace && defaults.RespectNotOverlap && defaults.RespectLockDoors);
    EXPECT_EQ(2, defaults.SearchRadius);
    EXPECT_EQ(9, defaults.SearchMinDistanceCellsCount);
    EXPECT_TRUE(Vector3::up == defaults.DirectionToCamera);

    const auto& hint = SnapSettings::LookForHint();
    EXPECT_FALSE(hint.RespectVisibility);
    EXPECT_FALSE(hint.RespectLockDoors);
    EXPECT_TRUE(hint.RespectNotOverlap && hint.ValidateSideSnapping);

    const auto& predefined = SnapSettings::LookForPredefinedSnap();
    EXPECT_FALSE(predefined.RespectVisibility || predefined.RespectNotOverlap || predefined.RespectLockDoors ||
                 predefined.ValidateSideSnapping);
    // Of these four weights, padding and orientation are switched off, so the current rotation
    // and, ten times as strongly, the side orientation decide.
    EXPECT_EQ(0.0f, predefined.Weights.StuffOrientationWeight);
    EXPECT_EQ(1.0f, predefined.Weights.StuffCurrentRotationWeight);
    EXPECT_EQ(0.0f, predefined.Weights.StuffPaddingWeight);
    EXPECT_EQ(10.0f, predefined.Weights.StuffSideOrientationWeight);

    const auto& line = SnapSettings::LookForStuffLinePlace();
    EXPECT_EQ(1000, line.SearchRadius);
    EXPECT_EQ(0.0f, line.Weights.StuffSideOrientationWeight + line.Weights.StuffCurrentRotationWeight);

    const auto& box = SnapSettings::LookForIDraggableSnap();
    EXPECT_EQ(10, box.SearchRadius);
    EXPECT_EQ(4, box.ShouldBeVisiblePointsCount);
    EXPECT_EQ(1.0f, box.VisibilityCheckOffset);
    EXPECT_EQ(0.0f, box.StuffVisibilityTolerance);

    // Two calls return the same object, so a preset is one shared instance and not a copy for each
    // caller.
    EXPECT_EQ(&hint, &SnapSettings::LookForHint()) << "shared";
    EXPECT_TRUE(SnapSettings::WithRespectVisibility().RespectVisibility);
}

}  // namespace
