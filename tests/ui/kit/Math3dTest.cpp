// Math3d's matrices, rectangles, curves, placements and sampled accelerations.
#include "ui/kit/Math3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Quaternion;
using Platform::Vector3;
using Wendax::UI::Math3d;

// Checks Math3d against results worked out by hand, using tables for the pure functions and a
// frame-loop fixture for those that need objects or time. Vectors are compared component by
// component within a tolerance, because rotations and curve points carry float rounding. The scene
// tests also touch state that Math3d keeps between calls: a pair of helper objects and the sample
// history behind the accelerations. The order and number of calls in those tests is therefore part
// of what they check.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math3dRotations, MatricesGiveBackTheirRotationAndPositionAndStepsTheirSpeed) {
    const Quaternion rotation = Quaternion::Euler(20, -70, 35);
    // The uneven scale is deliberate: it stretches the matrix columns by different factors, and
    // the extracted rotation must still match the one put in.
    const auto matrix = Platform::Matrix4x4::TRS({1, -2, 3}, rotation, {2, 3, 0.5f});
    EXPECT_LT(Quaternion::Angle(Math3d::QuaternionFromMatrix(matrix), rotation), 0.01f);
    ExpectNear(Math3d::PositionFromMatrix(matrix), {1, -2, 3});

    // The speed is an axis vector in degrees per second: 90 degrees in 0.5 s about up gives 180 on
    // y. A turn of 270 degrees is read the short way round, as -90, and a zero duration gives zero
    // instead of a division by zero.
    struct Case {
        const char* name;
        Quaternion step;
        float seconds;
        Vector3 speed;
    } cases[] = {
        {"a quarter turn about up in half a second", Quaternion::AngleAxis(90, Vector3::up), 0.5f, {0, 180, 0}},
        {"backwards about right", Quaternion::AngleAxis(-30, Vector3::right), 1, {-30, 0, 0}},
        {"three quarters is a quarter the other way", Quaternion::AngleAxis(270, Vector3::up), 1, {0, -90, 0}},
        {"no turn", Quaternion::identity, 1, {0, 0, 0}},
        {"no time", Quaternion::AngleAxis(90, Vector3::up), 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Math3d::RotDiffToSpeedVec(c.step, c.seconds), c.speed, 1e-2f);
    }
}

TEST(Math3dShapes, PointsAndSegmentsInsideRectanglesStraightOrTurned) {
    // Corners in order round the rectangle; the parameters take a, c, b, d.
    struct Rectangle {
        Vector3 a, b, c, d;
    };
    const Rectangle straight{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    // A square standing on its corner a, with a bounding box of x -1 to 1 and y 0 to 2. The point
    // (0.9, 0.2) is in that box but below the edge y = x, so a test against the box alone would
    // accept it.
    const Rectangle turned{{0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {-1, 1, 0}};
    // The wrappers pass the opposite corners a and c first, so the tables can list corners in
    // walking order. Passing a, b, c, d straight through would pair the wrong corners.
    auto pointIn = [](const Rectangle& r, Vector3 p) { return Math3d::IsPointInRectangle(p, r.a, r.c, r.b, r.d); };
    auto lineIn = [](const Rectangle& r, Vector3 p, Vector3 q) { return Math3d::IsLineInRectangle(p, q, r.a, r.c, r.b, r.d); };

    struct PointCase {
        const char* name;
        const Rectangle* rectangle;
        Vector3 point;
        bool inside;
    } points[] = {
        {"middle", &straight, {1, 0.5f, 0}, true},
        {"on an edge", &straight, {2, 0.5f, 0}, true},
        {"beside", &straight, {2.1f, 0.5f, 0}, false},
        {"above the plane counts by its foot", &straight, {1, 0.5f, 4}, true},
        {"turned: the middle", &turned, {0, 1, 0}, true},
        {"turned: inside the box but outside the rectangle", &turned, {0.9f, 0.2f, 0}, false},
    };
    for (const auto& c : points) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pointIn(*c.rectangle, c.point), c.inside);
    }

    // A segment counts when any part of it lies inside, even if both ends are out. The one past
    // the corner runs along x + y = 3.5 while the corner (2, 1) has a sum of 3, so it misses
    // although the two bounding boxes overlap.
    struct LineCase {
        const char* name;
        Vector3 from, to;
        bool inside;
    } lines[] = {
        {"wholly inside", {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, true},
        {"one end inside", {1, 0.5f, 0}, {5, 5, 0}, true},
        {"straight through, both ends out", {-1, 0.5f, 0}, {3, 0.5f, 0}, true},
        {"past a corner", {1.5f, 2, 0}, {3, 0.5f, 0}, false},
        {"far away", {5, 5, 0}, {6, 6, 0}, false},
    };
    for (const auto& c : lines) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineIn(straight, c.from, c.to), c.inside);
    }
}

TEST(Math3dCurves, BezierPointsLineCrossingsAndTheCubicsBehindThem) {
    const std::vector<Vector3> arch{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // For these control points y = 3t(1 - t), so t = 0.5 gives 0.75, below the control points'
    // height of 1: the curve does not pass through the inner points.
    ExpectNear(Math3d::GetPointOnSpline(0.5f, arch), {0.5f, 0.75f, 0});
    // A parameter outside 0 to 1 is clamped to the nearer end instead of extending the curve.
    ExpectNear(Math3d::GetPointOnSpline(-1, arch), arch.front());
    ExpectNear(Math3d::GetPointOnSpline(2, arch), arch.back());
    ExpectNear(Math3d::GetPointOnSpline(0.25f, {{0, 0, 0}, {4, 8, 0}}), {1, 2, 0});  // two points: a line
    // An empty point list yields the zero vector.
    ExpectNear(Math3d::GetPointOnSpline(0.5f, {}), Vector3::zero);

    // y = 3t(1 - t) = 0.5 at t = (3 -+ sqrt 3) / 6; x = 3t^2 - 2t^3 there.
    const auto crossings = Math3d::GetLineSplineIntersections({{-5, 0.5f, 0}, {5, 0.5f, 0}}, arch);
    // Asserted, not expected, because the next lines index both entries. The smaller t is about
    // 0.2113, giving x of about 0.1151; the arch is symmetrical, so the other crossing lies at 1
    // minus that.
    ASSERT_EQ(crossings.size(), 2u);
    ExpectNear(crossings[0], {0.11509f, 0.5f, 0});
    ExpectNear(crossings[1], {0.88491f, 0.5f, 0});
    // Three ways to get no crossing: a line beside the arch, a line of zero length that has no
    // direction, and a curve of a single point.
    EXPECT_TRUE(Math3d::GetLineSplineIntersections({{2, 0, 0}, {2, 1, 0}}, arch).empty());
    EXPECT_TRUE(Math3d::GetLineSplineIntersections({{0, 0, 0}, {0, 0, 0}}, arch).empty());
    EXPECT_TRUE(Math3d::GetLineSplineIntersections({{0, 0, 0}, {1, 1, 0}}, {{0, 0, 0}}).empty());

    // The coefficients run from the cube down to the constant. Roots come back in ascending order
    // and a repeated one is listed once: (x - 1)^2 (x - 2) gives 1 and 2. Leading zeros lower the
    // degree, and a bare constant has no roots.
    struct Cubic {
        const char* name;
        double a, b, c, d;
        std::vector<double> roots;
    } cubics[] = {
        {"three roots", 1, -6, 11, -6, {1, 2, 3}},
        {"one real root", 1, 0, 0, -8, {2}},
        {"a triple root", 1, -3, 3, -1, {1}},
        {"a double root", 1, -4, 5, -2, {1, 2}},
        {"quadratic", 0, 1, -3, 2, {1, 2}},
        {"linear", 0, 0, 2, -4, {2}},
        {"constant", 0, 0, 0, 5, {}},
    };
    for (const auto& c : cubics) {
        SCOPED_TRACE(c.name);
        const auto roots = Math3d::SolveCubic(c.a, c.b, c.c, c.d);
        // A wrong count stops the test here, before the loop below could index past the end of the
        // expected roots.
        ASSERT_EQ(roots.size(), c.roots.size());
        for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-6);
    }
    // A negative input needs its sign handled: std::pow with a negative base and a fractional
    // exponent gives NaN.
    EXPECT_DOUBLE_EQ(Math3d::CubeRoot(-27), -3);

    // The line through (1, 1) and (2, 3) has slope 2, so at x = 3 it gives 1 + 2 x 2 = 5. When
    // both points share an x there is no slope, and the first point's y is returned.
    EXPECT_FLOAT_EQ(Math3d::LinearFunction2DFull(3, 1, 1, 2, 3), 5);
    EXPECT_FLOAT_EQ(Math3d::LinearFunction2DFull(3, 1, 1, 1, 3), 1);  // vertical
    // These numbers fit a line through the origin and (2, 1): at 4 it gives 4 x 1 / 2 = 2. With a
    // zero in place of the 2 the result is 0 rather than infinity.
    EXPECT_FLOAT_EQ(Math3d::LinearFunction2DBasic(4, 2, 1), 2);
    EXPECT_FLOAT_EQ(Math3d::LinearFunction2DBasic(4, 0, 1), 0);
}

class Math3dScene : public TestSupport::FrameLoopTest {};

TEST_F(Math3dScene, PlacesObjectsFromVectorsAndAlignsTrianglesOnThem) {
    auto& object = Platform::GameObject::Create("object");
    auto& transform = object.GetTransform();

    Math3d::VectorsToTransform(object, {1, 2, 3}, {1, 0, 0}, {0, 1, 0});
    ExpectNear(transform.Position(), {1, 2, 3});
    ExpectNear(transform.Forward(), {1, 0, 0});

    // Its own right is to point forward, its up to stay up.
    Math3d::LookRotationExtended(object, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0});
    ExpectNear(transform.Right(), {0, 0, 1});
    ExpectNear(transform.Up(), {0, 1, 0});

    // A triangle one unit along x from the object's origin, facing z: turned to face x and moved.
    transform.SetPositionAndRotation({1, 0, 0}, Quaternion::identity);
    Math3d::PreciseAlign(object, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {0, 0, 1}, {0, 1, 0}, {2, 0, 0});
    ExpectNear(transform.Forward(), {1, 0, 0});
    // Turning from z to x about up carries the offset (1, 0, 0) to (0, 0, -1). The origin must
    // therefore sit at (5, 5, 5) - (0, 0, -1) = (5, 5, 6) for the triangle to land on its target.
    ExpectNear(transform.Position(), {5, 5, 6});

    Quaternion childRotation;
    Vector3 childPosition;
    Math3d::TransformWithParent(childRotation, childPosition, Quaternion::AngleAxis(180, Vector3::up), {0, 0, 10},
                                Quaternion::identity, Vector3::zero, Quaternion::identity, {1, 0, 0});
    // The child starts one unit along x from its parent. The parent's half turn makes that -1, and
    // its new position adds 10 on z.
    ExpectNear(childPosition, {-1, 0, 10});
    ExpectNear(childRotation * Vector3::forward, {0, 0, -1});

    // The helpers were made once, hidden and kept over scene loads.
    Math3d::Init();
    std::vector<std::string> helpers;
    for (auto* root : Platform::SceneSystem::Instance().PersistentScene().GetRootGameObjects()) {
        helpers.push_back(root->Name());
        EXPECT_EQ(root->GetHideFlags(), Platform::HideFlags::HideAndDontSave);
        for (auto* child : root->Children()) helpers.push_back(child->Name());
    }
    // The whole list is compared, so a second pair left by the repeated Init, or any other
    // persistent root, would fail the test.
    EXPECT_EQ(helpers, (std::vector<std::string>{"Math3d_TempParent", "Math3d_TempChild"}));
}

TEST_F(Math3dScene, AccelerationsComeFromTheSamplesOfTheLastFrames) {
    // x = t^2 (acceleration 2) and a turn of 30 t^2 degrees about up (60 deg/s^2), on uneven frames.
    const double frames[] = {20, 20, 35, 10, 25, 20};
    Vector3 linear, angular;
    int reported = 0;
    for (double ms : frames) {
        Advance(ms);
        const float t = static_cast<float>(Loop().Time());
        // Both functions are called on every frame, before the early continue, so their histories
        // fill in step. With a window of 4, the first three calls report false and leave the
        // result at zero.
        const bool hasLinear = Math3d::LinearAcceleration(linear, {t * t, 0, 0}, 4);
        const bool hasAngular = Math3d::AngularAcceleration(angular, Quaternion::AngleAxis(30 * t * t, Vector3::up), 4);
        EXPECT_EQ(hasLinear, hasAngular);
        if (!hasLinear) {
            EXPECT_EQ(linear, Vector3::zero);
            continue;
        }
        ++reported;
        ExpectNear(linear, {2, 0, 0}, 2e-2f);
        ExpectNear(angular, {0, 60, 0}, 0.5f);
    }
    // Guards against the loop passing without having checked a rate: six frames less the three
    // that fill the window leave three.
    EXPECT_EQ(reported, 3);  // from the fourth sample on

    // Two samples of one instant give no rate.
    Vector3 ignored;
    // These two calls only fill the window, with no Advance in between. The third has its three
    // samples, so its false comes from the zero time span and not from too few samples.
    Math3d::LinearAcceleration(ignored, Vector3::zero, 3);
    Math3d::LinearAcceleration(ignored, Vector3::zero, 3);
    EXPECT_FALSE(Math3d::LinearAcceleration(ignored, Vector3::zero, 3));
}

}  // namespace
