/*
 * Splits a polygon into triangles by cutting off ears, corners whose triangle holds no other
 * vertex. Triangulate uses the sign of Area to walk the outline counter-clockwise, asks Snip about
 * three neighbouring vertices at a time and drops the middle one when it is an ear.
 */
#include "ui/kit/Triangulator2D.h"

#include <algorithm>
#include <limits>

namespace Wendax::Renovation::Navigation {

float Triangulator2D::Area() const {
    const int n = static_cast<int>(m_points.size());
    float area = 0.0f;
    for (int p = n - 1, q = 0; q < n; p = q++)
        area += m_points[p].x * m_points[q].y - m_points[q].x * m_points[p].y;
    return area * 0.5f;
}

// Needs A, B, C counter-clockwise. P counts as inside when it is left of or on all three edges, so
// a vertex touching the border also blocks an ear.
bool Triangulator2D::InsideTriangle(Platform::Vector2 A, Platform::Vector2 B, Platform::Vector2 C, Platform::Vector2 P) {
    const float aCrossBp = (C.x - B.x) * (P.y - B.y) - (C.y - B.y) * (P.x - B.x);
    const float cCrossAp = (B.x - A.x) * (P.y - A.y) - (B.y - A.y) * (P.x - A.x);
    const float bCrossCp = (A.x - C.x) * (P.y - C.y) - (A.y - C.y) * (P.x - C.x);
    return aCrossBp >= 0.0f && bCrossCp >= 0.0f && cCrossAp >= 0.0f;
}

bool Triangulator2D::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    const auto A = m_points[V[u]], B = m_points[V[v]], C = m_points[V[w]];
    // Reflex or degenerate corners are no ears.
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < std::numeric_limits<float>::denorm_min()) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, m_points[V[p]])) return false;
    }
    return true;
}

std::vector<std::int32_t> Triangulator2D::Triangulate() const {
    std::vector<std::int32_t> indices;
    const int n = static_cast<int>(m_points.size());
    if (n < 3) return indices;
    std::vector<int> V(n);
    const bool counterClockwise = Area() > 0.0f;
    for (int i = 0; i < n; ++i) V[i] = counterClockwise ? i : n - 1 - i;
    int nv = n;
    int guard = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        // After 2 * nv failed corners in a row the loop gives up instead of circling for ever.
        if (guard-- <= 0) return indices;
        int u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        if (Snip(u, v, w, nv, V)) {
            indices.push_back(V[u]);
            indices.push_back(V[v]);
            indices.push_back(V[w]);
            V.erase(V.begin() + v);
            --nv;
            guard = 2 * nv;
        }
    }
    // Ears come out counter-clockwise, and reversing the list makes each triangle clockwise. The
    // square (0,0), (1,0), (1,1), (0,1) gives 3,0,1,1,2,3, which becomes 3,2,1,1,0,3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

}  // namespace Wendax::Renovation::Navigation
