#pragma once
// An axis-aligned box: centre and half extents.
#include <algorithm>

#include "platform/math/Vector3.h"

namespace Platform {

struct Bounds {
    Vector3 center;
    /// Half the size on each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    /// From the centre and the full size.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f) {}

    constexpr Vector3 size() const { return {extents.x * 2.0f, extents.y * 2.0f, extents.z * 2.0f}; }
    constexpr Vector3 min() const { return {center.x - extents.x, center.y - extents.y, center.z - extents.z}; }
    constexpr Vector3 max() const { return {center.x + extents.x, center.y + extents.y, center.z + extents.z}; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = {(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, (hi.z - lo.z) * 0.5f};
        center = {lo.x + extents.x, lo.y + extents.y, lo.z + extents.z};
    }
    /// Grows to include the point.
    void Encapsulate(Vector3 point) {
        const Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
                  {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    /// Touching counts.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// The point of the box nearest to `p` (p itself inside).
    Vector3 ClosestPoint(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Platform
