/*
 * Builds, applies, inverts and multiplies 4x4 transforms. TRS puts the rotated, scaled axes in the
 * first three columns and the position in the fourth; MultiplyVector reads just the upper 3x3,
 * MultiplyPoint3x4 adds the fourth column, and Inverse uses MultiplyVector to undo the
 * translation. Storage is m[column][row] while operator() takes the row first, so the two index
 * orders must not be mixed up.
 */
#include "platform/math/Matrix4x4.h"

namespace Platform {

const Matrix4x4 Matrix4x4::identity = [] {
    Matrix4x4 result;
    for (int i = 0; i < 4; ++i) result.m[i][i] = 1.0f;
    return result;
}();

void Matrix4x4::SetColumn(int column, Vector4 value) {
    m[column][0] = value.x;
    m[column][1] = value.y;
    m[column][2] = value.z;
    m[column][3] = value.w;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result;
    // Scaling each rotated axis makes the scale act along the object's own axes: scale (2, 1, 1)
    // with a 90 degree turn about z gives (0, 2, 0) as the first column.
    const Vector3 axes[3] = {rotation * Vector3::right * scale.x, rotation * Vector3::up * scale.y,
                             rotation * Vector3::forward * scale.z};
    for (int column = 0; column < 3; ++column) result.SetColumn(column, {axes[column].x, axes[column].y, axes[column].z, 0.0f});
    result.SetColumn(3, {position.x, position.y, position.z, 1.0f});
    return result;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return MultiplyVector(point) + Vector3{m[3][0], m[3][1], m[3][2]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Matrix4x4& a = *this;
    // Cofactors of the first row: they give the determinant here and become the first column of
    // the inverse below.
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2),
                c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float determinant = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    Matrix4x4 result;
    // A zero scale on an axis ends here. The result is still all zeros, so its bottom right
    // element is 0, where a real inverse has 1.
    if (determinant == 0.0f) return result;
    const float inv = 1.0f / determinant;
    result(0, 0) = c00 * inv;
    result(0, 1) = (a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2)) * inv;
    result(0, 2) = (a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)) * inv;
    result(1, 0) = c01 * inv;
    result(1, 1) = (a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0)) * inv;
    result(1, 2) = (a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)) * inv;
    result(2, 0) = c02 * inv;
    result(2, 1) = (a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)) * inv;
    result(2, 2) = (a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)) * inv;
    // Undoing "rotate and scale, then move" needs the move taken through the inverted 3x3 and
    // negated, so the nine elements above must be filled in first. A pure move by (5, 0, 0)
    // inverts to (-5, 0, 0).
    const Vector3 move = result.MultiplyVector({a(0, 3), a(1, 3), a(2, 3)});
    result.SetColumn(3, {-move.x, -move.y, -move.z, 1.0f});
    return result;
}

// On column vectors a * b applies b first, then a. The sums go into a separate matrix, so the
// caller may assign the product back to an operand.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
            result(row, column) = sum;
        }
    return result;
}

}  // namespace Platform
