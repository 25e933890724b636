#include "platform/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "TweenSupport.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;

namespace {

TEST(AnimationCurve, FollowsTheHermiteCurveBetweenKeysAndHoldsTheEndsOutside) {
    // Slopes 0 and 2 over a span of 2, values worked out by hand from the Hermite basis.
    const AnimationCurve curve({{1, 1, 0, 0}, {3, 5, 2, 2}});
    struct Case {
        const char* name;
        float time;
        float expected;
    } cases[] = {
        {"before the first key", -4, 1},
        {"on the first key", 1, 1},
        // s = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125 -> 0.5 + 0 + 2.5 - 0.125 * 2 * 2.
        {"half way", 2, 2.5f},
        // s = 0.25: h00 = 0.84375, h01 = 0.15625, h11 = -0.046875 -> 0.84375 + 0.78125 - 0.1875.
        {"a quarter", 1.5f, 1.4375f},
        {"on the last key", 3, 5},
        {"after the last key", 10, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected);
    }
}

TEST(AnimationCurve, KeysSortThemselvesAndStepsHoldTheEarlierValue) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(0.5f), 0);  // no keys
    const Keyframe late{1, 10, 0, 0}, early{0, 0, 0, 0}, again{1, 99, 0, 0};
    EXPECT_EQ(curve.AddKey(late), 0);
    EXPECT_EQ(curve.AddKey(early), 0);
    EXPECT_EQ(curve.AddKey(again), -1);  // a key of that time is there
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);  // flat ends: a smooth step, half way at the middle
    EXPECT_LT(curve.Evaluate(0.25f), 2.5f);

    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0, 2, 0, inf}, {1, 7, 0, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 2);
    EXPECT_EQ(stepped.Evaluate(1), 7);

    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.3f), 3);
}

class CurveEase : public TweenTests::TweenTest {
protected:
    float value = 0;
    Tween To(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(CurveEase, IsStretchedOverTheTweenAndItsValuesAreTakenAsTheyAre) {
    // A hop: up to the end value half way, back at the start at the end; keys on 0..2.
    To(10, 1).SetEase(AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}));
    Step(250);
    EXPECT_FLOAT_EQ(value, 5);  // curve time 0.5: the smooth step's middle
    Step(250);
    EXPECT_FLOAT_EQ(value, 10);
    Step(250, 2);
    EXPECT_FLOAT_EQ(value, 0);  // completed where the curve ends, not at the end value
}

TEST_F(CurveEase, ASequenceEasedByACurveMovesItsItemsByIt) {
    float inner = 0;
    auto sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::To<float>([&] { return inner; }, [&](float v) { inner = v; }, 1, 1).SetEase(Ease::Linear));
    sequence.SetEase(AnimationCurve::Linear(0, 0, 1, 0.5f));  // plays only the first half, at half speed
    Step(250, 2);
    EXPECT_FLOAT_EQ(inner, 0.25f);
    Step(250, 2);
    EXPECT_FLOAT_EQ(inner, 0.5f);
    // A plain ease set afterwards replaces the curve.
    value = 0;
    To(4, 1).SetEase(AnimationCurve::Constant(0, 1, 1)).SetEase(Ease::Linear);
    Step(250);
    EXPECT_FLOAT_EQ(value, 1);
}

}  // namespace
