#include "platform/frame/ScreenFrame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/frame/MeshPainter.h"
#include "platform/frame/ModelPainter.h"
#include "platform/frame/PixelBlend.h"
#include "platform/frame/SpritePictures.h"
#include "platform/frame/TextPainter.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSorting.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/OwnMeshGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

/// The target's pixels and the scale from root-canvas units to them.
struct Surface {
    Color32* pixels;
    int width, height;
    float scaleX, scaleY;
};

using PixelBlend::Blend;
using PixelBlend::Scale;

Color32 Tint(Color32 colour, Color32 texel) {
    return {static_cast<std::uint8_t>(Scale(colour.r, texel.r)), static_cast<std::uint8_t>(Scale(colour.g, texel.g)),
            static_cast<std::uint8_t>(Scale(colour.b, texel.b)), static_cast<std::uint8_t>(Scale(colour.a, texel.a))};
}

/// The first pixel whose centre lies at or past `units`, within [0, limit]; 0 for an edge that is
/// not a number (an element placed through a degenerate transform covers no pixel).
int PixelEdge(float units, float scale, int limit) {
    const float edge = std::ceil(units * scale - 0.5f);
    if (std::isnan(edge)) return 0;
    return static_cast<int>(std::clamp(edge, 0.0f, static_cast<float>(limit)));
}

/// The target pixels whose centres lie in an area: columns [x0, x1), rows [y0, y1).
struct PixelArea {
    int x0, x1, y0, y1;

    PixelArea(const Surface& surface, const Rect& area)
        : x0(PixelEdge(area.XMin(), surface.scaleX, surface.width)), x1(PixelEdge(area.XMax(), surface.scaleX, surface.width)),
          y0(PixelEdge(area.YMin(), surface.scaleY, surface.height)), y1(PixelEdge(area.YMax(), surface.scaleY, surface.height)) {}
    /// The centre of column x or row y in root units.
    static float Centre(int pixel, float scale) { return (static_cast<float>(pixel) + 0.5f) / scale; }
};

/// Calls paint(pixel, column, row) for every pixel of the area.
template <class F>
void ForEachPixel(const Surface& surface, const PixelArea& area, F&& paint) {
    for (int y = area.y0; y < area.y1; ++y) {
        Color32* row = surface.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.width);
        for (int x = area.x0; x < area.x1; ++x) paint(row[x], x, y);
    }
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin()), yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::min(a.XMax(), b.XMax()), yMax = std::min(a.YMax(), b.YMax());
    if (xMax <= xMin || yMax <= yMin) return std::nullopt;
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

/// Where along a sprite of `size` pixels a point `offset` units into a rectangle of `length`
/// units falls; sliced, the borders (pixels `low` and `high`, `unitsPerPixel` units each) keep
/// their size and the middle stretches.
float SpritePixel(float offset, float length, float size, float low, float high, float unitsPerPixel, bool sliced) {
    if (!sliced || low + high <= 0.0f) return length > 0.0f ? offset / length * size : 0.0f;
    float lowUnits = low * unitsPerPixel, highUnits = high * unitsPerPixel;
    if (lowUnits + highUnits > length) {
        const float shrink = length / (lowUnits + highUnits);
        lowUnits *= shrink;
        highUnits *= shrink;
    }
    if (offset < lowUnits) return lowUnits > 0.0f ? offset / lowUnits * low : 0.0f;
    if (offset > length - highUnits) return size - (length - offset) / highUnits * high;
    const float middle = length - lowUnits - highUnits;
    return low + (middle > 0.0f ? (offset - lowUnits) / middle : 0.0f) * (size - low - high);
}

/// The texel column (or row) each pixel of [from, to) samples, clamped to [0, texels), into
/// `found` (kept by the caller, so that a frame allocates nothing once its buffers have grown).
template <class F>
void Texels(std::vector<int>& found, int from, int to, int texels, F&& at) {
    found.resize(static_cast<std::size_t>(std::max(to - from, 0)));
    for (int i = from; i < to; ++i) found[static_cast<std::size_t>(i - from)] = std::clamp(static_cast<int>(std::floor(at(i))), 0, texels - 1);
}

/// The texel columns and rows of the image being drawn.
struct TexelBuffers {
    std::vector<int> columns, rows;
};

TexelBuffers& Scratch() {
    static TexelBuffers buffers;
    return buffers;
}


/// Draws `texture` (its texel (column[x], row[y]) at each pixel), tinted, over the area.
void PaintTexels(const Surface& surface, const PixelArea& area, const Texture2D& texture, const std::vector<int>& columns,
                 const std::vector<int>& rows, Color32 colour) {
    const auto& texels = texture.Pixels();
    if (texels.size() != static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height())) return;
    const bool white = colour == Color32{255, 255, 255, 255};
    const auto width = static_cast<std::size_t>(texture.Width());
    const int* column = columns.data();
    const auto count = static_cast<std::size_t>(std::max(area.x1 - area.x0, 0));
    for (int y = area.y0; y < area.y1; ++y) {
        Color32* const row = surface.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.width) + static_cast<std::size_t>(area.x0);
        const Color32* const source = texels.data() + static_cast<std::size_t>(rows[static_cast<std::size_t>(y - area.y0)]) * width;
        if (white)
            for (std::size_t x = 0; x < count; ++x) Blend(row[x], source[column[x]]);
        else
            for (std::size_t x = 0; x < count; ++x) Blend(row[x], Tint(colour, source[column[x]]));
    }
}

/// The picture an image shows: its sprite's texture, else the built picture of its name.
struct ShownPicture {
    const Texture2D* texture = nullptr;
    Rect source;
    Vector4 border;
    float unitsPerPixel = 1.0f;
    /// A built picture with borders is made to stretch by them, whatever the image's type.
    bool alwaysSliced = false;
};

std::optional<ShownPicture> PictureOf(const Sprite& sprite) {
    if (const Texture2D* texture = sprite.GetTexture().get()) {
        if (texture->Width() <= 0 || texture->Height() <= 0 || sprite.Width() <= 0 || sprite.Height() <= 0) return std::nullopt;
        return ShownPicture{texture, sprite.GetRect(), sprite.Border(), sprite.PixelsPerUnit() > 0.0f ? 100.0f / sprite.PixelsPerUnit() : 1.0f, false};
    }
    const auto* built = SpritePictures::Find(sprite.Name());
    if (!built || built->Texture->Width() <= 0 || built->Texture->Height() <= 0) return std::nullopt;
    const auto& texture = *built->Texture;
    const Vector4 border = built->Border;
    return ShownPicture{&texture, Rect(0.0f, 0.0f, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())), border, 1.0f,
                        border.x + border.y + border.z + border.w > 0.0f};
}

void PaintImage(const Surface& surface, const Image& image, Rect full, const Rect& visible, Color32 colour) {
    const auto& sprite = image.GetSprite();
    const auto picture = sprite ? PictureOf(*sprite) : std::nullopt;
    if (picture && image.PreserveAspect() && full.width > 0 && full.height > 0) {
        const float aspect = picture->source.width / picture->source.height;
        const Vector2 size = full.width / full.height > aspect ? Vector2{full.height * aspect, full.height} : Vector2{full.width, full.width / aspect};
        full = {full.x + (full.width - size.x) * 0.5f, full.y + (full.height - size.y) * 0.5f, size.x, size.y};
    }
    Rect shown = full;
    if (image.GetImageType() == ImageType::Filled) {
        shown.width *= image.FillAmount();
        // Drawn as a bar: a counter-clockwise fill grows from the other end.
        if (!image.FillClockwise()) shown.x += full.width - shown.width;
    }
    const auto cut = Intersect(shown, visible);
    if (!cut) return;
    const PixelArea area(surface, *cut);
    if (!sprite) return ForEachPixel(surface, area, [&](Color32& pixel, int, int) { Blend(pixel, colour); });
    if (!picture) {
        // A sprite without a picture: its rectangle outlined in the tint over a faint fill of it,
        // so that what lies below stays in sight.
        const PixelArea edges(surface, full);
        const int line = std::max(1, static_cast<int>(surface.scaleX * 3.0f));
        Color32 faint = colour;
        faint.a = static_cast<std::uint8_t>(colour.a / 4);
        ForEachPixel(surface, area, [&](Color32& pixel, int x, int y) {
            const bool edge = x < edges.x0 + line || x >= edges.x1 - line || y < edges.y0 + line || y >= edges.y1 - line;
            Blend(pixel, edge ? colour : faint);
        });
        return;
    }
    const Rect& source = picture->source;
    const Vector4 border = picture->border;
    const bool sliced = image.GetImageType() == ImageType::Sliced || (picture->alwaysSliced && image.GetImageType() != ImageType::Tiled);
    const float unitsPerPixel = picture->unitsPerPixel;
    auto& scratch = Scratch();
    Texels(scratch.columns, area.x0, area.x1, picture->texture->Width(), [&](int x) {
        return source.x + SpritePixel(PixelArea::Centre(x, surface.scaleX) - full.x, full.width, source.width, border.x, border.z, unitsPerPixel, sliced);
    });
    Texels(scratch.rows, area.y0, area.y1, picture->texture->Height(), [&](int y) {
        return source.y + SpritePixel(PixelArea::Centre(y, surface.scaleY) - full.y, full.height, source.height, border.y, border.w, unitsPerPixel, sliced);
    });
    PaintTexels(surface, area, *picture->texture, scratch.columns, scratch.rows, colour);
}

void PaintRawImage(const Surface& surface, const RawImage& image, const Rect& full, const Rect& visible, Color32 colour) {
    const PixelArea area(surface, visible);
    const auto* picture = dynamic_cast<const Texture2D*>(image.GetTexture().get());
    auto* target = dynamic_cast<RenderTexture*>(image.GetTexture().get());
    const int width = picture ? picture->Width() : target ? target->Width() : 0;
    const int height = picture ? picture->Height() : target ? target->Height() : 0;
    if (width <= 0 || height <= 0) return ForEachPixel(surface, area, [&](Color32& pixel, int, int) { Blend(pixel, colour); });
    const Rect uv = image.UVRect();
    auto& scratch = Scratch();
    const auto& columns = scratch.columns;
    const auto& rows = scratch.rows;
    Texels(scratch.columns, area.x0, area.x1, width, [&](int x) {
        return (uv.x + (full.width > 0 ? (PixelArea::Centre(x, surface.scaleX) - full.x) / full.width : 0.0f) * uv.width) * static_cast<float>(width);
    });
    Texels(scratch.rows, area.y0, area.y1, height, [&](int y) {
        return (uv.y + (full.height > 0 ? (PixelArea::Centre(y, surface.scaleY) - full.y) / full.height : 0.0f) * uv.height) * static_cast<float>(height);
    });
    if (picture) return PaintTexels(surface, area, *picture, columns, rows, colour);
    const Color32* texels = target->PixelData();
    ForEachPixel(surface, area, [&](Color32& pixel, int x, int y) {
        const Color32 texel = texels[static_cast<std::size_t>(rows[static_cast<std::size_t>(y - area.y0)]) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(columns[static_cast<std::size_t>(x - area.x0)])];
        Blend(pixel, Tint(colour, texel));
    });
}

struct CanvasEntry {
    int order;
    /// Nearer camera-space canvases draw later.
    float distance;
    /// Hierarchy order among equals.
    std::size_t index;
    /// A graphic, or else a model drawn with the canvas and the rectangle that places it.
    const Graphic* graphic;
    const MeshRenderer* model;
    const RectTransform* place;
};

/// The graphics to draw, kept from frame to frame so that a frame allocates nothing once it has grown.
std::vector<CanvasEntry>& CanvasEntries() {
    static std::vector<CanvasEntry> entries;
    return entries;
}

std::vector<const Text*>& TextsDrawn() {
    static std::vector<const Text*> texts;
    return texts;
}


/// The models of one rectangle being drawn.
std::vector<const MeshRenderer*>& ModelsOfPlace() {
    static std::vector<const MeshRenderer*> models;
    return models;
}

/// Models drawn at their rectangle's place, cut by its clipping containers and faded by its
/// canvas groups.
void PaintPlacedModels(const Surface& surface, const RectTransform& place, const std::vector<const MeshRenderer*>& models) {
    const auto* canvas = place.GetComponentInParent<Canvas>(true);
    if (!canvas) return;
    const float rootScale = canvas->RootCanvas().ScaleFactor();
    const auto clip = RectMask2D::ClipRectInRoot(place.GetGameObject());
    constexpr float Everywhere = 1e9f;
    const Rect cut = clip.value_or(Rect(-Everywhere, -Everywhere, 2.0f * Everywhere, 2.0f * Everywhere));
    if (!(cut.width > 0.0f) || !(cut.height > 0.0f)) return;
    PaintModels({surface.pixels, surface.width, surface.height, surface.scaleX * rootScale, surface.scaleY * rootScale}, models, place,
                place.RectInRoot(), cut, CanvasGroup::AlphaInHierarchy(place.GetGameObject()));
}

/// A graphic drawn by its own triangles: their vertex colours carry its tint.
void PaintOwnMesh(const Surface& surface, const Graphic& graphic) {
    const auto* rect = graphic.GetComponent<RectTransform>();
    const auto visible = graphic.VisibleRectInRoot();
    if (!rect || !visible) return;
    const float rootScale = graphic.GetCanvas()->RootCanvas().ScaleFactor();
    PaintMesh({surface.pixels, surface.width, surface.height, surface.scaleX * rootScale, surface.scaleY * rootScale}, graphic, rect->RectInRoot(),
              *visible, CanvasGroup::AlphaInHierarchy(graphic.GetGameObject()));
}

void PaintCanvases(const Surface& surface) {
    auto& entries = CanvasEntries();
    entries.clear();
    TextsDrawn().clear();
    // One walk in hierarchy order for graphics and models alike.
    SceneManager::FindFirstObjectByType<Component>(false, [&](const Component& component) {
        const Canvas* canvas = nullptr;
        const Graphic* graphic = nullptr;
        const MeshRenderer* model = nullptr;
        const RectTransform* place = nullptr;
        if (typeid(component) == typeid(MeshRenderer)) {
            const auto& renderer = static_cast<const MeshRenderer&>(component);
            const auto found = CanvasModelOf(renderer);
            if (!found) return false;
            canvas = found->canvas;
            model = &renderer;
            place = found->rect;
        } else if ((graphic = dynamic_cast<const Graphic*>(&component))) {
            if (!graphic->IsActiveAndEnabled()) return false;
            canvas = graphic->GetCanvas();
            if (!canvas || !canvas->IsActiveAndEnabled() || canvas->RootCanvas().RenderMode() == RenderMode::WorldSpace) return false;
        } else {
            return false;
        }
        const Canvas& sorting = SortingCanvas(*canvas);
        const bool onCamera = canvas->RootCanvas().RenderMode() == RenderMode::ScreenSpaceCamera;
        entries.push_back({sorting.SortingOrder(), onCamera ? canvas->RootCanvas().PlaneDistance() : 0.0f, entries.size(), graphic, model, place});
        return false;
    });
    std::sort(entries.begin(), entries.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.index < b.index;
    });
    for (std::size_t at = 0; at < entries.size(); ++at) {
        const auto& entry = entries[at];
        if (entry.model) {
            // The models one rectangle places draw together, depth-tested among themselves.
            auto& models = ModelsOfPlace();
            models.clear();
            for (; at < entries.size() && entries[at].model && entries[at].place == entry.place; ++at) models.push_back(entries[at].model);
            --at;
            PaintPlacedModels(surface, *entry.place, models);
            continue;
        }
        const Graphic& graphic = *entry.graphic;
        if (dynamic_cast<const IOwnMeshGraphic*>(&graphic)) {
            PaintOwnMesh(surface, graphic);
            continue;
        }
        const auto* image = dynamic_cast<const Image*>(&graphic);
        const auto* raw = dynamic_cast<const RawImage*>(&graphic);
        const auto* text = image || raw ? nullptr : dynamic_cast<const Text*>(&graphic);
        if (!image && !raw && (!text || text->GetText().empty())) continue;
        const auto* rect = graphic.GetComponent<RectTransform>();
        const auto visible = graphic.VisibleRectInRoot();
        if (!rect || !visible) continue;
        const float rootScale = graphic.GetCanvas()->RootCanvas().ScaleFactor();
        const Surface scaled{surface.pixels, surface.width, surface.height, surface.scaleX * rootScale, surface.scaleY * rootScale};
        const Rect full = rect->RectInRoot();
        Color tint = graphic.GetColor();
        tint.a *= CanvasGroup::AlphaInHierarchy(graphic.GetGameObject());
        const Color32 colour(tint);
        if (colour.a == 0) continue;
        if (image) PaintImage(scaled, *image, full, *visible, colour);
        else if (raw) PaintRawImage(scaled, *raw, full, *visible, colour);
        else if (PaintText({scaled.pixels, scaled.width, scaled.height, scaled.scaleX, scaled.scaleY}, *text, full, *visible, colour))
            TextsDrawn().push_back(text);
    }
}

/// Whether a canvas draws through the camera.
bool DrawsCanvases(const Camera& camera) {
    return SceneManager::FindFirstObjectByType<Canvas>(false, [&](const Canvas& canvas) { return canvas.WorldCamera() == &camera; }) != nullptr;
}

/// The camera whose picture the screen shows: the main camera, else, of the enabled cameras that
/// draw to the screen, the one of the highest depth (the last found among equals, as it draws
/// last), leaving out those that draw canvases while there is another.
Camera* ScreenCamera() {
    if (Camera* main = Camera::Main()) return main;
    Camera* shown = nullptr;
    for (const bool skipCanvasCameras : {true, false}) {
        SceneManager::FindFirstObjectByType<Camera>(false, [&](Camera& camera) {
            if (!camera.IsActiveAndEnabled() || camera.TargetTexture()) return false;
            if (skipCanvasCameras && DrawsCanvases(camera)) return false;
            if (!shown || camera.Depth() >= shown->Depth()) shown = &camera;
            return false;
        });
        if (shown) break;
    }
    return shown;
}

}  // namespace

void ScreenFrame::Draw(RenderTexture& target) {
    if (target.Width() <= 0 || target.Height() <= 0) return;
    if (Camera* camera = ScreenCamera()) {
        // The camera draws into the frame's target for this once, whatever its own target is.
        const auto own = camera->TargetTexture();
        // A pointer that owns nothing: the target is the caller's, and no control block is made.
        camera->SetTargetTexture(std::shared_ptr<RenderTexture>(std::shared_ptr<void>(), &target));
        camera->Render();
        camera->SetTargetTexture(own);
    } else {
        target.Fill(Color32{0, 0, 0, 255});
    }
    const float screenWidth = static_cast<float>(std::max(Screen::Width(), 1)), screenHeight = static_cast<float>(std::max(Screen::Height(), 1));
    PaintCanvases({target.PixelData(), target.Width(), target.Height(), static_cast<float>(target.Width()) / screenWidth,
                   static_cast<float>(target.Height()) / screenHeight});
}

const std::vector<const Text*>& ScreenFrame::DrawnTexts() { return TextsDrawn(); }

std::shared_ptr<Texture2D> ScreenFrame::Capture(int width, int height) {
    auto target = std::make_shared<RenderTexture>(std::max(width, 1), std::max(height, 1), 24);
    Draw(*target);
    auto picture = std::make_shared<Texture2D>(target->Width(), target->Height(), TextureFormat::RGB24, false);
    const auto active = RenderTexture::Active();
    RenderTexture::SetActive(target);
    picture->ReadPixels({0, 0, static_cast<float>(target->Width()), static_cast<float>(target->Height())}, 0, 0);
    RenderTexture::SetActive(active);
    return picture;
}

}  // namespace Platform
