#include "sdk/FileSystemService.h"

#include "platform/core/Application.h"
#include "platform/storage/FileSystem.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {

FileSystemService::FileSystemService(const std::string& fileName)
    : _filePath(Platform::Application::PersistentDataPath() + "/" + fileName) {}

void FileSystemService::SaveFile(const std::string& text) {
    SaveFile(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void FileSystemService::SaveFile(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(_lockObject);
    try {
        // A crash or a full disk mid-write leaves the previous file whole.
        Platform::FileSystem::WriteAllBytesAtomic(_filePath, bytes);
    } catch (...) {
        ZTThreadService::Instance().Report("[FileSystemService] SaveFile message: ", std::current_exception());
    }
}

void FileSystemService::SaveJson(const std::string& json) {
    if (json.empty()) {
        ZTThreadService::Instance().ReportText("[FileSystemService]: File: " + _filePath +
                                               " Exception: data is empty.");
        return;
    }
    SaveFile(json);
}

void FileSystemService::SaveDataFailed(const std::string& message) {
    auto text = "[FileSystemService]: SaveData File: " + _filePath + " Exception: " + message;
    ZentrikDebug::LogError(text);
    ZTThreadService::Instance().ReportText(text);
}

std::optional<std::string> FileSystemService::ReadFile() {
    std::lock_guard lock(_lockObject);
    auto text = ZTUtils::ReadAllText(_filePath);
    if (!text) {
        std::string message = "Could not find file '" + _filePath + "'.";
        ZentrikDebug::LogError("FileSystemService: " + _filePath + ": " + message);
        ZTThreadService::Instance().ReportText("[FileSystemService]: ReadFile from " + _filePath + " ; " + message);
    }
    return text;
}

bool FileSystemService::IsFileExist() const { return Platform::FileSystem::FileExists(_filePath); }

}  // namespace ZentrikSdk
