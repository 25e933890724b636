// Point and line shelves: the item a point takes (tags, rotations, size, overlap with other items,
// visibility, doors, its base item), and the hook points a line lays along its capsule, with the
// free-point searches, the side of its catalogue model and its cells.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/LineShelf.h"
#include "gameplay/unpacking/shelves/PointShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/ui/Camera.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CellsArea;
using Game::LineShelf;
using Game::PointShelf;
using Game::PossibleRotation;
using Game::SnapSettings;
using Game::Stuff;
using Platform::GameObject;
using Platform::Vector3;
using ShelvesTest::Cell;
using ShelvesTest::Orientation;

// The index also sets the yaw, a quarter turn for each step, so index 2 is turned 180 degrees. The
// tests tell rotations apart by this index alone.
PossibleRotation Turn(int index, Orientation orientation, Vector3 size, Orientation side = Orientation::None) {
    return PossibleRotation(index, orientation, {0, 90.0f * static_cast<float>(index), 0}, size, side);
}

// The rotations go in after the component has been added to an active object, so the item must not
// need them while it wakes. The scene owns the item; callers only hold a reference.
Stuff& Item(std::vector<PossibleRotation> rotations, const std::string& name = "Item") {
    auto& stuff = GameObject::Create(name).AddComponent<Stuff>();
    stuff.PossibleRotations = std::move(rotations);
    return stuff;
}

/// A collider of `size` at `at` on the named layer.
GameObject& Thing(Vector3 at, Vector3 size, const char* layer) {
    auto& object = GameObject::Create("Thing");
    // The layer is what the overlap test looks for: a thing made here has a collider but no Stuff
    // component.
    object.SetLayer(Platform::LayerMask::NameToLayer(layer));
    object.GetTransform().SetPosition(at);
    object.AddComponent<Platform::BoxCollider>().SetSize(size);
    return object;
}

class PointShelves : public TestSupport::FrameLoopTest {
protected:
    /// A point at `at` below `parent`, set up by `configure` before it wakes.
    static PointShelf& Point(const std::function<void(PointShelf&)>& configure = {}, GameObject* parent = nullptr, Vector3 at = {}) {
        auto& object = GameObject::Create("Point");
        // Kept inactive until everything is in place, because the point reads its settings as it
        // wakes. The stuff tag, for one, is merged into the allowed tags by then, so a `configure`
        // run after activation would come too late.
        object.SetActive(false);
        if (parent) object.SetParent(parent, false);
        // Local, so with a parent `at` is an offset from it, and without one it is the place in
        // the world.
        object.GetTransform().SetLocalPosition(at);
        object.AddComponent<Platform::SphereCollider>().SetRadius(0.1f);
        auto& point = object.AddComponent<PointShelf>();
        if (configure) configure(point);
        object.SetActive(true);
        return point;
    }
    static const Vector3 Small;
};

// With cells of 0.25 this is a footprint of 2 by 2 cells, one cell high.
const Vector3 PointShelves::Small{0.5f, 0.25f, 0.5f};

// Two questions are asked of each point: the full search, which must also name the rotation, and
// the quick test. They part ways where only the size rule refuses: the quick test still says yes
// and the search finds nothing.
TEST_F(PointShelves, APointTakesItemsByTagRotationAndSize) {
    using Rotations = std::vector<PossibleRotation>;
    struct Case {
        const char* name;
        std::function<void(PointShelf&)> point;
        Rotations rotations;
        std::vector<std::string> tags;
        bool receives;
        bool canReceive;  // the quick test, which does not look at the size
        int rotation;     // the one found, when it receives
    };
    // Returns the set-up function rather than running it, since each point is only made inside the
    // loop. `maxSize` is captured by value because the returned function outlives this call.
    const auto floorPoint = [](int maxSize) {
        return [maxSize](PointShelf& p) {
            p.ForOrientation = Orientation::Floor;
            p.MaximumStuffSize = maxSize;
        };
    };
    // The limit counts cells along a side, not in total: 0.5 x 0.5 is 2 by 2 cells and passes a
    // limit of 2 although it covers four, while 0.75 is 3 cells along x and fails. The 3 x 3 item
    // of the last row is 12 by 12 cells.
    const Case cases[] = {
        {"a tagged point refuses an untagged item", [](PointShelf& p) {
             p.StuffTag = "Stuff_DoorKey";
             p.ForOrientation = Orientation::Floor;
         }, {Turn(0, Orientation::Floor, Small)}, {}, false, false, -1},
        {"a tagged point takes the tagged item", [](PointShelf& p) {
             p.StuffTag = "Stuff_DoorKey";
             p.ForOrientation = Orientation::Floor;
         }, {Turn(0, Orientation::Floor, Small)}, {"Stuff_DoorKey"}, true, true, 0},
        {"None and None: no rotation fits", {}, {Turn(0, Orientation::Floor, Small), Turn(1, Orientation::Floor, Small, Orientation::Wall_XY)}, {},
         false, false, -1},
        {"the first rotation of the side", [](PointShelf& p) { p.ForSideOrientation = Orientation::Wall_ZY; },
         {Turn(0, Orientation::Floor, Small), Turn(1, Orientation::Floor, Small, Orientation::Wall_XY),
          Turn(2, Orientation::Floor, Small, Orientation::Wall_ZY)},
         {}, true, true, 2},
        {"at most 2 cells: 0.5 x 0.5 fits", floorPoint(2), {Turn(0, Orientation::Floor, Small)}, {}, true, true, 0},
        {"at most 2 cells: 0.75 x 0.5 does not", floorPoint(2), {Turn(0, Orientation::Floor, {0.75f, Cell, 0.5f})}, {}, false, true, -1},
        {"no size rule for a wall: nothing fits", [](PointShelf& p) {
             // The item is a single cell, well under the limit of 2, so the refusal comes from the
             // orientation: plain Wall names no pair of axes to measure, unlike Wall_XY or
             // Wall_ZY.
             p.ForOrientation = Orientation::Wall;
             p.MaximumStuffSize = 2;
         }, {Turn(0, Orientation::Wall, {Cell, Cell, Cell})}, {}, false, true, -1},
        {"no limit at 100", floorPoint(100), {Turn(0, Orientation::Floor, {3, Cell, 3})}, {}, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& point = Point(c.point);
        auto& item = Item(c.rotations);
        item.SetTags(c.tags);
        const auto snap = point.FindHintSnapping(item, true, true);
        // An assert, so a wrong answer ends the whole test here and the later cases do not run.
        ASSERT_EQ(c.receives, snap.has_value());
        if (snap) {
            EXPECT_EQ(c.rotation, snap->rotation->index);
            EXPECT_EQ(&point, snap->shelf);
            EXPECT_EQ(CellsArea::One, snap->cellsArea);
            // The point has no parent and no offset and does not place on top, so the item lands
            // exactly on it at the origin.
            EXPECT_EQ(Vector3::zero, snap->snapPosition);
        }
        EXPECT_EQ(c.canReceive, point.CanReceiveStuff(item));
        // Removed at once, so the next case has no point left over from this one at the same
        // place.
        GameObject::DestroyImmediate(&point.GetGameObject());
    }
}

TEST_F(PointShelves, SizesAreWholeCellsOfTheFaceEvenWhereFloatsFallShort) {
    // The cell size is shared by all shelves rather than set on the point. The item's sides below
    // are whole multiples of it: 4.5 is 15 cells, 0.3 is 1 and 0.6 is 2.
    Game::GridCellSize::Set(0.3f);
    struct Case {
        Orientation face;
        Game::CellAddress cells;
    };
    // The face picks which two sides are counted. For an item of 15 by 1 by 2 cells in x, y and z,
    // the floor takes x and z, Wall_XY takes x and y, and Wall_ZY takes z and y. Auto is not a
    // face, so it yields the invalid size.
    for (const Case c : {Case{Orientation::Floor, {15, 2}}, Case{Orientation::Wall_XY, {15, 1}}, Case{Orientation::Wall_ZY, {2, 1}},
                         Case{Orientation::Auto, PointShelf::InvalidSize}}) {
        SCOPED_TRACE(static_cast<int>(c.face));
        auto& point = Point([&](PointShelf& p) { p.ForOrientation = c.face; });
        // 15 cells of 0.3 are 4.5000002 in floats, and 4.5000002 / 0.3 is 14.999999.
        const PossibleRotation wide(0, Orientation::Wall, {}, {4.5f, 0.3f, 0.6f}, Orientation::None);
        // A plain round down would give 14 for the long side, so the count has to tolerate a
        // quotient just short of a whole number.
        EXPECT_EQ(c.cells, point.CalculateSizeInCells(wide.fullSize));
    }
}

TEST_F(PointShelves, TheStuffTagJoinsTheAllowedTagsAndRulesLibraryItems) {
    auto& point = Point([](PointShelf& p) { p.StuffTag = "Stuff_DoorKey"; });
    // The tag was set alone before the point woke, so the list holds it exactly once and nothing
    // else.
    EXPECT_EQ(std::vector<std::string>{"Stuff_DoorKey"}, point.AllowTags);
    Game::StuffLibraryObject key, plain;
    key.SetTags({"Stuff_DoorKey"});
    EXPECT_TRUE(point.CanReceiveStuff(key));
    EXPECT_FALSE(point.CanReceiveStuff(plain));
    // Occupying without an item still takes the point: being taken is a state of its own and does
    // not depend on knowing who holds it.
    point.OccupyCells(Game::SnapResult{}, static_cast<Stuff*>(nullptr));
    EXPECT_FALSE(point.CanReceiveStuff(key)) << "taken";
}

TEST_F(PointShelves, ATakenPointOffersNothing) {
    auto& point = Point([](PointShelf& p) { p.ForOrientation = Orientation::Floor; });
    auto& item = Item({Turn(0, Orientation::Floor, Small)});
    ASSERT_TRUE(point.FindHintSnapping(item, true, true));
    // The search runs again for its result; the assert above has already shown that it finds one,
    // which the dereference relies on.
    point.OccupyCells(*point.FindHintSnapping(item, true, true), &item);
    EXPECT_TRUE(point.IsOccupied());
    // Hint settings waive visibility and doors, but not occupancy.
    EXPECT_FALSE(point.LookForSnap({}, item, SnapSettings::LookForHint()));
    EXPECT_FALSE(point.FindHintSnapping(item, true, true));
    // An empty snap result is enough to free it, as a point has a single place and needs no cell
    // area to find it.
    point.FreeCells(Game::SnapResult{}, &item);
    EXPECT_TRUE(point.LookForSnap({}, item, SnapSettings::LookForHint()));
}

TEST_F(PointShelves, OnTopTheItemStandsOnThePoint) {
    auto& point = Point([](PointShelf& p) {
        p.ForOrientation = Orientation::Floor;
        p.PlaceOnTop = true;
    }, nullptr, {1, 2, 3});
    // The finger is far from the point on every axis, so a search that followed it would give
    // itself away in the position.
    const auto snap = point.LookForSnap({5, 5, 5}, Item({Turn(0, Orientation::Floor, {0.5f, 0.4f, 0.5f})}), SnapSettings::LookForHint());
    ASSERT_TRUE(snap) << "the point itself, whatever the finger";
    EXPECT_NEAR(2.2f, snap->snapPosition.y, 1e-5f) << "raised by half the item's height";
    // The two positions differ here: the item's centre goes to 2 + 0.4 / 2 = 2.2, while the hint
    // stays at the point's own height of 2.
    EXPECT_NEAR(2.0f, snap->positionForHint.y, 1e-5f);
    EXPECT_NEAR(1.0f, snap->snapPosition.x, 1e-5f);
}

// An overlap blocks the point only when both the point and the search ask for the check, so each
// of the two switches is turned off once with the other item still in the way.
TEST_F(PointShelves, OtherItemsInTheWayButNotThePointsOwnBase) {
    struct Case {
        const char* name;
        bool otherItem;
        bool checkOverlaps;
        bool respectNotOverlap;
        bool found;
    };
    const Case cases[] = {
        {"only the base item around the point", false, true, true, true},
        {"another item in the way", true, true, true, false},
        {"the point does not check", true, false, true, true},
        {"the search does not check", true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& base = GameObject::Create("Table");
        base.SetLayer(Platform::LayerMask::NameToLayer("Stuff"));
        base.AddComponent<Platform::BoxCollider>().SetSize({1, 1, 1});
        base.AddComponent<Stuff>();
        // The point hangs two levels below the table, and this middle object has a collider on the
        // item layer but no Stuff of its own. The point must trace it up to the table to know it
        // as part of its base and ignore it.
        auto& holder = base.CreateChild("Holder");
        holder.SetLayer(base.Layer());
        holder.AddComponent<Platform::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        auto& point = Point([&](PointShelf& p) {
            p.ForOrientation = Orientation::Floor;
            p.CheckOverlaps = c.checkOverlaps;
        }, &holder);
        // It spans 0.2 to 0.4 along x and the item reaches 0.25 from the point, so they overlap by
        // 0.05. It is a separate root, outside the base item, and has to be destroyed on its own
        // below.
        GameObject* other = c.otherItem ? &Thing({0.3f, 0, 0}, {0.2f, 0.2f, 0.2f}, "Stuff") : nullptr;
        SnapSettings settings = SnapSettings::LookForHint();
        settings.RespectNotOverlap = c.respectNotOverlap;
        EXPECT_EQ(c.found, point.LookForSnap({}, Item({Turn(0, Orientation::Floor, Small)}), settings).has_value());
        GameObject::DestroyImmediate(&base);
        if (other) GameObject::DestroyImmediate(other);
    }
}

// Two sets of rules apply to a point on an item: its own, and those of the shelf its base item
// stands on. Either can refuse. Default settings ask about visibility and doors, hint settings
// about neither.
TEST_F(PointShelves, VisibilityAndDoorsOfThePointAndOfItsBaseItemsShelf) {
    struct Case {
        const char* name;
        bool pointRespects;
        int baseShelf;  // 0: none; 1: on a shelf that respects visibility; 2: on one that does not; 3: on a locked one
        bool closedDoor;
        bool hintSettings;
        bool found;
    };
    const Case cases[] = {
        {"a hidden point", true, 0, false, false, false},
        {"a hidden point, visibility not asked", true, 0, false, true, true},
        {"a point that does not ask, alone", false, 0, false, false, true},
        {"a point that does not ask, on an item on a shelf that does", false, 1, false, false, false},
        {"a point that does not ask, on an item on a shelf that does not", false, 2, false, false, true},
        {"its own door closed", false, 0, true, false, false},
        {"its own door closed, doors not asked", false, 0, true, true, true},
        {"its base item's shelf locked", false, 3, false, false, false},
        {"its base item's shelf locked, doors not asked", false, 3, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& level = GameObject::Create("Room");
        auto& roof = level.CreateChild("Roof");
        // Hangs over the origin, where the point is, and reaches only 0.5 to each side, so it
        // hides the point from above and does not cover the origin of the board at x = 2.
        roof.GetTransform().SetPosition({0, 1, 0});
        roof.AddComponent<Platform::BoxCollider>().SetSize({1, 0.1f, 1});
        // A newly made door counts as closed, so adding it as a lock is enough to bar a shelf.
        auto& door = level.CreateChild("Door").AddComponent<Game::Door>();
        auto& board = ShelvesTest::MakeGridShelf("Board", 2, 2, [&](Game::GridShelf& s) {
            s.RespectVisibilty = c.baseShelf != 2;
            if (c.baseShelf == 3) s.AddLockDoor(door);
        }, &level, {2, 0, 0});
        auto& base = GameObject::Create("Vase").AddComponent<Stuff>();
        base.GetGameObject().SetParent(&level);
        // Without a snap the base item is on no shelf, which leaves only the point's own rules.
        // The shelf is the one field the snap needs for this test.
        if (c.baseShelf) {
            Game::SnapResult on;
            on.shelf = &board;
            base.SetCurrentSnap(on);
        }
        auto& point = Point([&](PointShelf& p) {
            p.ForOrientation = Orientation::Floor;
            p.RespectVisibilty = c.pointRespects;
            if (c.closedDoor) p.AddLockDoor(door);
        }, &base.GetGameObject());
        SnapSettings settings;
        if (c.hintSettings) settings = SnapSettings::LookForHint();
        EXPECT_EQ(c.found, point.LookForSnap({}, Item({Turn(0, Orientation::Floor, {Cell, Cell, Cell})}), settings).has_value());
        // The roof, the door, the board, the vase and the point on it all sit below the room, so
        // this clears the whole case.
        GameObject::DestroyImmediate(&level);
    }
}

// The side the point asks for comes from its base item once that is placed, and from its own
// setting before. Whether the point is a valid shelf depends first on the base item being allowed
// where it stands, then on the new item's own rules.
TEST_F(PointShelves, ABaseItemsSideAndPlaceRuleThePoint) {
    auto& floor = ShelvesTest::MakeGridShelf("floor", 4, 4);
    auto& base = Item({Turn(0, Orientation::Floor, {Cell, Cell, Cell}), Turn(1, Orientation::Floor, {Cell, Cell, Cell}, Orientation::Wall_ZY)},
                      "Basket");
    auto& point = Point([](PointShelf& p) { p.ForSideOrientation = Orientation::Wall_XY; }, &base.GetGameObject());
    EXPECT_EQ(&base, point.BaseStuff());
    auto& item = Item({Turn(0, Orientation::Floor, Small, Orientation::Wall_XY), Turn(1, Orientation::Floor, Small, Orientation::Wall_ZY)});
    EXPECT_EQ(0, point.GetCorrectRotation(item)->index) << "its own side while the base is not placed";

    // Placed with its second rotation, the one whose side is Wall_ZY. The point itself asks for
    // Wall_XY, so the two sources give different rotations of the item: index 0 before and index 1
    // after.
    Game::SnapResult lying = floor.GetSnapResult({{0, 0}, {0, 0}}, base.PossibleRotations[1]).value();
    base.SetCurrentSnap(lying);
    EXPECT_EQ(1, point.GetCorrectRotation(item)->index) << "the side the base lies on";
    EXPECT_FALSE(point.IsValidShelfForStuff(item, nullptr)) << "the base is on the floor without being a floor item";
    base.Quality_AllowFloor = true;
    EXPECT_TRUE(point.IsValidShelfForStuff(item, nullptr));
    // Only the item changes here. The base stays allowed, so the refusal can come from nothing but
    // the item.
    item.ForWall = true;
    EXPECT_FALSE(point.IsValidShelfForStuff(item, nullptr)) << "then the item's own place rules";
}

TEST_F(PointShelves, PickingUpTheBaseItemResetsItsRotations) {
    auto& cameraObject = GameObject::Create("Camera");
    const auto& camera = cameraObject.AddComponent<Platform::Camera>();
    auto& base = Item({Turn(0, Orientation::Floor, {Cell, Cell, Cell}), Turn(1, Orientation::Floor, {Cell, Cell, Cell}, Orientation::Wall_XY)},
                      "Hanger");
    auto& point = Point([](PointShelf& p) { p.ForOrientation = Orientation::Floor; }, &base.GetGameObject());
    // Everything starts switched off, so a rotation found enabled below was enabled by the drag.
    base.EnableAllPossibleRotations(false);

    base.StartDrag({}, {}, camera);
    EXPECT_TRUE(base.PossibleRotations[0].enabled && base.PossibleRotations[1].enabled) << "an empty point: every rotation";
    // Taken without naming an item: the point being occupied is what limits the base item's
    // rotations.
    point.OccupyCells(Game::SnapResult{}, static_cast<Stuff*>(nullptr));
    base.StartDrag({}, {}, camera);
    // The first drag left both rotations enabled, so the second must switch this one off and not
    // merely leave it alone. It has no side orientation; the one that stays has Wall_XY.
    EXPECT_FALSE(base.PossibleRotations[0].enabled) << "holding something: only on its side";
    EXPECT_TRUE(base.PossibleRotations[1].enabled);
}

class LineShelves : public TestSupport::FrameLoopTest {
protected:
    /// A line along a capsule of height 1 and radius 0.1 on `axis`, at the origin below `parent`.
    static LineShelf& Line(int axis = 0, Vector3 scale = Vector3::one, const std::function<void(LineShelf&)>& configure = {},
                           GameObject* parent = nullptr) {
        auto& object = GameObject::Create("Rail");
        // The capsule and the settings must be there before the line wakes, because it lays its
        // points along the capsule at that moment and then widens the capsule's radius. Points
        // made later would be measured from the wider one.
        object.SetActive(false);
        if (parent) object.SetParent(parent, false);
        object.GetTransform().SetLocalScale(scale);
        auto& capsule = object.AddComponent<Platform::CapsuleCollider>();
        capsule.SetDirection(axis);
        capsule.SetHeight(1);
        capsule.SetRadius(0.1f);
        auto& line = object.AddComponent<LineShelf>();
        if (configure) configure(line);
        object.SetActive(true);
        return line;
    }
    // The first rotation has no side and so never suits a line that asks for one; a towel that
    // hangs does so with index 1. The default side matches that of a line left as made.
    static Stuff& Towel(Orientation side = Orientation::Wall_XY) {
        auto& towel = Item({Turn(0, Orientation::Floor, {Cell, Cell, Cell}), Turn(1, Orientation::Floor, {Cell, Cell, Cell}, side)}, "Towel");
        // This component is what makes an item hangable; the same rotations without it are
        // refused.
        towel.GetGameObject().AddComponent<Game::HangableStuff>();
        return towel;
    }
};

// The ends lie half the height plus the radius from the centre: 0.6 each way, 1.2 in all. That
// holds 4 whole cells of 0.25, and the 0.2 left over is split between the ends. The first point is
// the middle of the first cell, 0.1 + 0.125 = 0.225 from A. Doubling the height gives 2.2, which
// is 8 cells and again 0.2 over.
TEST_F(LineShelves, HookPointsAreSpreadEvenlyAlongTheCapsule) {
    struct Case {
        const char* name;
        int axis;
        Vector3 scale;
        std::vector<float> along;  // from _a
    };
    const Case cases[] = {
        {"height 1, radius 0.1 along x: 1.2 long, 4 points", 0, Vector3::one, {0.225f, 0.475f, 0.725f, 0.975f}},
        {"along z", 2, Vector3::one, {0.225f, 0.475f, 0.725f, 0.975f}},
        {"the height scales, the radius does not: 2.2 long, 8 points", 1, {1, 2, 1},
         {0.225f, 0.475f, 0.725f, 0.975f, 1.225f, 1.475f, 1.725f, 1.975f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& line = Line(c.axis, c.scale);
        const auto& points = line.SnapPoints();
        ASSERT_EQ(c.along.size(), points.size());
        const Vector3 dir = (line.B() - line.A()).Normalized();
        // The 0.2 is the part that does not fill a cell. It is the same in all three cases, so one
        // formula covers them.
        EXPECT_NEAR(static_cast<float>(c.along.size()) * Cell + 0.2f, Vector3::Distance(line.A(), line.B()), 1e-5f);
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(static_cast<int>(i), points[i].index);
            EXPECT_NEAR(c.along[i], Vector3::Distance(line.A(), points[i].localPos), 1e-5f);
            // The distance alone would accept a point off to the side or beyond A; this pins it to
            // the line from A towards B.
            EXPECT_NEAR(0.0f, Vector3::Distance(line.A() + dir * c.along[i], points[i].localPos), 1e-5f);
        }
        const auto* capsule = line.GetComponent<Platform::CapsuleCollider>();
        EXPECT_TRUE(capsule->IsTrigger());
        EXPECT_FLOAT_EQ(LineShelf::RunningCapsuleRadius, capsule->Radius()) << "widened once the points are made";
        EXPECT_EQ((Game::CellAddress{static_cast<int>(points.size()), 1}), line.SizeInCells());
        EXPECT_EQ(Platform::LayerMask::NameToLayer("Shelf"), line.GetGameObject().Layer());
        GameObject::DestroyImmediate(&line.GetGameObject());
    }
    // Active from the start and without a capsule, so it wakes with nothing to lay points along.
    // It must stay usable, with no points and no area it contains.
    auto& bare = GameObject::Create("Bare").AddComponent<LineShelf>();
    EXPECT_TRUE(bare.SnapPoints().empty()) << "no capsule, no points";
    EXPECT_FALSE(bare.ContainsArea(CellsArea::One));
}

// The line is centred on the origin, so its four points lie at x = -0.375, -0.125, 0.125 and
// 0.375, with indices 0 to 3. An area on the line is one cell wide, and both its corners carry the
// point's index in both coordinates.
TEST_F(LineShelves, AnItemHangsOnTheFreePointNearestTheFinger) {
    auto& line = Line();
    auto& towel = Towel();
    ASSERT_TRUE(line.CanReceiveStuff(towel));
    const auto between = line.LookForSnap({0, 0, 0}, towel, SnapSettings{});
    ASSERT_TRUE(between);
    EXPECT_EQ((CellsArea{{1, 1}, {1, 1}}), between->cellsArea) << "of the equally near points at -0.125 and 0.125, the earlier";
    const auto snap = line.LookForSnap({0.1f, 0, 0}, towel, SnapSettings{});
    ASSERT_TRUE(snap);
    EXPECT_EQ((CellsArea{{2, 2}, {2, 2}}), snap->cellsArea) << "the point at 0.125";
    EXPECT_NEAR(0.125f, snap->snapPosition.x, 1e-5f);
    EXPECT_EQ(snap->snapPosition, snap->positionForHint);
    EXPECT_TRUE(snap->applyHangableOffset);
    EXPECT_EQ(1, snap->rotation->index);

    line.OccupyCells(*snap, &towel);
    // With point 2 taken, point 1 is 0.225 from the finger and point 3 is 0.275, so the search
    // goes back to 1.
    EXPECT_EQ(1, line.LookForSnap({0.1f, 0, 0}, towel, SnapSettings{})->cellsArea.bl.wi) << "the nearest free one";
    // Walks a copy of the points, so that occupying them cannot disturb the loop. Point 2 is
    // already taken and is simply occupied again.
    for (const auto& point : std::vector<LineShelf::SnapPoint>(line.SnapPoints())) line.OccupyPoint(point);
    EXPECT_FALSE(line.LookForSnap({0.1f, 0, 0}, towel, SnapSettings{})) << "every point taken";
    EXPECT_FALSE(line.FindHintSnapping(towel, false, true));
    line.FreeCells(*snap, &towel);
    // Only point 2 has been freed. From the origin point 1 is just as near and would win the tie,
    // but it is still taken.
    EXPECT_EQ(2, line.LookForSnap({}, towel, SnapSettings{})->cellsArea.bl.wi);
    line.FreeAllPoints();
    ASSERT_TRUE(line.FindFreePoint(SnapSettings{}));
    Game::SnapResult offLine;
    // The line has points 0 to 3, so index 7 names none of them. Occupying such an area must be
    // harmless.
    offLine.cellsArea = {{7, 7}, {7, 7}};
    line.OccupyCells(offLine, &towel);
    EXPECT_FALSE(line.ContainsArea(offLine.cellsArea));
    EXPECT_EQ(0, line.FindFreePoint(SnapSettings{})->index) << "an area off the line changes nothing";
}

// The search without a finger stops at the first free point: if that one is hidden it gives up,
// even with visible points further along. Once the first is taken, the next one gets its turn.
TEST_F(LineShelves, TheGeneratorOnlyEverGetsTheFirstFreePoint) {
    auto& line = Line();
    // Covers x from -0.475 to -0.275. Point 0 at -0.375 is under it, and point 1 at -0.125 is
    // clear.
    Thing({-0.375f, 1, 0}, {0.2f, 0.1f, 0.2f}, "Default");  // hides point 0 from above
    EXPECT_EQ(nullptr, line.FindFreePoint(SnapSettings::WithRespectVisibility())) << "the first free point is hidden";
    // The finger is right at the hidden point. The search does not move on to the free and visible
    // point 1.
    EXPECT_FALSE(line.LookForSnap({-0.375f, 0, 0}, Towel(), SnapSettings::WithRespectVisibility())) << "nor can a finger hang there";
    ASSERT_TRUE(line.FindFreePoint(SnapSettings::LookForHint()));
    // A taken point is skipped, where a hidden one ends the search, so point 1 is now the first
    // candidate.
    line.OccupyPoint(line.SnapPoints()[0]);
    const auto* point = line.FindFreePoint(SnapSettings::WithRespectVisibility());
    ASSERT_TRUE(point);
    EXPECT_EQ(1, point->index);
}

TEST_F(LineShelves, ItemsThatMayHangHere) {
    // Library entries have no components in the scene; a flag on the entry says whether it is
    // hangable.
    Game::StuffLibraryObject hangable, other;
    hangable.IsHangable = true;
    struct Case {
        const char* name;
        // A function, so each item is made only when its case runs. The lambdas spell out the
        // reference as their return type, as they would otherwise deduce a copy of the item.
        std::function<Stuff&()> item;
        std::vector<std::string> allowTags;
        bool receives;
    };
    const Case cases[] = {
        {"a hangable item with a rotation of the side", [] () -> Stuff& { return Towel(); }, {}, true},
        {"not hangable", [] () -> Stuff& { return Item({Turn(0, Orientation::Floor, {Cell, Cell, Cell}, Orientation::Wall_XY)}); }, {}, false},
        {"hangable on the other side only", [] () -> Stuff& { return Towel(Orientation::Wall_ZY); }, {}, false},
        {"without the line's tags", [] () -> Stuff& { return Towel(); }, {"Stuff_LineHangable"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& line = Line(0, Vector3::one, [&](LineShelf& l) { l.AllowTags = c.allowTags; });
        EXPECT_EQ(c.receives, line.CanReceiveStuff(c.item()));
        // The library entry has no tags, so it passes only where the line asks for none.
        EXPECT_EQ(c.allowTags.empty(), line.CanReceiveStuff(hangable));
        EXPECT_FALSE(line.CanReceiveStuff(other));
    }
}

TEST_F(LineShelves, AnAutoSideFollowsTheCatalogueModelsWall) {
    struct Case {
        const char* name;
        bool model;
        float yaw;
        int rotation;  // -1: none
    };
    // At yaw 0 the line takes the Wall_XY rotation, index 1, and at -90 the Wall_ZY one, index 2.
    // A yaw of 0.001 must still count as 0, so the angle cannot be compared exactly. Index 0 has
    // no side and is never the answer.
    const Case cases[] = {
        {"a model as authored: the right wall", true, 0, 1},
        {"a model a hair past its rotation: still the right wall", true, 0.001f, 1},
        {"a model turned to the left wall", true, -90, 2},
        {"no model: nothing matches", false, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& holder = GameObject::Create("Holder");
        if (c.model) holder.AddComponent<Game::RedecorModel>();
        // Turned before the line is made below it, so the line already has its final rotation when
        // it wakes.
        holder.GetTransform().SetEulerAngles({0, c.yaw, 0});
        auto& line = Line(0, Vector3::one, [](LineShelf& l) { l.SideOrientation = Orientation::Auto; }, &holder);
        auto& shirt = Item({Turn(0, Orientation::Floor, {Cell, Cell, Cell}), Turn(1, Orientation::Floor, {Cell, Cell, Cell}, Orientation::Wall_XY),
                            Turn(2, Orientation::Floor, {Cell, Cell, Cell}, Orientation::Wall_ZY)});
        const auto* rotation = line.GetCorrectRotation(shirt);
        // No match comes back as null, written here as -1 so that all cases compare as numbers.
        EXPECT_EQ(c.rotation, rotation ? rotation->index : -1);
    }
}

TEST_F(LineShelves, DoorsLockTheLine) {
    auto& door = GameObject::Create("Door").AddComponent<Game::Door>();
    auto& line = Line(0, Vector3::one, [&](LineShelf& l) { l.AddLockDoor(door); });
    auto& towel = Towel();
    // Default settings respect doors, and the new door is closed. The line is empty and the towel
    // fits, so the lock alone refuses it.
    EXPECT_FALSE(line.LookForSnap({}, towel, SnapSettings{}));
    EXPECT_TRUE(line.FindHintSnapping(towel, true, true)) << "hints do not respect doors";
    // Validity is about place rules only: the line is still locked here and yet valid.
    EXPECT_TRUE(line.IsValidShelfForStuff(towel, nullptr));
    towel.ForWall = true;
    EXPECT_FALSE(line.IsValidShelfForStuff(towel, nullptr)) << "the item's own place rules";
}

}  // namespace
