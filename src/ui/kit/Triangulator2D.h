#pragma once
// Ear clipping of a simple polygon outline into triangles.
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"

namespace Wendax::Renovation::Navigation {

/// Works on its own copy of the outline; either winding is accepted.
class Triangulator2D {
public:
    explicit Triangulator2D(std::vector<Platform::Vector2> points) : m_points(std::move(points)) {}

    /// Three indices into the outline per triangle. A self-crossing outline gives the triangles
    /// found before no more ears could be cut, in the order found.
    std::vector<std::int32_t> Triangulate() const;
    /// Signed area; positive for a counter-clockwise outline.
    float Area() const;

private:
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
    static bool InsideTriangle(Platform::Vector2 A, Platform::Vector2 B, Platform::Vector2 C, Platform::Vector2 P);

    std::vector<Platform::Vector2> m_points;
};

}  // namespace Wendax::Renovation::Navigation
