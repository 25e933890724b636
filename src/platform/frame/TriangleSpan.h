#pragma once
// The span of a triangle on one pixel row, shared by the frame's triangle painters.
#include <algorithm>
#include <utility>

namespace Platform::FrameDetail {

/// Where the row at `centreY` crosses the triangle: its left and right x, or false when it misses.
/// Each edge is taken in one order, whichever triangle it belongs to, so that two triangles
/// meeting there split its pixels exactly. `P` has float members x and y.
template <class P>
bool TriangleRowSpan(const P (&p)[3], float centreY, float& left, float& right) {
    bool found = false;
    for (int e = 0; e < 3; ++e) {
        P a = p[e], b = p[(e + 1) % 3];
        if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
        if (!(centreY >= a.y && centreY < b.y)) continue;
        const float x = a.x + (centreY - a.y) * (b.x - a.x) / (b.y - a.y);
        left = found ? std::min(left, x) : x;
        right = found ? std::max(right, x) : x;
        found = true;
    }
    return found;
}

}  // namespace Platform::FrameDetail
