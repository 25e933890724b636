/*
 * Fills the triangles of a graphic's mesh into a pixel target on the CPU. PaintMesh finds the
 * texture, places the vertices in target pixels, and walks each triangle row by row over the span
 * TriangleRowSpan gives. For each pixel in the span it weighs the corners' colours and texture
 * coordinates by area, multiplies in the texel and blends the result over what is there. There is
 * no depth test: later triangles go over earlier ones. Bounds are half-open and decided at pixel
 * centres throughout, which keeps neighbouring shapes from painting a pixel twice.
 */
#include "platform/frame/MeshPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/PixelBlend.h"
#include "platform/frame/TriangleSpan.h"
#include "platform/frame/SpritePictures.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Platform {

namespace {

// A position in target pixels, fractions included.
struct Point {
    float x, y;
};

/// Twice the signed area of (a, b, p).
float Edge(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

/// The texture the mesh's uvs point into, and how: a run-time sprite's uvs are of its texture;
/// a sprite known by name spans its built picture.
struct Source {
    // Borrowed from the sprite or its built picture; null means plain vertex colour.
    const Texture2D* texture = nullptr;
};

// The sprite's own texture goes first, then the picture built for its name. A graphic that is not
// an Image, or has no sprite, gets none.
Source SourceOf(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || !image->GetSprite()) return {};
    const auto& sprite = *image->GetSprite();
    if (const auto* texture = sprite.GetTexture().get()) return {texture};
    if (const auto* built = SpritePictures::Find(sprite.Name())) return {built->Texture.get()};
    return {};
}

// Nearest texel, with no smoothing. On a texture 4 wide, u = 0.5 gives column 2, while u = 1 gives
// 4 and is held at 3. The size must be above 0, which PaintMesh checks beforehand.
Color32 Sample(const Texture2D& texture, float u, float v) {
    const int w = texture.Width(), h = texture.Height();
    const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(w))), 0, w - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(h))), 0, h - 1);
    return texture.Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
}

/// A channel of 0 to 1 as the 8-bit level it is stored as.
float Level(float value) { return static_cast<float>(Color32(Color(value, 0, 0, 0)).r); }
// Rounds, because the weighted sum of equal corners may come to 254.9999, which a plain cast would
// turn into 254. The clamp takes up weights that stray slightly outside 0 to 1.
std::uint8_t Channel(float level) { return static_cast<std::uint8_t>(std::clamp(std::lround(level), 0L, 255L)); }

}  // namespace

void PaintMesh(const TextTarget& target, const Graphic& graphic, const Rect& full, const Rect& clip, float alpha) {
    const auto* rect = graphic.GetComponent<RectTransform>();
    if (!rect || alpha <= 0.0f) return;
    const Mesh& mesh = graphic.GetMesh();
    const auto& vertices = mesh.Vertices();
    const auto& colors = mesh.Colors();
    const auto& uvs = mesh.GetUVs(0);
    const auto& triangles = mesh.Triangles();
    Source source = SourceOf(graphic);
    // Sample indexes the pixels by width and height, so a texture whose pixel count does not match
    // them is dropped and the mesh is drawn in plain colour.
    if (source.texture && (source.texture->Width() <= 0 || source.texture->Height() <= 0 ||
                           source.texture->Pixels().size() != static_cast<std::size_t>(source.texture->Width()) * static_cast<std::size_t>(source.texture->Height())))
        source.texture = nullptr;

    // The local origin (the pivot) in root units, and the object's own turn and scale about it.
    const Rect local = rect->GetRect();
    // With full.x = 100 and local.x = -50 the pivot lies at 150.
    const Vector2 origin{full.x - local.x, full.y - local.y};
    const auto& transform = graphic.GetTransform();
    const Quaternion turn = transform.LocalRotation();
    const Vector3 scale = transform.LocalScale();
    // The order matters: scale, then turn, then move to the pivot, then root units to pixels.
    // Scaling after the turn would skew a turned shape.
    const auto place = [&](const Vector3& v) {
        const Vector3 p = turn * Vector3{v.x * scale.x, v.y * scale.y, 0.0f};
        return Point{(origin.x + p.x) * target.scaleX, (origin.y + p.y) * target.scaleY};
    };
    // The first pixel whose centre is at or past the edge: 10.3 gives ceil(9.8) = 10, and 10.6
    // gives ceil(10.1) = 11. The same rule for the far edge leaves that pixel out, so two clips
    // that meet share none. Clamping comes before the cast, as a float too large for an int must
    // not be converted.
    const int clipX0 = static_cast<int>(std::clamp(std::ceil(clip.XMin() * target.scaleX - 0.5f), 0.0f, static_cast<float>(target.width)));
    const int clipX1 = static_cast<int>(std::clamp(std::ceil(clip.XMax() * target.scaleX - 0.5f), 0.0f, static_cast<float>(target.width)));
    const int clipY0 = static_cast<int>(std::clamp(std::ceil(clip.YMin() * target.scaleY - 0.5f), 0.0f, static_cast<float>(target.height)));
    const int clipY1 = static_cast<int>(std::clamp(std::ceil(clip.YMax() * target.scaleY - 0.5f), 0.0f, static_cast<float>(target.height)));

    const std::size_t count = vertices.size();
    // One or two indices left over at the end are ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int ids[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
        // A bad index costs its own triangle; the rest of the mesh is still drawn.
        if (std::any_of(std::begin(ids), std::end(ids), [&](int i) { return i < 0 || static_cast<std::size_t>(i) >= count; })) continue;
        const Point p[3] = {place(vertices[static_cast<std::size_t>(ids[0])]), place(vertices[static_cast<std::size_t>(ids[1])]),
                            place(vertices[static_cast<std::size_t>(ids[2])])};
        const float area = Edge(p[0], p[1], p[2]);
        // A triangle this thin would make the weights below divide by nearly zero.
        if (std::fabs(area) < 1e-6f) continue;
        const float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
        const int y0 = std::max(clipY0, static_cast<int>(std::ceil(minY - 0.5f)));
        const int y1 = std::min(clipY1, static_cast<int>(std::ceil(maxY - 0.5f)));
        for (int y = y0; y < y1; ++y) {
            const float centreY = static_cast<float>(y) + 0.5f;
            float left = 0, right = 0;
            if (!FrameDetail::TriangleRowSpan(p, centreY, left, right)) continue;
            const int x0 = std::max(clipX0, static_cast<int>(std::ceil(left - 0.5f)));
            const int x1 = std::min(clipX1, static_cast<int>(std::ceil(right - 0.5f)));
            Color32* row = target.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width);
            for (int x = x0; x < x1; ++x) {
                const Point centre{static_cast<float>(x) + 0.5f, centreY};
                // Each weight is the area opposite its corner over the whole, so it is 1 at that
                // corner and 0 on the far side. Dividing by the signed area cancels the sign, so
                // both windings work. The third is the remainder, which makes the sum one.
                const float w0 = Edge(p[1], p[2], centre) / area, w1 = Edge(p[2], p[0], centre) / area, w2 = 1.0f - w0 - w1;
                const auto blend = [&](auto&& of) { return of(ids[0]) * w0 + of(ids[1]) * w1 + of(ids[2]) * w2; };
                // In 8-bit steps, so that corners of one colour give exactly that colour inside.
                float c[4] = {255, 255, 255, 255};
                // Used only with one colour for each vertex; otherwise the mesh is white.
                if (colors.size() == count) {
                    c[0] = blend([&](int i) { return Level(colors[static_cast<std::size_t>(i)].r); });
                    c[1] = blend([&](int i) { return Level(colors[static_cast<std::size_t>(i)].g); });
                    c[2] = blend([&](int i) { return Level(colors[static_cast<std::size_t>(i)].b); });
                    c[3] = blend([&](int i) { return Level(colors[static_cast<std::size_t>(i)].a); });
                }
                // The graphic's alpha scales the alpha channel alone; the colour is not
                // premultiplied here.
                Color32 over(Channel(c[0]), Channel(c[1]), Channel(c[2]), Channel(c[3] * alpha));
                // Without one coordinate for each vertex the texture is left out, which also keeps
                // the index in range.
                if (source.texture && uvs.size() == count) {
                    const float u = blend([&](int i) { return uvs[static_cast<std::size_t>(i)].x; });
                    const float v = blend([&](int i) { return uvs[static_cast<std::size_t>(i)].y; });
                    const Color32 texel = Sample(*source.texture, u, v);
                    over = {static_cast<std::uint8_t>(PixelBlend::Scale(over.r, texel.r)), static_cast<std::uint8_t>(PixelBlend::Scale(over.g, texel.g)),
                            static_cast<std::uint8_t>(PixelBlend::Scale(over.b, texel.b)), static_cast<std::uint8_t>(PixelBlend::Scale(over.a, texel.a))};
                }
                PixelBlend::Blend(row[x], over);
            }
        }
    }
}

}  // namespace Platform
