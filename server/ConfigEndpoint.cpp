#include "server/ConfigEndpoint.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/Errors.h"

namespace Server {

ConfigEndpoint::ConfigEndpoint(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

bool ConfigEndpoint::IsValidAppKey(std::string_view appKey) {
    if (appKey.empty() || appKey.size() > 128 || appKey.front() == '.') return false;
    return std::all_of(appKey.begin(), appKey.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

void ConfigEndpoint::SetDocument(const std::string& appKey, std::string json) {
    if (!IsValidAppKey(appKey)) throw Platform::ArgumentException("The app key is not a valid name.", "appKey");
    std::lock_guard lock(_mutex);
    _documents[appKey] = std::move(json);
}

void ConfigEndpoint::RemoveDocument(const std::string& appKey) {
    std::lock_guard lock(_mutex);
    _documents.erase(appKey);
}

std::optional<std::string> ConfigEndpoint::Find(const std::string& appKey) const {
    if (!IsValidAppKey(appKey)) return std::nullopt;
    {
        std::lock_guard lock(_mutex);
        if (auto it = _documents.find(appKey); it != _documents.end()) return it->second;
    }
    if (_dataDir.empty()) return std::nullopt;
    std::ifstream file(_dataDir / "config" / (appKey + ".json"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void ConfigEndpoint::Register(httplib::Server& http) {
    http.Get(R"(/config/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string appKey = request.matches[1];
        if (!IsValidAppKey(appKey)) {
            response.status = 400;
            response.set_content(R"({"error":"invalid app key"})", "application/json");
            return;
        }
        auto document = Find(appKey);
        if (!document) {
            response.status = 404;
            response.set_content(R"({"error":"no configuration for this app key"})", "application/json");
            return;
        }
        response.set_content(*document, "application/json");
    });
}

}  // namespace Server
