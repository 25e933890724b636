/*
 * Draws a rectangle of four vertices whose colours are computed here on the CPU. The setters store
 * a value and mark the vertices dirty, and OnPopulateMesh rebuilds the quad from the stored
 * colours, the direction and the graphic's alpha. The blend is exact at the corners only; between
 * them the vertex colours are interpolated.
 */
#include "ui/kit/LinearSimpleGradientImage.h"

#include <algorithm>
#include <cstdint>

#include "platform/math/Color32.h"

namespace Wendax::UI {

namespace {

using Platform::Color;
using Platform::Color32;
using Platform::Vector2;

// The limit is a squared distance over all four channels, about 0.00001 in length and far below
// one 8-bit step of 1/255.
bool SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Needs s within 0 to 1, or the result could leave the range of a byte. The fraction is cut off,
// not rounded: halfway from 0 to 255 gives 127.
std::uint8_t Mix(std::uint8_t one, std::uint8_t two, float s) {
    return static_cast<std::uint8_t>(static_cast<float>(one) + (static_cast<float>(two) - static_cast<float>(one)) * s);
}

}  // namespace

void LinearSimpleGradientImage::SetGradientDirection(Vector2 direction) {
    const Vector2 d = direction - _gradientDirection;
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    _gradientDirection = direction;
    SetVerticesDirty();
}

void LinearSimpleGradientImage::SetGradientColorOne(Color color) {
    if (SameColor(color, _gradientColorOne)) return;
    _gradientColorOne = color;
    SetVerticesDirty();
}

void LinearSimpleGradientImage::SetSecondColor(Color color) {
    if (SameColor(color, _gradientColorTwo)) return;
    _gradientColorTwo = color;
    SetVerticesDirty();
}

void LinearSimpleGradientImage::OnPopulateMesh(Platform::VertexHelper& vh) const {
    vh.Clear();
    const Platform::Rect rect = GetPixelAdjustedRect();
    const Color32 one(_gradientColorOne), two(_gradientColorTwo);
    const float fade = std::clamp(GetColor().a, 0.0f, 1.0f);
    const auto add = [&](float x, float y, Vector2 uv) {
        // The direction's length matters, as it is not normalized. With (0.5, 0.5) the corners get
        // 0, 0.5, 1 and 0.5 in the order added below; with (1, 1) the first gets 0 and the other
        // three 1.
        const float s = std::clamp(uv.x * _gradientDirection.x + uv.y * _gradientDirection.y, 0.0f, 1.0f);
        Color32 color(Mix(one.r, two.r, s), Mix(one.g, two.g, s), Mix(one.b, two.b, s), Mix(one.a, two.a, s));
        if (fade < 1.0f) color.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * fade);
        vh.AddVert({x, y, 0}, Color(color), GetAbsoluteUvFromRelated(uv));
    };
    // The corners run round the rectangle from (XMin, YMin), and the two triangles share the
    // diagonal from vertex 0 to 2. Changing this order means changing the indices too.
    add(rect.XMin(), rect.YMin(), {0, 0});
    add(rect.XMin(), rect.YMax(), {0, 1});
    add(rect.XMax(), rect.YMax(), {1, 1});
    add(rect.XMax(), rect.YMin(), {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace Wendax::UI
