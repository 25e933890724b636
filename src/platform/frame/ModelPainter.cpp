/*
 * Draws 3D meshes that sit on a canvas into a pixel target on the CPU, with a depth buffer.
 * CanvasModelOf decides whether a renderer belongs to a canvas and which rectangle places it.
 * PaintModels then takes a batch sharing one rectangle: a first pass projects the vertices and
 * measures their bounds, a second paints the triangles through PaintTriangle. The depths cover
 * just the visible area and start afresh in each call, so models of one batch hide one another
 * while a later batch goes over an earlier one. The vertex and depth buffers are static, so calls
 * must not overlap.
 */
#include "platform/frame/ModelPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/frame/PixelBlend.h"
#include "platform/frame/TriangleSpan.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

/// A vertex on the target: pixel position and depth.
struct Point {
    // x and y in target pixels; z in the rectangle's local space, where the smaller value is
    // nearer.
    float x, y, z;
};

/// Twice the signed area of (a, b, p).
float Edge(const Point& a, const Point& b, float px, float py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); }

/// The first pixel whose centre lies at or past `pixels`, within [0, limit]; 0 for what is not a
/// number.
int PixelEdge(float pixels, int limit) {
    // For example 10.3 gives 10 and 10.6 gives 11. The test for NaN has to come before the cast,
    // since std::clamp lets NaN through and converting it to an int is undefined.
    const float edge = std::ceil(pixels - 0.5f);
    if (std::isnan(edge)) return 0;
    return static_cast<int>(std::clamp(edge, 0.0f, static_cast<float>(limit)));
}

/// The vertices of the models being drawn and the depth of their pixel area, kept from frame to
/// frame so that a frame allocates nothing once they have grown.
struct ModelBuffers {
    // The points of the batch's meshes lie end to end, and the depths row by row over the area.
    std::vector<Point> points;
    std::vector<float> depth;
};

ModelBuffers& Buffers() {
    static ModelBuffers buffers;
    return buffers;
}

// Null for a renderer without a filter or a filter without a mesh. Both passes of PaintModels rely
// on it to skip the same renderers.
const Mesh* MeshOf(const MeshRenderer& renderer) {
    const auto* filter = renderer.GetGameObject().GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

/// How a renderer's pixels are shaded: its material's colour and main texture (null when it has
/// no pixels to read).
struct Shading {
    // White leaves a texel unchanged when multiplied, so it serves when there is no material or
    // colour.
    Color32 tint{255, 255, 255, 255};
    const Texture2D* texture = nullptr;

    // Takes the first material only; a null one leaves the defaults.
    explicit Shading(const MeshRenderer& renderer) {
        static const int colorId = Material::PropertyToID("_Color");
        const auto& materials = renderer.SharedMaterials();
        const Material* material = materials.empty() ? nullptr : materials.front().get();
        if (!material) return;
        if (material->HasColor(colorId)) tint = Color32(material->GetColor(colorId));
        const Texture2D* main = material->MainTexture().get();
        // At indexes by width and height, so a texture whose pixel count does not match them is
        // treated as absent.
        if (main && main->Width() > 0 && main->Height() > 0 &&
            main->Pixels().size() == static_cast<std::size_t>(main->Width()) * static_cast<std::size_t>(main->Height()))
            texture = main;
    }

    // The nearest texel times the tint. Coordinates outside 0 to 1 take the border texel and do
    // not repeat.
    Color32 At(float u, float v) const {
        if (!texture) return tint;
        const int w = texture->Width(), h = texture->Height();
        const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(w))), 0, w - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(h))), 0, h - 1);
        const Color32 texel = texture->Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        using PixelBlend::Scale;
        return {static_cast<std::uint8_t>(Scale(tint.r, texel.r)), static_cast<std::uint8_t>(Scale(tint.g, texel.g)),
                static_cast<std::uint8_t>(Scale(tint.b, texel.b)), static_cast<std::uint8_t>(Scale(tint.a, texel.a))};
    }
};

/// The target pixels of the batch: columns [x0, x1), rows [y0, y1), with their depths.
struct Area {
    // The far ends are excluded, so x1 - x0 is both the width and the length of a depth row.
    int x0, x1, y0, y1;
    int Width() const { return x1 - x0; }
};

/// Draws one triangle of a model over the area, depth-tested.
void PaintTriangle(const TextTarget& target, const Area& area, std::vector<float>& depth, const Point (&p)[3], const Vector3* uv[3],
                   const Shading& shading, int alpha) {
    const float size = Edge(p[0], p[1], p[2].x, p[2].y);
    // Written as a negated comparison so that NaN is refused along with triangles too thin to
    // divide by.
    if (!(std::fabs(size) >= 1e-6f) || !std::isfinite(size)) return;
    const float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    // A row counts when its centre lies from minY up to but not including maxY, cut to the area.
    const int y0 = std::max(area.y0, PixelEdge(minY, target.height)), y1 = std::min(area.y1, PixelEdge(maxY, target.height));
    for (int y = y0; y < y1; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        float left = 0, right = 0;
        if (!FrameDetail::TriangleRowSpan(p, centreY, left, right)) continue;
        const int x0 = std::max(area.x0, PixelEdge(left, target.width)), x1 = std::min(area.x1, PixelEdge(right, target.width));
        Color32* const row = target.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width);
        // The depths start at the area's corner and the target's pixels at its own, hence the
        // subtraction here and in the column below.
        float* const depthRow = depth.data() + static_cast<std::size_t>(y - area.y0) * static_cast<std::size_t>(area.Width());
        for (int x = x0; x < x1; ++x) {
            const float centreX = static_cast<float>(x) + 0.5f;
            // The corner weights: dividing by the signed size makes them positive inside for
            // either winding, and the third fills the sum up to one.
            const float w0 = Edge(p[1], p[2], centreX, centreY) / size, w1 = Edge(p[2], p[0], centreX, centreY) / size, w2 = 1.0f - w0 - w1;
            const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
            float& nearest = depthRow[x - area.x0];
            // Equal depth keeps what was drawn first, and a NaN depth fails the test too. The
            // buffer starts at infinity, so the first finite depth passes.
            if (!(z < nearest)) continue;
            Color32 colour = uv[0] ? shading.At(w0 * uv[0]->x + w1 * uv[1]->x + w2 * uv[2]->x, w0 * uv[0]->y + w1 * uv[1]->y + w2 * uv[2]->y)
                                   : shading.tint;
            colour.a = static_cast<std::uint8_t>(PixelBlend::Scale(colour.a, alpha));
            // A fully transparent pixel leaves no depth, so what lies behind it can still be drawn
            // later. A translucent one does record its depth.
            if (colour.a == 0) continue;
            nearest = z;
            PixelBlend::Blend(row[x], colour);
        }
    }
}

}  // namespace

// Walks from the object up through its parents and takes the nearest rectangle and the nearest
// canvas. Nothing is returned for a renderer that is off the UI layer, inactive, without a mesh or
// under no canvas.
std::optional<CanvasModel> CanvasModelOf(const MeshRenderer& renderer) {
    // Looked up once for the process; a negative number means there is no such layer, and then no
    // renderer qualifies.
    static const int uiLayer = LayerMask::NameToLayer("UI");
    const GameObject& object = renderer.GetGameObject();
    if (uiLayer < 0 || object.Layer() != uiLayer || !renderer.IsActiveAndEnabled() || !MeshOf(renderer)) return std::nullopt;
    const RectTransform* rect = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        // Looked for before the canvas on the same object, so the canvas's own rectangle serves
        // when nothing below it has one.
        if (!rect) rect = at->GetComponent<RectTransform>();
        if (const auto* canvas = at->GetComponent<Canvas>()) {
            // The nearest canvas settles the matter: if it is disabled, or its root is in world
            // space, the search does not go on to a canvas further up.
            if (!rect || !canvas->IsActiveAndEnabled() || canvas->RootCanvas().RenderMode() == RenderMode::WorldSpace) return std::nullopt;
            return CanvasModel{canvas, rect};
        }
    }
    return std::nullopt;
}

void PaintModels(const TextTarget& target, std::span<const MeshRenderer* const> renderers, const RectTransform& rect, const Rect& full,
                 const Rect& clip, float alpha) {
    // 0.5 becomes 127.5 and rounds to 128; 0.001 becomes 0.255 and rounds to 0, so nothing is
    // drawn.
    const int alpha255 = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    if (alpha255 == 0 || renderers.empty() || target.width <= 0 || target.height <= 0) return;
    // The rectangle's local origin (its pivot) in root units.
    const Rect local = rect.GetRect();
    const float originX = full.x - local.x, originY = full.y - local.y;
    const Matrix4x4 toRect = rect.GetTransform().WorldToLocalMatrix();
    auto& buffers = Buffers();
    auto& points = buffers.points;
    points.clear();
    // Inverted bounds, so that the first finite point sets all four.
    constexpr float Far = std::numeric_limits<float>::infinity();
    float minX = Far, minY = Far, maxX = -Far, maxY = -Far;
    for (const auto* renderer : renderers) {
        const Mesh* mesh = MeshOf(*renderer);
        if (!mesh) continue;
        // From the mesh's space to the world, then into the rectangle's space.
        const Matrix4x4 place = toRect * renderer->GetTransform().LocalToWorldMatrix();
        for (const auto& vertex : mesh->Vertices()) {
            const Vector3 q = place.MultiplyPoint3x4(vertex);
            const Point point{(originX + q.x) * target.scaleX, (originY + q.y) * target.scaleY, q.z};
            // Stored even when it is not finite, as the triangles find their points by position in
            // this list. Such a point is only kept out of the bounds.
            points.push_back(point);
            if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) continue;
            minX = std::min(minX, point.x), maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y), maxY = std::max(maxY, point.y);
        }
    }
    // Still inverted when there was no finite point at all.
    if (!(minX <= maxX) || !(minY <= maxY)) return;
    // The overlap of bounds, clip and target. Models from 20 to 80, a clip from 50 to 200 and a
    // target 100 wide leave the columns [50, 80).
    const Area area{std::max(PixelEdge(minX, target.width), PixelEdge(clip.XMin() * target.scaleX, target.width)),
                    std::min(PixelEdge(maxX, target.width), PixelEdge(clip.XMax() * target.scaleX, target.width)),
                    std::max(PixelEdge(minY, target.height), PixelEdge(clip.YMin() * target.scaleY, target.height)),
                    std::min(PixelEdge(maxY, target.height), PixelEdge(clip.YMax() * target.scaleY, target.height))};
    if (area.x0 >= area.x1 || area.y0 >= area.y1) return;
    auto& depth = buffers.depth;
    depth.resize(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.y1 - area.y0));
    // Resizing keeps old values, so the whole buffer is filled or the last call's depths would
    // hide pixels.
    std::fill(depth.begin(), depth.end(), Far);

    // Where the current mesh's points begin. This loop has to visit the renderers in the same
    // order as the first and skip the same ones, or the indices would reach another mesh's points.
    std::size_t first = 0;
    for (const auto* renderer : renderers) {
        const Mesh* mesh = MeshOf(*renderer);
        if (!mesh) continue;
        const Shading shading(*renderer);
        const std::size_t count = mesh->Vertices().size();
        const auto& uvs = mesh->GetUVs(0);
        // Needs one coordinate for each vertex. Otherwise the pointers below are null and
        // PaintTriangle uses the tint alone.
        const bool textured = shading.texture && uvs.size() == count;
        const auto& triangles = mesh->Triangles();
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int ids[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
            // Checked against this mesh's own count, so a bad index cannot reach into the next
            // mesh's points.
            if (std::any_of(std::begin(ids), std::end(ids), [&](int i) { return i < 0 || static_cast<std::size_t>(i) >= count; })) continue;
            const auto index = [&](int corner) { return static_cast<std::size_t>(ids[corner]); };
            const Point corners[3] = {points[first + index(0)], points[first + index(1)], points[first + index(2)]};
            const Vector3* uv[3] = {textured ? &uvs[index(0)] : nullptr, textured ? &uvs[index(1)] : nullptr, textured ? &uvs[index(2)] : nullptr};
            PaintTriangle(target, area, depth, corners, uv, shading, alpha255);
        }
        // After a mesh of 4 vertices the next one starts at 4, and its vertex 2 is points[6].
        first += count;
    }
}

}  // namespace Platform
