#include "ui/kit/RectHoleImage.h"

#include <algorithm>

#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

namespace {

using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

Platform::Tweening::Tween RectHoleImage::DoLerpRect(float value, float duration) {
    Platform::ObjectRef<RectHoleImage> self(this);
    return Platform::Tweening::Tweens::To<float>([self] { return self ? self->RectLerp() : 0.0f; },
                                                 [self](float blend) {
                                                     if (auto* image = self.Get()) image->SetRectLerp(blend);
                                                 },
                                                 value, duration);
}

void RectHoleImage::OnPopulateMesh(Platform::VertexHelper& vh) const {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    const float t = std::clamp(_rectLerp, 0.0f, 1.0f);
    const Rect f(Lerp(r.x, _rect.x, t), Lerp(r.y, _rect.y, t), Lerp(r.width, _rect.width, t), Lerp(r.height, _rect.height, t));
    const Rect m(f.x - _margin, f.y - _margin, f.width + 2 * _margin, f.height + 2 * _margin);
    // Held to half the hole's smaller side, so that the padding rectangle never turns inside out.
    const float p = std::max(0.0f, std::min({_padding, f.height * 0.5f, f.width * 0.5f}));
    const Rect pad(f.x + p, f.y + p, f.width - 2 * p, f.height - 2 * p);
    const auto outer = GetOuterUvRect(true);
    const auto color = VertexColor();
    const auto add = [&](float x, float y, float u, float v) {
        vh.AddVert(Vector3{x, y, 0}, color, GetAbsoluteUvFromRelated(outer, u, v));
    };
    // Per corner, five vertices: the image's corner, the margin's, the padding's, the point on
    // the horizontal side and the point on the vertical side. Corners in the order bottom-left,
    // bottom-right, top-right, top-left.
    struct Corner {
        bool right, top;
    };
    const Corner corners[4] = {{false, false}, {true, false}, {true, true}, {false, true}};
    for (const auto& c : corners) {
        const float u = c.right ? 1.0f : 0.0f, v = c.top ? 1.0f : 0.0f;
        const float rx = c.right ? r.XMax() : r.XMin(), ry = c.top ? r.YMax() : r.YMin();
        const float mx = c.right ? m.XMax() : m.XMin(), my = c.top ? m.YMax() : m.YMin();
        const float px = c.right ? pad.XMax() : pad.XMin(), py = c.top ? pad.YMax() : pad.YMin();
        add(rx, ry, u, v);
        add(mx, my, u, v);
        add(px, py, 0.5f, 0.5f);
        add(px, my, 0.5f, v);
        add(mx, py, u, 0.5f);
    }
    enum { Image = 0, Margin = 1, Padding = 2, OnHorizontal = 3, OnVertical = 4 };
    const auto at = [](int corner, int point) { return (corner % 4) * 5 + point; };
    // Each side from corner a to corner b (bottom, right, top, left): the outer band between the
    // image's side and the margin's in four triangles, one triangle on each of the side's corners,
    // the inner band between the margin's side and the padding's in two.
    for (int a = 0; a < 4; ++a) {
        const int b = a + 1;
        // The side's own edge points: the bottom and top sides use the points on the horizontal
        // sides, the right and left ones those on the vertical sides.
        const int edge = a % 2 == 0 ? OnHorizontal : OnVertical;
        vh.AddTriangle(at(a, Image), at(b, Image), at(b, edge));
        vh.AddTriangle(at(b, Image), at(b, Margin), at(b, edge));
        vh.AddTriangle(at(a, Image), at(b, edge), at(a, edge));
        vh.AddTriangle(at(a, Image), at(a, edge), at(a, Margin));
        vh.AddTriangle(at(a, Margin), at(a, edge), at(a, Padding));
        vh.AddTriangle(at(b, Margin), at(b, edge), at(b, Padding));
        vh.AddTriangle(at(a, edge), at(b, edge), at(b, Padding));
        vh.AddTriangle(at(b, Padding), at(a, Padding), at(a, edge));
    }
}

}  // namespace Wendax::UI
