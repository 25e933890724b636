/*
 * Builds rotations from Euler angles, axes and directions, reads angles back, and interpolates.
 * Zero-length directions, axes and quaternions yield identity instead of a division by zero. Since
 * q and -q are the same rotation, the interpolators flip the second operand when the dot product
 * is negative, to take the shorter arc, and finish in Blend. RotateTowards turns its limit in
 * degrees into a fraction for SlerpUnclamped.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

namespace Platform {
namespace {

// Keeps an angle in degrees within [0, 360) so the same rotation always prints alike.
float WrapDegrees(float degrees) {
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    // For a tiny negative angle such as -0.000001, Repeat's sum rounds up to 360 itself, which has
    // to come out as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Weighted sum of two rotations, renormalised.
Quaternion Blend(Quaternion a, Quaternion b, float wa, float wb) {
    // Weighted sums usually leave unit length: equal halves of two quaternions with dot product 0
    // have length of about 0.707.
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Quaternions hold the sine and cosine of half the turn: 90 degrees about x alone gives about
    // (0.707, 0, 0, 0.707).
    float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    float cx = std::cos(hx), sx = std::sin(hx);
    float cy = std::cos(hy), sy = std::sin(hy);
    float cz = std::cos(hz), sz = std::sin(hz);
    // Product y * x * z: z applies first.
    return {sx * cy * cz + cx * sy * sz,
            cx * sy * cz - sx * cy * sz,
            cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Element (1, 2) of the rotation matrix, which equals minus the sine of the x angle in this
    // rotation order.
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    // Within about 0.26 degrees of straight up or down, both arguments of each atan2 here approach
    // zero and the angles would be mostly rounding noise.
    if (std::fabs(sinX) < 0.99999f) {
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    }
    // asin and atan2 return signed angles, so an x of -30 is reported as 330.
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return identity;
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return identity;
    float dot = Vector3::Dot(a, b);
    // Here 1 + dot and the cross product both nearly vanish, so the general formula below would
    // have no reliable axis.
    if (dot < -0.999999f) {
        // Opposite directions: any perpendicular axis does; pick one that is not parallel to a.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // The first cross product vanishes when a lies along the x axis; up is then perpendicular
        // to it.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product and 1 + dot are the half-angle quaternion up to a common factor, so
    // normalising replaces any trigonometry. Right to up gives (0, 0, 1, 1) before normalising, a
    // 90 degree turn about z.
    return Quaternion{c.x, c.y, c.z, 1.0f + dot}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // With up zero or parallel to forward there is no right vector to build on, so the shortest
    // turn onto f is used and up has no say.
    if (r.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward, f);
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f turned into a quaternion (Shepperd's method).
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch takes its square root for a component known to be large enough, so s stays well
    // away from zero as a divisor. Without any rotation the trace is 3, s is 4 and w is 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::fabs(Dot(a.Normalized(), b.Normalized()));
    // Rotations less than about 0.16 degrees apart count as equal and give exactly 0, which
    // RotateTowards tests for.
    return dot > 0.999999f ? 0.0f : std::acos(std::fmin(dot, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f) return identity;
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        // Negating all four components keeps the rotation but brings b onto a's side, so the path
        // is the shorter one.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    if (dot > 0.9995f) {
        // Nearly the same rotation: the sine below would divide by almost zero.
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(dot);
        float sinTheta = std::sin(theta);
        // With dot 0 and t = 0.5, theta is 90 degrees and both weights are about 0.707.
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Blend(a, b, wa, wb);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    // Putting the sign into b's weight has the same effect as negating b.
    float wa = 1.0f - t, wb = t * sign;
    return Blend(a, b, wa, wb);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero below and lands exactly on the target.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; fmin stops at the target. A negative
    // limit gives a negative t, which turns away from it.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

}  // namespace Platform
