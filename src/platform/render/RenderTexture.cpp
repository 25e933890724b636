/*
 * Keeps render targets as pixel arrays in main memory and lends out temporary ones from a pool.
 * SetPixel, Fill and PixelData allocate the array when it is empty; while it is empty, reads give
 * opaque black. GetTemporary moves a texture from the free list to the outstanding list, or makes
 * one, and ReleaseTemporary moves it back for reuse. The active target is kept beside the two
 * lists, and a process reset drops all three.
 */
#include <algorithm>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

constexpr Color32 Unrendered{0, 0, 0, 255};

// A pooled texture is in one of the two lists at a time. The active target may be any texture,
// including one that did not come from the pool.
struct Targets {
    std::vector<std::shared_ptr<RenderTexture>> free;
    std::vector<std::shared_ptr<RenderTexture>> outstanding;
    std::shared_ptr<RenderTexture> active;
};

Targets& TheTargets() {
    static Targets targets;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { targets = {}; });
    return targets;
}

}  // namespace

// Negative sizes become 0. Such a texture reads as unrendered everywhere and ignores every
// SetPixel.
RenderTexture::RenderTexture(int width, int height, int depth, int antiAliasing)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _depth(depth) {
    SetAntiAliasing(antiAliasing);
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format) : RenderTexture(width, height, depth) {
    _format = format;
}

void RenderTexture::Clear(Color color) {
    Color32 value(color);
    // An R8 target keeps red only: (200, 100, 50, 10) is stored as (200, 0, 0, 255).
    if (_format == RenderTextureFormat::R8) value = Color32(value.r, 0, 0, 255);
    Fill(value);
}

std::vector<std::uint8_t> RenderTexture::EncodeToPNG() const {
    Texture2D picture(_width, _height, _format == RenderTextureFormat::R8 ? TextureFormat::RGB24 : TextureFormat::RGBA32, false);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Color32 pixel = GetPixel(x, y);
            // Red is repeated in all three channels so that the picture comes out grey instead of
            // red: 200 is written as (200, 200, 200).
            if (_format == RenderTextureFormat::R8) pixel = Color32(pixel.r, pixel.r, pixel.r, 255);
            picture.SetPixel(x, y, pixel);
        }
    return picture.EncodeToPNG();
}

void RenderTexture::SetAntiAliasing(int samples) {
    // The lowest result is 1 here, not 0 as in QualitySettings: 0 and 1 give 1, and 7 gives 4.
    _antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (_pixels.empty() || x < 0 || y < 0 || x >= _width || y >= _height) return Unrendered;
    // Rows lie one after another: in a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9. The casts
    // come before the multiplication so that it is not done in int.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void RenderTexture::SetPixel(int x, int y, Color32 color) {
    // Checked before allocating, so a write outside the texture costs no memory.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    if (_pixels.empty()) _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Unrendered);
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = color;
}

void RenderTexture::Fill(Color32 color) { _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), color); }

// A texture of zero width or height keeps an empty array, so its pointer must not be dereferenced.
Color32* RenderTexture::PixelData() {
    if (_pixels.empty()) _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Unrendered);
    return _pixels.data();
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, int antiAliasing) {
    // Clamped before the search, so that a repeated request for size 0 finds the 1 × 1 texture
    // made for the first.
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto& targets = TheTargets();
    // Made only to round the requested sample count the way pooled textures do: a request for 3
    // has to be compared as 2, or it would never match.
    const RenderTexture wanted(width, height, depth, antiAliasing);
    auto match = std::find_if(targets.free.begin(), targets.free.end(), [&](const std::shared_ptr<RenderTexture>& texture) {
        return texture->Width() == width && texture->Height() == height && texture->Depth() == depth &&
               texture->AntiAliasing() == wanted.AntiAliasing();
    });
    std::shared_ptr<RenderTexture> texture;
    if (match != targets.free.end()) {
        // A reused texture is not cleared here; a caller that needs a known background has to
        // clear it.
        texture = *match;
        targets.free.erase(match);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depth, antiAliasing);
        texture->Create();
    }
    // The list holds its own reference, so a texture that is not released stays alive until a
    // process reset.
    targets.outstanding.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& targets = TheTargets();
    auto found = std::find(targets.outstanding.begin(), targets.outstanding.end(), texture);
    // Null, a texture from elsewhere and a second release all end here. This keeps a texture from
    // entering the free list twice and being lent to two callers at once.
    if (!texture || found == targets.outstanding.end()) return;
    targets.outstanding.erase(found);
    targets.free.push_back(texture);
    // Comes last because `texture` may refer to the active pointer itself, which Active returns by
    // reference; resetting it earlier would empty the argument before it is stored.
    if (targets.active == texture) targets.active.reset();
}

std::size_t RenderTexture::OutstandingTemporaries() { return TheTargets().outstanding.size(); }

const std::shared_ptr<RenderTexture>& RenderTexture::Active() { return TheTargets().active; }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) { TheTargets().active = std::move(texture); }

}  // namespace Platform
