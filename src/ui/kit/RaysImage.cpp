/*
 * Builds the star as triangles around one centre vertex, walking the rays counter-clockwise. Each
 * ray adds two tip vertices and the inner vertex on its far side, which the next ray reuses as its
 * near side. With 6 rays that makes 19 vertices and 18 triangles in either mode; the mode changes
 * only how they are joined and where the inner points sample the sprite.
 */
#include "ui/kit/RaysImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

namespace {

using Platform::Vector2;
using Platform::Vector3;

// Keeps texture coordinates on the sprite when the inner radius exceeds the outer one and the
// scaled value would leave 0..1.
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void RaysImage::OnPopulateMesh(Platform::VertexHelper& vh) const {
    vh.Clear();
    if (_raysCount < 2) {
        Platform::Console::LogWarning("Wrong number of rays in object '" + GetGameObject().Name() + "'. It must be greater or equal to 2.");
        // Written back before n is read, so the divisions below never see zero and the next
        // rebuild does not warn again.
        _raysCount = 2;
    }
    const Platform::Rect rect = GetPixelAdjustedRect();
    const int n = _raysCount;
    const float half = std::numbers::pi_v<float> / static_cast<float>(n);
    const float outerRadius = std::min(rect.width, rect.height) * 0.5f;
    const float w = _rayWidth;
    const auto color = VertexColor();
    const auto add = [&](float x, float y, float u, float v) {
        vh.AddVert(Vector3{x, y, 0}, color, GetAbsoluteUvFromRelated(Vector2{Clamp01(u), Clamp01(v)}));
        return vh.CurrentVertCount() - 1;
    };
    const auto addInner = [&](float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        const float ri = _innerRadius;
        if (_mode == RaysImageMode::Muddy) return add(ri * c, ri * s, (c + 1) * 0.5f, (s + 1) * 0.5f);
        if (_fillCenter) return add(ri * c, ri * s, 0.5f, 0.5f);
        // Samples the sprite in proportion to the radius: inner 20 and outer 100 give 0.2, so a
        // point straight to the right gets u = 0.6. A rectangle without area would divide by zero.
        const float scale = outerRadius != 0.0f ? ri / outerRadius : 0.0f;
        return add(ri * c, ri * s, (c * scale + 1) * 0.5f, (s * scale + 1) * 0.5f);
    };
    const int pivot = add(0, 0, 0.5f, 0.5f);
    // Inner points lie halfway between rays: with 6 rays the first is at -30 degrees, the next at
    // 30.
    const int first = addInner(-half);
    int previous = first;
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        const float nx = std::cos(angle), ny = std::sin(angle);
        const float u = (nx + 1) * 0.5f, v = (ny + 1) * 0.5f;
        // The tips lie half a width to either side of the ray's axis; for the ray pointing right,
        // tip1 is the lower one and tip2 the upper.
        const int tip1 = add(nx * outerRadius + ny * (w * 0.5f), ny * outerRadius - nx * (w * 0.5f), u, v);
        const int tip2 = add(nx * outerRadius - ny * (w * 0.5f), ny * outerRadius + nx * (w * 0.5f), u, v);
        // The last ray closes the ring on the first inner vertex instead of adding a duplicate.
        const int next = i + 1 < n ? addInner(angle + half) : first;
        if (_mode == RaysImageMode::Muddy) {
            vh.AddTriangle(pivot, previous, tip1);
            vh.AddTriangle(pivot, tip1, tip2);
            vh.AddTriangle(pivot, tip2, next);
        } else {
            vh.AddTriangle(pivot, previous, next);
            vh.AddTriangle(previous, tip1, tip2);
            vh.AddTriangle(previous, tip2, next);
        }
        previous = next;
    }
}

}  // namespace Wendax::UI
