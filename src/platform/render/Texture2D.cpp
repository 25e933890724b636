#include "platform/render/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"

namespace Platform {

Texture2D::Texture2D(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<std::size_t>(_width) * _height) {}

const std::shared_ptr<const Texture2D>& Texture2D::WhiteTexture() {
    static const std::shared_ptr<const Texture2D> white = [] {
        auto texture = std::make_shared<Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color32(255, 255, 255, 255));
        return texture;
    }();
    return white;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, std::max(_width - 1, 0));
    y = std::clamp(y, 0, std::max(_height - 1, 0));
    return _pixels.empty() ? Color32{} : _pixels[static_cast<std::size_t>(y) * _width + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * _width + x] = color;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _pixels.assign(static_cast<std::size_t>(_width) * _height, Color32{});
    // Files store rows top down; textures keep them bottom up.
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const auto* p = &rgba[(static_cast<std::size_t>(_height - 1 - y) * _width + x) * 4];
            _pixels[static_cast<std::size_t>(y) * _width + x] = Color32{p[0], p[1], p[2], p[3]};
        }
    return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(destX + x, destY + y, ScreenBuffer::ReadPixel(x0 + x, y0 + y));
}

namespace {
std::shared_ptr<IScreenRenderer>& Renderer() {
    static std::shared_ptr<IScreenRenderer> renderer;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { renderer.reset(); });
    return renderer;
}
}  // namespace

void ScreenBuffer::SetRenderer(std::shared_ptr<IScreenRenderer> renderer) { Renderer() = std::move(renderer); }

Color32 ScreenBuffer::ReadPixel(int x, int y) {
    if (!Renderer() || x < 0 || y < 0 || x >= Screen::Width() || y >= Screen::Height()) return Color32{0, 0, 0, 255};
    return Renderer()->ReadPixel(x, y);
}

}  // namespace Platform
