#include "platform/render/PaintShaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/math/Color32.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace Platform::PaintShaders {

namespace {

/// The quad's footprint: its object-space rectangle and the 2D affine map from clip space back to
/// it, with the target pixels its turned corners can reach.
struct Footprint {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    /// Object (x, y) from clip (cx, cy): x = a·cx + b·cy + c, y = d·cx + e·cy + f.
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
};

bool Measure(const ShaderDraw& draw, Footprint& out) {
    const auto& vertices = draw.mesh.Vertices();
    const int width = draw.target.Width(), height = draw.target.Height();
    if (vertices.empty() || width < 1 || height < 1) return false;
    constexpr float inf = std::numeric_limits<float>::infinity();
    out.minX = out.minY = inf;
    out.maxX = out.maxY = -inf;
    for (const auto& v : vertices) {
        out.minX = std::min(out.minX, v.x);
        out.maxX = std::max(out.maxX, v.x);
        out.minY = std::min(out.minY, v.y);
        out.maxY = std::max(out.maxY, v.y);
    }
    if (!(out.maxX > out.minX) || !(out.maxY > out.minY)) return false;
    const auto& m = draw.objectToClip;
    const float m00 = m(0, 0), m01 = m(0, 1), m03 = m(0, 3), m10 = m(1, 0), m11 = m(1, 1), m13 = m(1, 3);
    const float det = m00 * m11 - m01 * m10;
    if (!(std::fabs(det) > 1e-12f)) return false;
    out.a = m11 / det;
    out.b = -m01 / det;
    out.d = -m10 / det;
    out.e = m00 / det;
    out.c = -(out.a * m03 + out.b * m13);
    out.f = -(out.d * m03 + out.e * m13);
    float cMinX = inf, cMinY = inf, cMaxX = -inf, cMaxY = -inf;
    for (const float x : {out.minX, out.maxX})
        for (const float y : {out.minY, out.maxY}) {
            const float cx = m00 * x + m01 * y + m03, cy = m10 * x + m11 * y + m13;
            cMinX = std::min(cMinX, cx);
            cMaxX = std::max(cMaxX, cx);
            cMinY = std::min(cMinY, cy);
            cMaxY = std::max(cMaxY, cy);
        }
    // Pixel x covers clip [2x / W − 1, 2(x + 1) / W − 1].
    const auto first = [](float from, int size) {
        return std::max(0, static_cast<int>(std::ceil((from + 1.0f) * 0.5f * static_cast<float>(size) - 0.5f)));
    };
    const auto last = [](float to, int size) {
        return std::min(size - 1, static_cast<int>(std::floor((to + 1.0f) * 0.5f * static_cast<float>(size) - 0.5f)));
    };
    out.x0 = first(cMinX, width);
    out.x1 = last(cMaxX, width);
    out.y0 = first(cMinY, height);
    out.y1 = last(cMaxY, height);
    return out.x0 <= out.x1 && out.y0 <= out.y1;
}

/// The steps k ≥ 0 (whole, from 0 to `last`) at which start + k · step lies within [lo, hi].
bool Within(float start, float step, float lo, float hi, int last, int& first, int& end) {
    if (std::fabs(step) < 1e-12f) {
        if (start < lo || start > hi) return false;
        return true;
    }
    float a = (lo - start) / step, b = (hi - start) / step;
    if (a > b) std::swap(a, b);
    first = std::max(first, static_cast<int>(std::ceil(a)));
    end = std::min(end, std::min(last, static_cast<int>(std::floor(b))));
    return first <= end;
}

/// Calls `pixel(color&, u, v)` for every target pixel whose centre lies inside the quad, with
/// (u, v) its place across the quad in 16.16 fixed point of `uScale` × `vScale` (0 to the scale).
/// Each row's run inside the quad is solved for, so no pixel outside it is visited.
template <class Pixel>
void ForEachCovered(const ShaderDraw& draw, const Footprint& q, int uScale, int vScale, Pixel&& pixel) {
    const int width = draw.target.Width(), height = draw.target.Height();
    auto* pixels = draw.target.PixelData();
    const float toU = static_cast<float>(uScale) / (q.maxX - q.minX), toV = static_cast<float>(vScale) / (q.maxY - q.minY);
    const float stepX = 2.0f / static_cast<float>(width);
    const float dox = q.a * stepX, doy = q.d * stepX;
    constexpr float One = 65536.0f;
    const auto du = static_cast<std::int64_t>(dox * toU * One), dv = static_cast<std::int64_t>(doy * toV * One);
    const std::int64_t uMax = static_cast<std::int64_t>(uScale) * 65536 - 1, vMax = static_cast<std::int64_t>(vScale) * 65536 - 1;
    const int last = q.x1 - q.x0;
    for (int y = q.y0; y <= q.y1; ++y) {
        const float cy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
        const float cx0 = (static_cast<float>(q.x0) + 0.5f) * stepX - 1.0f;
        const float ox = q.a * cx0 + q.b * cy + q.c, oy = q.d * cx0 + q.e * cy + q.f;
        int first = 0, end = last;
        if (!Within(ox, dox, q.minX, q.maxX, last, first, end) || !Within(oy, doy, q.minY, q.maxY, last, first, end)) continue;
        auto* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(q.x0);
        auto u = static_cast<std::int64_t>(((ox - q.minX) * toU + dox * toU * static_cast<float>(first)) * One);
        auto v = static_cast<std::int64_t>(((oy - q.minY) * toV + doy * toV * static_cast<float>(first)) * One);
        for (int k = first; k <= end; ++k, u += du, v += dv)
            pixel(row[k], static_cast<int>(std::clamp<std::int64_t>(u, 0, uMax) >> 16), static_cast<int>(std::clamp<std::int64_t>(v, 0, vMax) >> 16));
    }
}

/// x / 255 rounded, for x up to 255².
inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

Color MaterialColor(const Material& material) {
    static const int colorId = Material::PropertyToID("_Color");
    return material.GetColor(colorId);
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void BlendTintedBrush(const ShaderDraw& draw) {
    Footprint q;
    if (!Measure(draw, q)) return;
    const Color tint = MaterialColor(draw.material);
    const auto* brush = draw.material.MainTexture().get();
    const int bw = brush ? brush->Width() : 0, bh = brush ? brush->Height() : 0;
    const bool sampled = bw > 0 && bh > 0 && brush->Pixels().size() == static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh);
    const int tr = ToByte(tint.r), tg = ToByte(tint.g), tb = ToByte(tint.b), ta = ToByte(tint.a);
    const Color32* texels = sampled ? brush->Pixels().data() : nullptr;
    ForEachCovered(draw, q, sampled ? bw : 1, sampled ? bh : 1, [&](Color32& out, int tx, int ty) {
        // The brush's coverage: its red × alpha.
        const Color32* texel = texels ? texels + ty * bw + tx : nullptr;
        const int alpha = Div255((texel ? Div255(texel->r * texel->a) : 255) * ta);
        if (alpha == 0) return;
        const int keep = 255 - alpha;
        out.r = static_cast<std::uint8_t>(Div255(tr * alpha + out.r * keep));
        out.g = static_cast<std::uint8_t>(Div255(tg * alpha + out.g * keep));
        out.b = static_cast<std::uint8_t>(Div255(tb * alpha + out.b * keep));
        out.a = static_cast<std::uint8_t>(alpha + Div255(out.a * keep));
    });
}

void FillSolidColor(const ShaderDraw& draw) {
    Footprint q;
    if (!Measure(draw, q)) return;
    const Color32 value(MaterialColor(draw.material));
    ForEachCovered(draw, q, 1, 1, [&](Color32& out, int, int) { out = value; });
}

std::shared_ptr<Texture2D> RoundBrush(int size) {
    size = std::max(size, 1);
    auto texture = std::make_shared<Texture2D>(size, size);
    const float radius = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
            const float distance = std::sqrt(dx * dx + dy * dy) / radius;
            const float coverage = std::clamp((1.0f - distance) * 4.0f, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color32(255, 255, 255, ToByte(coverage)));
        }
    return texture;
}

}  // namespace Platform::PaintShaders
