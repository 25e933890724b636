/*
 * Checks the rotation shake on two levels. The plain tests call the offset generator directly and
 * look at the list it returns for a strength, vibrato, randomness, fade, duration and seed. The
 * fixture tests run a whole shake through the frame loop, with the getter and setter bound to the
 * fixture's own rotation, and measure how far that rotation has turned from its start. Those tests
 * must advance time with Step, as the rotation changes only while frames run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenSupport.h"
#include "platform/core/Errors.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;

namespace {

// Holds the rotation being shaken; the tween reaches it through lambdas that capture the fixture,
// so a shake must not be stepped after the fixture is gone.
class ShakeTweenTest : public TweenTests::TweenTest {
protected:
    Tween Shake(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
        return Tweens::ShakeRotation([this] { return rotation; }, [this](Quaternion q) { rotation = q; }, duration,
                                     {strength, strength, strength}, vibrato, randomness, fadeOut);
    }
    /// Degrees between the rotation and where it started.
    float AngleFromStart() const { return Quaternion::Angle(start, rotation); }
    Quaternion start = Quaternion::Euler(0, 90, 0);
    // Must stay declared after the start value, because members are initialised in declaration
    // order and this one copies it.
    Quaternion rotation = start;
};

// Strength limits each axis on its own, so the bound is checked against the largest component and
// not the length: (3, -8, 1) gives 8.
float Largest(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

}  // namespace

// The count is vibrato times duration, but at least two: 20 * 0.5 gives 10, while 1 * 0.5 and 0 *
// 1.0 are both raised to 2. The last offset is zero, which brings the shake back to its start.
TEST(ShakeTweenOffsets, CountFollowsTheVibratoAndTheLastOneIsRest) {
    const struct {
        const char* name;
        int vibrato;
        double duration;
        std::size_t count;
    } cases[] = {{"20 a second for half a second", 20, 0.5, 10}, {"too few for a swing", 1, 0.5, 2}, {"none", 0, 1.0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offsets = ShakeTween::Offsets({10, 10, 10}, c.vibrato, 90, true, c.duration, 7);
        ASSERT_EQ(offsets.size(), c.count);
        EXPECT_EQ(offsets.back(), Vector3::zero);
    }
}

TEST(ShakeTweenOffsets, FadingOutShrinksThemWithinTheStrength) {
    const auto offsets = ShakeTween::Offsets({10, 10, 10}, 20, 90, true, 0.5, 3);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(i);
        // The limit falls in a straight line from full strength to zero: with 10 offsets it is 10
        // at index 0, about 1.11 at index 8 and 0 at index 9.
        const float bound = 10.0f * (1.0f - static_cast<float>(i) / static_cast<float>(offsets.size() - 1));
        EXPECT_LE(Largest(offsets[i]), bound + 1e-4f);
    }
    EXPECT_GT(Largest(offsets.front()), 1.0f) << "the first swing is a real one";
    const auto steady = ShakeTween::Offsets({10, 10, 10}, 20, 90, false, 0.5, 3);
    // Compares the offsets before the last, since the last one is rest with or without fading.
    EXPECT_GT(Largest(steady[steady.size() - 2]), Largest(offsets[offsets.size() - 2])) << "without fading the last swing stays wide";
}

TEST(ShakeTweenOffsets, NoRandomnessSwingsStraightBack) {
    const auto offsets = ShakeTween::Offsets({10, 10, 10}, 10, 0, false, 1.0, 5);
    // Stops before the final offset, which is zero and so not the mirror of the swing before it.
    for (std::size_t i = 1; i + 1 < offsets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offsets[i], offsets[i - 1] * -1.0f);
    }
}

TEST(ShakeTweenOffsets, TheSameSeedGivesTheSameShake) {
    EXPECT_EQ(ShakeTween::Offsets({10, 10, 10}, 20, 90, true, 0.5, 11), ShakeTween::Offsets({10, 10, 10}, 20, 90, true, 0.5, 11));
    // The first offset is compared because the last would be zero for either seed.
    EXPECT_NE(ShakeTween::Offsets({10, 10, 10}, 20, 90, true, 0.5, 11)[0], ShakeTween::Offsets({10, 10, 10}, 20, 90, true, 0.5, 12)[0]);
}

TEST_F(ShakeTweenTest, ItMovesAboutTheStartAndRestsThereAtTheEnd) {
    bool done = false;
    Shake(0.5f, 10, 20, 90, true).OnComplete([&] { done = true; });
    Step(50);
    EXPECT_GT(AngleFromStart(), 0.5f);
    // Each axis may turn by up to 10 degrees, so the combined angle is bounded by the diagonal, 10
    // * sqrt(3), about 17.3.
    EXPECT_LT(AngleFromStart(), 10.0f * std::sqrt(3.0f) + 0.1f);
    // Reaches 250 ms, half of the shake; the six frames after it reach 550 ms, past the end at 500
    // ms.
    Step(50, 4);
    EXPECT_FALSE(done);
    Step(50, 6);
    EXPECT_TRUE(done);
    EXPECT_LT(AngleFromStart(), 1e-3f);
}

TEST_F(ShakeTweenTest, KilledByItsIdItStopsWhereItIs) {
    int owner = 0;
    Shake(0.5f, 10, 20, 90, true).SetId(&owner);
    Step(60);
    ASSERT_EQ(Tweens::Kill(&owner), 1);
    const auto held = rotation;
    // Ends at 240 ms, when a shake that was still alive would be moving, so an unchanged rotation
    // shows that the kill worked.
    Step(60, 3);
    EXPECT_LT(Quaternion::Angle(held, rotation), 1e-4f);
}

TEST_F(ShakeTweenTest, RefusesWhatCannotBeAShake) {
    EXPECT_THROW(Shake(-1, 10, 20, 90, true), ArgumentOutOfRangeException);
    EXPECT_THROW(Shake(0.5f, 10, -1, 90, true), ArgumentOutOfRangeException);
    // Only the getter is empty here, so the refusal can't come from the setter or the numbers.
    EXPECT_THROW(Tweens::ShakeRotation({}, [](Quaternion) {}, 0.5f, {1, 1, 1}), ArgumentNullException);
}
