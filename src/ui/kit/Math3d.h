#pragma once
// Textbook 3D geometry: vectors, rotations, lines and planes, and flat shapes.
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Wendax::UI {

/// Pure functions; angles in degrees unless a name says radians. Any thread.
class Math3d {
public:
    // Vectors.
    static Platform::Vector3 AddVectorLength(Platform::Vector3 vector, float size);
    /// Normalised (zero below a length of 1e-5), then scaled.
    static Platform::Vector3 SetVectorLength(Platform::Vector3 vector, float size);
    static Platform::Vector3 ProjectVectorOnPlane(Platform::Vector3 planeNormal, Platform::Vector3 vector);
    /// The dot product, negative when the two lie on opposite turns about the normal.
    static float SignedDotProduct(Platform::Vector3 a, Platform::Vector3 b, Platform::Vector3 normal);
    /// Degrees from the reference to the other vector, positive counter-clockwise about the normal.
    static float SignedVectorAngle(Platform::Vector3 reference, Platform::Vector3 other, Platform::Vector3 normal);
    /// π/2 minus the angle to the normal, in radians.
    static float AngleVectorPlane(Platform::Vector3 vector, Platform::Vector3 normal);
    /// Radians, the dot product clamped to [-1, 1].
    static float DotProductAngle(Platform::Vector3 a, Platform::Vector3 b);

    // Rotations.
    static Platform::Quaternion AddRotation(Platform::Quaternion a, Platform::Quaternion b) { return a * b; }
    static Platform::Quaternion SubtractRotation(Platform::Quaternion b, Platform::Quaternion a) {
        return Platform::Quaternion::Inverse(a) * b;
    }
    static Platform::Vector3 TransformDirectionMath(Platform::Quaternion rotation, Platform::Vector3 vector) {
        return rotation * vector;
    }
    static Platform::Vector3 InverseTransformDirectionMath(Platform::Quaternion rotation, Platform::Vector3 vector) {
        return Platform::Quaternion::Inverse(rotation) * vector;
    }
    static Platform::Vector3 RotateVectorFromTo(Platform::Quaternion from, Platform::Quaternion to, Platform::Vector3 vector);
    static Platform::Vector3 GetForwardVector(Platform::Quaternion q) { return q * Platform::Vector3::forward; }
    static Platform::Vector3 GetUpVector(Platform::Quaternion q) { return q * Platform::Vector3::up; }
    static Platform::Vector3 GetRightVector(Platform::Quaternion q) { return q * Platform::Vector3::right; }
    /// The rotation turning plane A's normal onto plane B's (identity below a normal length of 1e-5).
    static Platform::Quaternion RotationBetweenTwoPlanes(Platform::Vector3 aNormal, Platform::Vector3 bNormal);

    // Lines and planes.
    /// False when the planes are parallel (denominator 0.006 or less).
    static bool PlanePlaneIntersection(Platform::Vector3& linePoint, Platform::Vector3& lineVector,
                                       Platform::Vector3 plane1Normal, Platform::Vector3 plane1Position,
                                       Platform::Vector3 plane2Normal, Platform::Vector3 plane2Position);
    /// False when the line is parallel to the plane.
    static bool LinePlaneIntersection(Platform::Vector3& intersection, Platform::Vector3 linePoint,
                                      Platform::Vector3 lineVector, Platform::Vector3 planeNormal,
                                      Platform::Vector3 planePoint);
    /// True only for coplanar (below 0.0001), non-parallel lines.
    static bool LineLineIntersection(Platform::Vector3& intersection, Platform::Vector3 linePoint1,
                                     Platform::Vector3 lineVector1, Platform::Vector3 linePoint2,
                                     Platform::Vector3 lineVector2);
    static bool ClosestPointsOnTwoLines(Platform::Vector3& closest1, Platform::Vector3& closest2,
                                        Platform::Vector3 linePoint1, Platform::Vector3 lineVector1,
                                        Platform::Vector3 linePoint2, Platform::Vector3 lineVector2);
    static Platform::Vector3 ProjectPointOnLine(Platform::Vector3 linePoint, Platform::Vector3 lineVector,
                                                Platform::Vector3 point);
    /// Clamped to the segment's ends.
    static Platform::Vector3 ProjectPointOnLineSegment(Platform::Vector3 p1, Platform::Vector3 p2, Platform::Vector3 point);
    /// 0 within the segment's extent, 1 before p1, 2 beyond p2.
    static int PointOnWhichSideOfLineSegment(Platform::Vector3 p1, Platform::Vector3 p2, Platform::Vector3 point);
    static Platform::Vector3 ProjectPointOnPlane(Platform::Vector3 planeNormal, Platform::Vector3 planePoint,
                                                 Platform::Vector3 point);
    static float SignedDistancePlanePoint(Platform::Vector3 planeNormal, Platform::Vector3 planePoint, Platform::Vector3 point);
    /// The plane through three points as its normal and a point on it.
    static void PlaneFrom3Points(Platform::Vector3& planeNormal, Platform::Vector3& planePoint, Platform::Vector3 a,
                                 Platform::Vector3 b, Platform::Vector3 c);

    // Shapes.
    static bool AreLineSegmentsCrossing(Platform::Vector3 a1, Platform::Vector3 a2, Platform::Vector3 b1, Platform::Vector3 b2);
    /// The closest of the closest points on each segment, the closing one when asked.
    static Platform::Vector3 ClosestPointOnPolygon(Platform::Vector3 point, const std::vector<Platform::Vector3>& polygon,
                                                   bool close);
};

}  // namespace Wendax::UI
