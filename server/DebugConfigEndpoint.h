#pragma once
// The publisher's debug configuration server, open to anyone as the configuration route is:
//   GET  "/debug/configs/{appKey}"      the configuration versions a tester may bind, from the
//                                       fixture "<dataDir>/debug/configs.json" ({"<appKey>":
//                                       {"versions": [{"version", "comment", "enabled", "binded"}]}});
//                                       the version bound for the asking device answers "binded" "true"
//   POST "/debug/bind-config/{appKey}"  a form of "idfa", "device_id", "version", "zentrik" and
//                                       "hash" binds that version of the list for the device
// The query and the form name the device: each value is bounded, and the printed request line
// leaves the query out. Faults per route: Delay, Error (500) and Garbage (a body that is not
// what the route serves).
#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "server/FaultMode.h"

namespace httplib {
class Server;
}

namespace Server {

class StopSignal;

class DebugConfigEndpoint {
public:
    enum class Route { Configs = 0, Bind = 1 };

    static constexpr const char* FixtureFolder = "debug";
    static constexpr const char* FixtureFileName = "configs.json";
    static constexpr std::size_t MaxFixtureBytes = 1024 * 1024;
    /// A query or form value, decoded.
    static constexpr std::size_t MaxValueBytes = 256;
    static constexpr std::size_t MaxFormBytes = 4096;
    static constexpr const char* GarbageBody = "{\"versions\": [{\"version\": \"1";

    DebugConfigEndpoint(StopSignal& stop, std::filesystem::path dataDir);

    void Register(httplib::Server& http);
    /// Reads the fixture, when there is one. InvalidDataException naming the file when it cannot
    /// be read or is not an object of app keys, each an object whose "versions" is a list of
    /// objects with a plain-name "version".
    void Open();
    /// Serves `json` in place of the fixture, checked as Open checks a file (InvalidDataException).
    void SetFixture(const std::string& json);
    void SetFault(Route route, FaultSettings settings);

    /// The version bound for a device of a game, if any.
    std::optional<std::string> BoundVersion(const std::string& appKey, const std::string& deviceId) const;

private:
    StopSignal& _stop;
    std::filesystem::path _dataDir;
    mutable std::mutex _mutex;
    /// The checked fixture, as JSON text.
    std::string _fixture = "{}";
    std::map<std::pair<std::string, std::string>, std::string> _bindings;
    std::array<FaultSwitch, 2> _faults;
};

}  // namespace Server
