#pragma once
// Where a saved room picture lies and how to read it back: the file holds the texture's raw data
// only, so its format and size travel with the path.
#include <cstdint>
#include <string>

#include "platform/data/RecordCodec.h"

namespace Game {

/// "_path", "_textureFormat" (the engine's texture format number), "_width", "_height".
struct UserDesignScreenshotData {
    std::string _path;
    std::int32_t _textureFormat = 0;
    std::int32_t _width = 0;
    std::int32_t _height = 0;

    const std::string& Path() const { return _path; }
    std::int32_t TextureFormat() const { return _textureFormat; }
    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }

    static void Describe(Platform::Members<UserDesignScreenshotData>& m);
    friend bool operator==(const UserDesignScreenshotData&, const UserDesignScreenshotData&) = default;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::UserDesignScreenshotData);
