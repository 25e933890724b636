#include "server/GameVersionEndpoint.h"

#include <httplib.h>

#include "platform/core/Errors.h"
#include "server/ConfigEndpoint.h"
#include "server/StopSignal.h"

namespace Server {

GameVersionEndpoint::GameVersionEndpoint(StopSignal& stop) : _stop(stop) {}

std::string GameVersionEndpoint::PathFor(const std::string& appKey) {
    return "/api/" + appKey + "/v1/game_custom_configs/gameVersionService";
}

void GameVersionEndpoint::SetRecord(const std::string& appKey, std::string json) {
    if (!ConfigEndpoint::IsValidAppKey(appKey))
        throw Platform::ArgumentException("The app key is not a valid name.", "appKey");
    std::lock_guard lock(_mutex);
    _records[appKey] = std::move(json);
}

void GameVersionEndpoint::RemoveRecord(const std::string& appKey) {
    std::lock_guard lock(_mutex);
    _records.erase(appKey);
}

std::optional<std::string> GameVersionEndpoint::Find(const std::string& appKey) const {
    std::lock_guard lock(_mutex);
    if (auto it = _records.find(appKey); it != _records.end()) return it->second;
    return std::nullopt;
}

void GameVersionEndpoint::Register(httplib::Server& http) {
    http.Get(R"(/api/([^/]+)/v1/game_custom_configs/gameVersionService)",
             [this](const httplib::Request& request, httplib::Response& response) {
                 const std::string appKey = request.matches[1];
                 auto fault = _fault.Get();
                 if (fault.Mode == FaultMode::Delay && !_stop.WaitFor(fault.Delay)) {
                     response.status = 503;
                     return;
                 }
                 if (fault.Mode == FaultMode::Error) {
                     response.status = 500;
                     response.set_content(R"({"error":"internal server error"})", "application/json");
                     return;
                 }
                 if (!ConfigEndpoint::IsValidAppKey(appKey)) {
                     response.status = 400;
                     response.set_content(R"({"error":"invalid app key"})", "application/json");
                     return;
                 }
                 if (fault.Mode == FaultMode::Garbage) {
                     response.set_content(GarbageBody, "application/json");
                     return;
                 }
                 auto record = Find(appKey);
                 if (!record) {
                     response.status = 404;
                     response.set_content(R"({"error":"no game version record for this app key"})", "application/json");
                     return;
                 }
                 response.set_content(*record, "application/json");
             });
}

}  // namespace Server
