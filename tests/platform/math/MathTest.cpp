/*
 * Pins the numeric behaviour that callers of the math types rely on, mostly at edges: equal ends,
 * values outside the int range, gimbal lock, opposite directions and negative sizes. Scalar
 * helpers are checked against tables of plain numbers. Rotations are checked by turning a known
 * vector, by reading the angles back, or by comparing with a rotation built another way, because
 * different angles can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"

namespace Platform {
namespace {

// Compares each component by absolute difference, so a failure names the axis that is off. Tests
// that read Euler angles back pass a looser 1e-2, which is then in degrees.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Mathf, InverseLerpWithEqualEndsIsZero) {
    EXPECT_EQ(0.0f, Mathf::InverseLerp(3.0f, 3.0f, 3.0f));
    // With equal ends the formula would divide by 3 - 3, so the answer is fixed at 0 even for a
    // value outside the ends.
    EXPECT_EQ(0.0f, Mathf::InverseLerp(3.0f, 3.0f, 10.0f));
    // Ends may be given in falling order: (8 - 10) / (2 - 10) = 0.25.
    EXPECT_FLOAT_EQ(0.25f, Mathf::InverseLerp(10.0f, 2.0f, 8.0f));
    EXPECT_EQ(1.0f, Mathf::InverseLerp(0.0f, 1.0f, 5.0f));
}

TEST(Mathf, FloatToIntConversionsAreDefinedForEveryInput) {
    // In C++ a plain cast of NaN or of an out-of-range float to int is undefined. The table
    // therefore requires 0 for NaN and the nearest int limit for the rest.
    constexpr int maxInt = std::numeric_limits<int>::max();
    constexpr int minInt = std::numeric_limits<int>::min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float value;
        int round, floor, ceil;
    };
    // After the value come the expected round, floor and ceil. Halves go to the even neighbour, so
    // 12.5 gives 12 but 13.5 gives 14, and -2.5 gives -2.
    const Case cases[] = {{"half rounds to even below", 12.5f, 12, 12, 13},
                          {"half rounds to even above", 13.5f, 14, 13, 14},
                          {"negative half", -2.5f, -2, -3, -2},
                          {"nan", nan, 0, 0, 0},
                          {"plus infinity", Mathf::Infinity, maxInt, maxInt, maxInt},
                          {"minus infinity", -Mathf::Infinity, minInt, minInt, minInt},
                          {"beyond the int range", 3e9f, maxInt, maxInt, maxInt},
                          {"below the int range", -3e9f, minInt, minInt, minInt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
}

TEST(Mathf, RepeatAndPingPongWrapNegativeAndLargeValues) {
    struct Case { const char* name; float value; float expected; bool pingPong; };
    // The length is 3 in each row. Repeat shifts by whole lengths: 7.5 - 6 = 1.5 and -0.5 + 3 =
    // 2.5. PingPong has a period of 6 and falls in its second half: 4 gives 6 - 4 = 2, and -1 is
    // the same as 5, which gives 1.
    const Case cases[] = {
        {"repeat inside", 1.5f, 1.5f, false},
        {"repeat past end", 7.5f, 1.5f, false},
        {"repeat negative", -0.5f, 2.5f, false},
        {"ping-pong rising", 1.0f, 1.0f, true},
        {"ping-pong falling", 4.0f, 2.0f, true},
        {"ping-pong negative", -1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float actual = c.pingPong ? Mathf::PingPong(c.value, 3.0f) : Mathf::Repeat(c.value, 3.0f);
        EXPECT_NEAR(c.expected, actual, 1e-5f);
    }
}

TEST(Mathf, MoveTowardsStopsAtTargetAndDeltaAngleTakesShortWay) {
    // A full step would reach 10.5, so the result is the target itself, compared exactly.
    EXPECT_EQ(10.0f, Mathf::MoveTowards(9.5f, 10.0f, 1.0f));
    EXPECT_EQ(8.0f, Mathf::MoveTowards(9.0f, 0.0f, 1.0f));
    EXPECT_NEAR(-150.0f, Mathf::DeltaAngle(170.0f, 20.0f), 1e-4f);
    // 10 - 350 is -340, which is more than half a turn, so a full turn is added: 20.
    EXPECT_NEAR(20.0f, Mathf::DeltaAngle(350.0f, 10.0f), 1e-4f);
}

TEST(Mathf, ApproximatelyIsRelativeToMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The gap of about 0.05 is far larger than the 0.001 refused above, but it is only about 5e-7
    // of the value.
    EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.05f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Quaternion, EulerRoundTrip) {
    // Each x is below 90 or above 270. A rotation has a second set of angles with x past 90, and
    // EulerAngles can return only one of the two, so other inputs would not come back as written.
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 300}, {300, 10, 170}};
    for (Vector3 euler : cases) {
        SCOPED_TRACE(::testing::Message() << euler.x << "," << euler.y << "," << euler.z);
        Quaternion q = Quaternion::Euler(euler);
        ExpectNear(euler, q.EulerAngles(), 1e-2f);
        EXPECT_TRUE(Quaternion::Euler(q.EulerAngles()) == q);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // The rightmost factor acts on a vector first, so this product turns about z, then x, then y.
    Quaternion composed = Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30);
    EXPECT_TRUE(q == composed);
    // Left-handed: a positive turn about y takes forward towards right.
    ExpectNear(Vector3::right, Quaternion::Euler(0, 90, 0) * Vector3::forward);
    ExpectNear(Vector3::down, Quaternion::Euler(90, 0, 0) * Vector3::forward);
}

TEST(Quaternion, EulerAtGimbalLockStillReproducesRotation) {
    Quaternion q = Quaternion::Euler(90, 30, 40);
    Vector3 euler = q.EulerAngles();
    // At x = 90 the y and z turns share one axis and cannot be told apart, so 30 and 40 need not
    // come back. Only x and the rebuilt rotation are checked.
    EXPECT_NEAR(90.0f, euler.x, 1e-2f);
    EXPECT_TRUE(Quaternion::Euler(euler) == q);
}

TEST(Quaternion, SlerpFollowsShorterArcAtConstantSpeed) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 130, 0);
    // The arc from 10 to 130 is 120 degrees, so a quarter of it ends at 10 + 30 = 40.
    ExpectNear({0, 40, 0}, Quaternion::Slerp(a, b, 0.25f).EulerAngles(), 1e-2f);
    ExpectNear({0, 70, 0}, Quaternion::Slerp(a, b, 0.5f).EulerAngles(), 1e-2f);
    // t is clamped.
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, -1.0f) == a);

    // 350 -> 20 goes through 0, not back through 180.
    Quaternion wrapped = Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 20, 0), 0.5f);
    // The short arc is 30 degrees; half of it from 350 is 365, read back as 5.
    ExpectNear({0, 5, 0}, wrapped.EulerAngles(), 1e-2f);

    // The same rotation written with opposite sign must not take the long way round.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(Quaternion::Slerp(a, negB, 0.5f) == Quaternion::Euler(0, 70, 0));
    // Between equal rotations the angle is zero, where weights divided by its sine would be 0 / 0.
    EXPECT_TRUE(Quaternion::Slerp(a, a, 0.5f) == a);
}

TEST(Quaternion, LookRotationAndFromToPointForward) {
    // The list includes an unnormalized direction, the exact opposite of forward, and straight up
    // and down, where a y-axis up vector gives no sideways direction.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {0, -1, 0}};
    for (Vector3 direction : directions) {
        SCOPED_TRACE(::testing::Message() << direction.x << "," << direction.y << "," << direction.z);
        ExpectNear(direction.Normalized(), Quaternion::LookRotation(direction) * Vector3::forward);
        ExpectNear(direction.Normalized(), Quaternion::FromToRotation(Vector3::forward, direction) * Vector3::forward);
    }
    // Opposite vectors have a zero cross product, so it cannot supply the axis of the half turn.
    ExpectNear(Vector3::back, Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward);
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
}

TEST(Quaternion, InverseUndoesRotation) {
    Quaternion q = Quaternion::Euler(12, 34, 56);
    Vector3 v{1, 2, 3};
    ExpectNear(v, Quaternion::Inverse(q) * (q * v));
    EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(90, Vector3::up)), 1e-3f);
}

TEST(Vector3, NormalizedOfTinyVectorIsZero) {
    // A length this small counts as zero and is not scaled up to a unit vector.
    EXPECT_TRUE(Vector3(1e-7f, 0, 0).Normalized() == Vector3::zero);
    EXPECT_FLOAT_EQ(1.0f, Vector3(3, 4, 0).Normalized().Magnitude());
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3.0f) == Vector3(3, 0, 0));
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3.0f) == Vector3(1, 0, 0));
    EXPECT_NEAR(90.0f, Vector3::Angle(Vector3::up, Vector3::right), 1e-4f);
}

TEST(Color, Color32ConversionRoundsAndClamps) {
    // Channels are clamped, then scaled by 255 and rounded: 0.5 gives 127.5 and so 128, while 1.2
    // and -0.1 end at 255 and 0.
    Color32 c = Color(1.2f, 0.5f, -0.1f, 1.0f);
    EXPECT_EQ(Color32(255, 128, 0, 255), c);
    Color back = Color32(255, 0, 51, 102);
    EXPECT_TRUE(back == Color(1.0f, 0.0f, 0.2f, 0.4f));
}

TEST(Rect, ContainsIncludesLowerEdgesOnlyAndHandlesNegativeSize) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The upper edge x = 10 is outside, so rectangles side by side never both contain a point on
    // their shared edge.
    EXPECT_FALSE(r.Contains({10, 2}));
    // A size of -10 by -5 from (10, 5) covers 0 to 10 and 0 to 5, so (5, 2) is inside.
    EXPECT_TRUE(Rect(10, 5, -10, -5).Contains({5, 2}));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
}

}  // namespace
}  // namespace Platform
