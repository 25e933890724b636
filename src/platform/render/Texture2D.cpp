/*
 * Keeps a texture's colours in memory and converts them to and from PNG files, raw bytes and
 * compressed blocks. `_pixels` has one colour per pixel whatever the format; after Compress or
 * LoadRawTextureData on a block format, `_blocks` is the stored data and `_pixels` what it decodes
 * to, so reads need no decoding. Methods that alter the pixels call Changed, whose fresh revision
 * tells holders of derived work to redo it. ReadPixels fills a texture from the active render
 * target or, without one, from ScreenBuffer, which asks a replaceable renderer.
 */
#include "platform/render/Texture2D.h"

#include <atomic>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/render/BlockCompression.h"
#include "platform/device/Screen.h"
#include "platform/render/GpuResources.h"
#include "platform/storage/Resources.h"

namespace Platform {

// The counter is shared by all textures and incremented before it is returned, so the first stamp
// is 1 and 0 is never handed out in practice.
std::uint64_t Texture2D::NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Negative sizes become 0. `_pixels` is sized from the clamped members, which works because
// `_width` and `_height` are declared before it.
Texture2D::Texture2D(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<std::size_t>(_width) * _height) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : Texture2D(width, height) {
    _format = format;
    _mipChain = mipChain;
    // The delegated constructor left default colours; the other formats start as opaque black
    // instead.
    if (_format != TextureFormat::RGBA32) std::fill(_pixels.begin(), _pixels.end(), Color32{0, 0, 0, 255});
    if (_format == TextureFormat::BC1 || _format == TextureFormat::BC3)
        _blocks.assign(BlockCompression::EncodedSize(_width, _height, _format == TextureFormat::BC3), 0);
}

// The copy constructor also copies the revision, so work cached for the original still matches the
// copy until one of them changes.
std::shared_ptr<Texture2D> Texture2D::Copy() const {
    auto copy = std::make_shared<Texture2D>(*this);
    copy->_mipChain = false;
    return copy;
}

const std::shared_ptr<const Texture2D>& Texture2D::WhiteTexture() {
    static const std::shared_ptr<const Texture2D> white = [] {
        auto texture = std::make_shared<Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color32(255, 255, 255, 255));
        return texture;
    }();
    return white;
}

// Starts at 0 x 0 because LoadImage replaces the size. A missing resource and undecodable bytes
// both give null.
std::shared_ptr<Texture2D> Texture2D::LoadResource(const std::string& path) {
    const auto bytes = Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>(0, 0);
    if (!texture->LoadImage(*bytes)) return nullptr;
    return texture;
}

// Coordinates outside the texture read the nearest edge pixel: with a width of 4, x = 9 reads
// column 3. The inner max keeps the upper bound from falling below 0 on an empty texture, which
// std::clamp does not allow; such a texture returns a default colour.
Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, std::max(_width - 1, 0));
    y = std::clamp(y, 0, std::max(_height - 1, 0));
    return _pixels.empty() ? Color32{} : _pixels[static_cast<std::size_t>(y) * _width + x];
}

// Writes outside the bounds are dropped, unlike reads, which clamp. A write that lands draws a new
// revision, so filling a texture this way draws one per pixel.
void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (!_blocks.empty() || x < 0 || y < 0 || x >= _width || y >= _height) return;
    if (_format == TextureFormat::RGB24) color.a = 255;
    _pixels[static_cast<std::size_t>(y) * _width + x] = color;
    Changed();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    image.format = PNG_FORMAT_RGBA;
    // Decoding goes to a separate buffer, and the members are touched after it has succeeded; that
    // is what leaves the texture unchanged on failure.
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    // The old blocks describe the previous picture. Dropping them also lets SetPixel write again,
    // and a block format becomes RGBA32 to match.
    _blocks.clear();
    if (_format != TextureFormat::RGB24) _format = TextureFormat::RGBA32;
    _pixels.assign(static_cast<std::size_t>(_width) * _height, Color32{});
    // Files store rows top down; textures keep them bottom up.
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // With a height of 3, texture row 0 comes from file row 2 and texture row 2 from file
            // row 0.
            const auto* p = &rgba[(static_cast<std::size_t>(_height - 1 - y) * _width + x) * 4];
            _pixels[static_cast<std::size_t>(y) * _width + x] = Color32{p[0], p[1], p[2], p[3]};
        }
    Changed();
    return true;
}

namespace {

bool IsCompressed(TextureFormat format) { return format == TextureFormat::BC1 || format == TextureFormat::BC3; }
bool HasAlpha(TextureFormat format) { return format == TextureFormat::RGBA32 || format == TextureFormat::BC3; }

const char* FormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24: return "RGB24";
        case TextureFormat::BC1: return "BC1";
        case TextureFormat::BC3: return "BC3";
        default: return "RGBA32";
    }
}

}  // namespace

// Uncompressed rows have no padding: 5 x 3 pixels take 45 bytes as RGB24 and 60 as RGBA32. The
// sides are widened before multiplying, so the product is not computed in int.
std::size_t RawDataSize(TextureFormat format, int width, int height) {
    if (IsCompressed(format)) return BlockCompression::EncodedSize(width, height, HasAlpha(format));
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * (HasAlpha(format) ? 4 : 3);
}

// Works from `_pixels`, so a compressed texture is written as its blocks decode. The format
// decides whether alpha is stored.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    const bool alpha = HasAlpha(_format);
    const std::size_t channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(_width) * _height * channels);
    // Files store rows top down.
    for (int y = 0; y < _height; ++y) {
        auto* out = &rows[static_cast<std::size_t>(_height - 1 - y) * _width * channels];
        const auto* in = &_pixels[static_cast<std::size_t>(y) * _width];
        for (int x = 0; x < _width; ++x, out += channels) {
            out[0] = in[x].r, out[1] = in[x].g, out[2] = in[x].b;
            if (alpha) out[3] = in[x].a;
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Asks libpng to favour speed over the smallest file.
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = 0;
    // With a null buffer libpng just reports the memory needed in `size`; the second call does the
    // writing. An empty texture is refused here, since a PNG cannot have a zero side.
    if (_width <= 0 || _height <= 0 || !png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), 0, nullptr))
        throw InvalidOperationException("The texture could not be encoded as PNG: " + std::string(image.message));
    std::vector<std::uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, rows.data(), 0, nullptr))
        throw InvalidOperationException("The texture could not be encoded as PNG: " + std::string(image.message));
    // The second call sets `size` to the bytes really written, so any surplus is cut off.
    file.resize(size);
    return file;
}

// The alpha choice is read from the old format and used for both encoding and decoding, so
// `_format` must not switch before those steps.
void Texture2D::Compress(bool highQuality) {
    if (IsCompressed(_format)) return;
    const bool alpha = HasAlpha(_format);
    _blocks = BlockCompression::Encode(_pixels, _width, _height, alpha, highQuality);
    // Compression loses detail. Decoding the blocks again makes GetPixel and EncodeToPNG show what
    // is really stored, not the source colours.
    _pixels = BlockCompression::Decode(_blocks, _width, _height, alpha);
    Changed();
    _format = alpha ? TextureFormat::BC3 : TextureFormat::BC1;
}

std::vector<std::uint8_t> Texture2D::GetRawTextureData() const {
    if (IsCompressed(_format)) return _blocks;
    const bool alpha = HasAlpha(_format);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(RawDataSize(_format, _width, _height));
    for (const auto& pixel : _pixels) {
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        if (alpha) bytes.push_back(pixel.a);
    }
    return bytes;
}

void Texture2D::LoadRawTextureData(std::span<const std::uint8_t> bytes) {
    // Checked before anything is modified, so a wrong length throws with the pixels and the
    // revision intact. A 2 x 2 RGB24 texture accepts exactly 12 bytes.
    const std::size_t expected = RawDataSize(_format, _width, _height);
    if (bytes.size() != expected)
        throw ArgumentException("The raw data has " + std::to_string(bytes.size()) + " bytes; a " + std::to_string(_width) + " x " +
                                    std::to_string(_height) + " " + FormatName(_format) + " texture takes " +
                                    std::to_string(expected) + ".",
                                "data");
    const bool alpha = HasAlpha(_format);
    Changed();
    // For block formats the bytes are kept as they came, so GetRawTextureData returns them
    // unchanged, and the readable pixels are rebuilt from them.
    if (IsCompressed(_format)) {
        _blocks.assign(bytes.begin(), bytes.end());
        _pixels = BlockCompression::Decode(_blocks, _width, _height, alpha);
        return;
    }
    const std::size_t step = alpha ? 4 : 3;
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const auto* p = &bytes[i * step];
        _pixels[i] = Color32{p[0], p[1], p[2], alpha ? p[3] : std::uint8_t{255}};
    }
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    // The row copy below writes `_pixels` directly, bypassing SetPixel, so the revision is renewed
    // here. It moves even when nothing ends up copied.
    Changed();
    // The casts drop fractions: a source x of 10.7 starts at column 10.
    const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    const auto& target = RenderTexture::Active();
    // The fast path needs a source lying wholly inside the target and a texture without blocks.
    if (target && _blocks.empty() && x0 >= 0 && y0 >= 0 && w > 0 && h > 0 && x0 + w <= target->Width() && y0 + h <= target->Height()) {
        // Whole rows of the target, cut to this texture's bounds.
        const Color32* pixels = target->PixelData();
        // For w = 10, destX = -3 and a width of 4, `from` is 3 and `to` is 7, so source columns 3
        // to 6 land in columns 0 to 3. If nothing overlaps, `to` does not exceed `from` and the
        // loop does not run.
        const int from = std::max(0, -destX), to = std::min(w, _width - destX);
        for (int y = std::max(0, -destY); y < std::min(h, _height - destY); ++y) {
            const Color32* row = pixels + static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(target->Width()) + x0;
            Color32* out = _pixels.data() + static_cast<std::size_t>(destY + y) * static_cast<std::size_t>(_width) + destX;
            for (int x = from; x < to; ++x) out[x] = _format == TextureFormat::RGB24 ? Color32{row[x].r, row[x].g, row[x].b, 255} : row[x];
        }
        return;
    }
    // The remaining cases go pixel by pixel: SetPixel drops what falls outside this texture and
    // ignores writes to a compressed one.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixel(destX + x, destY + y, target ? target->GetPixel(x0 + x, y0 + y) : ScreenBuffer::ReadPixel(x0 + x, y0 + y));
}

namespace {
// The function-local static is created on first use, and the reset callback is registered once,
// along with it, so that it can release the renderer.
std::shared_ptr<IScreenRenderer>& Renderer() {
    static std::shared_ptr<IScreenRenderer> renderer;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { renderer.reset(); });
    return renderer;
}
}  // namespace

void ScreenBuffer::SetRenderer(std::shared_ptr<IScreenRenderer> renderer) { Renderer() = std::move(renderer); }

Color32 ScreenBuffer::ReadPixel(int x, int y) {
    // Coordinates are checked first, so a renderer is asked just for pixels within the current
    // screen size.
    if (!Renderer() || x < 0 || y < 0 || x >= Screen::Width() || y >= Screen::Height()) return Color32{0, 0, 0, 255};
    return Renderer()->ReadPixel(x, y);
}

}  // namespace Platform
