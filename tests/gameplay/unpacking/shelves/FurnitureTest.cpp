// Furniture on the room's grids: the boxes a piece measures with, the floor and wall cells it takes
// and gives back (with its drawers shut), the nesting rule, the places inside it offered to hints,
// and the static objects that reserve cells while enabled. Also the trash shelf that takes any item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/PointShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CellsArea;
using Game::Furniture;
using Game::GridShelf;
using Game::StaticFurniture;
using Platform::Bounds;
using Platform::GameObject;
using Platform::Vector3;
using ShelvesTest::MakeGridShelf;
using ShelvesTest::Orientation;

/// A room of 2 x 2 m: "floor" (x, z 0 to 2 at y 0), "wall_back" (x 0 to 2, y 0 to 2 at z 2) and
/// "wall_right" (z 0 to 2, y 0 to 2 at x 2), grids of 0.25 cells.
class FurnitureTest : public TestSupport::FrameLoopTest {
protected:
    // The base fixture is set up first, then the room, because all three shelves are created as
    // its children. Every test therefore starts with three empty grids of 8 x 8 cells, 2 m divided
    // by 0.25.
    void SetUp() override {
        FrameLoopTest::SetUp();
        room = &GameObject::Create("Room");
        floor = &MakeGridShelf("floor", 8, 8, {}, room);
        // Turning by -90 about x leaves the grid's local x along world x and stands its local z
        // upright. On this wall `wi` counts to the right and `hi` counts up, which is why the
        // tests read a width in x and a height in y.
        back = &Wall("wall_back", {0, 0, 2}, {-90, 0, 0});
        // Turning by 90 about z stands the local x upright and leaves local z alone. Here `wi`
        // counts up and `hi` counts along world z, the other way round from the back wall.
        right = &Wall("wall_right", {2, 0, 0}, {0, 0, 90});
    }

    GridShelf& Wall(const std::string& name, Vector3 at, Vector3 euler, bool cantBeOccupied = false) {
        return MakeGridShelf(
            name, 8, 8,
            [&](GridShelf& s) {
                s.ShelfOrientation = Orientation::Wall;
                s.CantBeOccupied = cantBeOccupied;
                s.GetTransform().SetLocalEulerAngles(euler);
            },
            room, at);
    }

    /// A piece whose one body (a unit cube scaled) spans `lo` to `hi` in the world.
    Furniture& Piece(const std::string& name, Vector3 lo, Vector3 hi, GameObject* parent = nullptr) {
        auto& object = GameObject::Create(name);
        // The parent is set before the body is placed. `Body` then works in world positions, so
        // `lo` and `hi` mean the same place whether or not the piece is nested.
        if (parent) object.SetParent(parent, false);
        // The component exists before its body does, so the piece can only be measured after this
        // helper returns. Tests set its switches in between.
        auto& piece = object.AddComponent<Furniture>();
        Body(object, lo, hi);
        return piece;
    }
    // Places a cube by its middle and its size: `lo` {0.51, 0, 1.51} and `hi` {0.99, 1, 1.99} give
    // the centre {0.75, 0.5, 1.75} and the scale {0.48, 1, 0.48}. The position is in world space
    // but the scale is local, so the box matches `lo` and `hi` only under parents that are neither
    // scaled nor rotated.
    static Platform::MeshRenderer& Body(GameObject& under, Vector3 lo, Vector3 hi, const std::string& name = "body") {
        auto& body = under.CreateChild(name);
        body.GetTransform().SetPosition((lo + hi) * 0.5f);
        body.GetTransform().SetLocalScale(hi - lo);
        body.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
        return body.AddComponent<Platform::MeshRenderer>();
    }

    // Counts list entries, not cells, so a shelf that was listed twice with the same area gives 2.
    static int Count(const std::vector<GridShelf::OccupationArea>& areas, const GridShelf* shelf) {
        int n = 0;
        for (const auto& held : areas) n += held.grid.Get() == shelf;
        return n;
    }
    // True as soon as one cell is held by anybody, so it proves that cells were freed only on a
    // grid the test did not fill itself.
    static bool Taken(const GridShelf& shelf) { return shelf.Grid()->HasOccupiedCells(); }
    // Both corners of an area are inclusive: {{2, 6}, {3, 7}} is two cells by two. One free cell
    // is enough to make the answer false.
    static bool Occupied(const GridShelf& shelf, const CellsArea& area) {
        for (int wi = area.bl.wi; wi <= area.tr.wi; ++wi)
            for (int hi = area.bl.hi; hi <= area.tr.hi; ++hi)
                if (!shelf.Grid()->CellIsOccupied({wi, hi})) return false;
        return true;
    }

public:
    // These fields are public because the static furniture test takes `&FurnitureTest::floor` and
    // its neighbours as pointers to members. From a derived class C++ refuses that form for
    // protected members.
    GameObject* room = nullptr;
    GridShelf* floor = nullptr;
    GridShelf* back = nullptr;
    GridShelf* right = nullptr;
};

// A cupboard against the back wall: x 0.51 to 0.99, z 1.51 to 1.99, 1 m high.
TEST_F(FurnitureTest, APieceTakesTheFloorUnderItAndTheWallBehindItAndGivesThemBackWhenDisabled) {
    // The edges stay 0.01 inside the cell borders so that rounding cannot add a neighbouring cell.
    // In x, 0.51 / 0.25 is 2.04 and 0.99 / 0.25 is 3.96, which gives cells 2 to 3; in z, 6.04 and
    // 7.96 give cells 6 to 7.
    auto& piece = Piece("cupboard", {0.51f, 0, 1.51f}, {0.99f, 1, 1.99f});
    piece.OccupyShelfs();

    // The floor comes from the overlap and again from the search under the piece: listed twice.
    EXPECT_EQ(2, Count(piece.OccupyAreas(), floor));
    EXPECT_EQ(1, Count(piece.OccupyAreas(), back)) << "walls count in the overlap search";
    for (const auto& held : piece.OccupyAreas())
        if (held.grid.Get() == floor) {
            EXPECT_EQ((CellsArea{{2, 6}, {3, 7}}), held.area);
        }
    // Both faces' searches reach the back wall (the +x face is 0.25 from it, the right wall far).
    EXPECT_EQ(2, Count(piece.OccupyWallAreas(), back));
    EXPECT_EQ(0, Count(piece.OccupyWallAreas(), right));
    for (const auto& held : piece.OccupyWallAreas()) {
        // The same x range of 0.51 to 0.99 covers cells 2 and 3 of the wall, and the height of 1 m
        // covers four cells of 0.25.
        EXPECT_EQ(2, held.area.Width());
        EXPECT_EQ(4, held.area.Height()) << "1 m of wall behind it";
        EXPECT_TRUE(Occupied(*back, held.area));
    }
    EXPECT_EQ(floor, piece.GetOccupiedFloorShelf());
    EXPECT_EQ(back, piece.GetOccupiedWallShelf());
    EXPECT_FALSE(Taken(*right));

    // Again: what it held is given back first, so the lists hold one occupation.
    const auto floorAreas = piece.OccupyAreas();
    piece.OccupyShelfs();
    // `floorAreas` is a copy, so the second run cannot change what it is compared with. The sizes
    // are asserted first because the loop below indexes both lists with one counter.
    ASSERT_EQ(floorAreas.size(), piece.OccupyAreas().size());
    for (std::size_t i = 0; i < floorAreas.size(); ++i) EXPECT_EQ(floorAreas[i].area, piece.OccupyAreas()[i].area);
    EXPECT_EQ(2u, piece.OccupyWallAreas().size());

    // Disabling the component is enough to release everything: both lists are emptied and the
    // cells on the floor and the back wall become free, with no separate call to give them back.
    piece.SetEnabled(false);
    EXPECT_TRUE(piece.OccupyAreas().empty());
    EXPECT_TRUE(piece.OccupyWallAreas().empty());
    EXPECT_FALSE(Taken(*floor)) << "the floor listed twice is freed twice";
    EXPECT_FALSE(Taken(*back));
    EXPECT_EQ(nullptr, piece.GetOccupiedFloorShelf());
}

// A piece in the corner, x and z 1.51 to 1.99: its +x face touches the right wall, +z the back.
TEST_F(FurnitureTest, TheSwitchesChooseTheFloorAndTheWallsItTakes) {
    // One row for each combination of the two switches. `floorAreas` is the size of the whole
    // `OccupyAreas` list, so walls found by the overlap count in it too: with both switches on it
    // is two floor entries plus two walls, 4. `wallAreas` is the size of the separate list filled
    // by the searches from the faces.
    struct Case {
        const char* name;
        bool floorSwitch, wallSwitch;
        bool floorTaken, backTaken, rightTaken;
        int floorAreas, wallAreas;
    };
    const Case cases[] = {
        {"both", true, true, true, true, true, 4, 2},  // floor twice, both walls by overlap
        {"floor only: walls are left out of the overlap", true, false, true, false, false, 2, 0},
        {"walls only, from the +x and +z faces", false, true, false, true, true, 0, 2},
        {"neither", false, false, false, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& piece = Piece("corner", {1.51f, 0, 1.51f}, {1.99f, 1, 1.99f});
        // The switches are set before `OccupyShelfs`, since that call is where the piece chooses
        // its shelves.
        piece._occupyShelf = c.floorSwitch;
        piece._occupyWallShelf = c.wallSwitch;
        piece.OccupyShelfs();
        EXPECT_EQ(c.floorTaken, Taken(*floor));
        EXPECT_EQ(c.backTaken, Taken(*back));
        EXPECT_EQ(c.rightTaken, Taken(*right));
        EXPECT_EQ(c.floorAreas, static_cast<int>(piece.OccupyAreas().size()));
        EXPECT_EQ(c.wallAreas, static_cast<int>(piece.OccupyWallAreas().size()));
        if (c.wallAreas == 2) {
            EXPECT_EQ(right, piece.OccupyWallAreas()[0].grid.Get()) << "the +x face first";
            EXPECT_EQ(back, piece.OccupyWallAreas()[1].grid.Get());
        }
        // The immediate form is needed: the cells have to be free on the next line and before the
        // next row places its own piece in the same corner.
        GameObject::DestroyImmediate(&piece.GetGameObject());
        EXPECT_FALSE(Taken(*floor) || Taken(*back) || Taken(*right)) << "destroying it frees its cells";
    }
}

// The cupboard stands where it stood in the first test, so the change in the counts shows which
// search adds which entry. The floor drops from 2 entries to 1, the back wall keeps its single
// overlap entry, and the list of wall areas drops from 2 to none.
TEST_F(FurnitureTest, AShelfThatCannotBeOccupiedIsSkippedByTheClosestSearchesButTakenByOverlap) {
    floor->CantBeOccupied = true;
    back->CantBeOccupied = true;
    auto& piece = Piece("cupboard", {0.51f, 0, 1.51f}, {0.99f, 1, 1.99f});
    piece.OccupyShelfs();
    EXPECT_EQ(1, Count(piece.OccupyAreas(), floor)) << "by the overlap only";
    EXPECT_EQ(1, Count(piece.OccupyAreas(), back));
    EXPECT_TRUE(piece.OccupyWallAreas().empty());
    // The flag does not stop cells from being marked: the entry that came from the overlap still
    // occupies the floor.
    EXPECT_TRUE(Taken(*floor));
}

TEST_F(FurnitureTest, TheBoxesItMeasuresWithComeFromItsCollidersItsRenderersOrNothing) {
    // The two boxes differ in centre and in size, so the result shows which source was measured.
    // The second argument is the full size: this box spans x 0.75 to 1.25, and the body box spans
    // x 0.25 to 0.75.
    const Bounds colliderBox({1, 0.5f, 1}, {0.5f, 1, 0.5f});
    const Bounds bodyBox({0.5f, 0.25f, 0.5f}, {0.5f, 0.5f, 0.5f});
    struct Case {
        const char* name;
        bool selfColliders, collider, colliderEnabled, renderer;
        std::vector<Bounds> boxes;
    };
    // Every row has a collider, and what varies is whether it is enabled. A disabled one counts as
    // none, whether colliders are asked for first or are the last resort. The expected list holds
    // one box in each row, even when there is nothing to measure.
    const Case cases[] = {
        {"own colliders first when asked", true, true, true, true, {colliderBox}},
        {"a disabled collider falls back to the renderers", true, true, false, true, {bodyBox}},
        {"renderers unless asked", false, true, true, true, {bodyBox}},
        {"colliders of a piece without renderers", false, true, true, false, {colliderBox}},
        {"neither: the zero box", false, true, false, false, {Bounds()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = GameObject::Create("piece");
        if (c.collider) {
            // A new box collider is centred on its object, so the object itself moves to the
            // centre of the expected box. This comes before `Body`, which sets a world position;
            // moving the object afterwards would carry the body along and shift its box.
            object.GetTransform().SetPosition(colliderBox.center);
            auto& box = object.AddComponent<Platform::BoxCollider>();
            box.SetSize(colliderBox.size());
            box.SetEnabled(c.colliderEnabled);
        }
        if (c.renderer) Body(object, bodyBox.min(), bodyBox.max());
        auto& piece = object.AddComponent<Furniture>();
        piece._occupyUsingSelfCollider = c.selfColliders;
        const auto& boxes = piece.GetOccupyBounds();
        // The count is asserted before the loop, which reads `c.boxes` with an index that runs
        // over `boxes`.
        ASSERT_EQ(c.boxes.size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_LT(Vector3::Distance(c.boxes[i].center, boxes[i].center), 1e-4f);
            EXPECT_LT(Vector3::Distance(c.boxes[i].extents, boxes[i].extents), 1e-4f);
        }
        GameObject::DestroyImmediate(&object);
    }
}

TEST_F(FurnitureTest, RendersBoundsLeaveOutShelvesItemsMarkersAndHiddenPartsButKeepTheFirst) {
    auto& object = GameObject::Create("piece");
    auto& piece = object.AddComponent<Furniture>();
    // A piece without a renderer gives the default box and not an error, and asking this early
    // must not stop it from finding the body added next.
    EXPECT_FALSE(piece.HasRenderers());
    EXPECT_EQ(Bounds(), piece.CalculateRenderBounds());

    auto& first = Body(object, {0, 0, 0}, {1, 1, 1});
    // A list found empty is collected again on the next use.
    ASSERT_TRUE(piece.HasRenderers());
    // Each part that must be left out sits at its own height, from y 5 up to y 14, while the parts
    // that count stay at y 1 or below. If one of them slipped in, the measured box would reach up
    // to it.
    auto& onShelf = MakeGridShelf("board", 4, 4, {}, &object, {0, 2, 0});
    Body(onShelf.GetGameObject(), {0, 5, 0}, {1, 6, 1});
    auto& item = ShelvesTest::MakeItem("vase", "", &object);
    Body(item.GetGameObject(), {0, 7, 0}, {1, 8, 1});
    auto& marked = object.CreateChild("marked");
    marked.AddComponent<Game::SkipMarker>();
    Body(marked, {0, 9, 0}, {1, 10, 1});
    auto& skipped = object.CreateChild("skipped");
    skipped.AddComponent<Game::SkipForBounds>();
    Body(skipped, {0, 11, 0}, {1, 12, 1});
    Body(object, {0, 13, 0}, {1, 14, 1}, "disabled").SetEnabled(false);
    auto& shown = Body(object, {2, 0, 0}, {3, 1, 1}, "door");
    // The skinned renderer needs no mesh here because its box is given directly. It spans x -0.5
    // to 0.5 and y -2 to -1, so it stretches the total to the left and downwards, where no other
    // part reaches.
    auto& skin = object.CreateChild("cloth").AddComponent<Platform::SkinnedMeshRenderer>();
    skin.SetLocalBounds(Bounds({0, -1.5f, 0.5f}, {1, 1, 1}));

    // The list was already filled when only `first` existed. It has to be reset here, or the parts
    // added since would not be considered.
    piece.Editor_ResetRenderers();
    const auto* renderers = piece.Renderers();
    ASSERT_NE(nullptr, renderers);
    std::vector<const Platform::Renderer*> kept;
    for (const auto& ref : *renderers) kept.push_back(ref.Get());
    EXPECT_EQ((std::vector<const Platform::Renderer*>{&first, &shown, &skin}), kept) << "mesh renderers, then skinned ones";

    // The union is built by hand: `first` gives 0 to 1 on each axis, the door extends x to 3, and
    // the cloth extends x to -0.5 and y to -2. The result is x -0.5 to 3, y -2 to 1 and z 0 to 1.
    Bounds expected({0.5f, 0.5f, 0.5f}, {1, 1, 1});
    expected.Encapsulate(Bounds({2.5f, 0.5f, 0.5f}, {1, 1, 1}));
    expected.Encapsulate(skin.Bounds());
    EXPECT_EQ(expected, piece.CalculateRenderBounds());

    // Hidden later: the first counts whatever its state, the others only while they show.
    first.SetEnabled(false);
    // One part is hidden through its object and the other through its component, and both ways
    // must count as hidden. The list is not reset in between, so visibility has to be looked at
    // when the box is calculated and not only when the list is collected.
    shown.GetGameObject().SetActive(false);
    skin.SetEnabled(false);
    EXPECT_EQ(Bounds({0.5f, 0.5f, 0.5f}, {1, 1, 1}), piece.CalculateRenderBounds());
}

// The inner piece is the same in both rounds; only the way the outer one measures changes. That
// single switch on the outer piece decides whether the inner one may occupy cells, contain its
// board and offer places for hints.
TEST_F(FurnitureTest, APieceInsideOneThatMeasuresByItsRenderersNeitherOccupiesNorOffersPlaces) {
    for (const bool outerUsesColliders : {false, true}) {
        SCOPED_TRACE(outerUsesColliders);
        auto& outer = Piece("wardrobe", {0.51f, 0, 0.51f}, {0.99f, 1, 0.99f});
        outer._occupyUsingSelfCollider = outerUsesColliders;
        // The inner piece hangs under a plain child and not directly under the outer one, so the
        // search for an enclosing piece must look further than the direct parent.
        auto& holder = outer.GetGameObject().CreateChild("inside");
        // The box stands clear of the wardrobe, above floor cell (5, 1): 1.26 / 0.25 is 5.04 and
        // 0.26 / 0.25 is 1.04. Only the nesting rule can keep it from taking that cell.
        auto& inner = Piece("box", {1.26f, 0, 0.26f}, {1.49f, 0.5f, 0.49f}, &holder);
        auto& board = MakeGridShelf("board", 2, 2, {}, &inner.GetGameObject(), {1.25f, 0.5f, 0.25f});
        auto& stuff = ShelvesTest::MakeItem("cup");

        EXPECT_EQ(!outerUsesColliders, inner.ShouldNotOccupy());
        inner.OccupyShelfs();
        EXPECT_EQ(outerUsesColliders, !inner.OccupyAreas().empty());
        EXPECT_EQ(outerUsesColliders, inner.Contains(board));
        EXPECT_EQ(outerUsesColliders, inner.FindHintSnapping(stuff, false, true).has_value());
        EXPECT_FALSE(outer.ShouldNotOccupy()) << "a piece at the top occupies";
        // Destroying the outer piece removes the holder, the inner piece and the board with it.
        // The cup was created outside that tree and has to be destroyed separately.
        GameObject::DestroyImmediate(&outer.GetGameObject());
        GameObject::DestroyImmediate(&stuff.GetGameObject());
    }
}

TEST_F(FurnitureTest, HintsGoToTheActivePlacesInsideThePieceAndNeverToThePieceItself) {
    auto& piece = Piece("bookcase", {0.51f, 0, 1.51f}, {0.99f, 2, 1.99f});
    auto& upper = MakeGridShelf("upper", 2, 2, {}, &piece.GetGameObject(), {0.5f, 1.5f, 1.5f});
    auto& lower = MakeGridShelf("lower", 2, 2, {}, &piece.GetGameObject(), {0.5f, 0.5f, 1.5f});
    auto& stranger = MakeGridShelf("table", 2, 2, {}, room, {0, 0, 0});
    auto& cup = ShelvesTest::MakeItem("cup");

    EXPECT_TRUE(piece.Contains(upper));
    EXPECT_TRUE(piece.Contains(piece)) << "the piece is among its own places";
    EXPECT_FALSE(piece.Contains(stranger));

    // Whatever the order the shuffle gives, only the active place answers.
    upper.GetGameObject().SetActive(false);
    // A single round could succeed by luck if the lower shelf happened to come first in the
    // shuffle. Eight rounds make it very unlikely that an inactive shelf would be offered
    // unnoticed.
    for (int round = 0; round < 8; ++round) {
        const auto snap = piece.FindHintSnapping(cup, false, true);
        ASSERT_TRUE(snap);
        EXPECT_EQ(&lower, snap->shelf);
    }
    // With both shelves off, the piece is still active and still among its own places, as
    // `Contains` showed above. The empty answer therefore also proves that it does not offer
    // itself.
    lower.GetGameObject().SetActive(false);
    EXPECT_FALSE(piece.FindHintSnapping(cup, false, true)) << "no active place inside";
}

TEST_F(FurnitureTest, OpenDrawersAreShutWhileTheCellsAreMeasuredAndOpenAgainAfter) {
    auto& piece = Piece("dresser", {0.51f, 0, 1.51f}, {0.99f, 1, 1.99f});
    auto makeDrawer = [&](const char* name, bool open) -> Game::Door& {
        auto& drawer = piece.GetGameObject().CreateChild(name);
        auto& door = drawer.AddComponent<Game::Door>();
        door.closePosition = Vector3::zero;
        // This is a local position. Opening moves the body from z 1.55 to 1.95 to z 0.55 to 0.95,
        // so a piece measured with the drawer open would reach floor cells {{2, 2}, {3, 7}} and
        // not just the two rows under it.
        door.openPosition = {0, 0, -1};  // pulled out over the floor cells in front
        // The body is placed while the drawer is still at its shut position. `Body` sets a world
        // position, so if the drawer were opened first, the body would lie inside the dresser when
        // open and stick out behind it when shut.
        Body(drawer, {0.55f, 0.2f, 1.55f}, {0.95f, 0.4f, 1.95f});
        if (open) door.Open();
        return door;
    };
    auto& open = makeDrawer("open", true);
    auto& shut = makeDrawer("shut", false);
    ASSERT_TRUE(open.IsOpen());

    piece.OccupyShelfs();
    for (const auto& held : piece.OccupyAreas())
        if (held.grid.Get() == floor) {
            EXPECT_EQ((CellsArea{{2, 6}, {3, 7}}), held.area) << "measured shut";
        }
    // Each drawer returns to the state it had before: the open one is open at its full offset and
    // the shut one was not opened along with it.
    EXPECT_TRUE(open.IsOpen());
    EXPECT_EQ(Vector3(0, 0, -1), open.GetTransform().LocalPosition());
    EXPECT_FALSE(shut.IsOpen());
    EXPECT_EQ(Vector3::zero, shut.GetTransform().LocalPosition());
}

class StaticFurnitureTest : public FurnitureTest {
protected:
    /// A radiator box spanning `lo` to `hi`, inactive until `Wake`.
    StaticFurniture& Radiator(Vector3 lo, Vector3 hi, Orientation orientation) {
        auto& object = GameObject::Create("radiator");
        // The object is switched off before the component is added, so nothing can be reserved
        // until the test has set the orientation and activates it.
        object.SetActive(false);
        object.GetTransform().SetPosition((lo + hi) * 0.5f);
        object.AddComponent<Platform::BoxCollider>().SetSize(hi - lo);
        auto& fixed = object.AddComponent<StaticFurniture>();
        fixed.Orientation = orientation;
        return fixed;
    }
};

TEST_F(StaticFurnitureTest, ItReservesBehindTheSideItsOrientationNamesFromItsStartWhileEnabled) {
    struct Case {
        const char* name;
        Orientation orientation;
        bool backFull;
        // Names the fixture field that holds the expected shelf and is read through `this` for
        // each row. Null means that no cells may be reserved.
        GridShelf* FurnitureTest::*expected;
    };
    // In the corner, x and z 1.6 to 1.9, y 0.2 to 0.7.
    const Case cases[] = {
        {"Floor: under it", Orientation::Floor, false, &FurnitureTest::floor},
        {"Wall: behind +z", Orientation::Wall, false, &FurnitureTest::back},
        {"Wall: behind +x when +z has no free cells", Orientation::Wall, true, &FurnitureTest::right},
        {"Wall_XY: behind +z", Orientation::Wall_XY, false, &FurnitureTest::back},
        {"Wall_ZY: behind +x", Orientation::Wall_ZY, false, &FurnitureTest::right},
        {"Auto: nothing", Orientation::Auto, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills all 64 cells of the back wall, so the search behind +z finds no room and has to go
        // on to +x.
        if (c.backFull) back->Grid()->OccupyCells(CellsArea{{0, 0}, {7, 7}}, false);
        auto& fixed = Radiator({1.6f, 0.2f, 1.6f}, {1.9f, 0.7f, 1.9f}, c.orientation);
        auto& object = fixed.GetGameObject();
        object.SetActive(true);
        EXPECT_FALSE(fixed.Snap()) << "enabling before the start reserves nothing";
        // The first frame runs the start of the object, and the cells are reserved there. Without
        // it `Snap` would still be empty.
        RunFrames(1);
        const GridShelf* expected = c.expected ? this->*c.expected : nullptr;
        ASSERT_EQ(expected != nullptr, fixed.Snap().has_value());
        if (expected) {
            EXPECT_EQ(expected, fixed.Snap()->shelf);
            EXPECT_TRUE(Occupied(*expected, fixed.Snap()->cellsArea));
            object.SetActive(false);
            EXPECT_FALSE(fixed.Snap());
            // When the test itself filled the back wall, that wall must stay taken: the object
            // frees its own cells and no others. In the remaining rows the wall must be empty
            // again.
            EXPECT_EQ(c.backFull && expected != back, Taken(*back)) << "freed when disabled";
            EXPECT_FALSE(expected != back && Taken(*expected));
            // No frame is run after this. Once the start has happened, enabling alone must reserve
            // the same shelf again at once.
            object.SetActive(true);
            ASSERT_TRUE(fixed.Snap()) << "enabled again after its start";
            EXPECT_EQ(expected, fixed.Snap()->shelf);
        }
        GameObject::DestroyImmediate(&object);
        // Clears the filling done for the `backFull` row. Without it the next rows would find the
        // back wall full, and `Wall_XY` could not get its place there.
        back->Grid()->FreeCells(CellsArea{{0, 0}, {7, 7}});
    }
}

// Uses the plain frame loop fixture because the trash shelf is tested without a room or any grids.
class TrashShelfTest : public TestSupport::FrameLoopTest {};

TEST_F(TrashShelfTest, TakesAnyItemAsValidHidesItWithAZeroPoseAndIsNamedByItsPath) {
    auto& level = GameObject::Create("Level");
    auto& stage = level.CreateChild("RenovationStage");
    // The stage is moved away from the origin on purpose. If the shelf were attached with a zero
    // local position it would end up at {3, 1, 2}, and the check below would fail.
    stage.GetTransform().SetPosition({3, 1, 2});
    auto& trash = Game::TrashShelf::Create(stage.GetTransform(), "trash_shelf");
    EXPECT_EQ(&stage, trash.GetGameObject().Parent());
    EXPECT_EQ(Vector3::zero, trash.GetTransform().Position()) << "it keeps its world placement at the origin";
    auto& sorting = level.CreateChild("SortingStage");
    auto& other = Game::TrashShelf::Create(sorting.GetTransform(), "special_trash_shelf");
    EXPECT_EQ("Level/RenovationStage/trash_shelf", trash.ID().String());
    EXPECT_NE(trash.ID().String(), other.ID().String());

    // The second row combines what could make an ordinary shelf refuse an item: a wall rotation,
    // tags and a footprint of 40 x 40 cells. Its first rotation has index 3, so returning index 0
    // by default would be noticed.
    struct Case {
        const char* name;
        std::vector<Game::PossibleRotation> rotations;
        std::vector<std::string> tags;
        bool forWall;
    };
    const Case cases[] = {
        {"a plain item", {ShelvesTest::Rotation(0, 0)}, {}, false},
        {"a wall item with tags, huge", {ShelvesTest::Rotation(3, 90, 40, 40, Orientation::Wall), ShelvesTest::Rotation(4, 0)}, {"paint"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& item = ShelvesTest::MakeStuff(c.rotations);
        item.SetTags(c.tags);
        item.ForWall = c.forWall;
        item.GetTransform().SetPosition({5, 5, 5});
        item.GetTransform().SetLocalScale({2, 2, 2});
        EXPECT_TRUE(trash.CanReceiveStuff(item));
        const auto snap = trash.LookForSnap(Vector3::zero, item, Game::SnapSettings());
        ASSERT_TRUE(snap) << "never none";
        EXPECT_TRUE(trash.IsValidShelfForStuff(item, &*snap));
        EXPECT_EQ(&trash, snap->shelf);
        ASSERT_TRUE(snap->rotation);
        EXPECT_EQ(c.rotations.front().index, snap->rotation->index) << "its first rotation";
        // The snap is shifted by the item's centre offset so that its centre, not its pivot, lands
        // on the point asked for. The hint position keeps the point itself.
        EXPECT_EQ(Vector3::zero - item.GetCenterOffset(), snap->snapPosition);
        EXPECT_EQ(Vector3::zero, snap->positionForHint);
        // Accepting an item and being offered as a hint are separate: the shelf that has just
        // given a valid snap for this item still gives none for a hint.
        EXPECT_FALSE(trash.FindHintSnapping(item, true, true));

        // The item's snap makes it a child of the shelf; the shelf zeroes its pose and hides it.
        item.GetGameObject().SetParent(&trash.GetGameObject(), true);
        // The item arrives with its world position {5, 5, 5} and its scale of 2 kept by the parent
        // change, so the zero position and unit scale checked below can only come from this call.
        trash.OccupyCells(*snap, &item);
        EXPECT_EQ(Vector3::zero, item.GetTransform().LocalPosition());
        EXPECT_EQ(Vector3::one, item.GetTransform().LocalScale());
        EXPECT_EQ(Platform::Quaternion::identity, item.GetTransform().LocalRotation());
        EXPECT_FALSE(item.GetGameObject().ActiveSelf());
    }
}

}  // namespace
