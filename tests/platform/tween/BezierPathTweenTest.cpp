/*
 * Checks tweens that move a vector along cubic Bezier segments, at three levels: the formula for
 * one segment, the point list sampled from a chain of segments, and the running tween. The first
 * two are pure calls, so they use plain tests. The tween needs a frame loop and a value to read
 * and write, which the fixture supplies, and the tests advance it by frames given in milliseconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenSupport.h"
#include "platform/math/Vector3.h"
#include "platform/tween/BezierPathTween.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;

namespace {

class BezierPathTweenTest : public TweenTests::TweenTest {
protected:
    Tween Fly(std::vector<BezierSegment> segments, float duration) {
        return BezierPathTween::To([this] { return value; }, [this](Vector3 v) { value = v; }, std::move(segments), duration);
    }
    Vector3 value{0, 0, 0};
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(BezierPathTween, TheCubicStartsAndEndsAtItsPointsAndFollowsItsControls) {
    const Vector3 from{0, 0, 0}, out{0, 10, 0}, in{10, 10, 0}, to{10, 0, 0};
    ExpectNear(BezierPathTween::Cubic(from, out, in, to, 0), from);
    ExpectNear(BezierPathTween::Cubic(from, out, in, to, 1), to);
    // Half way: (P0 + 3 C1 + 3 C2 + P3) / 8.
    ExpectNear(BezierPathTween::Cubic(from, out, in, to, 0.5f), {5, 7.5f, 0});
}

TEST(BezierPathTween, EachSegmentIsSampledTenTimesFromTheEndOfTheOneBefore) {
    // A segment lists its end point first and then its two controls, while Cubic takes both
    // controls before the end.
    const std::vector<BezierSegment> segments{{{10, 0, 0}, {0, 10, 0}, {10, 10, 0}}, {{20, 0, 5}, {10, -10, 0}, {20, -10, 5}}};
    const auto points = BezierPathTween::Sample({0, 0, 0}, segments);
    ASSERT_EQ(points.size(), 21u) << "the start and ten per segment";
    ExpectNear(points[5], {5, 7.5f, 0});
    ExpectNear(points[10], {10, 0, 0});
    // Index 15 is the fifth sample of the second segment, so t is 0.5 and the curve begins at the
    // first segment's end.
    ExpectNear(points[15], BezierPathTween::Cubic({10, 0, 0}, {10, -10, 0}, {20, -10, 5}, {20, 0, 5}, 0.5f));
    ExpectNear(points[20], {20, 0, 5});
}

TEST_F(BezierPathTweenTest, MovesFromWhereTheValueIsAtAnEvenSpeedAndEndsOnTheLastPoint) {
    value = {0, 0, 0};
    // A straight segment: even speed along it means the eased fraction of its length.
    Fly({{{10, 0, 0}, {2, 0, 0}, {9, 0, 0}}}, 1.0f).SetEase(Ease::Linear);
    // The uneven controls make the difference visible: at t = 0.25 the raw cubic gives x = 2.27,
    // but a quarter of the length is 2.5.
    Step(250);
    ExpectNear(value, {2.5f, 0, 0}, 1e-2f);
    Step(250);
    ExpectNear(value, {5, 0, 0}, 1e-2f);
    Step(250, 2);
    EXPECT_EQ(value, (Vector3{10, 0, 0}));
}

TEST_F(BezierPathTweenTest, ASegmentOfNoLengthLeavesTheValueWhereItStartsUntilTheEnd) {
    value = {3, 4, 5};
    Fly({{{3, 4, 5}, {3, 4, 5}, {3, 4, 5}}}, 1.0f).SetEase(Ease::Linear);
    Step(250, 2);
    EXPECT_EQ(value, (Vector3{3, 4, 5}));
    Step(250, 3);
    EXPECT_EQ(value, (Vector3{3, 4, 5}));
}
