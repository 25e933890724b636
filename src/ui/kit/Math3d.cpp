#include "ui/kit/Math3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Wendax::UI {

using Platform::Quaternion;
using Platform::Vector3;

Vector3 Math3d::AddVectorLength(Vector3 vector, float size) {
    const float magnitude = vector.Magnitude();
    return SetVectorLength(vector, magnitude + size);
}

Vector3 Math3d::SetVectorLength(Vector3 vector, float size) {
    const float magnitude = vector.Magnitude();
    if (magnitude < 1e-5f) return Vector3::zero;
    return vector * (size / magnitude);
}

Vector3 Math3d::ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector) {
    return vector - planeNormal * Vector3::Dot(vector, planeNormal);
}

float Math3d::SignedDotProduct(Vector3 a, Vector3 b, Vector3 normal) {
    const Vector3 perpendicular = Vector3::Cross(normal, a);
    const float dot = Vector3::Dot(a, b);
    return Vector3::Dot(perpendicular, b) < 0 ? -std::fabs(dot) : std::fabs(dot);
}

float Math3d::SignedVectorAngle(Vector3 reference, Vector3 other, Vector3 normal) {
    const Vector3 perpendicular = Vector3::Cross(normal, reference);
    float angle = Vector3::Angle(reference, other);
    if (Vector3::Dot(perpendicular, other) < -1e-15f) angle = -angle;
    return angle;
}

float Math3d::AngleVectorPlane(Vector3 vector, Vector3 normal) {
    return std::numbers::pi_v<float> / 2 - DotProductAngle(vector, normal);
}

float Math3d::DotProductAngle(Vector3 a, Vector3 b) {
    return std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
}

Vector3 Math3d::RotateVectorFromTo(Quaternion from, Quaternion to, Vector3 vector) {
    return (to * Quaternion::Inverse(from)) * vector;
}

Quaternion Math3d::RotationBetweenTwoPlanes(Vector3 aNormal, Vector3 bNormal) {
    if (aNormal.Magnitude() < 1e-5f || bNormal.Magnitude() < 1e-5f) return Quaternion::identity;
    return Quaternion::FromToRotation(aNormal, bNormal);
}

bool Math3d::PlanePlaneIntersection(Vector3& linePoint, Vector3& lineVector, Vector3 plane1Normal,
                                    Vector3 plane1Position, Vector3 plane2Normal, Vector3 plane2Position) {
    linePoint = Vector3::zero;
    lineVector = Vector3::Cross(plane1Normal, plane2Normal);
    const Vector3 direction = Vector3::Cross(plane2Normal, lineVector);
    const float denominator = Vector3::Dot(plane1Normal, direction);
    if (std::fabs(denominator) <= 0.006f) return false;
    const Vector3 offset = plane1Position - plane2Position;
    const float t = Vector3::Dot(plane1Normal, offset) / denominator;
    linePoint = plane2Position + direction * t;
    return true;
}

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
    if (std::fabs(planarFactor) >= 0.0001f || cross12.SqrMagnitude() <= 0.0001f) return false;
    const float s = Vector3::Dot(cross32, cross12) / cross12.SqrMagnitude();
    intersection = linePoint1 + lineVector1 * s;
    return true;
}

bool Math3d::ClosestPointsOnTwoLines(Vector3& closest1, Vector3& closest2, Vector3 linePoint1, Vector3 lineVector1,
                                     Vector3 linePoint2, Vector3 lineVector2) {
    closest1 = closest2 = Vector3::zero;
    const float a = Vector3::Dot(lineVector1, lineVector1);
    const float b = Vector3::Dot(lineVector1, lineVector2);
    const float e = Vector3::Dot(lineVector2, lineVector2);
    const float d = a * e - b * b;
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

Vector3 Math3d::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVector, Vector3 point) {
    return linePoint + lineVector * Vector3::Dot(point - linePoint, lineVector);
}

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

Vector3 Math3d::ProjectPointOnPlane(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
    const float distance = -SignedDistancePlanePoint(planeNormal, planePoint, point);
    return point + SetVectorLength(planeNormal, distance);
}

void Math3d::PlaneFrom3Points(Vector3& planeNormal, Vector3& planePoint, Vector3 a, Vector3 b, Vector3 c) {
    planeNormal = Vector3::Cross(b - a, c - a).Normalized();
    planePoint = (a + b + c) * (1.0f / 3.0f);
}

bool Math3d::AreLineSegmentsCrossing(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2) {
    Vector3 closestA, closestB;
    if (!ClosestPointsOnTwoLines(closestA, closestB, a1, (a2 - a1).Normalized(), b1, (b2 - b1).Normalized())) return false;
    return PointOnWhichSideOfLineSegment(a1, a2, closestA) == 0 && PointOnWhichSideOfLineSegment(b1, b2, closestB) == 0;
}

Vector3 Math3d::ClosestPointOnPolygon(Vector3 point, const std::vector<Vector3>& polygon, bool close) {
    if (polygon.empty()) return point;
    Vector3 best = polygon.front();
    float bestDistance = std::numeric_limits<float>::infinity();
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

}  // namespace Wendax::UI
