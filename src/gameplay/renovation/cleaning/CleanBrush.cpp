/*
 * Draws the window-cleaning brush into a mask on the CPU and supplies its picture. Texture loads
 * the picture once and keeps it, or a round substitute; Draw is registered as a shader and stamps
 * the material's main texture. Draw reduces the mesh to a rectangle, clips it to the window tile
 * if one is given, and raises the red channel of the pixels inside.
 */
#include "gameplay/renovation/cleaning/CleanBrush.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PaintShaders.h"
#include "platform/render/Texture2D.h"

namespace Game::CleanBrush {

namespace {

constexpr int RoundBrushSize = 64;

struct Loaded {
    // Tells "not tried yet" from "tried", so a failed load is not repeated.
    bool read = false;
    std::shared_ptr<const Platform::Texture2D> texture;
};

Loaded& TheBrush() {
    // The registered lambda clears both fields, after which Texture reads the picture again.
    static Loaded loaded;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Gameplay, [] { loaded = {}; });
    return loaded;
}

}  // namespace

std::shared_ptr<Platform::Texture2D> RoundBrush(int size) { return Platform::PaintShaders::RoundBrush(size); }

std::shared_ptr<const Platform::Texture2D> Texture() {
    auto& brush = TheBrush();
    if (brush.read) return brush.texture;
    brush.read = true;
    brush.texture = Platform::Texture2D::LoadResource(TexturePath);
    if (!brush.texture || brush.texture->Width() < 1 || brush.texture->Height() < 1) {
        Platform::Console::LogError(std::string("The brush picture '") + TexturePath +
                                    "' is missing or is no PNG image: the windows are cleaned with a round brush.");
        brush.texture = RoundBrush(RoundBrushSize);
    }
    return brush.texture;
}

void Draw(const Platform::ShaderDraw& draw) {
    auto& target = draw.target;
    const int width = target.Width(), height = target.Height();
    const auto& vertices = draw.mesh.Vertices();
    if (width < 1 || height < 1 || vertices.empty()) return;
    // The quad's rectangle in drawing space.
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Inverted infinities, so the first vertex sets all four bounds.
    float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    for (const auto& vertex : vertices) {
        // Only the bounds of the transformed vertices are kept: a turned quad is drawn as its
        // upright bounding rectangle.
        const auto p = draw.objectToClip.MultiplyPoint3x4(vertex);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // An empty rectangle ends here, which keeps the divisions by its width and height below valid;
    // the negated tests also stop NaN.
    if (!(maxX > minX) || !(maxY > minY)) return;
    static const int tileBLId = Platform::Material::PropertyToID("_windowTileBL");
    static const int tileTRId = Platform::Material::PropertyToID("_windowTileTR");
    // The tile's corners are offsets from this point, the mesh origin in drawing space, and not
    // absolute positions.
    const auto centre = draw.objectToClip.MultiplyPoint3x4({0.0f, 0.0f, 0.0f});
    // Without a tile rectangle the whole quad is stamped.
    const bool clipped = draw.material.HasVector(tileBLId) && draw.material.HasVector(tileTRId);
    const auto bl = draw.material.GetVector(tileBLId), tr = draw.material.GetVector(tileTRId);
    const float clipMinX = clipped ? std::max(minX, centre.x + bl.x) : minX, clipMaxX = clipped ? std::min(maxX, centre.x + tr.x) : maxX;
    const float clipMinY = clipped ? std::max(minY, centre.y + bl.y) : minY, clipMaxY = clipped ? std::min(maxY, centre.y + tr.y) : maxY;
    if (!(clipMaxX > clipMinX) || !(clipMaxY > clipMinY)) return;

    // Pixel x covers drawing space [2x / W − 1, 2(x + 1) / W − 1]; its centre decides.
    const auto firstPixel = [](float from, int size) { return std::max(0, static_cast<int>(std::ceil((from + 1.0f) * 0.5f * static_cast<float>(size) - 0.5f))); };
    const auto lastPixel = [](float to, int size) {
        return std::min(size - 1, static_cast<int>(std::floor((to + 1.0f) * 0.5f * static_cast<float>(size) - 0.5f)));
    };
    const int x0 = firstPixel(clipMinX, width), x1 = lastPixel(clipMaxX, width);
    const int y0 = firstPixel(clipMinY, height), y1 = lastPixel(clipMaxY, height);
    const auto* brush = draw.material.MainTexture().get();
    const int bw = brush ? brush->Width() : 0, bh = brush ? brush->Height() : 0;
    const auto& texels = brush ? brush->Pixels() : std::vector<Platform::Color32>{};
    // The texel count must match the size before it is indexed; otherwise the rectangle is stamped
    // at full coverage.
    const bool sampled = bw > 0 && bh > 0 && texels.size() == static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh);
    auto* pixels = target.PixelData();
    const float toU = 1.0f / (maxX - minX), toV = 1.0f / (maxY - minY);
    for (int y = y0; y <= y1; ++y) {
        const float py = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
        // Measured from the unclipped rectangle, so a tile edge cuts the picture off instead of
        // squeezing it. The clamp catches rounding at the borders.
        const int ty = sampled ? std::clamp(static_cast<int>((py - minY) * toV * static_cast<float>(bh)), 0, bh - 1) : 0;
        auto* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = x0; x <= x1; ++x) {
            std::uint8_t coverage = 255;
            if (sampled) {
                const float px = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
                const int tx = std::clamp(static_cast<int>((px - minX) * toU * static_cast<float>(bw)), 0, bw - 1);
                const auto texel = texels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(tx)];
                // Red times alpha, rounded to the nearest step: 255 and 128 give (32640 + 127) /
                // 255 = 128.
                coverage = static_cast<std::uint8_t>((texel.r * texel.a + 127) / 255);
            }
            // Keeps the larger value, so overlapping stamps do not add up and a soft edge cannot
            // undo a cleaned pixel. Green, blue and alpha stay as they were.
            if (coverage > row[x].r) row[x].r = coverage;
        }
    }
}

// Has to run before a material looks the shader up by ShaderPath.
void RegisterShader() { Platform::Shader::Register(ShaderPath, Draw); }

}  // namespace Game::CleanBrush
