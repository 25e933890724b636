#include "server/ConfigEndpoint.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "server/HttpAnswers.h"

namespace Server {

ConfigEndpoint::ConfigEndpoint(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

bool ConfigEndpoint::IsValidAppKey(std::string_view appKey) {
    if (appKey.empty() || appKey.size() > 128 || appKey.front() == '.') return false;
    return std::all_of(appKey.begin(), appKey.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

std::optional<std::string> ConfigEndpoint::Find(const std::string& appKey) const {
    if (!IsValidAppKey(appKey)) return std::nullopt;
    if (auto document = _documents.Find(appKey)) return document;
    if (_dataDir.empty()) return std::nullopt;
    return ReadFile(appKey);
}

// Links are resolved before anything is opened: what is read must be a file of the folder's
// own, never one a link inside it points at elsewhere (and never a pipe, which would block).
std::optional<std::string> ConfigEndpoint::ReadFile(const std::string& appKey) const {
    namespace fs = std::filesystem;
    std::error_code error;
    auto folder = fs::canonical(_dataDir / "config", error);
    if (error) return std::nullopt;
    auto path = fs::canonical(folder / (appKey + ".json"), error);
    if (error || !fs::is_regular_file(path, error)) return std::nullopt;
    auto inside = path.lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void ConfigEndpoint::Register(httplib::Server& http) {
    http.Get(R"(/config/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string appKey = request.matches[1];
        if (!IsValidAppKey(appKey)) return HttpAnswers::Error(response, 400, "invalid app key");
        auto document = Find(appKey);
        if (!document) return HttpAnswers::Error(response, 404, "no configuration for this app key");
        response.set_content(*document, "application/json");
    });
}

}  // namespace Server
