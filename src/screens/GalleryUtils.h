#pragma once
// Room pictures kept on the device, under the levels folder of the persistent data folder: a PNG
// file per level id, and compressed photos: a texture's raw block data under a random name ending
// in ".png" (it is no PNG), with an optional quarter-size ".thumbnails" copy beside it. The caller
// of a compressed photo keeps its format and size with the path, as the file holds no header.
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Texture2D.h"
#include "platform/runtime/Task.h"

namespace Platform {
class Sprite;
}

namespace Game {

/// What a compressed save wrote: the file, the texture's format in it and the texture, compressed.
struct CompressedScreenshotData {
    std::string Path;
    Platform::TextureFormat TextureFormat = Platform::TextureFormat::RGBA32;
    std::shared_ptr<const Platform::Texture2D> Texture;
};

/// Stateless; main thread (the asynchronous loads continue there).
class GalleryUtils {
public:
    /// The persistent data folder + "/levels".
    static std::string GetLevelsDataPath();
    /// The levels folder + "/" + id + ".png".
    static std::string GetLevelScreenshotPath(const std::string& levelId);
    /// Creates the folder part of `path` (with missing parents) when it does not exist.
    static void EnshurePathExists(const std::string& path);
    /// Eight random characters, a point and three more, of a-z and 0-9.
    static std::string RandomFileName();

    /// Writes the texture as PNG to the id's path, logging "SaveLevelScreenshot: <path>"; the file
    /// is written beside it and then takes its name, so a failed save leaves an earlier photo
    /// whole. None for an empty id, no texture or any failure.
    static std::optional<std::string> SaveLevelScreenshot(const std::string& levelId, const Platform::Texture2D* texture);
    /// The same with the sprite's texture; none without a sprite.
    static std::optional<std::string> SaveLevelScreenshot(const std::string& levelId, const Platform::Sprite* sprite);
    static std::shared_ptr<Platform::Texture2D> LoadLevelScreenshot(const std::string& levelId);
    /// Null when there is no file, or (logged) when its bytes are no image; a read failure
    /// reaches the caller.
    static std::shared_ptr<Platform::Texture2D> LoadScreenshotFromPath(const std::string& path);
    /// Through a "file://" texture request, polled once a frame; null without the file or when
    /// it fails. A cancelled play session ends the task as cancelled.
    static Platform::Task<std::shared_ptr<Platform::Texture2D>> LoadLevelScreenshotAsync(std::string levelId);

    /// Under a fresh random name; none without a texture.
    static std::optional<CompressedScreenshotData> SaveScreenshotCompressed(std::shared_ptr<const Platform::Texture2D> texture,
                                                                            bool createThumbnails);
    /// Compresses the texture (BC1 without alpha, BC3 with) and writes its raw data to the id's
    /// path, the thumbnail (width / 4 by height / 4, compressed the same way) first to path +
    /// ".thumbnails" when asked; logs "Save Level Screenshot: <path>, <format before>". The result
    /// holds the compressed texture (a compressed copy: the caller's texture is left as it was).
    /// None for an empty id, no texture or any failure (a thumbnail already written stays).
    static std::optional<CompressedScreenshotData> SaveLevelScreenshotCompressed(const std::string& levelId,
                                                                                 std::shared_ptr<const Platform::Texture2D> texture,
                                                                                 bool createThumbnails);
    /// A scaled copy in the source's format, through a temporary render target.
    static std::shared_ptr<Platform::Texture2D> ResizeTexture(const Platform::Texture2D& source, int width, int height);
    /// Null without the file; a read failure, or raw data that does not fit the size and format,
    /// reaches the caller.
    static std::shared_ptr<Platform::Texture2D> LoadScreenshotFromPathCompessed(const std::string& path, int width, int height,
                                                                                Platform::TextureFormat format);
    /// The thumbnail at a quarter of the size when asked and present, else the photo; null with
    /// neither. The bytes are read on a worker; other failures end the task with them.
    static Platform::Task<std::shared_ptr<Platform::Texture2D>> LoadScreenshotFromPathCompressedAsync(std::string path, int width,
                                                                                                     int height,
                                                                                                     Platform::TextureFormat format,
                                                                                                     bool thumbnails);
};

}  // namespace Game
