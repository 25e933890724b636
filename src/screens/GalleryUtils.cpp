/*
 * Stores level pictures below the persistent data folder and reads them back, in two forms: PNG,
 * and the raw bytes of a compressed texture. Both forms use the same path pattern ending in
 * ".png", so a picture must be read by the loader that matches its saver. Raw files hold no size
 * or format; the caller keeps these from saving and passes them in when loading. A compressed
 * picture may have a quarter-size thumbnail beside it, which the asynchronous loader can take
 * instead. Savers report failure as an empty optional, and a missing file loads as null.
 */
#include "screens/GalleryUtils.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <vector>

#include "app/EngineCancellationTokenSource.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/SecureRandom.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureRequest.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/storage/FileSystem.h"

namespace Game {

namespace {

// Used for the log line only; a format not listed here is reported as RGBA32.
const char* FormatName(Platform::TextureFormat format) {
    switch (format) {
        case Platform::TextureFormat::RGB24: return "RGB24";
        case Platform::TextureFormat::BC1: return "BC1";
        case Platform::TextureFormat::BC3: return "BC3";
        default: return "RGBA32";
    }
}

// Appended to the whole file name, so "a.png" has its thumbnail in "a.png.thumbnails". Saving and
// loading must share this suffix.
constexpr const char* ThumbnailSuffix = ".thumbnails";

// Nothing in the bytes tells their layout, so width, height and format must be those of the
// texture that was saved.
std::shared_ptr<Platform::Texture2D> FromRawData(const std::vector<std::uint8_t>& bytes, int width, int height,
                                                 Platform::TextureFormat format) {
    auto texture = std::make_shared<Platform::Texture2D>(width, height, format, false);
    texture->LoadRawTextureData(bytes);
    texture->Apply();
    return texture;
}

}  // namespace

std::string GalleryUtils::GetLevelsDataPath() { return Platform::Application::PersistentDataPath() + "/levels"; }

std::string GalleryUtils::GetLevelScreenshotPath(const std::string& levelId) { return GetLevelsDataPath() + "/" + levelId + ".png"; }

// Takes the path of a file, not of a folder, and creates the folder that holds it. A bare file
// name has no parent and is left alone.
void GalleryUtils::EnshurePathExists(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !Platform::FileSystem::FolderExists(folder)) Platform::FileSystem::CreateFolders(folder);
}

// Gives 12 characters: eight, a dot put in before index 8, then three more.
std::string GalleryUtils::RandomFileName() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::array<std::uint8_t, 11> random{};
    Platform::SecureRandom::Fill(random);
    std::string name;
    for (std::size_t i = 0; i < random.size(); ++i) {
        if (i == 8) name += '.';
        // The "- 1" leaves out the string's terminating zero, so the divisor is 36: a byte of 40
        // gives index 4, the letter 'e'.
        name += Alphabet[random[i] % (sizeof(Alphabet) - 1)];
    }
    return name;
}

// An exception from creating the folder, encoding or writing ends as an empty result, so the
// caller must check it.
std::optional<std::string> GalleryUtils::SaveLevelScreenshot(const std::string& levelId, const Platform::Texture2D* texture) {
    if (levelId.empty() || !texture) return std::nullopt;
    try {
        const auto path = GetLevelScreenshotPath(levelId);
        EnshurePathExists(path);
        Platform::Console::Log("SaveLevelScreenshot: " + path);
        Platform::FileSystem::WriteAllBytesAtomic(path, texture->EncodeToPNG());
        return path;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> GalleryUtils::SaveLevelScreenshot(const std::string& levelId, const Platform::Sprite* sprite) {
    if (!sprite) return std::nullopt;
    // Passes the sprite's whole texture. A sprite without one gives null, which the other overload
    // turns into an empty result.
    return SaveLevelScreenshot(levelId, sprite->GetTexture().get());
}

std::shared_ptr<Platform::Texture2D> GalleryUtils::LoadLevelScreenshot(const std::string& levelId) {
    return LoadScreenshotFromPath(GetLevelScreenshotPath(levelId));
}

std::shared_ptr<Platform::Texture2D> GalleryUtils::LoadScreenshotFromPath(const std::string& path) {
    if (!Platform::FileSystem::FileExists(path)) return nullptr;
    const auto bytes = Platform::FileSystem::ReadAllBytes(path);
    // The 2 by 2 size is only a start; the real dimensions can come only from the bytes given to
    // LoadImage.
    auto texture = std::make_shared<Platform::Texture2D>(2, 2);
    // A damaged photo is as good as none: the caller goes on without it.
    if (!texture->LoadImage(bytes)) {
        Platform::Console::LogError("LoadScreenshotFromPath: the file '" + path + "' is no PNG image; it is ignored.");
        return nullptr;
    }
    return texture;
}

// The id is taken by value because a reference could dangle once the coroutine suspends. A missing
// file or a failed request gives null, while cancellation throws.
Platform::Task<std::shared_ptr<Platform::Texture2D>> GalleryUtils::LoadLevelScreenshotAsync(std::string levelId) {
    const auto path = GetLevelScreenshotPath(levelId);
    if (!Platform::FileSystem::FileExists(path)) co_return nullptr;
    auto request = Platform::TextureRequest::GetTexture("file://" + path);
    request->SendWebRequest();
    const auto token = Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    try {
        while (!request->IsDone()) {
            token.ThrowIfCancellationRequested();
            co_await Platform::NextFrame();
        }
    } catch (...) {
        request->Dispose();
        throw;
    }
    // The texture is taken out before the request is disposed.
    auto texture = request->GetResult() == Platform::TextureRequest::Result::Success ? request->Texture() : nullptr;
    request->Dispose();
    co_return texture;
}

// The random name takes the place of a level id. The caller learns it only from the path in the
// result, so that path must be kept to load the picture again.
std::optional<CompressedScreenshotData> GalleryUtils::SaveScreenshotCompressed(std::shared_ptr<const Platform::Texture2D> texture,
                                                                               bool createThumbnails) {
    if (!texture) return std::nullopt;
    return SaveLevelScreenshotCompressed(RandomFileName(), std::move(texture), createThumbnails);
}

std::optional<CompressedScreenshotData> GalleryUtils::SaveLevelScreenshotCompressed(const std::string& levelId,
                                                                                    std::shared_ptr<const Platform::Texture2D> texture,
                                                                                    bool createThumbnails) {
    if (levelId.empty() || !texture) return std::nullopt;
    try {
        const auto path = GetLevelScreenshotPath(levelId);
        EnshurePathExists(path);
        if (createThumbnails) {
            // Integer division drops the remainder: 1080 by 1923 becomes 270 by 480. The
            // asynchronous loader divides the same way, so both places must change together.
            auto thumbnail = ResizeTexture(*texture, texture->Width() / 4, texture->Height() / 4);
            thumbnail->Compress(false);
            Platform::FileSystem::WriteAllBytesAtomic(path + ThumbnailSuffix, thumbnail->GetRawTextureData());
        }
        Platform::Console::Log(std::string("Save Level Screenshot: ") + path + ", " + FormatName(texture->Format()));
        // Compress changes the texture it is called on, so it works on a copy and the caller's
        // picture stays as it was.
        auto compressed = std::make_shared<Platform::Texture2D>(*texture);
        compressed->Compress(false);
        Platform::FileSystem::WriteAllBytesAtomic(path, compressed->GetRawTextureData());
        // Braces evaluate their items from left to right, so Format() is read before the pointer
        // is moved away. This is the format to pass when loading, and the texture carries the
        // width and height.
        return CompressedScreenshotData{path, compressed->Format(), std::move(compressed)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Scales on the GPU by drawing the source into a temporary render texture, then copies the pixels
// into a new texture of the source's format.
std::shared_ptr<Platform::Texture2D> GalleryUtils::ResizeTexture(const Platform::Texture2D& source, int width, int height) {
    auto target = Platform::RenderTexture::GetTemporary(width, height);
    const auto previous = Platform::RenderTexture::Active();
    // ReadPixels has no source argument and reads the active target, so this must stay set until
    // the pixels are copied.
    Platform::RenderTexture::SetActive(target);
    Platform::Graphics::Blit(source, *target);
    auto resized = std::make_shared<Platform::Texture2D>(width, height, source.Format(), false);
    resized->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    resized->Apply();
    // The former target is restored before the temporary one is released, so a released texture is
    // never left active.
    Platform::RenderTexture::SetActive(previous);
    Platform::RenderTexture::ReleaseTemporary(target);
    return resized;
}

std::shared_ptr<Platform::Texture2D> GalleryUtils::LoadScreenshotFromPathCompessed(const std::string& path, int width, int height,
                                                                                   Platform::TextureFormat format) {
    if (!Platform::FileSystem::FileExists(path)) return nullptr;
    Platform::Console::Log("Load Level Screenshot: " + path);
    return FromRawData(Platform::FileSystem::ReadAllBytes(path), width, height, format);
}

// Falls back to the full picture when a thumbnail is wanted but has no file, so the caller should
// take the size from the returned texture. Null comes back only when the file is missing.
Platform::Task<std::shared_ptr<Platform::Texture2D>> GalleryUtils::LoadScreenshotFromPathCompressedAsync(
    std::string path, int width, int height, Platform::TextureFormat format, bool thumbnails) {
    const auto thumbnail = path + ThumbnailSuffix;
    if (thumbnails && Platform::FileSystem::FileExists(thumbnail)) {
        path = thumbnail;
        width /= 4;
        height /= 4;
    } else if (!Platform::FileSystem::FileExists(path)) {
        co_return nullptr;
    }
    // Only the file read runs on the worker; the texture is built after the await. The lambda has
    // its own copy of the path, already switched to the thumbnail if one was chosen.
    auto read = Platform::RunOnWorker([path] { return Platform::FileSystem::ReadAllBytes(path); });
    const auto bytes = co_await std::move(read);
    co_return FromRawData(bytes, width, height, format);
}

}  // namespace Game
