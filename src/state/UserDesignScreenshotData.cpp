/*
 * Binds the picture's path, texture format and size to save elements named exactly like the
 * members, leading underscores included.
 */
#include "state/UserDesignScreenshotData.h"

#include "platform/data/Members.h"

namespace Game {

void UserDesignScreenshotData::Describe(Platform::Members<UserDesignScreenshotData>& m) {
    using D = UserDesignScreenshotData;
    m.Field("_path", &D::_path)
        .Field("_textureFormat", &D::_textureFormat)
        .Field("_width", &D::_width)
        .Field("_height", &D::_height);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::UserDesignScreenshotData);
