// The grid shelf: its grid from a mesh or a box collider, holes and areas, its kind read from the
// scene, stacking, the quality rules, the count of items snapped through it, the per-search
// settings, the hint and trash placements, and the content-generation pass.
#include "gameplay/unpacking/shelves/GridShelf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/ShelfArea.h"
#include "gameplay/unpacking/shelves/ShelfHole.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/core/Console.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::CellAddress;
using Game::CellsArea;
using Game::GridShelf;
using Game::SnapResult;
using Game::SnapSettings;
using Game::StackableID;
using Game::Stuff;
using Platform::GameObject;
using Platform::Vector3;
using ShelvesTest::Cell;
using ShelvesTest::CellCenter;
using ShelvesTest::MakeGridShelf;
using ShelvesTest::MakeItem;
using ShelvesTest::Orientation;
using CellState = Game::SnappingGrid::CellState;

// Builds one or a few small shelves for each test, asks a shelf for a place, takes or frees the
// cells of that place, and compares the grid, the count and the answers. LookForSnap and the hint
// searches just report a SnapResult; cells and SnappedStuffCount change when that result goes to
// OccupyCells or FreeCells. A shelf reads its kind, holes and grid when it is created, so set-up
// goes into MakeGridShelf's callback, and several tests keep the parent inactive until the tree
// below it is complete. The generation tests follow a stricter order: start a pass, add, ask
// whether more may come, stop.
constexpr auto Plates = static_cast<StackableID>(6);
/// A cell change that names no item.
Stuff* const NoItem = nullptr;

class GridShelfTest : public TestSupport::FrameLoopTest {
protected:
    /// The cells row by row from the top, "F" free, "O" occupied, "S" on a side, "I" hole, "V" hidden.
    static std::string States(const GridShelf& shelf) {
        // Needs a shelf that has a grid; one with neither mesh nor box collider returns none, and
        // there would be nothing to dereference.
        const auto& grid = *shelf.Grid();
        std::string text;
        // Starts at the highest row so that the text reads like a plan of the shelf: the group
        // after the last slash is row 0, and the first letter of a group is column 0.
        for (int hi = grid.GridSize().hi - 1; hi >= 0; --hi) {
            // The number of the state picks the letter, so the letters must stay in the order of
            // CellState's values, and a new state needs a letter of its own.
            for (int wi = 0; wi < grid.GridSize().wi; ++wi) text += "FOSIV"[static_cast<int>(grid.GetCellState({wi, hi}))];
            if (hi > 0) text += "/";
        }
        return text;
    }
    // Writes a place by hand as if a search had found it, with no rotation set. Nothing here
    // checks that the area is free or even on the grid, which lets a test take exactly the cells
    // it wants.
    static SnapResult At(Game::IShelf& shelf, CellsArea area) {
        SnapResult snap;
        snap.shelf = &shelf;
        snap.cellsArea = area;
        return snap;
    }
    // Passing the item below as parent is what makes a pile: a shelf finds the stack it belongs to
    // through its ancestors.
    static Stuff& Plate(const std::string& name = "Plate", GameObject* parent = nullptr) {
        auto& plate = MakeItem(name, "", parent);
        plate.SetStackableID(Plates);
        return plate;
    }
    static std::shared_ptr<Game::StuffLibraryObject> Library(Vector3 size, std::function<void(Game::StuffLibraryObject&)> set = {}) {
        auto item = std::make_shared<Game::StuffLibraryObject>();
        item->Size = size;
        // Allowed before the callback runs, so that a plain item passes on a floor and a case can
        // still turn it off.
        item->Quality_AllowFloor = true;
        if (set) set(*item);
        return item;
    }
};

TEST_F(GridShelfTest, TheGridComesFromTheMeshElseTheBoxColliderElseThereIsNone) {
    auto& room = GameObject::Create("Room");
    // A mesh of 1.0 x 0.6 whose top is at 0.1: 4 x 2 cells on the top; its renderer is switched off.
    auto& meshed = MakeGridShelf("Meshed", 8, 8, [](GridShelf& shelf) {
        shelf.GetGameObject().AddComponent<Platform::MeshFilter>().SetSharedMesh(ShelvesTest::BoxMesh("top", {0, 0, 0}, {1.0f, 0.1f, 0.6f}));
        shelf.GetGameObject().AddComponent<Platform::MeshRenderer>();
    }, &room);
    ASSERT_TRUE(meshed.Grid());
    // 1.0 is 4 cells of 0.25, and 0.6 is 2.4 cells, of which the 2 whole ones count.
    EXPECT_EQ((CellAddress{4, 2}), meshed.Grid()->GridSize()) << "the mesh wins over the 8 x 8 collider";
    EXPECT_NEAR(0.1f, meshed.Grid()->GetCellWorldCenter(0, 0).y, 1e-5f);
    EXPECT_FALSE(meshed.GetComponent<Platform::MeshRenderer>()->Enabled());
    EXPECT_EQ((CellAddress{4, 2}), meshed.SizeInCells());

    auto& boxed = MakeGridShelf("Boxed", 3, 5, {}, &room, {2, 0.5f, 0});
    ASSERT_TRUE(boxed.Grid());
    EXPECT_EQ((CellAddress{3, 5}), boxed.Grid()->GridSize());
    EXPECT_NEAR(0.5f, boxed.Grid()->GetCellWorldCenter(0, 0).y, 1e-5f) << "the surface lies at the collider's centre";
    // Addresses start at 0 and the far corner is included, so (2, 4) is the last cell of a 3 x 5
    // grid.
    EXPECT_TRUE(boxed.ContainsArea({{0, 0}, {2, 4}}));

    // Capturing must begin before the component is added, since the message is written at that
    // moment.
    Platform::ConsoleCapture log;
    auto& bare = GameObject::Create("Bare");
    // Parented first, so that the path in the message already has the room in it.
    bare.SetParent(&room);
    auto& none = bare.AddComponent<GridShelf>();
    auto& item = MakeItem("Cup");
    EXPECT_FALSE(none.Grid());
    // A shelf without a grid still reports a size of one cell, yet ContainsArea refuses that very
    // cell further down. The size alone does not tell whether there is a grid.
    EXPECT_EQ((CellAddress{1, 1}), none.SizeInCells());
    EXPECT_FALSE(none.CanReceiveStuff(item));
    EXPECT_FALSE(none.LookForSnap(Vector3::zero, item, SnapSettings{}));
    EXPECT_FALSE(none.FindHintSnapping(item, false, true));
    EXPECT_FALSE(none.ContainsArea(CellsArea::One));
    EXPECT_FALSE(none.SuitableForStuff(item));
    // Taking and freeing must pass over the missing grid quietly and leave the count at 0.
    none.OccupyCells(At(none, CellsArea::One), &item);
    none.FreeAllCells();
    EXPECT_EQ(0, none.SnappedStuffCount);
    EXPECT_EQ(1u, log.Count("has neither a mesh nor a box collider")) << "logged once, at creation";
    EXPECT_EQ(1u, log.Count("GridShelf Room/Bare ")) << "with its path";
}

TEST_F(GridShelfTest, HolesSwitchCellsOffAndAreasLearnTheirCells) {
    Game::ShelfArea* area = nullptr;
    auto& shelf = MakeGridShelf("Worktop", 5, 3, [&](GridShelf& s) {
        ShelvesTest::OverCells<Game::ShelfHole>(s.GetGameObject(), {1, 1}, {2, 1});
        // Were this hole active, the last letter of the bottom row would be I. It is switched off
        // inside the callback, before the grid is worked out.
        ShelvesTest::OverCells<Game::ShelfHole>(s.GetGameObject(), {4, 0}, {4, 0}).GetGameObject().SetActive(false);
        // The address is kept so that the cells the shelf writes into the area can be read after
        // creation.
        area = &ShelvesTest::OverCells<Game::ShelfArea>(s.GetGameObject(), {3, 0}, {4, 2});
    });
    EXPECT_EQ("FFFFF/FIIFF/FFFFF", States(shelf)) << "an inactive hole is left out";
    EXPECT_EQ((CellsArea{{3, 0}, {4, 2}}), area->Area());
    ASSERT_EQ(1u, shelf.TargetAreas().size());
    EXPECT_EQ(area, shelf.TargetAreas()[0].Get());
    EXPECT_TRUE(shelf.Grid()->IsEmpty()) << "holes are no content";

    // Freeing sets the state of cells back, so a hole has to be told apart from content, or the
    // two cells in the middle row would become usable.
    shelf.FreeAllCells();
    EXPECT_EQ("FFFFF/FIIFF/FFFFF", States(shelf)) << "holes stay holes";
}

TEST_F(GridShelfTest, TheKindIsReadFromNamesAndAncestorsWhenTheShelfIsCreated) {
    // The five flags are not exclusive: a floor in a drawer is both. Each case lists all five, so
    // a kind gained by mistake fails as well as one that is missing.
    struct Case {
        const char* name;
        std::function<GridShelf&()> build;
        bool floor, wall, drawer, door, furniture;
    };
    // The drawer stays inactive while the Door and the shelf are put in place, so both come to
    // life in a finished tree. The Door on the ancestor is what makes the shelf a drawer shelf.
    const auto underDrawer = [](const char* shelfName) -> GridShelf& {
        auto& drawer = GameObject::Create("Drawer");
        drawer.SetActive(false);
        drawer.AddComponent<Game::Door>();
        auto& shelf = MakeGridShelf(shelfName, 4, 2, {}, &drawer);
        drawer.SetActive(true);
        return shelf;
    };
    const Case cases[] = {
        {"\"floor\" in the name", [] () -> GridShelf& { return MakeGridShelf("room_floor", 4, 4); }, true, false, false, false, false},
        {"names compare case-sensitively", [] () -> GridShelf& { return MakeGridShelf("Floor", 4, 4); }, false, false, false, false, false},
        {"\"wall\" in the name", [] () -> GridShelf& { return MakeGridShelf("back_wall", 4, 4); }, false, true, false, false, false},
        {"an upright surface of Auto orientation",
         [] () -> GridShelf& {
             // A quarter turn about x stands the flat surface upright. The name holds no hint, so
             // the wall kind comes from the pose alone.
             return MakeGridShelf("Board", 4, 4, [](GridShelf& s) { s.GetTransform().SetEulerAngles({90, 0, 0}); });
         },
         false, true, false, false, false},
        {"a floor inside a drawer is floor and drawer, never door", [&]() -> GridShelf& { return underDrawer("floor"); }, true, false, true,
         false, false},
        {"a board inside a drawer is a drawer shelf", [&]() -> GridShelf& { return underDrawer("Board"); }, false, false, true, false, false},
        {"a board its doors lock is a door shelf",
         [] () -> GridShelf& {
             auto& door = GameObject::Create("Door").AddComponent<Game::Door>();
             // The lock door is added in the callback, as the shelf decides whether it is a door
             // shelf when it is created.
             return MakeGridShelf("Board", 4, 4, [&](GridShelf& s) { s.AddLockDoor(door); });
         },
         false, false, false, true, false},
        {"a floor its doors lock is no door shelf",
         [] () -> GridShelf& {
             auto& door = GameObject::Create("Door").AddComponent<Game::Door>();
             // The same lock as in the case before, but with "floor" in the name: being a floor
             // rules out being a door shelf.
             return MakeGridShelf("floor", 4, 4, [&](GridShelf& s) { s.AddLockDoor(door); });
         },
         true, false, false, false, false},
        {"a board of a piece of furniture",
         [] () -> GridShelf& {
             auto& piece = GameObject::Create("Cupboard");
             piece.AddComponent<Game::Furniture>();
             return MakeGridShelf("Board", 4, 4, {}, &piece);
         },
         false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridShelf& shelf = c.build();
        EXPECT_EQ(c.floor, shelf.IsFloorShelf());
        EXPECT_EQ(c.wall, shelf.IsWallShelf());
        EXPECT_EQ(c.drawer, shelf.IsDrawerShelf());
        EXPECT_EQ(c.door, shelf.IsDoorShelf());
        EXPECT_EQ(c.furniture, shelf.IsFurnitureShelf());
        // The layer is the same for all kinds.
        EXPECT_EQ(Platform::LayerMask::NameToLayer("Shelf"), shelf.GetGameObject().Layer());
    }
}

TEST_F(GridShelfTest, RackShelvesPickTheirWallSideFromTheirProportions) {
    struct Case {
        const char* name;
        Game::RedecorCategoryType category;
        bool inDrawer;
        // side is the value left on the shelf and gridSide the one its grid works with. They
        // differ for the rack, where Auto stays on the shelf and the grid resolves it.
        Orientation side, gridSide;
    };
    const Case cases[] = {
        {"a rack: Auto, wider than deep", Game::RedecorCategoryType::Rack2, false, Orientation::Auto, Orientation::Wall_ZY},
        {"another category keeps its side", Game::RedecorCategoryType::Dresser, false, Orientation::None, Orientation::None},
        {"a drawer of a rack keeps its side", Game::RedecorCategoryType::Rack4, true, Orientation::None, Orientation::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& piece = GameObject::Create("Rack");
        // Held inactive because the category is assigned after its component is added, and the
        // shelf must see the final value when it wakes.
        piece.SetActive(false);
        piece.AddComponent<Game::Furniture>();
        piece.AddComponent<Game::RedecorModel>()._categoryType = c.category;
        GameObject* parent = &piece;
        if (c.inDrawer) {
            parent = &piece.CreateChild("Drawer");
            // Rack4 is a rack as well, so it is the Door between the board and the rack that
            // leaves the side at None.
            parent->AddComponent<Game::Door>();
        }
        // 4 cells wide and 2 deep, the proportion from which Auto becomes Wall_ZY in the first
        // case.
        auto& shelf = MakeGridShelf("Board", 4, 2, {}, parent);
        piece.SetActive(true);
        EXPECT_EQ(c.side, shelf.SideOrientation);
        EXPECT_EQ(c.gridSide, shelf.Grid()->SideOrientation());
    }
}

TEST_F(GridShelfTest, ADoorOpensAndClosesAtOnceAndLocksTheShelvesBelowIt) {
    auto& drawer = GameObject::Create("Drawer");
    // openPosition is set after the component is added, so the drawer waits until the door has its
    // values.
    drawer.SetActive(false);
    auto& door = drawer.AddComponent<Game::Door>();
    door.openPosition = {0, 0, 0.4f};
    auto& inside = MakeGridShelf("Board", 2, 2, {}, &drawer);
    auto& kept = drawer.CreateChild("Kept");
    kept.SetActive(false);
    auto& other = kept.AddComponent<Game::Door>();
    other._autoAddLockDoors = false;
    drawer.SetActive(true);
    kept.SetActive(true);

    EXPECT_FALSE(door.IsOpen()) << "it stands in its closed pose";
    EXPECT_EQ(Platform::LayerMask::NameToLayer("DynamicObjects"), drawer.Layer());
    ASSERT_EQ(1u, inside.LockDoors().size()) << "a door that does not add itself locks nothing";
    EXPECT_TRUE(inside.LockedByDoors());
    // No frame runs between the call and the checks, so the move to openPosition and the unlocking
    // must both be finished when Open returns. Close has to undo both in the same way.
    door.Open();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(0.4f, drawer.GetTransform().LocalPosition().z, 1e-6f);
    EXPECT_FALSE(inside.LockedByDoors());
    door.Close();
    EXPECT_NEAR(0.0f, drawer.GetTransform().LocalPosition().z, 1e-6f);
    EXPECT_TRUE(inside.LockedByDoors());

    auto& open = GameObject::Create("Open");
    open.SetActive(false);
    // Placed at the open position before it wakes. Nobody calls Open on this door, so IsOpen has
    // to be judged from where it stands.
    open.GetTransform().SetLocalPosition({0, 0, 0.4f});
    auto& standingOpen = open.AddComponent<Game::Door>();
    standingOpen.openPosition = {0, 0, 0.4f};
    open.SetActive(true);
    EXPECT_TRUE(standingOpen.IsOpen()) << "a door out of its closed pose is open";
}

// A pile of items, each the child of the one below, the top one carrying a 2 x 2 grid shelf.
TEST_F(GridShelfTest, APileUnderAnEmptyTopTakesStackableItemsUpToNine) {
    // The two sizes lie on either side of the limit: a pile of 8 can take a ninth plate, a pile of
    // 9 is full.
    for (const int pile : {8, 9}) {
        SCOPED_TRACE(pile);
        GameObject* parent = nullptr;
        // Each plate becomes the parent of the next, so the shelf made below the last one has the
        // whole pile as its ancestors.
        for (int i = 0; i < pile; ++i) parent = &Plate("Plate" + std::to_string(i), parent).GetGameObject();
        auto& top = MakeGridShelf("Top", 2, 2, [](GridShelf& s) { s.StackableIDs = {Plates}; }, parent);
        auto& plate = Plate();
        EXPECT_EQ(pile < GridShelf::MaxStackSize, top.CanReceiveStuff(plate));
        // No StackableID is set on it, so the height of the pile does not count against it.
        auto& cup = MakeItem("Cup");
        EXPECT_TRUE(top.CanReceiveStuff(cup)) << "an item that does not stack is judged by the grid alone";
    }
}

TEST_F(GridShelfTest, AStackableItemTakesTheWholeEmptyTopTurnedAsItsBase) {
    auto& base = Plate("Base");
    base.GetTransform().SetEulerAngles({0, 90, 0});
    auto& top = MakeGridShelf("Top", 2, 2, [](GridShelf& s) { s.StackableIDs = {Plates}; }, &base.GetGameObject());
    auto& plate = Plate();
    // Rotation 1 would also give a turn of 90. Expecting index 0 together with 90 shows that the
    // turn comes from the base and not from choosing the second rotation.
    plate.PossibleRotations = {ShelvesTest::Rotation(0, 0), ShelvesTest::Rotation(1, 90)};

    // The point is over one corner cell, yet the place must cover the whole top: on an empty stack
    // the position asked for does not narrow the area.
    const auto whole = top.LookForSnap(CellCenter(0, 0), plate, SnapSettings{});
    ASSERT_TRUE(whole);
    EXPECT_EQ(&top, whole->shelf);
    EXPECT_EQ((CellsArea{{0, 0}, {1, 1}}), whole->cellsArea);
    EXPECT_NEAR(90.0f, whole->snapRotation.y, 1e-3f);
    ASSERT_TRUE(whole->rotation);
    EXPECT_EQ(0, whole->rotation->index) << "the item's first rotation";

    // Taking the place ends the special case, because the whole top is offered just while it is
    // empty.
    top.OccupyCells(*whole, &plate);
    const auto onTaken = top.LookForSnap(CellCenter(0, 0), plate, SnapSettings{});
    EXPECT_FALSE(onTaken) << "not empty any more: the grid's own search, which finds no free cell";
}

TEST_F(GridShelfTest, WhenTheWholeTopIsRefusedTheSearchKeepsToFreeCells) {
    auto& base = Plate("Base");
    auto& top = MakeGridShelf("Top", 5, 5, [](GridShelf& s) {
        s.StackableIDs = {Plates};
        // The hole lies exactly under the point searched for, so a fallback that ignored cell
        // states would return (0, 0).
        ShelvesTest::OverCells<Game::ShelfHole>(s.GetGameObject(), {0, 0}, {0, 0});
    }, &base.GetGameObject());
    ShelvesTest::Block(2, 2);  // stands where the whole-grid place puts the item
    auto& plate = Plate();
    // Two steps happen in this call: the whole-grid place is tried and fails on the block, then
    // the cells are searched. (1, 0) and (0, 1) are both 0.25 from the finger, and the first of
    // them is expected.
    const auto found = top.LookForSnap(CellCenter(0, 0), plate, SnapSettings{});
    ASSERT_TRUE(found);
    EXPECT_EQ((CellsArea{{1, 0}, {1, 0}}), found->cellsArea) << "beside the hole under the finger, not on it";
}

TEST_F(GridShelfTest, AnItemOnAStackIsValidExactlyWhenItsBaseIs) {
    for (const bool baseValid : {false, true}) {
        SCOPED_TRACE(baseValid);
        auto& floor = MakeGridShelf("floor", 4, 4);
        auto& base = Plate("Base");
        // This flag alone decides whether the base is valid on the floor, and through it whether
        // the plate above is.
        base.Quality_AllowFloor = baseValid;
        auto& top = MakeGridShelf("Top", 1, 1, [](GridShelf& s) {
            s.StackableIDs = {Plates};
            s.Quality_SameMesh = true;  // the stack rule comes first
        }, &base.GetGameObject());
        auto& plate = Plate();
        // The base has not been snapped to anything yet, so the answer is no in both rounds, even
        // where the floor would suit it.
        EXPECT_FALSE(top.IsValidShelfForStuff(plate, nullptr)) << "a base on no place is on no valid place";
        // Must succeed in the round with the invalid base too: a place can be found and taken on a
        // shelf where the item does not belong, and validity is a separate question.
        ASSERT_TRUE(base.SnapToResult(floor.LookForSnap(CellCenter(1, 1), base, SnapSettings{})));
        EXPECT_EQ(baseValid, top.IsValidShelfForStuff(plate, nullptr));
    }
    // There is no item below this shelf whose validity could be asked, so the stack rule has
    // nothing to refuse with.
    auto& shelf = MakeGridShelf("floor", 1, 1, [](GridShelf& s) { s.StackableIDs = {Plates}; });
    auto& plate = Plate();
    EXPECT_TRUE(shelf.IsValidShelfForStuff(plate, nullptr)) << "a stackable item on a shelf on no item";
}

TEST_F(GridShelfTest, QualityRulesComeBeforeTheItemsOwnRules) {
    struct Item {
        const char* name;
        const char* mesh;
    };
    struct Case {
        const char* name;
        bool sameMesh, samePrefix;
        std::vector<Item> onShelf;
        // Index into onShelf of the item that is asked about.
        std::size_t judged;
        // Makes the item's own rules refuse it on this plain shelf, which shows whether they were
        // consulted at all.
        bool forWall;
        bool valid;
    };
    const std::vector<Item> aab = {{"Cup1", "A"}, {"Cup2", "A"}, {"Cup3", "B"}};
    // By mesh, A leads with 3 of 4. By prefix, [ab] and [cd] have 2 each and [ab] gets there
    // first. The last item, [cd]4 with mesh A, is therefore valid under the mesh rule and invalid
    // under the prefix rule, which tells the two apart.
    const std::vector<Item> mixed = {{"[ab]1", "A"}, {"[ab]2", "A"}, {"[cd]3", "B"}, {"[cd]4", "A"}};
    // The first three cases count aab, where A has 2 and B has 1. With both flags on, item 3 of
    // the mixed list passes, so the mesh rule is asked first; with the prefix flag alone the same
    // item fails.
    const Case cases[] = {
        {"same mesh: the odd one out is invalid", true, false, aab, 2, false, false},
        {"same mesh: one of the most frequent is valid", true, false, aab, 0, false, true},
        {"same mesh ignores the item's own rules", true, false, aab, 0, true, true},
        {"same mesh wins over same prefix", true, true, mixed, 3, false, true},
        {"same prefix: the first prefix to reach the top count", false, true, mixed, 3, false, false},
        {"same prefix: valid with it", false, true, mixed, 0, false, true},
        {"no quality rule: the item's rules refuse a wall item here", false, false, aab, 0, true, false},
        {"no quality rule: the item's rules accept", false, false, aab, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shelf = MakeGridShelf("Shelf", 4, 4, [&](GridShelf& s) {
            s.Quality_SameMesh = c.sameMesh;
            s.Quality_SamePrefix = c.samePrefix;
        });
        std::vector<Stuff*> items;
        // The items are just children of the shelf and take no cells, which is enough for the
        // rules to count them.
        for (const auto& item : c.onShelf) items.push_back(&MakeItem(item.name, item.mesh, &shelf.GetGameObject()));
        Stuff& judged = *items[c.judged];
        judged.ForWall = c.forWall;
        EXPECT_EQ(c.valid, shelf.IsValidShelfForStuff(judged, nullptr));
    }
}

TEST_F(GridShelfTest, TheSnappedCountFollowsTheShelfsOwnChanges) {
    auto& floor = MakeGridShelf("floor", 6, 6);
    floor.OccupyCells(At(floor, {{0, 0}, {1, 1}}), NoItem);
    // Static: the shelf to change is read from the result. The count goes up by one for a call,
    // not for a cell, so four cells and then one cell make 2.
    GridShelf::TryToOccupyArea(At(floor, {{4, 4}, {4, 4}}));
    EXPECT_EQ(2, floor.SnappedStuffCount);
    floor.FreeCells(At(floor, {{0, 0}, {1, 1}}), NoItem);
    EXPECT_EQ(1, floor.SnappedStuffCount);
    // Row 5 comes first in the text, so cell (4, 4) is the fifth letter of the second group.
    EXPECT_EQ("FFFFFF/FFFFOF/FFFFFF/FFFFFF/FFFFFF/FFFFFF", States(floor));

    // A box reserves its floor straight on the grid; freeing it through the shelf still counts.
    auto& box = GameObject::Create("Box");
    const Platform::Bounds bb({0.75f, 0.25f, 0.75f}, {0.5f, 0.5f, 0.5f});
    // The box spans 0.5 to 1.0 in x and z, which is columns and rows 2 and 3, clear of the cell
    // still taken at (4, 4).
    const auto reserved = GridShelf::TryToOccupyAreaInCloseShelf(box.GetTransform(), bb, 1.0f);
    ASSERT_TRUE(reserved);
    EXPECT_EQ(1, floor.SnappedStuffCount) << "not raised";
    EXPECT_EQ((CellsArea{{2, 2}, {3, 3}}), reserved->cellsArea);
    GridShelf::TryToFreeArea(*reserved);
    GridShelf::TryToFreeArea(At(floor, {{4, 4}, {4, 4}}));
    EXPECT_EQ(-1, floor.SnappedStuffCount) << "lowered below 0 for the reservation it never counted";
    // Something is taken again so that freeing everything has a cell to clear.
    floor.OccupyCells(At(floor, {{0, 0}, {0, 0}}), NoItem);
    floor.FreeAllCells();
    EXPECT_EQ(0, floor.SnappedStuffCount);
    EXPECT_TRUE(floor.Grid()->IsEmpty());
    GridShelf::TryToFreeArea(SnapResult{});  // no shelf: nothing
}

TEST_F(GridShelfTest, SideStandingItemsTakeTheirCellsOnTheirSide) {
    auto& shelf = MakeGridShelf("Shelf", 3, 1);
    auto snap = At(shelf, {{0, 0}, {0, 0}});
    // The side orientation, Wall_XY here, is what marks the cell as S.
    snap.rotation = ShelvesTest::Rotation(2, 0, 1, 1, Orientation::Floor, Orientation::Wall_XY);
    shelf.OccupyCells(snap, NoItem);
    snap.cellsArea = {{2, 0}, {2, 0}};
    // The same result is used again with a new cell and no side, so the different letter can come
    // from this field alone. The cell between them stays free.
    snap.rotation->sideOrientation = Orientation::None;
    shelf.OccupyCells(snap, NoItem);
    EXPECT_EQ("SFO", States(shelf));
}

TEST_F(GridShelfTest, ASearchWritesItsOwnValuesIntoACopyOfTheSettings) {
    auto& shelf = MakeGridShelf("Shelf", 4, 4, [](GridShelf& s) {
        // Lower than the item of 0.5 searched for first, and higher than the plate used
        // afterwards.
        s.MaxHeight = 0.3f;
        s.StackableIDs = {Plates};
    });
    auto& tall = MakeItem("Tall");
    tall.PossibleRotations = {Game::PossibleRotation(0, Orientation::Floor, {}, {Cell, 0.5f, Cell}, Orientation::None)};
    EXPECT_FALSE(shelf.LookForSnap(CellCenter(1, 1), tall, SnapSettings{})) << "the shelf's height, not the settings' 100";

    // Held by reference, because the preset is shared: a value written into it by one search would
    // change the searches after it. The copy below keeps the values to compare with.
    const SnapSettings& preset = SnapSettings::LookForHint();
    const SnapSettings before = preset;
    auto& plate = Plate();
    const auto whole = shelf.LookForSnap(CellCenter(1, 1), plate, preset);
    ASSERT_TRUE(whole);
    EXPECT_EQ((CellsArea{{0, 0}, {3, 3}}), whole->cellsArea) << "free space was switched off for this search";
    EXPECT_TRUE(preset.RespectFreeSpace) << "but not in the shared preset";
    EXPECT_EQ(before.MaxAllowedHeight, preset.MaxAllowedHeight);
    EXPECT_EQ(before.StuffPriorityRotationIndex, preset.StuffPriorityRotationIndex);
    EXPECT_EQ(before.DirectionToCamera, preset.DirectionToCamera);

    // One taken cell is enough to end the whole-top offer, though fifteen are still free.
    shelf.OccupyCells(At(shelf, {{1, 1}, {1, 1}}), NoItem);
    const auto beside = shelf.LookForSnap(CellCenter(1, 1), plate, preset);
    ASSERT_TRUE(beside);
    // The cell under the point is taken and its four neighbours are equally near, 0.25 away; (2,
    // 1) is the one expected.
    EXPECT_EQ((CellsArea{{2, 1}, {2, 1}}), beside->cellsArea) << "no longer empty: free cells only";
}

TEST_F(GridShelfTest, DoorsLockTheSearchesThatRespectThem) {
    // A new door is closed where it stands, so the board starts out locked.
    auto& door = GameObject::Create("Door").AddComponent<Game::Door>();
    auto& shelf = MakeGridShelf("Board", 4, 4, [&](GridShelf& s) { s.AddLockDoor(door); });
    auto& item = MakeItem("Cup");
    const auto rotation = ShelvesTest::Rotation(0, 0);
    EXPECT_FALSE(shelf.LookForSnap(CellCenter(1, 1), item, SnapSettings{}));
    // The overload for a footprint has to ask the doors as well as the one for an item.
    EXPECT_FALSE(shelf.LookForSnap(CellCenter(1, 1), rotation, SnapSettings{}));
    // The hint preset does not ask the doors, so the same point that was just refused now gives a
    // place with the door still closed.
    EXPECT_TRUE(shelf.LookForSnap(CellCenter(1, 1), item, SnapSettings::LookForHint()));
    const auto forBox = shelf.LookForSnap(CellCenter(1, 1), rotation, SnapSettings::LookForHint());
    ASSERT_TRUE(forBox);
    EXPECT_EQ(&shelf, forBox->shelf);
    door.Open();
    EXPECT_TRUE(shelf.LookForSnap(CellCenter(1, 1), item, SnapSettings{}));
}

TEST_F(GridShelfTest, HintsSearchFromTheCentreAndSkipVisibilityInsideDoorsAndDrawers) {
    const auto build = [](bool inDrawer) -> GridShelf& {
        auto& holder = GameObject::Create("Holder");
        holder.SetActive(false);
        // Keeps the door from locking the board, so the drawer changes nothing but the question of
        // visibility.
        if (inDrawer) holder.AddComponent<Game::Door>()._autoAddLockDoors = false;
        auto& shelf = MakeGridShelf("Board", 3, 3, [](GridShelf& s) { s.AllowTags = {"Stuff_Plates"}; }, &holder);
        holder.SetActive(true);
        return shelf;
    };
    // A roof over the whole board hides every cell from the camera above.
    auto& roof = GameObject::Create("Roof");
    // The board is 0.75 wide, so 0.375 is its middle, and a roof of 2 x 2 reaches well past its
    // edges.
    roof.GetTransform().SetPosition({0.375f, 1.0f, 0.375f});
    roof.AddComponent<Platform::BoxCollider>().SetSize({2, 0.1f, 2});
    auto& plate = MakeItem("Plate");
    plate.SetTags({"Stuff_Plates"});

    auto& open = build(false);
    // The first flag asks for visible cells and the second for free ones. The board is empty, so
    // the roof must be the reason for the refusal.
    EXPECT_FALSE(open.FindHintSnapping(plate, true, true)) << "hidden";
    const auto anyway = open.FindHintSnapping(plate, false, true);
    ASSERT_TRUE(anyway);
    EXPECT_EQ((CellsArea{{1, 1}, {1, 1}}), anyway->cellsArea) << "the centre first";
    EXPECT_EQ(&open, anyway->shelf);
    // This second board stands in the same place under the same roof, and the Door above it makes
    // the difference.
    EXPECT_TRUE(build(true).FindHintSnapping(plate, true, true)) << "visibility is never asked inside a drawer";

    // A 2 x 2 item from the centre cell would cover the taken corner.
    plate.PossibleRotations = {ShelvesTest::Rotation(0, 0, 2, 2)};
    open.OccupyCells(At(open, {{2, 2}, {2, 2}}), &plate);
    const auto freeOnly = open.FindHintSnapping(plate, false, true);
    ASSERT_TRUE(freeOnly);
    // Starting at (0, 0), (1, 0) or (0, 1) would keep clear of the corner, so the check accepts
    // any place that avoids the taken cell.
    EXPECT_FALSE(freeOnly->cellsArea.Overlaps({{2, 2}, {2, 2}}));
    const auto over = open.FindHintSnapping(plate, false, false);
    ASSERT_TRUE(over);
    EXPECT_EQ((CellsArea{{1, 1}, {2, 2}}), over->cellsArea) << "free space not asked: from the centre, over the taken cell";
    EXPECT_FALSE(open.FindHintSnapping(MakeItem("Cup"), false, true)) << "an item without the board's tags";
}

TEST_F(GridShelfTest, TrashPlacesAreVisibleFreeCellsOnShelvesOfTheItemsKind) {
    struct Case {
        const char* name;
        const char* shelf;
        bool forWall, onlyFloor;
        bool found;
    };
    const Case cases[] = {
        {"a plain item on a board", "Board", false, false, true},
        {"a wall item off walls", "Board", true, false, false},
        {"a floor-only item off floors", "Board", false, true, false},
        {"a floor-only item on the floor", "floor", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shelf = MakeGridShelf(c.shelf, 3, 3);
        // Fills rows 0 and 1, leaving row 2 as the one place where a result may lie.
        shelf.OccupyCells(At(shelf, {{0, 0}, {2, 1}}), NoItem);
        auto& item = MakeItem("Paper");
        item.ForWall = c.forWall;
        if (c.forWall) item.PossibleRotations.push_back(ShelvesTest::Rotation(1, 0));
        item.Quality_OnlyFloor = c.onlyFloor;
        const auto found = shelf.FindSnappingForRecycleStage(item, Vector3::up);
        ASSERT_EQ(c.found, found.has_value());
        if (found) {
            EXPECT_EQ(2, found->cellsArea.bl.hi) << "on the free row";
        }
    }
}

TEST_F(GridShelfTest, AGenerationPassMayAddWhileTheReservedShareIsBelowTheMaximum) {
    struct Case {
        const char* name;
        // The share is measured against the cells free when the pass starts, so these reduce the
        // number it is divided by.
        int takenBefore;  // of the 10 cells, before the pass starts
        int reserved;
        int percent;
        bool more;
    };
    // In the third case 7 of 10 cells are gone before the start, which leaves 3: one reservation
    // is 33.3 percent, cut to 33 and below 34. Rounded up to 34 it would refuse. In the last case
    // nothing was free, and even a maximum of 100 allows no more.
    const Case cases[] = {
        {"5 of 10 is 50, not below 50", 0, 5, 50, false},
        {"4 of 10 is 40", 0, 4, 50, true},
        {"a share cut toward zero: 1 of 3 is 33", 7, 1, 34, true},
        {"no free cell at the start", 10, 0, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& floor = MakeGridShelf("floor", 5, 2);
        // i / 2 is the column and i % 2 the row, so the cells fill column by column: i = 6 gives
        // (3, 0). This must come before the start of the pass, which counts what is free.
        for (int i = 0; i < c.takenBefore; ++i) floor.Grid()->OccupyCells({{i / 2, i % 2}, {i / 2, i % 2}}, false);
        floor.StuffGeneration_StartAddingStuff();
        // Each item is one cell, so the number of rounds is the number of cells reserved.
        for (int i = 0; i < c.reserved; ++i) ASSERT_TRUE(floor.StuffGeneration_TryAddStuff(*Library({Cell, Cell, Cell})).IsValid());
        EXPECT_EQ(c.more, floor.StuffGeneration_CanAddMoreStuff(c.percent));
    }
}

TEST_F(GridShelfTest, GenerationRefusesItemsByTheFirstRuleThatApplies) {
    using Lib = Game::StuffLibraryObject;
    // A refusal comes back as one of CellsArea's special values, so result holds either the cells
    // taken or the reason for refusing.
    struct Case {
        const char* name;
        const char* shelf;
        std::vector<std::string> allowTags;
        std::function<void(Lib&)> item;
        CellsArea result;
    };
    const Vector3 one{Cell, Cell, Cell};
    // The second case breaks two rules at once, as a floor-only item is on no floor there; getting
    // InvalidForWall fixes the order of the checks. The height of 200 is above the 100 the grid
    // allows, and a width of 2 needs 8 cells where there are 4. Accepted items go to the first
    // free cell, (0, 0).
    const Case cases[] = {
        {"a wall item off walls", "Board", {}, [](Lib& l) { l.ForWall = true; }, CellsArea::InvalidNoWall},
        {"a floor-only item offered to a wall: the wall rule first", "wall", {}, [](Lib& l) { l.Quality_OnlyFloor = true; },
         CellsArea::InvalidForWall},
        {"a floor-only item off floors", "Board", {}, [](Lib& l) { l.Quality_OnlyFloor = true; }, CellsArea::InvalidNoFloor},
        {"an item not for floors on the floor", "floor", {}, [](Lib& l) { l.Quality_AllowFloor = false; }, CellsArea::InvalidForFloor},
        {"without the shelf's tags", "Board", {"Stuff_Plates"}, {}, CellsArea::InvalidNoTag},
        {"taller than the grid takes", "Board", {}, [](Lib& l) { l.Size.y = 200; }, CellsArea::NoHeight},
        {"larger than the shelf", "Board", {}, [](Lib& l) { l.Size.x = 2; }, CellsArea::NotEnoughtSpace},
        {"a wall item on a wall", "wall", {}, [](Lib& l) { l.ForWall = true; }, {{0, 0}, {0, 0}}},
        {"a floor item on the floor", "floor", {}, {}, {{0, 0}, {0, 0}}},
        {"with the shelf's tag", "Board", {"Stuff_Plates"}, [](Lib& l) { l.SetTags({"Stuff_Plates"}); }, {{0, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shelf for each case, since an accepted item takes its cell.
        auto& shelf = MakeGridShelf(c.shelf, 4, 4, [&](GridShelf& s) { s.AllowTags = c.allowTags; });
        EXPECT_EQ(c.result, shelf.StuffGeneration_TryAddStuff(*Library(one, c.item)));
    }
}

TEST_F(GridShelfTest, EndingAPassFreesEverythingButHolesAndTheNextPassCountsFromZero) {
    auto& floor = MakeGridShelf("floor", 5, 2, [](GridShelf& s) { ShelvesTest::OverCells<Game::ShelfHole>(s.GetGameObject(), {4, 1}, {4, 1}); });
    auto& cupboard = GameObject::Create("Cupboard");
    // Furniture standing on cells (3, 0)-(3, 1).
    const auto furniture = GridShelf::OccupyNonFurnitureShelfsInBounds(Platform::Bounds({0.875f, 0.25f, 0.25f}, {0.2f, 0.5f, 0.4f}),
                                                                       cupboard.GetTransform(), false);
    ASSERT_EQ(1u, furniture.size());
    // Set by hand to have a third kind of cell that is not free beside the hole and the furniture.
    floor.Grid()->SetCellState({4, 0}, CellState::Invisible);
    EXPECT_EQ("FFFOI/FFFOV", States(floor));

    // Of the 10 cells the hole takes 1, the furniture 2 and the hidden cell 1, so the pass starts
    // from 6. Three reservations are 50 percent, which is not below 50.
    floor.StuffGeneration_StartAddingStuff();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(floor.StuffGeneration_TryAddStuff(*Library({Cell, Cell, Cell})).IsValid());
    EXPECT_FALSE(floor.StuffGeneration_CanAddMoreStuff(50)) << "3 of the 6 free cells";
    // The reservations went to (0, 0), (0, 1) and (1, 0): a column is filled before the next one
    // starts.
    EXPECT_EQ("OFFOI/OOFOV", States(floor));
    floor.StuffGeneration_StopAddingStuff();
    EXPECT_EQ("FFFFI/FFFFF", States(floor)) << "reservations, furniture and hidden cells alike; the hole stays";

    // Now 9 cells are free, all but the hole. Two of 9 is 22 percent; with the earlier 3 still
    // counted it would be 5 of 9, or 55, and the answer below would be no.
    floor.StuffGeneration_StartAddingStuff();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(floor.StuffGeneration_TryAddStuff(*Library({Cell, Cell, Cell})).IsValid());
    EXPECT_TRUE(floor.StuffGeneration_CanAddMoreStuff(50)) << "2 of 9: the first pass's 3 are not counted again";
}

TEST_F(GridShelfTest, AuthoringChecks) {
    // Divides, rounds and multiplies back: 0.625 / 0.25 is 2.5, which goes to the even 2, while
    // 3.5 goes to 4. The last value is 3.2 steps and simply rounds down to 3.
    EXPECT_FLOAT_EQ(0.5f, GridShelf::SnapFloat(0.625f, 0.25f)) << "2.5 steps: halves to even";
    EXPECT_FLOAT_EQ(1.0f, GridShelf::SnapFloat(0.875f, 0.25f)) << "3.5 steps";
    EXPECT_FLOAT_EQ(0.75f, GridShelf::SnapFloat(0.8f, 0.25f));

    auto& shelf = MakeGridShelf("Board", 4, 4, [](GridShelf& s) { s.MaxHeight = 0.4f; });
    EXPECT_FLOAT_EQ(100.0f, shelf.CalculateHeightAt({0.5f, 0, 0.5f})) << "nothing above";
    // The free height may be up to twice MaxHeight, which is 0.8 here.
    EXPECT_FALSE(shelf.ValidateMaxHeight()) << "100 free above a shelf for 0.4";
    auto& board = GameObject::Create("Above");
    board.GetTransform().SetPosition({0.5f, 0.7f, 0.5f});
    board.AddComponent<Platform::BoxCollider>().SetSize({3, 0.1f, 3});
    // The board is 0.1 thick around 0.7, so its underside is at 0.65, and the height is measured
    // up to there.
    EXPECT_NEAR(0.65f, shelf.CalculateHeightAt({0.5f, 0, 0.5f}), 1e-4f);
    EXPECT_TRUE(shelf.ValidateMaxHeight()) << "0.65 is within twice 0.4";
    // The board overhead leaves room above the cells and must not count as standing on them.
    EXPECT_TRUE(shelf.ValidateWeCanSnapToAllCells());
    // A single blocked cell out of 16 is enough for the check to fail.
    ShelvesTest::Block(1, 1, 0.5f);
    EXPECT_FALSE(shelf.ValidateWeCanSnapToAllCells()) << "something stands on a cell";
}

}  // namespace
