/*
 * Checks a tween that carries a vector to an end point while adding a row of equal arcs to its
 * height. The fixture holds the moving value, and the tests compare it after chosen frames: at the
 * tops and landings, at the end, and after a kill by target. Bad arguments must throw from the
 * creating call itself.
 */
#include <gtest/gtest.h>

#include "TweenSupport.h"
#include "platform/core/Errors.h"
#include "platform/math/Vector3.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;

namespace {

class JumpTweenTest : public TweenTests::TweenTest {
protected:
    Tween Jump(Vector3 end, float height, int jumps, float duration) {
        return Tweens::Jump([this] { return value; }, [this](Vector3 v) { value = v; }, end, height, jumps, duration);
    }
    Vector3 value{1, 2, 3};
};

}  // namespace

TEST_F(JumpTweenTest, InPlaceItRisesAndLandsOncePerJumpAndEndsWhereItStarted) {
    int steps = 0;
    Jump({1, 2, 3}, 0.1f, 10, 6.0f).OnUpdate([&] { ++steps; });
    // 0.3 s is the top of the first of ten 0.6 s jumps; 0.6 s is its landing.
    Step(300);
    EXPECT_NEAR(value.y, 2.1f, 1e-5f);
    EXPECT_FLOAT_EQ(value.x, 1);
    EXPECT_FLOAT_EQ(value.z, 3);
    Step(300);
    EXPECT_NEAR(value.y, 2.0f, 1e-5f);
    Step(150);  // a quarter into the second jump: 4 * 0.1 * 0.25 * 0.75
    EXPECT_NEAR(value.y, 2.075f, 1e-5f);
    // Three frames have passed, 0.75 s in all. The remaining 5.25 s take 21 frames of 250 ms,
    // which makes 24 updates; the other nine frames must add none.
    Step(250, 30);
    EXPECT_EQ(value, (Vector3{1, 2, 3}));
    EXPECT_EQ(steps, 24) << "one step a frame until the 6 s are played";
}

TEST_F(JumpTweenTest, MovesAlongTheEasedLineWithTheArcsOnTop) {
    Jump({11, 2, 3}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(250);  // top of the first of two jumps, a quarter of the way
    EXPECT_NEAR(value.x, 3.5f, 1e-5f);
    EXPECT_NEAR(value.y, 3.0f, 1e-5f);
    // At 0.75 s the second jump is at its top: x = 1 + 10 * 0.75 = 8.5, with the full height of 1
    // over the line.
    Step(250, 2);
    EXPECT_NEAR(value.x, 8.5f, 1e-5f);
    EXPECT_NEAR(value.y, 3.0f, 1e-5f);
    Step(250);
    EXPECT_EQ(value, (Vector3{11, 2, 3}));
}

TEST_F(JumpTweenTest, KilledByItsTargetItStopsWhereItIs) {
    int target = 0;
    Jump({1, 2, 3}, 0.1f, 10, 6.0f).SetTarget(&target);
    Step(300);
    EXPECT_EQ(Tweens::Kill(&target), 1);
    // Taken after the kill, so it also shows that killing does not by itself move the value later
    // on.
    const auto held = value;
    Step(300, 4);
    EXPECT_EQ(value, held);
}

TEST_F(JumpTweenTest, RefusesNoJumpsAndBadDurations) {
    EXPECT_THROW(Jump({}, 1, 0, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(Jump({}, 1, 1, -1), ArgumentOutOfRangeException);
    // The first argument is an empty getter; the setter and the numbers are valid, so only the
    // getter can be refused.
    EXPECT_THROW(Tweens::Jump({}, [](Vector3) {}, {}, 1, 1, 1), ArgumentNullException);
}
