#include "server/AppKeyDocuments.h"

#include "platform/core/Errors.h"
#include "server/ConfigEndpoint.h"

namespace Server {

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
    std::lock_guard lock(_mutex);
    if (auto it = _documents.find(appKey); it != _documents.end()) return it->second;
    return std::nullopt;
}

}  // namespace Server
