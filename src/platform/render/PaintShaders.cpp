#include "platform/render/PaintShaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

/// Calls `pixel(color&, u, v)` for every target pixel whose centre lies inside the quad, with
/// (u, v) its place across the quad from 0 to 1.
template <class Pixel>
void ForEachCovered(const ShaderDraw& draw, const Footprint& q, Pixel&& pixel) {
    const int width = draw.target.Width(), height = draw.target.Height();
    auto* pixels = draw.target.PixelData();
    const float toU = 1.0f / (q.maxX - q.minX), toV = 1.0f / (q.maxY - q.minY);
    const float stepX = 2.0f / static_cast<float>(width);
    for (int y = q.y0; y <= q.y1; ++y) {
        const float cy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
        auto* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const float cx0 = (static_cast<float>(q.x0) + 0.5f) * stepX - 1.0f;
        float ox = q.a * cx0 + q.b * cy + q.c, oy = q.d * cx0 + q.e * cy + q.f;
        const float dox = q.a * stepX, doy = q.d * stepX;
        for (int x = q.x0; x <= q.x1; ++x, ox += dox, oy += doy) {
            if (ox < q.minX || ox > q.maxX || oy < q.minY || oy > q.maxY) continue;
            pixel(row[x], (ox - q.minX) * toU, (oy - q.minY) * toV);
        }
    }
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
    const auto* texels = brush ? brush->Pixels().data() : nullptr;
    const bool sampled = bw > 0 && bh > 0 && brush->Pixels().size() == static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh);
    // Integer blending: the tint in 0..255, coverage × alpha in 0..255².
    const int tr = ToByte(tint.r), tg = ToByte(tint.g), tb = ToByte(tint.b), ta = ToByte(tint.a);
    ForEachCovered(draw, q, [&](Color32& out, float u, float v) {
        int coverage = 255;
        if (sampled) {
            const int tx = std::min(static_cast<int>(u * static_cast<float>(bw)), bw - 1);
            const int ty = std::min(static_cast<int>(v * static_cast<float>(bh)), bh - 1);
            const auto texel = texels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(tx)];
            coverage = (texel.r * texel.a + 127) / 255;
        }
        const int alpha = (coverage * ta + 127) / 255;
        if (alpha == 0) return;
        const int keep = 255 - alpha;
        out.r = static_cast<std::uint8_t>((tr * alpha + out.r * keep + 127) / 255);
        out.g = static_cast<std::uint8_t>((tg * alpha + out.g * keep + 127) / 255);
        out.b = static_cast<std::uint8_t>((tb * alpha + out.b * keep + 127) / 255);
        out.a = static_cast<std::uint8_t>(alpha + (out.a * keep + 127) / 255);
    });
}

void FillSolidColor(const ShaderDraw& draw) {
    Footprint q;
    if (!Measure(draw, q)) return;
    const Color32 value(MaterialColor(draw.material));
    ForEachCovered(draw, q, [&](Color32& out, float, float) { out = value; });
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
