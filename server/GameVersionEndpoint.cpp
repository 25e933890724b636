/*
 * Serves one game's version record over HTTP, looked up by the app key in the path. Each request
 * takes one copy of the fault settings, then passes the fault, key and record checks in that
 * order.
 */
#include "server/GameVersionEndpoint.h"

#include <httplib.h>

#include "server/ConfigEndpoint.h"
#include "server/HttpAnswers.h"

namespace Server {

GameVersionEndpoint::GameVersionEndpoint(StopSignal& stop, std::filesystem::path dataDir)
    : _stop(stop), _records(std::move(dataDir), [](const std::string& appKey) {
          return std::filesystem::path("game_custom_configs") / appKey / "gameVersionService.json";
      }) {}

// The key is inserted as it is, without URL escaping; the text around it must stay equal to the
// pattern in Register.
std::string GameVersionEndpoint::PathFor(const std::string& appKey) {
    return "/api/" + appKey + "/v1/game_custom_configs/gameVersionService";
}

void GameVersionEndpoint::Register(httplib::Server& http) {
    http.Get(R"(/api/([^/]+)/v1/game_custom_configs/gameVersionService)",
             [this](const httplib::Request& request, httplib::Response& response) {
                 const std::string appKey = request.matches[1];
                 auto fault = _fault.Get();
                 // Faults come before the key check, so Error mode answers 500 even for an invalid
                 // key, while Garbage still gives 400 for one.
                 if (HttpAnswers::DelayOrError(fault, _stop, response)) return;
                 if (!ConfigEndpoint::IsValidAppKey(appKey)) return HttpAnswers::Error(response, 400, "invalid app key");
                 if (fault.Mode == FaultMode::Garbage) {
                     response.set_content(GarbageBody, "application/json");
                     return;
                 }
                 auto record = Find(appKey);
                 // Tests for presence, not content: an empty record is still served with 200.
                 if (!record) return HttpAnswers::Error(response, 404, "no game version record for this app key");
                 response.set_content(*record, "application/json");
             });
}

}  // namespace Server
