// What an item is: its ids from its name and mesh, the ways it can stand measured from its view,
// the rotation nearest to how it stands, the grid shelf it carries, the validity of its place, and
// its place rules.
#include "gameplay/unpacking/items/Stuff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/ItemsTestSupport.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "state/HashedString.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::AbstractTargetPlace;
using Game::SnapResult;
using Game::Stuff;
using Game::StuffTargetPlaces;
using Platform::GameObject;
using Platform::Vector3;
using ShelvesTest::MakeItem;

/// A place of the kind a case asks for, which may count other places as its own.
class TestPlace : public AbstractTargetPlace {
public:
    // With all three false the place is neither wall, floor nor container; a case switches on only
    // what it needs.
    bool wall = false, floor = false, container = false;
    // Plain pointers that own nothing: the places listed must outlive the check.
    std::vector<const AbstractTargetPlace*> inside;

    std::optional<SnapResult> FindHintSnapping(Stuff&, bool, bool) override { return std::nullopt; }
    // Compares addresses one level deep. A place doesn't contain itself, and places inside a
    // listed one are not looked at.
    bool Contains(const AbstractTargetPlace& place) const override {
        return std::find(inside.begin(), inside.end(), &place) != inside.end();
    }
    bool IsWallShelf() const override { return wall; }
    bool IsFloorShelf() const override { return floor; }
    bool IsContainerShelf() const override { return container; }
};

class StuffTest : public TestSupport::FrameLoopTest {
protected:
    // The setter runs after the component was added to an active object, so it changes a place
    // that is already live. An empty setter is skipped.
    static TestPlace& Place(const std::function<void(TestPlace&)>& set = {}) {
        auto& place = GameObject::Create("Place").AddComponent<TestPlace>();
        if (set) set(place);
        return place;
    }
};

TEST_F(StuffTest, IdsComeFromTheNameAndTheMeshWhenTheItemIsCreated) {
    struct Case {
        const char* name;
        const char* mesh;
        const char* prefix;  // "" for none
    };
    // The prefix runs from the opening bracket up to the closing one, which is left out: [ab]cup
    // gives [ab. Without a closing bracket, or without an opening one at the start, there is no
    // prefix.
    const Case cases[] = {
        {"[ab]cup", "cup_mesh", "[ab"},
        {"[ab]plate", "", "[ab"},
        {"[a", "", ""},
        {"[", "", ""},
        {"ab]cup", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& item = MakeItem(c.name, c.mesh);
        EXPECT_EQ(c.prefix, item.NamePrefixHash().String());
        EXPECT_EQ(std::string(c.prefix).empty(), item.NamePrefixHash().HashCode() == 0);
        EXPECT_EQ(c.mesh, item.MeshNameHash().String());
        // MakeItem is not asked for the rules component. It has to appear by itself, and
        // TargetPlaces() has to return that same component.
        EXPECT_TRUE(item.GetComponent<StuffTargetPlaces>()) << "its place rules come with it";
        EXPECT_EQ(item.GetComponent<StuffTargetPlaces>(), &item.TargetPlaces());
    }
    // Only the part before the closing bracket counts, so items that differ after it share one
    // hash.
    EXPECT_EQ(MakeItem("[xy]1").NamePrefixHash().HashCode(), MakeItem("[xy]2").NamePrefixHash().HashCode());
    auto& renamed = MakeItem("[zz]1");
    // Renaming the object later must not change the ids, which were computed when the item was
    // created.
    renamed.GetGameObject().SetName("[qq]1");
    EXPECT_EQ("[zz", renamed.NamePrefixHash().String()) << "taken once";
}

TEST_F(StuffTest, TheClosestRotationComparesEachAngleOnTheCircle) {
    auto& item = MakeItem("Cup");
    // Replaces the measured list with three yaws, 0, 90 and 270, leaving a gap at 180 and a wrap
    // between 270 and 0.
    item.PossibleRotations = {ShelvesTest::Rotation(0, 0), ShelvesTest::Rotation(1, 90), ShelvesTest::Rotation(2, 270)};
    struct Case {
        float yaw;
        int closest;
    };
    // A yaw of 350 is 10 from 0 on the circle, though the plain difference is 350, and so beats
    // 270, which is 80 away. 300 is 30 from 270 and 60 from 0, and 40 is nearer to 0 than to 90 by
    // 10.
    for (const Case c : {Case{10, 0}, Case{80, 1}, Case{350, 0}, Case{359.9f, 0}, Case{300, 2}, Case{40, 0}}) {
        SCOPED_TRACE(c.yaw);
        item.GetTransform().SetEulerAngles({0, c.yaw, 0});
        ASSERT_TRUE(item.GetClosestPossibleRotation());
        EXPECT_EQ(c.closest, item.GetClosestPossibleRotation()->index);
    }
    item.PossibleRotations.clear();
    // With no way to stand the result is null, so a caller has to check it.
    EXPECT_EQ(nullptr, item.GetClosestPossibleRotation());
}

TEST_F(StuffTest, TheWaysToStandAreMeasuredFromTheViewAndRoundedToCells) {
    using O = Game::ShelfOrientation;
    struct Expected {
        O orientation, side;
        // A negative yaw marks a pose whose angle is not checked, only its orientation and size.
        float yaw;
        Vector3 size;
    };
    struct Case {
        const char* name;
        bool side, wall, noRotation;
        std::vector<Expected> rotations;
    };
    // The collider is 0.30 x 0.2 x 0.6: 1.2, 0.8 and 2.4 cells of 0.25.
    const Case cases[] = {
        {"plain", false, false, false, {{O::Floor, O::None, 0, {0.25f, 0.2f, 0.5f}}, {O::Floor, O::None, 270, {0.5f, 0.2f, 0.25f}}}},
        {"on its sides",
         true,
         false,
         false,
         {{O::Floor, O::None, 0, {0.25f, 0.2f, 0.5f}},
          {O::Floor, O::None, 270, {0.5f, 0.2f, 0.25f}},
          {O::Floor, O::Wall_XY, -1, {0.5f, 0.25f, 0.25f}},
          {O::Floor, O::Wall_ZY, -1, {0.25f, 0.25f, 0.5f}}}},
        {"for walls",
         false,
         true,
         false,
         {{O::Floor, O::None, 0, {0.25f, 0.2f, 0.5f}}, {O::Floor, O::None, 270, {0.5f, 0.2f, 0.25f}}, {O::Wall, O::None, 0, {0.25f, 0.25f, 0.5f}}}},
        {"no rotation, whatever else it allows", true, true, true, {{O::Floor, O::None, 0, {0.25f, 0.2f, 0.5f}}}},
    };
    // The footprint is rounded to whole cells: 1.2 becomes 1 or 0.25, and 2.4 becomes 2 or 0.5.
    // The height of an item standing on a floor stays 0.2, but on its side or on a wall it is
    // rounded to 0.25 as well. At yaw 270 the two footprint sides change places.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are set in the setup function and not on the finished item, because the list
        // of poses is already measured when MakeSizedItem returns.
        auto& item = ShelvesTest::MakeSizedItem("Box", {0.30f, 0.2f, 0.6f}, [&](Stuff& s) {
            s.AllowSideRotation = c.side;
            s.ForWall = c.wall;
            s.NoRotation = c.noRotation;
        });
        ASSERT_EQ(c.rotations.size(), item.PossibleRotations.size());
        for (std::size_t i = 0; i < c.rotations.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& got = item.PossibleRotations[i];
            const auto& want = c.rotations[i];
            // The index has to equal the position in the list, since the level record stores only
            // this number to bring a rotation back.
            EXPECT_EQ(static_cast<int>(i), got.index);
            EXPECT_EQ(want.orientation, got.orientation);
            EXPECT_EQ(want.side, got.sideOrientation);
            if (want.yaw >= 0) {
                EXPECT_NEAR(want.yaw, got.angles.y, 0.01f);
            }
            EXPECT_NEAR(want.size.x, got.selfSize.x, 1e-4f);
            EXPECT_NEAR(want.size.y, got.selfSize.y, 1e-4f);
            EXPECT_NEAR(want.size.z, got.selfSize.z, 1e-4f);
        }
        // The sizes are taken with the item turned into each pose, so measuring has to leave it as
        // it was.
        EXPECT_NEAR(0.0f, item.GetTransform().EulerAngles().y, 0.01f) << "back in its rest pose";
    }
}

TEST_F(StuffTest, ASizeIsRoundedHalfToEvenAndNeverBelowOneCell) {
    // 0.375 is exactly 1.5 cells and goes up to 2, 0.625 is exactly 2.5 and goes down to 2, so
    // both give 0.5; rounding halves up would give 0.75 for the second. 0.05 is 0.2 cells, which
    // rounds to 0 and is raised to one cell, 0.25.
    for (const auto& [width, rounded] : {std::pair{0.30f, 0.25f}, {0.375f, 0.5f}, {0.625f, 0.5f}, {0.05f, 0.25f}}) {
        SCOPED_TRACE(width);
        auto& item = ShelvesTest::MakeSizedItem("Box", {width, 0.25f, 0.25f});
        ASSERT_FALSE(item.PossibleRotations.empty());
        EXPECT_NEAR(rounded, item.PossibleRotations[0].selfSize.x, 1e-4f);
    }
}

TEST_F(StuffTest, AnItemCarryingAGridShelfKnowsWhetherSomethingStandsOnIt) {
    auto& tray = GameObject::Create("Tray");
    // The tray is inactive while it is put together, so when the item wakes up its child shelf is
    // already in place.
    tray.SetActive(false);
    auto& top = ShelvesTest::MakeGridShelf("Top", 2, 2, {}, &tray);
    auto& item = tray.AddComponent<Stuff>();
    tray.SetActive(true);
    EXPECT_FALSE(item.HasChildShelfWithStuff());
    // The cup only becomes a child of the shelf and isn't snapped, which is enough to count as
    // standing on it.
    MakeItem("Cup", "", &top.GetGameObject());
    EXPECT_TRUE(item.HasChildShelfWithStuff());
    EXPECT_FALSE(MakeItem("Plain").HasChildShelfWithStuff());
}

TEST_F(StuffTest, APlaceIsValidWhenTheShelfSaysSoOrTheItemIsPremiumOrAlwaysValid) {
    struct Case {
        const char* name;
        // The first two flags describe the snap, the next three are reasons for validity. The two
        // cases without a shelf switch on all the reasons, to show that none of them helps there.
        bool snapped, withShelf, shelfSays, premium, alwaysValid;
        bool valid;
    };
    const Case cases[] = {
        {"not snapped", false, false, true, true, true, false},
        {"snapped without a shelf", true, false, true, true, true, false},
        {"the shelf's verdict: yes", true, true, true, false, false, true},
        {"the shelf's verdict: no", true, true, false, false, false, false},
        {"premium", true, true, false, true, false, true},
        {"always valid", true, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A floor takes floor items: its verdict follows the item's floor flag.
        auto& floor = ShelvesTest::MakeGridShelf("floor", 2, 2);
        auto& item = MakeItem("Cup");
        // The flag decides what the floor shelf answers, so the real shelf gives the verdict and
        // no stub is needed.
        item.Quality_AllowFloor = c.shelfSays;
        item.PremiumStuff = c.premium;
        item.SetAlwaysValidMode(c.alwaysValid);
        if (c.snapped) {
            SnapResult snap;
            // Otherwise the snap keeps no shelf, which has to count as no valid place at all.
            if (c.withShelf) snap.shelf = &floor;
            item.SetCurrentSnap(snap);
        }
        // The calculation comes first because IsOnValidPlace() only returns the verdict it stored.
        EXPECT_EQ(c.valid, item.CalculateIsOnValidPlace());
        EXPECT_EQ(c.valid, item.IsOnValidPlace()) << "kept";
    }
}

TEST_F(StuffTest, PlaceRulesInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(Stuff&, StuffTargetPlaces&, TestPlace&)> set;
        bool valid;
    };
    // Beside is one cell of 0.25 away and far is 5 units; no case tests the exact limit between
    // near and far.
    const auto far = Vector3{5, 0, 0}, beside = Vector3{0.25f, 0, 0};
    // Makes another item with a collider of its own. For two centred boxes 0.25 apart, of 0.25 and
    // 0.1, the sides are 0.25 - 0.125 - 0.05 = 0.075 from each other, so being beside doesn't mean
    // touching.
    const auto neighbour = [](Vector3 at) -> Stuff& {
        auto& other = MakeItem("Shoe");
        other.GetTransform().SetPosition(at);
        other.GetGameObject().AddComponent<Platform::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
        return other;
    };
    const Case cases[] = {
        {"any place", [](Stuff&, StuffTargetPlaces&, TestPlace&) {}, true},
        {"an item of a packing box, even on a forbidden place",
         [](Stuff& s, StuffTargetPlaces& r, TestPlace& p) {
             // The packing box is checked before the lists: the item is accepted although the same
             // place is forbidden to it.
             s.PackBox = &GameObject::Create("PackBox").AddComponent<Game::PackBox>();
             r.ForbiddenShelves = {&p};
         },
         true},
        {"not one of the allowed places", [](Stuff&, StuffTargetPlaces& r, TestPlace&) { r.Shelves = {&Place()}; }, false},
        {"inside one of the allowed places",
         [](Stuff&, StuffTargetPlaces& r, TestPlace& p) { r.Shelves = {&Place([&](TestPlace& outer) { outer.inside = {&p}; })}; }, true},
        {"a forbidden place", [](Stuff&, StuffTargetPlaces& r, TestPlace& p) { r.ForbiddenShelves = {&p}; }, false},
        {"inside a forbidden place",
         [](Stuff&, StuffTargetPlaces& r, TestPlace& p) { r.ForbiddenShelves = {&Place([&](TestPlace& outer) { outer.inside = {&p}; })}; }, false},
        {"a wall item off walls", [](Stuff& s, StuffTargetPlaces&, TestPlace&) { s.ForWall = true; }, false},
        {"a wall item on a place that lists its tag",
         [](Stuff& s, StuffTargetPlaces&, TestPlace& p) {
             // The place is no wall; the tag shared by item and place is what lifts the wall rule.
             s.ForWall = true;
             s.SetTags({"Stuff_WallPics"});
             p.AllowTags = {"Stuff_WallPics"};
         },
         true},
        {"a wall item in a container",
         [](Stuff& s, StuffTargetPlaces&, TestPlace& p) {
             // The container is no wall either, so being a container is enough to take a wall
             // item.
             s.ForWall = true;
             p.container = true;
         },
         true},
        {"a wall item on a wall",
         [](Stuff& s, StuffTargetPlaces&, TestPlace& p) {
             s.ForWall = true;
             p.wall = true;
         },
         true},
        {"a floor-only item off floors", [](Stuff& s, StuffTargetPlaces&, TestPlace&) { s.Quality_OnlyFloor = true; }, false},
        {"a floor-only item on a floor",
         [](Stuff& s, StuffTargetPlaces&, TestPlace& p) {
             // Quality_AllowFloor stays false here. Being for floors only is enough to be accepted
             // on a floor, where an ordinary item without that flag is refused.
             s.Quality_OnlyFloor = true;
             p.floor = true;
         },
         true},
        {"an item not for floors on a floor", [](Stuff&, StuffTargetPlaces&, TestPlace& p) { p.floor = true; }, false},
        {"an item allowed on floors on a floor",
         [](Stuff& s, StuffTargetPlaces&, TestPlace& p) {
             // The same floor as in the case above, so the flag alone turns the refusal into
             // acceptance.
             s.Quality_AllowFloor = true;
             p.floor = true;
         },
         true},
        {"beside its pair", [&](Stuff&, StuffTargetPlaces& r, TestPlace&) { r.Pair = &neighbour(beside); }, true},
        {"away from its pair", [&](Stuff&, StuffTargetPlaces& r, TestPlace&) { r.Pair = &neighbour(far); }, false},
        {"beside one of its group",
         [&](Stuff&, StuffTargetPlaces& r, TestPlace&) { r.Group = {&neighbour(far), &neighbour(beside), &neighbour(far)}; }, true},
        {"away from all its group",
         [&](Stuff&, StuffTargetPlaces& r, TestPlace&) { r.Group = {&neighbour(far), &neighbour(far), &neighbour(far)}; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Item and place are new for each case, so a rule set by one can't reach the next.
        // Neighbours of earlier cases stay in the scene but no list names them.
        auto& item = ShelvesTest::MakeSizedItem("Item", {0.25f, 0.25f, 0.25f});
        auto& place = Place();
        // The setup gets the item's own rules component, the same one that is asked on the next
        // step.
        c.set(item, item.TargetPlaces(), place);
        EXPECT_EQ(c.valid, item.TargetPlaces().IsValidPlace(place, item));
    }
}

TEST_F(StuffTest, GonePlacesAndGroupMembersAreSkipped) {
    auto& item = MakeItem("Item");
    auto& place = Place();
    auto& rules = item.TargetPlaces();
    auto& gone = Place();
    // The list keeps its entry after the object is destroyed, so each reader has to test whether
    // an entry is still alive.
    rules.Shelves = {&gone, &place};
    rules.ForbiddenShelves = {&gone};
    // Destroyed only after both lists were filled, so they hold a reference to a gone object and
    // not an empty one.
    GameObject::DestroyImmediate(&gone.GetGameObject());
    EXPECT_TRUE(rules.IsValidPlace(place, item));

    auto& member = MakeItem("Shoe");
    rules.Group = {&member};
    GameObject::DestroyImmediate(&member.GetGameObject());
    // Compare the pair below: a group with entries but no living member still refuses, while a
    // gone pair counts as no rule.
    EXPECT_FALSE(rules.IsValidPlace(place, item)) << "a group of gone items is near none";
    // Without this the gone group would go on refusing and hide what the pair does.
    rules.Group.clear();
    auto& pair = MakeItem("Pair");
    rules.Pair = &pair;
    GameObject::DestroyImmediate(&pair.GetGameObject());
    EXPECT_TRUE(rules.IsValidPlace(place, item)) << "a gone pair asks for nothing";
}

}  // namespace

namespace {

// These tests look for a place among several, where StuffTest checks the verdict on a given one.
class StuffPlacesTest : public TestSupport::FrameLoopTest {};

/// A place that offers a snap for items only once `offers` is set.
class OfferingPlace : public Game::AbstractTargetPlace {
public:
    bool offers = false;
    int asked = 0;
    std::optional<SnapResult> FindHintSnapping(Stuff&, bool, bool freeSpace) override {
        // Counted before the refusal, so a test can tell a place that was asked and had nothing
        // from one that was passed over.
        ++asked;
        if (!offers || !freeSpace) return std::nullopt;
        SnapResult snap;
        // Only the hint position is filled in; the snap has no shelf, and the tests read nothing
        // else from it.
        snap.positionForHint = GetTransform().Position();
        return snap;
    }
    bool SuitableForStuff(Stuff&) override { return offers; }
};

TEST_F(StuffPlacesTest, FindingAValidSnapShufflesTheAllowedListItself) {
    auto& item = MakeItem("Item");
    auto& a = GameObject::Create("A").AddComponent<OfferingPlace>();
    auto& b = GameObject::Create("B").AddComponent<OfferingPlace>();
    auto& rules = item.TargetPlaces();
    rules.Shelves = {&a, &b};
    bool reordered = false;
    // One shuffle of two entries may well leave them as they were, so the call is repeated until
    // the order changes. With even odds, 64 unchanged shuffles in a row have a chance of 1 in 2 to
    // the 64th.
    for (int attempt = 0; attempt < 64 && !reordered; ++attempt) {
        EXPECT_FALSE(rules.FindValidSnap(item, nullptr, false, true)) << "neither offers a place";
        // Shuffling happens in the item's own list, so callers can't rely on the order of Shelves,
        // but no entry may be lost or doubled.
        ASSERT_EQ(2u, rules.Shelves.size());
        reordered = rules.Shelves[0].Get() == &b;
    }
    EXPECT_TRUE(reordered);
    EXPECT_GT(a.asked, 0);

    b.offers = true;
    // Both flags are false here and a snap is still expected, while OfferingPlace gives none
    // unless its freeSpace is true. So neither flag may simply be handed on as freeSpace.
    const auto snap = rules.FindValidSnap(item, nullptr, false, false);
    ASSERT_TRUE(snap);
    EXPECT_EQ(b.GetTransform().Position(), snap->positionForHint);
}

TEST_F(StuffPlacesTest, WithoutAnAllowedListOnlyValidPlacesAreTriedTaggedOnesFirst) {
    auto& item = MakeItem("Item");
    item.SetTags({"Stuff_Plates"});
    item.Quality_AllowFloor = true;
    auto& plain = GameObject::Create("Plain").AddComponent<OfferingPlace>();
    auto& tagged = GameObject::Create("Tagged").AddComponent<OfferingPlace>();
    tagged.AllowTags = {"Stuff_Plates"};
    auto& forbidden = GameObject::Create("Forbidden").AddComponent<OfferingPlace>();
    plain.offers = tagged.offers = forbidden.offers = true;
    item.TargetPlaces().ForbiddenShelves = {&forbidden};
    // The candidates are passed in by the caller because the item has no allowed list. The
    // forbidden place comes first and the tagged one last, so taking them in the given order would
    // be wrong.
    std::vector<Game::AbstractTargetPlace*> all{&forbidden, &plain, &tagged};
    // Repeated because the search may involve chance, and the result has to be the same each time.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto snap = item.TargetPlaces().FindValidSnap(item, &all, false, false);
        ASSERT_TRUE(snap);
        EXPECT_EQ(tagged.GetTransform().Position(), snap->positionForHint);
    }
    // A forbidden place is dropped before it is asked for a snap, not after.
    EXPECT_EQ(0, forbidden.asked);
    // An empty list means that there is nothing to try, so no snap can come back.
    std::vector<Game::AbstractTargetPlace*> none;
    EXPECT_FALSE(item.TargetPlaces().FindValidSnap(item, &none, false, true));
    EXPECT_EQ(nullptr, item.TargetPlaces().GetRandomValidSuitableShelf(item)) << "no level, no places";
}

TEST_F(StuffPlacesTest, TheAllowedListIsKeptWithoutDuplicatesAndTrimmedByObject) {
    auto& item = MakeItem("Item");
    auto& rules = item.TargetPlaces();
    auto& a = GameObject::Create("A").AddComponent<OfferingPlace>();
    auto& b = GameObject::Create("B").AddComponent<OfferingPlace>();
    auto& c = GameObject::Create("C").AddComponent<OfferingPlace>();
    // The second mention of a is ignored, which leaves a and b.
    rules.AddTargetShelves({&a, &b, &a});
    ASSERT_EQ(2u, rules.Shelves.size());
    EXPECT_TRUE(rules.ContainsAnyFromList({&c, &b}));
    EXPECT_FALSE(rules.ContainsAnyFromList({&c}));
    // Only entries already in the list can stay: from a and b, keeping b and c leaves b, and c is
    // not added.
    rules.RemoveAllExcept({&b, &c});
    ASSERT_EQ(1u, rules.Shelves.size());
    EXPECT_EQ(&b, rules.Shelves[0].Get());
    EXPECT_TRUE(rules.Editor_IsValid());
    // This was the only entry left, and a list with a gone place makes the rules invalid.
    GameObject::DestroyImmediate(&b.GetGameObject());
    EXPECT_FALSE(rules.Editor_IsValid());
}

TEST_F(StuffPlacesTest, AGroupIsValidOnlyWhenEveryMemberIsAndOtherwiseThePairDecides) {
    auto& item = MakeItem("Item");
    auto& floor = ShelvesTest::MakeGridShelf("floor", 2, 2);
    // Builds an item standing on the floor shelf whose stored verdict is the wanted one, by way of
    // its floor flag.
    const auto member = [&](bool valid) -> Stuff& {
        auto& other = MakeItem("Member");
        other.Quality_AllowFloor = valid;
        SnapResult snap;
        snap.shelf = &floor;
        other.SetCurrentSnap(snap);
        // Stores the verdict; setting the snap alone is not relied on to do it.
        other.CalculateIsOnValidPlace();
        return other;
    };
    auto& rules = item.TargetPlaces();
    EXPECT_FALSE(rules.AllGroupIsValid()) << "neither group nor pair";
    rules.Pair = &member(true);
    EXPECT_TRUE(rules.AllGroupIsValid());
    // The valid pair is still set, but once there is a group it no longer decides, and one invalid
    // member is enough to fail.
    rules.Group = {&member(true), &member(false)};
    EXPECT_FALSE(rules.AllGroupIsValid());
    rules.Group = {&member(true), &member(true)};
    EXPECT_TRUE(rules.AllGroupIsValid());
}

}  // namespace

namespace {

// These tests cover what fills the rules and the library entries from the items themselves.
class StuffAuthoringTest : public TestSupport::FrameLoopTest {};

TEST_F(StuffAuthoringTest, PairsAreFoundByMeshThenByShoeNameAndGroupsByMesh) {
    auto& root = GameObject::Create("Level");
    // The items are made below an object with a level component, so the searches have a level to
    // look through.
    root.AddComponent<ItemsTest::RecordLevel>();
    struct Case {
        const char* name;
        const char* mesh;
        const char* pairedWith;  // "" for none
    };
    // Shoe names pair regardless of case: Sneaker_L goes with sneaker_r. Four of the items have no
    // mesh, and that must not count as sharing one, or the last two would find a partner.
    const Case cases[] = {
        {"Sneaker_L", "", "sneaker_r"},
        {"sneaker_r", "", "Sneaker_L"},
        {"Cup_a", "cup", "Cup_b"},
        {"Cup_b", "cup", "Cup_a"},
        {"_right", "", ""},  // cut at 0: no shoe name
        {"_rx", "", ""},
    };
    std::vector<Stuff*> items;
    // All items exist before the first search, since an item can only find a partner that is
    // already in the level.
    for (const auto& c : cases) items.push_back(&MakeItem(c.name, c.mesh, &root));
    for (Stuff* item : items) item->TargetPlaces().TryFindPair(*item);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Stuff* pair = items[i]->TargetPlaces().Pair.Get();
        // A missing pair is compared as an empty name, the same mark the table uses for none.
        EXPECT_EQ(std::string(cases[i].pairedWith), pair ? pair->GetGameObject().Name() : "");
    }
    // Added after the pairs were found, so it doesn't disturb them. Its group holds the other two
    // cups in the order they were created and leaves out the item itself.
    auto& third = MakeItem("Cup_c", "cup", &root);
    third.TargetPlaces().TryFindGroupByMesh(third);
    ASSERT_EQ(2u, third.TargetPlaces().Group.size());
    EXPECT_EQ(items[2], third.TargetPlaces().Group[0].Get());
    EXPECT_EQ(items[3], third.TargetPlaces().Group[1].Get());
}

TEST_F(StuffAuthoringTest, TheLibraryEntryOfAnItemCarriesItsIdentityTagsTierAndFlags) {
    // Nearly every value here differs from what a plain item has, so a field that was not copied
    // shows up; the plain item at the end gives the defaults to compare with.
    auto& item = ShelvesTest::MakeSizedItem("Book_01", {0.3f, 0.2f, 0.1f}, [](Stuff& s) {
        s.SetGuid("guid-book");
        s._bundleID = Game::BundleID::Decor_1;
        s._useTag = Game::UseTag::UsedInOffers;
        s._tier = Game::RedecorObjectTier::Tier4;
        s.SetTags({"Book", "Color_Red"});
        s.SetStackableID(Game::StackableID::Books);
        s.ForWall = true;
        s.AllowSideRotation = true;
        s.Quality_AllowFloor = true;
        s.Quality_OnlyFloor = true;
        s.Quality_AllowDoorShelf = false;
        s.Quality_AllowDrawerShelf = false;
        s.Quality_OnlyDrawer = true;
        s.Quality_OnlyLineShelf = true;
        s.GetGameObject().AddComponent<Game::HangableStuff>();
    });

    // What the libraries ask of an instance.
    Game::ILibraryItemID& instance = item;
    EXPECT_EQ("guid-book", instance.Guid());
    EXPECT_EQ(&item.GetTransform(), &instance.LibraryItemTransform());
    EXPECT_EQ(Game::BundleID::Decor_1, instance.BundleID());
    EXPECT_EQ(Game::UseTag::UsedInOffers, instance.UseTag());

    const auto entry = item.MakeLibraryObject(Platform::Assets::AssetReference("asset-book"));
    ASSERT_TRUE(entry);
    EXPECT_EQ("asset-book", entry->AssetReference().AssetGUID());
    EXPECT_EQ("guid-book", entry->GuidString());
    EXPECT_EQ(Game::HashedString::Compute("guid-book"), entry->GuidHash());
    EXPECT_EQ(Game::BundleID::Decor_1, entry->BundleID());
    EXPECT_EQ((std::vector<std::string>{"Book", "Color_Red"}), entry->Tags());
    // The colour is picked out of the tags by its form: Color_Red is taken and Book is passed
    // over.
    EXPECT_EQ("Color_Red", entry->GetColorTag());
    EXPECT_EQ(Game::RedecorObjectTier::Tier4, entry->Tier);
    EXPECT_EQ(Game::StackableID::Books, entry->StackableId);
    // The order must match the expected values below, as a failure prints only the position. The
    // two false ones, at 4 and 5, are true by default. The drawer flag is called
    // Quality_AllowDrawerShelf on the item, and IsHangable comes from the HangableStuff component,
    // not from a flag.
    const bool flags[] = {entry->ForWall,           entry->AllowSideRotation,     entry->Quality_AllowFloor,
                          entry->Quality_OnlyFloor, entry->Quality_AllowDoorShelf, entry->Quality_AllowDrawer,
                          entry->Quality_OnlyDrawer, entry->Quality_OnlyLineShelf, entry->IsHangable};
    const bool expected[] = {true, true, true, true, false, false, true, true, true};
    for (std::size_t i = 0; i < std::size(flags); ++i) EXPECT_EQ(expected[i], flags[i]) << "flag " << i;
    EXPECT_NE(0, entry->MeshNameHash);
    EXPECT_EQ(item.MeshNameHash().HashCode(), entry->MeshNameHash);
    // The entry takes both hashes from the item, so they have to agree with what the instance
    // itself reports.
    EXPECT_EQ(item.MaterialsHash(), entry->MaterialsHash);
    // The default pose measured on the grid: 0.3 wide is 0.25, 0.1 deep one cell.
    EXPECT_TRUE(entry->Size == item.PossibleRotations.front().selfSize);
    EXPECT_NEAR(0.25f, entry->Size.x, 1e-5f);
    // The height is not rounded to cells: 0.2 stays 0.2, where a footprint side would become 0.25.
    EXPECT_NEAR(0.2f, entry->Size.y, 1e-5f);
    // What only the authoring tool knows keeps its defaults.
    EXPECT_EQ(1, entry->WeigthTmp);
    EXPECT_EQ(0, entry->ContainerContentSlots);
    EXPECT_TRUE(entry->StackableIds.empty());

    // A plain item keeps the entry's defaults, and a new guid makes a new entry.
    auto& plain = ShelvesTest::MakeSizedItem("Plate", {0.2f, 0.2f, 0.2f});
    // The guid is set through the interface, the way code that only knows library items would do
    // it.
    static_cast<Game::ILibraryItemID&>(plain).SetGuid("guid-plate");
    // An empty asset reference is enough here, because the guid of the entry comes from the item.
    const auto plainEntry = plain.MakeLibraryObject({});
    EXPECT_EQ("guid-plate", plainEntry->GuidString());
    EXPECT_EQ(Game::BundleID::Local, plainEntry->BundleID());
    EXPECT_EQ(Game::UseTag::None, plain.UseTag());
    EXPECT_EQ(Game::RedecorObjectTier::Tier1, plainEntry->Tier);
    EXPECT_EQ(Game::StackableID::None, plainEntry->StackableId);
    EXPECT_TRUE(plainEntry->Quality_AllowDoorShelf);
    EXPECT_TRUE(plainEntry->Quality_AllowDrawer);
    EXPECT_FALSE(plainEntry->ForWall || plainEntry->IsHangable || plainEntry->Quality_OnlyFloor);
    EXPECT_TRUE(plainEntry->Tags().empty());
}

}  // namespace
