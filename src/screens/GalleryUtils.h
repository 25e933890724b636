#pragma once
// Room pictures kept on the device: the levels folder and its compressed photos. A compressed
// photo is the texture's raw data under a random name ending in ".png" (it is no PNG), so its
// caller keeps the format and size with the path.
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Texture2D.h"

namespace Game {

/// What a compressed save wrote: the file, the texture's format in it and the texture itself.
struct CompressedScreenshotData {
    std::string Path;
    Platform::TextureFormat TextureFormat = Platform::TextureFormat::RGBA32;
    std::shared_ptr<const Platform::Texture2D> Texture;
};

/// Stateless; main thread.
class GalleryUtils {
public:
    /// The persistent data folder + "/levels".
    static std::string GetLevelsDataPath();
    /// The levels folder + "/" + id + ".png".
    static std::string GetLevelScreenshotPath(const std::string& levelId);
    /// Eight random characters, a point and three more, of a-z and 0-9.
    static std::string RandomFileName();

    /// Under a fresh random name; none without a texture.
    static std::optional<CompressedScreenshotData> SaveScreenshotCompressed(std::shared_ptr<const Platform::Texture2D> texture,
                                                                            bool createThumbnails);
    /// Writes the texture's raw data (rows from the bottom, 3 bytes a pixel for RGB24, 4 for
    /// RGBA32) to the id's path in one atomic replacement, the folder made first; logs "Save Level
    /// Screenshot: <path>, <format>". None for an empty id, no texture or any failure (nothing is
    /// logged then). The quarter-size thumbnail is not written yet: `createThumbnails` has no effect.
    static std::optional<CompressedScreenshotData> SaveLevelScreenshotCompressed(const std::string& levelId,
                                                                                 std::shared_ptr<const Platform::Texture2D> texture,
                                                                                 bool createThumbnails);
};

}  // namespace Game
