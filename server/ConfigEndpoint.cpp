#include "server/ConfigEndpoint.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

#include "platform/core/AsciiText.h"
#include "server/HttpAnswers.h"

namespace Server {

ConfigEndpoint::ConfigEndpoint(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

bool ConfigEndpoint::IsValidAppKey(std::string_view appKey) { return Platform::AsciiText::IsPlainName(appKey); }

std::optional<std::string> ConfigEndpoint::Find(const std::string& appKey) const {
    if (!IsValidAppKey(appKey)) return std::nullopt;
    if (auto document = _documents.Find(appKey)) return document;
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
        if (!IsValidAppKey(appKey)) return HttpAnswers::Error(response, 400, "invalid app key");
        auto document = Find(appKey);
        if (!document) return HttpAnswers::Error(response, 404, "no configuration for this app key");
        response.set_content(*document, "application/json");
    });
}

}  // namespace Server
