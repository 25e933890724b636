#pragma once
// Textures with pixels: decoded from image files or read back from the screen.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Rect.h"

namespace Platform {

/// RGBA pixels, rows from the bottom up as the engine keeps them. Main thread.
class Texture2D {
public:
    Texture2D(int width, int height);
    /// The engine's shared 4 x 4 opaque white texture.
    static const std::shared_ptr<const Texture2D>& WhiteTexture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& Pixels() const { return _pixels; }

    /// Decodes a PNG file's bytes into this texture, which takes the image's size; false (the
    /// texture unchanged) when the bytes are no image.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    /// Copies the screen's pixels of `source` to (destX, destY) of this texture.
    void ReadPixels(const Rect& source, int destX, int destY);
    /// Uploads the pixels; headless there is nothing to upload to.
    void Apply() {}

private:
    int _width;
    int _height;
    std::vector<Color32> _pixels;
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
