#include "server/AppKeyDocuments.h"

#include <fstream>
#include <sstream>

#include "platform/core/Errors.h"
#include "server/ConfigEndpoint.h"

namespace Server {

AppKeyDocuments::AppKeyDocuments(std::filesystem::path dataDir, FileName fileName)
    : _dataDir(std::move(dataDir)), _fileName(std::move(fileName)) {}

void AppKeyDocuments::Set(const std::string& appKey, std::string json) {
    if (!ConfigEndpoint::IsValidAppKey(appKey)) throw Platform::ArgumentException("The app key is not a valid name.", "appKey");
    std::lock_guard lock(_mutex);
    _documents[appKey] = std::move(json);
}

void AppKeyDocuments::Remove(const std::string& appKey) {
    std::lock_guard lock(_mutex);
    _documents.erase(appKey);
}

std::optional<std::string> AppKeyDocuments::Find(const std::string& appKey) const {
    // Checked first: only a plain name may become part of a file path.
    if (!ConfigEndpoint::IsValidAppKey(appKey)) return std::nullopt;
    {
        std::lock_guard lock(_mutex);
        if (auto it = _documents.find(appKey); it != _documents.end()) return it->second;
    }
    if (_dataDir.empty() || !_fileName) return std::nullopt;
    return ReadFile(_fileName(appKey));
}

// Links are resolved before anything is opened: what is read must be a regular file inside the
// documents' own folder of the data folder (its first element, e.g. "config"), never one a link
// inside it points at elsewhere, and never a pipe, which would block.
std::optional<std::string> AppKeyDocuments::ReadFile(const std::filesystem::path& name) const {
    namespace fs = std::filesystem;
    if (name.empty() || name.is_absolute()) return std::nullopt;
    std::error_code error;
    auto folder = fs::canonical(_dataDir / *name.begin(), error);
    if (error) return std::nullopt;
    auto path = fs::canonical(_dataDir / name, error);
    if (error || !fs::is_regular_file(path, error)) return std::nullopt;
    auto inside = path.lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Server
