#pragma once
// Component edits and small geometry of 2D and 3D vectors.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Tovik {

class VectorExtensions {
public:
    static constexpr Platform::Vector3 Translate(Platform::Vector3 v, Platform::Vector3 d) { return v + d; }
    static constexpr Platform::Vector3 SetX(Platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static constexpr Platform::Vector3 SetY(Platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static constexpr Platform::Vector3 SetZ(Platform::Vector3 v, float z) { return {v.x, v.y, z}; }
    static constexpr Platform::Vector2 SetX(Platform::Vector2 v, float x) { return {x, v.y}; }
    static constexpr Platform::Vector2 SetY(Platform::Vector2 v, float y) { return {v.x, y}; }
    static constexpr Platform::Vector3 AddZ(Platform::Vector2 v, float z = 0.0f) { return {v.x, v.y, z}; }
    /// Component by component (a zero divisor component gives an infinity or NaN there).
    static constexpr Platform::Vector3 Divide(Platform::Vector3 dividend, Platform::Vector3 divisor) {
        return {dividend.x / divisor.x, dividend.y / divisor.y, dividend.z / divisor.z};
    }
    /// The point of the segment vA..vB nearest to vPoint (vA for a degenerate segment).
    static Platform::Vector3 ClosestPointOnLine(Platform::Vector3 vPoint, Platform::Vector3 vA, Platform::Vector3 vB);
};

}  // namespace Tovik
