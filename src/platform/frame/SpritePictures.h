#pragma once
// The pictures of the sprites the content knows by name, as the build rasterised them.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector4.h"

namespace Platform {

class Texture2D;

/// "<folder>/<name>.png" for the sprite of that name, and the borders (left, bottom, right, top,
/// in pixels) of those that stretch from "<folder>/sprites.json" ({"Borders": {"<name>": [l, b, r,
/// t]}}). A picture loads at its first use and is kept for the process; a name without one (no
/// file, or no image in it) is one logged error, and the frame draws its named rectangle instead.
/// Main thread.
class SpritePictures {
public:
    struct Picture {
        std::shared_ptr<const Texture2D> Texture;
        /// Zero: the picture stretches whole.
        Vector4 Border;
    };

    /// The folder of the pictures; by default "sprites" in the asset system's built-in folder.
    static void SetFolder(std::string folder);
    static std::string Folder();
    /// The picture of a name; null without one. Allocates only at a name's first use.
    static const Picture* Find(const std::string& name);
    /// The names asked for that have no picture, in the order first asked.
    static std::vector<std::string> Missing();
};

}  // namespace Platform
