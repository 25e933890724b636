// The scene helpers of the utility library: the centred row, the freezer keeping children still in
// the world, the per-frame follower, the animator's parameter behaviours and the event receivers.
#include "framework/scene/SceneHelpers.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/Random.h"
#include "platform/core/Errors.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

// Compares axis by axis with a small tolerance, because turning and scaling leave float rounding
// behind. The text names the step that failed, as one test calls this several times.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class SceneHelpersTest : public TestSupport::FrameLoopTest {};

TEST_F(SceneHelpersTest, TheAlignerCopiesItsTemplateIntoARowCentredOnItself) {
    GameObject& prefab = GameObject::Create("Star");
    GameObject& row = GameObject::Create("Row");
    auto& aligner = row.AddComponent<Tovik::Aligner>();
    aligner._itemPrefab = &prefab;
    aligner._multiplications = 3;
    aligner._margin = 2;
    // The fields are filled in before this frame, by whose end the copies have been made and
    // placed.
    RunFrames(1);
    ASSERT_EQ(aligner._items.size(), 3u);
    // With three items and a margin of 2, the middle one sits at 0 and its neighbours one margin
    // away: (i - 1) * 2 gives -2, 0 and 2.
    const float expected[] = {-2, 0, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* item = aligner._items[i].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetTransform().Parent(), &row.GetTransform());
        ExpectNear(item->GetTransform().LocalPosition(), {expected[i], 0, 0}, "x");
    }
    aligner._axis = {0, 1, 0};
    // Dropping a reference changes the count the row is centred on. Two items lie half a margin
    // either side of the middle, at -1 and 1, now along y. Align() can be called directly, with no
    // frame in between.
    aligner._items.pop_back();
    aligner.Align();
    ExpectNear(aligner._items[0].Get()->GetTransform().LocalPosition(), {0, -1, 0}, "two items along y");
}

// Sets up an owner at (1, 2, 3) with a child one unit further along x. The members are initialised
// before the constructor body runs, and owner is declared before child because the child is
// created from it.
class FreezerTest : public SceneHelpersTest {
protected:
    FreezerTest() {
        owner.GetTransform().SetPosition({1, 2, 3});
        child.GetTransform().SetPosition({2, 2, 3});
        child.GetTransform().SetLocalScale({1, 1, 1});
        // Added last, so that the pose the freezer remembers is the one set above. Added earlier,
        // it would take the set-up itself for a movement to make up for.
        freezer = &owner.AddComponent<Tovik::ChildrenTransformFreezer>();
    }
    GameObject& owner = GameObject::Create("Shelf");
    GameObject& child = owner.CreateChild("Vase");
    Tovik::ChildrenTransformFreezer* freezer = nullptr;
};

// The move, the turn and the scale build on each other, so each frame has to correct against the
// pose of the frame before, not against the first one.
TEST_F(FreezerTest, ChildrenKeepTheirWorldPoseAsTheObjectMovesTurnsAndScales) {
    const Vector3 position = child.GetTransform().Position();
    const Vector3 forward = child.GetTransform().Forward();
    const Vector3 size = child.GetTransform().LossyScale();
    auto& own = owner.GetTransform();
    // The owner goes from (1, 2, 3) to (5, 0, -1). For the child to stay at (2, 2, 3) in the
    // world, its local position has to change from (1, 0, 0) to (-3, 2, 4).
    own.SetPosition({5, 0, -1});
    RunFrames(1);
    ExpectNear(child.GetTransform().Position(), position, "after a move");
    own.SetRotation(Quaternion::Euler(0, 90, 0));
    RunFrames(1);
    ExpectNear(child.GetTransform().Position(), position, "after a turn");
    ExpectNear(child.GetTransform().Forward(), forward, "facing after a turn");
    // The factors differ per axis, so a correction by one common factor would fail here.
    own.SetLocalScale({2, 4, 0.5f});
    RunFrames(1);
    ExpectNear(child.GetTransform().Position(), position, "after a scale");
    ExpectNear(child.GetTransform().LossyScale(), size, "size after a scale");
    // Frames without a change must not correct again; a repeated or accumulating correction would
    // show as drift.
    RunFrames(5);
    ExpectNear(child.GetTransform().Position(), position, "still frames change nothing");
}

TEST_F(FreezerTest, AZeroScaleNowOrRememberedStopsIt) {
    auto& own = owner.GetTransform();
    // A world position cannot be turned back into a local one through a zero scale, so this frame
    // has to leave the child as it is.
    own.SetLocalScale({0, 1, 1});
    RunFrames(1);
    EXPECT_TRUE(std::isfinite(child.GetTransform().LocalPosition().x)) << "no division by the zero";
    // The zero scale was never remembered, so this one is measured from the original.
    own.SetLocalScale({1, 1, 1});
    // The scale returns and the owner moves 3 along x within the same frame. The child's local x
    // goes from 1 to -2, which keeps it at x = 2 in the world.
    own.SetPosition({4, 2, 3});
    RunFrames(1);
    ExpectNear(child.GetTransform().Position(), {2, 2, 3}, "back to a scale of 1: frozen again");

    // A freezer made on an object already flattened has a zero remembered scale.
    GameObject& flat = GameObject::Create("Flat");
    // Flattened before the freezer is added, so that the zero is the scale it starts from.
    flat.GetTransform().SetLocalScale({1, 0, 1});
    GameObject& item = flat.CreateChild("Item");
    // Given as a local position, because the parent's zero scale has no inverse to work one out
    // from a world position.
    item.GetTransform().SetLocalPosition({1, 0, 0});
    flat.AddComponent<Tovik::ChildrenTransformFreezer>();
    flat.GetTransform().SetLocalScale({1, 1, 1});
    RunFrames(1);
    const Vector3 local = item.GetTransform().LocalPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    ExpectNear(local, {1, 0, 0}, "left alone");
}

TEST_F(FreezerTest, WithKeepCollidersItsOwnCollidersAndObstaclesStayPut) {
    GameObject& box = GameObject::Create("Box");
    auto& collider = box.AddComponent<Platform::BoxCollider>();
    auto& sphere = box.AddComponent<Platform::SphereCollider>();
    auto& obstacle = box.AddComponent<Platform::NavMeshObstacle>();
    // The box starts with an offset of its own, which shows that the correction is added to the
    // centre and does not replace it.
    collider.SetCenter({0, 1, 0});
    auto& boxFreezer = box.AddComponent<Tovik::ChildrenTransformFreezer>();
    boxFreezer._keepColliders = true;
    box.CreateChild("Lid");
    // The box moves 3 along x, so each centre has to shift by -3. The collider's (0, 1, 0) becomes
    // (-3, 1, 0) and its world place stays the same.
    box.GetTransform().SetLocalPosition({3, 0, 0});
    RunFrames(1);
    ExpectNear(collider.Center(), {-3, 1, 0}, "box");
    ExpectNear(sphere.Center(), {-3, 0, 0}, "sphere");
    ExpectNear(obstacle.Center(), {-3, 0, 0}, "obstacle");
}

// In one frame the follower covers a share of the distance equal to its speed, held between 0 and
// 1. Over a distance of 10, a speed of 0.5 gives 5, 1.5 counts as 1 and arrives at 10, and -1
// counts as 0 and stays.
TEST_F(SceneHelpersTest, TheFollowerMovesAFractionOfTheWayClampedToOne) {
    GameObject& target = GameObject::Create("Target");
    target.GetTransform().SetPosition({10, 0, 0});
    struct Case {
        float speed;
        float x;
    };
    for (const Case& c : {Case{1.5f, 10}, Case{-1, 0}, Case{0.5f, 5}}) {
        SCOPED_TRACE(c.speed);
        // Each case needs a new object at the origin; a reused one would start from where the last
        // case left it.
        GameObject& object = GameObject::Create("Follower");
        auto& follower = object.AddComponent<Tovik::PositionFollower>();
        follower.SetTarget(&target.GetTransform());
        follower.SetSpeed(c.speed);
        RunFrames(1);
        EXPECT_FLOAT_EQ(object.GetTransform().Position().x, c.x);
        Platform::Object::DestroyImmediate(&object);
    }
    // Without a target the frame must pass without an error and leave the object where it is.
    GameObject& alone = GameObject::Create("Alone");
    alone.AddComponent<Tovik::PositionFollower>();
    RunFrames(1);
    EXPECT_EQ(alone.GetTransform().Position(), Vector3());
}

class AnimatorBehavioursTest : public SceneHelpersTest {
protected:
    Platform::Animator& animator = GameObject::Create("Customer").AddComponent<Platform::Animator>();
};

TEST_F(AnimatorBehavioursTest, TheRandomizerSetsTheSelectorOfTheFirstMatchingConditionOnly) {
    animator.AddState("Idle", 1.0f);
    auto randomizer = std::make_shared<Tovik::AnimatorRandomizer>();
    // Entries are tried in order and the search ends at the first that applies. While Sad is false
    // the first is passed over and the second takes the visit, writing a number from 0 to 3 for
    // its count of 4. The third is never reached.
    randomizer->_conditions = {{"Sad", "SadVariant", 3}, {"", "Variant", 4}, {"", "Never", 5}};
    animator.AddStateBehaviour("Idle", randomizer);
    // -1 lies outside what the randomizer writes, so it shows whether the parameter was touched.
    animator.SetInteger("Never", -1);
    // A fixed seed makes the thirty draws the same on each run.
    Tovik::Random::InitState(7);
    for (int visit = 0; visit < 30; ++visit) {
        animator.Play("Idle");
        EXPECT_GE(animator.GetInteger("Variant"), 0);
        EXPECT_LT(animator.GetInteger("Variant"), 4);
    }
    EXPECT_EQ(animator.GetInteger("SadVariant"), 0) << "its bool is false";
    EXPECT_EQ(animator.GetInteger("Never"), -1) << "later conditions are ignored";

    // Now the first entry applies and ends the search, so the -1 put into Variant has to survive
    // the visit.
    animator.SetBool("Sad", true);
    animator.SetInteger("Variant", -1);
    animator.Play("Idle");
    EXPECT_EQ(animator.GetInteger("Variant"), -1);
}

TEST_F(AnimatorBehavioursTest, TheResetterClearsItsParameterOfEachType) {
    using Type = Tovik::AnimatorParameterResetter::ParameterType;
    animator.AddState("Land", 0.5f);
    for (Type type : {Type::Bool, Type::Int, Type::Float}) {
        auto resetter = std::make_shared<Tovik::AnimatorParameterResetter>();
        resetter->_type = type;
        // Builds P0, P1 and P2 from the numbers of the enumerators. The calls below depend on Bool
        // being 0, Int 1 and Float 2; reordering the enum would break them.
        resetter->_parameter = "P" + std::to_string(static_cast<int>(type));
        animator.AddStateBehaviour("Land", resetter);
    }
    animator.SetBool("P0", true);
    animator.SetInteger("P1", 4);
    animator.SetFloat("P2", 2.5f);
    animator.Play("Land");
    EXPECT_FALSE(animator.GetBool("P0"));
    EXPECT_EQ(animator.GetInteger("P1"), 0);
    EXPECT_EQ(animator.GetFloat("P2"), 0.0f);

    auto odd = std::make_shared<Tovik::AnimatorParameterResetter>();
    // No enumerator has the value 7. The error comes when the state is entered, not when the
    // behaviour is attached.
    odd->_type = static_cast<Type>(7);
    animator.AddState("Odd", 1.0f);
    animator.AddStateBehaviour("Odd", odd);
    EXPECT_THROW(animator.Play("Odd"), Platform::ArgumentOutOfRangeException);
}

TEST_F(AnimatorBehavioursTest, ReceiversAnswerTheClipEventsOfTheirName) {
    GameObject& object = animator.GetGameObject();
    auto& invoker = object.AddComponent<Tovik::AnimationEventInvoker>();
    auto& particles = GameObject::Create("Sparks").AddComponent<Platform::ParticleSystem>();
    // Stopped and cleared first, so that a system already playing cannot pass for one started by
    // the clip event.
    particles.Stop(true, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    auto& particleInvoker = object.AddComponent<Tovik::AnimationEventParticleSystemInvoker>();
    particleInvoker._particleSystem = &particles;
    int invoked = 0;
    auto listening = invoker.AnimationEventInvoked.Subscribe([&] { ++invoked; });
    animator.AddState("Wave", 1.0f);
    animator.AddClipEvent("Wave", 0.25f, "InvokeEvent");
    animator.AddClipEvent("Wave", 0.5f, "InvokeParticleSystem");
    animator.AddClipEvent("Wave", 0.75f, "Other");
    animator.Play("Wave");
    // Passes the event at 0.25 and stops short of the one at 0.5.
    animator.Advance(0.3f);
    EXPECT_EQ(invoked, 1);
    EXPECT_FALSE(particles.IsPlaying());
    // The time is now 0.9: the events at 0.5 and 0.75 have gone by, and the clip of length 1 has
    // not ended. The event called Other matches neither receiver, so the count stays at 1.
    animator.Advance(0.6f);
    EXPECT_EQ(invoked, 1);
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(SceneHelpersTest, TheAreaPicksPointsOfItsBoxAndTheGizmoLeavesARunningGame) {
    GameObject& object = GameObject::Create("Spawn");
    object.GetTransform().SetPosition({10, 0, 0});
    // Inactive while the component is added and its box filled in, so the area first becomes
    // active with its values in place.
    object.SetActive(false);
    auto& area = object.AddComponent<Tovik::Area>();
    area._center = {0, 1, 0};
    area._size = {2, 2, 4};
    object.SetActive(true);
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = area.GetGlobalPosition();
        // The centre (0, 1, 0) moves with the object to (10, 1, 0), and half the size is (1, 1,
        // 2). That gives x from 9 to 11, y from 0 to 2 and z from -2 to 2. The local point below
        // has the same box without the object's 10.
        EXPECT_TRUE(p.x >= 9 && p.x <= 11 && p.y >= 0 && p.y <= 2 && p.z >= -2 && p.z <= 2);
        const Vector3 l = area.GetLocalPosition();
        EXPECT_TRUE(l.x >= -1 && l.x <= 1 && l.y >= 0 && l.y <= 2 && l.z >= -2 && l.z <= 2);
    }
    auto& gizmo = object.AddComponent<Tovik::SphereGizmo>();
    // The handle answers null once the component is gone. The plain reference must not be used
    // after the frame.
    Platform::ObjectRef<Tovik::SphereGizmo> handle(&gizmo);
    RunFrames(1);
    EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
