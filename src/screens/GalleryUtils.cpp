#include "screens/GalleryUtils.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/SecureRandom.h"
#include "platform/storage/FileSystem.h"

namespace Game {

namespace {

const char* FormatName(Platform::TextureFormat format) {
    return format == Platform::TextureFormat::RGB24 ? "RGB24" : "RGBA32";
}

std::vector<std::uint8_t> RawData(const Platform::Texture2D& texture) {
    const bool alpha = texture.Format() != Platform::TextureFormat::RGB24;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(texture.Pixels().size() * (alpha ? 4 : 3));
    for (const auto& pixel : texture.Pixels()) {
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        if (alpha) bytes.push_back(pixel.a);
    }
    return bytes;
}

}  // namespace

std::string GalleryUtils::GetLevelsDataPath() { return Platform::Application::PersistentDataPath() + "/levels"; }

std::string GalleryUtils::GetLevelScreenshotPath(const std::string& levelId) { return GetLevelsDataPath() + "/" + levelId + ".png"; }

std::string GalleryUtils::RandomFileName() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::array<std::uint8_t, 11> random{};
    Platform::SecureRandom::Fill(random);
    std::string name;
    for (std::size_t i = 0; i < random.size(); ++i) {
        if (i == 8) name += '.';
        name += Alphabet[random[i] % (sizeof(Alphabet) - 1)];
    }
    return name;
}

std::optional<CompressedScreenshotData> GalleryUtils::SaveScreenshotCompressed(std::shared_ptr<const Platform::Texture2D> texture,
                                                                               bool createThumbnails) {
    if (!texture) return std::nullopt;
    return SaveLevelScreenshotCompressed(RandomFileName(), std::move(texture), createThumbnails);
}

std::optional<CompressedScreenshotData> GalleryUtils::SaveLevelScreenshotCompressed(const std::string& levelId,
                                                                                    std::shared_ptr<const Platform::Texture2D> texture,
                                                                                    bool /*createThumbnails*/) {
    if (levelId.empty() || !texture) return std::nullopt;
    try {
        const auto path = GetLevelScreenshotPath(levelId);
        Platform::FileSystem::CreateFolders(std::filesystem::path(path).parent_path().string());
        Platform::Console::Log("Save Level Screenshot: " + path + ", " + FormatName(texture->Format()));
        Platform::FileSystem::WriteAllBytesAtomic(path, RawData(*texture));
        return CompressedScreenshotData{path, texture->Format(), texture};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Game
