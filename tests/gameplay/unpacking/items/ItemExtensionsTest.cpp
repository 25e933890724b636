// The item's extensions and looks: stacks on an item, hanging rotations, falling items kept in
// the room, the view's looks, bounds and touch collider, transparent copies, the hint arc, the
// item line and the snap stage's choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/camera/RoomBounds.h"
#include "game/level/ISaveable.h"
#include "game/level/LevelSaveLoading.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/unpacking/AbstractSnapStuffStage.h"
#include "platform/assets/Asset.h"
#include "platform/scene/SceneFields.h"
#include "platform/storage/Resources.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/ItemsTestSupport.h"
#include "gameplay/unpacking/items/KnownTags.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/items/StackableStuff.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "gameplay/unpacking/items/StuffLine.h"
#include "gameplay/unpacking/items/StuffMaterials.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::StackableStuff;
using Game::StackType;
using Game::Stuff;
using Game::StuffView;
using Game::ViewState;
using Platform::GameObject;
using Platform::Vector3;
using ShelvesTest::MakeSizedItem;

using ItemsFixture = TestSupport::FrameLoopTest;

// --- tags ---

TEST(KnownTags, EveryTagEqualsItsNameAndThePickerListIsSortedOrdinally) {
    // The count is pinned, so adding or removing a tag means changing this number and the one for
    // the picker's list below, which must match it.
    ASSERT_EQ(110u, Game::KnownTags::All().size());
    EXPECT_EQ("Bed_Set_50", Game::KnownTags::Bed_Set_50);
    EXPECT_EQ("Stuff_For_Towels", Game::KnownTags::Stuff_For_Towels);
    const auto items = Game::KnownTags::GetAllTagsItems();
    ASSERT_EQ(110u, items.size());
    // The comparison is strict, so it catches duplicates as well as wrong order: two equal texts
    // would end up side by side in a sorted list and fail here.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LT(items[i - 1].text, items[i].text);
    // Ordinal: "Bed_Set_10" sorts before "Bed_Set_2".
    const auto at = [&](const std::string& tag) {
        // Gives the tag's index in the picker's list. A tag that is not there gives items.size(),
        // here 110, because find_if then returns end().
        return std::find_if(items.begin(), items.end(), [&](const Game::TagItem& item) { return item.value == tag; }) - items.begin();
    };
    // Byte by byte the names part at the character after "Bed_Set_", where '1' is less than '2'. A
    // numeric sort would put 2 before 10 and fail.
    EXPECT_LT(at("Bed_Set_10"), at("Bed_Set_2"));
}

// --- the view ---

class StuffViewTest : public ItemsFixture {};

TEST_F(StuffViewTest, ASmallTouchColliderGrowsForAFreshItemAndALargeOneKeepsItsSize) {
    // Growth is by half, but a thin side gets more: 0.05 x 1.5 would be 0.075, while 0.1 is
    // expected. The medium box has a squared size of 1 + 0.25 + 1 = 2.25 and still grows, while
    // the large one, at 4 + 1 + 1 = 6, does not, so the limit lies between the two.
    struct Case {
        const char* name;
        Vector3 size, enlarged;
    };
    const Case cases[] = {
        {"small", {0.2f, 0.05f, 0.2f}, {0.3f, 0.1f, 0.3f}},
        {"medium grows by half", {1.0f, 0.5f, 1.0f}, {1.5f, 0.75f, 1.5f}},
        {"large (squared size 6)", {2, 1, 1}, {2, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& stuff = MakeSizedItem("item", c.size);
        auto* box = stuff.GetGameObject().GetComponent<Platform::BoxCollider>();
        // Coming out of the box is what enlarges the collider. The view later puts back the size
        // the collider had before, so the original must survive the enlargement.
        stuff.JustShownFromBox();
        EXPECT_EQ(c.enlarged, box->Size());
        stuff.DefaultView()->ReturnToNormalTouchColliderSize();
        EXPECT_EQ(c.size, box->Size());
    }
}

TEST_F(StuffViewTest, TheFloatingLookUsesTransparentCopiesAndTheNormalLookRestoresTheMaterials) {
    // The fallback is the model for the transparent copies, which is why a copy is named after
    // "Ghost" and not after the "wood" it replaces.
    auto fallback = std::make_shared<Platform::Material>("Ghost");
    fallback->SetRenderQueue(3000);
    Game::StuffMaterials::Instance().SetFallbackMaterial(fallback);
    auto opaque = std::make_shared<Platform::Material>("wood");
    auto glass = std::make_shared<Platform::Material>("glass");
    glass->SetRenderQueue(3000);
    auto& stuff = MakeSizedItem("item", {0.5f, 0.5f, 0.5f});
    auto* renderer = stuff.GetGameObject().GetComponent<Platform::MeshRenderer>();
    // Three slots for three outcomes: an opaque material is replaced, one already in the
    // transparent queue is kept, and an empty slot stays empty. Slot order has to hold, since the
    // mesh's parts are matched to materials by index.
    const std::vector<std::shared_ptr<Platform::Material>> original{opaque, glass, nullptr};
    renderer->SetSharedMaterials(original);

    stuff.UpdateViewIfNeeded(ViewState::NoSnap);
    // Taken as a copy, not a reference, because the look changes again below and the first
    // floating material is still compared afterwards.
    const auto floating = renderer->SharedMaterials();
    ASSERT_EQ(3u, floating.size());
    EXPECT_EQ("Ghost(transparent)", floating[0]->Name());
    EXPECT_EQ(glass, floating[1]) << "a material drawn as transparent already is used as it is";
    EXPECT_EQ(nullptr, floating[2]);
    EXPECT_FALSE(renderer->ShadowCasting());
    // The copies are shared by every item.
    EXPECT_EQ(floating[0], Game::StuffMaterials::Instance().GetTransparentMaterial(opaque));

    // OverButton sits between the two other looks: it has the item's own materials, as Normal
    // does, but casts no shadow, as NoSnap does.
    stuff.UpdateViewIfNeeded(ViewState::OverButton);
    EXPECT_EQ(original, renderer->SharedMaterials());
    EXPECT_FALSE(renderer->ShadowCasting());
    // Going through NoSnap again puts the transparent copies back on. Straight from OverButton the
    // materials would already be the originals, and the step to Normal would show nothing but the
    // shadow coming back.
    stuff.UpdateViewIfNeeded(ViewState::NoSnap);
    stuff.UpdateViewIfNeeded(ViewState::Normal);
    EXPECT_EQ(original, renderer->SharedMaterials());
    EXPECT_TRUE(renderer->ShadowCasting());
}

TEST_F(StuffViewTest, WithoutAFallbackTheFloatingLookKeepsTheItemsOwnMaterials) {
    // StuffMaterials is one shared instance, so a fallback set by an earlier test would still be
    // there. It is cleared here explicitly, not assumed to be missing.
    Game::StuffMaterials::Instance().SetFallbackMaterial(nullptr);
    auto opaque = std::make_shared<Platform::Material>("wood");
    auto& stuff = MakeSizedItem("item", {0.5f, 0.5f, 0.5f});
    auto* renderer = stuff.GetGameObject().GetComponent<Platform::MeshRenderer>();
    renderer->SetSharedMaterial(opaque);
    stuff.UpdateViewIfNeeded(ViewState::NoSnap);
    EXPECT_EQ(opaque, renderer->SharedMaterial());
}

TEST_F(StuffViewTest, BoundsComeFromTheRendererEnlargedByChildrenThatStickOutElseTheColliderElseAUnitBox) {
    // With neither renderer nor collider the view answers with a box of size 1 around its own
    // position, so callers get usable bounds even from an empty object.
    auto& bare = GameObject::Create("bare").AddComponent<StuffView>();
    bare.GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(Vector3(1, 2, 3), bare.Bounds().center);
    EXPECT_EQ(Vector3::one, bare.Bounds().size());

    auto& colliderOnly = GameObject::Create("collider");
    // There is a collider but no renderer, so the collider's size is the next source to be used.
    colliderOnly.AddComponent<Platform::BoxCollider>().SetSize({0.4f, 0.2f, 0.4f});
    EXPECT_EQ(Vector3(0.4f, 0.2f, 0.4f), colliderOnly.AddComponent<StuffView>().Bounds().size());

    // Adds a cube reaching 0.1 to each side of its local position. With skip set it also carries
    // SkipForBounds, the marker that keeps a part out of the bounds.
    const auto child = [](Stuff& stuff, const char* name, Vector3 at, bool skip) {
        auto& part = stuff.GetGameObject().CreateChild(name);
        part.GetTransform().SetLocalPosition(at);
        part.AddComponent<Platform::MeshFilter>().SetSharedMesh(ShelvesTest::BoxMesh(name, {-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}));
        part.AddComponent<Platform::MeshRenderer>();
        if (skip) part.AddComponent<Game::SkipForBounds>();
    };
    // The parts are there before the item wakes: the list is built once.
    auto& stuff = MakeSizedItem("item", {0.5f, 0.5f, 0.5f}, [&](Stuff& s) {
        // The item itself reaches 0.25 from its centre. The inner part reaches 0.1 and adds
        // nothing, the marked one would push z out to 2.1 if it counted, and the handle pushes x
        // to 1 + 0.1 = 1.1.
        child(s, "inside", {0, 0, 0}, false);
        child(s, "marked", {0, 0, 2}, true);
        child(s, "handle", {1, 0, 0}, false);
    });
    const auto bounds = stuff.DefaultView()->Bounds();
    EXPECT_NEAR(1.1f, bounds.max().x, 1e-5f) << "the handle sticking out enlarges the bounds";
    EXPECT_NEAR(0.25f, bounds.max().z, 1e-5f) << "a marked part does not";
}

// --- stacks ---

class StackTest : public ItemsFixture {
protected:
    /// A plate of the stack kind given, centring what goes on it when asked.
    Stuff& Plate(const std::string& name, StackType kind = StackType::Plates, bool center = false) {
        // The stack's fields are set inside the setup callback, which runs before the item wakes,
        // so the stack starts with its kind and centring already decided.
        return MakeSizedItem(name, {0.5f, 0.1f, 0.5f}, [&](Stuff& s) {
            auto& stack = s.GetGameObject().AddComponent<StackableStuff>();
            stack.StackableType = kind;
            stack.StackToCenter = center;
        });
    }
    // Dereferences without a check, so the item must carry a StackableStuff. For an item that may
    // lack one, call GetExtension and test the pointer, as the rules test does.
    static StackableStuff& Stack(Stuff& s) { return *s.GetExtension<StackableStuff>(); }
    /// Puts `top` on `base`'s stack.
    static bool Put(Stuff& top, Stuff& base) {
        // Two steps can fail: the stack may offer no place, which ends here with false, or the
        // item may refuse the place it was offered.
        auto snap = Stack(base).LookForSnap(base.GetTransform().Position(), top, Game::SnapSettings::LookForHint());
        if (!snap) return false;
        return top.SnapToResult(snap);
    }
    Game::GridShelf& Floor() {
        // Built on first use and then reused, so items placed by one test share a grid. The
        // fixture is created anew for each test, so the pointer starts out null again.
        if (!_floor) _floor = &ShelvesTest::MakeGridShelf("floor", 16, 16);
        return *_floor;
    }
    bool Place(Stuff& item) { return PlaceAt(item, 8, 8); }
    bool PlaceAt(Stuff& item, int wi, int hi) {
        // Aims at the centre of the given cell. The result is that of SnapToResult, so callers
        // assert it before relying on the item standing there.
        return item.SnapToResult(Floor().LookForSnap(ShelvesTest::CellCenter(wi, hi), item, Game::SnapSettings::LookForPredefinedSnap()));
    }
    Game::GridShelf* _floor = nullptr;
};

TEST_F(StackTest, AStackRefusesByItsFiveRules) {
    struct Case {
        const char* name;
        bool placeBase, centring, oneOnTop;
        StackType otherKind;
        bool otherStackable;
        float otherColumn;
        bool accepted;
    };
    // Each refusing row differs from an accepting row in a single field, so a refusal can be put
    // down to one rule. The first four pair with the plate on a placed plate, the fifth with the
    // empty centring stack.
    const Case cases[] = {
        {"an item that is not stackable", true, false, false, StackType::Plates, false, 1, false},
        {"the base stands nowhere", false, false, false, StackType::Plates, true, 1, false},
        {"another kind", true, false, false, StackType::Bowls, true, 1, false},
        {"the columns together exceed the maximum", true, false, false, StackType::Plates, true, 8, false},
        {"a centring stack already holds an item", true, true, true, StackType::Plates, true, 1, false},
        {"a plate on a placed plate", true, false, false, StackType::Plates, true, 1, true},
        {"a centring stack while empty", true, true, false, StackType::Plates, true, 1, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::to_string(n);
        auto& base = Plate("base" + id, StackType::Plates, c.centring);
        if (c.placeBase) {
            // Bases go two cells apart, four to a row, so they do not compete for cells: case 3
            // stands at (7, 1) and case 4 starts the next row at (1, 3).
            ASSERT_TRUE(PlaceAt(base, 2 * (n % 4) + 1, 2 * (n / 4) + 1));
        }
        if (c.oneOnTop) {
            ASSERT_TRUE(Put(Plate("top" + id), base));
        }
        Stuff& other = c.otherStackable ? Plate("other" + id, c.otherKind) : MakeSizedItem("plain" + id, {0.5f, 0.1f, 0.5f});
        // Writing StackSize directly lets one plate pass for a whole column: 8 on a base of 1
        // makes 9, over the limit. A plain item has no such extension, so the pointer is null and
        // the step is skipped.
        if (auto* stack = other.GetExtension<StackableStuff>()) stack->StackSize = c.otherColumn;
        EXPECT_EQ(c.accepted, Stack(base).CanReceiveStuff(other));
        ++n;
    }
}

TEST_F(StackTest, AColumnOfSevenTakesOneMorePlateButNotAStackOfTwo) {
    // The vector runs from bottom to top. Each new plate goes on back(), the current top, so six
    // rounds after the first plate make a column of seven.
    std::vector<Stuff*> column{&Plate("p0")};
    ASSERT_TRUE(Place(*column[0]));
    for (int i = 1; i < 7; ++i) {
        auto& plate = Plate("p" + std::to_string(i));
        ASSERT_TRUE(Stack(*column.back()).CanReceiveStuff(plate)) << i;
        ASSERT_TRUE(Put(plate, *column.back())) << i;
        column.push_back(&plate);
    }
    EXPECT_EQ(7, Stack(*column.front()).GetCurrentStackSize());
    // The top plate is the one asked to take more, so its StackSize has to stand for the whole
    // column. Were it 1, the limit would not be noticed: 7 + 1 = 8 still fits, 7 + 2 = 9 does not.
    EXPECT_EQ(7.0f, Stack(*column.back()).StackSize);

    auto& one = Plate("one");
    one.DragStarted.Raise(one);  // counts its own column
    EXPECT_TRUE(Stack(*column.back()).CanReceiveStuff(one));

    auto& pairBase = Plate("pairBase");
    auto& pairTop = Plate("pairTop");
    // The pair is built at cell (2, 2), away from the tall column at (8, 8), so that the two
    // stacks do not meet on the grid.
    ASSERT_TRUE(pairBase.SnapToResult(Floor().LookForSnap(ShelvesTest::CellCenter(2, 2), pairBase, Game::SnapSettings::LookForPredefinedSnap())));
    ASSERT_TRUE(Put(pairTop, pairBase));
    // The event is raised by hand in place of a real drag. It makes the lower plate count the
    // plate it carries, so its StackSize becomes 2 before the column is asked.
    pairBase.DragStarted.Raise(pairBase);
    EXPECT_EQ(2.0f, Stack(pairBase).StackSize);
    EXPECT_FALSE(Stack(*column.back()).CanReceiveStuff(pairBase));
}

TEST_F(StackTest, ACentringStackWithAnItemOnItRefusesASecond) {
    auto& base = Plate("base", StackType::Plates, true);
    ASSERT_TRUE(Place(base));
    auto& first = Plate("first");
    ASSERT_TRUE(Stack(base).CanReceiveStuff(first));
    ASSERT_TRUE(Put(first, base));
    EXPECT_NEAR(base.GetTransform().Position().x, first.GetTransform().Position().x, 1e-4f) << "centred on the base";
    // The same base accepted a plate a moment ago, so the refusal comes from the place being taken
    // and not from kind or column height.
    EXPECT_FALSE(Stack(base).CanReceiveStuff(Plate("second")));
    Stack(base).DisallowStack();
    // A maximum of 1 is used up by the item itself, which leaves no room for anything on top.
    EXPECT_EQ(1, Stack(base).MaxStackSize());
}

TEST_F(StackTest, AnItemOnAStackIsInvalidWhenTheItemBelowIsInvalid) {
    auto& base = Plate("base");
    ASSERT_TRUE(Place(base));
    auto& top = Plate("top");
    ASSERT_TRUE(Put(top, base));
    // First the base is valid by decree, which shows that the top plate has nothing against it on
    // its own account.
    base.SetAlwaysValidMode(true);
    EXPECT_TRUE(Stack(base).IsValidShelfForStuff(top, &*top.CurrentSnap()));
    base.SetAlwaysValidMode(false);
    // The top plate is not touched from here to the next check. Forbidding the floor makes the
    // base invalid, and the stack passes that verdict on to what stands on it.
    base.TargetPlaces().ForbiddenShelves.push_back(&Floor());
    ASSERT_FALSE(base.CalculateIsOnValidPlace());
    EXPECT_FALSE(Stack(base).IsValidShelfForStuff(top, &*top.CurrentSnap()));
    // The same-mesh rule: the two item meshes differ by name.
    base.SetAlwaysValidMode(true);
    // The base is valid again by now, so what refuses the top plate this time is the mesh rule and
    // not the state of the base.
    Stack(base).Quality_SameMeshStack = true;
    EXPECT_FALSE(Stack(base).IsValidShelfForStuff(top, &*top.CurrentSnap()));
}

TEST_F(StackTest, HeightsAreTheUnionOfTheColumnAndMinusOneWithoutAnItem) {
    auto& base = Plate("base");
    ASSERT_TRUE(Place(base));
    auto& top = Plate("top");
    ASSERT_TRUE(Put(top, base));
    // Both plates are 0.1 thick and lie without a gap. The height with the base is therefore 0.2
    // and without it 0.1, exactly double.
    EXPECT_NEAR(Stack(base).GetSelfPlusUpperStackHeight(), 2 * Stack(base).GetUpperStackHeightWithoutSelf(), 1e-4f);
    EXPECT_EQ(&Stack(top), Stack(base).GetStackTop());
    EXPECT_EQ(0.0f, Stack(top).GetUpperStackHeightWithoutSelf());
    auto& orphan = GameObject::Create("orphan").AddComponent<StackableStuff>();
    // The object has a stack but no item. The answer is -1 so that it can be told apart from 0,
    // the real height above a top plate.
    EXPECT_EQ(-1.0f, orphan.GetSelfPlusUpperStackHeight());
}

// --- hanging ---

TEST_F(ItemsFixture, AHangingItemAddsTwoSideRotationsAndEndsInItsDefaultRotation) {
    // The extension is added in the setup callback, so it is present when the item wakes and its
    // two rotations join the list behind the two already there, at indexes 2 and 3.
    auto& towel = MakeSizedItem("towel", {0.5f, 0.8f, 0.1f}, [](Stuff& s) { s.GetGameObject().AddComponent<Game::HangableStuff>(); });
    ASSERT_EQ(4u, towel.PossibleRotations.size());
    const auto& zy = towel.PossibleRotations[2];
    const auto& xy = towel.PossibleRotations[3];
    EXPECT_EQ(Game::ShelfOrientation::Wall_ZY, zy.sideOrientation);
    EXPECT_EQ(Game::ShelfOrientation::Wall_XY, xy.sideOrientation);
    EXPECT_EQ(Game::ShelfOrientation::Floor, xy.orientation);
    // The index stored in a rotation has to equal its position in PossibleRotations, so appended
    // entries continue the numbering.
    EXPECT_EQ(2, zy.index);
    // Adding the side rotations must not leave the item turned to one of them. The angles are
    // wrapped first, since a full turn and no turn are the same pose.
    EXPECT_EQ(Vector3::zero, Stuff::WrappedAngles(towel.GetTransform().EulerAngles()));
}

// --- falling items ---

class PhysicsStuffTest : public ItemsFixture {
protected:
    /// A level with room bounds when asked, and a ball with physics on at `at`.
    Stuff& Ball(bool roomBounds, Vector3 at) {
        auto& root = GameObject::Create("Level");
        // The level is put together while inactive and switched on once the room is in place, so
        // that it does not wake half built.
        root.SetActive(false);
        level = &root.AddComponent<ItemsTest::RecordLevel>();
        if (roomBounds) {
            auto& room = root.CreateChild("ROOM");
            room.AddComponent<Platform::BoxCollider>().SetSize({10, 4, 10});
            room.AddComponent<Game::RoomBounds>();
        }
        root.SetActive(true);
        auto& ball = MakeSizedItem("ball", {0.2f, 0.2f, 0.2f}, {}, &root, at);
        ball.EnablePhysics();
        return ball;
    }
    ItemsTest::RecordLevel* level = nullptr;
};

TEST_F(PhysicsStuffTest, AFallingItemIsLiftedToTheFloorOfARoomAndLostOnceWithoutOne) {
    auto& kept = Ball(true, {0, 3, 0});
    auto* body = kept.GetExtension<Game::PhysicsStuff>()->Body();
    EXPECT_EQ(8.0f, body->Mass());
    // The ball is set to y = -0.5 by hand. With the body asleep gravity plays no part, so the
    // return to y = 0 within one frame is the room's doing.
    body->Sleep();  // only the room moves it
    kept.GetTransform().SetPosition({0, -0.5f, 0});
    RunFrames(1);
    EXPECT_NEAR(0.0f, kept.GetTransform().Position().y, 1e-5f);

    // The first level has to go, or its room could catch the second ball as well. The references
    // to the first ball and its body are not used after this, and Ball() points the level field at
    // the new root.
    GameObject::DestroyImmediate(&level->GetGameObject());
    auto& lost = Ball(false, {0, 0, 0});
    int lostCount = 0;
    auto subscription = lost.Lost.Subscribe([&](Stuff&) { ++lostCount; });
    // Stops at the first report and gives up after 200 frames, so a ball that is never reported
    // fails the count below instead of hanging the test.
    for (int i = 0; i < 200 && lostCount == 0; ++i) RunFrames(1);
    EXPECT_EQ(1, lostCount);
    EXPECT_LT(lost.GetTransform().Position().y, -1.0f);
    // Being lost also switches the item's physics off, so it stops falling. The five further
    // frames then show that the event is not raised a second time.
    EXPECT_FALSE(lost.GetExtension<Game::PhysicsStuff>()->EnablePhysics());
    RunFrames(5);
    EXPECT_EQ(1, lostCount);
}

TEST_F(PhysicsStuffTest, FreeingPushesTheItemDownAndAMoveIsSavedOnlyPastAQuarter) {
    auto& ball = Ball(true, {0, 1, 0});
    auto* body = ball.GetExtension<Game::PhysicsStuff>()->Body();
    // With gravity off, downward speed can come from the push alone. One step adds 150 x 0.02 = 3
    // before drag, which leaves some margin over the 2.5 asked for.
    body->SetUseGravity(false);
    Platform::PhysicsSimulation::Simulate(0.02f);
    EXPECT_LT(body->Velocity().y, -2.5f) << "one step of the push (150 down, less the drag)";

    // Held still, physics on: only the moves of the test count.
    body->Sleep();
    // Emptied so that an entry found later must come from the moves below and not from setting up
    // the ball.
    level->data.PlayData.Stuff.clear();
    ball.GetExtension<Game::PhysicsStuff>()->SetEnablePhysics(true);
    // Put to sleep once more after physics is enabled, so that the body does not drift before the
    // starting position is read.
    body->Sleep();
    const Vector3 start = ball.GetTransform().LocalPosition();
    ball.GetTransform().SetLocalPosition(start + Vector3{0.2f, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(level->data.PlayData.Stuff.empty()) << "0.2 is not a move worth saving";
    // Also measured from the start. Since the last frame the ball has moved a mere 0.06, so the
    // save shows that distance adds up from a fixed position and small steps are not forgotten
    // frame by frame.
    ball.GetTransform().SetLocalPosition(start + Vector3{0.26f, 0, 0});
    RunFrames(1);
    EXPECT_FALSE(level->data.PlayData.Stuff.empty());
}

/// Frees an item while the level loads its save, as broken furniture does.
class FreesOnLoad : public Platform::Component, public Game::ISaveable {
public:
    // Must be set before the load begins, as LoadFromSaveData uses it without a check.
    Stuff* item = nullptr;
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return Game::SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override {}
    // Runs in the middle of the load, which is the moment the test needs: the same call made
    // outside a load gives the item its push.
    void LoadFromSaveData() override { item->EnablePhysics(); }
    void AfterEverythingIsLoadedFromSave() override {}
};

// Exists because loading a level takes a stage. Its hooks are empty, so whatever happens to the
// ball during the load comes from the saveable and not from here.
class LoadStage : public Game::AbstractSnapStuffStage {
public:
    std::string StageName() const override { return "load"; }
    Game::StageKind Kind() const override { return Game::StageKind::Renovation; }
    bool CanShowHint() const override { return false; }
    bool CanSkipStage() const override { return false; }

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override {}
    void OnWasLoadedFromSave(bool) override {}
    void OnRunStage() override {}
    void OnCleanUpAfterComplete() override {}
};

TEST_F(PhysicsStuffTest, AnItemFreedWhileTheSaveLoadsGetsNoPush) {
    auto& ball = Ball(true, {0, 1, 0});
    auto* body = ball.GetExtension<Game::PhysicsStuff>()->Body();
    // Ball() has already turned physics on. It is turned off here so that the load is what turns
    // it on again.
    ball.GetExtension<Game::PhysicsStuff>()->SetEnablePhysics(false);
    body->SetUseGravity(false);
    auto& freer = level->GetGameObject().CreateChild("freer").AddComponent<FreesOnLoad>();
    freer.item = &ball;
    auto& stage = level->GetGameObject().CreateChild("stage").AddComponent<LoadStage>();
    Game::LevelSaveLoading::LoadLevelFromSave(level->data, level->LevelSceneName(), stage, level->GetGameObject(), level->ShelfIndex());
    // Proves that the load reached the freeing component. Without this a ball nobody freed would
    // also have no speed, and the last check would pass for the wrong reason.
    ASSERT_TRUE(ball.GetExtension<Game::PhysicsStuff>()->EnablePhysics());
    Platform::PhysicsSimulation::Simulate(0.02f);
    EXPECT_NEAR(0.0f, body->Velocity().y, 1e-4f);
}

// --- the hint arc ---

class StuffHintTest : public ItemsFixture {};

TEST_F(StuffHintTest, TheArcRunsThroughItsPointsFromTheItemToTheTargetOnThePlane) {
    // Item and target stand at z = 3 and z = 5, off the plane, so end points with z = 0 show that
    // both were projected and not just copied.
    auto& stuff = MakeSizedItem("item", {0.2f, 0.2f, 0.2f}, {}, nullptr, {0, 0, 3});
    auto& target = GameObject::Create("target");
    target.GetTransform().SetPosition({2, 1, 5});
    auto& hintObject = GameObject::Create("hint");
    hintObject.AddComponent<Platform::LineRenderer>();
    auto& hint = hintObject.AddComponent<Game::StuffHint>();
    // The counter is static and outlives a single hint, so the test compares with the value found
    // here instead of assuming zero.
    const int before = Game::StuffHint::ShownHintsCount;
    hint.ShowHint(stuff, target.GetTransform(), nullptr);
    EXPECT_EQ(before + 1, Game::StuffHint::ShownHintsCount);
    EXPECT_TRUE(stuff.HintIsShownRightNow);
    std::vector<Vector3> points;
    hint.CalculatePoints(points);
    ASSERT_EQ(10u, points.size());
    // Without a level the plane is z = 0.
    EXPECT_EQ(Vector3(0, 0, 0), points.front());
    EXPECT_EQ(Vector3(2, 1, 0), points.back());
    // t = 1/9: the cubic through start, raised middle, end, end.
    const float t = 1.0f / 9.0f, u = 1 - t;
    // Halfway between (0, 0) and (2, 1) is (1, 0.5), and the arc lifts that point by 0.25.
    const Vector3 middle{1, 0.5f + 0.25f, 0};
    const Vector3 expected = middle * (3 * u * u * t) + Vector3(2, 1, 0) * (3 * u * t * t + t * t * t);
    EXPECT_NEAR(expected.x, points[1].x, 1e-5f);
    EXPECT_NEAR(expected.y, points[1].y, 1e-5f);
}

TEST_F(StuffHintTest, AHintDestroysItselfOnceTheItemIsValidAndNotDragged) {
    auto& stuff = MakeSizedItem("item", {0.2f, 0.2f, 0.2f});
    auto& floor = ShelvesTest::MakeGridShelf("floor", 4, 4);
    auto& target = GameObject::Create("target");
    auto& hintObject = GameObject::Create("hint");
    auto* line = &hintObject.AddComponent<Platform::LineRenderer>();
    auto& hint = hintObject.AddComponent<Game::StuffHint>();
    const int before = Game::StuffHint::ShownHintsCount;
    hint.ShowHint(stuff, target.GetTransform(), nullptr);
    RunFrames(1);
    EXPECT_EQ(10, line->PositionCount());
    // Makes validity independent of which shelf the item lands on, so snapping it to the floor is
    // enough to meet the hint's condition for going away.
    stuff.SetAlwaysValidMode(true);
    ASSERT_TRUE(stuff.SnapToResult(floor.LookForSnap(ShelvesTest::CellCenter(1, 1), stuff, Game::SnapSettings::LookForPredefinedSnap())));
    ASSERT_TRUE(stuff.CalculateIsOnValidPlace());
    // Taken while the object still exists. The reference can be asked later whether its object is
    // alive, which a plain pointer to a destroyed object cannot.
    Platform::ObjectRef<GameObject> alive(&hintObject);
    RunFrames(2);
    // Going away has to undo what showing did: clear the flag on the item and take one off the
    // shared counter. Otherwise the item would still count as having a hint.
    EXPECT_FALSE(stuff.HintIsShownRightNow);
    EXPECT_EQ(before, Game::StuffHint::ShownHintsCount);
    EXPECT_FALSE(alive.IsAlive());
}

// --- the item line ---

class StuffLineTest : public ItemsFixture {
protected:
    /// A line whose shelf is 1 x 6 cells and one-cell items standing at `rows`.
    Game::StuffLine& Line(const std::vector<int>& rows) {
        auto& object = GameObject::Create("Line");
        // The shelf is a child of the line's object, so destroying that object takes the shelf
        // with it. The six cells in depth are rows 0 to 5.
        shelf = &ShelvesTest::MakeGridShelf("shelf", 1, 6, {}, &object);
        for (int row : rows) {
            auto& item = MakeSizedItem("i" + std::to_string(row), {0.2f, 0.2f, 0.2f});
            auto snap = shelf->LookForSnap(ShelvesTest::CellCenter(0, row), item, Game::SnapSettings::LookForPredefinedSnap());
            // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(item.SnapToResult(snap)) << row;
            items.push_back(&item);
        }
        // The line component comes last, when the shelf and the items on it are already there for
        // it to find.
        return object.AddComponent<Game::StuffLine>();
    }
    Game::GridShelf* shelf = nullptr;
    std::vector<Stuff*> items;
};

TEST_F(StuffLineTest, ItemsMoveUpIntoTheEmptyRowsNearestThePlayer) {
    auto& line = Line({0, 1, 2, 3});
    ASSERT_EQ(4u, line.GetLineStuff().size());
    line.MoveStuffToScreenIfPossible();
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // Rows 4 and 5 are free, so the group moves by two as a whole: 0, 1, 2, 3 become 2, 3, 4,
        // 5, keeping their order.
        EXPECT_EQ(static_cast<int>(i) + 2, items[i]->CurrentSnap()->cellsArea.bl.hi);
    }
    EXPECT_TRUE(shelf->Grid()->IsHeightLineEmpty(0));
    EXPECT_TRUE(shelf->Grid()->IsHeightLineEmpty(1));
    EXPECT_FALSE(shelf->Grid()->IsHeightLineEmpty(5));
    // The grid was already right before a frame had run. The objects themselves follow over time,
    // so their positions are compared after 60 frames.
    RunFrames(60);
    EXPECT_NEAR(items[0]->CurrentSnap()->snapPosition.z, items[0]->GetTransform().Position().z, 1e-3f);
}

TEST_F(StuffLineTest, ALostItemWithNoRoomAtEitherEndLeavesTheLineAsItWas) {
    auto& line = Line({1, 2, 3, 4, 5});
    // Three cells deep: the line can move back one row only, and that is not enough.
    auto& lost = MakeSizedItem("lost", {0.2f, 0.2f, 0.7f}, {}, nullptr, {0, -3, 0});
    EXPECT_FALSE(line.InsertLostStuff(lost));
    // A refusal must leave no trace: the row in front is not used for a partial move, and the
    // items still stand in rows 1 to 5.
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(static_cast<int>(i) + 1, items[i]->CurrentSnap()->cellsArea.bl.hi) << i;
    EXPECT_TRUE(shelf->Grid()->IsHeightLineEmpty(0));
    EXPECT_FALSE(lost.IsSnapped());
}

TEST_F(StuffLineTest, ALostItemMovesTheLineBackByItsDepthButNeverPastTheFirstRow) {
    struct Case {
        const char* name;
        std::vector<int> rows;
        float depth;
        int shift;
    };
    // Both cases end with the items in rows 0 to 3 and rows 4 and 5 free for the lost item. In the
    // second, row 5 was free from the start, so a shift of 1 is enough, and one of 2 would push
    // the first item to row -1.
    const Case cases[] = {
        {"two cells deep, two rows free at the back", {2, 3, 4, 5}, 0.45f, 2},
        {"two cells deep, one row free at the back", {1, 2, 3, 4}, 0.45f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Line() appends to this list, and the pointers from the previous case refer to destroyed
        // items, so it is emptied first.
        items.clear();
        auto& line = Line(c.rows);
        auto& lost = MakeSizedItem("lost", {0.2f, 0.2f, c.depth}, {}, nullptr, {0, -3, 0});
        ASSERT_TRUE(line.InsertLostStuff(lost));
        for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(c.rows[i] - c.shift, items[i]->CurrentSnap()->cellsArea.bl.hi) << i;
        ASSERT_TRUE(lost.IsSnapped());
        EXPECT_EQ(shelf, lost.CurrentSnap()->shelf);
        // The inserted item becomes a child of the shelf as well as taking cells on its grid, so
        // it moves and is destroyed together with the shelf.
        EXPECT_EQ(&shelf->GetTransform(), lost.GetTransform().Parent());
        // The items stand on the line's shelf and go with it.
        GameObject::DestroyImmediate(&line.GetGameObject());
    }
}

TEST_F(StuffHintTest, TheShippedTemplateCarriesTheHintItsLineAndItsMark) {
    // The component types and the material have to be known by name before the asset's objects are
    // created, since the asset refers to them by name.
    Game::GameplaySceneTypes::RegisterWithLowerLayers();
    Platform::SceneResources::Register("Material", "StuffHintLine", std::make_shared<Platform::Material>("StuffHintLine"));
    const auto bytes = Platform::Resources::LoadBytes("assets/Local/PrefabTemplates");
    ASSERT_TRUE(bytes.has_value());
    const Platform::Assets::SceneAsset asset("PrefabTemplates", *bytes);
    const auto roots = asset.CreateRoots(Platform::SceneManager::CreateScene("Templates"));
    ASSERT_EQ(1u, roots.size());
    // Found by name below the single root, so the object's name in the asset is part of what this
    // test fixes.
    GameObject* templateObject = roots.front()->Find("StuffHint");
    ASSERT_NE(nullptr, templateObject);
    auto* hint = templateObject->GetComponent<Game::StuffHint>();
    ASSERT_NE(nullptr, hint);
    // The same number of points the arc tests get from a hint built in code, so the asset and the
    // code's default have to agree.
    EXPECT_EQ(10, hint->curvePoints);
    ASSERT_NE(nullptr, hint->Line());
    EXPECT_EQ("StuffHintLine", hint->Line()->SharedMaterial()->Name());
    EXPECT_EQ(templateObject->Find("HintMark"), hint->hintMark.Get());
}

// --- the snap stage ---

class TestSnapStage : public Game::AbstractSnapStuffStage {
public:
    std::string StageName() const override { return "test"; }
    Game::StageKind Kind() const override { return Game::StageKind{}; }
    bool CanShowHint() const override { return true; }
    bool CanSkipStage() const override { return false; }

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override {}
    void OnWasLoadedFromSave(bool) override {}
    void OnRunStage() override {}
    void OnCleanUpAfterComplete() override {}
};

TEST_F(ItemsFixture, ValidatingNoActiveItemAnswersTrueAndChangesNothing) {
    // An empty list has nothing invalid in it, so the answer is true. An inactive item is passed
    // over in the same way, though it stands on no shelf.
    EXPECT_TRUE(Game::AbstractSnapStuffStage::ValidateVisibleStuff({}, true));
    auto& hidden = MakeSizedItem("hidden", {0.2f, 0.2f, 0.2f});
    hidden.GetGameObject().SetActive(false);
    EXPECT_TRUE(Game::AbstractSnapStuffStage::ValidateVisibleStuff({&hidden}, true));
    EXPECT_FALSE(hidden.ShownAsInvalid());
    auto& loose = MakeSizedItem("loose", {0.2f, 0.2f, 0.2f});
    // The hidden item stays in the list, but the loose one is active and stands nowhere, so it
    // alone turns the answer to false.
    EXPECT_FALSE(Game::AbstractSnapStuffStage::ValidateVisibleStuff({&hidden, &loose}, false));
    EXPECT_FALSE(loose.ShownAsInvalid()) << "no outline unless asked";
}

TEST(SnapStageBadge, NearlyEqualSquaredDistancesCompareEqual) {
    struct Case {
        float a, b;
        bool equal;
    };
    // A gap of 0.004 counts as equal and one of 0.02 does not. The close pair is tried both ways
    // round, as the comparison must not depend on the order of its arguments.
    const Case cases[] = {{2.004f, 2.0f, true}, {2.0f, 2.004f, true}, {2.02f, 2.0f, false}, {0.0f, 0.0f, true}};
    for (const auto& c : cases) EXPECT_EQ(c.equal, Game::AbstractSnapStuffStage::BadgeDistancesCompareEqual(c.a, c.b)) << c.a << " " << c.b;
}

TEST_F(ItemsFixture, WithAValidSnappedItemTheBadgeGoesToTheNearestInvalidItemACameraSees) {
    auto& stage = GameObject::Create("stage").AddComponent<TestSnapStage>();
    auto& camera = GameObject::Create("camera").AddComponent<Platform::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    auto& floor = ShelvesTest::MakeGridShelf("floor", 8, 8);
    auto& valid = MakeSizedItem("valid", {0.2f, 0.2f, 0.2f}, {}, nullptr, {0.1f, 0, 0});
    valid.SetAlwaysValidMode(true);
    ASSERT_TRUE(valid.SnapToResult(floor.LookForSnap(ShelvesTest::CellCenter(0, 0), valid, Game::SnapSettings::LookForPredefinedSnap())));
    ASSERT_TRUE(valid.CalculateIsOnValidPlace());
    auto& far = MakeSizedItem("far", {0.2f, 0.2f, 0.2f}, {}, nullptr, {3, 0, 0});
    auto& near = MakeSizedItem("near", {0.2f, 0.2f, 0.2f}, {}, nullptr, {1, 0, 0});
    // The camera stands at z = -10 and sees the items around z = 0, so this one at z = -20 is
    // behind it.
    auto& unseen = MakeSizedItem("unseen", {0.2f, 0.2f, 0.2f}, {}, nullptr, {0, 0, -20});
    // No level: the check point is the origin.
    EXPECT_EQ(&near, stage.FindBestStuffForInvalidBadge({&valid, &far, &unseen, &near}));
    EXPECT_EQ(&far, stage.FindBestStuffForInvalidBadge({&far, &unseen}));
    // Distance cannot explain this result: with the unseen item as the sole invalid one, a null
    // answer shows that it is left out because no camera sees it.
    EXPECT_EQ(nullptr, stage.FindBestStuffForInvalidBadge({&valid, &unseen}));
}

TEST_F(ItemsFixture, AHintCandidateNeedsATargetPlaceUnderItsShelfAndTheNewestSnapComesFirst) {
    auto& stage = GameObject::Create("stage").AddComponent<TestSnapStage>();
    auto& floor = ShelvesTest::MakeGridShelf("floor", 8, 8);
    auto& onShelf = MakeSizedItem("onShelf", {0.2f, 0.2f, 0.2f});
    ASSERT_TRUE(onShelf.SnapToResult(floor.LookForSnap(ShelvesTest::CellCenter(1, 1), onShelf, Game::SnapSettings::LookForPredefinedSnap())));
    auto& base = MakeSizedItem("base", {0.5f, 0.1f, 0.5f}, [](Stuff& s) { s.GetGameObject().AddComponent<StackableStuff>(); });
    ASSERT_TRUE(base.SnapToResult(floor.LookForSnap(ShelvesTest::CellCenter(5, 5), base, Game::SnapSettings::LookForPredefinedSnap())));
    auto& onStack = MakeSizedItem("onStack", {0.2f, 0.1f, 0.2f}, [](Stuff& s) { s.GetGameObject().AddComponent<StackableStuff>(); });
    // This item stands on the base's stack and not on the floor, so it is snapped like the others
    // but its shelf is the stack.
    auto snap = base.GetExtension<StackableStuff>()->LookForSnap(base.GetTransform().Position(), onStack, onStack.SearchSnapSettings);
    ASSERT_TRUE(onStack.SnapToResult(snap));
    auto& loose = MakeSizedItem("loose", {0.2f, 0.2f, 0.2f});
    const auto candidates = stage.CollectPossibleHintStuff({&onShelf, &onStack, &loose, &base});
    for (Stuff* c : candidates) {
        EXPECT_NE(c, &onStack) << "a stack carries no target place";
        EXPECT_NE(c, &loose) << "not snapped";
        EXPECT_FALSE(c->IsOnValidPlace());
    }

    auto sorted = std::vector<Stuff*>{&onShelf, &base};
    stage.SortPossibleHints(sorted);
    // No frame runs between the two snaps, so their times may be equal. That is why the check
    // allows equality instead of asking for a strictly newer one first.
    EXPECT_GE(sorted.front()->LastSnapTime(), sorted.back()->LastSnapTime());
}

}  // namespace
