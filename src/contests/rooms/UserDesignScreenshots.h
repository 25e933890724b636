#pragma once
// Saved design pictures read back. The record comes with the save, which may come from the cloud:
// its path is outside input. Only its file name is used, and only in this device's photo folder
// (the levels folder), and only when it has the form the saves generate ("[a-z0-9]{8}.[a-z0-9]{3}.png");
// a size outside 1…4096 or a format that is not one of the texture formats loads as none.
// Everything that does not load is logged and gives none, so a caller (such as the leaderboard,
// which then asks the server for the design) goes on.
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Task.h"
#include "state/UserDesignScreenshotData.h"

namespace Game::UserDesignScreenshots {

inline constexpr int MaxSide = 4096;

/// The picture file the record stands for in this device's photo folder, or none (logged) when
/// the record's name, size or format does not fit.
std::optional<std::string> PictureFile(const UserDesignScreenshotData& data);
/// A sprite over the whole texture, pivot in its centre; none without a texture.
std::shared_ptr<Platform::Sprite> CreateSprite(std::shared_ptr<const Platform::Texture2D> texture);
/// The picture (the quarter-size thumbnail when asked for and present, else the full picture),
/// or none: no file, a record that does not fit, or data of the wrong length (all logged).
Platform::Task<std::shared_ptr<Platform::Sprite>> LoadScreenshotAsync(UserDesignScreenshotData data, bool thumbnails);

/// A record with its loaded view: a second load with the same choice gives the view at once, and
/// a load that gives none keeps the earlier view. Main thread.
class LoadedScreenshot {
public:
    explicit LoadedScreenshot(UserDesignScreenshotData data) : _data(std::move(data)) {}
    const UserDesignScreenshotData& Data() const { return _data; }
    const std::shared_ptr<Platform::Sprite>& View() const { return _view; }
    bool ViewIsThumbnail() const { return _thumbnails; }
    /// Keep the object alive until the task ends (hold it by shared_ptr).
    Platform::Task<std::shared_ptr<Platform::Sprite>> LoadScreenshotAsync(bool thumbnails);

private:
    UserDesignScreenshotData _data;
    std::shared_ptr<Platform::Sprite> _view;
    bool _thumbnails = false;
};

}  // namespace Game::UserDesignScreenshots
