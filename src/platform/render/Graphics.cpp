#include "platform/render/Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/math/Color32.h"
#include "platform/render/GL.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

/// A vertex in view space (x right, y up, z ahead) with its texture coordinate.
struct ViewVertex {
    Vector3 view;
    float u, v;
};

/// A vertex on the target: pixel position, depth and the attributes over w for perspective.
struct ScreenVertex {
    float x, y, z, invW, uOverW, vOverW;
};

// The two loops every covered pixel goes through are built for the wider vector unit too, where
// the processor has it (chosen once at start-up); the same operations in the same order, so the
// pixels are the same either way.
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#define GAME_SPAN_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define GAME_SPAN_LOOP
#endif

/// The barycentric weights of a and b at the pixels [from, from + count) of row centre `py`.
GAME_SPAN_LOOP void SpanWeights(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, float py, float inverseArea, int from,
                                std::size_t count, float* __restrict weightsA, float* __restrict weightsB) {
    for (std::size_t i = 0; i < count; ++i) {
        const float px = static_cast<float>(from + static_cast<int>(i)) + 0.5f;
        weightsA[i] = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) * inverseArea;
        weightsB[i] = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) * inverseArea;
    }
}

/// One span of an untextured triangle without a branch a pixel, so that it vectorises: each
/// pixel keeps its depth and colour unless it is inside, within the clip range and nearer, the
/// same tests, in the same order, as a textured span makes.
GAME_SPAN_LOOP void FlatSpan(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const float* __restrict weightsA,
                             const float* __restrict weightsB, float* __restrict depthRow, unsigned char* __restrict pixels, std::size_t count,
                             bool orthographic, float nearZ, float farZ, std::uint32_t flat) {
    for (std::size_t i = 0; i < count; ++i) {
        const float wa = weightsA[i], wb = weightsB[i];
        const float wc = 1.0f - wa - wb;
        const float invW = wa * a.invW + wb * b.invW + wc * c.invW;
        const float z = orthographic ? wa * a.z + wb * b.z + wc * c.z : 1.0f / invW;
        const float depth = depthRow[i];
        const bool drawn = !(wa < 0.0f) & !(wb < 0.0f) & !(wc < 0.0f) & !(z < nearZ) & !(z > farZ) & !(z >= depth);
        depthRow[i] = drawn ? z : depth;
        std::uint32_t pixel;
        std::memcpy(&pixel, pixels + i * sizeof pixel, sizeof pixel);
        pixel = drawn ? flat : pixel;
        std::memcpy(pixels + i * sizeof pixel, &pixel, sizeof pixel);
    }
}

/// How an untextured or textured triangle is shaded: the material's colour, and its main texture
/// with each channel of the colour applied to each texel value, as Shade computes it.
struct DrawState {
    Color32 flat;
    const Texture2D* texture = nullptr;
    const Color32* texels = nullptr;
    int textureWidth = 1, textureHeight = 1;
    std::array<std::array<std::uint8_t, 256>, 4> tinted{};
};

/// A triangle on the target with the state it is drawn in and the rows it covers.
struct ScreenTriangle {
    ScreenVertex a, b, c;
    std::uint32_t state;
    int y0, y1;
};

/// What a view's drawing works in, kept by the renderer from one view to the next so that a frame
/// allocates nothing once they have grown.
struct RasterBuffers {
    std::vector<float> depth;
    std::vector<float> weightsA, weightsB;
    std::vector<ViewVertex> viewVertices;
    std::vector<DrawState> states;
    std::vector<ScreenTriangle> triangles;
};

/// The target's colour and depth buffers while one view draws. The triangles are gathered first,
/// then drawn band of rows by band of rows, each band cleared and drawn whole while its colour
/// and depth stay in the processor's cache; within a band every triangle is drawn in the order it
/// came, so each pixel sees the same tests in the same order as a drawing of the whole frame at
/// once. Each row of a triangle is walked only over the span its edges can cover (found in double
/// precision with a margin wider than the float rounding of the per-pixel test), and every pixel
/// of the span is decided by the same float test as a whole-box walk would, so the pixels are the
/// same.
class Raster {
public:
    /// Rows drawn together: the band's colour and depth (8 bytes a pixel) stay in cache.
    static constexpr int BandRows = 32;

    /// `buffers`: the depth buffer and the scratch of the drawing, kept by the caller.
    Raster(const CameraView& view, RenderTexture& target, RasterBuffers& buffers)
        : _view(view), _target(target), _width(target.Width()), _height(target.Height()), _buffers(buffers) {
        _buffers.states.clear();
        _buffers.triangles.clear();
        _buffers.weightsA.resize(static_cast<std::size_t>(std::max(_width, 0)));
        _buffers.weightsB.resize(static_cast<std::size_t>(std::max(_width, 0)));
        const float aspect = _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f;
        _halfHeight = view.orthographic ? view.orthographicSize : std::tan(view.fieldOfView * 0.5f * DegreesToRadians);
        _halfWidth = _halfHeight * aspect;
    }

    /// Gathers the mesh's triangles as the renderer's material shades them.
    void Draw(const MeshRenderer& renderer, const Mesh& mesh) {
        const auto material = renderer.SharedMaterial();
        static const int colorId = Material::PropertyToID("_Color");
        const Color tint = material && material->HasColor(colorId) ? material->GetColor(colorId) : Color::white;
        const Texture2D* texture = material ? material->MainTexture().get() : nullptr;
        auto& state = _buffers.states.emplace_back();
        state.flat = Color32(tint);
        state.texture = texture && texture->Width() > 0 && texture->Height() > 0 ? texture : nullptr;
        if (state.texture) PrepareTexture(state, tint);
        _state = static_cast<std::uint32_t>(_buffers.states.size() - 1);
        const auto& transform = renderer.GetTransform();
        const Quaternion toView = Quaternion::Inverse(_view.rotation);
        const auto& vertices = mesh.Vertices();
        const auto uv = mesh.Uv();
        auto& viewVertices = _buffers.viewVertices;
        viewVertices.resize(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            viewVertices[i].view = toView * (transform.TransformPoint(vertices[i]) - _view.position);
            viewVertices[i].u = i < uv.size() ? uv[i].x : 0.0f;
            viewVertices[i].v = i < uv.size() ? uv[i].y : 0.0f;
        }
        const auto& triangles = mesh.Triangles();
        const auto in = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < viewVertices.size(); };
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            if (!in(triangles[t]) || !in(triangles[t + 1]) || !in(triangles[t + 2])) continue;
            ClipAndGather(viewVertices[triangles[t]], viewVertices[triangles[t + 1]], viewVertices[triangles[t + 2]]);
        }
    }

    /// Clears the target to the view's colour and draws what was gathered, band by band.
    void Finish() {
        if (_width <= 0 || _height <= 0) return;
        Color32* const pixels = _target.PixelData();
        const Color32 clear(_view.clearColor);
        auto& depth = _buffers.depth;
        depth.resize(static_cast<std::size_t>(_width) * BandRows);
        for (int band = 0; band < _height; band += BandRows) {
            const int bandEnd = std::min(_height, band + BandRows);
            const std::size_t first = static_cast<std::size_t>(band) * static_cast<std::size_t>(_width);
            const std::size_t count = static_cast<std::size_t>(bandEnd - band) * static_cast<std::size_t>(_width);
            std::fill(pixels + first, pixels + first + count, clear);
            std::fill(depth.begin(), depth.begin() + static_cast<std::ptrdiff_t>(count), _view.farClipPlane);
            for (const auto& triangle : _buffers.triangles) {
                if (triangle.y1 < band || triangle.y0 >= bandEnd) continue;
                Fill(triangle, _buffers.states[triangle.state], pixels, band, bandEnd);
            }
        }
    }

private:
    /// Cuts the triangle at the near plane (at most four corners remain), then keeps it as a fan.
    void ClipAndGather(const ViewVertex& first, const ViewVertex& second, const ViewVertex& third) {
        const float nearZ = _view.nearClipPlane;
        const ViewVertex* polygon[3] = {&first, &second, &third};
        std::array<ViewVertex, 4> clipped;
        std::size_t count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& a = *polygon[i];
            const auto& b = *polygon[(i + 1) % 3];
            const bool aIn = a.view.z >= nearZ, bIn = b.view.z >= nearZ;
            if (aIn) clipped[count++] = a;
            if (aIn != bIn) {
                const float t = (nearZ - a.view.z) / (b.view.z - a.view.z);
                clipped[count++] = {a.view + (b.view - a.view) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
            }
        }
        if (count < 3) return;
        std::array<ScreenVertex, 4> screen;
        for (std::size_t i = 0; i < count; ++i) screen[i] = Project(clipped[i]);
        for (std::size_t i = 1; i + 1 < count; ++i) Gather(screen[0], screen[i], screen[i + 1]);
    }

    /// Keeps a triangle that covers a pixel row of the target, with the rows it may cover.
    void Gather(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0.0f || !std::isfinite(area)) return;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        if (x0 > x1 || y0 > y1) return;
        _buffers.triangles.push_back({a, b, c, _state, y0, y1});
    }

    ScreenVertex Project(const ViewVertex& vertex) const {
        const float w = _view.orthographic ? 1.0f : vertex.view.z;
        const float nx = vertex.view.x / (w * _halfWidth), ny = vertex.view.y / (w * _halfHeight);
        return {(nx + 1.0f) * 0.5f * static_cast<float>(_width), (ny + 1.0f) * 0.5f * static_cast<float>(_height), vertex.view.z,
                1.0f / w, vertex.u / w, vertex.v / w};
    }

    /// Each channel of the tint times each texel value, as Shade would compute it per pixel.
    static void PrepareTexture(DrawState& state, const Color& tint) {
        for (int value = 0; value < 256; ++value) {
            const auto scaled = [&](float channel) { return Color32(Color{channel * static_cast<float>(value) / 255.0f, 0, 0, 0}).r; };
            state.tinted[0][value] = scaled(tint.r);
            state.tinted[1][value] = scaled(tint.g);
            state.tinted[2][value] = scaled(tint.b);
            state.tinted[3][value] = scaled(tint.a);
        }
        const auto& texture = *state.texture;
        // A texture without pixels reads as opaque black.
        state.texels = texture.Pixels().size() == static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height())
                           ? texture.Pixels().data()
                           : nullptr;
        state.textureWidth = texture.Width();
        state.textureHeight = texture.Height();
    }

    /// The material's colour times its main texture's nearest texel (clamped) at (u, v).
    static Color32 Shade(const DrawState& state, float u, float v) {
        const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(state.textureWidth))), 0, state.textureWidth - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(state.textureHeight))), 0, state.textureHeight - 1);
        const Color32 texel =
            state.texels ? state.texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(state.textureWidth) + static_cast<std::size_t>(x)] : Color32{};
        return {state.tinted[0][texel.r], state.tinted[1][texel.g], state.tinted[2][texel.b], state.tinted[3][texel.a]};
    }

    /// The pixels of row `y` (centre `py`) that may pass the inside test, within [x0, x1].
    static std::pair<int, int> Span(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, double area, double margin,
                                    double py, int x0, int x1) {
        const double sign = area > 0 ? 1.0 : -1.0;
        // Each edge function as slope * px + offset, so that the three add up to the area.
        const double slopeA = static_cast<double>(b.y) - c.y, offsetA = static_cast<double>(b.x) * (c.y - py) - static_cast<double>(c.x) * (b.y - py);
        const double slopeB = static_cast<double>(c.y) - a.y, offsetB = static_cast<double>(c.x) * (a.y - py) - static_cast<double>(a.x) * (c.y - py);
        const double edges[3][2] = {{slopeA, offsetA}, {slopeB, offsetB}, {-slopeA - slopeB, area - offsetA - offsetB}};
        double low = x0 + 0.5, high = x1 + 0.5;
        for (const auto& [slope, offset] : edges) {
            const double k = sign * slope, m = sign * offset + margin;  // inside while k * px + m >= 0
            if (k > 0) low = std::max(low, -m / k);
            else if (k < 0) high = std::min(high, -m / k);
            else if (m < 0) return {1, 0};
        }
        if (!(low <= high)) return {1, 0};
        // One more pixel on each side for the rounding of the bounds themselves.
        return {std::max(x0, static_cast<int>(std::floor(low - 0.5)) - 1), std::min(x1, static_cast<int>(std::ceil(high - 0.5)) + 1)};
    }

    /// Draws the triangle's rows within [bandStart, bandEnd), the depth buffer holding that band.
    void Fill(const ScreenTriangle& triangle, const DrawState& state, Color32* pixels, int bandStart, int bandEnd) {
        const ScreenVertex &a = triangle.a, &b = triangle.b, &c = triangle.c;
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(triangle.y0, bandStart), y1 = std::min(triangle.y1, bandEnd - 1);
        const float inverseArea = 1.0f / area;
        // A bound, far above the float rounding of the test below, on how far an edge function may
        // be off: every term is at most the largest coordinate difference squared.
        const double reach = std::max({std::abs(a.x), std::abs(b.x), std::abs(c.x), std::abs(a.y), std::abs(b.y), std::abs(c.y)}) +
                             std::max(_width, _height) + 2.0;
        const double margin = 1e-5 * (std::abs(static_cast<double>(area)) + 8.0 * reach * reach);
        const bool orthographic = _view.orthographic;
        const float nearZ = _view.nearClipPlane, farZ = _view.farClipPlane;
        std::uint32_t flat;
        static_assert(sizeof flat == sizeof state.flat);
        std::memcpy(&flat, &state.flat, sizeof flat);
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            const auto [from, to] = Span(a, b, c, area, margin, py, x0, x1);
            if (from > to) continue;
            const auto count = static_cast<std::size_t>(to - from + 1);
            // Raw rows: the stores below cannot then be taken to move the vectors' own pointers.
            float* const weightsA = _buffers.weightsA.data();
            float* const weightsB = _buffers.weightsB.data();
            float* const depthRow = _buffers.depth.data() + static_cast<std::size_t>(y - bandStart) * static_cast<std::size_t>(_width) +
                                    static_cast<std::size_t>(from);
            Color32* const pixelRow = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(from);
            // Barycentric weights, positive inside whichever way the triangle winds: first the
            // whole span at once (which the compiler vectorises), then each pixel.
            SpanWeights(a, b, c, py, inverseArea, from, count, weightsA, weightsB);
            if (!state.texture) {
                FlatSpan(a, b, c, weightsA, weightsB, depthRow, reinterpret_cast<unsigned char*>(pixelRow), count, orthographic, nearZ, farZ,
                         flat);
                continue;
            }
            for (std::size_t i = 0; i < count; ++i) {
                const float wa = weightsA[i], wb = weightsB[i];
                const float wc = 1.0f - wa - wb;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
                const float invW = wa * a.invW + wb * b.invW + wc * c.invW;
                const float z = orthographic ? wa * a.z + wb * b.z + wc * c.z : 1.0f / invW;
                float& depth = depthRow[i];
                if (z < nearZ || z > farZ || z >= depth) continue;
                depth = z;
                const float u = (wa * a.uOverW + wb * b.uOverW + wc * c.uOverW) / invW;
                const float v = (wa * a.vOverW + wb * b.vOverW + wc * c.vOverW) / invW;
                pixelRow[i] = Shade(state, u, v);
            }
        }
    }

    const CameraView& _view;
    RenderTexture& _target;
    int _width, _height;
    RasterBuffers& _buffers;
    float _halfWidth = 1.0f, _halfHeight = 1.0f;
    std::uint32_t _state = 0;
};

Color32 Bilinear(int width, int height, float x, float y, const auto& pixel) {
    x = std::clamp(x, 0.0f, static_cast<float>(width - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const Color32 p00 = pixel(x0, y0), p10 = pixel(x1, y0), p01 = pixel(x0, y1), p11 = pixel(x1, y1);
    const auto mix = [&](std::uint8_t c00, std::uint8_t c10, std::uint8_t c01, std::uint8_t c11) {
        const float top = static_cast<float>(c00) + (static_cast<float>(c10) - static_cast<float>(c00)) * fx;
        const float bottom = static_cast<float>(c01) + (static_cast<float>(c11) - static_cast<float>(c01)) * fx;
        return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
    };
    return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
            mix(p00.a, p10.a, p01.a, p11.a)};
}

/// Fills `destination` from a source of that size, sampling each destination pixel's centre.
void ScaleInto(RenderTexture& destination, int width, int height, const auto& pixel) {
    const int dw = destination.Width(), dh = destination.Height();
    if (dw <= 0 || dh <= 0 || width <= 0 || height <= 0) return;
    const float sx = static_cast<float>(width) / static_cast<float>(dw), sy = static_cast<float>(height) / static_cast<float>(dh);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            destination.SetPixel(x, y, Bilinear(width, height, (static_cast<float>(x) + 0.5f) * sx - 0.5f,
                                                (static_cast<float>(y) + 0.5f) * sy - 0.5f, pixel));
}

/// Immediate-mode triangles over a target: flat, blended, without depth.
class ImmediateRaster {
public:
    ImmediateRaster(const CameraView& view, RenderTexture& target) : _view(view), _target(target), _width(target.Width()), _height(target.Height()) {
        const float aspect = _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f;
        _halfHeight = view.orthographic ? view.orthographicSize : std::tan(view.fieldOfView * 0.5f * DegreesToRadians);
        _halfWidth = _halfHeight * aspect;
        _toView = Quaternion::Inverse(view.rotation);
    }

    void Draw(const ImmediateDraw& draw) {
        if (_width <= 0 || _height <= 0) return;
        const auto& vertices = draw.vertices;
        // Lists mostly repeat a colour: it is converted once per change.
        Color last = vertices.empty() ? Color::white : vertices[0].color;
        Color32 shade(last * draw.tint);
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            if (!(vertices[i].color == last)) {
                last = vertices[i].color;
                shade = Color32(last * draw.tint);
            }
            if (shade.a == 0) continue;
            Vector3 corners[3];
            for (std::size_t k = 0; k < 3; ++k) corners[k] = _toView * (draw.matrix.MultiplyPoint3x4(vertices[i + k].position) - _view.position);
            Clip(corners, shade);
        }
    }

private:
    void Clip(const Vector3 (&corners)[3], Color32 color) {
        const float nearZ = _view.nearClipPlane;
        std::array<Vector3, 4> clipped;
        std::size_t count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vector3& a = corners[i];
            const Vector3& b = corners[(i + 1) % 3];
            const bool aIn = a.z >= nearZ, bIn = b.z >= nearZ;
            if (aIn) clipped[count++] = a;
            if (aIn != bIn) clipped[count++] = a + (b - a) * ((nearZ - a.z) / (b.z - a.z));
        }
        if (count < 3) return;
        std::array<Vector3, 4> screen;
        for (std::size_t i = 0; i < count; ++i) screen[i] = Project(clipped[i]);
        for (std::size_t i = 1; i + 1 < count; ++i) Fill(screen[0], screen[i], screen[i + 1], color);
    }

    Vector3 Project(const Vector3& v) const {
        const float w = _view.orthographic ? 1.0f : v.z;
        return {(v.x / (w * _halfWidth) + 1.0f) * 0.5f * static_cast<float>(_width), (v.y / (w * _halfHeight) + 1.0f) * 0.5f * static_cast<float>(_height),
                v.z};
    }

    /// Pixels whose centres lie inside the triangle (either winding), source over destination.
    /// Each edge function is stepped along the row instead of evaluated at every pixel.
    void Fill(const Vector3& a, const Vector3& b, const Vector3& c, Color32 color) {
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0.0f || !std::isfinite(area)) return;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        if (x0 > x1 || y0 > y1) return;
        const float sign = area > 0.0f ? 1.0f : -1.0f;
        // Edge p→q at (px, py): (q.x - p.x)(py - p.y) - (q.y - p.y)(px - p.x), times the sign.
        const auto edge = [sign](const Vector3& p, const Vector3& q, float px, float py) {
            return sign * ((q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x));
        };
        const float step0 = -sign * (b.y - a.y), step1 = -sign * (c.y - b.y), step2 = -sign * (a.y - c.y);
        const unsigned alpha = color.a, inverse = 255u - alpha;
        const unsigned sr = color.r * alpha + 127u, sg = color.g * alpha + 127u, sb = color.b * alpha + 127u, sa = 255u * alpha + 127u;
        Color32* const pixels = _target.PixelData();
        const float px0 = static_cast<float>(x0) + 0.5f;
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            float e0 = edge(a, b, px0, py), e1 = edge(b, c, px0, py), e2 = edge(c, a, px0, py);
            Color32* const row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
            for (int x = x0; x <= x1; ++x, e0 += step0, e1 += step1, e2 += step2) {
                if (e0 < 0.0f || e1 < 0.0f || e2 < 0.0f) continue;
                Color32& pixel = row[x];
                pixel = {static_cast<std::uint8_t>((sr + pixel.r * inverse) / 255u), static_cast<std::uint8_t>((sg + pixel.g * inverse) / 255u),
                         static_cast<std::uint8_t>((sb + pixel.b * inverse) / 255u), static_cast<std::uint8_t>((sa + pixel.a * inverse) / 255u)};
            }
        }
    }

    const CameraView& _view;
    RenderTexture& _target;
    int _width, _height;
    float _halfWidth = 1.0f, _halfHeight = 1.0f;
    Quaternion _toView;
};

class CpuRenderer final : public IRenderer {
public:
    void DrawImmediate(const CameraView& view, RenderTexture* target, const ImmediateDraw& draw) override {
        if (!target) return;
        ImmediateRaster(view, *target).Draw(draw);
    }
    void RenderCamera(const CameraView& view, RenderTexture* target) override {
        if (!target) return;
        Raster raster(view, *target, _buffers);
        if (target->Width() <= 0 || target->Height() <= 0) return;
        _renderers.clear();
        SceneManager::FindFirstObjectByType<MeshRenderer>(false, [&](MeshRenderer& renderer) {
            _renderers.push_back(&renderer);
            return false;
        });
        for (auto* renderer : _renderers) {
            if (!renderer->IsActiveAndEnabled()) continue;
            const int layer = renderer->GetGameObject().Layer();
            if (layer < 0 || layer > 31 || (view.cullingMask & (1 << layer)) == 0) continue;
            const auto* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
            if (filter && filter->SharedMesh()) raster.Draw(*renderer, *filter->SharedMesh());
        }
        raster.Finish();
    }
    void Blit(const RenderTexture& source, RenderTexture& destination, const Material*, int) override {
        ScaleInto(destination, source.Width(), source.Height(), [&](int x, int y) { return source.GetPixel(x, y); });
    }

private:
    RasterBuffers _buffers;
    std::vector<MeshRenderer*> _renderers;
};

std::shared_ptr<IRenderer>& Installed() {
    static std::shared_ptr<IRenderer> renderer = std::make_shared<CpuRenderer>();
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { renderer = std::make_shared<CpuRenderer>(); });
    return renderer;
}

}  // namespace

void Graphics::SetRenderer(std::shared_ptr<IRenderer> renderer) {
    Installed() = renderer ? std::move(renderer) : std::make_shared<CpuRenderer>();
}

IRenderer& Graphics::Renderer() { return *Installed(); }

void Graphics::Blit(const Texture2D& source, RenderTexture& destination) {
    ScaleInto(destination, source.Width(), source.Height(), [&](int x, int y) { return source.GetPixel(x, y); });
}

void Graphics::CopyTexture(RenderTexture& source, Texture2D& destination, int dstX, int dstY) {
    const auto* pixels = source.PixelData();
    const int x0 = std::max(0, -dstX), y0 = std::max(0, -dstY);
    const int x1 = std::min(source.Width(), destination.Width() - dstX), y1 = std::min(source.Height(), destination.Height() - dstY);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) destination.SetPixel(dstX + x, dstY + y, pixels[static_cast<std::size_t>(y) * source.Width() + x]);
}

void Graphics::ExecuteCommandBuffer(const CommandBuffer& commands) {
    std::shared_ptr<RenderTexture> target;
    Matrix4x4 view = Matrix4x4::identity, projection = Matrix4x4::identity;
    for (const auto& command : commands.RenderCommands()) {
        if (const auto* set = std::get_if<CommandBuffer::SetTarget>(&command)) {
            target = set->target;
        } else if (const auto* clear = std::get_if<CommandBuffer::ClearTarget>(&command)) {
            if (target && clear->clearColor) target->Clear(clear->color);
        } else if (const auto* matrices = std::get_if<CommandBuffer::SetMatrices>(&command)) {
            view = matrices->view;
            projection = matrices->projection;
        } else if (const auto* draw = std::get_if<CommandBuffer::DrawMeshCommand>(&command)) {
            const auto* shader = draw->material ? draw->material->GetShader().get() : nullptr;
            if (!target || !draw->mesh || !shader || !shader->DrawProgram()) continue;
            shader->DrawProgram()({*target, *draw->mesh, projection * view * draw->matrix, *draw->material, draw->pass});
        }
    }
}

}  // namespace Platform
