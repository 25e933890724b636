#pragma once
// Textbook 3D geometry: vectors, rotations, lines and planes, flat shapes, curves, placing
// objects from vectors, and accelerations sampled over frames.
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}

namespace Wendax::UI {

/// Angles in degrees unless a name says radians. The groups up to the curves are pure functions
/// (any thread); the transform and motion groups touch scene objects and the frame loop's time
/// and run on the main thread.
class Math3d {
public:
    /// Makes the two hidden helper objects ("Math3d_TempParent", "Math3d_TempChild") that survive
    /// scene loads; the transform group calls it itself when they are missing.
    static void Init();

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
    /// The rotation of a translation-rotation-scale matrix (its z column as forward, y as up).
    static Platform::Quaternion QuaternionFromMatrix(const Platform::Matrix4x4& m);
    static Platform::Vector3 PositionFromMatrix(const Platform::Matrix4x4& m);
    /// The angular speed of one rotation step: its axis times its angle the short way round over
    /// `deltaTime`, in degrees per second; zero for a step of no time.
    static Platform::Vector3 RotDiffToSpeedVec(Platform::Quaternion rotation, float deltaTime);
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
    /// a, b, c, d are the corners in order round the rectangle (a and c opposite); the point is
    /// taken onto the rectangle's plane and counts on the edges too.
    static bool IsPointInRectangle(Platform::Vector3 point, Platform::Vector3 a, Platform::Vector3 c, Platform::Vector3 b,
                                   Platform::Vector3 d);
    /// True when the segment has an end inside the rectangle or crosses one of its sides.
    static bool IsLineInRectangle(Platform::Vector3 linePoint1, Platform::Vector3 linePoint2, Platform::Vector3 a,
                                  Platform::Vector3 c, Platform::Vector3 b, Platform::Vector3 d);
    static bool AreLineSegmentsCrossing(Platform::Vector3 a1, Platform::Vector3 a2, Platform::Vector3 b1, Platform::Vector3 b2);
    /// The closest of the closest points on each segment, the closing one when asked.
    static Platform::Vector3 ClosestPointOnPolygon(Platform::Vector3 point, const std::vector<Platform::Vector3>& polygon,
                                                   bool close);

    // Curves.
    /// The Bezier curve of the control points (any number, four for a cubic) at `percentage`
    /// (clamped to [0, 1]); the origin without control points.
    static Platform::Vector3 GetPointOnSpline(float percentage, const std::vector<Platform::Vector3>& controlPoints);
    /// Where the infinite line through linePoints[0] and [1] crosses the cubic Bezier of four
    /// control points, in the x-y plane, in order along the curve. Empty for other counts.
    static std::vector<Platform::Vector3> GetLineSplineIntersections(const std::vector<Platform::Vector3>& linePoints,
                                                                     const std::vector<Platform::Vector3>& controlPoints);
    /// The real roots of a x^3 + b x^2 + c x + d, ascending (fewer degrees when a, then b, are 0;
    /// none when every coefficient is 0).
    static std::vector<double> SolveCubic(double a, double b, double c, double d);
    /// The real cube root, negative for a negative value.
    static double CubeRoot(double value);
    /// y at x on the line through the origin and Q; 0 when Q lies straight above the origin.
    static float LinearFunction2DBasic(float x, float qx, float qy);
    /// y at x on the line through P and Q; py when the line is vertical.
    static float LinearFunction2DFull(float x, float px, float py, float qx, float qy);

    // Transforms.
    /// Turns the object so that its own `customForward` / `customUp` (local directions) point
    /// along `alignWithVector` / `alignWithNormal`.
    static void LookRotationExtended(Platform::GameObject& gameObject, Platform::Vector3 alignWithVector,
                                     Platform::Vector3 alignWithNormal, Platform::Vector3 customForward,
                                     Platform::Vector3 customUp);
    /// Where a child ends up (world rotation and position) when its parent moves from the start
    /// pose to the new one and the child keeps its place relative to it.
    static void TransformWithParent(Platform::Quaternion& childRotation, Platform::Vector3& childPosition,
                                    Platform::Quaternion parentRotation, Platform::Vector3 parentPosition,
                                    Platform::Quaternion startParentRotation, Platform::Vector3 startParentPosition,
                                    Platform::Quaternion startChildRotation, Platform::Vector3 startChildPosition);
    /// Moves the object rigidly so that a triangle on it (forward, normal and position in world
    /// space) comes to lie along the given vectors at the given position.
    static void PreciseAlign(Platform::GameObject& gameObject, Platform::Vector3 alignWithVector,
                             Platform::Vector3 alignWithNormal, Platform::Vector3 alignWithPosition,
                             Platform::Vector3 triangleForward, Platform::Vector3 triangleNormal,
                             Platform::Vector3 trianglePosition);
    /// Puts the object at `position`, looking along `direction` with `normal` as its up.
    static void VectorsToTransform(Platform::GameObject& gameObject, Platform::Vector3 position, Platform::Vector3 direction,
                                   Platform::Vector3 normal);

    // Motion.
    /// Records `position` at the frame loop's game time and, once the last `samples` records
    /// (at least 3) exist and span time, gives their acceleration in units per second squared.
    static bool LinearAcceleration(Platform::Vector3& vector, Platform::Vector3 position, int samples);
    /// The same for rotations: degrees per second squared about the world axes.
    static bool AngularAcceleration(Platform::Vector3& vector, Platform::Quaternion rotation, int samples);
};

}  // namespace Wendax::UI
