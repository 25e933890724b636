#pragma once
// GET "/api/{appKey}/v1/game_custom_configs/gameVersionService": the publisher services' version
// record of one game, as the forced-update check asks for it. The answer is the record a test or
// tool set for that key, or the file "<dataDir>/game_custom_configs/<appKey>/gameVersionService.json"
// (an empty record gives 200 with an empty body); 404 when neither exists, 400 for a key that is
// not a plain name. Fault modes: Delay answers after the delay, Error answers
// 500, Garbage answers 200 with a body that is not JSON.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "server/AppKeyDocuments.h"
#include "server/FaultMode.h"

namespace httplib {
class Server;
}

namespace Server {

class StopSignal;

class GameVersionEndpoint {
public:
    /// An empty `dataDir` serves only records set through SetRecord.
    GameVersionEndpoint(StopSignal& stop, std::filesystem::path dataDir = {});

    void Register(httplib::Server& http);

    /// Serves `json` for `appKey` until removed. Throws ArgumentException for an invalid key.
    void SetRecord(const std::string& appKey, std::string json) { _records.Set(appKey, std::move(json)); }
    void RemoveRecord(const std::string& appKey) { _records.Remove(appKey); }
    std::optional<std::string> Find(const std::string& appKey) const { return _records.Find(appKey); }

    void SetFault(FaultSettings settings) { _fault.Set(settings); }
    FaultSettings Fault() const { return _fault.Get(); }

    /// The path for one game.
    static std::string PathFor(const std::string& appKey);
    /// The body of the Garbage mode.
    static constexpr const char* GarbageBody = "{\"Platforms\": {\"*\": {\"ActualVer";

private:
    StopSignal& _stop;
    FaultSwitch _fault;
    AppKeyDocuments _records;
};

}  // namespace Server
