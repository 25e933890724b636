// Container shelves: slots chosen by mesh or by the finger, quality groups, the effect, and the
// physics container's drop place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/StackableStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "gameplay/unpacking/shelves/PhysicsContainerShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::ContainerShelf;
using Game::SnapSettings;
using Game::Stuff;
using Platform::Vector3;
using Group = ContainerShelf::QualityGroup;

// Builds containers whose slots differ in place, turn and mesh, then asks them where an item would
// go and whether an item already inside is well placed. An item travels in two stages: the shelf
// looks up a snap for a finger position, and the item then commits to that result, which takes the
// slot for later lookups. The lookup alone changes no slot, so tests can ask repeatedly before
// putting anything in. Validity is asked of the shelf afterwards and depends on the other items in
// the same group.
class ContainerShelfTest : public TestSupport::FrameLoopTest {
protected:
    /// A container at the origin with one slot per mesh name, slot i at (i, 0, 0) turned by 10 i
    /// degrees; `configure` runs before the shelf wakes (its slots already listed).
    ContainerShelf& Container(const std::vector<std::string>& meshes, const std::function<void(ContainerShelf&)>& configure = {}) {
        auto& object = Platform::GameObject::Create("container");
        // Kept inactive so that the slots are listed and the caller's settings are made before the
        // shelf wakes, as it works out values such as the effect's count from them.
        object.SetActive(false);
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            auto& slot = object.CreateChild("slot_" + std::to_string(i));
            slot.GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
            // A different turn per slot (0, 10, 20 degrees) lets a test tell from a snap's
            // rotation which slot it was taken from.
            slot.GetTransform().SetLocalEulerAngles({0, 10.0f * static_cast<float>(i), 0});
            slot.AddComponent<Platform::MeshFilter>().SetSharedMesh(ShelvesTest::BoxMesh(meshes[i], {-0.1f, 0, -0.1f}, {0.1f, 0.2f, 0.1f}));
        }
        auto& shelf = object.AddComponent<ContainerShelf>();
        // Must come after the slots exist and before `configure`, because the quality groups are
        // built from the listed contents.
        shelf.FillShelfContent();
        if (configure) configure(shelf);
        object.SetActive(true);
        return shelf;
    }
    static Group AllSlots(const ContainerShelf& shelf, Group::Type type, bool whole) {
        Group group;
        group.type = type;
        group.AllGroupValidationMode = whole;
        // Copies the slot references out of the shelf's list, so calling this before the list is
        // filled would give an empty group.
        for (const auto& slot : shelf.contents) group.transforms.push_back(slot.transfrom);
        return group;
    }
    /// The slot the drag would give the item at `pos`; -1 for none.
    static int SlotFor(ContainerShelf& shelf, Stuff& item, Vector3 pos = {}) {
        // A container has no grid of its own here: the slot's index is carried as the width
        // coordinate of the area's bottom-left cell.
        const auto snap = shelf.LookForSnap(pos, item, SnapSettings::LookForHint());
        return snap ? snap->cellsArea.bl.wi : -1;
    }
    static bool Put(ContainerShelf& shelf, Stuff& item, Vector3 pos = {}) { return item.SnapToResult(shelf.LookForSnap(pos, item, SnapSettings::LookForHint())); }
    static std::vector<bool> Flags(ContainerShelf& shelf, const std::vector<Stuff*>& items) {
        std::vector<bool> flags;
        // Asks anew for each item in the order given, so a change in the shelf between two calls
        // shows up in the flags.
        for (Stuff* item : items) flags.push_back(shelf.IsValidShelfForStuff(*item, nullptr));
        return flags;
    }
};

TEST_F(ContainerShelfTest, SlotsAreChosenByMeshOrByTheFingerAndAStackIsRefused) {
    // Slots M, M, N.
    auto& byMesh = Container({"M", "M", "N"});
    auto& a = ShelvesTest::MakeItem("a", "M");
    auto& b = ShelvesTest::MakeItem("b", "M");
    auto& c = ShelvesTest::MakeItem("c", "M");
    // The finger is right on the N slot at x = 2, yet slot 0 is given: without the user's choice
    // the mesh decides and the position is ignored.
    EXPECT_EQ(SlotFor(byMesh, a, {2, 0, 0}), 0) << "the first free M slot, wherever the finger";
    ASSERT_TRUE(Put(byMesh, a));
    EXPECT_EQ(SlotFor(byMesh, b), 1);
    ASSERT_TRUE(Put(byMesh, b));
    EXPECT_EQ(SlotFor(byMesh, c), -1) << "both M slots taken: no place";
    // Two separate questions: whether the shelf takes this kind of item at all, and whether a slot
    // is free for it now.
    EXPECT_TRUE(byMesh.CanReceiveStuff(c)) << "though the shelf still takes the kind";

    // With the user's choice: the free slot nearest the finger, in the rotation of its own kind.
    auto& free = Container({"M", "M", "N"}, [](ContainerShelf& s) { s.AllowUserChoice = true; });
    auto& d = ShelvesTest::MakeItem("d", "M");
    // At x = 1.9 the N slot is 0.1 away and the second M slot 0.9, so the nearest slot is one
    // whose mesh does not match the item.
    const auto snap = free.LookForSnap({free.GetTransform().Position() + Vector3{1.9f, 0, 0}}, d, SnapSettings::LookForHint());
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->cellsArea.bl.wi, 2) << "the N slot, nearest";
    // Slot 2 itself is turned by 20 degrees, so 0 shows that the rotation comes from slot 0, the
    // first with the item's mesh, while the position comes from the chosen slot.
    EXPECT_NEAR(snap->snapRotation.y, 0.0f, 1e-3f) << "turned as its own first M slot";
    EXPECT_NEAR(snap->positionForHint.x, free.contents[2].transfrom.Get()->GetTransform().Position().x, 1e-4f);

    // A stack of two, though its mesh matches a free slot.
    auto& plates = Container({"plate"});
    auto stackable = [](Stuff& s) { s.GetGameObject().AddComponent<Game::StackableStuff>(); };
    auto& base = ShelvesTest::MakeSizedItem("plate", {0.5f, 0.1f, 0.5f}, stackable, nullptr, {10, 0, 10});
    auto& top = ShelvesTest::MakeSizedItem("plate", {0.5f, 0.1f, 0.5f}, stackable, nullptr, {10, 0, 10});
    auto& floor = ShelvesTest::MakeGridShelf("floor", 16, 16, {}, nullptr, {8, 0, 8});
    // The lower plate has to stand on a shelf before the upper one is put on it; the stack then
    // acts as the shelf for the upper plate.
    ASSERT_TRUE(base.SnapToResult(floor.LookForSnap(base.GetTransform().Position(), base, SnapSettings::LookForPredefinedSnap())));
    auto& stack = *base.GetExtension<Game::StackableStuff>();
    ASSERT_TRUE(top.SnapToResult(stack.LookForSnap(base.GetTransform().Position(), top, SnapSettings::LookForHint())));
    ASSERT_EQ(stack.GetCurrentStackSize(), 2);
    // Both members are tried, so the refusal holds whether the stack is held by its lower or its
    // upper plate.
    EXPECT_EQ(SlotFor(plates, base), -1) << "a stack of two is refused";
    EXPECT_EQ(SlotFor(plates, top), -1);
}

TEST_F(ContainerShelfTest, QualityGroupsJudgeTheirItemsAndATakenOutItemLeavesNoStaleFlags) {
    struct Case {
        const char* name;
        // Whether one misfit spoils the whole group. For A, A, B the majority is A: judged singly
        // just B is invalid, judged as a whole all three are.
        bool whole;
        std::vector<std::string> items;  // mesh of each item, put in slot order
        std::vector<bool> valid;
    };
    const std::vector<Case> cases = {
        {"A, A, B", false, {"A", "A", "B"}, {true, true, false}},
        {"A, A, B as a whole", true, {"A", "A", "B"}, {false, false, false}},
        {"A, A, A as a whole", true, {"A", "A", "A"}, {true, true, true}},
        {"a tie: the first seen wins", false, {"B", "A"}, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The slots' mesh "slot" matches none of the items, so these containers depend on the
        // user's choice being on; with matching by mesh nothing would find a place.
        auto& shelf = Container(std::vector<std::string>(c.items.size(), "slot"), [&](ContainerShelf& s) {
            s.AllowUserChoice = true;
            s.qualtyGroups.push_back(AllSlots(s, Group::Type::SameMesh, c.whole));
        });
        std::vector<Stuff*> items;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            items.push_back(&ShelvesTest::MakeItem(c.items[i] + std::to_string(i), c.items[i]));
            // The finger is put exactly on slot i, which fixes the order of the items. The tie
            // case relies on it: B in slot 0 and A in slot 1 count one each, and B wins as the
            // first seen.
            ASSERT_TRUE(Put(shelf, *items.back(), shelf.contents[i].transfrom.Get()->GetTransform().Position()));
        }
        EXPECT_EQ(Flags(shelf, items), c.valid);
    }

    // B, A, A: B is invalid; once an A is taken out, B and A tie and B (first) wins.
    auto& shelf = Container({"slot", "slot", "slot"}, [&](ContainerShelf& s) {
        s.AllowUserChoice = true;
        s.qualtyGroups.push_back(AllSlots(s, Group::Type::SameMesh, false));
    });
    std::vector<Stuff*> items = {&ShelvesTest::MakeItem("b", "B"), &ShelvesTest::MakeItem("a1", "A"), &ShelvesTest::MakeItem("a2", "A")};
    for (std::size_t i = 0; i < items.size(); ++i) ASSERT_TRUE(Put(shelf, *items[i], shelf.contents[i].transfrom.Get()->GetTransform().Position()));
    // This first reading matters: it makes the shelf judge the full group, so the second one below
    // would reveal a result kept from before the removal.
    EXPECT_EQ(Flags(shelf, items), (std::vector<bool>{false, true, true}));
    shelf.FreeCells(*items[2]->CurrentSnap(), items[2]);
    // One B and one A are left. The tie goes to B in slot 0, so both flags turn round although
    // neither item moved.
    EXPECT_EQ(Flags(shelf, {items[0], items[1]}), (std::vector<bool>{true, false})) << "recomputed after the item left";
}

TEST_F(ContainerShelfTest, TheEffectPlaysAtTheCountOrTheSlotAndEachPutRaisesTheEvent) {
    struct Case {
        const char* name;
        int index;        // StuffIdxToPlayFx
        // For index 2 this is 3, since the slots fill in the order 0, 1, 2 and the third item
        // lands in slot 2.
        int playsAfter;   // items put in, in slot order, when it first plays
    };
    const Case cases[] = {{"the fourth of four", -1, 4}, {"slot 2", 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::ParticleSystem* fx = nullptr;
        auto& shelf = Container({"K", "K", "K", "K"}, [&](ContainerShelf& s) {
            auto& effect = s.GetGameObject().CreateChild("fx").AddComponent<Platform::ParticleSystem>();
            // Without this the effect could already be playing when the shelf wakes, and the check
            // after each item would say nothing about the shelf.
            effect.PlayOnAwake = false;
            fx = &effect;
            s.FX = &effect;
            s.StuffIdxToPlayFx = c.index;
        });
        EXPECT_EQ(shelf.StuffCountToPlayFx, 4) << "left at -1: every slot";
        int snapped = 0;
        // The subscription is held in a variable for the length of the case, so it is still in
        // force for all four items.
        auto onSnapped = shelf.OnStuffSnapped.Subscribe([&](Stuff&) { ++snapped; });
        for (int i = 1; i <= 4; ++i) {
            // All meshes are alike and the user's choice is off, so item i takes the first free
            // slot, i - 1.
            ASSERT_TRUE(Put(shelf, ShelvesTest::MakeItem("k" + std::to_string(i), "K")));
            EXPECT_EQ(fx->IsPlaying(), i >= c.playsAfter) << "after " << i;
            EXPECT_EQ(snapped, i);
        }
        EXPECT_TRUE(shelf.AllSlotsAreFull());
    }
}

TEST_F(ContainerShelfTest, APhysicsContainerKeepsTheDroppedItemInsideAndOffersNoHint) {
    auto& object = Platform::GameObject::Create("crate");
    // The collider is added and sized while the object is inactive, so the shelf wakes with the
    // box it has to keep items in.
    object.SetActive(false);
    object.AddComponent<Platform::BoxCollider>().SetSize({1, 0.5f, 1});
    auto& crate = object.AddComponent<Game::PhysicsContainerShelf>();
    object.SetActive(true);
    struct Case {
        const char* name;
        // The item's size, the finger's position and the expected drop position. The expected
        // height is 0.25, half the box's height, whatever the finger's height of 3.
        Vector3 itemSize, finger, expect;
    };
    // The box spans -0.5 to 0.5 in x. A 0.2 wide item at -0.5 reaches -0.6 and is moved by 0.1 to
    // -0.4. A 1.4 wide one at 0 sticks out 0.2 on both sides and the two corrections cancel; at
    // 0.3 it spans -0.4 to 1.0, sticks out 0.5 on the right alone, and ends at -0.2.
    const Case cases[] = {
        {"inside", {0.2f, 0.2f, 0.2f}, {0.1f, 3, -0.1f}, {0.1f, 0.25f, -0.1f}},
        {"left edge 0.1 beyond", {0.2f, 0.2f, 0.2f}, {-0.5f, 3, 0}, {-0.4f, 0.25f, 0}},
        {"wider than the box: corrected from both sides", {1.4f, 0.2f, 0.2f}, {0, 3, 0}, {0, 0.25f, 0}},
        {"wider and off to the right", {1.4f, 0.2f, 0.2f}, {0.3f, 3, 0}, {-0.2f, 0.25f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& item = ShelvesTest::MakeSizedItem(std::string("toy_") + c.name, c.itemSize, [](Stuff& s) { s.GetGameObject().AddComponent<Game::PhysicsStuff>(); },
                                                nullptr, {5, 0, 5});
        ASSERT_TRUE(crate.CanReceiveStuff(item));
        // The result is never committed, so the crate stays empty and one case cannot disturb the
        // next.
        const auto snap = crate.LookForSnap(c.finger, item, SnapSettings::LookForHint());
        ASSERT_TRUE(snap);
        EXPECT_NEAR(snap->snapPosition.x, c.expect.x, 1e-4f);
        EXPECT_NEAR(snap->snapPosition.y, c.expect.y, 1e-4f);
        EXPECT_NEAR(snap->snapPosition.z, c.expect.z, 1e-4f);
        // A drop place exists for the finger, but the search for a place to suggest finds none for
        // the same item.
        EXPECT_FALSE(crate.FindHintSnapping(item, false, false));
    }
    EXPECT_FALSE(crate.CanReceiveStuff(ShelvesTest::MakeItem("plain", "plain"))) << "no physics, no place";
}

}  // namespace
