/*
 * Turns a saved picture record into a sprite in three steps: PictureFile checks the record and
 * builds a path, GalleryUtils reads the texture, and CreateSprite wraps it. Refused records and
 * read errors end as null, while a cancellation is passed on to the caller. LoadedScreenshot sits
 * on top and remembers the sprite together with the choice of size.
 */
#include "contests/rooms/UserDesignScreenshots.h"

#include <exception>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "screens/GalleryUtils.h"

namespace Game::UserDesignScreenshots {

namespace {

bool IsNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

/// "[a-z0-9]{8}.[a-z0-9]{3}.png"
bool IsGeneratedName(const std::string& name) {
    // The length test comes first, so name[8] and the positions below are in range. The form is 8
    // + 1 + 3 + 4 = 16 characters: "ab12cd34.x7z.png" passes, "AB12cd34.x7z.png" does not.
    if (name.size() != 16 || name.compare(12, 4, ".png") != 0 || name[8] != '.') return false;
    for (std::size_t i = 0; i < 12; ++i)
        if (i != 8 && !IsNameCharacter(name[i])) return false;
    return true;
}

// The cast may give a value that no enumerator has; it falls past the switch. A format added to
// the enum is refused until it gets a case here.
bool IsKnownFormat(std::int32_t format) {
    switch (static_cast<Platform::TextureFormat>(format)) {
        case Platform::TextureFormat::RGBA32:
        case Platform::TextureFormat::RGB24:
        case Platform::TextureFormat::BC1:
        case Platform::TextureFormat::BC3: return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> PictureFile(const UserDesignScreenshotData& data) {
    const auto& path = data.Path();
    // Both separators count, whatever platform wrote the path: "a/b\c.png" gives "c.png".
    const auto slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto refused = [&](const char* why) -> std::optional<std::string> {
        Platform::Console::LogWarning("Load User Design Screenshot: " + std::string(why) + ": '" + path + "' " +
                                      std::to_string(data.Width()) + " x " + std::to_string(data.Height()) + ", format " +
                                      std::to_string(data.TextureFormat()));
        return std::nullopt;
    };
    if (!IsGeneratedName(name)) return refused("not a picture file name of this game");
    if (data.Width() < 1 || data.Width() > MaxSide || data.Height() < 1 || data.Height() > MaxSide) return refused("size out of range");
    if (!IsKnownFormat(data.TextureFormat())) return refused("unknown texture format");
    return GalleryUtils::GetLevelsDataPath() + "/" + name;
}

std::shared_ptr<Platform::Sprite> CreateSprite(std::shared_ptr<const Platform::Texture2D> texture) {
    if (!texture) return nullptr;
    // Measured before the move below, which leaves texture empty.
    const Platform::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Platform::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, 100.0f);
}

Platform::Task<std::shared_ptr<Platform::Sprite>> LoadScreenshotAsync(UserDesignScreenshotData data, bool thumbnails) {
    Platform::Console::Log("Load User Design Screenshot: " + data.Path() + " " + std::to_string(data.TextureFormat()) + "; Thumbnails " +
                           (thumbnails ? "True" : "False"));
    const auto file = PictureFile(data);
    if (!file) co_return nullptr;
    std::shared_ptr<Platform::Texture2D> texture;
    try {
        auto load = GalleryUtils::LoadScreenshotFromPathCompressedAsync(*file, data.Width(), data.Height(),
                                                                         static_cast<Platform::TextureFormat>(data.TextureFormat()), thumbnails);
        texture = co_await std::move(load);
    } catch (const Platform::OperationCanceledException&) {
        // Caught ahead of the general handler, so a cancelled load is not logged as an unreadable
        // file.
        throw;
    } catch (const std::exception&) {
        // A truncated or foreign file.
        Platform::Console::LogError("Load User Design Screenshot: " + *file + " does not read: " + Platform::FullText(std::current_exception()));
        co_return nullptr;
    }
    co_return CreateSprite(std::move(texture));
}

Platform::Task<std::shared_ptr<Platform::Sprite>> LoadedScreenshot::LoadScreenshotAsync(bool thumbnails) {
    // Without a view there is no shortcut, so a record whose first load failed is read again.
    if (_view && _thumbnails == thumbnails) co_return _view;
    _thumbnails = thumbnails;
    auto load = UserDesignScreenshots::LoadScreenshotAsync(_data, thumbnails);
    if (auto sprite = co_await std::move(load)) _view = std::move(sprite);
    co_return _view;
}

}  // namespace Game::UserDesignScreenshots
