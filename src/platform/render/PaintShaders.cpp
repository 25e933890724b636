#include "platform/render/PaintShaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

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

/// Calls `run(pixels, count, u, v, du, dv)` for every row's run of target pixels whose centres lie
/// inside the quad: (u, v) is the first pixel's place across the quad in 16.16 fixed point of
/// `uScale` × `vScale` (0 to the scale) and (du, dv) its step from one pixel to the next; a place
/// is clamped into the quad before it is used (`Clamped`). Each row's run is solved for, so no
/// pixel outside the quad is visited.
template <class Run>
void ForEachCoveredRun(const ShaderDraw& draw, const Footprint& q, int uScale, int vScale, Run&& run) {
    const int width = draw.target.Width(), height = draw.target.Height();
    auto* pixels = draw.target.PixelData();
    const float toU = static_cast<float>(uScale) / (q.maxX - q.minX), toV = static_cast<float>(vScale) / (q.maxY - q.minY);
    const float stepX = 2.0f / static_cast<float>(width);
    const float dox = q.a * stepX, doy = q.d * stepX;
    constexpr float One = 65536.0f;
    const auto du = static_cast<std::int64_t>(dox * toU * One), dv = static_cast<std::int64_t>(doy * toV * One);
    const int last = q.x1 - q.x0;
    for (int y = q.y0; y <= q.y1; ++y) {
        const float cy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
        const float cx0 = (static_cast<float>(q.x0) + 0.5f) * stepX - 1.0f;
        const float ox = q.a * cx0 + q.b * cy + q.c, oy = q.d * cx0 + q.e * cy + q.f;
        int first = 0, end = last;
        if (!Within(ox, dox, q.minX, q.maxX, last, first, end) || !Within(oy, doy, q.minY, q.maxY, last, first, end)) continue;
        auto* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(q.x0);
        const auto u = static_cast<std::int64_t>(((ox - q.minX) * toU + dox * toU * static_cast<float>(first)) * One);
        const auto v = static_cast<std::int64_t>(((oy - q.minY) * toV + doy * toV * static_cast<float>(first)) * One);
        run(row + first, end - first + 1, u, v, du, dv);
    }
}

/// The whole texel index of a 16.16 place, clamped into [0, scale).
inline int Clamped(std::int64_t place, int scale) {
    return static_cast<int>(std::clamp<std::int64_t>(place, 0, static_cast<std::int64_t>(scale) * 65536 - 1) >> 16);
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

/// The brush's coverage (its red × alpha) times the tint's alpha, a byte a texel. The stamps of a
/// move share their brush and tint, so the last table is kept while its brush's pixels stay as they were.
const std::uint8_t* BrushCoverage(const Texture2D& brush, int tintAlpha) {
    struct Table {
        std::uint64_t revision = 0;
        int tintAlpha = -1;
        std::vector<std::uint8_t> bytes;
    };
    thread_local Table table;
    if (table.revision != brush.Revision() || table.tintAlpha != tintAlpha) {
        const Color32* texels = brush.Pixels().data();
        std::vector<std::uint8_t>& bytes = table.bytes;
        bytes.resize(brush.Pixels().size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(Div255(Div255(texels[i].r * texels[i].a) * tintAlpha));
        table.revision = brush.Revision();
        table.tintAlpha = tintAlpha;
    }
    return table.bytes.data();
}

}  // namespace

void BlendTintedBrush(const ShaderDraw& draw) {
    Footprint q;
    if (!Measure(draw, q)) return;
    const Color tint = MaterialColor(draw.material);
    const auto* brush = draw.material.MainTexture().get();
    const int bw = brush ? brush->Width() : 0, bh = brush ? brush->Height() : 0;
    const bool sampled = bw > 0 && bh > 0 && brush->Pixels().size() == static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh);
    const int ta = ToByte(tint.a);
    // The alpha channel blends like a colour of 255: 255·α + out·(255 − α) over 255 is α + out·(255 − α) / 255.
    const int tints[4] = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), 255};
    const std::uint8_t* cover = sampled ? BrushCoverage(*brush, ta) : nullptr;
    ForEachCoveredRun(draw, q, sampled ? bw : 1, sampled ? bh : 1, [&](Color32* run, int count, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv) {
        constexpr int Chunk = 256;
        std::uint8_t alphas[Chunk];
        for (int start = 0; start < count; start += Chunk) {
            const int n = std::min(Chunk, count - start);
            if (cover != nullptr) {
                for (int i = 0; i < n; ++i, u += du, v += dv) alphas[i] = cover[Clamped(v, bh) * bw + Clamped(u, bw)];
            } else {
                std::fill_n(alphas, n, static_cast<std::uint8_t>(ta));
            }
            // The blend of every channel; a coverage of 0 leaves the pixel exactly as it was.
            auto* bytes = reinterpret_cast<std::uint8_t*>(run + start);
            for (int i = 0; i < n; ++i) {
                const int alpha = alphas[i], keep = 255 - alpha;
                for (int c = 0; c < 4; ++c) bytes[4 * i + c] = static_cast<std::uint8_t>(Div255(tints[c] * alpha + bytes[4 * i + c] * keep));
            }
        }
    });
}

void FillSolidColor(const ShaderDraw& draw) {
    Footprint q;
    if (!Measure(draw, q)) return;
    const Color32 value(MaterialColor(draw.material));
    ForEachCoveredRun(draw, q, 1, 1, [&](Color32* run, int count, std::int64_t, std::int64_t, std::int64_t, std::int64_t) { std::fill_n(run, count, value); });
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
