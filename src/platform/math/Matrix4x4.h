#pragma once
// 4x4 transformation matrices: translation, rotation and scale composed as one.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Platform {

/// Column-major, columns acting on column vectors: the fourth column is the translation.
struct Matrix4x4 {
    /// m[column][row].
    float m[4][4] = {};

    static const Matrix4x4 identity;

    float operator()(int row, int column) const { return m[column][row]; }
    float& operator()(int row, int column) { return m[column][row]; }
    Vector4 GetColumn(int column) const { return {m[column][0], m[column][1], m[column][2], m[column][3]}; }
    void SetColumn(int column, Vector4 value);

    /// Scales, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// The point through the whole matrix (no projective divide).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// The direction through the upper 3x3 only.
    Vector3 MultiplyVector(Vector3 vector) const;
    /// The inverse of an affine matrix (bottom row 0, 0, 0, 1); all zeros when it has none.
    Matrix4x4 Inverse() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace Platform
