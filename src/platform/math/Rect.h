#pragma once
// Axis-aligned 2D rectangle by position and size (screen and UV areas).
#include "platform/math/Vector2.h"

namespace Platform {

/// Rectangle from (x, y) with width and height; a negative size is kept as given, and the
/// min/max accessors order the edges.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    /// Inside or on the lower edges; the upper edges belong to the neighbouring rectangle.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    /// True when the interiors intersect; touching edges do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }
    /// Point at normalised coordinates (0..1 across the rectangle).
    constexpr Vector2 NormalizedToPoint(Vector2 normalized) const {
        return {x + width * normalized.x, y + height * normalized.y};
    }
    /// Normalised coordinates of a point, clamped to the rectangle.
    constexpr Vector2 PointToNormalized(Vector2 point) const {
        return {Mathf::InverseLerp(x, x + width, point.x), Mathf::InverseLerp(y, y + height, point.y)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Platform
