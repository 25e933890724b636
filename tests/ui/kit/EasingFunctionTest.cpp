// Easing curves and their derivatives, finite tests, 3D geometry and ear-clipping triangulation.
#include <gtest/gtest.h>

#include <limits>

#include "ui/kit/EasingFunction.h"
#include "ui/kit/FiniteExtensions.h"
#include "ui/kit/Math3d.h"
#include "ui/kit/Triangulator2D.h"

namespace {

using Wendax::UI::EasingFunction;
using Ease = EasingFunction::Ease;

// Curves are called as (start, end, value), and each row pins a number that a changed constant,
// clamp or special case would move. Quad at 1.5 gives 10 * 1.5² = 22.5, past the end, while Linear
// stops at 10.
TEST(EasingFunction, CurvesKeepTheirOwnConstants) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    // In-back with an overshoot of 1.70158 gives 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975 at
    // 0.5. In-out back first doubles 0.25 to 0.5, so its expression squares 0.5 and halves the
    // result.
    const Case cases[] = {
        {"linear clamps", EasingFunction::Linear(0, 10, 1.5f), 10.0f},
        {"quad does not clamp", EasingFunction::EaseInQuad(0, 10, 1.5f), 22.5f},
        {"expo has no special case at 0", EasingFunction::EaseInExpo(2, 3, 0), 2.0f + 1.0f / 1024.0f},
        {"out bounce ends at 1", EasingFunction::EaseOutBounce(0, 1, 1), 1.0f},
        {"in back dips", EasingFunction::EaseInBack(0, 1, 0.5f), -0.0876975f},
        {"in-out back overshoots by 2.5949095",
         EasingFunction::EaseInOutBack(0, 1, 0.25f), 0.5f * 0.25f * ((2.5949095f + 1.0f) * 0.5f - 2.5949095f)},
        {"in elastic starts", EasingFunction::EaseInElastic(0, 1, 0), 0.0f},
        {"in elastic ends", EasingFunction::EaseInElastic(0, 1, 1), 1.0f},
        {"in elastic phase 0.06", EasingFunction::EaseInElastic(0, 1, 0.5f),
         -std::pow(2.0f, -5.0f) * std::sin((-0.5f - 0.06f) * 2.0f * 3.14159265f / 0.3f)},
        {"out elastic phase 0.075", EasingFunction::EaseOutElastic(0, 1, 0.5f),
         1.0f + std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2.0f * 3.14159265f / 0.3f)},
        {"in-out elastic ends", EasingFunction::EaseInOutElastic(3, 5, 1), 5.0f},
        {"in-out sine midway", EasingFunction::EaseInOutSine(0, 2, 0.5f), 1.0f},
        {"spring clamps", EasingFunction::Spring(0, 1, 2.0f), 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.actual, c.expected, 1e-5f);
    }
}

TEST(EasingFunction, EveryCurveMatchesItsDerivative) {
    // Curves are reached by number, so the test leans on the order of the enumerators: up to 20
    // every third one, from 2 on, is in-out, and so are 25, 28 and 31. Inserting or moving one
    // breaks the arithmetic behind doubled.
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const auto ease = static_cast<Ease>(i);
        const auto f = EasingFunction::GetEasingFunction(ease);
        const auto df = EasingFunction::GetEasingFunctionDerivative(ease);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(df, nullptr);
        // The tolerance has to admit expo, which misses its start by the span times 2^-10: 2 /
        // 1024 is about 0.00195, just under 0.002. A wider span than 1 to 3 would need a looser
        // one.
        EXPECT_NEAR(f(1, 3, 0), 1.0f, 2e-3f) << "starts at start";
        EXPECT_NEAR(f(1, 3, 1), 3.0f, 2e-3f) << "ends at end";
        // In-out derivatives are taken with respect to the doubled value.
        const bool doubled = (i % 3 == 2 && i < 21) || i == 25 || i == 28 || i == 31;
        if (ease == Ease::EaseInElastic) {
            // Defined as the out derivative mirrored, not as the slope of its own curve.
            EXPECT_FLOAT_EQ(df(1, 3, 0.3f), EasingFunction::EaseOutElasticD(1, 3, 0.7f));
            continue;
        }
        // No sample sits at 0.5, where in-out curves change halves and a difference taken across
        // the joint would blend two slopes.
        for (float v : {0.2f, 0.43f, 0.61f, 0.85f}) {
            const float h = 1e-3f;
            // Central difference of the curve. Where the derivative is in terms of twice the
            // value, the chain rule makes the measured slope twice as large, hence the division:
            // in-out quad from 1 to 3 begins as 1 + 4v², with slope 1.6 at 0.2, and its derivative
            // is expected to be 0.8.
            const float numeric = (f(1, 3, v + h) - f(1, 3, v - h)) / (2 * h) / (doubled ? 2.0f : 1.0f);
            EXPECT_NEAR(df(1, 3, v), numeric, 0.05f * std::max(1.0f, std::fabs(numeric))) << "at " << v;
        }
    }
    EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(32)), nullptr);
    EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(static_cast<Ease>(-1)), nullptr);
    EXPECT_EQ(EasingFunction::GetEasingFunction(Ease::Linear), &EasingFunction::Linear);
}

TEST(FiniteExtensions, RejectsInfinitiesAndNaNsInAnyComponent) {
    using Wendax::UI::BoundExtensions;
    using Wendax::UI::VectorExtensions;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(BoundExtensions::IsFinite(Platform::Bounds({0, 0, 0}, {0, 0, 0})));
    EXPECT_FALSE(BoundExtensions::IsFinite(Platform::Bounds({0, 0, 0}, {1, inf, 1})));
    EXPECT_FALSE(BoundExtensions::IsFinite(Platform::Bounds({nan, 0, 0}, {1, 1, 1})));
    // The largest float is still finite; a test that squared or summed components could overflow
    // and reject it.
    EXPECT_TRUE(VectorExtensions::IsFinite(Platform::Vector2(std::numeric_limits<float>::max(), -1)));
    EXPECT_FALSE(VectorExtensions::IsFinite(Platform::Vector3(0, 0, -inf)));
    EXPECT_FALSE(VectorExtensions::IsFinite(Platform::Vector4(0, 0, 0, nan)));
}

TEST(Triangulator2D, CutsEarsOfEitherWindingAndStopsOnCrossingOutlines) {
    using Wendax::Renovation::Navigation::Triangulator2D;
    using Indices = std::vector<std::int32_t>;
    const std::vector<Platform::Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Triangulator2D counterClockwise(square);
    EXPECT_FLOAT_EQ(counterClockwise.Area(), 1.0f);
    // Both windings yield the same two clockwise triangles. Here 3, 2, 1 are the corners (0, 1),
    // (1, 1), (1, 0), which the clockwise outline below numbers 0, 1, 2. The sign of Area tells
    // the windings apart.
    EXPECT_EQ(counterClockwise.Triangulate(), (Indices{3, 2, 1, 1, 0, 3}));

    Triangulator2D clockwise({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_FLOAT_EQ(clockwise.Area(), -1.0f);
    EXPECT_EQ(clockwise.Triangulate(), (Indices{0, 1, 2, 2, 3, 0}));

    EXPECT_TRUE(Triangulator2D({{0, 0}, {1, 0}}).Triangulate().empty());
    // (0.5, 0) lies on the edge: the collinear corner is no ear, the convex ones are.
    EXPECT_EQ(Triangulator2D({{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}).Triangulate().size(), 9u);
    // A bow tie: whatever was found before the guard ran out, unreversed.
    const auto bowTie = Triangulator2D({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).Triangulate();
    // A full cut of four corners gives (4 - 2) * 3 = 6 indices, so fewer means it stopped early,
    // and a multiple of three means no triangle is left half written.
    EXPECT_EQ(bowTie.size() % 3, 0u);
    EXPECT_LT(bowTie.size(), 6u);
}

}  // namespace

namespace {

using Platform::Vector3;
using Wendax::UI::Math3d;

TEST(Math3d, LinesPlanesAndSegmentsMeetWhereGeometrySays) {
    Vector3 hit;
    ASSERT_TRUE(Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {0, -1, 0}, {0, 1, 0}, {0, 2, 0}));
    EXPECT_NEAR(Vector3::Distance(hit, {0, 2, 0}), 0, 1e-5f);
    EXPECT_FALSE(Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0})) << "parallel";
    ASSERT_TRUE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
    EXPECT_NEAR(Vector3::Distance(hit, {2, 0, 0}), 0, 1e-5f);
    EXPECT_FALSE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0})) << "skew lines";
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment({0, 0, 0}, {2, 0, 0}, {-1, 0, 0}), 1);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment({0, 0, 0}, {2, 0, 0}, {1, 0, 0}), 0);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment({0, 0, 0}, {2, 0, 0}, {3, 0, 0}), 2);
    EXPECT_EQ(Math3d::ProjectPointOnLineSegment({0, 0, 0}, {2, 0, 0}, {5, 3, 0}), Vector3(2, 0, 0));
    EXPECT_TRUE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}));
    // The carrying lines do meet, at (1.5, 1.5, 0), but beyond the ends of both segments.
    EXPECT_FALSE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}));
    EXPECT_NEAR(Math3d::SignedDistancePlanePoint({0, 1, 0}, {0, 1, 0}, {4, -2, 4}), -3, 1e-5f);
    EXPECT_NEAR(Math3d::SignedVectorAngle({1, 0, 0}, {0, 0, -1}, {0, 1, 0}), 90, 1e-3f);
    EXPECT_NEAR(Math3d::SignedVectorAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-3f);
    EXPECT_EQ(Math3d::SetVectorLength({1e-6f, 0, 0}, 5), Vector3::zero) << "too short to normalise";
    const std::vector<Vector3> square{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // The closing side runs from the last corner back to the first, and (0, 1.5, 0) on it is 1
    // away. With that side left out, the corner (0, 2, 0) is nearest, at about 1.118.
    EXPECT_EQ(Math3d::ClosestPointOnPolygon({-1, 1.5f, 0}, square, true), Vector3(0, 1.5f, 0)) << "the closing side";
    EXPECT_EQ(Math3d::ClosestPointOnPolygon({-1, 1.5f, 0}, square, false), Vector3(0, 2, 0));
    Vector3 point, direction;
    EXPECT_FALSE(Math3d::PlanePlaneIntersection(point, direction, {0, 1, 0}, {}, {0, 1, 0}, {0, 3, 0}));
}

}  // namespace
