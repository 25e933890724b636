#include "sdk/FileSystemService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

void LogAndReport(const std::string& text) {
    ZentrikDebug::LogError(text);
    ZTThreadService::Instance().ReportText(text);
}

}  // namespace

FileSystemService::FileSystemService(const std::string& fileName)
    : _filePath(Platform::Application::PersistentDataPath() + "/" + fileName) {}

void FileSystemService::SaveFile(const std::string& text) { Write(text.data(), text.size()); }

void FileSystemService::SaveFile(std::span<const std::uint8_t> bytes) {
    Write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void FileSystemService::Write(const char* data, std::size_t size) {
    std::lock_guard lock(_lockObject);
    try {
        std::ofstream out(_filePath, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        out.close();
        if (!out) throw Platform::IOException("Could not write the file '" + _filePath + "'.");
    } catch (...) {
        LogAndReport(ZTUtils::DescribeError("[FileSystemService] SaveFile message: ", std::current_exception()));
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
    LogAndReport("[FileSystemService]: SaveData File: " + _filePath + " Exception: " + message);
}

std::optional<std::string> FileSystemService::ReadFile() {
    std::lock_guard lock(_lockObject);
    std::ifstream in(_filePath, std::ios::binary);
    if (!in) {
        std::string message = "Could not find file '" + _filePath + "'.";
        ZentrikDebug::LogError("FileSystemService: " + _filePath + ": " + message);
        ZTThreadService::Instance().ReportText("[FileSystemService]: ReadFile from " + _filePath + " ; " + message);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileSystemService::IsFileExist() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(_filePath, ec);
}

}  // namespace ZentrikSdk
