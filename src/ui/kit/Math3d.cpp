/*
 * Computes projections, angles, intersections and spline points for vectors, lines and planes,
 * without any shared state. Larger queries are built from smaller ones: the segment and polygon
 * functions rest on the line projection, and the line and spline intersection on the cubic solver.
 * Several functions take a direction or normal to be of unit length and do not normalize it. The
 * intersection functions that return bool give false when their inputs are parallel or nearly so.
 */
#include "ui/kit/Math3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace Wendax::UI {

using Platform::Quaternion;
using Platform::Vector3;

// A negative size shortens: (3, 4, 0) with -2 goes from length 5 to 3. Below minus the length, the
// vector turns round.
Vector3 Math3d::AddVectorLength(Vector3 vector, float size) {
    const float magnitude = vector.Magnitude();
    return SetVectorLength(vector, magnitude + size);
}

// A vector shorter than 1e-5 has no usable direction and gives zero whatever the size. A negative
// size reverses the vector, which LinePlaneIntersection and ProjectPointOnPlane rely on.
Vector3 Math3d::SetVectorLength(Vector3 vector, float size) {
    const float magnitude = vector.Magnitude();
    if (magnitude < 1e-5f) return Vector3::zero;
    return vector * (size / magnitude);
}

// The normal must be a unit vector. For (0, 1, 0), the vector (2, 3, 4) becomes (2, 0, 4).
Vector3 Math3d::ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector) {
    return vector - planeNormal * Vector3::Dot(vector, planeNormal);
}

// The sign tells the side of a on which b lies, seen about the normal, and replaces the dot
// product's own sign. With normal (0, 0, 1) and a = (1, 0, 0), b = (0.5, -0.5, 0) gives -0.5 and b
// = (-0.5, 0.5, 0) gives 0.5.
float Math3d::SignedDotProduct(Vector3 a, Vector3 b, Vector3 normal) {
    const Vector3 perpendicular = Vector3::Cross(normal, a);
    const float dot = Vector3::Dot(a, b);
    return Vector3::Dot(perpendicular, b) < 0 ? -std::fabs(dot) : std::fabs(dot);
}

// The angle turns negative when other lies against the cross product of normal and reference. For
// normal (0, 0, 1) and reference (1, 0, 0), that means a negative y. The small threshold keeps
// rounding noise around zero from flipping the sign.
float Math3d::SignedVectorAngle(Vector3 reference, Vector3 other, Vector3 normal) {
    const Vector3 perpendicular = Vector3::Cross(normal, reference);
    float angle = Vector3::Angle(reference, other);
    if (Vector3::Dot(perpendicular, other) < -1e-15f) angle = -angle;
    return angle;
}

// In radians, for unit vectors: a quarter turn along the normal, 0 within the plane, negative on
// the far side.
float Math3d::AngleVectorPlane(Vector3 vector, Vector3 normal) {
    return std::numbers::pi_v<float> / 2 - DotProductAngle(vector, normal);
}

// Both inputs must be unit vectors. Rounding can push their dot product just past 1, where acos
// would give NaN, hence the clamp.
float Math3d::DotProductAngle(Vector3 a, Vector3 b) {
    return std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
}

// The right-hand factor acts first: the vector is taken out of the from orientation, then turned
// by to.
Vector3 Math3d::RotateVectorFromTo(Quaternion from, Quaternion to, Vector3 vector) {
    return (to * Quaternion::Inverse(from)) * vector;
}

// Column 2 serves as the forward axis and column 1 as the up axis; the translation in column 3 is
// left out.
Quaternion Math3d::QuaternionFromMatrix(const Platform::Matrix4x4& m) {
    return Quaternion::LookRotation(Vector3(m.GetColumn(2)), Vector3(m.GetColumn(1)));
}

Vector3 Math3d::PositionFromMatrix(const Platform::Matrix4x4& m) { return Vector3(m.GetColumn(3)); }

// Gives the rotation axis scaled to degrees per second. The vector part of a unit quaternion has
// the length of the half angle's sine, and w is its cosine. A quarter turn in 0.5 seconds gives 90
// degrees and so a vector of length 180.
Vector3 Math3d::RotDiffToSpeedVec(Quaternion rotation, float deltaTime) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(deltaTime > 0)) return Vector3::zero;
    Quaternion q = rotation.Normalized();
    // q and -q are the same rotation; the positive scalar part is the short way round.
    if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    const Vector3 axis{q.x, q.y, q.z};
    const float sine = axis.Magnitude();
    // With almost no rotation there is no axis to read, and the division below would blow up.
    if (sine < 1e-7f) return Vector3::zero;
    const float degrees = 2.0f * std::atan2(sine, q.w) * 180.0f / std::numbers::pi_v<float>;
    return axis * (degrees / (sine * deltaTime));
}

Quaternion Math3d::RotationBetweenTwoPlanes(Vector3 aNormal, Vector3 bNormal) {
    if (aNormal.Magnitude() < 1e-5f || bNormal.Magnitude() < 1e-5f) return Quaternion::identity;
    return Quaternion::FromToRotation(aNormal, bNormal);
}

// Walks from plane 2's point, inside plane 2 and at right angles to the shared line, until it
// meets plane 1. For normals (1, 0, 0) through (3, 0, 0) and (0, 1, 0) through (0, 2, 0), the
// direction is (1, 0, 0) and t is 3, giving the point (3, 2, 0).
bool Math3d::PlanePlaneIntersection(Vector3& linePoint, Vector3& lineVector, Vector3 plane1Normal,
                                    Vector3 plane1Position, Vector3 plane2Normal, Vector3 plane2Position) {
    linePoint = Vector3::zero;
    lineVector = Vector3::Cross(plane1Normal, plane2Normal);
    const Vector3 direction = Vector3::Cross(plane2Normal, lineVector);
    const float denominator = Vector3::Dot(plane1Normal, direction);
    // For unit normals the denominator is the squared sine of the angle between the planes, so
    // planes within about 4.4 degrees of parallel are refused. The line vector is already written
    // by then.
    if (std::fabs(denominator) <= 0.006f) return false;
    const Vector3 offset = plane1Position - plane2Position;
    const float t = Vector3::Dot(plane1Normal, offset) / denominator;
    linePoint = plane2Position + direction * t;
    return true;
}

// lineVector must be a unit vector, because length is used as a distance; the normal's length
// cancels out. From (0, 5, 0) along (0, -1, 0) to the plane y = 0 the length is 5. A negative
// length steps backwards, so this treats a whole line and not a ray.
bool Math3d::LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineVector, Vector3 planeNormal,
                                   Vector3 planePoint) {
    intersection = Vector3::zero;
    const float denominator = Vector3::Dot(lineVector, planeNormal);
    if (denominator == 0) return false;
    const float length = Vector3::Dot(planePoint - linePoint, planeNormal) / denominator;
    intersection = linePoint + SetVectorLength(lineVector, length);
    return true;
}

bool Math3d::LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVector1, Vector3 linePoint2,
                                  Vector3 lineVector2) {
    intersection = Vector3::zero;
    const Vector3 between = linePoint2 - linePoint1;
    const Vector3 cross12 = Vector3::Cross(lineVector1, lineVector2);
    const Vector3 cross32 = Vector3::Cross(between, lineVector2);
    const float planarFactor = Vector3::Dot(between, cross12);
    // The first test refuses lines that do not share a plane, the second parallel ones. Both
    // limits are absolute, so the lengths of the line vectors affect them.
    if (std::fabs(planarFactor) >= 0.0001f || cross12.SqrMagnitude() <= 0.0001f) return false;
    const float s = Vector3::Dot(cross32, cross12) / cross12.SqrMagnitude();
    intersection = linePoint1 + lineVector1 * s;
    return true;
}

// The vectors may have any non-zero length, as s and t count multiples of them. For the x axis and
// a line through (2, 1, 5) along (0, 1, 0), s is 2 and t is -1, giving (2, 0, 0) and (2, 0, 5).
bool Math3d::ClosestPointsOnTwoLines(Vector3& closest1, Vector3& closest2, Vector3 linePoint1, Vector3 lineVector1,
                                     Vector3 linePoint2, Vector3 lineVector2) {
    closest1 = closest2 = Vector3::zero;
    const float a = Vector3::Dot(lineVector1, lineVector1);
    const float b = Vector3::Dot(lineVector1, lineVector2);
    const float e = Vector3::Dot(lineVector2, lineVector2);
    const float d = a * e - b * b;
    // Only an exact zero counts as parallel here; d is the squared length of the two vectors'
    // cross product.
    if (d == 0) return false;
    const Vector3 r = linePoint1 - linePoint2;
    const float c = Vector3::Dot(lineVector1, r);
    const float f = Vector3::Dot(lineVector2, r);
    const float s = (b * f - c * e) / d;
    const float t = (a * f - c * b) / d;
    closest1 = linePoint1 + lineVector1 * s;
    closest2 = linePoint2 + lineVector2 * t;
    return true;
}

// lineVector must be a unit vector, otherwise the offset is scaled by its squared length.
Vector3 Math3d::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVector, Vector3 point) {
    return linePoint + lineVector * Vector3::Dot(point - linePoint, lineVector);
}

// Returns 1 before p1, 0 on the segment with its ends, and 2 beyond p2. The point must already lie
// on the line, since past p1 only its distance is compared. On a segment from 0 to 10, -1 gives 1,
// 4 gives 0 and 12 gives 2.
int Math3d::PointOnWhichSideOfLineSegment(Vector3 p1, Vector3 p2, Vector3 point) {
    const Vector3 segment = p2 - p1;
    const float dot = Vector3::Dot(point - p1, segment);
    if (dot <= 0) return dot == 0 ? 0 : 1;
    return (point - p1).Magnitude() <= segment.Magnitude() ? 0 : 2;
}

Vector3 Math3d::ProjectPointOnLineSegment(Vector3 p1, Vector3 p2, Vector3 point) {
    const Vector3 projected = ProjectPointOnLine(p1, (p2 - p1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(p1, p2, projected)) {
        case 1: return p1;
        case 2: return p2;
        default: return projected;
    }
}

float Math3d::SignedDistancePlanePoint(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
    return Vector3::Dot(planeNormal, point - planePoint);
}

// Needs a unit normal. A point 3 above the plane gets -3, so the normal is reversed and the point
// moves down.
Vector3 Math3d::ProjectPointOnPlane(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
    const float distance = -SignedDistancePlanePoint(planeNormal, planePoint, point);
    return point + SetVectorLength(planeNormal, distance);
}

// The order of the points sets the normal's direction: swapping b and c turns it round. The plane
// point is the centroid.
void Math3d::PlaneFrom3Points(Vector3& planeNormal, Vector3& planePoint, Vector3 a, Vector3 b, Vector3 c) {
    planeNormal = Vector3::Cross(b - a, c - a).Normalized();
    planePoint = (a + b + c) * (1.0f / 3.0f);
}

// Finds the closest points of the two endless lines and asks whether each lies on its own segment.
// The gap between those points is not tested, so the segments are taken to share a plane. Parallel
// segments give false, even when they overlap.
bool Math3d::AreLineSegmentsCrossing(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2) {
    Vector3 closestA, closestB;
    if (!ClosestPointsOnTwoLines(closestA, closestB, a1, (a2 - a1).Normalized(), b1, (b2 - b1).Normalized())) return false;
    return PointOnWhichSideOfLineSegment(a1, a2, closestA) == 0 && PointOnWhichSideOfLineSegment(b1, b2, closestB) == 0;
}

// The arguments pair opposite corners: a with c, b with d. u and v are fractions along the two
// sides from a, with edges included, and the sides must be at right angles. Any offset out of the
// plane drops out of the dot products.
bool Math3d::IsPointInRectangle(Vector3 point, Vector3 a, Vector3 c, Vector3 b, Vector3 d) {
    (void)c;  // Opposite a: the sides from a reach it.
    const Vector3 side1 = b - a, side2 = d - a;
    const float length1 = side1.SqrMagnitude(), length2 = side2.SqrMagnitude();
    if (length1 <= 0 || length2 <= 0) return false;
    const float u = Vector3::Dot(point - a, side1) / length1;
    const float v = Vector3::Dot(point - a, side2) / length2;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

bool Math3d::IsLineInRectangle(Vector3 linePoint1, Vector3 linePoint2, Vector3 a, Vector3 c, Vector3 b, Vector3 d) {
    // A line wholly inside crosses no side, so the end points are tested first.
    if (IsPointInRectangle(linePoint1, a, c, b, d) || IsPointInRectangle(linePoint2, a, c, b, d)) return true;
    // Reordered to run round the outline, so that neighbours in the array form sides and not
    // diagonals.
    const Vector3 corners[4] = {a, b, c, d};
    for (int side = 0; side < 4; ++side)
        if (AreLineSegmentsCrossing(linePoint1, linePoint2, corners[side], corners[(side + 1) % 4])) return true;
    return false;
}

Vector3 Math3d::ClosestPointOnPolygon(Vector3 point, const std::vector<Vector3>& polygon, bool close) {
    if (polygon.empty()) return point;
    Vector3 best = polygon.front();
    float bestDistance = std::numeric_limits<float>::infinity();
    // Four points give four segments when closed and three when open. A single point has none and
    // is returned as it is.
    const std::size_t segments = polygon.size() < 2 ? 0 : polygon.size() - (close ? 0 : 1);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector3 candidate = ProjectPointOnLineSegment(polygon[i], polygon[(i + 1) % polygon.size()], point);
        const float distance = (candidate - point).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// Evaluates a Bezier curve of any degree by repeated blending of neighbours. At 0.5 the values 0,
// 10, 40 become 5, 25 and then 15. Working in place is possible because each step reads the next
// point before that one is replaced.
Vector3 Math3d::GetPointOnSpline(float percentage, const std::vector<Vector3>& controlPoints) {
    if (controlPoints.empty()) return Vector3::zero;
    const float t = std::clamp(percentage, 0.0f, 1.0f);
    std::vector<Vector3> points = controlPoints;
    for (std::size_t count = points.size(); count > 1; --count)
        for (std::size_t i = 0; i + 1 < count; ++i) points[i] = Vector3::LerpUnclamped(points[i], points[i + 1], t);
    return points.front();
}

// Works in x and y only. The line is endless, so hits beyond its two points are reported too; only
// the curve's range limits them.
std::vector<Vector3> Math3d::GetLineSplineIntersections(const std::vector<Vector3>& linePoints,
                                                        const std::vector<Vector3>& controlPoints) {
    std::vector<Vector3> found;
    if (linePoints.size() != 2 || controlPoints.size() != 4) return found;
    const Vector3 l1 = linePoints[0], l2 = linePoints[1];
    // The line as A x + B y + C = 0.
    const double lineA = static_cast<double>(l2.y) - l1.y, lineB = static_cast<double>(l1.x) - l2.x;
    const double lineC = static_cast<double>(l1.x) * (l1.y - l2.y) + static_cast<double>(l1.y) * (l2.x - l1.x);
    if (lineA == 0 && lineB == 0) return found;
    auto coefficients = [&](float Vector3::*axis) {
        const double p0 = controlPoints[0].*axis, p1 = controlPoints[1].*axis, p2 = controlPoints[2].*axis,
                     p3 = controlPoints[3].*axis;
        // Turns the four control values into polynomial coefficients, highest power first, as
        // SolveCubic takes them.
        return std::array<double, 4>{-p0 + 3 * p1 - 3 * p2 + p3, 3 * p0 - 6 * p1 + 3 * p2, -3 * p0 + 3 * p1, p0};
    };
    const auto bx = coefficients(&Vector3::x), by = coefficients(&Vector3::y);
    // Putting the curve into the line equation leaves a cubic in t, with the line's constant going
    // into the last term alone.
    const auto roots = SolveCubic(lineA * bx[0] + lineB * by[0], lineA * bx[1] + lineB * by[1], lineA * bx[2] + lineB * by[2],
                                  lineA * bx[3] + lineB * by[3] + lineC);
    // The slack keeps roots that rounding has pushed just past an end; GetPointOnSpline clamps
    // them back.
    for (double t : roots)
        if (t >= -1e-9 && t <= 1 + 1e-9) found.push_back(GetPointOnSpline(static_cast<float>(t), controlPoints));
    return found;
}

double Math3d::CubeRoot(double value) { return std::cbrt(value); }

// Returns the real roots in ascending order, each repeated root once. A vanishing leading
// coefficient falls back to the quadratic and then the linear case; with no x term left the result
// is empty.
std::vector<double> Math3d::SolveCubic(double a, double b, double c, double d) {
    std::vector<double> roots;
    constexpr double epsilon = 1e-12;
    if (std::fabs(a) < epsilon) {
        if (std::fabs(b) < epsilon) {
            if (std::fabs(c) >= epsilon) roots.push_back(-d / c);
            return roots;
        }
        const double discriminant = c * c - 4 * b * d;
        if (discriminant < 0) return roots;
        const double root = std::sqrt(discriminant);
        roots.push_back((-c - root) / (2 * b));
        if (root > 0) roots.push_back((-c + root) / (2 * b));
        std::sort(roots.begin(), roots.end());
        return roots;
    }
    // Depressed form t^3 + p t + q with x = t - b / 3a (Cardano, trigonometric for three roots).
    const double A = b / a, B = c / a, C = d / a;
    const double p = B - A * A / 3, q = 2 * A * A * A / 27 - A * B / 3 + C;
    const double shift = -A / 3;
    const double discriminant = q * q / 4 + p * p * p / 27;
    // Repeated roots: all three meet at shift when q vanishes too, otherwise one is single and one
    // double. For x^3 - 3x + 2, u is -1 and the roots are -2 and 1.
    if (std::fabs(discriminant) < epsilon) {
        if (std::fabs(q) < epsilon) {
            roots.push_back(shift);
        } else {
            const double u = CubeRoot(-q / 2);
            roots.push_back(2 * u + shift);
            roots.push_back(-u + shift);
        }
    } else if (discriminant > 0) {
        const double root = std::sqrt(discriminant);
        roots.push_back(CubeRoot(-q / 2 + root) + CubeRoot(-q / 2 - root) + shift);
    } else {
        // A negative discriminant forces p below zero, so the square root is real and r is not
        // zero. For x^3 - x, phi is a quarter turn and the roots are 1, -1 and 0, which the sort
        // below puts in order.
        const double r = std::sqrt(-p / 3);
        const double phi = std::acos(std::clamp(-q / (2 * r * r * r), -1.0, 1.0));
        for (int k = 0; k < 3; ++k) roots.push_back(2 * r * std::cos((phi + 2 * std::numbers::pi * k) / 3) + shift);
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

float Math3d::LinearFunction2DBasic(float x, float qx, float qy) { return qx == 0 ? 0.0f : x * (qy / qx); }

// Extends the line beyond both points without clamping: through (10, 0) and (20, 100), x = 15
// gives 50 and x = 25 gives 150. A vertical pair gives py.
float Math3d::LinearFunction2DFull(float x, float px, float py, float qx, float qy) {
    if (qx == px) return py;
    return py + (x - px) * ((qy - py) / (qx - px));
}

}  // namespace Wendax::UI
