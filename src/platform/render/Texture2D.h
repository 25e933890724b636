#pragma once
// Textures with pixels: decoded from image files or read back from the screen.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"

namespace Platform {

/// How a texture stores its pixels: RGB24 has no alpha (it reads as opaque); BC1 (opaque) and BC3
/// (with alpha) are 4 x 4 blocks of 8 and 16 bytes.
enum class TextureFormat { RGBA32 = 4, RGB24 = 3, BC1 = 10, BC3 = 12 };

/// The bytes of a texture's raw data in that format at that size.
std::size_t RawDataSize(TextureFormat format, int width, int height);

/// RGBA pixels, rows from the bottom up as the engine keeps them. Main thread.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height);
    Texture2D(int width, int height, TextureFormat format, bool mipChain);
    /// The engine's shared 4 x 4 opaque white texture.
    static const std::shared_ptr<const Texture2D>& WhiteTexture();
    /// The PNG picture of the resource path (Resources: "<path>.png" under the content folder, or
    /// bytes registered under the path); null when there is none or it is no image.
    static std::shared_ptr<Texture2D> LoadResource(const std::string& path);

    TextureFormat Format() const { return _format; }
    bool MipChain() const { return _mipChain; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// A compressed texture reads as its blocks decode.
    Color32 GetPixel(int x, int y) const;
    /// Ignored by a compressed texture (its blocks are what it holds).
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& Pixels() const { return _pixels; }
    /// A stamp of these pixels, unique in the process: a new one whenever they may have changed
    /// (a copy keeps its original's until either changes), so work derived from them can be kept.
    std::uint64_t Revision() const { return _revision; }

    /// Decodes a PNG file's bytes into this texture, which takes the image's size; false (the
    /// texture unchanged) when the bytes are no image.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    /// The pixels as an 8-bit PNG file (RGB without alpha, RGBA with), the top row first.
    std::vector<std::uint8_t> EncodeToPNG() const;
    /// Compresses in place: RGB24 becomes BC1, RGBA32 BC3 (edge blocks padded with their last
    /// pixels); a compressed texture stays as it is. `highQuality` refines the block colours.
    void Compress(bool highQuality);
    /// The pixels as stored: rows (or rows of blocks) from the bottom up, 3 or 4 bytes a pixel,
    /// 8 or 16 bytes a block.
    std::vector<std::uint8_t> GetRawTextureData() const;
    /// Takes raw data of this texture's format and size; ArgumentException when the byte count is
    /// not exactly that (the texture unchanged).
    void LoadRawTextureData(std::span<const std::uint8_t> bytes);
    /// Copies the pixels of `source` in the active render target (RenderTexture::Active), or in
    /// the screen without one, to (destX, destY) of this texture.
    void ReadPixels(const Rect& source, int destX, int destY);
    /// Uploads the pixels; headless there is nothing to upload to.
    void Apply() {}
    /// A texture of its own with this one's size, format and pixels (or blocks), without mipmaps:
    /// what a device-side copy into a fresh texture gives.
    std::shared_ptr<Texture2D> Copy() const;

private:
    static std::uint64_t NextRevision();
    void Changed() { _revision = NextRevision(); }

    std::uint64_t _revision = NextRevision();
    int _width;
    int _height;
    TextureFormat _format = TextureFormat::RGBA32;
    bool _mipChain = true;
    std::vector<Color32> _pixels;
    // The blocks of a compressed texture (empty otherwise); _pixels holds what they decode to.
    std::vector<std::uint8_t> _blocks;
};

/// What the screen shows, as far as a headless renderer draws it: a frame buffer of the screen's
/// size that a renderer fills. Without one the screen reads as its clear colour (opaque black).
class IScreenRenderer {
public:
    virtual ~IScreenRenderer() = default;
    /// The pixel at (x, y) of the current frame, y from the bottom.
    virtual Color32 ReadPixel(int x, int y) const = 0;
};

class ScreenBuffer {
public:
    static void SetRenderer(std::shared_ptr<IScreenRenderer> renderer);
    /// The renderer's pixel, or opaque black without one or outside the screen.
    static Color32 ReadPixel(int x, int y);
};

}  // namespace Platform
