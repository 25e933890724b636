// The kit's scene helpers: the quad of a UI rectangle, the turn on demand, the state listener's
// delays and the spiral follower without a target.
#include "ui/kit/SceneHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

class KitSceneHelpersTest : public TestSupport::FrameLoopTest {};

TEST_F(KitSceneHelpersTest, TheMeshQuadSpansItsRectangleAboutTheOrigin) {
    GameObject& object = GameObject::Create("Shine");
    object.AddComponent<Platform::RectTransform>().SetSizeDelta({200, 100});
    auto& filter = object.AddComponent<Platform::MeshFilter>();
    auto& quad = object.AddComponent<Wendax::UI::RectTransformMeshQuad>();
    // The component builds its first mesh by itself, and the frame gives it the chance to do so.
    RunFrames(1);
    ASSERT_NE(filter.SharedMesh(), nullptr);
    const auto& mesh = *filter.SharedMesh();
    // Half the size on each side of the origin, 200 by 100 giving 100 and 50, starting at the
    // lower left and going clockwise. Both triangles share the diagonal from corner 0 to corner 2,
    // and the UVs follow the same corner order.
    EXPECT_EQ(mesh.Vertices(), (std::vector<Vector3>{{-100, -50, 0}, {-100, 50, 0}, {100, 50, 0}, {100, -50, 0}}));
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.Uv(), (std::vector<Platform::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(mesh.Colors(), std::vector<Platform::Color>(4, Platform::Color::white));
    object.GetComponent<Platform::RectTransform>()->SetSizeDelta({10, 20});
    quad.UpdateMesh();
    EXPECT_EQ(filter.SharedMesh().get(), &mesh) << "one mesh, rebuilt";
    // Corner 2 is the upper right one, so a 10 by 20 rectangle puts it at half of each.
    EXPECT_EQ(mesh.Vertices()[2], Vector3(5, 10, 0));
    Platform::Object::Destroy(&quad);
    // Destruction gets a frame to take effect, after which the filter must no longer point at the
    // component's mesh.
    RunFrames(1);
    EXPECT_EQ(filter.SharedMesh(), nullptr);
}

TEST_F(KitSceneHelpersTest, TheRotatorTurnsOnceAtATimeAndRestoresItsDefault) {
    GameObject& object = GameObject::Create("Gear");
    // A tilted start makes the restored pose differ from the identity, so resetting to no rotation
    // at all would fail.
    object.GetTransform().SetLocalRotation(Quaternion::Euler(10, 0, 0));
    const Quaternion start = object.GetTransform().LocalRotation();
    auto& rotator = object.AddComponent<Wendax::UI::Rotator3D>();
    rotator._angularSpeed = 90;
    rotator.StartRotation();
    // The second call must not add another routine, since two would turn the object at twice the
    // speed.
    rotator.StartRotation();
    EXPECT_EQ(rotator.RoutineCount(), 1u);
    Advance(500);
    Advance(500);
    const float turned = Quaternion::Angle(start, object.GetTransform().LocalRotation());
    EXPECT_GT(turned, 1.0f);
    // One second at 90 degrees per second can turn it by 90 at most, and the half degree is
    // rounding room. The lower bound is loose, so the test does not depend on when within the
    // first step the turning begins.
    EXPECT_LE(turned, 90.5f);
    rotator.StopRotation(true);
    EXPECT_FALSE(rotator.IsRotating());
    EXPECT_LT(Quaternion::Angle(start, object.GetTransform().LocalRotation()), 0.01f);
    rotator.StopRotation(true);  // nothing runs: nothing happens
}

// Records how often and when the base class decides to send. The timing logic all stays in the
// base, and a sentAt of -1 means nothing was sent yet.
class Notifier : public Wendax::UI::AnimationStateEventSender {
public:
    int sent = 0;
    float sentAt = -1;

protected:
    void Send() override {
        ++sent;
        sentAt = static_cast<float>(Platform::FrameLoop::Instance().Time());
    }
};

TEST_F(KitSceneHelpersTest, TheStateSenderWaitsItsDelayOnceACountedBackOneFromTheEnd) {
    struct Case {
        const char* name;
        float delay;
        float sendAfter;
    };
    // A negative delay counts back from the end of the state, 2 - 0.5 = 1.5. One longer than the
    // state is cut to its length, 5 becoming 2, and zero sends on entry.
    for (const Case& c : {Case{"-0.5 on 2 s", -0.5f, 1.5f}, Case{"5 on 2 s", 5.0f, 2.0f}, Case{"0", 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        auto& animator = GameObject::Create("Character").AddComponent<Platform::Animator>();
        animator.AddState("Wave", 2.0f);
        auto notifier = std::make_shared<Notifier>();
        notifier->_mode = Wendax::UI::AnimationStateEventSender::Mode::AfterDelay;
        notifier->_delay = c.delay;
        animator.AddStateBehaviour("Wave", notifier);
        // All cases share one running clock, so each send is measured from its own start.
        const float start = static_cast<float>(Loop().Time());
        animator.Play("Wave");
        // Steps of 1/8 s add up exactly.
        for (int frame = 0; frame < 40; ++frame) Advance(125);
        // Forty steps make five seconds, well past the two-second state, so a send repeated later
        // would be counted too.
        EXPECT_EQ(notifier->sent, 1) << "once per visit";
        EXPECT_NEAR(notifier->sentAt - start, c.sendAfter, 1e-3f);
    }
}

TEST_F(KitSceneHelpersTest, OnExitSendsOncePerVisitAndNotFromInsideASubStateMachine) {
    auto& animator = GameObject::Create("Character").AddComponent<Platform::Animator>();
    animator.AddState("Idle", 1.0f);
    animator.AddState("Wave", 1.0f);
    // The last argument places this state inside a sub-state machine named Sit, while the other
    // two stay at the top level.
    animator.AddState("SitDown", 1.0f, "Sit");
    auto notifier = std::make_shared<Notifier>();
    notifier->_mode = Wendax::UI::AnimationStateEventSender::Mode::OnExit;
    animator.AddStateBehaviour("Wave", notifier);
    animator.AddStateBehaviour("SitDown", notifier);
    animator.Play("Wave");
    // Leaving Wave reports at once: no frame runs between Play and the check.
    animator.Play("Idle");
    EXPECT_EQ(notifier->sent, 1);
    animator.Play("SitDown");
    // Called by hand while the animator is still in SitDown, this is an exit that has not left the
    // sub-state machine and must not count as the end of the visit.
    notifier->OnStateExit(animator, animator.GetCurrentAnimatorStateInfo(0), 0);
    EXPECT_EQ(notifier->sent, 1) << "inside the sub-state machine";
    animator.Play("Idle");
    EXPECT_EQ(notifier->sent, 2) << "on leaving it";
}

TEST_F(KitSceneHelpersTest, ASpiralFollowerWithoutATargetStaysPut) {
    GameObject& object = GameObject::Create("Bee");
    object.GetTransform().SetPosition({1, 2, 3});
    object.AddComponent<Wendax::UI::SpiralFollower>();
    for (int i = 0; i < 5; ++i) Advance(100);
    EXPECT_EQ(object.GetTransform().Position(), Vector3(1, 2, 3));
}

TEST_F(KitSceneHelpersTest, TheSparkableSlidesFromItsStartToItsEndAndCallsBack) {
    GameObject& object = GameObject::Create("Shine");
    // The object stays inactive while the fields are filled in, so that waking it finds the start
    // position already set.
    object.SetActive(false);
    auto& sparkable = object.AddComponent<Wendax::UI::Sparkable>();
    sparkable._from = -50;
    sparkable._to = 50;
    sparkable._duration = 0.5f;
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().LocalPosition().x, -50) << "placed at its start when created";
    int done = 0;
    sparkable.Sparkle([&] { ++done; });
    // Halfway through the half second, only a place strictly between the ends is required, so the
    // easing may change without breaking this.
    Advance(250);
    EXPECT_GT(object.GetTransform().LocalPosition().x, -50);
    EXPECT_LT(object.GetTransform().LocalPosition().x, 50);
    // The total of 550 ms passes the end, where the position must be exactly the target and the
    // callback must have run once.
    Advance(300);
    EXPECT_EQ(object.GetTransform().LocalPosition().x, 50);
    EXPECT_EQ(done, 1);
    sparkable.SimulatePlay();
    EXPECT_EQ(object.GetTransform().LocalPosition().x, -50);
    object.GetTransform().SetLocalPosition({20, 0, 0});
    // Stores the current x as the new end, which lets a position set by hand become the target.
    sparkable.SaveToPosition();
    EXPECT_EQ(sparkable._to, 20);
}

TEST_F(KitSceneHelpersTest, TheFloaterDriftsWithinItsRadiusAndStopsWhenDisabled) {
    GameObject& object = GameObject::Create("Badge");
    object.SetActive(false);
    auto& floater = object.AddComponent<Wendax::UI::UiFloater>();
    floater._radius = 7;
    floater._time = 0.5f;
    object.SetActive(true);
    bool moved = false;
    // Thirty steps of 50 ms cover three times the drift time of 0.5 s, and the limit is checked at
    // every step, for each axis by itself.
    for (int i = 0; i < 30; ++i) {
        Advance(50);
        const auto p = object.GetTransform().LocalPosition();
        EXPECT_LE(std::abs(p.x), 7.001f);
        EXPECT_LE(std::abs(p.y), 7.001f);
        // Gathered over all steps because a single one may find the badge at the centre.
        moved = moved || p.x != 0 || p.y != 0;
    }
    EXPECT_TRUE(moved);
    object.SetActive(false);
    const auto stopped = object.GetTransform().LocalPosition();
    object.SetActive(true);
    // Switching on and straight off again must not leave a drift running. The 500 ms that follow
    // would show one.
    object.SetActive(false);
    Advance(500);
    EXPECT_EQ(object.GetTransform().LocalPosition(), stopped);
}

}  // namespace
