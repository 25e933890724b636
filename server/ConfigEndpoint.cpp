/*
 * Answers configuration requests by checking the key and then asking the document store, which
 * gets from the constructor the rule that turns a key into a file path.
 */
#include "server/ConfigEndpoint.h"

#include <httplib.h>

#include "platform/core/AsciiText.h"
#include "server/HttpAnswers.h"

namespace Server {

ConfigEndpoint::ConfigEndpoint(std::filesystem::path dataDir)
    : _documents(std::move(dataDir), [](const std::string& appKey) {
          // The suffix is appended to the whole key, so dots in it survive: "my.game" gives
          // "config/my.game.json".
          return std::filesystem::path("config") / (appKey + ".json");
      }) {}

bool ConfigEndpoint::IsValidAppKey(std::string_view appKey) { return Platform::AsciiText::IsPlainName(appKey); }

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
