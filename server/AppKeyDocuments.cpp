#include "server/AppKeyDocuments.h"

#include <fstream>
#include <sstream>

#include "platform/core/Errors.h"
#include "server/ConfigEndpoint.h"
#include "server/ContainedFile.h"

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

// What is read must be a regular file inside the documents' own folder of the data folder (its
// first element, e.g. "config"), never one a link inside it points at elsewhere.
std::optional<std::string> AppKeyDocuments::ReadFile(const std::filesystem::path& name) const {
    if (name.empty() || name.is_absolute()) return std::nullopt;
    const auto path = ContainedFile(_dataDir / *name.begin(), _dataDir / name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Server
