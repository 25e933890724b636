#pragma once
// The publisher's cross-promotion server, open to anyone as the real one is:
//   POST "/promo/v1"                  the promoted apps, from the fixture "<dataDir>/promo/promo.json"
//                                     ({"lines": [...]}; without the file, no lines); addresses in it
//                                     that start with "/" are answered with the server's own address
//   GET  "/promo/v1/creative/{file}"  a creative from "<dataDir>/promo/creatives/"; 404 for a
//                                     missing one
//   GET  "/promo/v1/impression"       "?line=<id>": 204
//   GET  "/promo/v1/click"            "?line=<id>&click_id=<10 letters or digits>": 204
// The configuration's query names the device (its ids, model, memory, system): it is decoded and
// bounded, and the printed request line leaves it out. Faults per route: Delay, Error (500) and
// Garbage (a body that is not what the route serves).
#include <array>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/FaultMode.h"

namespace httplib {
class Server;
}

namespace Server {

class StopSignal;

/// A configuration request as the server read it.
struct PromoConfigRequest {
    std::map<std::string, std::string> Query;
    std::string Body;
};

class PromoEndpoint {
public:
    enum class Route { Config = 0, Creative = 1, Impression = 2, Click = 3 };

    static constexpr const char* FixtureFolder = "promo";
    static constexpr const char* FixtureFileName = "promo.json";
    static constexpr const char* CreativeFolder = "creatives";
    /// A query value of the configuration request, decoded.
    static constexpr std::size_t MaxQueryValueBytes = 256;
    /// The body's cached creative ids: at most this many, each a plain name.
    static constexpr std::size_t MaxCachedIds = 100;
    static constexpr std::size_t MaxCreativeBytes = 64 * 1024 * 1024;
    static constexpr std::size_t MaxFixtureBytes = 1024 * 1024;
    static constexpr const char* GarbageBody = "{\"lines\": [{\"external_id\": \"1";

    PromoEndpoint(StopSignal& stop, std::filesystem::path dataDir);

    void Register(httplib::Server& http);
    /// Reads the fixture, when there is one. InvalidDataException naming the file when it cannot
    /// be read, does not parse, or is not an object whose "lines" is a list of objects.
    void Open();
    /// "http://127.0.0.1:<port>", once the server is bound.
    void SetBaseUrl(std::string url);
    /// Answers `json` in place of the fixture, unchecked (tests serve lines the fixture check would
    /// refuse), its relative addresses made absolute when it has lines; none goes back to the fixture.
    void SetFixture(std::optional<std::string> json);
    void SetFault(Route route, FaultSettings settings);

    /// Each configuration request that fit its bounds, the latest 16, oldest first.
    std::vector<PromoConfigRequest> ConfigRequests() const;

private:
    /// The fixture with its relative addresses made absolute.
    std::string ConfigBody() const;

    StopSignal& _stop;
    std::filesystem::path _dataDir;
    mutable std::mutex _mutex;
    std::string _baseUrl;
    std::string _fixture = "{\"lines\":[]}";
    std::optional<std::string> _override;
    std::deque<PromoConfigRequest> _requests;
    std::array<FaultSwitch, 4> _faults;
};

}  // namespace Server
