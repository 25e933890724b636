// The shared interface animations, the build-up shake and the ease conversions, on exact engine ticks.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/TweenShake.h"

namespace {

using Platform::Vector3;
using Wendax::UI::TweenPresets;

class TweenPresetsTest : public TestSupport::FrameLoopTest {
protected:
    Platform::Transform& MakeTransform() { return Platform::GameObject::Create("Element").GetTransform(); }
    /// Seconds of unscaled time; the interface's tweens ignore the time scale.
    static void Tick(double seconds) {
        Platform::Tweening::TweenEngine::Instance().Tick(0.0f, static_cast<float>(seconds));
    }
    static float ZAngle(const Platform::Transform& t) {
        // Euler angles run from 0 to 360 here, so a swing of -5 degrees reads as 355; 355 - 360
        // gives the signed -5 that the tables list.
        float z = t.EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

/// A control whose alpha is a plain number.
class Control : public Wendax::UI::IWenUi {
public:
    // Keeps a reference, so the transform must outlive the control.
    explicit Control(Platform::Transform& t) : _transform(t) {}
    float alpha() const override { return _alpha; }
    void set_alpha(float value) override { _alpha = value; }
    Platform::Transform& transform() override { return _transform; }

private:
    Platform::Transform& _transform;
    float _alpha = 1;
};

TEST_F(TweenPresetsTest, ShakeLoopsBuildUpWhileTheirStepsSlowDown) {
    auto& t = MakeTransform();
    auto sequence = TweenPresets::DOShakeLoops(t, 10, 0.1f, 0.3f, 2, 0.5f);
    EXPECT_NEAR(sequence.Duration(), 1.95f, 1e-4f);
    // Step i lasts 0.2 + 0.0125 * i seconds, and the eight add up to the 1.95 s checked above:
    // 0.875 for the first loop and 1.075 for the second.
    const float steps[] = {0.2f, 0.2125f, 0.225f, 0.2375f, 0.25f, 0.2625f, 0.275f, 0.2875f};
    // A loop is four steps: out to one side, back to zero, out to the other side, back to zero.
    // The first loop swings to half of the 10 degrees, the second to three quarters.
    const float angles[] = {5, 0, -5, 0, 7.5f, 0, -7.5f, 0};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Each tick lasts exactly one step, so the angle is read at the step's end, where the
        // easing in between does not matter.
        Tick(steps[i]);
        EXPECT_NEAR(ZAngle(t), angles[i], 0.05f);
    }
    // Float steps can add up to slightly less than the whole duration; this sliver takes the
    // sequence past its end.
    Tick(1e-4);
    EXPECT_FALSE(sequence.IsActive()) << "it plays once";
    EXPECT_FALSE(TweenPresets::DOBounceLoops(t, 1, 0.1f, 0.2f, 0).Duration() > 0) << "no loops, empty";
}

TEST_F(TweenPresetsTest, BounceInfinitePulsesAbsoluteScalesForEver) {
    auto& t = MakeTransform();
    // A start scale of 3 tells absolute from relative pulses: a relative one would reach 3.09 at
    // the first tick, not 1.03.
    t.SetLocalScale({3, 3, 3});
    TweenPresets::DOBounceInfinite(t, 0.03f, 0.18f);
    // Four ticks make a full round, up, back, down, back; the fifth value shows the round starting
    // again.
    const float scales[] = {1.03f, 1, 0.97f, 1, 1.03f};
    for (float expected : scales) {
        Tick(0.18);
        EXPECT_NEAR(t.LocalScale().x, expected, 1e-4f);
    }
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(&t));
    // Kill returns how many tweens it ended on the target. This one has no end of its own, so it
    // has to be killed.
    EXPECT_EQ(Platform::Tweening::Tweens::Kill(&t), 1);
}

TEST_F(TweenPresetsTest, FlyToBendsThroughItsControlPointAndLandsOnTheEnd) {
    // The middle of the chord is (1, 0) and the point lies 0.2 to its side, with the sign argument
    // choosing which side. The z stays at the start's 5 rather than the halfway 2.5.
    EXPECT_EQ(TweenPresets::FlyToControlPoint({0, 0, 5}, {2, 0, 0}, 1, 0.2f), Vector3(1, 0.2f, 5));
    EXPECT_EQ(TweenPresets::FlyToControlPoint({0, 0, 5}, {2, 0, 0}, -1, 0.2f), Vector3(1, -0.2f, 5));
    EXPECT_EQ(TweenPresets::FlyToControlPoint({1, 1, 0}, {1, 1, 0}, 1, 0.2f), Vector3(1, 1, 0)) << "no chord, no bend";
    auto& t = MakeTransform();
    t.SetPosition({0, 0, 5});
    auto fly = TweenPresets::DOFlyTo(t, {2, 0, 0}, 1, 1, 0.2f);
    // With a linear ease half the time is half the path, so the next check can compare against the
    // control point itself.
    fly.SetEase(Platform::Tweening::Ease::Linear);
    Tick(0.5);
    // The path goes through the control point. A quadratic Bezier would merely be drawn towards it
    // and pass at y = 0.1.
    EXPECT_NEAR(Vector3::Distance(t.Position(), {1, 0.2f, 5}), 0, 1e-4f);
    Tick(0.5);
    EXPECT_EQ(t.Position(), Vector3(2, 0, 0));
}

TEST_F(TweenPresetsTest, ShowAndHideMoveAndFadeTogetherAndHidePutsThePositionBack) {
    auto& t = MakeTransform();
    t.SetLocalPosition({10, 0, 0});
    Control control(t);
    TweenPresets::DOShow(control, {0, -50, 0}, 0.5f);
    // DOShow applies the offset and the zero alpha in the call itself, before any tick, so the
    // element is not seen at its final place first.
    EXPECT_EQ(t.LocalPosition(), Vector3(10, -50, 0));
    EXPECT_EQ(control.alpha(), 0);
    Tick(0.25);
    EXPECT_NEAR(t.LocalPosition().y, -25, 1e-3f) << "linear by default";
    EXPECT_NEAR(control.alpha(), 0.5f, 1e-4f);
    Tick(0.25);
    EXPECT_EQ(t.LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(control.alpha(), 1);

    auto& group = Platform::GameObject::Create("Group").AddComponent<Platform::CanvasGroup>();
    group.GetTransform().SetLocalPosition({0, 5, 0});
    TweenPresets::DOHide(group, {0, 100, 0}, 0.3f);
    Tick(0.15);
    // The hide moves from y = 5 towards 5 + 100, so half the time gives 5 + 50 = 55.
    EXPECT_NEAR(group.GetTransform().LocalPosition().y, 55, 1e-3f);
    Tick(0.15);
    // On completion the offset is undone while alpha stays 0: the element is invisible but back at
    // its own place.
    EXPECT_EQ(group.GetTransform().LocalPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(group.Alpha(), 0);

    // A killed hide leaves the element where it was.
    TweenPresets::DOHide(group, {0, 100, 0}, 0.3f);
    Tick(0.15);
    // The hide is registered under the group itself, so the group and not its transform is the key
    // for killing it. The bounce and shake presets above are given a transform, and the bounce is
    // found under that.
    Platform::Tweening::Tweens::Kill(&group);
    EXPECT_NEAR(group.GetTransform().LocalPosition().y, 55, 1e-3f);
}

TEST_F(TweenPresetsTest, ScalePresetsEndWhereTheyPromise) {
    auto& image = Platform::GameObject::Create("Image").AddComponent<Platform::Image>();
    auto& t = image.GetTransform();
    t.SetLocalScale({2, 2, 2});
    TweenPresets::DOShowBounce(image, 0.4f);
    // The small start scale is set in the call, so the scale of 2 must have been remembered before
    // it was overwritten.
    EXPECT_EQ(t.LocalScale(), Vector3(0.1f, 0.1f, 0.1f));
    Tick(0.2);
    // Half the time is the peak, 2 * 1.1 = 2.2; the second half settles back to 2.
    EXPECT_NEAR(t.LocalScale().x, 2.2f, 1e-4f) << "1.1 times the scale before";
    Tick(0.2);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(image.GetColor().a, 1);

    TweenPresets::DOShade(image, 0.2f);
    Tick(0.2);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2)) << "the scale it had";
    EXPECT_EQ(image.GetColor().a, 0);

    // A small and a large peak must both end at the same scale and alpha. Scale and colour are
    // reset in each round, because the round before leaves them at 0.1 and transparent.
    for (float maxScale : {1.1f, 3.0f}) {
        t.SetLocalScale(Vector3::one);
        image.SetColor(Platform::Color::white);
        TweenPresets::DOHideBounce(image, 0.2f, maxScale);
        Tick(0.2);
        EXPECT_EQ(t.LocalScale(), Vector3(0.1f, 0.1f, 0.1f));
        EXPECT_EQ(image.GetColor().a, 0);
    }

    // Unlike DOShowBounce, the drop ends at scale one whatever the scale was, which a start of 5
    // makes visible. The image is still transparent from the hide before, so the alpha of 1 below
    // comes from this preset.
    t.SetLocalScale({5, 5, 5});
    TweenPresets::DOShowDrop(image, 0.2f);
    Tick(0.2);
    EXPECT_EQ(t.LocalScale(), Vector3::one);
    EXPECT_EQ(image.GetColor().a, 1);
    EXPECT_EQ(image.GetColor().r, 1) << "colour kept";
}

TEST_F(TweenPresetsTest, TryKillClearsAHeldTweenAndRefusesAnEmptyOne) {
    auto& t = MakeTransform();
    std::optional<Platform::Tweening::Tween> held;
    EXPECT_FALSE(TweenPresets::TryKill(held));
    held = TweenPresets::DOBounceSimple(t, 1.2f, 1.0f, 0.4f);
    // TryKill takes the optional by reference and empties it after the kill, so a second call
    // would be refused like the first one above.
    EXPECT_TRUE(TweenPresets::TryKill(held));
    EXPECT_FALSE(held.has_value());
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&t));
}

TEST_F(TweenPresetsTest, BuildUpShakeGrowsItsSwingsAndEndsAtTheStart) {
    auto& t = MakeTransform();
    t.SetLocalPosition({3, 4, 0});
    auto shake = Wendax::UI::TweenShake::DOBuildUpShakePosition(t, 1, 2);
    ASSERT_TRUE(shake.IsActive());
    // Ten steps of 2(i+1)/110 s; swing i is (i+1)/10 of the strength away from the start.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The weights 1 to 10 add up to 55, so the ten steps last 2 * 55 / 110 = 1 s, the duration
        // asked for. The first takes about 0.018 s and the last about 0.18 s.
        Tick(2.0 * (i + 1) / 110.0);
        // The distance is compared and not the position, so the test does not depend on the
        // direction of a swing.
        EXPECT_NEAR(Vector3::Distance(t.LocalPosition(), {3, 4, 0}), 0.2f * (i + 1), 1e-3f);
    }
    // The tenth step is the way home, which is why the loop covers nine and the end is compared
    // exactly.
    Tick(20.0 / 110.0);
    EXPECT_EQ(t.LocalPosition(), Vector3(3, 4, 0));

    Platform::ConsoleCapture capture;
    // A zero duration yields a handle that is not active, together with one console message,
    // instead of a shake.
    EXPECT_FALSE(Wendax::UI::TweenShake::DOBuildUpShakePosition(t, 0).IsActive());
    EXPECT_EQ(capture.Count("DOShakePosition: duration can't be 0, returning NULL without creating a tween"), 1u);
}

TEST(EaseConverters, KeepFamilyAndDirectionBothWays) {
    using Kit = Wendax::UI::EasingFunction::Ease;
    using Library = Platform::Tweening::Ease;
    using Wendax::UI::EaseConverters;
    EXPECT_EQ(EaseConverters::ToTweenEasing(Kit::EaseInOutElastic), Library::InOutElastic);
    EXPECT_EQ(EaseConverters::ToTweenEasing(Kit::EaseOutBounce), Library::OutBounce);
    EXPECT_EQ(EaseConverters::ToTweenEasing(Kit::Spring), std::nullopt);
    EXPECT_EQ(EaseConverters::ToTweenEasing(static_cast<Kit>(40)), std::nullopt);
    // No library ease falls back to Linear. Spring therefore cannot survive the round trip, and
    // the loop below skips it.
    EXPECT_EQ(EaseConverters::ToEasingFunction(std::nullopt), Kit::Linear);
    // Values 0 to 31 are converted to the library's ease and back, and each must return unchanged;
    // 40 above lies outside that range.
    for (int i = 0; i < 32; ++i) {
        const auto kit = static_cast<Kit>(i);
        if (kit == Kit::Spring) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(EaseConverters::ToEasingFunction(EaseConverters::ToTweenEasing(kit)), kit);
    }
}

}  // namespace
